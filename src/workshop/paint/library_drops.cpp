// The library column's placing: surface items go through the drags and Tappel runs of
// surface_drops; library objects through their own drag into the design.
#include "workshop/paint/library_drops.h"

#include <cstring>

#include "content/library_placement.h"
#include "workshop/library/library_bar.h"
#include "workshop/library/library_panel.h"
#include "workshop/model/document.h"
#include "workshop/paint/apply_mode_menu.h"
#include "workshop/paint/surface_drops.h"
#include "workshop/settings/settings_record.h"

namespace workshop {

namespace {

constexpr size_t kPictureExtension = 4;  // ".QTX" gives way to ".QTI"

bool g_ObjectDragging = false;

bool AppliesToSurface(int16_t mode) {
    switch (mode) {
    case kCustomColourMode:
    case kColourRampMode:
    case kMaterialMode:
    case kCustomMaterialMode:
    case kPaintMode:
    case kEffectMode:
        return true;
    default:
        return false;
    }
}

} // namespace

bool IsNameInsideFolder(const char* name, size_t extensionLength) {
    if (!name || strlen(name) <= extensionLength || name[0] == '\\' || name[0] == '/' || strchr(name, ':')) {
        return false;
    }
    // A ".." step anywhere, as a whole step between separators, climbs out of the folder.
    for (const char* step = name; *step;) {
        const size_t length = strcspn(step, "\\/");
        if (length == 2 && step[0] == '.' && step[1] == '.') {
            return false;
        }
        step += length;
        if (*step) {
            step++;
        }
    }
    return true;
}

bool LibrarySurfaceItem(const LibraryEntryItem& entry, int16_t mode, SurfaceItem* item) {
    *item = SurfaceItem{};
    switch (mode) {
    case kCustomColourMode: {
        const DesignSettings* s = CurrentSettings();
        if (!s || entry.colorIndex < 0 || entry.colorIndex >= kPaletteColours) {
            return false;
        }
        *item = {DropKind::Colour, 0, s->colourPalette[entry.colorIndex] & 0xFFFFFF, 0, nullptr, "Apply Color",
                 "Apply Color"};
        return true;
    }
    case kColourRampMode:
        *item = {DropKind::Colour, 0, GetColorRampColor(entry.entryId), 0, nullptr, "Apply Color", "Apply Color"};
        return true;
    case kPaintMode:
        *item = {DropKind::Paint,
                 0,
                 RGB(entry.paintRed & 0xFF, entry.paintGreen & 0xFF, entry.paintBlue & 0xFF),
                 static_cast<int16_t>(entry.itemNumber),
                 nullptr,
                 "Color",
                 "Apply Paint"};
        return true;
    case kMaterialMode:
        *item = {DropKind::Texture, entry.itemNumber, 0, 0, nullptr, "Apply Material", "Apply Material"};
        return true;
    case kCustomMaterialMode:
        if (!IsNameInsideFolder(entry.filePath, kPictureExtension)) {
            return false;
        }
        *item = {DropKind::CustomTexture, 0, 0, 0, entry.filePath, "Apply Material", "Apply Material"};
        return true;
    case kEffectMode:
        *item = {DropKind::Effect, entry.itemNumber, 0, 0, nullptr, "3D Effect", "3D Effect"};
        return true;
    default:
        return false;
    }
}

bool LibrarySwallowClick() {
    return SurfaceDragInProgress() || g_ObjectDragging;
}

bool PlaceFromLibraryEntry(HWND entry, UINT message) {
    const LibraryEntryItem* record = EntryItem(entry);
    if (!record) {
        return false;
    }
    const int16_t mode = g_Library.mode;
    if (!AppliesToSurface(mode)) {
        return false;
    }
    SurfaceItem item;
    if (!LibrarySurfaceItem(*record, mode, &item)) {
        return false;
    }
    if (message == WM_LBUTTONDOWN && TappelPlacementOn()) {
        RunTappelApplication(entry, item);
        return true;
    }
    if (message == WM_MOUSEMOVE && !SurfaceDragInProgress()) {
        return false;
    }
    DragItemToSurface(entry, message, item);
    return true;
}

} // namespace workshop
