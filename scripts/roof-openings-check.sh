#!/usr/bin/env bash
# Prints the aerial view of a roofed room with and without its roof openings: writes, with the
# program's own writer, a room under a freehand roof holding a rectangular skylight and a dormer
# cut-out, with a round custom window in its south wall (RoofOpenings.QRO), and the same design
# without the skylight and the dormer cut-out (RoofOpeningsBare.QRO); opens each in Domivo on a
# virtual display, shows the 3D view (5260) from Aerial Top-Down (5442), prints it at low quality
# (5377), which renders the view into PRINT3D.BMP, and asks Domivo to close. Then shows the room
# from its walk-through eye. Copies each picture, with a PNG of it and screenshots, to
# build/roof-openings/, and prints how many pixels the two prints differ in.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export BUILD_DIR=${BUILD_DIR:-$root/build}
. "$root/scripts/wine-env.sh"
. "$root/scripts/design-checks.sh"
domivo_prepare_check roof-openings make_room_check || exit 1
"$WINE" "$tool" write-roofed "$(domivo_windows_path "$out")" || exit 1

cd "$BUILD_DIR/install"
for name in RoofOpenings RoofOpeningsBare; do
    domivo_forget_print3d
    domivo_open_design "$out/$name.QRO"
    "$WINE" "$tool" command 5260
    sleep 6
    import -window root "$out/$name-walk.png"
    "$WINE" "$tool" command 5442
    sleep 6
    import -window root "$out/$name-aerial.png"
    "$WINE" "$tool" command 5377
    sleep 8
    domivo_close_design "$WINE" "$tool" close
    if ! domivo_keep_print3d "$out" "$name"; then
        echo "$name: no PRINT3D.BMP was written"
        continue
    fi
    echo "$name: $out/$name.png"
done
if [ -f "$out/RoofOpenings.png" ] && [ -f "$out/RoofOpeningsBare.png" ]; then
    differing=$(compare -metric AE "$out/RoofOpenings.png" "$out/RoofOpeningsBare.png" null: 2>&1)
    echo "The two prints differ in $differing pixels."
fi
