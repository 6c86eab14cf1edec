// Drops on the 3D view as the libraries and the palette bar hand them over: the keys sampled, the
// surface picked, the value made; the eye dropper; trims and mouldings on walls and openings.
#include "view3d/drops/material_application.h"

#include <windows.h>

#include <cstring>
#include <vector>

#include "building/rooms/room_sets.h"
#include "content/textures/texture_paths.h"
#include "content/textures/texture_sizes.h"
#include "building/walls/trim_profile_files.h"
#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/needs/needs_materials.h"
#include "core/needs/needs_scene.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/groups.h"
#include "core/records/meshes.h"
#include "core/records/opening_record.h"
#include "core/records/palettes.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/records/texture_names.h"
#include "core/settings/design_settings.h"
#include "plan/tools/tool_modifiers.h"
#include "view3d/scene/scene_records.h"
#include "view3d/window/view_window.h"

namespace {

constexpr RGB16 kNoColour = {0xFFFF, 0xFFFF, 0xFFFF};
// Borrowed, never freed here. ReadPickedMaterial sets it and TakeEyeDropperPlant empties it, so it
// carries one plant from a read to the caller that asks next.
PlanObject* g_EyeDropperPlant = nullptr;
constexpr int32_t kLastEffectA = 200, kLastEffect = 400;
// A palette reference -(1000 + n) names entry n.
constexpr int32_t kPaletteRefBase = 1000;

// Pointers straight into the fields a record is drawn from. Any of them may be null when the
// surface has no such field, so readers test each one.
struct SlotRefs {
    int32_t* texture;
    RGB16* colour;
    int16_t* scale;
};

// A record carries two sets of references. The ordinary class is drawn from set A and every other
// class from set B.
SlotRefs ShownSlot(SceneRecord* record) {
    if (record->recordClass == kSceneClassOrdinary) {
        return {record->textureRefA, record->colourRefA, record->scaleRefA};
    }
    return {record->textureRefB, record->colourRefB, record->scaleRefB};
}

bool IsOpening(const PlanObject* obj) {
    return obj && (obj->Kind == ObjectKind::Door || obj->Kind == ObjectKind::Window);
}

} // namespace

namespace {

uint32_t DropKeys() {
    uint32_t keys = 0;
    if (IsKeyDownNow(VK_CONTROL)) {
        keys |= kDropCtrl;
    }
    if (IsKeyDownNow(VK_SHIFT)) {
        keys |= kDropShift;
    }
    return keys;
}

// An accessory dressed in a custom picture takes the item's name from its information file; the
// library writes "Done" there for items that leave the name alone.
void NameAccessoryAfterItem(const SurfacePick& pick, const char* infoFile) {
    // Stays null unless the pick is a record, so a drop on the ground or the backdrop renames
    // nothing.
    PlanObject* accessory = pick.what == PickedSurface::kRecord && pick.record ? pick.record->subjectObject : nullptr;
    if (!infoFile || !accessory || accessory->Kind != ObjectKind::Accessory) {
        return;
    }
    char name[MAX_PATH];
    // "Done" is also the default, so a missing file, section or key leaves the name alone just as
    // a written "Done" does.
    GetPrivateProfileStringA("Description", "Name", "Done", name, sizeof name, infoFile);
    if (strcmp(name, "Done") == 0) {
        return;
    }
    // The copy is made before the old text is freed, so a failed allocation keeps the accessory's
    // present name.
    char* copy = CopyText(name, "AccessoryName");
    if (copy) {
        FreeRecord(accessory->Text1);
        accessory->Text1 = copy;
    }
}

// The common path of the material, colour, palette and custom drops: sample the keys, pick, write
// and spread. Trims do not pass through here.
bool DropAt(int x, int y, const MaterialDrop& drop, const char* infoFile = nullptr) {
    Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings) {
        return false;
    }
    // Sampled before the pick, so the modifiers are those held when the drop arrives and not those
    // held after the picking work.
    const uint32_t keys = DropKeys();
    SurfacePick pick;
    if (!PickSurfaceAt3D(x, y, false, &pick)) {
        return false;
    }
    if (!ApplyDropToSurface(pick, drop, keys)) {
        return false;
    }
    // An effect drop carries an effect id and does not dress the accessory in a new picture, so it
    // leaves the name alone.
    if (drop.kind == DropKind::kCustomMaterial && !drop.effect) {
        NameAccessoryAfterItem(pick, infoFile);
    }
    return true;
}

} // namespace

bool ApplyMaterialAt3D(int x, int y, int32_t textureId) {
    // Negative numbers are the range of palette references, which come in through
    // ApplyPaletteEntryAt3D instead. Zero passes and leaves the surface's texture as it is.
    if (textureId < 0) {
        return false;
    }
    return DropAt(x, y, {DropKind::kLibraryMaterial, textureId, kNoColour, {100, 100}, 0});
}

bool ApplyColorAt3D(int x, int y, COLORREF rgb, bool fromPaint, int16_t paintNumber) {
    // Multiplying by 257 spreads 0 to 255 over the full 16 bits: 255 becomes 65535 and 128 becomes
    // 32896. Dividing by 257 gives the byte back exactly.
    const RGB16 colour = {(uint16_t)(GetRValue(rgb) * 257), (uint16_t)(GetGValue(rgb) * 257),
                          (uint16_t)(GetBValue(rgb) * 257)};
    MaterialDrop drop = {DropKind::kColour, 0, colour, {100, 100}, 0};
    if (fromPaint) {
        drop.scale[0] = -1;
        drop.scale[1] = paintNumber;
    }
    return DropAt(x, y, drop);
}

bool ApplyPaletteEntryAt3D(int x, int y, int32_t paletteRef) {
    // The reference is checked before it is turned into an entry number, -(-1005) - 1000 = 5, so
    // an ordinary texture id is never looked up as an entry.
    const PaletteEntry* entry = IsPaletteRef(paletteRef) ? FindPaletteEntry(-paletteRef - kPaletteRefBase) : nullptr;
    if (!entry || ResolvePaletteTexture(paletteRef) < 0) {
        return false;
    }
    MaterialDrop drop = {DropKind::kPaletteEntry, paletteRef, kNoColour, {100, 100}, 0};
    // A colour entry brings its own scale pair, which can hold the paint mark. Other entries keep
    // 100 per cent.
    if (entry->kind == kPaletteEntryColour) {
        drop.scale[0] = entry->scaleX;
        drop.scale[1] = entry->scaleY;
    }
    return DropAt(x, y, drop);
}

bool ApplyCustomMaterialAt3D(int x, int y, const CustomLibraryItem& item) {
    if (!LibraryRootFolder()) {
        return false;
    }
    // The item's id stands in the texture field for now. An effect keeps it there, while a
    // material replaces it below with the id its file name is registered under.
    MaterialDrop drop = {DropKind::kCustomMaterial, item.id, kNoColour, {100, 100}, 0};
    if (item.category == kEffectsLibraryCategory) {
        if (item.id < 1 || item.id > kLastEffect) {
            return false;
        }
        // Id 200 still goes to effect A and 201 is the first of effect B. The id itself is passed
        // on unchanged.
        drop.effect = item.id <= kLastEffectA ? 1 : 2;
    } else {
        Document* doc = g_App.currentDocument;
        if (!doc || !doc->settings || !item.textureFile) {
            return false;
        }
        drop.texture = RegisterTextureName(item.textureFile);
        // Zero or less counts as a failed registration. Going on with 0 would change the colour
        // and scale but leave the old texture in place.
        if (drop.texture <= 0) {
            return false;
        }
    }
    return DropAt(x, y, drop, item.infoFile);
}

bool ReadPickedMaterial(const SurfacePick& pick, int32_t* texture, RGB16* colour, int16_t* scale) {
    Document* doc = g_App.currentDocument;
    const DesignSettings* s = doc ? doc->settings : nullptr;
    if (!s || !texture || !colour || !scale) {
        return false;
    }
    switch (pick.what) {
    case PickedSurface::kNothing:
        return false;
    case PickedSurface::kBackdrop:
        *texture = s->DefaultTextureId;
        *colour = s->SkyColor;
        return true;
    // The ground has a texture alone. Colour and scale keep what the caller put there, so callers
    // must set them beforehand.
    case PickedSurface::kGround:
        *texture = s->TerrainTextureId;
        return true;
    case PickedSurface::kRecord:
        break;
    }
    // For a record the outputs may already be written when the result turns out false for want of
    // an owner, so a caller must not use them after a false.
    SceneRecord* record = pick.record;
    if (!record) {
        return false;
    }
    const SlotRefs refs = ShownSlot(record);
    if (refs.texture) {
        *texture = *refs.texture;
    }
    if (refs.colour) {
        *colour = *refs.colour;
    }
    if (refs.scale) {
        scale[0] = refs.scale[0], scale[1] = refs.scale[1];
    }
    const PlanObject* subject = record->subjectObject;
    // A door's or window's body overrides what the slot gave, using the line colour and the fifth
    // scale pair. Record kinds 1 and 2 keep the slot's values.
    if (IsOpening(subject) && record->objectKind != 1 && record->objectKind != 2) {
        *texture = subject->Material;
        *colour = subject->LineColour;
        scale[0] = subject->TextureScales[4][0], scale[1] = subject->TextureScales[4][1];
    }
    const PlanObject* owner = record->ownerObject;
    if (owner && (owner->Kind == ObjectKind::Plant || owner->Kind == kSubkindCustomPlant)) {
        // The eye dropper then selects that plant in its library rather than a material.
        g_EyeDropperPlant = record->ownerObject;
    }
    return owner != nullptr;
}

bool PickColorAt3D(int x, int y, int32_t* texture, RGB16* colour, int16_t* scale) {
    Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings || !texture || !colour || !scale) {
        return false;
    }
    // Shift skips the surface pick altogether, so neither a texture reference nor a plant can come
    // out of this branch.
    if (IsKeyDownNow(VK_SHIFT)) {
        HWND view = View3DWindow();
        HDC dc = view ? GetDC(view) : nullptr;
        if (!dc) {
            return false;
        }
        const COLORREF pixel = GetPixel(dc, x, y);
        ReleaseDC(view, dc);
        *texture = 0;
        *colour = {(uint16_t)(GetRValue(pixel) * 257), (uint16_t)(GetGValue(pixel) * 257),
                   (uint16_t)(GetBValue(pixel) * 257)};
        scale[0] = scale[1] = 100;
        return true;
    }
    ReadModifierKeys();
    SurfacePick pick;
    // Ctrl is tested in g_ToolModifiers, which is why ReadModifierKeys is called just before,
    // while Shift above is asked of the keyboard directly.
    if (!PickSurfaceAt3D(x, y, (g_ToolModifiers & kCtrlModifier) != 0, &pick)) {
        return false;
    }
    return ReadPickedMaterial(pick, texture, colour, scale);
}

namespace {

// The word a standard trim code sets, and whether it is the top word: one family per side at a
// time, so the value replaces the whole word. False for a code the library does not have.
bool TrimWord(int32_t code, int32_t* value, bool* top) {
    // The hundreds give the family and the rest the index: 203 is family 2, index 3.
    const int32_t family = code / 100, index = code % 100;
    if (family < 1 || family > 4 || index < 0 || index > 4) {
        return false;
    }
    *top = family == 4;
    // Index 4 clears the word, so 104, 204 and 304 remove the base trim and 404 the top trim.
    if (index == 4) {
        *value = 0;
        return true;
    }
    // The index shifts a style bit beside the family's fixed bits: 103 gives 3 | 64 = 67, 201
    // gives 4 | 256 = 260 and 302 gives 2048 | 16384 = 18432. Family 4 shares the first family's
    // bits but goes into the top word.
    switch (family) {
    case 2: *value = 4 | (128 << index); break;
    case 3: *value = 2048 | (4096 << index); break;
    default: *value = 3 | (8 << index); break;
    }
    return true;
}

// Drops the own moulding of the picked side of an opening: side A for record kind 1, else B.
void DropOwnMoulding(OpeningRecord* opening, bool sideA) {
    // A reference to the pointer in the record, so that clearing it after the free reaches the
    // opening and leaves no dangling moulding behind.
    PlanObject*& moulding = sideA ? opening->sideAMoulding : opening->sideBMoulding;
    (sideA ? opening->sideAOwnMoulding : opening->sideBOwnMoulding) = 0;
    if (moulding) {
        FreePlanObject(moulding);
        moulding = nullptr;
    }
}

} // namespace

bool ApplyTrimCodeToSurface(const SurfacePick& pick, int32_t trimCode) {
    if (trimCode < 0 || pick.what != PickedSurface::kRecord || !pick.record) {
        return false;
    }
    SceneRecord* record = pick.record;
    PlanObject* owner = record->ownerObject;
    if (!owner) {
        return false;
    }
    if (owner->Kind == ObjectKind::Wall) {
        PlanObject* subject = record->subjectObject;
        if (!subject) {
            return false;
        }
        // Subject and owner are the same when the bare wall side was picked. Otherwise the subject
        // is something mounted on the wall.
        if (subject == owner) {
            WallTrim* trims = static_cast<WallTrim*>(record->trimRef);
            if (!trims) {
                return false;
            }
            int32_t value;
            bool top;
            // A code outside the library leaves the trim words and profiles alone, yet the wall is
            // still rebuilt and the drop counts as taken.
            if (TrimWord(trimCode, &value, &top)) {
                (top ? trims->profileFlag2 : trims->profileFlag1) = value;
                PlanObject*& profile = top ? trims->profile2 : trims->profile1;
                // The custom profile of the same edge goes with the new word. The profile of the
                // other edge stays, so a base trim does not disturb the top one.
                if (profile) {
                    FreePlanObject(profile);
                    profile = nullptr;
                }
                owner->Needs3DRebuild = 1;
            }
            RebuildWall3D(owner);
            return true;
        }
        PlanObject* target = subject;
        // A wall cabinet that has a parent is treated through it, because the opening record and
        // the refresh belong to the whole cabinet. Doors and windows stand for themselves.
        if (subject->Kind == ObjectKind::WallCabinet && subject->Parent) {
            target = subject->Parent;
        } else if (!IsOpening(subject) && subject->Kind != ObjectKind::WallCabinet) {
            return false;
        }
        OpeningRecord* opening = OpeningRecordOf(target);
        if (!opening) {
            return false;
        }
        DropOwnMoulding(opening, record->objectKind == 1);
        RefreshObject3D(target);
        return true;
    }
    if (IsOpening(owner) || owner->Kind == ObjectKind::WallCabinet) {
        OpeningRecord* opening = OpeningRecordOf(owner);
        if (!opening) {
            return false;
        }
        static const float kCasingWidths[4] = {3.0f, 4.0f, 6.0f, 8.0f};
        const int32_t family = trimCode / 100, index = trimCode % 100;
        // Families 1 and 4 choose a casing by width: 102 and 402 both set 6.0. Index 4 and the
        // other families change nothing here, but the opening is refreshed all the same.
        if ((family == 1 || family == 4) && index >= 0 && index <= 3 &&
            (record->objectKind == 1 || record->objectKind == 2)) {
            opening->trimWidth = kCasingWidths[index];
            DropOwnMoulding(opening, record->objectKind == 1);
        }
        RefreshObject3D(owner);
        return true;
    }
    return false;
}

bool ApplyMouldingAt3D(int x, int y, int32_t trimCode) {
    Document* doc = g_App.currentDocument;
    if (trimCode < 0 || !doc || !doc->settings) {
        return false;
    }
    SurfacePick pick;
    if (!PickSurfaceAt3D(x, y, false, &pick)) {
        return false;
    }
    return ApplyTrimCodeToSurface(pick, trimCode);
}

bool ApplyTrimProfileToSurface(const SurfacePick& pick, int32_t trimIndex) {
    SceneRecord* record = pick.what == PickedSurface::kRecord ? pick.record : nullptr;
    PlanObject* wall = record ? record->ownerObject : nullptr;
    PlanObject* subject = record ? record->subjectObject : nullptr;
    if (trimIndex < 0 || !wall || wall->Kind != ObjectKind::Wall || !subject) {
        return false;
    }
    if (subject == wall) {
        // Without trim data there is nowhere to install the profile, so the wall is just rebuilt.
        if (record->trimRef) {
            LoadTrimProfile(wall, false, static_cast<WallTrim*>(record->trimRef));
        }
        RebuildWall3D(wall);
        return true;
    }
    PlanObject* target = subject;
    if (subject->Kind == ObjectKind::WallCabinet) {
        target = subject->Parent ? subject->Parent : subject;
    } else if (!IsOpening(subject)) {
        return false;
    }
    if (OpeningRecordOf(target)) {
        // The flag picks side A for record kind 1 and side B otherwise, the same test that
        // DropOwnMoulding is called with.
        LoadTrimProfile(target, record->objectKind == 1, nullptr);
    }
    RefreshObject3D(target);
    return true;
}

bool ApplyMouldingAt3DB(int x, int y, int32_t trimIndex) {
    Document* doc = g_App.currentDocument;
    if (trimIndex < 0 || !doc || !doc->settings) {
        return false;
    }
    SurfacePick pick;
    if (!PickSurfaceAt3D(x, y, false, &pick)) {
        return false;
    }
    // Subject and owner agree on a bare wall side. The modifier keys are read for that case alone,
    // before the profile is installed.
    if (pick.what == PickedSurface::kRecord && pick.record && pick.record->subjectObject == pick.record->ownerObject) {
        ReadModifierKeys();
    }
    return ApplyTrimProfileToSurface(pick, trimIndex);
}

PlanObject* TakeEyeDropperPlant() {
    PlanObject* plant = g_EyeDropperPlant;
    // Cleared on the way out, so one read plant is handed over once.
    g_EyeDropperPlant = nullptr;
    return plant;
}
