// The menus of the browser page, built from the core's menu tables: the
// menu bar and the right-click menu, with commands, popups and separators.
// A menu opens from the bar or at a right click, is operated with the mouse
// or the keyboard (arrows, Home, End, Enter, Space, Escape and an item's
// underlined letter, its mnemonic from the core's menu table, the same as
// the window's; F10 or Alt with a letter on the window), and closes when
// a command is chosen or the user clicks or taps elsewhere; the focus then
// returns to the control that had it. A tap does what a click does; only a
// mouse or a pen opens a popup by pointing at it. The menus know nothing of
// the calculator: a chosen command goes to run_command, the finder item to
// open_finder.
"use strict";

function quelm_menus(bar, menu_bar, context_items, run_command, open_finder) {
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
        // Where a submenu replaces its parent, only a click opens it.
        on_mouse_enter(button, () => {
          if (!narrow()) open_submenu(button, false);
        });
      } else if (item.finder) {
        // Opens the finder, which starts the calculation chosen in it.
        button.dataset.finder = "true";
        const shortcut = document.createElement("span");
        shortcut.className = "menu-shortcut";
        shortcut.textContent = item.shortcut;
        button.append(shortcut);
        button.setAttribute("aria-keyshortcuts", "Control+F");
        button.addEventListener("click", () => {
          close_all_menus(true);
          open_finder();
        });
        on_mouse_enter(button, () => {
          close_menus_after(menu);
          button.focus();
        });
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

  // The back item is an item only while its menu stands in its parent's
  // place.
  function items_of(menu) {
    const drilled = menu.classList.contains("drilled");
    return [...menu.children].filter((child) => child.matches(".menu-item") &&
        (drilled || !child.matches(".menu-back")));
  }

  // ----- Narrower than the window: menus that drill down -------------------
  // A submenu replaces its parent menu, under a heading naming its group and
  // with a back item, instead of opening beside it (where it would cover
  // the parent's items). It is placed so that the point where the finger
  // tapped its parent item lies on its heading, or, where it does not fit
  // below that point, wholly above it: a second tap there never lands on a
  // calculation. A backdrop behind the menus takes every tap beside them,
  // which closes the menus and reaches nothing under them.
  const narrow = () => window.matchMedia("(max-width: 516px)").matches;
  const backdrop = document.createElement("div");
  backdrop.className = "menu-backdrop";
  backdrop.hidden = true;
  backdrop.addEventListener("click", (event) => {
    event.preventDefault();
    close_all_menus(true);
  });
  document.body.append(backdrop);

  function drill_header(submenu, item) {
    if (submenu.querySelector(".menu-back")) return;
    const heading = document.createElement("div");
    heading.className = "menu-heading";
    heading.setAttribute("role", "presentation");
    heading.textContent = submenu.getAttribute("aria-label");
    const back = document.createElement("button");
    back.type = "button";
    back.className = "menu-item menu-back";
    back.setAttribute("role", "menuitem");
    back.tabIndex = -1;
    const parent_label =
        item.parentElement.getAttribute("aria-label") || "the menu";
    back.textContent = `\u2039 Back to ${parent_label}`;
    back.addEventListener("click", () => go_back(submenu));
    submenu.prepend(heading, back);
  }

  function go_back(submenu) {
    const index = open_menus.indexOf(submenu);
    if (index <= 0) return;
    close_menus_after(open_menus[index - 1]);
    submenu.parent_item.focus();
  }

  function drill_into(item, focus_first) {
    const parent = item.parentElement;
    const submenu = item.submenu;
    const tapped = item.getBoundingClientRect();
    const tap_y = tapped.top + tapped.height / 2;
    close_menus_after(parent);
    item.setAttribute("aria-expanded", "true");
    drill_header(submenu, item);
    submenu.classList.add("drilled");
    submenu.style.maxHeight = "";
    parent.hidden = true;
    submenu.style.left = parent.style.left;
    submenu.style.top = "0";
    submenu.hidden = false;
    open_menus.push(submenu);
    submenu.style.zIndex = 10 + open_menus.length;
    const height = submenu.offsetHeight;
    const heading = submenu.querySelector(".menu-heading").offsetHeight;
    const screen = window.innerHeight;
    // Every point tapped on the way here: where the items that opened the
    // menus were when they were tapped.
    const tapped_ys = open_menus.map((menu) => menu.opened_at_y)
        .filter((y) => y !== undefined);
    tapped_ys.push(tap_y);
    submenu.opened_at_y = tap_y;
    // Never over the menu bar, which opens and closes the menus.
    const highest = bar.getBoundingClientRect().bottom;
    // A place is good where no tapped point lies on an item: each is above
    // or below the menu, or on its heading.
    const good = (top) => top >= highest && top + height <= screen &&
        tapped_ys.every((y) => y < top + 1 || y > top + height - 1 ||
                        y <= top + heading - 1);
    const candidates = [tap_y - heading / 2];
    for (const y of tapped_ys) {
      candidates.push(y - heading / 2, y + 8, y - 8 - height);
    }
    let top = candidates.find(good);
    if (top === undefined) {
      // Taller than any such place: its heading on the tapped point, and
      // it scrolls within the rest of the screen.
      top = Math.max(highest,
                     Math.min(tap_y - heading / 2, screen - 4 * heading));
      submenu.style.maxHeight = `${screen - top}px`;
    }
    submenu.style.top = `${top}px`;
    const items = items_of(submenu);
    if (focus_first) (items[1] || items[0])?.focus();
  }

  // A menu opens at (left, top). A submenu (beside = its item's box) opens
  // to the right of its item, else to its left, else below or above it, so
  // that it never covers the item. It stays inside the viewport whatever the
  // zoom,
  // measured where it has the viewport's whole width, so that on a narrow
  // screen its long items wrap rather than run off it.
  function show_menu(menu, left, top, focus_first, beside = null,
                     below = null) {
    menu.style.left = "0";
    menu.style.top = "0";
    menu.style.maxHeight = "";
    menu.classList.remove("drilled");
    menu.hidden = false;
    open_menus.push(menu);
    menu.style.zIndex = 10 + open_menus.length;
    backdrop.hidden = !narrow();
    const width = menu.offsetWidth;
    const height = menu.offsetHeight;
    let keep_top = false;
    if (beside && left + width > window.innerWidth) {
      if (beside.left - width >= 0) {
        left = beside.left - width + 2;
      } else {
        // Below the item, else above it; moved up or down it would cover
        // the item (and a click there would start one of its entries).
        left = beside.left + 16;
        keep_top = true;
        if (beside.bottom + height <= window.innerHeight) {
          top = beside.bottom;
        } else if (beside.top - height >= 0) {
          top = beside.top - height;
        } else {
          top = beside.bottom;
          below = beside;
        }
      }
    }
    menu.opened_at_y = below ? (below.top + below.bottom) / 2 : undefined;
    if (below && top + height > window.innerHeight) {
      // Below the item that opened it, never over it: it scrolls.
      menu.style.maxHeight = `${window.innerHeight - top}px`;
    } else if (!keep_top) {
      top = Math.max(0, Math.min(top, window.innerHeight - height));
    }
    menu.style.left =
        `${Math.max(0, Math.min(left, window.innerWidth - width))}px`;
    menu.style.top = `${top}px`;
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
    // A parent that a drilled submenu replaced is seen again.
    if (menu) menu.hidden = false;
    backdrop.hidden = open_menus.length === 0 || !narrow();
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
    if (parent.getAttribute("role") !== "menubar" && narrow()) {
      drill_into(item, focus_first);
      return;
    }
    item.setAttribute("aria-expanded", "true");
    const box = item.getBoundingClientRect();
    if (parent.getAttribute("role") === "menubar") {
      show_menu(item.submenu, box.left, box.bottom, focus_first, null, box);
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
