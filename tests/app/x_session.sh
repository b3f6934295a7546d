# The pieces the tests that run the real program on a virtual X server share; sourced, not run.
# The sourcing script sets `work` (its temporary folder) first.

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
# Stops the run: later steps need what failed.
die() {
    echo "FAIL: $*"
    exit 1
}

# Exits 77 (skipped) when one of the named tools is missing.
require_tools() {
    local tool
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null; then
            echo "SKIP: $tool is not installed (the set-up installs xvfb, xdotool, imagemagick)"
            exit 77
        fi
    done
}

# Starts Xvfb on a display it picks itself, tall enough for a doubled 640 × 960 window; sets
# xvfb_pid and display. -noreset keeps the server up between programs.
start_x_server() {
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" \
        >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 1 100); do
        display=$(head -n1 "$work/display" 2>/dev/null)
        [ -n "$display" ] && break
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.2
    done
    [ -n "${display:-}" ] || { cat "$work/xvfb.log"; die "Xvfb did not start"; }
}

# A session of its own on that server: no desktop's buses, sound server or settings reach the
# program. Naming a bus and a sound server that are not there makes those connections fail at
# once. With no bus named, libdbus falls back to autolaunching one through the X server, and
# LeakSanitizer reports a buffer that failed attempt leaves inside libdbus; with no sound server
# named, PulseAudio may start a daemon of its own.
isolate_session() {
    export DISPLAY=":$display" QT_QPA_PLATFORM=xcb
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus"
    export PULSE_SERVER="unix:$work/no-sound-server"
    unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_STATE_HOME XDG_CONFIG_DIRS XDG_DATA_DIRS
    unset WAYLAND_DISPLAY MURVALE_RESOURCES QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS
    unset QT_AUTO_SCREEN_SCALE_FACTOR QT_ENABLE_HIGHDPI_SCALING QT_QPA_PLATFORMTHEME
    # With a sanitizer build, LeakSanitizer checks the program at exit. GCC 12's runtime can
    # misread a dynamic TLS block that happens to sit at one offset in a page, and its
    # stop-the-world tracer then crashes ("Tracer caught signal 11") without a report: the
    # program's many threads (Mesa's llvmpipe, Qt's) make that likely enough to flake. Not
    # intercepting __tls_get_addr avoids it.
    export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}intercept_tls_get_addr=0"
}

# Polls a command every 0.2 s until it succeeds or the seconds run out.
poll() {
    local seconds=$1 tries
    shift
    for tries in $(seq 1 $((seconds * 5))); do
        [ "$tries" -gt 1 ] && sleep 0.2
        "$@" >/dev/null 2>&1 && return 0
    done
    return 1
}
