#!/usr/bin/env bash
# Starts the real program in the system locale's language and checks that a user sees its texts
# translated: from the build tree and from an install tree, started with LANG=de_DE.UTF-8 (and
# once with LANG=nl_NL.UTF-8), it draws a stroke it cannot save (its drawing folder cannot be
# made), is asked to quit with Ctrl+Q and shows the quit question with its title in that language.
# The question is a window of its own, so a virtual X server (Xvfb) shows its title to xdotool.
# Exits 0 when all passed, 1 when a check failed, and 77 (skipped) when Xvfb, xdotool,
# ImageMagick or python3 is missing.
#
#   translated_start_test.sh CMAKE BUILD_DIR SOURCE_DIR BUILD_TREE_PROGRAM
set -uo pipefail

cmake=$1 build_dir=$2 source_dir=$3 build_program=$4
checks="$source_dir/tests/app/desktop_checks.py"

# shellcheck source=x_session.sh
. "$source_dir/tests/app/x_session.sh"
require_tools Xvfb xdotool import python3

work=$(mktemp -d "${TMPDIR:-/tmp}/murvale-translated-XXXXXX") || exit 1
prefix="$work/prefix"
xvfb_pid=""
app_pid=""

cleanup() {
    local pid
    for pid in $app_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    done
    rm -rf "$work"
}
trap cleanup EXIT

if ! install_log=$("$cmake" --install "$build_dir" --prefix "$prefix" 2>&1); then
    echo "$install_log"
    die "cmake --install $build_dir --prefix $prefix"
fi
for language in de fr es it pt_BR pl nl ja; do
    [ -s "$prefix/share/murvale/translations/murvale_$language.qm" ] ||
        fail "the install tree has no share/murvale/translations/murvale_$language.qm"
done

start_x_server
# Only LANG names the language.
isolate_session
unset LANGUAGE LC_ALL LC_MESSAGES

launch_gone() {
    import -silent -window "$1" -depth 8 "ppm:$2" && python3 "$checks" launch-gone "$2" 1
}

# asks_to_quit NAME PROGRAM LANG TITLE: starts PROGRAM in a home of its own with that LANG, draws
# a stroke, presses Ctrl+Q and waits for the quit question titled TITLE (a regular expression).
asks_to_quit() {
    local name=$1 program=$2 lang=$3 title=$4 home="$work/$1-home" window x question
    # A file where the drawing folder would be: no save can succeed, so quitting asks first.
    mkdir -p "$home/.local/share" "$work/$name-runtime" && chmod 700 "$work/$name-runtime"
    printf 'not a folder' >"$home/.local/share/Murvale"
    (cd "$work" && HOME="$home" XDG_RUNTIME_DIR="$work/$name-runtime" LANG="$lang" \
        exec "$program" --scale 1) >"$work/$name.out" 2>"$work/$name.err" &
    app_pid=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$app_pid" 2>/dev/null | head -n1)
    if [ -z "$window" ]; then
        cat "$work/$name.err"
        fail "$name: no window of process $app_pid appeared within 60 s"
        return
    fi
    poll 30 launch_gone "$window" "$work/$name-launch.ppm" ||
        fail "$name: the launch picture still covers the board after 30 s"
    local moves=(mousemove --window "$window" 150 200 sleep 0.05 mousedown 1)
    for x in 1 2 3 4 5 6; do
        moves+=(sleep 0.05 mousemove --window "$window" $((150 + 10 * x)) $((200 + 10 * x)))
    done
    xdotool "${moves[@]}" sleep 0.05 mouseup 1 sleep 0.3
    xdotool windowfocus --sync "$window" key ctrl+q
    question=$(timeout 30 xdotool search --sync --all --onlyvisible --pid "$app_pid" \
        --name "$title" 2>/dev/null | head -n1)
    if [ -n "$question" ]; then
        echo "$name: the quit question is titled \"$(xdotool getwindowname "$question")\""
    else
        local shown=()
        for x in $(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null); do
            shown+=("\"$(xdotool getwindowname "$x")\"")
        done
        cat "$work/$name.err"
        fail "$name ($lang): no window titled $title appeared; shown: ${shown[*]:-none}"
    fi
    kill "$app_pid" 2>/dev/null
    wait "$app_pid" 2>/dev/null
    app_pid=""
}

asks_to_quit build-tree-de "$build_program" de_DE.UTF-8 '^Murvale beenden\?$'
asks_to_quit install-tree-de "$prefix/bin/murvale" de_DE.UTF-8 '^Murvale beenden\?$'
asks_to_quit install-tree-nl "$prefix/bin/murvale" nl_NL.UTF-8 '^Murvale afsluiten\?$'

[ "$failures" -eq 0 ] || exit 1
echo "PASS: the program speaks the system locale's language from the build and the install tree"
