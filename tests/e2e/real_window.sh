#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Drives the installed calculator in a real X server with a window manager, as
# a user would: keys typed with xdotool, a calculation chosen through the
# right-click menu, copy commands through the menu bar and its mnemonics, the
# clipboard read back with xclip, a window-manager close request, EXIT, and a
# window destroyed by another program.
#
# usage: real_window.sh BINDIR
set -euo pipefail
bindir=$1
program="$bindir/quelm-medical-calculator"
work=$(mktemp -d)
passed=0
failed=0

check() {  # check NAME EXPECTED ACTUAL
  if [ "$2" == "$3" ]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    printf 'FAILED: %s\n  expected: %q\n  actual:   %q\n' "$1" "$2" "$3"
  fi
}

cleanup() {
  kill "${app:-}" "${wm:-}" "${xvfb:-}" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
# A step that fails stops the test; it says which.
trap 'echo "real window: stopped at line $LINENO: $BASH_COMMAND"' ERR
source "$(dirname "$0")/x_server.sh"
start_x_server
openbox >"$work/wm.log" 2>&1 &
wm=$!
# The window manager is up once it names its check window on the root.
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done

"$program" >"$work/app.log" 2>&1 &
app=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^QUELM MEDICAL CALCULATOR$' | head -n 1)
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
sleep 0.5

# The program's visible windows: the dialog and each open popup menu. Menus
# open asynchronously, so every step waits for them rather than for a fixed
# time, which a loaded machine would overrun; and every step that opens a
# menu checks that it did, and starts again from a closed menu if not.
shown_windows() { xdotool search --onlyvisible --class quelm-medical-calculator 2>/dev/null | wc -l; }
wait_for_windows() {  # wait_for_windows N [TRIES]: until N windows are shown.
  for _ in $(seq "${2:-100}"); do [ "$(shown_windows)" -eq "$1" ] && return 0; sleep 0.05; done
  return 1
}
describe_windows() {  # What was shown when a menu step failed, and what the program said.
  for id in $(xdotool search --onlyvisible --class quelm-medical-calculator 2>/dev/null); do
    echo "  shown: $(xdotool getwindowname "$id" 2>/dev/null) $(xdotool getwindowgeometry "$id" 2>/dev/null | tr '\n' ' ')"
  done
  echo "  active: $(xdotool getactivewindow 2>/dev/null), focus: $(xdotool getwindowfocus 2>/dev/null)"
  sed 's/^/  program: /' "$work/app.log"
  sed 's/^/  window manager: /' "$work/wm.log"
}
close_menus() {  # Escape closes the innermost menu; the window itself never gets one.
  for _ in 1 2 3 4; do
    [ "$(shown_windows)" -le "$base" ] && return 0
    xdotool key Escape
    wait_for_windows "$base" 20 && return 0
  done
}
open_menu() {  # open_menu X Y BUTTON DEPTH [KEY...]: a click that opens a
  # popup, then the keys, until DEPTH popups are open. The pointer leaves the
  # popup first, so that where it rests never chooses the item the keys move
  # to. A click that came while the window was busy, or keys that the menu
  # took before it was ready, are tried again from a closed menu.
  local x=$1 y=$2 button=$3 depth=$4 tried=""
  shift 4
  for _ in 1 2 3 4 5; do
    close_menus
    xdotool mousemove --window "$window" "$x" "$y" click "$button"
    wait_for_windows $((base + 1)) 100 || { tried+=" no-popup:$(shown_windows)"; continue; }
    xdotool mousemove 5 5
    sleep 0.3
    [ $# -eq 0 ] || xdotool key --delay 150 "$@"
    wait_for_windows $((base + depth)) 100 && return 0
    tried+=" after-keys:$(shown_windows)"
  done
  echo "no menu of depth $depth opened at $x,$y with the keys: $*; windows shown at each try:$tried"
  describe_windows
}
menu_bar_item() {  # Opens the menu bar's first popup, then moves right N times.
  local keys=()
  for _ in $(seq "$1"); do keys+=(Right); done
  open_menu 20 8 1 1 "${keys[@]}"
}
choose() {  # Presses the keys that choose a menu item, then waits for the menus to close.
  xdotool key --delay 100 "$@"
  wait_for_windows "$base" || { echo "a menu stayed open after $*"; describe_windows; }
  sleep 0.2
}

# The windows shown before any menu opens: the dialog (and whatever else
# the platform shows for it, which the menus' counts are above).
for _ in $(seq 20); do [ "$(shown_windows)" -ge 1 ] && break; sleep 0.1; done
base=$(shown_windows)
[ "$base" -eq 1 ] || { echo "$base windows shown at the start"; describe_windows; }

# The input line, in the window's coordinates: below the menu bar, at the top
# of the template.
input_line_y=42

# A guided calculation from the right-click menu on the log: MODE > Body Mass
# Index (BMI) > BMI (UNIVERSAL) (CM , KG), then 200 and 100 typed and entered.
open_menu 200 150 3 2 Down Down Right
choose Return
xdotool key --delay 60 2 0 0 Return 1 0 0 Return
sleep 0.4

menu_bar_item 1; choose Return                        # EDIT > Copy All
all=$(xclip -o -selection clipboard || true)
check "report with CR LF" "1" "$(printf '%s' "$all" | grep -c $'^BMI : 25 (overweight zone) \r$' || true)"
check "first line empty" $'\r' "$(printf '%s' "$all" | sed -n 1p)"
check "mode line" $'MODE : BMI (UNIVERSAL) (CM , KG) \r' "$(printf '%s' "$all" | sed -n 2p)"

menu_bar_item 1; choose Down Return                   # EDIT > Copy Result Only
check "result" "25" "$(xclip -o -selection clipboard)"

# The same from the keyboard: Alt+E opens EDIT, R is Copy Result Only; F10
# opens the menu bar at FILE, and Escape closes it again.
printf 'none' | xclip -selection clipboard
xdotool key alt+e
wait_for_windows $((base + 1)) || echo "Alt+E opened no menu"
choose r
check "Alt+E, R copies the result" "25" "$(xclip -o -selection clipboard)"
xdotool key F10
check "F10 opens the menu bar" "opened" "$(wait_for_windows $((base + 1)) && echo opened || echo closed)"
choose Escape Escape

# Arithmetic from the keyboard: what a key types decides. The main period and
# the keypad decimal key both type the point (a second point is ignored).
xdotool key End
xdotool key --delay 80 KP_1 period KP_Decimal KP_5
sleep 0.3
menu_bar_item 1; choose Down Return                   # EDIT > Copy Result Only
check "typed number" "1.5" "$(xclip -o -selection clipboard)"

# Typed operators (Shift+= and Shift+8 on this layout) and Enter.
xdotool key End
xdotool type --delay 80 "70.5+3*2"
xdotool key Return
sleep 0.3
menu_bar_item 1; choose Down Return                   # EDIT > Copy Result Only
check "typed calculation" "147" "$(xclip -o -selection clipboard)"

# A German layout types the decimal comma: 70,5 is 70.5.
setxkbmap -display "$DISPLAY" de
sleep 0.3
xdotool key End
xdotool type --delay 80 "70,5"
xdotool key Return
sleep 0.3
setxkbmap -display "$DISPLAY" us
sleep 0.3
menu_bar_item 1; choose Down Return                   # EDIT > Copy Result Only
check "German decimal comma" "70.5" "$(xclip -o -selection clipboard)"

# An Arabic layout types Arabic-Indic digits and the Arabic decimal separator
# (AltGr+K): 17٫5 is 17.5, never 175. A letter of the layout is refused with
# a beep and leaves the number as it was.
setxkbmap -display "$DISPLAY" ara -variant digits
sleep 0.3
xdotool key End
xdotool key --delay 80 Arabic_1 Arabic_7 U066B Arabic_5 Arabic_zain
setxkbmap -display "$DISPLAY" us
sleep 0.3
menu_bar_item 1; choose Down Return                   # EDIT > Copy Result Only
check "Arabic digits and decimal separator" "17.5" "$(xclip -o -selection clipboard)"

# A Persian layout types Persian digits, and its keypad's decimal key (with
# Num Lock on) the Arabic decimal separator: ۷۰٫۵ is 70.5.
setxkbmap -display "$DISPLAY" ir -variant pes_keypad
sleep 0.3
xdotool key End
xdotool key --delay 80 Farsi_7 Farsi_0 U066B Farsi_5
setxkbmap -display "$DISPLAY" us
sleep 0.3
menu_bar_item 1; choose Down Return                   # EDIT > Copy Result Only
check "Persian digits and decimal separator" "70.5" "$(xclip -o -selection clipboard)"

# Paste: Ctrl+V from the clipboard, a middle click on the input line from the
# primary selection.
xdotool key End
printf ' 12,25\n' | xclip -selection clipboard
xdotool key ctrl+v
sleep 0.3
menu_bar_item 1; choose Down Return                   # EDIT > Copy Result Only
check "Ctrl+V pastes a number" "12.25" "$(xclip -o -selection clipboard)"
printf '%s' '-3.5' | xclip -selection primary
xdotool mousemove --window "$window" 400 "$input_line_y" click 2
sleep 0.3
menu_bar_item 1; choose Down Return                   # EDIT > Copy Result Only
check "middle click pastes the selection" "-3.5" "$(xclip -o -selection clipboard)"

# A close request from the window manager leaves the window open.
xdotool key alt+F4
sleep 1
check "Alt+F4 ignored" "alive" "$(kill -0 "$app" 2>/dev/null && echo alive || echo gone)"

# EXIT ends the program at once with status 0.
menu_bar_item 0; xdotool key Down Down Down Down Return # FILE > EXIT
status=0
timeout 10 tail --pid="$app" -f /dev/null || true
wait "$app" || status=$?
check "EXIT status" "0" "$status"
app=

# A window destroyed by another program ends the program.
"$program" >"$work/app.log" 2>&1 &
app=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^QUELM MEDICAL CALCULATOR$' | head -n 1)
xdotool windowclose "$window"
status=0
timeout 10 tail --pid="$app" -f /dev/null || true
wait "$app" || status=$?
check "ends when its window is destroyed" "0" "$status"
app=

echo "real window: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
