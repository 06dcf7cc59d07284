#!/usr/bin/env bash
# Refreshes the README's screenshots in docs/screenshots: the real program under Xvfb against the
# device simulator (a Tolvik safe with a time-lock programme) downloads lock 1's audit and the
# time-lock programme; the window is saved on each tab, and the first page of the PDF export is
# rendered with pdftoppm. The same files are published under the project page's /audit/screenshots/
# for the software centres (the metainfo's URLs).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" screenshots bhsim >/dev/null

scenario="${SCENARIO:-$root/tools/simulator/scenarios/tolvik-timelock.scn}"
out="$root/docs/screenshots"
tmp="$(mktemp -d)"
# The PDF's page footers show its path: a folder a technician might keep audits in.
pdf_dir=/tmp/Audits
pdf="$pdf_dir/Tolvik lock 1.pdf"
trap 'rm -rf "$tmp"; rm -f "$pdf"; rmdir "$pdf_dir" 2>/dev/null || true' EXIT
mkdir -p "$out" "$pdf_dir"

xvfb-run -a -s "-screen 0 1400x900x24" env QT_QPA_PLATFORM=xcb \
    "$build/tools/screenshots/screenshots" "$tmp" "$pdf" "$scenario" "Tolvik Audit" 300
cp "$tmp/events.png" "$tmp/configuration.png" "$tmp/timelock.png" "$out/"
pdftoppm -r 70 -f 1 -l 1 -singlefile -png "$pdf" "$out/pdf-page"
ls -l "$out"
