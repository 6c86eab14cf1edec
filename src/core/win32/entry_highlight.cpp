// The highlight frame drawn around library entries.
#include "core/win32/draw_utils.h"

#include <cstdio>

#include "core/app/app_state.h"
#include "core/needs/needs_images.h"

// Draws the image file HIL.dat from the program folder over the window's client area; a null
// window or device context, an empty folder or a path too long for the buffer draws nothing.
void DrawEntryHighlight(HWND window, HDC dc) {
    if (!window || !dc || !g_App.programFolder || !g_App.programFolder[0]) {
        return;
    }
    char path[MAX_PATH];
    int written = snprintf(path, sizeof path, "%s\\QuarnSys\\HIL.dat", g_App.programFolder);
    if (written <= 0 || (size_t)written >= sizeof path) {
        return;
    }
    RECT client = {};
    GetClientRect(window, &client);
    // Reaches one pixel past the client on each side: a 100 by 50 client gives a 102 by 52 target
    // at (-1, -1).
    DrawImageFileStretched(dc, client.left - 1, client.top - 1, client.right - client.left + 2,
                           client.bottom - client.top + 2, path, 0, 0);
}
