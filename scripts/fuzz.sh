#!/usr/bin/env bash
# Builds a libFuzzer target with clang under AddressSanitizer and UndefinedBehaviorSanitizer and
# runs it on its seeds; new inputs go to the work folder build-fuzz/TARGET (or $FUZZ_DIR/TARGET).
# Not part of the CTest run. Needs clang (Debian's ships libFuzzer and the sanitizers).
#
#   scripts/fuzz.sh auditfile [RUNS] [libFuzzer options...]   the .aud reader
#   scripts/fuzz.sh keyimage [RUNS] [libFuzzer options...]    the Dallas key image decoder
#   scripts/fuzz.sh keyimage-corpus                            rebuilds the key images in
#                                                              tools/fuzz/corpus/keyimage with bhsim
# RUNS defaults to 10000000; -1 runs until stopped.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"

usage() {
    echo "usage: $0 auditfile|keyimage [RUNS] [libFuzzer options...] | keyimage-corpus" >&2
    exit 2
}

# Key images the simulator's devices collect, from the shipped scenarios and a few of our own,
# with fixed collection times so that the files do not change from run to run.
make_keyimage_corpus() {
    "$root/scripts/build.sh" bhsim >/dev/null
    local bhsim="$build/tools/simulator/bhsim" scenarios="$root/tools/simulator/scenarios"
    local out="$root/tools/fuzz/corpus/keyimage" tmp
    tmp="$(mktemp -d)"
    trap 'rm -rf "$tmp"' RETURN
    mkdir -p "$out"
    collect() {  # NAME SCENARIO-TEXT [bhsim options]
        local name="$1" text="$2"
        shift 2
        printf '%s\n' "$text" > "$tmp/$name.scn"
        "$bhsim" --scenario "$tmp/$name.scn" --collect-image "$out/$name.bin" "$@"
    }
    collect ambrel-lock1-full "$(cat "$scenarios/ambrel.scn")
key collect lock 1 at 2023-06-01 10:00:00"
    collect corvane-lock2-full "$(cat "$scenarios/corvane-5-locks.scn")
key collect lock 2 at 2023-06-01 10:00:00" --key-family 0x01
    collect corvane-keypad-only "$(cat "$scenarios/corvane-5-locks.scn")
key collect keypad at 2023-06-01 10:00:00" --key-family 0x21
    collect tolvik-lock5-short "$(cat "$scenarios/tolvik-timelock.scn")
lock 5 serial T22110505
lock 5 name TK500
lock 5 users 0-3 installed 4 disabled 5 deleted 40-59 installed
event lock 5 2023-05-31 08:00:00 1 4
event lock 5 2023-05-31 08:00:00 0 0
event lock 5 raw 17 02 30 25 61 61 05 02
key collect lock 5 at 2023-06-01 10:00:00"
    collect lock-without-keypad "family ambrel2
keypad absent
lock 3 delay 99
lock 3 window 0
events lock 3 generate 300 from 2022-01-01 seed 9
key collect lock 3 at 2255-12-31 23:59:59"
    ls -l "$out"
}

# A few valid audit files of both kinds, written from the layout (not by the program's writer).
make_auditfile_seeds() {
    /usr/bin/python3 - "$1" <<'PY'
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
}

[ $# -ge 1 ] || usage
target="$1"
shift
case "$target" in
keyimage-corpus)
    make_keyimage_corpus
    exit 0
    ;;
auditfile)
    sources=(tools/fuzz/fuzz_auditfile.cpp documents/AuditFile.cpp documents/FileWriting.cpp audit/AuditState.cpp)
    options=()
    ;;
keyimage)
    sources=(tools/fuzz/fuzz_keyimage.cpp audit/KeyImage.cpp)
    options=(-max_len=8192)
    ;;
*) usage ;;
esac
runs="${1:-10000000}"
[ $# -ge 1 ] && shift

work="${FUZZ_DIR:-$root/build-fuzz}/$target"
mkdir -p "$work/seeds" "$work/corpus"
# Qt is built with -reduce-relocations: code using it must be position independent.
# shellcheck disable=SC2046
clang++ -std=c++17 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
    -I"$root" $(pkg-config --cflags Qt5Core) "${sources[@]/#/$root/}" $(pkg-config --libs Qt5Core) \
    -o "$work/fuzz_$target"

seeds="$work/seeds"
if [ "$target" = auditfile ]; then
    make_auditfile_seeds "$seeds"
else
    seeds="$root/tools/fuzz/corpus/keyimage"
fi

cd "$work"
exec "./fuzz_$target" -runs="$runs" -print_final_stats=1 "${options[@]}" "$@" corpus "$seeds"
