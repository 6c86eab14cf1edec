#!/usr/bin/env bash
# Installs what is missing, then configures and builds the suite into ./build (or $BUILD_DIR).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup-debian.sh"
BUILD_DIR=${BUILD_DIR:-$root/build}
if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_TOOLCHAIN_FILE="$root/cmake/Toolchain-mingw64.cmake" >/dev/null
fi
cmake --build "$BUILD_DIR" -j "$(nproc)" -- --no-print-directory
cmake --install "$BUILD_DIR" >/dev/null
