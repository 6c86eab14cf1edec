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

cd "$BUILD_DIR" || exit 1
ctest --output-on-failure --timeout 900 "$@"
status=$?
# A failure that depends on the machine (a window that could not be made, input that never came) is
# read against what was running and the memory left when the run ended.
if [ $status -ne 0 ]; then
    echo "--- processes and memory after the failing run"
    ps -eo pid,etimes,rss,args | grep -i -e '\.exe' -e Xvfb -e wineserver | grep -v grep
    free -m
fi
exit $status
