#!/usr/bin/env bash
# Shows a saved room in Domivo's 3D view: writes a closed room with a door and a window, and the
# same room without the door, as design files with the program's own writer; opens each file in
# Domivo on a virtual display, shows the 3D view (command 5260), saves a screenshot of the screen
# and asks Domivo to close. Prints how many pixels the two pictures differ in.
#   build/room-3d/RoomDoorWindow.png, build/room-3d/RoomWindow.png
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

out="$BUILD_DIR/room-3d"
mkdir -p "$out"
tool="$BUILD_DIR/tools/room_check/make_room_check.exe"
"$WINE" "$tool" write "$(winepath -w "$out" 2>/dev/null || echo "Z:${out//\//\\}")" || exit 1

cd "$BUILD_DIR/install"
for name in RoomDoorWindow RoomWindow; do
    "$WINE" ./Domivo.exe "$(winepath -w "$out/$name.QRO" 2>/dev/null || echo "Z:${out//\//\\}\\$name.QRO")" &
    pid=$!
    for i in $(seq 1 60); do
        xdotool search --name "Domivo" >/dev/null 2>&1 && break
        sleep 0.5
    done
    sleep 4
    "$WINE" "$tool" command 5260
    sleep 6
    import -window root "$out/$name.png"
    "$WINE" "$tool" close
    for i in $(seq 1 20); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.5
    done
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    echo "$name: $out/$name.png"
done
differing=$(compare -metric AE "$out/RoomDoorWindow.png" "$out/RoomWindow.png" null: 2>&1)
echo "The two pictures differ in $differing pixels."
