#!/usr/bin/env bash
# Configures and builds the program into build/ (the program directory is build/bin).
# Arguments go to cmake's configuration, e.g. -DKORVU_BUILD_TESTS=OFF to leave the
# tests out (CMake keeps such a setting for build/ until it is given again).
# CMAKE_BUILD_PARALLEL_LEVEL limits the parallel jobs (default: as many as the build tool picks).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build build
