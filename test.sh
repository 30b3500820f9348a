#!/usr/bin/env bash
# Installs missing packages, builds and runs every test. Arguments name the presets to use instead of all.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh

install_missing_packages
scripts/format.sh --check

jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
(($#)) || set -- release sanitize
for preset; do
    cmake --preset "$preset"
    cmake --build --preset "$preset" --parallel "$jobs"
    ctest --preset "$preset" --parallel "$jobs"
done
