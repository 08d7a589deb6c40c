// The browser page of the calculator. It draws the window from the core's
// dialog template and menu tables (written into the page when it is built), turns clicks and key presses into the
// core's commands and keys, and draws the snapshot that each of them returns:
// the input line, the log when it changed, the requests to the platform in
// the core's order, and the announcement. It holds no calculator logic:
// every rule is the core's, and so is every decision of what changed.
"use strict";

(() => {
  const page = {};  // What the page's tests may look at: window.quelm_page.
  window.quelm_page = page;

  const $ = (id) => document.getElementById(id);
  let core = null;
  let ui = null;  // The template, fonts and menus, from the core.
  let menus = null;
  let shown_input = null;  // What the input line shows, from the core.
  let told_selection = "";  // The log's selection as the core has it.
  const messages = [];  // Message boxes waiting to be shown, in order.
  let focus_before_message = null;

  // ----- The core -------------------------------------------------------

  // Every text crosses into the core through its heap, never its stack: a
  // paste of megabytes must not overflow the stack of the WebAssembly
  // module, which would leave it broken for every later call. The page's
  // calls into the core are counted (page.core_calls), for its tests.
  page.core_calls = 0;
  function bind(module) {
    const call = (name, result, args) => {
      const function_of_core = module.cwrap(name, result, args);
      return (...args) => {
        page.core_calls += 1;
        return function_of_core(...args);
      };
    };
    const with_text = (action) => (...args) => {
      const text = String(args.pop());
      const size = module.lengthBytesUTF8(text) + 1;
      const address = module._malloc(size);
      if (!address) throw new RangeError("no memory for a text of " + size);
      try {
        module.stringToUTF8(text, address, size);
        return action(...args, address);
      } finally {
        module._free(address);
      }
    };
    // A file crosses as its bytes, never as a decoded text: the core reads
    // them as the window reads the file, so that a file that is not UTF-8
    // is refused as there, not read with its bytes replaced.
    const with_bytes = (action) => (bytes) => {
      const address = module._malloc(bytes.length + 1);
      if (!address) throw new RangeError("no memory for a file of " + bytes.length);
      try {
        module.HEAPU8.set(bytes, address);
        return action(address, bytes.length);
      } finally {
        module._free(address);
      }
    };
    return {
      module,
      // The events: each returns its snapshot as one JSON text.
      start: with_text(call("quelm_start", "string", ["number"])),
      command: call("quelm_command", "string", ["number"]),
      key: with_text(call("quelm_key", "string", ["number", "number", "number"])),
      paste: with_text(call("quelm_paste", "string", ["number"])),
      open_patient_data: with_bytes(
          call("quelm_open_patient_data", "string", ["number", "number"])),
      select_log: with_text(call("quelm_select_log", null, ["number", "number"])),
      calculation_waiting: call("quelm_calculation_waiting", "number", []),
      // For the page's tests.
      state: call("quelm_state", "string", []),
      parse_keys: with_text(call("quelm_parse_keys", "string", ["number"])),
      find: with_text(call("quelm_find", "string", ["number"])),
    };
  }

  // Every call into the core goes through here; an event's snapshot is
  // drawn. A trap in the core (a fault, or memory the browser would not
  // give) leaves its module unusable: the page says so, and starts a fresh
  // core in the start state.
  function in_core(action, draws_snapshot) {
    if (!core) return undefined;
    const running = core;
    try {
      const result = action(running);
      if (!draws_snapshot) return result;
      const snapshot = JSON.parse(result);
      draw(snapshot);
      return snapshot;
    } catch (error) {
      if (core === running) restart_core(error);
      return undefined;
    }
  }

  const restarted_text = "The calculator stopped because of an internal " +
      "error and has been restarted. Everything entered in it is gone.";

  function restart_core(error) {
    core = null;
    page.restarts = (page.restarts || 0) + 1;
    page.last_error = String(error);
    instantiate().then((module) => {
      core = bind(module);
      state_core = core;
      shown_input = null;
      told_selection = "";
      messages.push(restarted_text);
      draw(JSON.parse(core.start(base_url())));
    }, cannot_start);
  }

  // The product's pages stand beside this page.
  function base_url() {
    return new URL(".", window.location.href).href;
  }

  // ----- Layout in dialog units -------------------------------------------

  // Dialog base units from the dialog font, as the desktop computes them:
  // the average width of the alphabet and the font's height.
  // The browser rounds the font's ascent and descent before a script sees
  // them, so the height comes from the font's own figures, which Arial and
  // Liberation Sans share: 1854 and 434 units of 2048 to the em.
  function base_units(points) {
    const context = document.createElement("canvas").getContext("2d");
    context.font = `${points}pt "Liberation Sans", Arial, sans-serif`;
    const alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    const width = Math.round(context.measureText(alphabet).width);
    const em = points * 96 / 72;
    return {
      horizontal: Math.floor((Math.floor(width / 26) + 1) / 2),
      vertical: Math.ceil(em * 1854 / 2048) + Math.ceil(em * 434 / 2048),
    };
  }

  // The controls' places in the window go to the style sheet as custom
  // properties: at the window's width it places them at these pixels; on a
  // narrower screen it flows the same controls into rows of four keys, in
  // the window's reading order (--order), each as many keys wide as in the
  // window (--keys, a narrower key taking one).
  function build_window() {
    const units = base_units(ui.font_points);
    const x = (dlu) => Math.round(dlu * units.horizontal / 4);
    const y = (dlu) => Math.round(dlu * units.vertical / 8);
    const client = $("client");
    client.style.setProperty("--width", `${x(ui.width)}px`);
    client.style.setProperty("--height", `${y(ui.height)}px`);
    const font = (tenths) => `${tenths / 10}pt`;
    const key_width = Math.max(...ui.controls.map((c) => c.width)) / 4;
    const reading_order = [...ui.controls].sort((a, b) => a.y - b.y || a.x - b.x);
    // In reading order, which is then the tab order: the input line, the
    // log, the keys row by row.
    for (const control of reading_order) {
      let element;
      let tenths;
      if (control.kind === "output_log") {
        element = document.createElement("div");
        element.className = "output-log";
        element.setAttribute("role", "log");
        element.setAttribute("aria-live", "off");
        element.tabIndex = 0;
        tenths = ui.fonts.output_log_tenths;
      } else if (control.kind === "input_line") {
        element = document.createElement("input");
        element.className = "input-line";
        element.readOnly = true;
        // Its text comes from the keypad: a phone's on-screen keyboard
        // would only cover it.
        element.inputMode = "none";
        tenths = ui.fonts.input_line_tenths;
      } else {
        element = document.createElement("button");
        element.type = "button";
        element.className = "push-button";
        element.textContent = control.text;
        element.dataset.command = control.id;
        tenths = ui.fonts.button_tenths;
        element.addEventListener("click", () => command(control.id));
      }
      element.id = `control-${control.id}`;
      element.setAttribute("aria-label", control.name);
      const place = {
        "--left": `${x(control.x)}px`,
        "--top": `${y(control.y)}px`,
        "--width": `${x(control.width)}px`,
        "--height": `${y(control.height)}px`,
        "--font-size": font(tenths),
        "--order": reading_order.indexOf(control),
        "--keys": Math.max(1, Math.round(control.width / key_width)),
      };
      for (const [name, value] of Object.entries(place)) {
        element.style.setProperty(name, value);
      }
      client.append(element);
      if (control.kind === "output_log") page.log = element;
      if (control.kind === "input_line") page.input = element;
    }
  }

  // ----- Events to the core ------------------------------------------------

  function command(number) {
    in_core((c) => c.command(number), true);
  }

  // The text a key types, or "" for a key that types nothing.
  function key_text(event) {
    if (event.ctrlKey || event.altKey || event.metaKey) return "";
    return [...event.key].length === 1 ? event.key : "";
  }

  function window_key(event) {
    if (!core || $("message").open || $("finder").open) return;
    if (event.ctrlKey && !event.altKey && !event.metaKey &&
        event.key.toLowerCase() === "f") {
      // Ctrl+F is the calculator's finder, in place of the browser's.
      event.preventDefault();
      menus.close_all();
      open_finder();
      return;
    }
    if (menus.is_open()) return;
    if (menus.window_key(event)) {
      event.preventDefault();
      return;
    }
    if (["Shift", "Control", "Alt", "Meta", "AltGraph"].includes(event.key)) {
      return;
    }
    if (event.target.closest?.(".menu-bar")) return;
    const text = key_text(event);
    // A held key's repeats, and the log's focus: in the log End and Ctrl+End
    // move as in any text, where elsewhere End is RESET.
    const flags = (event.repeat ? 1 : 0) |
        (event.target === page.log || page.log.contains(event.target) ? 2 : 0);
    const snapshot = in_core((c) => c.key(event.keyCode, flags, text), true);
    if (!snapshot?.default_handling) {
      event.preventDefault();
    } else if ((flags & 2) && (event.key === "End" || event.key === "Home")) {
      // The log is no text field: End and Home (with Ctrl too) take its view
      // to the end or the start of the report, as they move a caret there.
      event.preventDefault();
      page.log.scrollTop = event.key === "End" ? page.log.scrollHeight : 0;
    }
  }

  // A paste longer than any number the input line takes (ui.longest_paste
  // bytes of UTF-8) is refused by the core unread. Only its first
  // longest_paste + 1 UTF-16 units cross into the core's heap: they are at
  // least as many bytes, so the core refuses them with the message it gives
  // the whole paste, and its memory (which never shrinks) stays as small as
  // before, whatever was pasted.
  function window_paste(event) {
    if (!core || $("message").open || menus.is_open()) return;
    event.preventDefault();
    const pasted = event.clipboardData.getData("text/plain");
    const text = pasted.length > ui.longest_paste ?
        pasted.slice(0, ui.longest_paste + 1) : pasted;
    in_core((c) => c.paste(text), true);
  }

  // The user's selection inside the log, as its first line and the selected
  // part of each line, for Copy Selected Area.
  function log_selection() {
    const selection = window.getSelection();
    if (!selection.rangeCount || selection.isCollapsed) return null;
    const range = selection.getRangeAt(0);
    const lines = [...page.log.children];
    const picked = [];
    let first = -1;
    lines.forEach((line, index) => {
      if (!range.intersectsNode(line)) return;
      const part = document.createRange();
      part.selectNodeContents(line);
      if (range.compareBoundaryPoints(Range.START_TO_START, part) > 0) {
        part.setStart(range.startContainer, range.startOffset);
      }
      if (range.compareBoundaryPoints(Range.END_TO_END, part) < 0) {
        part.setEnd(range.endContainer, range.endOffset);
      }
      if (first < 0) first = index;
      picked.push(part.toString());
    });
    return first < 0 ? null : {first, text: picked.join("\n")};
  }

  // ----- State to the page -----------------------------------------------

  function format_line(element, line) {
    element.dataset.colour = line.colour;
    element.style.color = line.text_colour || "";
    element.style.background = line.background || "";
    element.style.fontWeight = line.bold ? "bold" : "";
    element.style.fontStyle = line.italic ? "italic" : "";
    element.style.textDecoration = line.underline ? "underline" : "";
  }

  // A rewrite of the log's text draws every line afresh, which clears the
  // selection, and goes back to the top; a change of colours alone formats
  // the lines in place and keeps the selection and the scrolling.
  function draw_log({change, lines}) {
    const log = page.log;
    const shown_lines = [...log.children];
    if (change === "formats" && shown_lines.length === lines.length) {
      lines.forEach((line, i) => format_line(shown_lines[i], line));
      return;
    }
    log.replaceChildren(...lines.map((line) => {
      const element = document.createElement("div");
      element.className = "line";
      element.textContent = line.text;
      format_line(element, line);
      return element;
    }));
    log.scrollTop = 0;
    log.scrollLeft = 0;
  }

  // After every event: the input line, the log if it changed, then what the
  // core asked of the platform, in the core's order, and the announcement.
  function draw(snapshot) {
    if (snapshot.input_line !== shown_input) {
      page.input.value = snapshot.input_line;
      shown_input = snapshot.input_line;
    }
    if (snapshot.log) draw_log(snapshot.log);
    let closing = false;
    for (const request of snapshot.requests) {
      switch (request.kind) {
        case "message":
          messages.push(request.text);
          break;
        case "open_url":
          window.open(request.address, "_blank", "noopener");
          break;
        case "clipboard":
          write_clipboard(request.clipboard);
          break;
        case "select_whole_log":
          window.getSelection().selectAllChildren(page.log);
          page.log.scrollTop = 0;
          break;
        case "select_whole_input_line":
          page.input.setSelectionRange(0, page.input.value.length);
          break;
        case "focus_input_line":
          page.input.focus();
          break;
        case "close":
          closing = true;
          break;
        case "choose_patient_file":
          choose_patient_file();
          break;
        case "beep":
          // The page has no sound: a refusal that says why (a typed
          // character that is no part of a number) is shown as a message.
          if (request.reason) messages.push(request.reason);
          break;
        // The page's focus stays where the user put it ("focus_window").
      }
    }
    if (snapshot.announcement !== undefined) announce(snapshot.announcement);
    if (closing) {
      close_page();
      return;
    }
    show_next_message();
  }

  // ----- Message boxes -----------------------------------------------------

  function show_next_message() {
    const dialog = $("message");
    if (dialog.open || !messages.length) return;
    if (!focus_before_message) {
      const active = document.activeElement;
      focus_before_message = active && active !== document.body ? active : null;
    }
    $("message-text").textContent = messages.shift();
    dialog.showModal();
    $("message-ok").focus();
  }

  function message_closed() {
    if (messages.length) {
      show_next_message();
      return;
    }
    focus_before_message?.focus();
    focus_before_message = null;
  }

  // A key held down on the calculator must not close the box it opened and
  // then open it again: only a fresh press works in a message box.
  function message_key(event) {
    if (event.repeat) event.preventDefault();
    event.stopPropagation();
  }

  // ----- Find Calculation ----------------------------------------------------

  // The calculations that answer the words typed, by the core's rule,
  // narrowed at each change; Up, Down, Home and End move the choice, Enter
  // or a click starts it, Escape closes. A screen reader hears the count
  // (a live region) and the chosen item (the line's active descendant).
  let found = [];
  let chosen = -1;
  let focus_before_finder = null;

  function open_finder() {
    if (!core) return;
    const dialog = $("finder");
    if (dialog.open) return;
    const active = document.activeElement;
    focus_before_finder = active && active !== document.body ? active : null;
    $("finder-query").value = "";
    narrow_finder();
    dialog.showModal();
    $("finder-query").focus();
  }

  function narrow_finder() {
    const answer = in_core((c) => JSON.parse(c.find($("finder-query").value)),
                           false);
    if (!answer) return;
    found = answer.found;
    const list = $("finder-list");
    list.replaceChildren(...found.map((entry, index) => {
      const option = document.createElement("div");
      option.className = "finder-option";
      option.id = `finder-option-${index}`;
      option.setAttribute("role", "option");
      option.dataset.command = entry.command;
      option.dataset.slug = entry.slug;
      option.textContent = entry.label;
      option.addEventListener("click", () => start_found(index));
      return option;
    }));
    // Said once the typing pauses, so that each letter does not interrupt.
    window.clearTimeout(narrow_finder.timer);
    narrow_finder.timer = window.setTimeout(() => {
      $("finder-count").textContent = answer.count;
    }, 150);
    choose_found(found.length ? 0 : -1);
  }

  function choose_found(index) {
    chosen = index;
    const query = $("finder-query");
    [...$("finder-list").children].forEach((option, i) => {
      option.setAttribute("aria-selected", i === index ? "true" : "false");
    });
    if (index < 0) {
      query.removeAttribute("aria-activedescendant");
      return;
    }
    query.setAttribute("aria-activedescendant", `finder-option-${index}`);
    $(`finder-option-${index}`).scrollIntoView({block: "nearest"});
  }

  function start_found(index) {
    const entry = found[index];
    if (!entry) return;
    $("finder").close();
    command(entry.command);
  }

  function finder_key(event) {
    event.stopPropagation();
    const last = found.length - 1;
    const moves = {
      ArrowDown: Math.min(chosen + 1, last), ArrowUp: Math.max(chosen - 1, 0),
      PageDown: Math.min(chosen + 10, last), PageUp: Math.max(chosen - 10, 0),
    };
    if (event.key in moves) {
      if (found.length) choose_found(moves[event.key]);
      event.preventDefault();
    } else if (event.key === "Enter") {
      start_found(chosen);
      event.preventDefault();
    }
  }

  function finder_closed() {
    window.clearTimeout(narrow_finder.timer);
    $("finder-count").textContent = "";
    if (focus_before_finder?.isConnected) focus_before_finder.focus();
    focus_before_finder = null;
  }

  page.open_finder = open_finder;

  // ----- The clipboard -----------------------------------------------------

  function escape_html(text) {
    return text.replace(/[&<>"]/g, (c) => `&#${c.charCodeAt(0)};`);
  }

  // The HTML flavour: the lines with their colours, in the font of where
  // they were copied from, blanks kept.
  function clipboard_html(content) {
    const tenths = content.from === "input_line" ? ui.fonts.input_line_tenths
                                                 : ui.fonts.output_log_tenths;
    const lines = content.lines.map((line) => {
      const style = [];
      if (line.text_colour) style.push(`color:${line.text_colour}`);
      if (line.background) style.push(`background-color:${line.background}`);
      if (line.bold) style.push("font-weight:bold");
      if (line.italic) style.push("font-style:italic");
      if (line.underline) style.push("text-decoration:underline");
      const text = escape_html(line.text);
      return style.length ? `<span style="${style.join(";")}">${text}</span>`
                          : text;
    });
    return `<html><body><div style="font-family:${ui.fonts.face};` +
        `font-size:${tenths / 10}pt;white-space:pre">${lines.join("<br>")}` +
        "</div></body></html>";
  }

  let pending_clipboard = null;

  function write_clipboard(content) {
    const flavours = {
      "text/plain": content.text,
      "text/html": clipboard_html(content),
    };
    page.clipboard = flavours;
    // A copy command runs inside the user's click or key press, so the
    // browser lets the page write both flavours at once.
    pending_clipboard = flavours;
    const copied = document.execCommand("copy");
    pending_clipboard = null;
    if (!copied && navigator.clipboard && window.ClipboardItem) {
      const item = {};
      for (const [type, text] of Object.entries(flavours)) {
        item[type] = new Blob([text], {type});
      }
      navigator.clipboard.write([new ClipboardItem(item)]).catch(() => {});
    }
  }

  function clipboard_copy(event) {
    if (!pending_clipboard) return;
    for (const [type, text] of Object.entries(pending_clipboard)) {
      event.clipboardData.setData(type, text);
    }
    event.preventDefault();
  }

  // ----- Patient data -------------------------------------------------------

  // A patient's FHIR file, chosen in the browser's file picker (FILE > Open
  // Patient Data (FHIR)...) or dropped anywhere on the page, is read here and
  // handed to the core, which judges it and says what it holds or why it
  // refuses it. The file stays in the browser: nothing is sent or stored,
  // and the page keeps no copy once the core has it. Only its first
  // ui.largest_record_file + 1 bytes are read, so that a huge file costs no
  // more than that and the core refuses it as too large in its own words.
  function choose_patient_file() {
    // The picker opens inside the click or key press that chose the menu
    // item, as a browser requires.
    $("patient-file").click();
  }

  async function open_patient_file(file) {
    if (!file) return;
    const bytes = new Uint8Array(
        await file.slice(0, ui.largest_record_file + 1).arrayBuffer());
    in_core((c) => c.open_patient_data(bytes), true);
  }

  function file_chosen() {
    const input = $("patient-file");
    const file = input.files[0];
    // The same file chosen again is a new choice.
    input.value = "";
    open_patient_file(file).catch(cannot_read_file);
  }

  function cannot_read_file(error) {
    messages.push("The patient data was not opened: the browser could not " +
                  `read the file (${error.message || error}).`);
    show_next_message();
  }

  // A drag that carries files may be dropped anywhere; the browser would
  // otherwise open the file in place of the calculator.
  function carries_files(event) {
    return [...(event.dataTransfer?.types || [])].includes("Files");
  }

  // A file is taken while the calculator runs and no box waits for an
  // answer.
  function takes_a_file() {
    return core && !$("message").open && !$("finder").open;
  }

  function drag_over(event) {
    if (!carries_files(event)) return;
    event.preventDefault();
    event.dataTransfer.dropEffect = takes_a_file() ? "copy" : "none";
  }

  function dropped(event) {
    if (!carries_files(event)) return;
    event.preventDefault();
    if (!takes_a_file()) return;
    menus.close_all();
    open_patient_file(event.dataTransfer.files[0]).catch(cannot_read_file);
  }

  // ----- Announcements -----------------------------------------------------

  // The core decides what a screen reader hears (the prompt that waits, a
  // result with its classification and cautions, an arithmetic result), the
  // same words as the window's; the live region says each once.
  let announce_timer = null;

  function announce(text) {
    const announcer = $("announcer");
    announcer.textContent = "";
    window.clearTimeout(announce_timer);
    announce_timer = window.setTimeout(() => { announcer.textContent = text; }, 50);
  }

  // ----- Exit --------------------------------------------------------------

  // In place of the calculator: a notice of why it is not there.
  function show_notice(id, paragraphs) {
    const notice = document.createElement("main");
    notice.className = "notice";
    notice.id = id;
    notice.innerHTML = "<h1>QUELM MEDICAL CALCULATOR</h1>" +
        paragraphs.map((text) => `<p>${text}</p>`).join("");
    document.body.replaceChildren(notice);
  }

  // A page cannot close its own tab: EXIT ends the calculator and says so.
  function close_page() {
    menus.close_all();
    show_notice("closed", [
      "The calculator was closed. Everything entered in it is gone.",
      "Reload the page to start it again.",
    ]);
    core = null;
    page.closed = true;
  }

  // ----- Leaving the page ----------------------------------------------------

  // A reload or a closed tab would drop a calculation that waits for its next
  // entry: the browser asks first, in its own words (a page cannot choose
  // them). Nothing waits on a core that is starting or that EXIT closed.
  window.addEventListener("beforeunload", (event) => {
    if (!core || page.closed) return;
    let waiting = false;
    try {
      waiting = core.calculation_waiting() === 1;
    } catch (error) {
      return;  // A core that traps has lost its calculation already.
    }
    if (!waiting) return;
    event.preventDefault();
    event.returnValue = "";
  });

  // ----- Start ---------------------------------------------------------------

  // For the page's tests: the core's whole state, as `quelm-calc keys --json`
  // prints it (after EXIT, as it was when the calculator closed); the page
  // itself never reads it.
  let state_core = null;
  Object.defineProperty(page, "state", {
    get: () => (state_core ? JSON.parse(state_core.state()) : null),
  });
  page.parse_keys = (tokens) => JSON.parse(core.parse_keys(tokens));
  // For the page's tests: runs action(module) as any call into the core
  // runs, a trap included.
  page.in_core = (action) => in_core((c) => action(c.module), false);
  page.selection = log_selection;
  // For the page's tests: the calculator started again in place, as a
  // reload would leave it but without reading the page again: a fresh core
  // in the start state, no menu or message box open, nothing selected or
  // copied, the log focused and scrolled to the top. A calculator that EXIT
  // closed has left the page, which only a reload brings back. The promise
  // settles when the new core has started.
  page.restart = () => {
    if (page.closed || !page.ready) {
      return Promise.reject(new Error("no calculator to restart"));
    }
    core = null;
    page.ready = false;
    menus.reset();
    messages.length = 0;
    focus_before_message = null;
    if ($("message").open) $("message").close();
    if ($("finder").open) $("finder").close();
    pending_clipboard = null;
    delete page.clipboard;
    delete page.restarts;
    delete page.last_error;
    window.clearTimeout(announce_timer);
    $("announcer").textContent = "";
    window.getSelection().removeAllRanges();
    shown_input = null;
    told_selection = "";
    page.log.replaceChildren();
    page.input.value = "";
    window.scrollTo(0, 0);
    return instantiate().then(start);
  };

  // The window and its menus are drawn at once from the description the
  // page was built with, while the core is still being compiled; clicks and
  // keys count from the moment the core has started.
  ui = JSON.parse($("quelm-interface").textContent);
  page.ui = ui;
  document.title = ui.caption;
  $("caption").textContent = ui.caption;
  menus = quelm_menus($("menu-bar"), ui.menu_bar, ui.context_menu, command,
                      open_finder);
  page.open_menus = menus.open_menus;
  build_window();
  $("window").addEventListener("contextmenu", (event) => {
    if (core && !$("message").open) menus.open_context_menu(event);
  });
  document.addEventListener("keydown", window_key);
  document.addEventListener("paste", window_paste);
  document.addEventListener("copy", clipboard_copy);
  $("patient-file").addEventListener("change", file_chosen);
  document.addEventListener("dragenter", drag_over);
  document.addEventListener("dragover", drag_over);
  document.addEventListener("drop", dropped);
  const dialog = $("message");
  dialog.addEventListener("keydown", message_key);
  dialog.addEventListener("close", message_closed);
  $("finder").addEventListener("keydown", finder_key);
  $("finder").addEventListener("close", finder_closed);
  $("finder-query").addEventListener("input", narrow_finder);
  // Copy Selected Area asks the core for the log's selection; the page
  // tells the core what is selected in the log whenever that changes, so
  // before any menu command runs. A change elsewhere (the input line's text
  // set by a key) is none of the core's business.
  document.addEventListener("selectionchange", () => {
    if (!core) return;
    const selection = log_selection();
    const told = selection ? JSON.stringify(selection) : "";
    if (told === told_selection) return;
    told_selection = told;
    in_core((c) => c.select_log(selection ? selection.first : -1,
                                selection ? selection.text : ""), false);
  });

  function start(module) {
    core = bind(module);
    state_core = core;
    page.log.focus();
    draw(JSON.parse(core.start(base_url())));
    // Milliseconds from the navigation to the first key the page accepts.
    page.ready_time = performance.now();
    page.ready = true;
    document.documentElement.dataset.ready = "true";
  }

  // A browser without WebAssembly, or with it turned off, cannot run the
  // core: the page says so rather than show a window that does nothing. A
  // browser that has WebAssembly but would not give it the memory it asks
  // for is told that instead.
  function cannot_start(error) {
    const memory = typeof WebAssembly === "object" &&
        (error instanceof RangeError || /memory/i.test(String(error)));
    page.start_error = String(error);
    if (memory) {
      show_notice("cannot-start", [
        "The calculator cannot start: the browser did not give it the " +
            "memory it needs for WebAssembly.",
        "Close other tabs or programs, then reload the page.",
      ]);
      return;
    }
    show_notice("cannot-start", [
      "The calculator cannot start in this browser: it needs WebAssembly, " +
          "which this browser does not offer or has turned off.",
      "Open the page in a current browser, or allow WebAssembly for it, " +
          "then reload the page.",
    ]);
  }

  // A module of the core, instantiated from what the page's first script
  // compiled; each call gives a fresh one in the start state.
  function instantiate() {
    try {
      return quelm_module({
        instantiateWasm(imports, receive) {
          window.quelm_core
              .then((module) => WebAssembly.instantiate(module, imports))
              .then((instance) => receive(instance), cannot_start);
          return {};
        },
      });
    } catch (error) {  // The module's script refuses a browser without it.
      return Promise.reject(error);
    }
  }

  instantiate().then(start, cannot_start);
})();
