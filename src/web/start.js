// SPDX-License-Identifier: GPL-3.0-or-later
// Compiles the calculator's core as soon as the page holds its bytes, so that
// the compiling runs while the rest of the page is read and the window drawn.
// window.quelm_core is the promise of the compiled module.
"use strict";

window.quelm_core = (() => {
  try {
    const text = document.getElementById("quelm-core").textContent;
    let bytes;
    if (Uint8Array.fromBase64) {
      bytes = Uint8Array.fromBase64(text);
    } else {
      const binary = atob(text);
      bytes = new Uint8Array(binary.length);
      for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
    }
    return WebAssembly.compile(bytes);
  } catch (error) {
    return Promise.reject(error);
  }
})();
// The page's script handles a failure when it starts the core.
window.quelm_core.catch(() => {});
