#!/usr/bin/env bash
# Checks what `scripts/dev run` builds against this build tree's real graph: the targets it names
# bring the program and every bundle file, and nothing of the tests, benchmarks or fuzz support.
#
# The graph is Ninja's; a build tree of another generator (Unix Makefiles) is checked through a
# Ninja tree of the same sources, configured in a temporary folder.
#
#   dev_run_targets_test.sh SOURCE_DIR BUILD_DIR [GENERATOR CMAKE]
set -uo pipefail

source_dir=$1 build_dir=$2 generator=${3:-Ninja} cmake=${4:-cmake}
if [ "$generator" != Ninja ]; then
    command -v ninja >/dev/null || { echo "SKIP: no ninja to read the build graph with"; exit 77; }
    scratch=$(mktemp -d "${TMPDIR:-/tmp}/murvale-dev-run-targets-XXXXXX")
    # shellcheck disable=SC2064
    trap "rm -rf '$scratch'" EXIT
    echo "The build tree is made by $generator: reading a Ninja tree of the same sources"
    if ! log=$("$cmake" -S "$source_dir" -B "$scratch" -G Ninja -DMURVALE_BUILD_BENCHMARKS=ON 2>&1)
    then
        echo "$log"
        echo "FAIL: cannot configure a Ninja tree of $source_dir"
        exit 1
    fi
    build_dir=$scratch
fi
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

mapfile -t targets < <("$source_dir/scripts/dev" targets run)
[ "${#targets[@]}" -gt 0 ] || { echo "FAIL: scripts/dev targets run names no target"; exit 1; }
echo "scripts/dev run builds: ${targets[*]}"

# Every command ninja would run to build those targets from nothing.
if ! commands=$(ninja -C "$build_dir" -t commands "${targets[@]}" 2>&1); then
    echo "$commands"
    echo "FAIL: ninja does not know the targets ${targets[*]}"
    exit 1
fi

grep -qE -- '-o app/murvale( |$)' <<<"$commands" || fail "the program app/murvale is not linked"
bundle="$source_dir/resources/bundle"
while IFS= read -r -d '' file; do
    grep -qF -- "resources/${file#"$bundle/"}" <<<"$commands" ||
        fail "the bundle file ${file#"$bundle/"} is not copied into the build tree"
done < <(find "$bundle" -type f -print0)

# Objects and programs of the suite's folders, by the paths ninja gives them.
if unwanted=$(grep -oE '(^| )(tests|bench|fuzz)/[^ ]+' <<<"$commands" | sort -u) &&
    [ -n "$unwanted" ]; then
    fail "builds what the run does not need:"
    echo "$unwanted" | head -n 20
fi

whole=$(ninja -C "$build_dir" -t commands | wc -l)
echo "$(wc -l <<<"$commands") of the tree's $whole build commands"
[ "$failures" -eq 0 ]
