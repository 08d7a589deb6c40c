#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs whatever the build and the tests need, checks the sources' format
# and licence lines, builds the browser page, the release and the sanitizer
# presets, and runs the tests of both: in the release preset, the tests of
# what ships (quelm-calc's transcripts, the page in headless Chromium, the
# package with lintian, the real window, the screen reader, clang-tidy); in
# the sanitizer preset, the unit tests, the window's tests and quelm-calc's
# transcripts. Fails on the first failure.
#
# Two builds run side by side where one would leave a core idle: the page's
# with the release build, and the sanitizer build, at low priority, with the
# release tests.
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
cmake --preset web >/dev/null
cmake --preset release >/dev/null
cmake --preset asan >/dev/null

# A build beside the rest writes to its own log, shown when it fails; it is
# stopped when the script ends early.
logs=$(mktemp -d)
beside=()
stop_beside() {
  for pid in "${beside[@]}"; do kill -- "-$pid" 2>/dev/null || true; done
}
trap 'stop_beside; rm -rf "$logs"' EXIT
start_beside() {  # NAME COMMAND...: runs in its own process group
  local name=$1
  shift
  setsid "$@" >"$logs/$name.txt" 2>&1 &
  beside+=($!)
}
finish_beside() {  # NAME PID
  if ! wait "$2"; then
    cat "$logs/$1.txt"
    echo "=== $1: failed"
    exit 1
  fi
  tail -n 1 "$logs/$1.txt"
}

echo "=== web and release: build (the browser page beside the release build)"
start_beside web cmake --build --preset web -j"$jobs"
cmake --build --preset release -j"$jobs"
finish_beside web "${beside[-1]}"

echo "=== release: tests (the sanitizer build beside them, at low priority)"
start_beside asan nice -n 10 cmake --build --preset asan -j"$jobs"
ctest --preset release -j"$jobs"
echo "=== asan: build"
finish_beside asan "${beside[-1]}"
echo "=== asan: tests"
ctest --preset asan -j"$jobs"
