#!/usr/bin/env bash
# Starts murvale where EGL finds no driver at all: it must exit at once with status 1 and one
# line on standard error saying why, not crash or hang.
set -u
program=$1
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
errors=$(HOME="$home" XDG_RUNTIME_DIR="$home" QT_QPA_PLATFORM=offscreen \
    __EGL_VENDOR_LIBRARY_FILENAMES=/nonexistent/vendor.json \
    timeout 30 "$program" 2>&1 >/dev/null)
status=$?
if [ "$status" -ne 1 ]; then
    echo "expected exit status 1, got $status"; echo "$errors"; exit 1
fi
ours=$(printf '%s\n' "$errors" | grep '^murvale: ')
if [ "$(printf '%s\n' "$ours" | grep -c .)" -ne 1 ] || ! grep -q 'OpenGL ES 1' <<<"$ours"; then
    echo "expected one line naming OpenGL ES 1, got:"; echo "$errors"; exit 1
fi
echo "murvale without EGL: status 1, \"$ours\""
