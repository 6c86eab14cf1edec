# Sourced by the build and test scripts: the Wine prefix, the virtual display and the wineserver.
# BUILD_DIR must be set (absolute) before this file is sourced.

WINE=/usr/lib/wine/wine64
WINESERVER=/usr/lib/wine/wineserver64
[ -x "$WINE" ] || WINE=$(command -v wine64 || command -v wine)
[ -x "$WINESERVER" ] || WINESERVER=$(command -v wineserver)

export WINEPREFIX="$BUILD_DIR/wineprefix"
export WINEARCH=win64
export WINEDEBUG=-all
# No Mono or Gecko install prompts: the programs need neither.
export WINEDLLOVERRIDES="mscoree,mshtml="
# Linear accumulation-buffer blending, as the programs expect of OpenGL.
export MESA_EXTENSION_OVERRIDE=-GL_ARB_framebuffer_sRGB

DOMIVO_XVFB_PID=""

# A display number is taken while its lock names a live server. A server killed outright leaves
# its lock and socket behind: they are cleared here, so the wait below sees the new server's socket.
domivo_display_taken() {
    local lock="/tmp/.X$1-lock" pid
    if [ -e "$lock" ]; then
        pid=$(tr -d ' \n' < "$lock" 2>/dev/null)
        [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null && return 0
        rm -f "$lock" "/tmp/.X11-unix/X$1" 2>/dev/null
        [ -e "$lock" ] || [ -e "/tmp/.X11-unix/X$1" ]
        return
    fi
    [ -e "/tmp/.X11-unix/X$1" ]
}

# Starts a 24-bit virtual display when none is set.
domivo_start_display() {
    [ -n "${DISPLAY:-}" ] && return 0
    local n
    for n in $(seq 90 140); do
        domivo_display_taken "$n" && continue
        Xvfb ":$n" -screen 0 1600x1200x24 -nolisten tcp >/dev/null 2>&1 &
        DOMIVO_XVFB_PID=$!
        local i
        for i in $(seq 1 50); do
            [ -e "/tmp/.X11-unix/X$n" ] && break
            sleep 0.1
        done
        export DISPLAY=":$n"
        return 0
    done
    echo "no free display number for Xvfb" >&2
    return 1
}

# Creates the prefix on first use: no window manager, and the fonts the programs ask for. Tools
# that a parallel build starts together take turns: one makes the prefix, the others wait for it.
domivo_prepare_prefix() {
    [ -f "$WINEPREFIX/.domivo-prefix-2" ] && return 0
    mkdir -p "$WINEPREFIX"
    (
    flock 9
    if [ ! -f "$WINEPREFIX/.domivo-prefix-2" ]; then
        "$WINE" wineboot -i >/dev/null 2>&1 || true
        "$WINESERVER" -w
        "$WINE" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
        "$WINE" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'Arial' /d 'Liberation Sans' /f >/dev/null 2>&1
        "$WINE" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'Times New Roman' /d 'Liberation Serif' /f >/dev/null 2>&1
        "$WINE" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'Courier New' /d 'Liberation Mono' /f >/dev/null 2>&1
        # A crashing program ends at once instead of waiting on the crash dialog.
        "$WINE" reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
        "$WINESERVER" -w
        touch "$WINEPREFIX/.domivo-prefix-2"
    fi
    ) 9>"$WINEPREFIX/.domivo-prefix.lock"
}

# One persistent wineserver for the whole run keeps each process start short.
domivo_start_wineserver() {
    "$WINESERVER" -p >/dev/null 2>&1 || true
    # Start Wine's own services now, detached from our output: started by the first test they
    # would inherit its output pipe and keep CTest waiting after the test ended.
    "$WINE" wineboot >/dev/null 2>&1 </dev/null || true
}

domivo_stop() {
    "$WINESERVER" -k >/dev/null 2>&1 || true
    if [ -n "$DOMIVO_XVFB_PID" ]; then
        kill "$DOMIVO_XVFB_PID" 2>/dev/null || true
        wait "$DOMIVO_XVFB_PID" 2>/dev/null || true
        DOMIVO_XVFB_PID=""
    fi
}
