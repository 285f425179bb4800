#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test. Then builds again with
# AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/) and runs the unit,
# platform, window and out-of-memory tests there (the last report themselves
# skipped, since a sanitized program cannot run under their address-space
# limits), and last fuzzes every harness for a minute
# (scripts/fuzz.sh, build-fuzz/). Stops at the first failure, with a non-zero
# exit status.
#
# Run as root (as CI does), the tests that depend on file permissions run twice:
# as root, and as the user nobody (their CTest names hold "as_user";
# tests/support/as_user.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=${CTEST_PARALLEL_LEVEL:-$(nproc)}
phase() {
    printf '\n==== [%02d:%02d elapsed] %s\n' $((SECONDS / 60)) $((SECONDS % 60)) "$1"
}

phase "Installing what is needed"
scripts/install-deps.sh test

phase "Building (build/)"
# With the tests, also where scripts/run.sh built build/ without them.
scripts/build.sh -DKORVU_BUILD_TESTS=ON

phase "Unit, platform, window and out-of-memory tests"
ctest --test-dir build -E '^e2e\.' --output-on-failure --parallel "$jobs"

# The end-to-end tests drive a real X server with the pointer and the keys, one
# at a time; they run once nothing else loads the machine.
phase "End-to-end tests"
ctest --test-dir build -R '^e2e\.' --output-on-failure

phase "Building with sanitizers (build-asan/)"
# The build runs the sanitized artwork generator, so the options hold from here.
# intercept_tls_get_addr=0: the leak checker misreads some ranges of dynamic
# thread-local storage and crashes at exit ("Tracer caught signal 11", a known
# sanitizer runtime fault, google/sanitizers#1322); leaks are still checked.
export ASAN_OPTIONS=${ASAN_OPTIONS:-intercept_tls_get_addr=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVU_SANITIZE=ON
cmake --build build-asan

phase "Unit, platform, window and out-of-memory tests with sanitizers"
ctest --test-dir build-asan -R '^(unit|platform|ui|outofmemory)\.' --output-on-failure --parallel "$jobs"

phase "Fuzzing each harness for 60 seconds (build-fuzz/)"
scripts/fuzz.sh 60
