#!/usr/bin/env bash
# Installs what is needed, builds, starts the device simulator with a realistic scenario and
# starts the application with the simulated interface in its interface list.
# A real interface, when plugged in, is listed first.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" BrevantHarlenAudit bhsim

scenario="${SCENARIO:-$root/tools/simulator/scenarios/corvane-5-locks.scn}"
link="${XDG_RUNTIME_DIR:-/tmp}/bh-sim"

"$build/tools/simulator/bhsim" --scenario "$scenario" --link "$link" > "$build/simulator.out" 2>&1 &
simulator=$!
trap 'kill "$simulator" 2>/dev/null || true' EXIT
for _ in $(seq 50); do [ -e "$link" ] && break; sleep 0.1; done

# List the simulator through the "AdditionalInterfaces" setting, keeping any other settings.
/usr/bin/env python3 - "$build/Settings.ini" "$link" <<'PY'
import sys, os, re
path, port = sys.argv[1], sys.argv[2]
text = open(path).read() if os.path.exists(path) else ""
line = "AdditionalInterfaces=" + port
if re.search(r"^AdditionalInterfaces=", text, re.M):
    text = re.sub(r"^AdditionalInterfaces=.*$", line, text, flags=re.M)
elif re.search(r"^\[General\]\s*$", text, re.M):
    text = re.sub(r"^\[General\]\s*$", "[General]\n" + line, text, count=1, flags=re.M)
else:
    text = "[General]\n" + line + "\n" + ("\n" + text if text else "")
open(path, "w").write(text)
PY

echo "Simulated interface: $link (scenario $(basename "$scenario"))"
"$build/BrevantHarlenAudit"
