// The palette of the private clipboard. A palette reference means something only in the design
// whose active palette it names, so each copy keeps a copy of that palette, and objects pasted
// into another design have their references replaced by what that palette gave them, linked again
// to a matching entry of the target's palette when the user agrees.
#include "content/clipboard_palette.h"

#include <windows.h>

#include <cstdlib>

#include "core/app/app_state.h"
#include "core/base/rgb16.h"
#include "core/edits/object_commands.h"
#include "core/geometry/point_rows.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_materials.h"
#include "core/needs/needs_rooms.h"
#include "core/records/object_parts.h"
#include "core/records/opening_record.h"
#include "core/records/palettes.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/records/roof_opening_record.h"
#include "io/clipboard.h"

namespace {

// Belongs to no design and outlives the design it came from.
Palette* g_ClipboardPalette = nullptr;

const PaletteEntry* ClipboardEntry(int32_t id) {
    if (!IsPaletteRef(id)) {
        return nullptr;
    }
    return FindEntryOfPalette(g_ClipboardPalette, abs(id + 1000));
}

// A door's or window's record and a roof opening's record each carry two surface slots; their
// 16-bit size words take the scale pair.
void RemapOpeningSlot(int32_t* texture, uint16_t* sizes, RGB16* colour) {
    int16_t scales[2] = {(int16_t)sizes[0], (int16_t)sizes[1]};
    ResolveClipboardPaletteSlot(texture, scales, colour);
    sizes[0] = (uint16_t)scales[0];
    sizes[1] = (uint16_t)scales[1];
}

void RemapObjectSlots(PlanObject* obj) {
    // The first slot pairs the main material with the fill colour.
    ObjectMaterialSlot slots[kObjectMaterialSlots];
    GetObjectMaterialSlots(obj, slots);
    for (const ObjectMaterialSlot& slot : slots) {
        ResolveClipboardPaletteSlot(slot.material, slot.scales, slot.colour);
    }
    for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        ResolveClipboardPaletteSlot(&p->Material, p->TextureScales[0], &p->Colour);
        ResolveClipboardPaletteSlot(&p->Material2, p->TextureScales[1], &p->Colour2);
    }
}

// The records of a wall's doors and windows, and of a roof's skylights and dormer cut-outs.
void RemapMemberRecords(PlanObject* obj) {
    for (PlanObject* member = obj->FirstChild; member; member = member->Next) {
        if (obj->Kind == ObjectKind::Wall) {
            if (OpeningRecord* record = OpeningRecordOf(member)) {
                uint16_t sizesA[2] = {record->sideATextureWidth, record->sideATextureHeight};
                uint16_t sizesB[2] = {record->sideBTextureWidth, record->sideBTextureHeight};
                RemapOpeningSlot(&record->sideATexture, sizesA, &record->sideAColour);
                RemapOpeningSlot(&record->sideBTexture, sizesB, &record->sideBColour);
                record->sideATextureWidth = sizesA[0];
                record->sideATextureHeight = sizesA[1];
                record->sideBTextureWidth = sizesB[0];
                record->sideBTextureHeight = sizesB[1];
            }
        } else if (RoofOpeningRecord* record = RoofOpeningOf(member)) {
            for (RoofOpeningMaterial& material : record->Materials) {
                ResolveClipboardPaletteSlot(&material.Texture, material.TextureSize, &material.Colour);
            }
        }
    }
}

} // namespace

void CaptureClipboardPalette() {
    FreeClipboardPalette();
    const Palette* active = GetCurrentPalette();
    if (!active) {
        return;
    }
    // Out of memory the clipboard simply has no palette: pasted references then stay as they are.
    Palette* palette = CreatePaletteRecord();
    if (!palette) {
        return;
    }
    lstrcpynA(palette->name, "ClipBoard Palette", kPaletteNameSize);
    for (int i = 0; i < kPaletteSections; i++) {
        lstrcpynA(palette->sectionNames[i], active->sectionNames[i], kPaletteSectionNameSize);
        palette->sectionCollapsed[i] = active->sectionCollapsed[i];
    }
    const PaletteEntry* from = active->entries;
    for (PaletteEntry* to = palette->entries; from && to; from = from->next, to = to->next) {
        CopyPaletteEntryContent(from, to);
    }
    g_ClipboardPalette = palette;
}

bool HasClipboardPalette() {
    return g_ClipboardPalette != nullptr;
}

const Palette* ClipboardPalette() {
    return g_ClipboardPalette;
}

void FreeClipboardPalette() {
    FreePaletteRecord(g_ClipboardPalette);
    g_ClipboardPalette = nullptr;
}

COLORREF ResolveClipboardColor(int32_t id) {
    return PaletteEntryColor(ClipboardEntry(id));
}

void ResolveClipboardTextureScale(int32_t id, int16_t* scales) {
    PaletteEntryTextureScale(ClipboardEntry(id), scales);
}

int32_t ResolveClipboardTexture(int32_t id) {
    return IsPaletteRef(id) ? PaletteEntryTexture(ClipboardEntry(id)) : id;
}

void ResolveClipboardPaletteSlot(int32_t* material, int16_t* scales, RGB16* colour) {
    if (!material || !scales || !colour || !IsPaletteRef(*material)) {
        return;
    }
    ResolvePaletteEntrySlot(ClipboardEntry(*material), material, colour, scales);
    if (g_Clipboard.LinkPalettes) {
        const int32_t entry = FindMatchingPaletteEntry(*material, *colour);
        if (entry != 0) {
            *material = -(1000 + entry);
        }
    }
}

int32_t FindMatchingPaletteEntry(int32_t texture, const RGB16& colour) {
    for (const PaletteEntry* entry = GetCurrentPaletteData(); entry; entry = entry->next) {
        bool match = false;
        switch (entry->kind) {
        case kPaletteEntryColour:
            match = texture == 0 && entry->red * 257 == colour.Red && entry->green * 257 == colour.Green &&
                    entry->blue * 257 == colour.Blue;
            break;
        case kPaletteEntryTexture:
        case kPaletteEntryCustomTexture:
            // A custom texture compares by the id its name has in this design (registered if new).
            match = (entry->kind == kPaletteEntryTexture || entry->textureName) &&
                    texture == PaletteEntryTexture(entry);
            break;
        default:
            // The entries in use come first: the first empty one ends them.
            return 0;
        }
        if (match) {
            return entry->id;
        }
    }
    return 0;
}

void RemapPastedPaletteRefs(PlanObject* obj) {
    if (!obj || !g_App.currentDocument) {
        return;
    }
    // A wall's surfaces are its room sides; its own slots and points are not visited.
    if (obj->Kind == ObjectKind::Wall || obj->Kind == ObjectKind::FreehandRoof) {
        ResolveClipboardPaletteRefsOfObject(obj);
    }
    if (obj->Kind != ObjectKind::Wall) {
        RemapObjectSlots(obj);
    }
    if (obj->Kind == ObjectKind::Wall || IsRoofKind(obj->Kind)) {
        RemapMemberRecords(obj);
    }
    for (PlanObject* member = obj->FirstChild; member; member = member->Next) {
        RemapPastedPaletteRefs(member);
    }
    if (obj->Kind == ObjectKind::Group) {
        return;
    }
    UpdateTextureProjection(obj);
    AssignRowLengths(obj);
    RegenerateAfterEdit(obj, 0);
}
