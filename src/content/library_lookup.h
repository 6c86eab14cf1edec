// Finding a surface's material or colour in the library: the eye dropper and a palette entry's
// "Select Material" open the library pane on what they found, with its entry highlighted and
// scrolled into view, or say that it is in no library.
#pragma once
#include <windows.h>

#include <cstdint>

struct DesignSettings;

// The page of the texture library that shows a library texture id: the page's first id, its size
// and the id's entry on it (1-based). Ids of no page give the bricks' page (850, 66) and entry -1.
struct TexturePage {
    int32_t first;
    int32_t count;
    int32_t entry;
};
TexturePage TexturePageOfId(int32_t id);

// Shows a library texture (below 15000) or a custom texture of the design (15000 and above) in the
// library pane; ids below 1 do nothing. A library texture of no page shows the bricks' page and
// says "Material Not Found!"; a custom texture whose file is gone says so, naming it.
void FindMaterialInLibrary(int32_t material);

// Shows a colour (channels 0..255) in the colour library: with the paint mark (-1, category) the
// catalog paint of that colour, else the first of the design's 72 swatches with it, else the first
// colour-ramp swatch with it; a colour found nowhere is offered for swatch 60.
void ShowColorInLibrary(int red, int green, int blue, int16_t scaleX, int16_t scaleY);

// The 1-based place of a custom texture file (by its name after the last backslash, compared
// without regard to case) among the .QTX files of the current custom-texture folder (or accessory
// folder), in the order the file system gives them; -1 when it is not there, without the library
// folder, or without the library pane, a design and the plan view.
int FindCustomTexture(const char* path, bool accessory);

// Shows the custom material (or accessory) at `path`, relative to its library's folder, in the
// library bar: its folder becomes the library's current folder, the content list opens the
// library's page with the entry selected and scrolled to, and the library browser is shown. False
// when the file is not listed there; the current folder is then left as it was.
bool ShowCustomTextureEntry(const char* path, bool accessory);

// The "Color not found!" dialog (9010) over the frame with the colour's swatch; true for Yes.
bool ShowColorNotFoundDialog(DesignSettings* settings, COLORREF colour);
// The same dialog for a program with settings of its own (the workshop), which checks for them.
bool AskColorNotFound(COLORREF colour);

// What a picked surface or a palette entry shows: a material id, a colour and the scale pair.
// Material above 0: FindMaterialInLibrary; 0: ShowColorInLibrary; anything else nothing.
void ShowSurfaceMaterialInLibrary(int32_t material, COLORREF colour, const int16_t scales[2]);

struct PaletteEntry;
// What a palette entry gives the lookup: kinds 4 and 5 their texture id, kind 9 its file's id in
// the design, with the entry's colour and scale pair. False for other kinds or no entry.
bool ReadPaletteEntryMaterial(const PaletteEntry* entry, int32_t* material, COLORREF* colour, int16_t scales[2]);

// A palette-bar entry's material or colour in the library (kinds 4, 5 and 9; others nothing).
void ShowPaletteEntryInLibrary(HWND entryWindow);
