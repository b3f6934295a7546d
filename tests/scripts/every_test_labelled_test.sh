#!/usr/bin/env bash
# Lists the build tree's tests that carry neither the label quick nor long, and fails when there
# is one, so that `ctest -L quick` and `ctest -L long` together are the whole suite.
#
#   every_test_labelled_test.sh CTEST BUILD_DIR
set -euo pipefail

ctest=$1 build_dir=$2
listing=$("$ctest" --test-dir "$build_dir" -N -LE '^(quick|long)$')
echo "$listing"
grep -qx 'Total Tests: 0' <<<"$listing" || { echo "FAIL: tests without a label quick or long"; exit 1; }
