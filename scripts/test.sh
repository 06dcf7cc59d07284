#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test with CTest; the Debian package's test
# (label "package": CPack, lintian) runs after the others.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
export QT_QPA_PLATFORM=offscreen
build="${BUILD_DIR:-$root/build}"
status=0
ctest --test-dir "$build" --output-on-failure -j2 -LE package || status=$?
ctest --test-dir "$build" --output-on-failure -L package || status=$?
exit "$status"
