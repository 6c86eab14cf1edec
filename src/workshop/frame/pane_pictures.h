// The pictures of the frame's panes and buttons: bitmaps of the language resource library, loaded
// when drawn and released at once, so a change of language needs no reload.
#pragma once
#include <windows.h>

namespace workshop {

// The bitmap of that name (or MAKEINTRESOURCEA id), the caller's to delete; null when missing.
HBITMAP LoadPanePicture(const char* name);

// Draws the bitmap at its own size with its top left corner at (x, y); false when it is missing.
bool DrawPanePicture(HDC dc, const char* name, int x, int y);
inline bool DrawPanePicture(HDC dc, int id, int x, int y) {
    return DrawPanePicture(dc, MAKEINTRESOURCEA(id), x, y);
}

} // namespace workshop
