// The right-click menus of the library bar's entries as data: per bar mode the items, the delete
// question, which of the entry's files go and in what order, and the lister that refills the bar;
// and the rule that keeps a delete inside the library.
#pragma once
#include <cstdint>

// One file of an entry, as its delete names it.
enum class EntryFile : uint8_t {
    None,
    Info,            // the information file (infoPath)
    Preview,         // the preview picture (previewPath)
    Item,            // the item file (itemPath, a full path)
    CustomTexture,   // library root + "\Textures\CustomTextures\" + itemPath
    TrimProfile,     // library root + "\Components\Trim\" + itemPath
};

// What refills the bar after a delete.
enum class EntryRefill : uint8_t {
    None,
    Objects,
    Templates,
    CustomPlants,
    CustomMaterials,
    Symbols,
    WindowsDoors,
    Trims,
    Accessories,
    Components,
};

struct EntryMenu {
    const char* editItem;     // "Edit Details..." or "Choose Color"; null for none
    const char* deleteItem;   // null for none
    const char* question;     // the delete's Yes/No question
    EntryFile files[3];       // deleted in this order
    EntryRefill refill;
};

// The menu of a bar mode; null for the modes without one (2, 7, 8, 9, 17, 28 and unknown modes).
const EntryMenu* EntryMenuOf(int16_t barMode);

// Whether a file may be deleted from the library: a full path under `root` (a folder without a
// trailing backslash), compared without regard to case, with no "." or ".." part and no drive or
// stream colon after the root. Null, empty or relative paths are refused.
bool IsInsideLibraryRoot(const char* root, const char* path);
