#!/usr/bin/env bash
# Makes desktop/screenshot.png, the screenshot the metainfo shows: the program itself, on a virtual
# X server (Xvfb) of its own in a temporary HOME, draws a few strokes with real pointer and key
# events, replays them with the glow and saves its picture (Ctrl+S), which becomes the screenshot.
# Needs Xvfb and xdotool (the set-up installs both). From the top of the repository, after a build:
#
#   resources/tools/make_screenshot.sh [PROGRAM]      (default build/release/app/murvale)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
program=$(realpath "${1:-$root/build/release/app/murvale}")
output="$root/resources/desktop/screenshot.png"
[ -x "$program" ] || { echo "no program at $program: build it first (scripts/dev run)" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/murvale-screenshot-XXXXXX")
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    done
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 1 50); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
mkdir -p "$work/home" "$work/runtime" && chmod 700 "$work/runtime"
export DISPLAY=":$(head -n1 "$work/display")" HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
export QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS="unix:path=$work/runtime/no-bus"
export PULSE_SERVER="unix:$work/runtime/no-sound-server"
unset XDG_CONFIG_HOME XDG_DATA_HOME WAYLAND_DISPLAY QT_SCALE_FACTOR MURVALE_RESOURCES

# Twice the board's size, so that the picture is 640 × 960.
"$program" --scale 2 --nosound >"$work/murvale.log" 2>&1 &
pids+=($!)
window=$(timeout 60 xdotool search --sync --onlyvisible --pid "${pids[1]}" | head -n1)
# The launch picture fades away within 1.3 s and the scroll hint ends at 2.5 s.
sleep 3

# stroke KEY X,Y X,Y ...: chooses the pen by its key and drags through the points (board units).
stroke() {
    local key=$1 point first=1
    shift
    local moves=(windowfocus --sync "$window" key "$key" sleep 0.1)
    for point in "$@"; do
        local x=$((${point%,*} * 2)) y=$((${point#*,} * 2))
        moves+=(mousemove --window "$window" "$x" "$y" sleep 0.03)
        if [ "$first" -eq 1 ]; then
            moves+=(mousedown 1 sleep 0.03)
            first=0
        fi
    done
    xdotool "${moves[@]}" mouseup 1 sleep 0.2
}

# The points of a wave across the board at height Y, amplitude A and phase P (degrees).
wave() {
    python3 -c "
import math, sys
y, a, p = map(float, sys.argv[1:])
print(' '.join(f'{x},{round(y + a * math.sin(math.radians(p + x * 2.2)))}' for x in range(80, 311, 10)))
" "$@"
}

# The points of a five-pointed star around (X, Y) with radius R.
star() {
    python3 -c "
import math, sys
cx, cy, r = map(float, sys.argv[1:])
points = [(cx + r * math.sin(math.radians(144 * i)), cy - r * math.cos(math.radians(144 * i)))
          for i in range(6)]
print(' '.join(f'{round(x)},{round(y)}' for x, y in points))
" "$@"
}

# shellcheck disable=SC2046
{
    stroke y $(star 195 110 60)
    stroke r $(wave 230 30 0)
    stroke o $(wave 265 30 40)
    stroke g $(wave 300 30 80)
    stroke b $(wave 335 30 120)
    stroke p $(wave 370 30 160)
    stroke w $(star 120 430 25)
    stroke w $(star 270 430 25)
}

xdotool windowfocus --sync "$window" key space sleep 0.2 key ctrl+s
timeout 60 xdotool search --sync --all --onlyvisible --pid "${pids[1]}" --name '^DONE$' >/dev/null
pictures=("$HOME"/Pictures/Murvale/*.png)
[ -f "${pictures[0]}" ] || { cat "$work/murvale.log" >&2; echo "no picture was saved" >&2; exit 1; }
cp "${pictures[0]}" "$output"
echo "wrote $output"
