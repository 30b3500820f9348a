#!/usr/bin/env bash
# run.sh TARGET [SECONDS]: fuzzes one of the targets that have a folder in cases/.
# An input that finds a fault is written to that folder, where the tests replay it.
set -euo pipefail

targets=("$(dirname "$0")"/cases/*/)
targets=("${targets[@]%/}")
targets=("${targets[@]##*/}")
usage="Kullanım: $0 HEDEF [SANİYE]: HEDEF'i ($(IFS='|'; echo "${targets[*]}")) SANİYE (180) boyunca bozuk girdilerle dener."
[[ ${1-} != -h && ${1-} != --help ]] || { echo "$usage"; exit 0; }
known=
for target in "${targets[@]}"; do [[ ${1-} != "$target" ]] || known=1; done
[[ $known && $# -le 2 && ${2-1} =~ ^[1-9][0-9]*$ ]] || { echo "$usage" >&2; exit 2; }

cd "$(dirname "$0")/../.."
source scripts/packages.sh

packages+=(clang-19 libclang-rt-19-dev)
install_missing_packages
cmake --preset fuzz
cmake --build --preset fuzz --parallel "$(nproc)" --target mvfuzz

cases=tests/fuzz/cases/$1
corpus=build/fuzz/corpus/$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$corpus"
MV_FUZZ_TARGET=$1 QT_QPA_PLATFORM=offscreen TMPDIR=$scratch XDG_CONFIG_HOME=$scratch \
    LSAN_OPTIONS=suppressions=$PWD/tests/fuzz/leaks.supp \
    build/fuzz/test-bin/mvfuzz -max_total_time="${2:-180}" -timeout=20 -artifact_prefix="$cases/" "$corpus" "$cases"
