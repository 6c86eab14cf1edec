#!/usr/bin/env bash
# Installs what building and running the suite needs on Debian 12, skipping what is already there.
set -euo pipefail

packages=(
    cmake make python3
    g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev
    googletest
    wine64 libgl1-mesa-dri libosmesa6 libxcomposite1
    xvfb xdotool x11-utils imagemagick fonts-liberation fonts-wine
    fp-utils
    python3-ezdxf
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
