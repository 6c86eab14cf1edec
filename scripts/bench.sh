#!/usr/bin/env bash
# Builds the suite and prints the benchmark table (median of repeated runs per row). Arguments go
# to the benchmark program: part of a row name to run only those rows, --repeats N.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export BUILD_DIR=${BUILD_DIR:-$root/build}
"$root/scripts/build.sh" || exit 1
"$root/scripts/wine-run" "$BUILD_DIR/bench/domivo_bench.exe" "$@"
