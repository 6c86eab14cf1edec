// A strip's picture buttons painted by the strip at once: each strip keeps one bitmap composed of
// its buttons' looks and copies it in one go, instead of every button window painting itself.
// Under Wine each window's paint costs more than the copy of all the pictures, so a repaint of the
// frame's strips is paid per strip rather than per button.
#pragma once
#include <windows.h>

#include <cstdint>

namespace workshop {

// Draws the strip's buttons (of strip kind `kind`) in their looks at rest and leaves them with
// nothing to repaint. The kept bitmap is composed again only when a look, a button's place or the
// strip's size changed. A button about to flash keeps its own paint. False, with nothing drawn,
// when the strip holds a window other than visible picture buttons side by side: then each
// button paints itself.
bool PaintStripButtons(HWND strip, int16_t kind);

// Forgets the strip's kept bitmap and its list of buttons (the strip goes, or a button came or
// went).
void ForgetStripPicture(HWND strip);

// How many times the strip's bitmap was composed; tells a test whether a repaint reused it.
int StripPictureCompositions(HWND strip);

} // namespace workshop
