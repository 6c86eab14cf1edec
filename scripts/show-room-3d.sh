#!/usr/bin/env bash
# Shows a saved room in Domivo's 3D view: writes a closed room with a door and a window, and the
# same room without the door, as design files with the program's own writer; opens each file in
# Domivo on a virtual display, shows the 3D view (command 5260), saves a screenshot of the screen
# and asks Domivo to close. Prints how many pixels the two pictures differ in.
#   build/room-3d/RoomDoorWindow.png, build/room-3d/RoomWindow.png
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export BUILD_DIR=${BUILD_DIR:-$root/build}
. "$root/scripts/wine-env.sh"
. "$root/scripts/design-checks.sh"
domivo_prepare_check room-3d make_room_check || exit 1
"$WINE" "$tool" write "$(domivo_windows_path "$out")" || exit 1

cd "$BUILD_DIR/install"
for name in RoomDoorWindow RoomWindow; do
    domivo_open_design "$out/$name.QRO"
    "$WINE" "$tool" command 5260
    sleep 6
    import -window root "$out/$name.png"
    domivo_close_design "$WINE" "$tool" close
    echo "$name: $out/$name.png"
done
differing=$(compare -metric AE "$out/RoomDoorWindow.png" "$out/RoomWindow.png" null: 2>&1)
echo "The two pictures differ in $differing pixels."
