#!/usr/bin/env bash
# Formats every source file; with --check, only says what is out of format.
set -euo pipefail

usage="Kullanım: $0 [--check]: her kaynak dosyayı biçimler; --check ile yalnızca biçimi bozuk olanları söyler."
mode=(-i)
case $#:${1-} in
0:) ;;
1:--check) mode=(--dry-run --Werror) ;;
1:-h | 1:--help) echo "$usage"; exit 0 ;;
*) echo "$usage" >&2; exit 2 ;;
esac

cd "$(dirname "$0")/.."
find . -path ./build -prune -o \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -n 32 -P "$(nproc)" clang-format "${mode[@]}"
