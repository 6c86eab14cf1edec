// Library items dropped on palette entries.
#include "content/palette_entry_drops.h"

#include "content/library_entries.h"
#include "content/palette_bar.h"
#include "core/app/app_state.h"
#include "core/records/palettes.h"

namespace {

// Turns an item of the library bar into the content of one palette entry. The window yields the
// target entry, a local copy of it is altered according to the bar mode, and that copy goes to
// SetPaletteEntry under the target's id. The mode also decides how the item value is read: as a
// packed colour, a texture id or a pointer to a LibraryEntry. A returned caption means the entry
// was set, null that it was left alone.
constexpr int16_t kFullScale = 100;
// A colour taken from a paint catalog: its first scale says so, its second names the catalog.
constexpr int16_t kPaintMark = -1;

void SetColour(PaletteEntry* entry, COLORREF colour) {
    entry->kind = kPaletteEntryColour;
    entry->red = GetRValue(colour);
    entry->green = GetGValue(colour);
    entry->blue = GetBValue(colour);
}

}  // namespace

const char* AssignItemToPaletteEntry(int16_t mode, intptr_t item, HWND paletteEntry, bool tappel) {
    PaletteEntry* target = GetPaletteEntryOfWindow(paletteEntry);
    if (!target) {
        return nullptr;
    }
    const LibraryEntry* record = reinterpret_cast<const LibraryEntry*>(item);
    // Only these modes carry a pointer in `item`, so only they refuse zero: in a colour mode zero
    // is plain black and has to pass.
    const bool itemIsRecord = mode == kBarModePaints || mode == kBarModeCustomMaterials || mode == kBarModeAccessories;
    if (itemIsRecord && !record) {
        return nullptr;
    }
    PaletteEntry entry = {};
    CopyPaletteEntryContent(target, &entry);
    const char* caption = nullptr;
    switch (mode) {
    case kBarModeColours:
    case kBarModeColourRamp:
        SetColour(&entry, static_cast<COLORREF>(item));
        entry.scaleX = entry.scaleY = kFullScale;
        caption = tappel ? "Palette Paint" : "Palette Color";
        break;
    case kBarModePaints:
        SetColour(&entry, RGB(record->red & 0xFF, record->green & 0xFF, record->blue & 0xFF));
        entry.scaleX = kPaintMark;
        entry.scaleY = static_cast<int16_t>(record->libraryId);
        SetPaletteEntryTexts(&entry, record->previewPath, record->infoPath);
        caption = "Palette Color";
        break;
    case kBarModeLibraryMaterials:
        entry.kind = kPaletteEntryTexture;
        entry.textureId = static_cast<int32_t>(item);
        entry.scaleX = entry.scaleY = kFullScale;
        caption = "Palette Material";
        break;
    case kBarModeCustomMaterials:
    case kBarModeAccessories:
        entry.kind = kPaletteEntryCustomTexture;
        entry.scaleX = entry.scaleY = kFullScale;
        SetPaletteEntryTexts(&entry, record->itemPath, record->infoPath);
        caption = "Palette Custom Material";
        break;
    default:
        SetPaletteEntryTexts(&entry, nullptr, nullptr);
        return nullptr;
    }
    // A Tappel click on a colour or material leaves the bar's current entry; a drag, or a paint,
    // makes the target current.
    if (!tappel || mode == kBarModePaints) {
        SetCurrentPaletteEntryId(target->id);
    }
    SetPaletteEntry(target->id, &entry);
    // The local record's texts are cleared only after SetPaletteEntry has read them; the default
    // case above clears them too before it leaves.
    SetPaletteEntryTexts(&entry, nullptr, nullptr);
    return caption;
}
