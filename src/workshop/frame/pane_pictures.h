// The pictures of the frame's panes and buttons: bitmaps of the language resource library, loaded
// the first time they are drawn and kept until the frame goes (a strip repaints in a fraction of
// the time a load from the library takes under Wine).
#pragma once
#include <windows.h>

namespace workshop {

// The bitmap of that name (or MAKEINTRESOURCEA id), a new copy the caller deletes; null when
// missing.
HBITMAP LoadPanePicture(const char* name);

// The kept bitmap of that name, loaded the first time; lent (null when missing).
HBITMAP FindPanePicture(const char* name);

// Draws the bitmap at its own size with its top left corner at (x, y); false when it is missing.
// The bitmap stays in the pictures kept for the next paint.
bool DrawPanePicture(HDC dc, const char* name, int x, int y);
inline bool DrawPanePicture(HDC dc, int id, int x, int y) {
    return DrawPanePicture(dc, MAKEINTRESOURCEA(id), x, y);
}

// The same stretched to width x height.
bool StretchPanePicture(HDC dc, const char* name, int x, int y, int width, int height);

// Releases the kept pictures (the frame's end, or a change of the resource library).
void FreePanePictures();

} // namespace workshop
