#!/usr/bin/env bash
# Builds a libFuzzer target with clang under AddressSanitizer and UndefinedBehaviorSanitizer
# and runs it on its seed corpus (tools/fuzz/corpus/TARGET, read only; new inputs go to the
# build folder). Not part of the CTest run.
#
#   scripts/fuzz.sh keyimage [RUNS] [libFuzzer options...]   RUNS defaults to 10000000
#   scripts/fuzz.sh keyimage-corpus                          rebuilds the seed corpus with bhsim
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
fuzzbuild="${FUZZ_BUILD_DIR:-$root/build-fuzz}"

usage() {
    echo "usage: $0 keyimage [RUNS] [libFuzzer options...] | keyimage-corpus" >&2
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

[ $# -ge 1 ] || usage
case "$1" in
keyimage-corpus)
    make_keyimage_corpus
    exit 0
    ;;
keyimage) ;;
*) usage ;;
esac
shift
runs="${1:-10000000}"
[ $# -ge 1 ] && shift

"$root/scripts/install-deps.sh"
mkdir -p "$fuzzbuild/corpus-keyimage"
# Qt is built with -reduce-relocations: code using it must be position independent.
# shellcheck disable=SC2046
clang++ -std=c++17 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -I "$root" $(pkg-config --cflags Qt5Core) \
    "$root/tools/fuzz/fuzz_keyimage.cpp" "$root/audit/KeyImage.cpp" \
    $(pkg-config --libs Qt5Core) -o "$fuzzbuild/fuzz_keyimage"
cd "$fuzzbuild"
exec ./fuzz_keyimage -runs="$runs" -max_len=8192 -print_final_stats=1 "$@" \
    "$fuzzbuild/corpus-keyimage" "$root/tools/fuzz/corpus/keyimage"
