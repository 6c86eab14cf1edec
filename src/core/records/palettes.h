// Palettes: named sets of 150 material entries in 15 sections, kept per design in a doubly linked
// list (Document palettes). One palette is the active one; surfaces may refer to its entries by
// palette references, resolved by the functions at the end.
#pragma once
#include <windows.h>

#include <cstdint>

struct RGB16;

constexpr int kPaletteSections = 15;
constexpr int kPaletteSectionEntries = 10;
constexpr int kPaletteEntries = kPaletteSections * kPaletteSectionEntries;
constexpr int kPaletteNameSize = 128;
constexpr int kPaletteSectionNameSize = 64;

// Kinds of palette entries.
constexpr int16_t kPaletteEntryEmpty = 0;
constexpr int16_t kPaletteEntryColour = 4;
constexpr int16_t kPaletteEntryTexture = 5;        // a library texture
constexpr int16_t kPaletteEntryCustomTexture = 9;

struct PaletteEntry {
    PaletteEntry* prev;
    int32_t id;                  // 1..150: the entry's position in its palette, never changed
    int16_t kind;
    int32_t textureId;           // library texture of a kind-5 entry, else 0
    int16_t scaleX;              // percent; -1 marks a colour taken from a paint catalog
    int16_t scaleY;              // percent; a catalog paint's category id
    int16_t extraColor[3];       // kept and stored, read by nothing
    int16_t red, green, blue;    // 0..255
    char* textureName;           // owned: a custom texture's file name, or a catalog paint's number
    char* sourceName;            // owned: a catalog paint's file, or the custom texture's second text
    PaletteEntry* next;
};

struct Palette {
    Palette* prev;
    char name[kPaletteNameSize];
    char sectionNames[kPaletteSections][kPaletteSectionNameSize];
    uint8_t sectionCollapsed[kPaletteSections];
    uint8_t active;
    PaletteEntry* entries;       // owned: exactly 150, ids 1 to 150 in list order
    Palette* next;
};

// A detached palette with 150 empty entries and no name or section titles, in no design's list;
// the caller owns it and frees it with FreePaletteRecord. Null when memory runs out.
Palette* CreatePaletteRecord();

// Frees a detached palette with its entries and their texts; null is ignored.
void FreePaletteRecord(Palette* palette);

// Makes a palette named "Default Palette" (localised) with the sections "Group 1" to "Group 15",
// all expanded, and 150 empty entries, and appends it to the current design's list. It is not
// made active. Returns it (lent: the design owns it); null without a design or when memory runs
// out, in which case nothing is added.
Palette* CreateDefaultPalette();

// Appends an empty entry with the given id (no texture, scales 100/100, white) to the palette.
// Nothing for a null palette or when memory runs out.
void AppendPaletteEntry(Palette* palette, int32_t id);

// Takes the palette out of the current design's list and frees it with its entries. Nothing
// without a design or for null.
void FreePalette(Palette* palette);

// Frees every palette of the current design, leaving its list empty.
void FreeAllPalettes();

// The active palette (the first flagged active) and its first entry; null when there is none.
Palette* GetCurrentPalette();
PaletteEntry* GetCurrentPaletteData();

// The entry of the active palette with that id (1..150), else null.
PaletteEntry* FindPaletteEntry(int32_t id);

// The entry of `palette` with that id (1..150), else null (also for a null palette).
PaletteEntry* FindEntryOfPalette(const Palette* palette, int32_t id);

// What an entry gives a surface that refers to it: the texture (a library texture's id; a custom
// texture's id in the current design, registered when new; 0 for colours and empty entries), the
// colour (a colour entry's, else white) and the scale pair (the entry's, whatever its kind). A
// null entry gives 0, white and 100/100.
int32_t PaletteEntryTexture(const PaletteEntry* entry);
COLORREF PaletteEntryColor(const PaletteEntry* entry);
void PaletteEntryTextureScale(const PaletteEntry* entry, int16_t* scales);

// Gives one surface slot what `entry` holds (see above): the material becomes its texture,
// `colour` and `scales` (each may be null, and is then left alone) its colour and scale pair.
void ResolvePaletteEntrySlot(const PaletteEntry* entry, int32_t* material, RGB16* colour, int16_t* scales);

// The first palette whose name equals the text exactly, else null; and whether there is one.
Palette* FindPaletteByName(const char* name);
bool PaletteNameExists(const char* name);

// Makes every palette of that exact name active and every other one inactive (a name no palette
// has leaves none active), then rebuilds the palette bar.
void SelectPaletteByName(const char* name);

// Copies the active palette's sections and entries into the first palette named `name` (a new
// one appended when there is none), which takes that name; with `activate` it becomes the active
// palette instead of the old one and the bar is rebuilt. The active palette's own name changes
// nothing. False without an active palette or when a new palette cannot be made.
bool SaveActivePaletteAs(const char* name, bool activate);

// Copies kind, colour, texture, scales and fresh copies of both texts (an empty text becomes
// none); neither the id nor the extra colour. A text that cannot be copied for want of memory is
// left out. Nothing when either entry is null.
void CopyPaletteEntryContent(const PaletteEntry* source, PaletteEntry* target);

// Sets the content of the active palette's entry with that id from `source`, normalised by kind
// (a colour has no texture, a texture is white). Nothing for a null source or an unknown id.
// Callers store the undo step and redraw.
void SetPaletteEntry(int32_t id, const PaletteEntry* source);

// Replaces an entry's two texts by fresh copies of the given ones (an empty or null text becomes
// none; a copy that cannot be made for want of memory too).
void SetPaletteEntryTexts(PaletteEntry* entry, const char* textureName, const char* sourceName);

// Called with 0 before the 3D pane is hidden; has no effect.
void NoOpPaletteHook(int mode);

struct PlanObject;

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
