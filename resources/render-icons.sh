#!/bin/sh
# Renders the SVG sources in icons-src/ into the PNG and ICO files under Resources/ and the
# desktop icons under hicolor/.
# The outputs are committed, so a normal build never needs this script; run it after
# editing a source. Needs rsvg-convert (librsvg2-bin) and ImageMagick's convert.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
src="$here/icons-src"
out="$here/Resources"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT INT TERM
mkdir -p "$out"

# render SOURCE WIDTH HEIGHT PATH: render one source, drop metadata, compress hard.
render() {
    rsvg-convert -w "$2" -h "$3" "$src/$1" -o "$tmp/render.png"
    convert "$tmp/render.png" -strip -define png:compression-level=9 \
        -define png:exclude-chunks=date,time "PNG32:$4"
}

# png SOURCE WIDTH HEIGHT TARGET: one file under Resources/.
png() {
    render "$1" "$2" "$3" "$out/$4"
}

# Tool-button icons, shown at 40 x 40.
png new_page.svg        128 128 "new_page-128.png"
png save.svg            128 128 "Save.png"
png open.svg            128 128 "Open.png"
png export.svg          128 128 "if_export_32403.png"
png ibutton_create.svg  128 128 "build-256.png"
png ibutton_read.svg    128 128 "down-256.png"
png download.svg        128 128 "down-red.png"
png settings.svg        128 128 "Settings.png"
png language.svg        128 128 "Select-language-256.png"
png information.svg     128 128 "Information.png"
png flash_disk.svg      128 128 "Flash Disk.png"
png delete.svg          128 128 "Delete.png"

# Refresh button, shown at 25 x 25.
png refresh.svg         64 64 "Refresh.png"

# Menu icons and flags, shown at 16-24 pixels.
png pdf.svg             48 48 "if_pdf_272705.png"
png excel.svg           48 48 "if_excel_272703.png"
png flag_italy.svg          48 32 "Italy.png"
png flag_united_kingdom.svg 48 32 "United Kingdom.png"
png flag_germany.svg        48 32 "Germany.png"
png flag_france.svg         48 32 "France.png"
png flag_netherlands.svg    48 32 "Netherlands.png"
png flag_spain.svg          48 32 "Spain.png"

# Product logo for the about dialog (shown at 200 x 26).
png logo_wordmark.svg   400 52 "Logo.png"

# Window icon: the simplified mark at 16 and 32, the detailed one at 48 and 256.
rsvg-convert -w 16  -h 16  "$src/logo_mark_small.svg" -o "$tmp/ico16.png"
rsvg-convert -w 32  -h 32  "$src/logo_mark_small.svg" -o "$tmp/ico32.png"
rsvg-convert -w 48  -h 48  "$src/logo_mark.svg"       -o "$tmp/ico48.png"
rsvg-convert -w 256 -h 256 "$src/logo_mark.svg"       -o "$tmp/ico256.png"
convert "$tmp/ico16.png" "$tmp/ico32.png" "$tmp/ico48.png" "$tmp/ico256.png" \
    -strip "$out/LogoBrevant.ico"

# Desktop icons in the hicolor theme, installed by the package under the application's id: the
# simplified mark up to 32 pixels, the detailed one above; logo_mark.svg is the scalable icon.
for size in 16 22 24 32 48 64 128 256; do
    mark=logo_mark.svg
    [ "$size" -le 32 ] && mark=logo_mark_small.svg
    mkdir -p "$here/hicolor/${size}x${size}/apps"
    render "$mark" "$size" "$size" "$here/hicolor/${size}x${size}/apps/example.brevant_harlen.audit.png"
done
