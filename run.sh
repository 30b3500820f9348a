#!/usr/bin/env bash
# Installs missing packages, builds, and starts the host with the given arguments.
# Without any, it opens a fresh copy of the sample project.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
build=$root/build/release
source "$root/scripts/packages.sh"

# Standard input and output belong to the host's script.
{
    install_missing_packages
    [[ -f $build/build.ninja ]] || cmake -S "$root" --preset release
    cmake --build "$build" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target installation mvsample
} </dev/null >&2

if (($# == 0)); then
    sample=$root/build/sample
    rm -rf "$sample"
    "$build/mvsample" "$sample" --offer
    set -- "$sample/Mahalle.MVZ"
fi
exec "$build/bin/mvhost" "$@"
