#!/usr/bin/env bash
# Installs the Debian packages that building and running the program need, and
# with the argument "test" also those that building and running the tests need.
#   scripts/install-deps.sh [test]
set -euo pipefail

# The compiler and build tools, Qt, the X11 client library (the window frame,
# platform/windowframe.cpp), and the fonts: the stand-ins for the windows'
# fonts (platform/controls/fonts.h) and the one the artwork is drawn in at
# build time.
packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-multimedia-dev libgl-dev libxcb1-dev
    fonts-liberation fonts-dejavu-core
)
# The tests: GoogleTest and Qt's private headers (input queued as the window
# system gives it); the X server, window manager and tools of the
# end-to-end tests; the file systems the file tests make and mount; clang and
# LLVM for the sanitized build and the fuzzers; the browser of the preview tests.
test_packages=(
    libgtest-dev googletest qt6-base-private-dev
    xvfb xauth xdotool x11-utils imagemagick openbox strace xclip
    fusefat fuse3 dosfstools btrfs-progs xfsprogs e2fsprogs
    clang libclang-rt-14-dev llvm
    chromium
)
case "${1:-}" in
"") ;;
test) packages+=("${test_packages[@]}") ;;
*)
    echo "usage: $0 [test]" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi
sudo=()
if [ "$(id -u)" -ne 0 ]; then
    sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
