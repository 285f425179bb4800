#!/usr/bin/env bash
# Installs what building and running the program need, builds it (without the
# tests), and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh -DKORVU_BUILD_TESTS=OFF
exec build/bin/korvu
