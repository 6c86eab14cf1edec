// Palette references of surfaces: ids -1999 to -1001 stand for entry -(id + 1000) of the active
// palette, and are resolved to what that entry holds each time a surface is drawn or stored.
#include <cstdlib>

#include "core/base/rgb16.h"
#include "core/records/palettes.h"
#include "core/records/plan_object.h"
#include "core/records/texture_names.h"

namespace {

// The entry a reference names; null for a value that is no reference and for a missing entry
// (no design, no active palette, or an entry number above 150).
const PaletteEntry* ReferencedEntry(int32_t id) {
    if (!IsPaletteRef(id)) {
        return nullptr;
    }
    return FindPaletteEntry(abs(id + 1000));
}

} // namespace

bool IsPaletteRef(int32_t id) {
    return id > -2000 && id < -1000;
}

int32_t PaletteEntryTexture(const PaletteEntry* entry) {
    if (!entry) {
        return 0;
    }
    switch (entry->kind) {
    case kPaletteEntryTexture:
        return entry->textureId;
    case kPaletteEntryCustomTexture:
        // A custom texture is known by its file name; the design's table gives it its id.
        return entry->textureName ? RegisterTextureName(entry->textureName) : 0;
    default:
        return 0;
    }
}

COLORREF PaletteEntryColor(const PaletteEntry* entry) {
    if (!entry || entry->kind != kPaletteEntryColour) {
        return RGB(255, 255, 255);
    }
    return RGB(entry->red, entry->green, entry->blue);
}

void PaletteEntryTextureScale(const PaletteEntry* entry, int16_t* scales) {
    if (!scales) {
        return;
    }
    // Entries of every kind give their pair, so a catalog paint keeps its -1 and category id.
    scales[0] = entry ? entry->scaleX : 100;
    scales[1] = entry ? entry->scaleY : 100;
}

int32_t ResolvePaletteTexture(int32_t id) {
    return IsPaletteRef(id) ? PaletteEntryTexture(ReferencedEntry(id)) : id;
}

COLORREF ResolvePaletteColor(int32_t id) {
    return PaletteEntryColor(ReferencedEntry(id));
}

void ResolvePaletteTextureScale(int32_t id, int16_t* scales) {
    PaletteEntryTextureScale(ReferencedEntry(id), scales);
}

void ResolvePaletteEntrySlot(const PaletteEntry* entry, int32_t* material, RGB16* colour, int16_t* scales) {
    if (colour) {
        const COLORREF rgb = PaletteEntryColor(entry);
        *colour = Rgb16FromBytes(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
    }
    PaletteEntryTextureScale(entry, scales);
    *material = PaletteEntryTexture(entry);
}

void ResolvePaletteSlot(int32_t* material, RGB16* colour, int16_t* scales) {
    if (IsPaletteRef(*material)) {
        ResolvePaletteEntrySlot(ReferencedEntry(*material), material, colour, scales);
    }
}

void GetObjectMaterialSlots(PlanObject* obj, ObjectMaterialSlot slots[kObjectMaterialSlots]) {
    slots[0] = {&obj->Material, &obj->FillColour, obj->TextureScales[4]};
    slots[1] = {&obj->Material2, &obj->Colour2, obj->TextureScales[0]};
    slots[2] = {&obj->Material3, &obj->Colour3, obj->TextureScales[1]};
    slots[3] = {&obj->Material4, &obj->Colour4, obj->TextureScales[2]};
    slots[4] = {&obj->Material5, &obj->Colour5, obj->TextureScales[3]};
}
