# What the design checks share, sourced after wine-env.sh: a virtual display of their own, Domivo
# opened on a design file and closed again as a user would, and the 3D print it leaves behind.

# A Windows path for a file of this machine, as Domivo takes it on its command line.
domivo_windows_path() {
    local path
    path=$("$WINE" winepath -w "$1" 2>/dev/null | tr -d '\r')
    [ -n "$path" ] || path="Z:${1//\//\\}"
    printf '%s\n' "$path"
}

# Starts a display, prefix and wineserver of the check's own, stopped when the script ends.
domivo_start_check() {
    unset DISPLAY
    domivo_start_display || return 1
    domivo_prepare_prefix
    domivo_start_wineserver
    trap domivo_stop EXIT
}

# Builds and installs Domivo and the given tools, starts the check's own display, and makes its
# output folder build/<name>: left in `out`, with the room check tool (which also sends Domivo its
# commands) in `tool`.
domivo_prepare_check() {
    local name=$1
    shift
    cmake --build "$BUILD_DIR" -j 3 --target Domivo "$@" -- --no-print-directory >/dev/null || return 1
    cmake --install "$BUILD_DIR" >/dev/null || return 1
    domivo_start_check || return 1
    out="$BUILD_DIR/$name"
    mkdir -p "$out"
    tool="$BUILD_DIR/tools/room_check/make_room_check.exe"
}

# Starts the installed Domivo on a design file and waits for its window, then a little longer for
# the design to be drawn. Run from the install folder; the process id is left in DOMIVO_PID.
domivo_open_design() {
    "$WINE" ./Domivo.exe "$(domivo_windows_path "$1")" &
    DOMIVO_PID=$!
    local i
    for i in $(seq 1 60); do
        xdotool search --name "Domivo" >/dev/null 2>&1 && break
        sleep 0.5
    done
    sleep "${2:-4}"
}

# Asks Domivo to close with the given command line (the check's own tool and its close word),
# and ends it if it has not gone after ten seconds.
domivo_close_design() {
    "$@"
    local i
    for i in $(seq 1 20); do
        kill -0 "$DOMIVO_PID" 2>/dev/null || break
        sleep 0.5
    done
    kill "$DOMIVO_PID" 2>/dev/null
    wait "$DOMIVO_PID" 2>/dev/null
}

# A print left from an earlier run must not pass for this one.
domivo_forget_print3d() {
    find "$WINEPREFIX/drive_c" -iname PRINT3D.BMP -delete 2>/dev/null
}

# Copies the 3D print Domivo rendered into PRINT3D.BMP to <folder>/<name>.BMP with a PNG of it;
# fails when no print was written.
domivo_keep_print3d() {
    local picture
    picture=$(find "$WINEPREFIX/drive_c" -iname PRINT3D.BMP 2>/dev/null | head -n 1)
    [ -n "$picture" ] || return 1
    cp "$picture" "$1/$2.BMP"
    convert "$1/$2.BMP" "$1/$2.png"
}
