// What the design model asks of the materials, palettes and plants code (content module).
#pragma once

struct PlantInfo;

// A new record with every value of `info`; null for null or when out of memory. The caller owns it.
PlantInfo* DuplicatePlantInfo(const PlantInfo* info);

// Frees a plant description; null is ignored.
void FreePlantInfo(PlantInfo* info);

#include <windows.h>

#include <cstdint>

struct PlanObject;
struct RGB16;

// A new plant description filled from the plant library by id; the caller owns it. Null when
// out of memory.
PlantInfo* CreatePlantInfoById(int32_t plantId);

// A new plant description read from a plant information file; null for a null path.
PlantInfo* CreatePlantInfoFromFile(const char* path);

// The plant's current spread and height in display units; with `rescale` its outline takes the
// new spread. Nothing for a non-plant, a plant without PlantInfo or null out-pointers.
void GetPlantSizeAtAge(PlanObject* plant, float* width, float* height, uint8_t rescale);

// True for ids -1999 to -1001: references to an entry of the active palette.
bool IsPaletteRef(int32_t id);

// What a palette entry holds: its texture, its colour (white when the entry is missing) and its
// scale pair (100, 100 when missing).
int32_t ResolvePaletteTexture(int32_t id);
COLORREF ResolvePaletteColor(int32_t id);
void ResolvePaletteTextureScale(int32_t id, int16_t* scales);

// Resolves one surface slot that refers to the active palette into what the entry holds: the
// material becomes the entry's texture, `colour` its colour and `scales` its scale pair (either
// may be null and is then left alone). A material that is no reference leaves all three alone.
void ResolvePaletteSlot(int32_t* material, RGB16* colour, int16_t* scales);

// The five material slots of an object in the order they are resolved: the main Material with
// the fill colour and texture scale row 4, then Material2 to Material5 with Colour2 to Colour5 and
// rows 0 to 3. The order matters: a custom texture takes its id in the design when first met. The
// pointers lead into `obj`.
constexpr int kObjectMaterialSlots = 5;
struct ObjectMaterialSlot {
    int32_t* material;
    RGB16* colour;
    int16_t* scales;
};
void GetObjectMaterialSlots(PlanObject* obj, ObjectMaterialSlot slots[kObjectMaterialSlots]);

// The palettes section of the design stream (design, undo and recovery files, object files), from
// version 11000: every palette of the current design with its sections and entries. Nothing is
// written or read for an older version or without a design with settings (the reader then
// returns true). The reader replaces the design's whole palette list; false on damaged or
// cut-short data (the stream is then marked damaged and the design keeps the palettes read so far).
void WriteDesignPalettes(int32_t version);
bool ReadDesignPalettes(int32_t version);

// Frees every palette of the current design.
void FreeAllPalettes();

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

// The fill pattern (0 to 8) last chosen in the line-weight and pattern pane; 0 until one is chosen.
// New shapes drawn with the design's pen take it.
extern int16_t CurrentPatternIndex;
