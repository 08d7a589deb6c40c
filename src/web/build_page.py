#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Builds the browser page: one HTML file holding its style, its scripts, the
window's description and the WebAssembly module (deflated, as base64, beside
the JavaScript that inflates and compiles it), placed beside a copy of the product's pages
whose product page links to it.

usage: build_page.py MODULE_JS INTERFACE_JSON PAGE_SOURCE_DIR SITE_SOURCE_DIR
                     SITE_OUT_DIR VERSION
"""
import base64
import pathlib
import shutil
import sys
import zlib

PAGE = "quelm-medical-calculator.html"
LINK_MARKER = "<!-- browser page link -->"
LINK = ('<p class="browser-page"><a href="' + PAGE + '">Use the calculator in a'
        ' browser</a>: the same calculator as one page that works offline, on'
        ' any computer, with nothing to install.</p>')


def inline(template, name, text):
    marker = "/*" + name + "*/"
    if template.count(marker) != 1:
        sys.exit(f"build_page.py: the page must hold {marker} once")
    # An inlined script ends at the first "</script", whatever its context.
    if "</script" in text.lower():
        sys.exit(f"build_page.py: {name} holds </script")
    return template.replace(marker, text)


def main():
    module, interface, page_dir, site_source, site_out = map(
        pathlib.Path, sys.argv[1:6])
    version = sys.argv[6]
    # Deflated, the module is about a third of its size; the browser
    # inflates it (DecompressionStream) into a streaming compile.
    core = base64.b64encode(
        zlib.compress(module.with_suffix(".wasm").read_bytes(), 9))
    page = (page_dir / "page.html").read_text(encoding="utf-8")
    page = inline(page, "CORE", core.decode("ascii"))
    page = inline(page, "START", (page_dir / "start.js").read_text("utf-8"))
    page = inline(page, "STYLE", (page_dir / "page.css").read_text("utf-8"))
    page = inline(page, "INTERFACE", interface.read_text(encoding="utf-8"))
    page = inline(page, "MODULE", module.read_text(encoding="utf-8"))
    page = inline(page, "MENUS", (page_dir / "menus.js").read_text("utf-8"))
    page = inline(page, "SCRIPT", (page_dir / "page.js").read_text("utf-8"))

    if site_out.exists():
        shutil.rmtree(site_out)
    shutil.copytree(site_source, site_out)
    # The pages carry the version, as the native build's copy of them does.
    for html in site_out.rglob("*.html"):
        text = html.read_text(encoding="utf-8")
        html.write_text(text.replace("@QUELM_VERSION@", version),
                        encoding="utf-8")
    index = site_out / "index.html"
    text = index.read_text(encoding="utf-8")
    if text.count(LINK_MARKER) != 1:
        sys.exit(f"build_page.py: {index} must hold {LINK_MARKER} once")
    index.write_text(text.replace(LINK_MARKER, LINK), encoding="utf-8")
    (site_out / PAGE).write_text(page, encoding="utf-8")


if __name__ == "__main__":
    main()
