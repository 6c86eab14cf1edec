#!/usr/bin/env bash
# Builds the suite and runs every test under Wine on a virtual display; ends with CTest's summary.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export BUILD_DIR=${BUILD_DIR:-$root/build}
"$root/scripts/build.sh" || exit 1

. "$root/scripts/wine-env.sh"
domivo_start_display || exit 1
domivo_prepare_prefix
domivo_start_wineserver
trap domivo_stop EXIT

cd "$BUILD_DIR" && ctest --output-on-failure --timeout 900 "$@"
