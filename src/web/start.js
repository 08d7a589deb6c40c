// SPDX-License-Identifier: GPL-3.0-or-later
// Compiles the calculator's core as soon as the page holds its bytes, so that
// the compiling runs while the rest of the page is read and the window drawn:
// the bytes are the module deflated, inflated by the browser into a
// streaming compile.
// window.quelm_core is the promise of the compiled module.
"use strict";

window.quelm_core = (async () => {
  const text = document.getElementById("quelm-core").textContent;
  let bytes;
  if (Uint8Array.fromBase64) {
    bytes = Uint8Array.fromBase64(text);
  } else {
    const binary = atob(text);
    bytes = new Uint8Array(binary.length);
    for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
  }
  // The module is stored deflated: the browser inflates it as it compiles.
  const module = new Blob([bytes]).stream().pipeThrough(
      new DecompressionStream("deflate"));
  return WebAssembly.compileStreaming(new Response(
      module, {headers: {"Content-Type": "application/wasm"}}));
})();
// The page's script handles a failure when it starts the core.
window.quelm_core.catch(() => {});
