#!/usr/bin/env bash
# convert-mdb.sh OLD NEW: copies the tables of a genuine Jet / ACE file into a project database that can be written.
# OLD is only read. NEW must not exist, and appears only when the whole copy has succeeded.
set -euo pipefail
shopt -s inherit_errexit
export LC_ALL=C.UTF-8

fail() { echo "$1" >&2; exit 1; }

(($# == 2)) || fail "Kullanım: $0 ESKİ.MDB YENİ.MDB"
old=$(realpath -e -- "$1")
new=$(realpath -m -- "$2")
[[ ! -e $new ]] || fail "$2 zaten var."
work=$(mktemp -d "$new.XXXXXX")
trap 'rm -rf "$work"' EXIT

# The programs answer a damaged file with a complaint and a status of success.
mdb() {
    timeout 600 "mdb-$1" "${@:2}" 2>"$work/complaints" && [[ ! -s $work/complaints ]] ||
        fail "$old okunamadı. $(head -n 1 "$work/complaints")"
}

# MySQL's words are the only ones that keep letter case, text lengths and counters.
# The columns become what the program itself would make of them (src/platform/database/dialect.cpp).
schema() {
    local column='^\t(`[^`]+`)\t+' end='[^,]*(,?) ?$'
    mdb schema --no-indexes --no-relations --no-comments --no-not-null --no-default-values "$old" mysql | sed -E "
        s/$column.*auto_increment$end/\1 INTEGER PRIMARY KEY AUTOINCREMENT\2/; t
        s/$column.*(binary|blob)$end/\1 LONGBINARY\3/; t
        s/$column.*(int|bool)$end/\1 INT CHECK (\1 BETWEEN -2147483648 AND 2147483647 AND \1 = round(\1))\3/; t
        s/$column(float|double|numeric)( ?\([^)]*\))?$end/\1 DOUBLE\4/; t
        s/${column}date$end/\1 DATE\2/; t
        s/${column}varchar \(([0-9]+)\)$end/\1 VARCHAR(\2) COLLATE NOCASE CHECK (length(\1) <= \2)\3/; t
        s/$column$end/\1 LONGTEXT COLLATE NOCASE\2/"
}

sql() { sqlite3 -safe -bail "$work/copy" "$@"; }

(($(stat -c %s "$old") % 2048 == 0)) || fail "$old yarım kalmış ya da bir Jet / ACE dosyası değil."
mdb tables -1 "$old" >"$work/tables"
date='%4Y-%m-%d %H:%M:%S'
{
    echo 'BEGIN;'
    schema
    while IFS= read -r table; do
        mdb export -I sqlite -S 1 -q "'" -b hex -D "$date" -T "$date" -- "$old" "$table"
    done <"$work/tables"
    echo 'COMMIT;'
} | sql

# The export passes over a damaged page without a word.
while IFS= read -r table; do
    expected=$(mdb count "$old" "$table")
    [[ $expected =~ ^[0-9]+$ && $(sql "SELECT count(*) FROM \"${table//\"/\"\"}\"") -ge $expected ]] ||
        fail "$table tablosunun satırları eksik."
done <"$work/tables"

mv -n "$work/copy" "$new"
