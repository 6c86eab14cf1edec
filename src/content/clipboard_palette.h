// The palette of the private clipboard and the resolution of pasted palette references against it:
// what the room code needs besides core/needs/needs_materials.h.
#pragma once
#include <windows.h>

#include <cstdint>

#include "core/records/palettes.h"

struct Palette;
struct RGB16;

// The clipboard palette (lent), or null when the last copy came from a design without an active
// palette (or nothing was copied yet).
const Palette* ClipboardPalette();

// The three resolvers of palette references, evaluated against the clipboard palette instead of
// the active palette: a value that is no reference gives itself, white and 100/100; a reference
// without a clipboard palette or without its entry gives 0, white and 100/100. A custom texture
// takes its id in the current design (the paste target), registered when new.
COLORREF ResolveClipboardColor(int32_t id);
void ResolveClipboardTextureScale(int32_t id, int16_t* scales);
int32_t ResolveClipboardTexture(int32_t id);

// Resolves one finish (material or palette reference, scale pair, colour) pasted from another
// design against the clipboard palette: a reference becomes the entry's texture, scale pair and
// colour and, when the paste links palettes, a reference to the matching entry of the current
// design's active palette. A value that is no reference, or a null pointer, leaves all three alone.
void ResolveClipboardPaletteSlot(int32_t* material, int16_t* scales, RGB16* colour);

// The id (1..150) of the first entry of the current design's active palette that holds the
// texture (a library texture, or a custom texture registered under that id) or, for texture 0,
// the colour (16-bit channels); the search ends at the first empty entry. 0 when nothing matches
// or there is no active palette.
int32_t FindMatchingPaletteEntry(int32_t texture, const RGB16& colour);
