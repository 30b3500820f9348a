#!/usr/bin/env bash
# convert-mdb.sh OLD NEW: copies the tables of a genuine Jet / ACE file into a project database that can be written.
# OLD is only read. NEW must not exist, and appears only when the whole copy has succeeded.
set -euo pipefail
shopt -s inherit_errexit
export LC_ALL=C.UTF-8

# Each argument is a line; the programs' own words come on a line of their own, after the cause.
fail() {
    for line; do [[ -z $line ]] || echo "$line"; done >&2
    exit 1
}

# The cause that the words of sqlite3 or of the system tell, as the program itself tells it
# (src/platform/failure.cpp); other words follow a general sentence.
cause() {
    case $1 in
    *"database or disk is full"* | *"No space left on device"* | *"Disk quota exceeded"*) echo "Disk dolu." ;;
    *"No such file or directory"* | *"Not a directory"*) echo "Böyle bir dosya ya da klasör yok." ;;
    *"Permission denied"* | *"Operation not permitted"*) echo "Erişim izni yok." ;;
    *"Read-only file system"*) echo "Disk salt okunur." ;;
    *"readonly database"*) echo "Dosya salt okunur." ;;
    *) printf '%s\n%s' "$2" "$1" ;;
    esac
}

(($# == 2)) || fail "Kullanım: $0 ESKİ.MDB YENİ.MDB"
[[ -e $1 ]] || fail "$1 okunamadı: Böyle bir dosya ya da klasör yok."
[[ ! -d $1 ]] || fail "$1 okunamadı: Bu bir klasör, dosya değil."
[[ -r $1 ]] || fail "$1 okunamadı: Erişim izni yok."
old=$(realpath -e -- "$1")
new=$(realpath -m -- "$2")
[[ ! -e $new ]] || fail "$2 zaten var."
[[ -d $(dirname -- "$new") ]] || fail "$2 yazılamadı: Böyle bir dosya ya da klasör yok."
work=$(mktemp -d "$new.XXXXXX" 2>&1) || fail "$2 yazılamadı: $(cause "$work" "Geçici klasör yapılamadı.")"
trap 'rm -rf "$work"' EXIT

# The programs answer a damaged file with a complaint and a status of success. Killed by a broken pipe, they
# leave the word to the copy, which ended first.
mdb() {
    local status=0
    timeout 600 "mdb-$1" "${@:2}" 2>"$work/complaints" || status=$?
    ((status != 141)) || exit 1
    ((status == 0)) && [[ ! -s $work/complaints ]] ||
        fail "$old okunamadı: Dosya bozuk." "$(head -n 1 "$work/complaints")"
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

head -c 19 -- "$old" | tail -c 15 | LC_ALL=C grep -qaxE 'Standard (Jet|ACE) DB' ||
    fail "$old okunamadı: Bu bir Jet / ACE dosyası değil."
(($(stat -c %s "$old") % 2048 == 0)) || fail "$old okunamadı: Dosya yarım kalmış."
mdb tables -1 "$old" >"$work/tables"
date='%4Y-%m-%d %H:%M:%S'
{
    echo 'BEGIN;'
    schema
    while IFS= read -r table; do
        mdb export -I sqlite -S 1 -q "'" -b hex -D "$date" -T "$date" -- "$old" "$table"
    done <"$work/tables"
    echo 'COMMIT;'
} | sql 2>"$work/errors" || {
    [[ ! -s $work/errors ]] || fail "$2 yazılamadı: $(cause "$(head -n 1 "$work/errors")" "Kopya yazılamadı.")"
    exit 1
}

# The export passes over a damaged page without a word.
while IFS= read -r table; do
    expected=$(mdb count "$old" "$table")
    [[ $expected =~ ^[0-9]+$ && $(sql "SELECT count(*) FROM \"${table//\"/\"\"}\"") -ge $expected ]] ||
        fail "$old okunamadı: $table tablosunun satırları eksik."
done <"$work/tables"

err=$(mv -n -- "$work/copy" "$new" 2>&1) || fail "$2 yazılamadı: $(cause "$err" "Kopya yerine konamadı.")"
# mv -n passes over a NEW that another program made meanwhile, and says nothing.
[[ ! -e $work/copy ]] || fail "$2 zaten var."
