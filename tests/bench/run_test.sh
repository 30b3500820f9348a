#!/usr/bin/env bash
# Runs bench/run.sh in a copy of its tree, with cmake and the benchmark replaced by programs that note their
# arguments, and checks the number of build jobs that it asks for.
set -euo pipefail
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/bench" "$tree/scripts" "$tree/build/release" "$tree/path"
cp "$(dirname "$0")/../../bench/run.sh" "$tree/bench/"
echo 'install_missing_packages() { :; }' >"$tree/scripts/packages.sh"
printf '#!/bin/sh\necho "$@" >>"%s/cmake.log"\n' "$tree" >"$tree/path/cmake"
printf '#!/bin/sh\n' >"$tree/build/release/mvbench"
chmod +x "$tree/path/cmake" "$tree/build/release/mvbench"

jobs_asked() {
    rm -f "$tree/cmake.log"
    PATH="$tree/path:$PATH" "$@" "$tree/bench/run.sh" 2>/dev/null
    sed -n 's/.*--parallel \([^ ]*\).*/\1/p' "$tree/cmake.log"
}

[[ $(jobs_asked env CMAKE_BUILD_PARALLEL_LEVEL=3) == 3 ]] || { echo "CMAKE_BUILD_PARALLEL_LEVEL was not taken"; exit 1; }
[[ $(jobs_asked env -u CMAKE_BUILD_PARALLEL_LEVEL) == "$(nproc)" ]] || { echo "not one job per core"; exit 1; }
