// The menus of the browser page, built from the core's menu tables: the
// menu bar and the right-click menu, with commands, popups and separators.
// A menu opens from the bar or at a right click, is operated with the mouse
// or the keyboard (arrows, Home, End, Enter, Space, Escape and an item's
// underlined letter, its mnemonic from the core's menu table, the same as
// the window's; F10 or Alt with a letter on the window), and closes when
// a command is chosen or the user clicks or taps elsewhere; the focus then
// returns to the control that had it. A tap does what a click does; only a
// mouse or a pen opens a popup by pointing at it. The menus know nothing of
// the calculator: a chosen command goes to run_command.
"use strict";

function quelm_menus(bar, menu_bar, context_items, run_command) {
  const open_menus = [];  // The open menus, outermost first.
  let focus_before_menu = null;

  // The item's text with its mnemonic underlined; the letter is kept on the
  // button for the keys.
  function label_item(button, item) {
    const at = item.mnemonic;
    if (at === undefined) {
      button.textContent = item.text;
      return;
    }
    const text = document.createElement("span");
    const letter = document.createElement("span");
    letter.className = "mnemonic";
    letter.textContent = item.text.slice(at, at + 1);
    text.append(item.text.slice(0, at), letter, item.text.slice(at + 1));
    button.append(text);
    button.dataset.mnemonic = letter.textContent.toLowerCase();
  }

  function build_menu(items, label) {
    const menu = document.createElement("div");
    menu.className = "menu";
    menu.setAttribute("role", "menu");
    menu.setAttribute("aria-label", label);
    menu.hidden = true;
    for (const item of items) {
      if (item.separator) {
        const separator = document.createElement("div");
        separator.className = "menu-separator";
        separator.setAttribute("role", "separator");
        menu.append(separator);
        continue;
      }
      const button = document.createElement("button");
      button.type = "button";
      button.className = "menu-item";
      button.setAttribute("role", "menuitem");
      button.tabIndex = -1;
      label_item(button, item);
      if (item.items) {
        button.setAttribute("aria-haspopup", "menu");
        button.setAttribute("aria-expanded", "false");
        button.submenu = build_menu(item.items, item.text);
        button.submenu.parent_item = button;
        button.addEventListener("click", () => open_submenu(button, true));
        on_mouse_enter(button, () => open_submenu(button, false));
      } else {
        button.dataset.command = item.command;
        button.addEventListener("click", () => choose(item.command));
        on_mouse_enter(button, () => {
          close_menus_after(menu);
          button.focus();
        });
      }
      menu.append(button);
    }
    menu.addEventListener("keydown", menu_key);
    document.body.append(menu);
    return menu;
  }

  // Pointing at an item with a mouse or a pen. A finger enters the item only
  // as it taps it, and a popup opened then would be closed by the tap's own
  // click.
  function on_mouse_enter(item, handler) {
    item.addEventListener("pointerenter", (event) => {
      if (event.pointerType !== "touch") handler();
    });
  }

  function items_of(menu) {
    return [...menu.children].filter((child) => child.matches(".menu-item"));
  }

  // A menu opens at (left, top). A submenu (beside = its item's box) opens
  // to the right of its item, else to its left, else below or above it, so
  // that it never covers the item. It stays inside the viewport whatever the zoom,
  // measured where it has the viewport's whole width, so that on a narrow
  // screen its long items wrap rather than run off it.
  function show_menu(menu, left, top, focus_first, beside = null) {
    menu.style.left = "0";
    menu.style.top = "0";
    menu.hidden = false;
    open_menus.push(menu);
    menu.style.zIndex = 10 + open_menus.length;
    const width = menu.offsetWidth;
    const height = menu.offsetHeight;
    if (beside && left + width > window.innerWidth) {
      if (beside.left - width >= 0) {
        left = beside.left - width + 2;
      } else {
        // Below the item, or above it where below would run off the
        // screen: never over the item, where a second click would start
        // the calculation under it.
        left = beside.left + 16;
        top = beside.bottom + height <= window.innerHeight
                  ? beside.bottom
                  : beside.top - height;
      }
    }
    menu.style.left =
        `${Math.max(0, Math.min(left, window.innerWidth - width))}px`;
    menu.style.top =
        `${Math.max(0, Math.min(top, window.innerHeight - height))}px`;
    if (focus_first) items_of(menu)[0]?.focus();
    else menu.focus?.();
  }

  function close_menus_after(menu) {
    while (open_menus.length && open_menus[open_menus.length - 1] !== menu) {
      const closing = open_menus.pop();
      closing.hidden = true;
      if (closing.parent_item) {
        closing.parent_item.setAttribute("aria-expanded", "false");
      }
    }
  }

  function close_all_menus(restore_focus) {
    close_menus_after(null);
    if (restore_focus && focus_before_menu) focus_before_menu.focus();
  }

  // Where the focus returns when a menu closes: the control that had it
  // before the menus were entered.
  function remember_focus() {
    const active = document.activeElement;
    if (active && active !== document.body &&
        !active.closest(".menu, .menu-bar")) {
      focus_before_menu = active;
    }
  }

  function open_submenu(item, focus_first) {
    const parent = item.parentElement;
    close_menus_after(parent);
    if (parent.getAttribute("role") === "menubar") {
      remember_focus();
      close_menus_after(null);
    }
    item.setAttribute("aria-expanded", "true");
    const box = item.getBoundingClientRect();
    if (parent.getAttribute("role") === "menubar") {
      show_menu(item.submenu, box.left, box.bottom, focus_first);
    } else {
      show_menu(item.submenu, box.right - 2, box.top - 3, focus_first, box);
    }
    if (!focus_first) item.focus();
  }

  function choose(number) {
    close_all_menus(true);
    run_command(number);
  }

  function move_focus(items, current, step) {
    const index = items.indexOf(current);
    const next = (index + step + items.length) % items.length;
    items[next].focus();
  }

  // An item's mnemonic chooses it: the item is carried out (a popup opens).
  // Mnemonics are unique within a menu; were two alike, the next one would
  // get the focus.
  function mnemonic(items, current, letter) {
    const matching = items.filter((item) => item.dataset.mnemonic === letter);
    if (!matching.length) return;
    if (matching.length > 1) {
      const after = matching.find(
          (item) => items.indexOf(item) > items.indexOf(current));
      (after || matching[0]).focus();
      return;
    }
    activate(matching[0]);
  }

  function activate(item) {
    if (item.submenu) open_submenu(item, true);
    else item.click();
  }

  function bar_items() {
    return items_of(bar);
  }

  function menu_key(event) {
    const menu = event.currentTarget;
    const items = items_of(menu);
    const current = document.activeElement;
    const top_level = open_menus[0];
    const bar_item = top_level?.parent_item;
    const in_bar_menu = bar_item && bar_item.parentElement === bar;
    event.stopPropagation();
    switch (event.key) {
      case "ArrowDown":
        move_focus(items, current, 1);
        break;
      case "ArrowUp":
        move_focus(items, current, -1);
        break;
      case "Home":
        items[0].focus();
        break;
      case "End":
        items[items.length - 1].focus();
        break;
      case "ArrowRight":
        if (current.submenu) open_submenu(current, true);
        else if (in_bar_menu) switch_bar_menu(bar_item, 1);
        break;
      case "ArrowLeft":
        if (menu !== top_level) {
          close_menus_after(open_menus[open_menus.indexOf(menu) - 1]);
          menu.parent_item.focus();
        } else if (in_bar_menu) {
          switch_bar_menu(bar_item, -1);
        }
        break;
      case "Escape":
        if (menu !== top_level) {
          close_menus_after(open_menus[open_menus.indexOf(menu) - 1]);
          menu.parent_item.focus();
        } else if (in_bar_menu) {
          close_all_menus(false);
          bar_item.focus();
        } else {
          close_all_menus(true);
        }
        break;
      case "Enter":
      case " ":
        if (items.includes(current)) activate(current);
        break;
      case "Tab":
        close_all_menus(true);
        break;
      default:
        if (event.key.length === 1 && !event.ctrlKey && !event.metaKey) {
          mnemonic(items, current, event.key.toLowerCase());
        } else {
          return;
        }
    }
    event.preventDefault();
  }

  function switch_bar_menu(bar_item, step) {
    const items = bar_items();
    const next = items[(items.indexOf(bar_item) + step + items.length) %
                       items.length];
    open_submenu(next, true);
  }

  function build_menu_bar() {
    menu_bar.forEach((popup, index) => {
      const item = document.createElement("button");
      item.type = "button";
      item.className = "menu-item";
      item.setAttribute("role", "menuitem");
      item.setAttribute("aria-haspopup", "menu");
      item.setAttribute("aria-expanded", "false");
      item.tabIndex = index === 0 ? 0 : -1;
      label_item(item, popup);
      item.submenu = build_menu(popup.items, popup.text);
      item.submenu.parent_item = item;
      item.addEventListener("click", () => {
        if (item.getAttribute("aria-expanded") === "true") {
          close_all_menus(true);
        } else {
          open_submenu(item, false);
        }
      });
      on_mouse_enter(item, () => {
        if (open_menus.length && open_menus[0] !== item.submenu &&
            open_menus[0].parent_item?.parentElement === bar) {
          open_submenu(item, false);
        }
      });
      // Roving focus: the bar is one tab stop.
      item.addEventListener("focus", () => {
        for (const other of bar_items()) other.tabIndex = -1;
        item.tabIndex = 0;
      });
      bar.append(item);
    });
    bar.addEventListener("keydown", (event) => {
      const items = bar_items();
      const current = document.activeElement;
      if (!items.includes(current)) return;
      event.stopPropagation();
      switch (event.key) {
        case "ArrowRight":
          move_focus(items, current, 1);
          break;
        case "ArrowLeft":
          move_focus(items, current, -1);
          break;
        case "ArrowDown":
        case "Enter":
        case " ":
          open_submenu(current, true);
          break;
        case "Escape":
          close_all_menus(false);
          if (focus_before_menu) focus_before_menu.focus();
          break;
        default:
          if (event.key.length === 1 && !event.ctrlKey && !event.metaKey) {
            mnemonic(items, current, event.key.toLowerCase());
          } else {
            return;
          }
      }
      event.preventDefault();
    });
  }

  let context_menu = null;

  function open_context_menu(event) {
    event.preventDefault();
    remember_focus();
    close_menus_after(null);
    context_menu ??= build_menu(context_items, "MODE");
    context_menu.parent_item = null;
    let left = event.clientX;
    let top = event.clientY;
    if (!event.clientX && !event.clientY) {
      // Asked for with the keyboard: at the focused control.
      const box = document.activeElement.getBoundingClientRect();
      left = box.left + 8;
      top = box.top + 8;
    }
    show_menu(context_menu, left, top, true);
  }

  // Keys on the window that reach the menus: F10 focuses the bar, Alt with
  // a letter opens the bar's popup of that letter. Returns whether the key
  // was the menus'.
  function window_key(event) {
    const items = bar_items();
    if (event.key === "F10" && !event.shiftKey) {
      remember_focus();
      items[0].focus();
      return true;
    }
    if (event.altKey && !event.ctrlKey && event.key.length === 1) {
      const letter = event.key.toLowerCase();
      const item = items.find(
          (candidate) => candidate.dataset.mnemonic === letter);
      if (!item) return false;
      open_submenu(item, true);
      return true;
    }
    return false;
  }

  build_menu_bar();
  document.addEventListener("mousedown", (event) => {
    if (event.target.closest(".menu, .menu-bar")) {
      // A click in a menu keeps the log's selection and the focus where
      // they are, for Copy Selected Area and for the focus to return to.
      event.preventDefault();
    } else if (open_menus.length) {
      close_all_menus(false);
    }
  });
  return {
    open_menus,
    is_open: () => open_menus.length > 0,
    close_all: () => close_all_menus(false),
    // As the page was loaded: no menu open, the bar's first item its tab
    // stop, no focus to return to.
    reset: () => {
      close_all_menus(false);
      focus_before_menu = null;
      bar_items().forEach((item, index) => { item.tabIndex = index === 0 ? 0 : -1; });
    },
    open_context_menu,
    window_key,
  };
}
