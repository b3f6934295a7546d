#!/usr/bin/env bash
# Makes the Debian package of a build tree with CPack and checks it with lintian: no error and no
# warning. Exits 0 when it is clean, 1 when lintian or the packaging fails, and 77 (skipped) when
# lintian or dpkg-deb is not installed.
#
#   package_lint_test.sh CPACK BUILD_DIR
set -uo pipefail

cpack=$1 build_dir=$2
for tool in lintian dpkg-deb; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/murvale-package-XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT

if ! log=$("$cpack" -G DEB --config "$build_dir/CPackConfig.cmake" -B "$work" 2>&1); then
    echo "$log"
    echo "FAIL: cpack could not make the package"
    exit 1
fi
package=$(find "$work" -maxdepth 1 -name 'murvale_*.deb' | head -n1)
[ -n "$package" ] || { echo "$log"; echo "FAIL: cpack made no murvale_*.deb"; exit 1; }

# lintian warns when run as root; that line is about the caller, not the package.
if ! report=$(lintian --fail-on error,warning "$package" 2>&1); then
    grep -v 'running with root privileges' <<<"$report"
    echo "FAIL: lintian finds errors or warnings in $(basename "$package")"
    exit 1
fi
grep -v 'running with root privileges' <<<"$report"
echo "lintian: $(basename "$package") has no errors or warnings"
