#!/usr/bin/env bash
# Prints the 3D view of a design with an imported mesh and a fill region lying on raised terrain:
# writes the design with the program's own writer, opens it in Domivo on a virtual display, shows
# the 3D view (command 5260), prints it at low quality (command 5377), which renders the view into
# PRINT3D.BMP before it goes to the printer, and asks Domivo to close. Copies the picture, with a
# PNG of it and a screenshot of the screen, to build/print-3d/.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export BUILD_DIR=${BUILD_DIR:-$root/build}
. "$root/scripts/wine-env.sh"
. "$root/scripts/design-checks.sh"
domivo_prepare_check print-3d make_print3d_check make_room_check || exit 1
"$WINE" "$BUILD_DIR/tools/print3d_check/make_print3d_check.exe" write "$(domivo_windows_path "$out/MeshOnSlope.QRO")" || exit 1
domivo_forget_print3d

cd "$BUILD_DIR/install"
domivo_open_design "$out/MeshOnSlope.QRO"
"$WINE" "$tool" command 5260
sleep 6
import -window root "$out/screen-3d.png"
"$WINE" "$tool" command 5377
sleep 8
import -window root "$out/screen-after-print.png"
domivo_close_design "$WINE" "$tool" close

if ! domivo_keep_print3d "$out" PRINT3D; then
    echo "no PRINT3D.BMP was written"
    exit 1
fi
echo "PRINT3D.BMP: $out/PRINT3D.BMP ($out/PRINT3D.png)"
