#!/usr/bin/env bash
# Builds the libFuzzer harnesses (tests/fuzz/<name>_fuzz.cpp) with clang into
# build-fuzz/ and runs each one, side by side, for the given number of seconds
# (default 60) over a scratch copy of its seed corpus tests/fuzz/corpus/<name>/.
#   scripts/fuzz.sh [seconds-per-harness] [ctest options, e.g. -R generators]
# Logs and crashing inputs land in build-fuzz/fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
if ! [[ $seconds =~ ^[1-9][0-9]*$ ]]; then
    echo "usage: $0 [seconds-per-harness] [ctest options]" >&2
    exit 2
fi
shift $(($# > 0 ? 1 : 0))

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKORVU_FUZZ=ON -DKORVU_BUILD_TESTS=OFF
cmake --build build-fuzz --target korvu_fuzzers
KORVU_FUZZ_SECONDS=$seconds ctest --test-dir build-fuzz --output-on-failure \
    --parallel "${CTEST_PARALLEL_LEVEL:-$(nproc)}" "$@"
