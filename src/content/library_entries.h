// The entries of the library bar: one child window of class SymEntryClass per item, each owning a
// LibraryEntry record, with a tool tip that names the item. The entries are made here; the bar
// (content/library_bar.h) places them and takes them away.
#pragma once
#include <windows.h>

#include <cstddef>
#include <cstdint>

struct DesignSettings;
struct PlantInfo;

// What an entry stands for.
constexpr int16_t kEntryFileItem = 2;        // object, template, symbol
constexpr int16_t kEntryColourSwatch = 4;    // colour slot or ramp step
constexpr int16_t kEntryLibraryTexture = 5;
constexpr int16_t kEntryPlant = 6;
constexpr int16_t kEntryTrimTexture = 7;
constexpr int16_t kEntryMaterialFile = 9;    // custom material, accessory, the user's materials
constexpr int16_t kEntryOpeningTemplate = 10;
constexpr int16_t kEntryTrim = 12;
constexpr int16_t kEntryComponent = 13;
constexpr int16_t kEntryPaint = 14;
constexpr int16_t kEntryLightingEffect = 15;

constexpr int kEntryWidth = 94;
constexpr int kEntryHeight = 94;
constexpr int kSmallEntryHeight = 64;        // colour swatches and paints
constexpr int kEntryCaptionSize = 512;       // an entry's caption is cut to fit this buffer

// The record of one entry window (its window data, index 0): allocated zero-filled with the
// window and freed with it. Its texts are owned copies; an empty or missing text is null.
struct LibraryEntry {
    int16_t kind;
    int32_t number;          // 1-based place in the bar, also the window's child id
    int32_t swatch;          // kind 4: the colour slot (mode 1) or ramp step (mode 8)
    int32_t libraryId;       // texture, plant or trim id; a material's [Custom] Source; an effect's ID
    int16_t width;           // a material of the user's: [Size] Width and Height, inches
    int16_t height;
    uint16_t red, green, blue;   // a material of the user's: [Color] times 257
    char* previewPath;       // .QPV (.QTP for templates)
    char* itemPath;
    char* infoPath;          // .QOD, .QTD or .QTI
};

// The record of an entry window; null for another window or one without a record.
LibraryEntry* GetLibraryEntry(HWND entry);

// An entry for a library file; any path may be null or empty. For kind 6 the plant filter runs
// first: a refused plant gets no window. Null when refused, when a design is open without its
// settings, or when the window cannot be made (a window without a record is returned all the
// same). The entry gets a tool tip of its caption when the frame's tool-tip control exists.
HWND CreateLibraryEntry(HWND bar, const char* previewPath, const char* itemPath, const char* infoPath, int32_t y,
                        int16_t number, int16_t kind);
// An entry for a numbered item: a colour slot or ramp step (kind 4), or a texture, plant or trim
// texture id. Kind 6 is filtered as above.
HWND CreateIdEntry(HWND bar, int32_t id, int32_t y, int16_t number, int16_t kind);
// An entry for a material of the user's material folder, read from its information file; no tip.
HWND CreateCustomMaterialEntry(HWND bar, const char* previewPath, const char* infoPath, int32_t y, int16_t number,
                               int16_t kind);

// Gives the entry a tool tip of its own in place of its caption's; none for a null or empty text.
void SetLibraryEntryTip(HWND bar, HWND entry, const char* text);

// Removes every child window of `window`, each with its tool in the frame's tool-tip control.
void DestroyEntryWindows(HWND window);

// A listing replaces every entry of the bar, and making and destroying windows costs more than
// the rest of an entry: between these two calls the bar's entry windows are kept and the
// constructors make them into the new entries, each with its new number, place, size, border,
// record (replacing and freeing the old one) and tool tip, before they make new windows.
// EndEntryReuse destroys the kept windows no entry took, with their records; other children of
// the bar are destroyed at once.
void BeginEntryReuse(HWND bar);
void EndEntryReuse();

// The caption of a library file's entry of `kind` from its information file (null reads as all
// defaults), in the current design's units; cut to `size` - 1 characters.
void LibraryEntryCaption(int16_t kind, const char* infoPath, char* out, size_t size);
// A length of an information file (decimal inches written with a point, whatever the locale) in
// the current design's units and format.
void FormatInfoLength(const char* value, char* out, size_t size);
// The caption of a numbered entry: the name of a library texture (5), plant (6) or trim texture
// (7) from its information file; empty for a colour swatch.
void IdEntryCaption(int16_t kind, int32_t id, char* out, size_t size);

// The plant filter of the design's Florisk selection: true when the plant passes all five tests
// (zones, sunlight, soil, water, propagation; masks in that order). A test passes when its mask
// has none of its bits set, or a set bit matches the plant's value.
bool PassesFloriskFilter(const PlantInfo* plant, const int32_t masks[5]);
// Whether the current design filters plants now: a design open, its filter on, and not every
// mask 0xFFFF.
bool FloriskFilterApplies(const DesignSettings* settings);

// Frees the entry window's record with its texts and clears the window data.
void FreeEntryRecord(HWND entry);
// A press handler that calls out (a placement, a dialog, a relisting) holds its record meanwhile:
// a relisting that replaces or frees a held record leaves it alive until the hold is released,
// which then frees it. Holds nest.
void HoldEntryRecord(LibraryEntry* record);
void ReleaseEntryRecord(LibraryEntry* record);

// The procedure of SymEntryClass (content/library_entry_window.cpp).
LRESULT CALLBACK SymEntryWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
