#!/usr/bin/env bash
# Runs the installed program on a virtual X server with real pointer and key events, and checks
# what a user would see and keep: the window and its launcher link, a dragged stroke in the
# drawing files, the glow of the replay on a screenshot, closing by Ctrl+Q, by the window's close
# request, by SIGTERM and from the alert after a photo save, a second start that hands over to the
# running window, --scale 2 and 0.5, --nosound, and Alt+S; the first start's size, the scene
# fitted into a resized window with black around it, its photo without the margins and its alert
# centred over it, and the size remembered by the next start; and the gallery: a new drawing, then
# the first drawing opened again and shown with the glow while the second is kept.
# Everything lives in a temporary folder: install prefix, HOME, runtime folder and the server's
# display, which Xvfb picks itself, so the test runs beside others. Exits 0 when all passed,
# 1 when a check failed, and 77 (skipped) when Xvfb, xdotool, ImageMagick or python3 is missing.
#
#   desktop_e2e_test.sh CMAKE BUILD_DIR SOURCE_DIR APP_ID
set -uo pipefail

cmake=$1 build_dir=$2 source_dir=$3 app_id=$4
checks="$source_dir/tests/app/desktop_checks.py"

# shellcheck source=x_session.sh
. "$source_dir/tests/app/x_session.sh"
require_tools Xvfb xdotool import convert identify python3

work=$(mktemp -d "${TMPDIR:-/tmp}/murvale-e2e-XXXXXX") || exit 1
prefix="$work/prefix"
documents="$work/home/.local/share/Murvale/Murvale"
settings="$work/home/.config/Murvale/Murvale.conf"
xvfb_pid=""
app_pids=()

cleanup() {
    local pid
    for pid in "${app_pids[@]}" $xvfb_pid; do
        kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    done
    rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work/home" "$work/runtime" && chmod 700 "$work/runtime" || exit 1
if ! install_log=$("$cmake" --install "$build_dir" --prefix "$prefix" 2>&1); then
    echo "$install_log"
    die "cmake --install $build_dir --prefix $prefix"
fi

# ---- the X server ------------------------------------------------------------------------------

start_x_server
isolate_session
export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"

# ---- helpers -----------------------------------------------------------------------------------

# start NAME [OPTION...]: runs the installed program; sets pid and window.
start() {
    local name=$1
    shift
    (cd "$work" && exec "$prefix/bin/murvale" "$@") >"$work/$name.out" 2>"$work/$name.err" &
    pid=$!
    app_pids+=("$pid")
    window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$pid" 2>/dev/null | head -n1)
    if [ -z "$window" ]; then
        cat "$work/$name.err"
        die "$name: no window of process $pid appeared within 60 s"
    fi
}

# stopped NAME PID: waits up to 30 s for the program to end and checks it ended well.
stopped() {
    local name=$1 pid=$2 status
    if ! poll 30 has_ended "$pid"; then
        fail "$name: still running 30 s after being asked to quit"
        kill "$pid" 2>/dev/null
    fi
    wait "$pid"
    status=$?
    forget "$pid"
    [ "$status" -eq 0 ] || { cat "$work/$name.err"; fail "$name: exited with status $status"; }
}

# forget PID: a program that has been waited for is not the trap's to end.
forget() {
    local kept=() known
    for known in "${app_pids[@]}"; do
        [ "$known" = "$1" ] || kept+=("$known")
    done
    app_pids=("${kept[@]}")
}

has_ended() {
    ! kill -0 "$1" 2>/dev/null
}

screenshot() {
    import -silent -window "$1" -depth 8 "ppm:$2"
}

# screenshot_passes WINDOW FILE CHECK [ARGUMENT...]: takes a screenshot and runs a check on it.
screenshot_passes() {
    local window=$1 file=$2 check=$3
    shift 3
    screenshot "$window" "$file" && python3 "$checks" "$check" "$file" "$@"
}

# wait_for_board NAME WINDOW SCALE: the launch picture covers the board for 0.5 s and fades for
# 0.8 s; touches wait until it has gone, which the board shows by turning black.
wait_for_board() {
    poll 30 screenshot_passes "$2" "$work/$1-launch.ppm" launch-gone "$3" ||
        die "$1: the launch picture still covers the board after 30 s"
}

# drag WINDOW X Y DX DY STEPS: presses at (X, Y), moves STEPS times by (DX, DY) and releases.
# The pauses keep the X server from merging moves that arrive together.
drag() {
    local window=$1 x=$2 y=$3 dx=$4 dy=$5 steps=$6 i
    local moves=(mousemove --window "$window" "$x" "$y" sleep 0.05 mousedown 1)
    for i in $(seq 1 "$steps"); do
        moves+=(sleep 0.05 mousemove --window "$window" $((x + dx * i)) $((y + dy * i)))
    done
    xdotool "${moves[@]}" sleep 0.05 mouseup 1
}

# press WINDOW KEYS: focuses the window (there is no window manager to do it) and types the keys.
press() {
    xdotool windowfocus --sync "$1" key "$2"
}

# picture_has_size WIDTH HEIGHT: the one picture in the photo folder has that size.
picture_has_size() {
    local pictures=("$HOME"/Pictures/Murvale/*.png) size
    [ "${#pictures[@]}" -eq 1 ] && [ -f "${pictures[0]}" ] || return 1
    size=$(identify -format '%wx%h' "${pictures[0]}") || return 1
    echo "picture: $size"
    [ "$size" = "$1x$2" ]
}

# The one picture in the photo folder has the scene's size at factor 1.
picture_is_window_sized() {
    picture_has_size 320 480
}

# alert_is_centred ALERT WINDOW: the alert's centre lies within 4 pixels of the window's, where
# the scene's centre is.
alert_is_centred() {
    local alert window
    alert=$(xdotool getwindowgeometry --shell "$1") window=$(xdotool getwindowgeometry --shell "$2")
    python3 - "$alert" "$window" <<'CENTRES'
import sys
def centre(shell):
    fields = dict(line.split("=", 1) for line in shell.split())
    return (int(fields["X"]) + int(fields["WIDTH"]) / 2, int(fields["Y"]) + int(fields["HEIGHT"]) / 2)
(ax, ay), (wx, wy) = centre(sys.argv[1]), centre(sys.argv[2])
print("alert centre (%g, %g), window centre (%g, %g)" % (ax, ay, wx, wy))
sys.exit(0 if abs(ax - wx) <= 4 and abs(ay - wy) <= 4 else 1)
CENTRES
}

drawing_sum() {
    cksum "$documents/drawing0File" 2>/dev/null | cut -d' ' -f1
}

setting() {
    sed -n "s/^$1=//p" "$settings" 2>/dev/null
}

setting_is() {
    [ "$(setting "$1")" = "$2" ]
}

window_geometry() {
    xdotool getwindowgeometry "$1" | sed -n 's/^ *Geometry: //p'
}

geometry_is() {
    [ "$(window_geometry "$1")" = "$2" ]
}

# ---- the first start, a resized window, the remembered size ------------------------------------

fitted_scene() {
    start first-start
    local geometry
    geometry=$(window_geometry "$window")
    [ "$geometry" = "480x720" ] ||
        fail "a first start on a 1024 pixels high screen opened at $geometry, not 480x720"
    wait_for_board first-start "$window" 1.5
    # 800 × 600 fits the scene at 1.25: 400 × 600, centred from x 200.
    xdotool windowsize "$window" 800 600
    poll 20 geometry_is "$window" 800x600 || fail "the window could not be resized to 800x600"
    if ! poll 20 screenshot_passes "$window" "$work/fitted.ppm" fitted 200 0 1.25; then
        python3 "$checks" fitted "$work/fitted.ppm" 200 0 1.25
        fail "the resized window does not show the scene centred at 1.25 with black around it"
    fi
    # Window pixel (301, 101) is board point (80.8, 399.2): no rounding to whole units.
    drag "$window" 301 101 20 30 10
    poll 20 python3 "$checks" stroke-in "$documents" 2 1.25 200 0 301 101 20 30 10 ||
        fail "the stroke in the resized window did not land under the pointer in board units"
    # The photo is the scene as shown, 400 × 600, without the margins; the alert opens over it.
    press "$window" ctrl+s
    local alert
    alert=$(timeout 30 xdotool search --sync --all --onlyvisible --pid "$pid" --name '^DONE$' \
        2>/dev/null | head -n1)
    if [ -n "$alert" ]; then
        picture_has_size 400 600 || fail "the photo of the resized window is not one 400 x 600 picture"
        alert_is_centred "$alert" "$window" || fail "the alert does not open centred over the scene"
        press "$alert" ctrl+q
    else
        fail "no Done alert within 30 s of Ctrl+S in the resized window"
        press "$window" ctrl+q
    fi
    stopped first-start "$pid"
    rm -rf "$HOME/Pictures"

    start remembered
    geometry=$(window_geometry "$window")
    [ "$geometry" = "800x600" ] || fail "the next start opened at $geometry, not the kept 800x600"
    press "$window" ctrl+q
    stopped remembered "$pid"
}

# ---- a stroke, the replay's glow, Ctrl+Q -------------------------------------------------------

stroke_and_replay() {
    start draw --scale 1
    local info
    info=$(python3 "$checks" window "$window")
    echo "$info"
    # The launcher names the window class the desktop matches against.
    local launcher_class
    launcher_class=$(sed -n 's/^StartupWMClass=//p' "$prefix/share/applications/$app_id.desktop")
    grep -qx 'title=Murvale' <<<"$info" || fail "the window's title is not Murvale"
    grep -qx "class=$launcher_class" <<<"$info" ||
        fail "the window's class is not the launcher's StartupWMClass '$launcher_class'"
    grep -qx "pid=$pid" <<<"$info" || fail "the window does not name its process $pid"
    grep -Eq '^icon=.*256x256:[1-9]' <<<"$info" || fail "the window has no 256 x 256 icon"
    grep -qx 'closable=yes' <<<"$info" || fail "the window does not take close requests"
    local geometry
    geometry=$(window_geometry "$window")
    [ "$geometry" = "320x480" ] || fail "--scale 1 made the window $geometry, not 320x480"

    wait_for_board draw "$window" 1
    drag "$window" 100 100 15 20 12
    press "$window" space
    # The replay's progress view dims the board until the glow has been drawn.
    if ! poll 20 screenshot_passes "$window" "$work/glow.ppm" glow 100 100 280 340; then
        python3 "$checks" glow "$work/glow.ppm" 100 100 280 340
        fail "no glow along the stroke within 20 s of the replay"
    fi
    python3 "$checks" stroke "$documents" 2 1 100 100 15 20 12 ||
        fail "drawing0File and pathColorFile do not hold the dragged stroke"
    press "$window" ctrl+q
    stopped draw "$pid"
    # Quitting saves the record, which the replay read back: the same one stroke.
    python3 "$checks" stroke "$documents" 2 1 100 100 15 20 12 >/dev/null ||
        fail "quitting changed the saved stroke"
}

# ---- closing the window saves the drawing ------------------------------------------------------

stroke_and_close() {
    start close --scale 1
    wait_for_board close "$window" 1
    drag "$window" 120 420 15 0 12
    python3 "$checks" close "$window" || fail "the close request could not be sent"
    stopped close "$pid"
    python3 "$checks" stroke "$documents" 2 1 120 420 15 0 12 ||
        fail "closing the window did not save the new stroke"
}

# ---- --scale 2 and --nosound, Alt+S ------------------------------------------------------------

scaled_and_silent() {
    local before
    before=$(drawing_sum)
    start scaled --scale 2 --nosound
    local geometry
    geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/^ *Geometry: //p')
    [ "$geometry" = "640x960" ] || fail "--scale 2 made the window $geometry, not 640x960"
    [ -z "$(setting soundsEnabled)" ] || fail "--nosound stored soundsEnabled"

    wait_for_board scaled "$window" 2
    # Window pixels (300 + 20i, 200 + 40i) are board points (150 + 10i, 380 - 20i).
    drag "$window" 300 200 20 40 12
    if ! poll 20 screenshot_passes "$window" "$work/scaled.ppm" smooth 300 200 540 680; then
        python3 "$checks" smooth "$work/scaled.ppm" 300 200 540 680
        fail "--scale 2 does not show the board scaled smoothly"
    fi
    press "$window" alt+s
    poll 20 setting_is soundsEnabled false ||
        fail "Alt+S did not store soundsEnabled=false"
    press "$window" space
    poll 20 python3 "$checks" stroke "$documents" 2 2 300 200 20 40 12 ||
        fail "the scaled stroke did not land under the pointer in board units"
    press "$window" ctrl+q
    stopped scaled "$pid"
    [ "$(drawing_sum)" != "$before" ] || fail "the scaled stroke was not saved"
}

# ---- --scale 0.5 -------------------------------------------------------------------------------

smaller() {
    start smaller --scale 0.5
    local geometry
    geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/^ *Geometry: //p')
    [ "$geometry" = "160x240" ] || fail "--scale 0.5 made the window $geometry, not 160x240"
    wait_for_board smaller "$window" 0.5
    # Window pixels (60 + 10i, 40 + 10i) are board points (120 + 20i, 400 - 20i).
    drag "$window" 60 40 10 10 8
    if ! poll 20 screenshot_passes "$window" "$work/smaller.ppm" live 60 40 140 120; then
        python3 "$checks" live "$work/smaller.ppm" 60 40 140 120
        fail "the smaller window does not show the stroke under the pointer"
    fi
    press "$window" space
    poll 20 python3 "$checks" stroke "$documents" 2 0.5 60 40 10 10 8 ||
        fail "the stroke in the smaller window did not land under the pointer in board units"
    press "$window" ctrl+q
    stopped smaller "$pid"
}

# ---- SIGTERM saves like a close ----------------------------------------------------------------

stroke_and_terminate() {
    start terminate --scale 1
    wait_for_board terminate "$window" 1
    drag "$window" 120 300 15 0 12
    kill -TERM "$pid" || fail "SIGTERM could not be sent"
    stopped terminate "$pid"
    python3 "$checks" stroke "$documents" 2 1 120 300 15 0 12 ||
        fail "SIGTERM did not save the new stroke"
}

# ---- a second start, the photo save's alert ----------------------------------------------------

focused() {
    python3 "$checks" focused "$1"
}

second_start() {
    local before first_pid first_window status
    before=$(drawing_sum)
    start first --scale 1
    first_pid=$pid first_window=$window
    # The setting stored by the last run is where Alt+S starts from: it stuck.
    [ "$(setting soundsEnabled)" = false ] || fail "soundsEnabled=false did not survive a restart"
    # Another program takes the focus. The pointer's moves give the first window a recent X time,
    # as the user's work would: X ignores a request for the focus older than the last change.
    python3 "$checks" unfocus || fail "the focus could not be taken from the window"
    focused "$first_window" >/dev/null && fail "the window kept the focus"
    xdotool mousemove --window "$first_window" 30 30 sleep 0.2 \
        mousemove --window "$first_window" 40 40
    # A second start hands over: it leaves at once with status 0, the first window comes forward.
    (cd "$work" && exec timeout 60 "$prefix/bin/murvale") >"$work/second.out" 2>"$work/second.err"
    status=$?
    if [ "$status" -ne 0 ]; then
        cat "$work/second.err"
        fail "a second start exited with status $status, not 0"
    fi
    kill -0 "$first_pid" 2>/dev/null || fail "the first instance ended when the second started"
    poll 20 focused "$first_window" ||
        fail "the second start did not bring the first window forward"
    press "$first_window" alt+s
    poll 20 setting_is soundsEnabled true ||
        fail "Alt+S in the first instance did not store soundsEnabled=true"
    # A photo save ends in an alert, which takes the focus; Ctrl+Q in it still quits.
    press "$first_window" ctrl+s
    local alert
    alert=$(timeout 30 xdotool search --sync --all --onlyvisible --pid "$first_pid" \
        --name '^DONE$' 2>/dev/null | head -n1)
    if [ -n "$alert" ]; then
        picture_is_window_sized || fail "the saved photo is not one 320 x 480 picture"
        press "$alert" ctrl+q
    else
        fail "no Done alert within 30 s of Ctrl+S"
        press "$first_window" ctrl+q
    fi
    stopped first "$first_pid"
    # Nothing was drawn, so the saved drawing may not have changed.
    [ "$(drawing_sum)" = "$before" ] ||
        fail "quitting with nothing drawn changed drawing0File"
    [ "$(setting soundsEnabled)" = true ] || fail "soundsEnabled=true was not kept"
}

# ---- commands in the middle of a stroke or a replay ----------------------------------------------

# Ctrl+Z with the button still down ends the stroke there and undoes it; the rest of that drag
# draws nothing, and the stroke before it keeps its pen.
undo_mid_stroke() {
    rm -rf "$documents"
    start undo --scale 1
    wait_for_board undo "$window" 1
    drag "$window" 100 100 15 20 12
    local moves=(mousemove --window "$window" 120 400 sleep 0.05 mousedown 1)
    local i
    for i in 1 2 3 4; do
        moves+=(sleep 0.05 mousemove --window "$window" $((120 + 20 * i)) 400)
    done
    xdotool windowfocus --sync "$window" "${moves[@]}" sleep 0.1 key ctrl+z sleep 0.1 \
        mousemove --window "$window" 250 430 sleep 0.05 mousemove --window "$window" 260 450 \
        sleep 0.05 mouseup 1
    press "$window" ctrl+q
    stopped undo "$pid"
    python3 "$checks" stroke "$documents" 2 1 100 100 15 20 12 ||
        fail "after Ctrl+Z mid-stroke the files do not hold just the stroke before it"
}

# Ctrl+S pressed while a long replay runs waits for its end: the picture shows the finished glow
# with neither the progress view's shade nor the panel over it.
save_during_replay() {
    rm -rf "$documents" "$HOME/Pictures"
    python3 "$checks" seed "$documents" 100 100 15 20 12 60 || die "could not seed a drawing"
    start photo --scale 1
    wait_for_board photo "$window" 1
    xdotool windowfocus --sync "$window" key space sleep 0.1 key ctrl+s
    local alert
    alert=$(timeout 60 xdotool search --sync --all --onlyvisible --pid "$pid" --name '^DONE$' \
        2>/dev/null | head -n1)
    [ -n "$alert" ] || fail "no Done alert within 60 s of Ctrl+S during a replay"
    local pictures=("$HOME"/Pictures/Murvale/*.png)
    if [ -f "${pictures[0]}" ] && convert "${pictures[0]}" -depth 8 "ppm:$work/photo.ppm"; then
        python3 "$checks" glow "$work/photo.ppm" 100 100 280 340 ||
            fail "the photo taken during a replay does not show the finished glow uncovered"
    else
        fail "Ctrl+S during a replay saved no picture"
    fi
    press "$window" ctrl+q
    stopped photo "$pid"
}

# ---- the gallery: a new drawing, then the first one opened again -------------------------------

# tile_centre INDEX: where gallery tile INDEX lies at --scale 1, below the gallery's 40-unit bar;
# tiles are 96 × 144 with 8 between them, three to a row.
tile_centre() {
    echo "$((8 + ($1 % 3) * 104 + 48)) $((40 + 8 + ($1 / 3) * 152 + 72))"
}

kept_folders() {
    find "$documents/drawings" -mindepth 1 -maxdepth 1 -type d 2>/dev/null
}

one_kept_folder() {
    [ "$(kept_folders | wc -l)" -eq 1 ]
}

no_current_drawing() {
    [ ! -e "$documents/drawing0File" ]
}

gallery() {
    rm -rf "$documents"
    start gallery --scale 1
    wait_for_board gallery "$window" 1
    drag "$window" 100 100 15 20 12
    # Ctrl+O fades the gallery in over 0.5 s with the focus on the board's drawing; New drawing is
    # the tile before it.
    press "$window" ctrl+o
    sleep 1
    press "$window" Left
    press "$window" Return
    poll 20 one_kept_folder || die "New drawing in the gallery did not keep the first drawing"
    poll 20 no_current_drawing || fail "New drawing left the first drawing current too"
    sleep 1
    drag "$window" 120 420 15 0 12
    # The kept first drawing is the third tile: New drawing, the board's drawing, then the kept.
    press "$window" ctrl+o
    sleep 1
    local centre
    read -r -a centre <<<"$(tile_centre 2)"
    xdotool mousemove --window "$window" "${centre[0]}" "${centre[1]}" sleep 0.1 click 1
    # The first drawing comes back on the board with the replay's glow; the second is kept.
    if ! poll 20 screenshot_passes "$window" "$work/gallery-glow.ppm" glow 100 100 280 340; then
        python3 "$checks" glow "$work/gallery-glow.ppm" 100 100 280 340
        fail "the drawing opened from the gallery is not shown with the glow within 20 s"
    fi
    python3 "$checks" stroke "$documents" 2 1 100 100 15 20 12 ||
        fail "the drawing files do not hold the drawing opened from the gallery"
    one_kept_folder || fail "opening from the gallery did not leave exactly one kept drawing"
    python3 "$checks" stroke-after-clear "$(kept_folders)" 2 1 120 420 15 0 12 ||
        fail "the drawing on the board before the opening was not kept"
    press "$window" ctrl+q
    stopped gallery "$pid"
}

fitted_scene
stroke_and_replay
stroke_and_close
stroke_and_terminate
scaled_and_silent
smaller
second_start
undo_mid_stroke
save_during_replay
gallery

echo "desktop session on display :$display: $failures failed"
[ "$failures" -eq 0 ]
