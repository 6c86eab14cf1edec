#!/usr/bin/env bash
# Builds the suite and starts Domivo. Without a display it starts a virtual one, waits for the
# program to come up, saves a screenshot to build/screenshot.png and closes the program.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export BUILD_DIR=${BUILD_DIR:-$root/build}
"$root/scripts/build.sh" || exit 1

program="$BUILD_DIR/install/Domivo.exe"
if [ ! -f "$program" ]; then
    echo "The suite is built; Domivo.exe is not part of it yet."
    exit 0
fi

. "$root/scripts/wine-env.sh"
headless=0
[ -z "${DISPLAY:-}" ] && headless=1
domivo_start_display || exit 1
domivo_prepare_prefix
domivo_start_wineserver
trap domivo_stop EXIT

cd "$BUILD_DIR/install"
if [ $headless -eq 0 ]; then
    "$WINE" ./Domivo.exe "$@"
    exit $?
fi

"$WINE" ./Domivo.exe "$@" &
pid=$!
for i in $(seq 1 60); do
    xdotool search --name "Domivo" >/dev/null 2>&1 && break
    sleep 0.5
done
sleep 3
import -window root "$BUILD_DIR/screenshot.png"
echo "Screenshot of the screen after start-up: $BUILD_DIR/screenshot.png"
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
exit 0
