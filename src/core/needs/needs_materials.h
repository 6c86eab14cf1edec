// What the design model asks of the content code: the palette and plant bars, the clipboard palette,
// and the texture and plant information files (content module).
#pragma once
#include <windows.h>

#include <cstdint>

struct PlanObject;
struct PlantInfo;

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

// The real-world size of one repeat of a library texture (1 to 14999, palette references
// resolved first): both outputs become 100, then the information file's Width and Height (100 when
// the file or a key is missing). Other ids, or a missing output, leave the outputs as they were.
// Each information file is read once: its sizes are kept until the textures are released.
void GetTextureSize(int32_t textureId, int32_t* width, int32_t* height);

// The size a custom texture (id 20000 or more) gives its texture scales, read from its
// information file; 12 for a value the file does not give. For other ids the outputs are left as
// they were. Nothing unless both outputs are given.
void GetCustomTextureSize(int32_t textureId, int32_t* width, int32_t* height);

// Plant information files (the plant library's and custom plants'), read beside the texture
// library whose file names this module owns. They are INI files with one section,
// "Description" ("CommonName", "BotanicalName", "Type", "Propagation", "Water", "SunLight",
// "MaximumGrowthHeight", "SoilType", "Zone1" to "Zone10", "AnnualGrowthRate"). A library plant's
// file is the information file of its texture id; a custom plant's lies beside its picture with
// the extension "qti".
//
// ReadPlantInfoFile reads the file into the record. `path` may name the plant's picture: its last
// three characters become "qti". A name that is missing (or reads "Done") leaves its field as it
// was; missing codes read 0, a missing growth rate 20 and a maximum growth height below 1 becomes
// 72. Nothing when either is null or no design is open.
void ReadPlantInfoFile(PlantInfo* info, const char* path);
// The same from the information file of library plant `plantId` (1 to 14999), with the defaults
// of plants read by id: growth rate 0, maximum growth height 24. Nothing for another id, a null
// record or without an open design.
void ReadPlantInfoById(PlantInfo* info, int32_t plantId);
