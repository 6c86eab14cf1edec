#!/usr/bin/env bash
# Scales a picture with Photrel and says whether the target was written:
#     ./scripts/run-photrel.sh SOURCE.bmp TARGET.bmp SIZE FLAG
# SIZE is 1, 2, 3 or 4 (50, 128, 256 or 512 pixels square); FLAG 1 turns pure black light blue.
# Paths are this machine's; they reach Photrel through Wine's drive Z:. Photrel is built first
# when needed. Without a display a virtual one is used, and a message box Photrel shows there is
# reported and answered with OK, as no one could see it.
set -uo pipefail
if [ $# -lt 3 ] || [ $# -gt 4 ]; then
    echo "usage: $0 SOURCE.bmp TARGET.bmp SIZE [FLAG]" >&2
    exit 2
fi
root=$(cd "$(dirname "$0")/.." && pwd)
export BUILD_DIR=${BUILD_DIR:-$root/build}
if [ -f "$BUILD_DIR/CMakeCache.txt" ]; then
    cmake --build "$BUILD_DIR" --target Photrel -- --no-print-directory >/dev/null || exit 1
else
    "$root/scripts/build.sh" || exit 1
fi
program="$BUILD_DIR/programs/Photrel/Photrel.exe"

# Drive Z: is the root of this machine's file system.
windows_path() {
    local path
    path=$(realpath -m "$1")
    echo "Z:${path//\//\\}"
}
source_path=$(windows_path "$1")
target=$(realpath -m "$2")
target_path=$(windows_path "$2")
line="$source_path*$target_path*$3 ${4:-0}"

. "$root/scripts/wine-env.sh"
headless=0
[ -z "${DISPLAY:-}" ] && headless=1
domivo_start_display || exit 1
domivo_prepare_prefix
domivo_start_wineserver
trap domivo_stop EXIT

# A file older than the run cannot be the run's target.
marker=$(mktemp)
touch -d '1 second ago' "$marker"

# Wine joins its arguments with single blanks, quoting any that hold one: handing the command line
# over word by word keeps it as it is (runs of blanks become one).
read -ra words <<< "$line"
"$WINE" "$program" "${words[@]}" &
pid=$!
while kill -0 "$pid" 2>/dev/null; do
    if [ $headless -eq 1 ]; then
        for box in $(xdotool search --name '^(Warning!|Error|OpenGL Error)$' 2>/dev/null); do
            echo "Photrel shows a message box \"$(xdotool getwindowname "$box")\"; answering OK."
            xdotool windowfocus "$box" 2>/dev/null
            xdotool key --window "$box" Return 2>/dev/null
        done
    fi
    sleep 0.2
done
wait "$pid"
code=$?

if [ -e "$target" ] && [ "$target" -nt "$marker" ]; then
    echo "Target written: $target ($(stat -c '%s' "$target") bytes)."
else
    echo "No target written (Photrel ended with code $code)."
fi
rm -f "$marker"
