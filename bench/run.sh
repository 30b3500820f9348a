#!/usr/bin/env bash
# Builds, and measures every command on samples of 10,000 and 100,000 parcels. It needs about 1 GB below $TMPDIR.
set -euo pipefail

usage="Kullanım: $0: derler ve her komutu 10.000 ve 100.000 parsellik örneklerde ölçer."
case $#:${1-} in
0:) ;;
1:-h | 1:--help) echo "$usage"; exit 0 ;;
*) echo "$usage" >&2; exit 2 ;;
esac

cd "$(dirname "$0")/.."
source scripts/packages.sh

install_missing_packages >&2
cmake --preset release >&2
cmake --build --preset release --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target mvbench >&2
exec build/release/mvbench
