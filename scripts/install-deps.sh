#!/usr/bin/env bash
# Installs what building, running and testing the program needs (Debian).
set -euo pipefail
packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-multimedia-dev libgl-dev libxcb1-dev
    libgtest-dev googletest
    fonts-liberation fonts-dejavu-core
    xvfb xauth xdotool xclip x11-utils imagemagick openbox strace
    fusefat fuse3 dosfstools
    clang libclang-rt-14-dev llvm
    chromium
)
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
