#!/usr/bin/env bash
# raster-terrain.sh HEIGHTS DRAWING [LAYER]: adds the terrain of an elevation raster to a drawing, as the triangles
# that commands 5 and 6 sample: two to a cell, between the centres of four neighbouring cells, on LAYER (UCGEN).
# A corner without a value makes no triangle. DRAWING is made when it does not exist; otherwise the raster is first
# brought to its coordinate system. Needs bash, awk and the GDAL programs (Debian: gdal-bin).
set -euo pipefail
shopt -s inherit_errexit
export LC_ALL=C.UTF-8

fail() { echo "$1" >&2; exit 1; }

(($# == 2 || $# == 3)) || fail "Kullanım: $0 YÜKSEKLİK.tif ÇİZİM.MVZ [TABAKA]"
layer=${3:-UCGEN}
# A line break would end the triangle's row in the middle of its layer, and start one of its own.
[[ $layer != *[$'\n\r']* ]] || fail "Tabaka adında satır sonu olamaz."
[[ $layer != *[\",]* ]] || fail "Tabaka adında çift tırnak ya da virgül olamaz: $layer"
for program in gdalinfo gdalsrsinfo gdalwarp gdal_translate ogr2ogr; do
    command -v "$program" >/dev/null || fail "$program bulunamadı: GDAL programları (gdal-bin) kurulu değil."
done
[[ -f $1 ]] || fail "$1 bulunamadı."
raster=$(realpath -e -- "$1")
drawing=$(realpath -m -- "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# GDAL warns of every GeoPackage whose name does not end in .gpkg, and a drawing's ends in .MVZ.
gdal() {
    local status=0
    "$@" 2>"$work/complaints" || status=$?
    grep -v -e 'extension should be' -e 'non conformant file extension' "$work/complaints" >&2 || true
    ((status == 0)) || fail "$1: $raster ya da $drawing işlenemedi."
}

heights=$raster
if [[ -e $drawing ]]; then
    system=$(gdalsrsinfo -o wkt "$drawing" 2>/dev/null | grep -v '^$' || true)
    if [[ -n $system ]]; then
        heights=$work/heights.tif
        # What falls outside the raster once it is turned has no height, rather than 0.
        gdal gdalwarp -q -t_srs "$system" -r bilinear -ot Float32 -dstnodata nan "$raster" "$heights"
    fi
else
    # A new drawing takes the raster's system, and the checks measure in metres. A raster that names no system
    # is taken as it stands.
    units=$(gdalsrsinfo -o proj4 "$raster" 2>/dev/null || true)
    [[ -z ${units//[[:space:]]/} || " ${units//[[:space:]]/ } " == *" +units=m "* ]] ||
        fail "$raster metre cinsinden bir koordinat sisteminde değil: çizim yapılmadı."
fi

size=$(gdalinfo "$heights" | sed -n 's/^Size is \([0-9]*\), [0-9]*$/\1/p')
nodata=$(gdalinfo "$heights" | sed -n '0,/Band 1/d; s/^ *NoData Value=//p' | head -n 1)
[[ $size =~ ^[0-9]+$ ]] || fail "$raster bir yükseklik rasteri olarak okunamadı."
gdal gdal_translate -q -of XYZ -b 1 "$heights" "$work/cells.xyz"

# The cells come a row at a time. Coordinates are copied as printed, so that no digit is lost.
awk -v width="$size" -v nodata="$nodata" -v layer="$layer" '
    # A number, and not the raster'"'"'s mark for none: awk cannot be trusted to compare NaN.
    function number(text) { return text ~ /^[-+]?([0-9]+[.]?[0-9]*|[.][0-9]+)([eE][-+]?[0-9]+)?$/ }
    function known(z) { return number(z) && !(number(nodata) && z + 0 == nodata + 0) }
    function vertex(i) { return x[i] " " y[i] " " z[i] }
    function triangle(a, b, c) {
        if (known(z[a]) && known(z[b]) && known(z[c]))
            printf "\"POLYGON Z ((%s, %s, %s, %s))\",%s,12\n", vertex(a), vertex(b), vertex(c), vertex(a), layer
    }
    BEGIN { print "wkt,layer,type" }
    {
        column = (NR - 1) % width
        here = 2 * width + column; x[here] = $1; y[here] = $2; z[here] = $3
        if (NR > width && column > 0) {
            above = column - 1 + width
            triangle(above, above + 1, here)
            triangle(above, here, here - 1)
        }
        if (column == width - 1)
            for (i = 0; i < width; ++i) {
                x[width + i] = x[2 * width + i]; y[width + i] = y[2 * width + i]; z[width + i] = z[2 * width + i]
            }
    }' "$work/cells.xyz" >"$work/triangles.csv"

count=$(($(wc -l <"$work/triangles.csv") - 1))
((count > 0)) || fail "$raster üçgen vermedi: değeri olan komşu hücre yok."
read_triangles=(-nln objects -oo GEOM_POSSIBLE_NAMES=wkt -oo KEEP_GEOM_COLUMNS=NO -oo AUTODETECT_TYPE=YES)
if [[ -e $drawing ]]; then
    gdal ogr2ogr -update -append -addfields "$drawing" "$work/triangles.csv" "${read_triangles[@]}"
else
    system=$(gdalsrsinfo -o wkt "$heights" 2>/dev/null | grep -v '^$' || true)
    gdal ogr2ogr -f GPKG -nlt GEOMETRY -dim XYZ ${system:+-a_srs "$system"} "$drawing" "$work/triangles.csv" \
        "${read_triangles[@]}"
fi
echo "$drawing: $layer tabakasına $count üçgen eklendi."
