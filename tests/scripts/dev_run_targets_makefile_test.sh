#!/usr/bin/env bash
# Runs the run-targets check against a build tree made by Unix Makefiles, configured in a
# temporary folder from the same sources: the check must read the graph through Ninja and pass
# there too, as in a tree a developer made without Ninja.
#
#   dev_run_targets_makefile_test.sh SOURCE_DIR CMAKE
set -uo pipefail

source_dir=$1 cmake=$2
command -v make >/dev/null || { echo "SKIP: no make to configure a Makefile tree for"; exit 77; }
tree=$(mktemp -d "${TMPDIR:-/tmp}/murvale-makefile-tree-XXXXXX")
# shellcheck disable=SC2064
trap "rm -rf '$tree'" EXIT
if ! log=$("$cmake" -S "$source_dir" -B "$tree" -G "Unix Makefiles" 2>&1); then
    echo "$log"
    echo "FAIL: cannot configure a Makefile tree of $source_dir"
    exit 1
fi
exec bash "$source_dir/tests/scripts/dev_run_targets_test.sh" "$source_dir" "$tree" \
    "Unix Makefiles" "$cmake"
