// What the design model asks of the palette and plant bars and the clipboard palette (content module).
#pragma once
#include <windows.h>

#include <cstdint>

struct PlanObject;

// Destroys and re-creates the palette bar's entry windows and its scroll range.
void RebuildPaletteBar();

// Refills the plant bar from the current design.
void RebuildPlantBar();

// The palette of the private clipboard. Every copy replaces it by a copy of the current design's
// active palette (none when the design has none); it belongs to no design and outlives the design
// it came from.
void CaptureClipboardPalette();
bool HasClipboardPalette();
// Frees the clipboard palette (program exit, tests).
void FreeClipboardPalette();

// Rewrites the palette references of one object pasted from another design, and of its members,
// into what the clipboard palette gave them (linked again to the current design's palette when
// the paste asks for links), then regenerates it. Nothing without a design or for null.
void RemapPastedPaletteRefs(PlanObject* obj);
