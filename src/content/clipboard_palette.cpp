// The palette of the private clipboard, in its least form until the design palettes are in: no
// design has an active palette yet, so a copy captures none and a paste has no reference to
// carry over.
#include "core/needs_materials.h"

void CaptureClipboardPalette() {}

bool HasClipboardPalette() {
    return false;
}

void FreeClipboardPalette() {}

void RemapPastedPaletteRefs(PlanObject*) {}
