#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs whatever the build and the tests need, checks the sources' format
# and licence lines, builds the browser page, the release and the sanitizer
# presets, and runs the tests of both: every test in the release preset (the
# package with lintian, the real window, the screen-reader test and the page
# in headless Chromium among them), all but those in the sanitizer preset.
# Fails on the first failure.
set -euo pipefail
cd "$(dirname "$0")"

packages=(cmake g++ make pkg-config python3 googletest libgtest-dev libbenchmark-dev
  qt6-base-dev libgl-dev qt6-qpa-plugins libreadline-dev
  xvfb xauth xdotool xclip x11-utils openbox fonts-liberation locales
  desktop-file-utils appstream imagemagick dpkg-dev file lintian man-db
  dbus at-spi2-core python3-pyatspi clang-format-14 clang-tidy-14
  emscripten chromium chromium-driver python3-selenium)

scripts/ensure_packages.sh "${packages[@]}"

# The locale tests need a German locale, whose decimal separator is a comma.
as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }
locales=$(locale -a 2>/dev/null || true)
if ! grep -qi '^de_DE\.utf-\?8$' <<<"$locales"; then
  as_root sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | as_root tee -a /etc/locale.gen >/dev/null
  as_root locale-gen >/dev/null
fi

echo "=== sources: format and licence lines"
git ls-files '*.cpp' '*.h' | xargs clang-format-14 --dry-run -Werror
scripts/add_spdx.sh --check

jobs=$(nproc)
# The browser page first: the native build installs it and tests it when it
# is there.
echo "=== web: configure and build the browser page"
cmake --preset web >/dev/null
cmake --build --preset web -j"$jobs"

for preset in default asan; do
  echo "=== $preset: configure and build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j"$jobs"
  echo "=== $preset: tests"
  ctest --preset "$preset" -j"$jobs"
done
