#!/usr/bin/env bash
# Builds a libFuzzer target under AddressSanitizer and UndefinedBehaviorSanitizer and runs it.
#   scripts/fuzz.sh auditfile [runs]     (default 1000000 runs; 0 or -1 runs until stopped)
# Work files go to build-fuzz/ (or $FUZZ_DIR): the binary, the seeds and the growing corpus.
# Not part of the CTest run. Needs clang (Debian's ships libFuzzer and the sanitizers).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
target="${1:?usage: scripts/fuzz.sh auditfile [runs]}"
runs="${2:-1000000}"
work="${FUZZ_DIR:-$root/build-fuzz}/$target"

case "$target" in
auditfile) sources=(tools/fuzz/fuzz_auditfile.cpp documents/AuditFile.cpp audit/AuditState.cpp) ;;
*) echo "unknown fuzz target: $target" >&2; exit 2 ;;
esac

mkdir -p "$work/seeds" "$work/corpus"
# shellcheck disable=SC2046
clang++ -std=c++17 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
    -I"$root" $(pkg-config --cflags Qt5Core) "${sources[@]/#/$root/}" $(pkg-config --libs Qt5Core) \
    -o "$work/fuzz_$target"

if [ "$target" = auditfile ]; then
    # A few valid files of both kinds, written here from the layout (not by the program's writer).
    /usr/bin/python3 - "$work/seeds" <<'PY'
import hashlib, random, sys
out = sys.argv[1]
rng = random.Random(2024)
def label(text, bom=b""):
    data = bom + (text.encode("utf-16-be") if bom == b"\xfe\xff" else text.encode("utf-16-le"))
    return bytes([len(data)]) + data
def key(text, image):
    return bytes([1, 0]) + label(text) + image + hashlib.md5(image).digest()
def direct(text, device, events, bom=b""):
    tail = bytes(b"\xff" * 336) + bytes(240 * 2 + 155) + bytes(rng.randrange(32, 127) for _ in range(256))
    return bytes([2, 0]) + label(text, bom) + bytes([device]) + events + tail + hashlib.md5(events).digest()
def records(count):
    recs = b"".join(bytes([24, 1 + i % 12, 1 + i % 28, i % 24, i % 60, 0, 1 + i % 19, i % 25]) for i in range(count))
    return recs + bytes(45000 - len(recs))
seeds = {
    "key-empty.aud": key("", bytes(8192)),
    "key-label.aud": key("AB", bytes(rng.randrange(256) for _ in range(8192))),
    "direct-keypad.aud": direct("12/03/2024 14.07.09", 0x7E, records(40)),
    "direct-lock-bom.aud": direct("Lock 1", 0x01, records(5625), b"\xfe\xff"),
}
for name, data in seeds.items():
    open(f"{out}/{name}", "wb").write(data)
PY
fi

cd "$work"
exec "./fuzz_$target" -runs="$runs" -print_final_stats=1 corpus seeds
