#!/usr/bin/env bash
# Prints the 3D view of a design with an imported mesh and a fill region lying on raised terrain:
# writes the design with the program's own writer, opens it in Domivo on a virtual display, shows
# the 3D view (command 5260), prints it at low quality (command 5377), which renders the view into
# PRINT3D.BMP before it goes to the printer, and asks Domivo to close. Copies the picture, with a
# PNG of it and a screenshot of the screen, to build/print-3d/.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export BUILD_DIR=${BUILD_DIR:-$root/build}
cmake --build "$BUILD_DIR" -j 3 --target Domivo make_print3d_check make_room_check -- --no-print-directory >/dev/null || exit 1
cmake --install "$BUILD_DIR" >/dev/null || exit 1

. "$root/scripts/wine-env.sh"
unset DISPLAY
domivo_start_display || exit 1
domivo_prepare_prefix
domivo_start_wineserver
trap domivo_stop EXIT

out="$BUILD_DIR/print-3d"
mkdir -p "$out"
tool="$BUILD_DIR/tools/room_check/make_room_check.exe"
design=$("$WINE" winepath -w "$out/MeshOnSlope.QRO" 2>/dev/null | tr -d '\r')
"$WINE" "$BUILD_DIR/tools/print3d_check/make_print3d_check.exe" write "$design" || exit 1

# A print left from an earlier run must not pass for this one.
find "$WINEPREFIX/drive_c" -iname PRINT3D.BMP -delete 2>/dev/null

cd "$BUILD_DIR/install"
"$WINE" ./Domivo.exe "$design" &
pid=$!
for i in $(seq 1 60); do
    xdotool search --name "Domivo" >/dev/null 2>&1 && break
    sleep 0.5
done
sleep 4
"$WINE" "$tool" command 5260
sleep 6
import -window root "$out/screen-3d.png"
"$WINE" "$tool" command 5377
sleep 8
import -window root "$out/screen-after-print.png"
"$WINE" "$tool" close
for i in $(seq 1 20); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.5
done
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null

picture=$(find "$WINEPREFIX/drive_c" -iname PRINT3D.BMP 2>/dev/null | head -n 1)
if [ -z "$picture" ]; then
    echo "no PRINT3D.BMP was written"
    exit 1
fi
cp "$picture" "$out/PRINT3D.BMP"
convert "$out/PRINT3D.BMP" "$out/PRINT3D.png"
echo "PRINT3D.BMP: $out/PRINT3D.BMP ($out/PRINT3D.png)"
