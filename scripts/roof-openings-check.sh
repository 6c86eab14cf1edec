#!/usr/bin/env bash
# Prints the aerial view of a roofed room with and without its roof openings: writes, with the
# program's own writer, a room under a freehand roof holding a rectangular skylight and a dormer
# cut-out, with a round custom window in its east wall (RoofOpenings.QRO), and the same design
# without the skylight and the dormer cut-out (RoofOpeningsBare.QRO); opens each in Domivo on a
# virtual display, shows the 3D view (5260) from Aerial Top-Down (5442), prints it at low quality
# (5377), which renders the view into PRINT3D.BMP, and asks Domivo to close. Then shows the room
# from its walk-through eye. Copies each picture, with a PNG of it and screenshots, to
# build/roof-openings/, and prints how many pixels the two prints differ in.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export BUILD_DIR=${BUILD_DIR:-$root/build}
cmake --build "$BUILD_DIR" -j 3 --target Domivo make_room_check -- --no-print-directory >/dev/null || exit 1
cmake --install "$BUILD_DIR" >/dev/null || exit 1

. "$root/scripts/wine-env.sh"
unset DISPLAY
domivo_start_display || exit 1
domivo_prepare_prefix
domivo_start_wineserver
trap domivo_stop EXIT

out="$BUILD_DIR/roof-openings"
mkdir -p "$out"
tool="$BUILD_DIR/tools/room_check/make_room_check.exe"
"$WINE" "$tool" write-roofed "$(winepath -w "$out" 2>/dev/null || echo "Z:${out//\//\\}")" || exit 1

cd "$BUILD_DIR/install"
for name in RoofOpenings RoofOpeningsBare; do
    # A print left from an earlier run must not pass for this one.
    find "$WINEPREFIX/drive_c" -iname PRINT3D.BMP -delete 2>/dev/null
    "$WINE" ./Domivo.exe "$(winepath -w "$out/$name.QRO" 2>/dev/null || echo "Z:${out//\//\\}\\$name.QRO")" &
    pid=$!
    for i in $(seq 1 60); do
        xdotool search --name "Domivo" >/dev/null 2>&1 && break
        sleep 0.5
    done
    sleep 4
    "$WINE" "$tool" command 5260
    sleep 6
    import -window root "$out/$name-walk.png"
    "$WINE" "$tool" command 5442
    sleep 6
    import -window root "$out/$name-aerial.png"
    "$WINE" "$tool" command 5377
    sleep 8
    "$WINE" "$tool" close
    for i in $(seq 1 20); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.5
    done
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    picture=$(find "$WINEPREFIX/drive_c" -iname PRINT3D.BMP 2>/dev/null | head -n 1)
    if [ -z "$picture" ]; then
        echo "$name: no PRINT3D.BMP was written"
        continue
    fi
    cp "$picture" "$out/$name.BMP"
    convert "$out/$name.BMP" "$out/$name.png"
    echo "$name: $out/$name.png"
done
if [ -f "$out/RoofOpenings.png" ] && [ -f "$out/RoofOpeningsBare.png" ]; then
    differing=$(compare -metric AE "$out/RoofOpenings.png" "$out/RoofOpeningsBare.png" null: 2>&1)
    echo "The two prints differ in $differing pixels."
fi
