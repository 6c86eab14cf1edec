#!/usr/bin/env bash
# Shows a room under a gable roof in Domivo's 3D view: writes, with the program's own writer, a
# closed room under a gable roof of pitch 6 whose south gable faces the eye (GableRoof.QRO), opens
# it in Domivo on a virtual display, shows the 3D view (command 5260), saves a screenshot and asks
# Domivo to close.
#   build/gable-roof-3d/GableRoof.png
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export BUILD_DIR=${BUILD_DIR:-$root/build}
. "$root/scripts/wine-env.sh"
. "$root/scripts/design-checks.sh"
domivo_prepare_check gable-roof-3d make_room_check || exit 1
"$WINE" "$tool" write-gabled "$(domivo_windows_path "$out")" || exit 1

cd "$BUILD_DIR/install"
domivo_open_design "$out/GableRoof.QRO"
"$WINE" "$tool" command 5260
sleep 6
import -window root "$out/GableRoof.png"
domivo_close_design "$WINE" "$tool" close
echo "GableRoof: $out/GableRoof.png"
