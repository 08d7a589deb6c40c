#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs whatever the build needs, builds, and starts the calculator: the
# window when a display is there, the terminal session otherwise.
set -euo pipefail
cd "$(dirname "$0")"

packages=(cmake g++ make pkg-config qt6-base-dev libgl-dev qt6-qpa-plugins libreadline-dev nlohmann-json3-dev fonts-liberation googletest libgtest-dev)
scripts/ensure_packages.sh "${packages[@]}"

cmake --preset default >/dev/null
cmake --build --preset default -j"$(nproc)" --target quelm-medical-calculator quelm-calc

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting the terminal calculator instead of the window."
  exec build/default/src/cli/quelm-calc
fi
exec build/default/src/gui/quelm-medical-calculator "$@"
