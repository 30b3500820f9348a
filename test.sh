#!/usr/bin/env bash
# Installs missing packages, builds and runs every test. Arguments name the presets to use instead of all.
set -euo pipefail

presets=(release sanitize)
usage="Kullanım: $0$(printf ' [%s]' "${presets[@]}"): eksik paketleri kurar, derler ve her testi verilen ön ayarlarla, verilmezse hepsiyle çalıştırır."
for argument; do
    [[ $argument != -h && $argument != --help ]] || { echo "$usage"; exit 0; }
    known=
    for preset in "${presets[@]}"; do [[ $argument != "$preset" ]] || known=1; done
    [[ $known ]] || { echo "$usage" >&2; exit 2; }
done

cd "$(dirname "$0")"
source scripts/packages.sh

install_missing_packages
scripts/format.sh --check

jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
(($#)) || set -- "${presets[@]}"
for preset; do
    cmake --preset "$preset"
    cmake --build --preset "$preset" --parallel "$jobs"
    ctest --preset "$preset" --parallel "$jobs"
done
