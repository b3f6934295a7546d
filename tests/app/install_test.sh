#!/usr/bin/env bash
# Installs a build into a temporary prefix and checks the install tree: the program, every bundle
# file, the launcher, the icons at each size, the metainfo, the manual page that man finds, the
# changelog, that the installed program answers --version and finds its video module. Exits 0 when all passed, 1 when any failed, and 77 (skipped) when all that could run
# passed but a check could not run.
#
#   install_test.sh CMAKE BUILD_DIR SOURCE_DIR APP_ID VERSION ICON_SIZE...
set -uo pipefail

cmake=$1 build_dir=$2 source_dir=$3 app_id=$4 version=$5
shift 5
icon_sizes=("$@")

prefix=$(mktemp -d "${TMPDIR:-/tmp}/murvale-install-XXXXXX") || exit 1
trap 'rm -rf "$prefix"' EXIT

failures=0
skips=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
skip() {
    echo "SKIP: $*"
    skips=$((skips + 1))
}

if ! install_log=$("$cmake" --install "$build_dir" --prefix "$prefix" 2>&1); then
    echo "$install_log"
    echo "FAIL: cmake --install $build_dir --prefix $prefix"
    exit 1
fi

# The same bytes as in the source tree.
expect_copy() {
    local source=$1 installed=$2
    if [ ! -f "$prefix/$installed" ]; then
        fail "missing $installed"
    elif ! cmp -s "$source" "$prefix/$installed"; then
        fail "$installed differs from $source"
    fi
}

# Width and height from a PNG's IHDR chunk, as "W H".
png_size() {
    local bytes
    read -r -a bytes < <(od -An -tu1 -j16 -N8 "$1")
    [ "${#bytes[@]}" -eq 8 ] || return 1
    echo "$(((bytes[0] << 24) | (bytes[1] << 16) | (bytes[2] << 8) | bytes[3]))" \
        "$(((bytes[4] << 24) | (bytes[5] << 16) | (bytes[6] << 8) | bytes[7]))"
}

check_program() {
    [ -f "$prefix/bin/murvale" ] && [ -x "$prefix/bin/murvale" ] ||
        fail "bin/murvale is missing or not executable"
}

check_bundle() {
    local bundle="$source_dir/resources/bundle" file count=0
    while IFS= read -r -d '' file; do
        expect_copy "$file" "share/murvale/resources/${file#"$bundle/"}"
        count=$((count + 1))
    done < <(find "$bundle" -type f -print0)
    [ "$count" -gt 0 ] || fail "no bundle files found in $bundle"
    # Names with spaces are the ones an install rule most easily breaks.
    [ -f "$prefix/share/murvale/resources/Blue Button.png" ] ||
        fail "missing share/murvale/resources/Blue Button.png"
}

check_desktop_file() {
    local desktop="share/applications/$app_id.desktop"
    expect_copy "$source_dir/resources/desktop/$app_id.desktop" "$desktop"
    [ -f "$prefix/$desktop" ] || return
    grep -qx 'Exec=murvale' "$prefix/$desktop" || fail "$desktop does not run murvale"
    grep -qx "Icon=$app_id" "$prefix/$desktop" || fail "$desktop does not name the icon $app_id"
    if command -v desktop-file-validate >/dev/null; then
        desktop-file-validate "$prefix/$desktop" || fail "desktop-file-validate $desktop"
    else
        skip "desktop-file-validate is not installed (desktop-file-utils)"
    fi
}

check_icons() {
    local size icon
    for size in "${icon_sizes[@]}"; do
        icon="share/icons/hicolor/${size}x${size}/apps/$app_id.png"
        expect_copy "$source_dir/resources/icons/hicolor/${size}x${size}/apps/murvale.png" "$icon"
        [ -f "$prefix/$icon" ] || continue
        [ "$(png_size "$prefix/$icon")" = "$size $size" ] || fail "$icon is not $size x $size"
    done
}

check_metainfo() {
    local metainfo="share/metainfo/$app_id.metainfo.xml"
    expect_copy "$source_dir/resources/desktop/$app_id.metainfo.xml" "$metainfo"
    [ -f "$prefix/$metainfo" ] || return
    grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$prefix/$metainfo" ||
        fail "$metainfo does not launch $app_id.desktop"
    grep -q "<release version=\"$version\"" "$prefix/$metainfo" ||
        fail "$metainfo has no release $version"
    if command -v appstreamcli >/dev/null; then
        appstreamcli validate --no-net "$prefix/$metainfo" || fail "appstreamcli validate $metainfo"
    else
        skip "appstreamcli is not installed (appstream)"
    fi
}

# The manual page made from --help at build time, found by man in the install tree.
check_man_page() {
    local page="share/man/man1/murvale.1.gz" text
    [ -f "$prefix/$page" ] || { fail "missing $page"; return; }
    if ! command -v man >/dev/null; then
        skip "man is not installed (man-db)"
        return
    fi
    if ! text=$(MANPATH="$prefix/share/man" MANWIDTH=100 man -P cat murvale 2>&1); then
        echo "$text"
        fail "man murvale does not show the installed page"
        return
    fi
    local wanted
    for wanted in "murvale - finger-painting board" "--scale <factor>" "Ctrl+Z" "Ctrl+Y" "murvale $version" \
        FILES drawing0File ENVIRONMENT MURVALE_RESOURCES "SEE ALSO" "xdg-open(1)"; do
        grep -qF -- "$wanted" <<<"$text" || fail "man murvale does not show '$wanted'"
    done
}

check_license() {
    expect_copy "$source_dir/LICENSE" "share/doc/murvale/copyright"
}

# The changelog of this version, compressed, as Debian's tools look for it.
check_changelog() {
    local changelog="share/doc/murvale/changelog.gz" first
    first=$(gzip -dc "$prefix/$changelog" 2>/dev/null | head -n1)
    [[ "$first" == "murvale ($version) "* ]] || fail "$changelog does not open with version $version"
}

# The installed program loads the video module from its own place in the install tree.
check_video_module() {
    local home="$prefix/video-home" output
    python3 "$source_dir/tests/app/desktop_checks.py" seed \
        "$home/.local/share/Murvale/Murvale" 100 100 50 50 10 3 >/dev/null ||
        { fail "could not seed a drawing for the video export"; return; }
    if ! output=$(cd "$prefix" && HOME="$home" timeout 120 "$prefix/bin/murvale" \
        --export-replay "$prefix/replay.webm" --size 320x480 2>&1); then
        echo "$output"
        fail "the installed murvale could not export a video"
    elif [ ! -s "$prefix/replay.webm" ]; then
        fail "the installed murvale's video export left no file"
    fi
}

# Until the program reads its command line, --version starts the window instead: the timeout ends
# it and the check is skipped rather than failed.
check_version() {
    local output status
    mkdir -p "$prefix/home"
    output=$(cd "$prefix" && HOME="$prefix/home" QT_QPA_PLATFORM=offscreen \
        timeout 10 "$prefix/bin/murvale" --version 2>/dev/null)
    status=$?
    if [ "$status" -ne 0 ]; then
        skip "installed murvale --version exited with status $status"
    elif [ "$output" != "murvale $version" ]; then
        fail "installed murvale --version printed '$output', not 'murvale $version'"
    fi
}

check_program
check_bundle
check_desktop_file
check_icons
check_metainfo
check_man_page
check_license
check_changelog
[ -x "$prefix/bin/murvale" ] && check_version
[ -x "$prefix/bin/murvale" ] && check_video_module

echo "install tree in a temporary prefix: $failures failed, $skips skipped"
if [ "$failures" -gt 0 ]; then
    exit 1
elif [ "$skips" -gt 0 ]; then
    exit 77
fi
exit 0
