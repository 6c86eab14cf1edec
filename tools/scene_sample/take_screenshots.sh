#!/usr/bin/env bash
# Writes the sample design, opens it in Domivo on a virtual display, shows the 3D view and saves a
# screenshot of the screen in each render style, then closes Domivo as a user would:
#   3d-textured.png (after Window > 3D View), 3d-color-wireframe.png, 3d-textured-wireframe.png,
#   3d-trensa.png and 3d-textured-again.png.
# The suite must be built and installed (scripts/build.sh). Usage: take_screenshots.sh [folder]
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
export BUILD_DIR=${BUILD_DIR:-$root/build}
out=${1:-$BUILD_DIR/scene-sample}
mkdir -p "$out"
out=$(cd "$out" && pwd)

. "$root/scripts/wine-env.sh"
. "$root/scripts/design-checks.sh"
domivo_start_check || exit 1

tools="$BUILD_DIR/tools/scene_sample"
"$WINE" "$tools/make_scene_sample.exe" "$(domivo_windows_path "$out/scene.QRO")" || exit 1

cd "$BUILD_DIR/install"
domivo_open_design "$out/scene.QRO" 3

command() { "$WINE" "$tools/post_frame_command.exe" "$@"; }
shot() { sleep "${2:-2}"; import -window root "$out/$1"; echo "$out/$1"; }

command 5260 && shot 3d-textured.png 4
command 5163 && shot 3d-color-wireframe.png
command 5436 && shot 3d-textured-wireframe.png
command 5325 && shot 3d-trensa.png
command 5437 && shot 3d-textured-again.png

domivo_close_design command close
exit 0
