// Drops on the 3D view: the direct write through the picked record's references, then the
// spreading by the owner's kind, so that a surface and the surfaces built with it keep one finish.
#include <windows.h>

#include <cstdio>
#include <cstring>

#include "building/generation/child_regeneration.h"
#include "building/roofs/roof_plane_regeneration.h"
#include "building/roofs/roof_regeneration.h"
#include "building/roofs/room_roof_hooks.h"
#include "building/roofs/skylight_materials.h"
#include "building/rooms/custom_ceilings.h"
#include "building/site/pathway_regeneration.h"
#include "building/site/site_regeneration.h"
#include "building/stairs_decks/deck_regeneration.h"
#include "building/stairs_decks/railing_regeneration.h"
#include "building/stairs_decks/stairway_regeneration.h"
#include "content/textures/texture_paths.h"
#include "content/textures/texture_sizes.h"
#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_generation.h"
#include "core/needs/needs_scene.h"
#include "core/records/cabinet_record.h"
#include "core/records/document.h"
#include "core/records/groups.h"
#include "core/records/meshes.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/records/texture_names.h"
#include "core/settings/design_settings.h"
#include "view3d/drops/material_application.h"
#include "view3d/scene/reflection_defaults.h"
#include "view3d/scene/scene_records.h"

namespace {

constexpr int32_t kMeshLocked = 1;
// In milliseconds, compared with GetTickCount.
constexpr DWORD kLockedCursorTime = 500;
// Parts of stairs, railings and decks by their subkind.
constexpr int32_t kTreadPart = 156, kStringerPart = 192, kRiserPart = 193;
constexpr int32_t kFenceBoards = 154, kFencePosts = 155;
// Part kinds the rows test.
constexpr int16_t kStairPart = 39, kDeckStairPart = 44, kLandingPart = 43, kSideStrip = 52;
constexpr int16_t kRoofSurfacePart = 32, kRoofUnderPart = 33, kRoofEdgePart = 34, kRoofFasciaPart = 35;
constexpr int16_t kRoofGablePart = 41;
constexpr int16_t kCabinetDoorPanel = 215;
// Custom ceilings by their subkind, and their parts' number kept where a mesh keeps its lock.
constexpr int32_t kFlatCeiling = 3;

// Where one material lives: a texture, a colour, a scale pair and the two effect ids. A null
// field is not written.
struct MaterialFields {
    int32_t* texture;
    RGB16* colour;
    int16_t* scale;
    int32_t* effectA;
    int32_t* effectB;
};

// A library or custom material with id 0 leaves the texture as it is. A colour must write its 0,
// to take the old texture off, and a palette reference is negative, so both are let through by
// kind and not by value.
bool WritesTexture(const MaterialDrop& drop) {
    return drop.kind == DropKind::kColour || drop.kind == DropKind::kPaletteEntry || drop.texture > 0;
}

// All drops end up here, field by field. An effect returns early and so never touches texture,
// colour or scale. If the surface has no field for that effect, nothing is written.
void Write(const MaterialFields& f, const MaterialDrop& drop) {
    if (drop.effect) {
        int32_t* id = drop.effect == 1 ? f.effectA : f.effectB;
        if (id) {
            *id = drop.texture;
        }
        return;
    }
    if (f.texture && WritesTexture(drop)) {
        *f.texture = drop.texture;
    }
    // The colour is written for materials too. Their (0xFFFF, 0xFFFF, 0xFFFF) removes a colour
    // given earlier, which would otherwise stay beside the new texture.
    if (f.colour) {
        *f.colour = drop.colour;
    }
    if (f.scale) {
        f.scale[0] = drop.scale[0];
        f.scale[1] = drop.scale[1];
    }
}

// Materials 1 to 4 of an object (Material2 to Material5 with the first four scale pairs and
// effect pairs), and its body (texture in Material, colour in the fill colour, the fifth pairs).
MaterialFields ObjectMaterial(PlanObject* obj, int n) {
    // The effect ids lie in pairs, A before B: material 1 uses entries 0 and 1, material 3 entries
    // 4 and 5, and the body, as number 5, entries 8 and 9. Hence n must be from 1 to 5.
    int32_t* effects = obj->SurfaceMaterials + 2 * (n - 1);
    switch (n) {
    case 1: return {&obj->Material2, &obj->Colour2, obj->TextureScales[0], effects, effects + 1};
    case 2: return {&obj->Material3, &obj->Colour3, obj->TextureScales[1], effects, effects + 1};
    case 3: return {&obj->Material4, &obj->Colour4, obj->TextureScales[2], effects, effects + 1};
    case 4: return {&obj->Material5, &obj->Colour5, obj->TextureScales[3], effects, effects + 1};
    default: return {&obj->Material, &obj->FillColour, obj->TextureScales[4], effects, effects + 1};
    }
}

// The number that reaches the default case of ObjectMaterial. It must stay 5, since the effect
// pair is computed from it.
constexpr int kBody = 5;

void WriteMaterial(PlanObject* obj, int n, const MaterialDrop& drop) {
    if (obj) {
        Write(ObjectMaterial(obj, n), drop);
    }
}

// The body takes the colour in the line colour too, unless only the fill colour is asked for.
void WriteBody(PlanObject* obj, const MaterialDrop& drop, bool fillColourOnly) {
    // Write covers the fill colour. An effect must leave the line colour alone as well, which the
    // next test sees to.
    Write(ObjectMaterial(obj, kBody), drop);
    if (!fillColourOnly && !drop.effect) {
        obj->LineColour = drop.colour;
    }
}

// A segment's two sides; their effect ids pair up as (A of side A, A of side B, B of side A, B of
// side B), the order mirroring swaps them in.
MaterialFields SideA(PathPoint* p) {
    return {&p->Material, &p->Colour, p->TextureScales[0], &p->PartMaterials[0], &p->PartMaterials[2]};
}

MaterialFields SideB(PathPoint* p) {
    return {&p->Material2, &p->Colour2, p->TextureScales[1], &p->PartMaterials[1], &p->PartMaterials[3]};
}

enum class Sides { kBoth, kSideA, kSideB };

void WriteSides(PlanObject* obj, const MaterialDrop& drop, Sides sides, bool firstPointOnly = false) {
    // A null object has no points and is passed over, so callers may hand in a subject they have
    // not tested. With firstPointOnly the loop ends after one point.
    for (PathPoint* p = obj ? obj->FirstPoint : nullptr; p; p = firstPointOnly ? nullptr : p->Next) {
        if (sides != Sides::kSideB) {
            Write(SideA(p), drop);
        }
        if (sides != Sides::kSideA) {
            Write(SideB(p), drop);
        }
    }
}

// A shared colour and the sides: the parts of one painted group.
void WriteColoursAndSides(PlanObject* obj, const MaterialDrop& drop) {
    if (!drop.effect) {
        // Fill and line colour are set to the same value because both sides are painted. A drop on
        // one side alone sets just one of them, as SpreadOnLibraryObject does.
        obj->FillColour = obj->LineColour = drop.colour;
    }
    WriteSides(obj, drop, Sides::kBoth);
}

// Every member of the object's outermost group (the object itself when it is in none), refreshed.
template <typename Visit> void ForEachMember(PlanObject* obj, Visit visit) {
    PlanObject* root = GetRootObject(obj);
    // An object outside any group is visited but not refreshed here, because the owner's row ends
    // with a refresh of that same object.
    if (!root || root == obj || !root->FirstChild) {
        visit(obj);
        return;
    }
    for (PlanObject* member = root->FirstChild; member; member = member->Next) {
        visit(member);
        RefreshObject3D(member);
    }
}

// The parts of `parts` that share the picked part's part group, or the picked part alone.
void PaintPartGroup(PlanObject* parts, PlanObject* picked, const MaterialDrop& drop) {
    if (!picked) {
        return;
    }
    // Zero or less means no part group. Without this test an ungrouped part would match all other
    // ungrouped parts, and one drop would paint them together.
    if (picked->PartGroup <= 0) {
        WriteColoursAndSides(picked, drop);
        return;
    }
    for (PlanObject* p = parts; p; p = p->Next) {
        if (p->PartGroup == picked->PartGroup) {
            WriteColoursAndSides(p, drop);
        }
    }
}

// The texture's own size as the scale pair: openings and skylights take pictures at their size.
void WriteNaturalSize(int16_t* scale, int32_t texture) {
    if (!scale) {
        return;
    }
    // A palette reference is negative and no texture id, so it is turned into the texture behind
    // it before the size is asked for.
    if (IsPaletteRef(texture)) {
        texture = ResolvePaletteTexture(texture);
    }
    // 100 by 100 stands if the size lookup leaves the values untouched.
    int32_t width = 100, height = 100;
    if (texture >= kFirstCustomTexture) {
        GetCustomTextureSize(texture, &width, &height);
    } else {
        GetTextureSize(texture, &width, &height);
    }
    // The measured width and height replace the pair: a texture reported as 48 by 24 gives (48,
    // 24) in place of the drop's (100, 100).
    scale[0] = (int16_t)width;
    scale[1] = (int16_t)height;
}

bool IsLockedMesh(const PlanObject* owner) {
    return owner->Kind == ObjectKind::Group && owner->Subkind == kSubkindImportedMesh && owner->IntParams[0] == kMeshLocked;
}

// The locked cursor for half a second, then the cursor before.
void ShowLockedCursor() {
    HCURSOR before = SetCursor(LoadCursor(nullptr, IDC_NO));
    const DWORD start = GetTickCount();
    // This holds up the calling thread for the half second. The subtraction of unsigned tick
    // counts stays right even when the counter wraps.
    while (GetTickCount() - start < kLockedCursorTime) {
        Sleep(10);
    }
    SetCursor(before);
}

// The same choice of set A or B as for reading, here with the effect ids, so that Write can serve
// materials and effects alike.
MaterialFields ShownSlot(SceneRecord* record) {
    if (record->recordClass == kSceneClassOrdinary) {
        return {record->textureRefA, record->colourRefA, record->scaleRefA, record->effectRefsA[0],
                record->effectRefsA[1]};
    }
    return {record->textureRefB, record->colourRefB, record->scaleRefB, record->effectRefsB[0], record->effectRefsB[1]};
}

// The fields before a write, to put them back where a kind keeps its parts elsewhere (decks).
struct SlotValues {
    int32_t texture;
    RGB16 colour;
    int16_t scale[2];
    int32_t effectA, effectB;
};

SlotValues ReadSlot(const MaterialFields& f) {
    // Fields the surface does not have stay zero. RestoreSlot skips the same null pointers, so
    // those zeros are never written back.
    SlotValues v = {};
    if (f.texture) {
        v.texture = *f.texture;
    }
    if (f.colour) {
        v.colour = *f.colour;
    }
    if (f.scale) {
        v.scale[0] = f.scale[0], v.scale[1] = f.scale[1];
    }
    if (f.effectA) {
        v.effectA = *f.effectA;
    }
    if (f.effectB) {
        v.effectB = *f.effectB;
    }
    return v;
}

// Must be given the same field pointers as ReadSlot was, since a null there is what marks a value
// as not saved.
void RestoreSlot(const MaterialFields& f, const SlotValues& v) {
    if (f.texture) {
        *f.texture = v.texture;
    }
    if (f.colour) {
        *f.colour = v.colour;
    }
    if (f.scale) {
        f.scale[0] = v.scale[0], f.scale[1] = v.scale[1];
    }
    if (f.effectA) {
        *f.effectA = v.effectA;
    }
    if (f.effectB) {
        *f.effectB = v.effectB;
    }
}

bool IsOpening(const PlanObject* obj) {
    return obj && (obj->Kind == ObjectKind::Door || obj->Kind == ObjectKind::Window);
}

bool IsEffectA(const MaterialDrop& drop) {
    return drop.kind == DropKind::kCustomMaterial && drop.effect == 1;
}

// The drop handed to a cabinet's definition: the value, its scale and colour, or the effect.
void DropOnCabinetPart(PlanObject* part, const MaterialDrop& drop) {
    ApplyCabinetPartMaterial(drop.texture, drop.scale, &drop.colour, part, drop.effect != 0, drop.effect == 1,
                             drop.effect == 2);
}

// Wall rows: each ends the drop with its own refresh.
void SpreadOnWall(SceneRecord* record, PlanObject* wall, const MaterialDrop& drop) {
    PlanObject* subject = record->subjectObject;
    const bool colour = drop.kind == DropKind::kColour;
    // The bare wall side already has its finish from the direct write through the record, so
    // rebuilding is all that is left.
    if (!subject || subject == wall) {
        RebuildWall3D(wall);
        return;
    }
    if (IsOpening(subject)) {
        const int16_t kind = record->objectKind;
        if (kind == 1 || kind == 2) {
            // The direct write has just stored the drop's 100 per cent in this scale pair, and it
            // is replaced by the picture's own size. A colour has no picture, and an effect leaves
            // the scale untouched.
            if (!colour && !drop.effect) {
                WriteNaturalSize(ShownSlot(record).scale, drop.texture);
            }
        } else {
            // A colour goes into the fill colour alone, while a material also resets the line
            // colour.
            WriteBody(subject, drop, colour);
        }
        LayoutWallAttachments(subject);
        RefreshObject3D(subject);
        return;
    }
    if (subject->Kind == ObjectKind::WallSymbol) {
        // When the source is the symbol itself, no single part was picked. The part is then null,
        // PaintPartGroup does nothing, and the wall is refreshed instead of the symbol.
        PlanObject* part = record->sourceObject != subject ? record->sourceObject : nullptr;
        PaintPartGroup(subject->GeneratedParts, part, drop);
        RefreshObject3D(part ? subject : wall);
        return;
    }
    if (subject->Kind == ObjectKind::Accessory) {
        // The accessory's first material is written whichever of its surfaces was picked.
        WriteMaterial(subject, 1, drop);
        LayoutWallAttachments(subject);
        RefreshObject3D(subject);
        return;
    }
    if (subject->Kind == ObjectKind::WallCabinet) {
        if (record->subjectKind == ObjectKind::WallCabinet || record->subjectKind == kCabinetDoorPanel) {
            // Paint number 57 arrives as the scale pair (-1, 57). The mark is kept in the
            // cabinet's fifth pair as well as in the definition.
            if (colour && drop.scale[0] == -1) {
                subject->TextureScales[4][0] = -1;
                subject->TextureScales[4][1] = drop.scale[1];
            }
            DropOnCabinetPart(subject, drop);
        }
        // The group that holds the cabinet is laid out again, not the part alone. A part without a
        // parent falls back to refreshing the wall.
        PlanObject* target = subject->Subkind == kSubkindCabinetGroup ? subject : subject->Parent;
        if (target) {
            LayoutWallAttachments(target);
        }
        RefreshObject3D(target ? target : wall);
        return;
    }
    RefreshObject3D(wall);
}

void SpreadOnLibraryObject(SceneRecord* record, PlanObject* owner, const MaterialDrop& drop, uint32_t keys) {
    // Ctrl with Shift paints the whole picked object, Ctrl alone every member of its group, and no
    // key the picked side or the object's part group. Shift alone matches no branch, so just the
    // direct write remains.
    const bool ctrl = keys & kDropCtrl, shift = keys & kDropShift;
    if (ctrl && shift) {
        WriteColoursAndSides(owner, drop);
    } else if (ctrl) {
        ForEachMember(owner, [&](PlanObject* member) { WriteColoursAndSides(member, drop); });
    } else if (!shift && owner->PartGroup < 1) {
        // The record's class tells the side: the ordinary class is side A with the fill colour,
        // any other is side B with the line colour.
        const bool sideA = record->recordClass == kSceneClassOrdinary;
        if (!drop.effect) {
            (sideA ? owner->FillColour : owner->LineColour) = drop.colour;
        }
        WriteSides(owner, drop, sideA ? Sides::kSideA : Sides::kSideB);
    } else if (!shift) {
        // The picked object is itself one of the members compared, so it is painted along with the
        // rest of its part group.
        ForEachMember(owner, [&](PlanObject* member) {
            if (member->PartGroup == owner->PartGroup) {
                WriteColoursAndSides(member, drop);
            }
        });
    }
    // Runs whatever the keys were, since the object's reflection depends on the effect and not on
    // how far the drop was spread.
    if (IsEffectA(drop) && IsFlatTopLibraryObject(owner)) {
        SetReflectivityFromMaterial(drop.texture, owner);
    }
}

// Stair parts by subkind: tread, stringer, riser; other subkinds none.
int StairPartMaterial(int32_t subkind, const int (&byPart)[3]) {
    switch (subkind) {
    case kTreadPart: return byPart[0];
    case kStringerPart: return byPart[1];
    case kRiserPart: return byPart[2];
    default: return 0;
    }
}

bool IsStairPart(const PlanObject* subject) {
    return subject && (subject->Kind == kStairPart || subject->Kind == kDeckStairPart);
}

void SpreadOnStairway(SceneRecord* record, PlanObject* stairway, const MaterialDrop& drop) {
    PlanObject* subject = record->subjectObject;
    if (IsStairPart(subject)) {
        // The three numbers stand for tread, stringer and riser: a drop on a tread goes to
        // material 4, on a stringer to 1 and on a riser to 3. Zero, for other subkinds, writes
        // nothing.
        const int n = StairPartMaterial(subject->Subkind, {4, 1, 3});
        if (n) {
            WriteMaterial(stairway, n, drop);
        }
    } else if (subject && subject->Kind == kLandingPart) {
        WriteMaterial(stairway, 2, drop);
        if (IsEffectA(drop)) {
            SetReflectivityFromMaterial(drop.texture, stairway);
        }
    } else if (subject) {
        // An effect goes to the walking side only.
        WriteSides(stairway, drop, drop.effect ? Sides::kSideA : Sides::kBoth);
    }
    // Reached from all branches, even when no material was written, so the parts are rebuilt from
    // the stairway's present fields.
    RegenerateStairway(stairway);
}

void SpreadOnRailing(SceneRecord* record, PlanObject* railing, const MaterialDrop& drop) {
    const PlanObject* subject = record->subjectObject;
    if (subject) {
        // Parts other than treads, stringers and risers are the railing's first material, whichever
        // library the drop came from.
        const int n = StairPartMaterial(subject->Subkind, {4, 1, 2});
        // A zero from the lookup becomes 1. Unlike on a stairway, no part of a railing is left
        // out.
        WriteMaterial(railing, n ? n : 1, drop);
    }
    RegenerateRailing(railing);
}

void SpreadOnDeck(SceneRecord* record, PlanObject* deck, const MaterialDrop& drop) {
    const PlanObject* subject = record->subjectObject;
    // The caller has already put the record's fields back for a deck, so with no subject the drop
    // leaves the deck's finishes unchanged.
    if (!subject) {
        return;
    }
    if (IsStairPart(subject)) {
        // The order is again tread, stringer and riser, but a deck keeps stringers in material 3
        // and risers in 2, unlike a stairway or a railing.
        const int n = StairPartMaterial(subject->Subkind, {4, 3, 2});
        if (n) {
            WriteMaterial(deck, n, drop);
        }
    } else if (subject->Kind == kLandingPart || subject->Kind == ObjectKind::Deck) {
        // The surface finish is held twice, in side A of the segments and in material 1, and both
        // must agree.
        WriteSides(deck, drop, Sides::kSideA);
        WriteMaterial(deck, 1, drop);
        if (IsEffectA(drop)) {
            SetReflectivityFromMaterial(drop.texture, deck);
        }
    } else {
        // Deck parts that are neither stairs, landing nor surface share the body material, line
        // colour included.
        WriteBody(deck, drop, false);
    }
    RegenerateDeck(deck);
}

void SpreadOnMesh(SceneRecord* record, PlanObject* group, const MaterialDrop& drop, uint32_t keys) {
    MeshHead* head = MeshOf(group);
    const MeshPart* picked = static_cast<const MeshPart*>(record->sourceData);
    // With no key held, the direct write to the picked part is the whole drop. Effects are not
    // spread over a mesh either.
    if (!head || drop.effect || !(keys & (kDropCtrl | kDropShift))) {
        return;
    }
    for (MeshPart* part = head->FirstPart; part; part = part->Next) {
        // Ctrl: the whole mesh; Shift: the parts of the picked part's material.
        if ((keys & kDropCtrl) || (picked && part->MaterialInts[0] == picked->MaterialInts[0])) {
            // The effect pointers can be null here because effect drops have already returned
            // above.
            Write({&part->Material, &part->Colour, part->MaterialValues, nullptr, nullptr}, drop);
        }
    }
}

// A skylight on a roof: pictures on its glass (record kinds 1, 2, 4 and 5) at their own size, its
// frame in the body and the frame parts.
void SpreadOnSkylight(SceneRecord* record, PlanObject* skylight, const MaterialDrop& drop) {
    const int16_t kind = record->objectKind;
    if (kind == 1 || kind == 2 || kind == 4 || kind == 5) {
        // The picture itself came with the direct write, and its scale pair is corrected here.
        // Glass never reaches the frame writes below.
        if (drop.kind != DropKind::kColour && !drop.effect) {
            WriteNaturalSize(ShownSlot(record).scale, drop.texture);
        }
        return;
    }
    WriteBody(skylight, drop, false);
    SetOpeningMaterial(skylight, drop.texture, &drop.colour, drop.scale, drop.effect != 0, drop.effect == 1,
                       drop.effect == 2);
}

bool IsSkylight(const PlanObject* obj) {
    return obj && obj->Kind == ObjectKind::Skylight;
}

void SpreadOnRoof(SceneRecord* record, PlanObject* roof, const MaterialDrop& drop) {
    PlanObject* subject = record->subjectObject;
    PathPoint* first = roof->FirstPoint;
    const int16_t kind = subject ? subject->Kind : 0;
    if (IsSkylight(subject)) {
        SpreadOnSkylight(record, subject, drop);
    } else if (kind == kRoofSurfacePart) {
        // A roof's finish is read from its first point: side A for the top surface and side B for
        // the underside. The other points are left alone.
        WriteSides(roof, drop, Sides::kSideA, true);
    } else if (kind == kRoofUnderPart) {
        WriteSides(roof, drop, Sides::kSideB, true);
    } else if (kind == kRoofEdgePart && first && !drop.effect) {
        // The edges take a colour or a palette entry only, library textures keep their own.
        if (drop.kind == DropKind::kColour) {
            // The colour goes in without touching the texture. The scale pair follows it because
            // it may carry the paint mark.
            first->Colour2 = drop.colour;
            first->TextureScales[1][0] = drop.scale[0], first->TextureScales[1][1] = drop.scale[1];
        } else if (drop.kind == DropKind::kPaletteEntry) {
            roof->Material2 = drop.texture;
            first->Colour2 = drop.colour;
        }
    } else if (kind == kRoofFasciaPart) {
        // The fascia is put together from two places: texture and scale from the roof's second
        // material, the colour from the first point. Swapping the colour pointer lets Write handle
        // it in one go.
        MaterialFields fascia = ObjectMaterial(roof, 2);
        fascia.colour = first ? &first->Colour2 : nullptr;
        if (drop.kind == DropKind::kPaletteEntry) {
            // A null pointer makes Write skip the field, so a palette entry leaves the fascia's
            // scale as it was.
            fascia.scale = nullptr;
        }
        Write(fascia, drop);
        // Write has put the scale pair into the roof. A colour also needs it in the first point,
        // next to the colour it belongs to.
        if (drop.kind == DropKind::kColour && first) {
            first->TextureScales[1][0] = drop.scale[0], first->TextureScales[1][1] = drop.scale[1];
        }
    } else if (kind == kRoofGablePart) {
        WriteMaterial(roof, 1, drop);
    }
    RegenerateRoof(roof);
}

// A roof of a room's automatic roof takes the drop through the room, which passes it to every roof
// object it lists; true when the hook wrote something.
bool DropOnRoomRoof(PlanObject* roof, int32_t room, int slot, const MaterialDrop& drop) {
    switch (drop.kind) {
    case DropKind::kColour: {
        // The room hook takes 8-bit channels, so 65535 is brought down to 255.
        const COLORREF rgb = RGB(drop.colour.Red / 257, drop.colour.Green / 257, drop.colour.Blue / 257);
        // A first scale of -1 tells the hook that the colour is a paint, and the second value is
        // then its number.
        return ApplyRoomRoofColour(roof, room, rgb, drop.scale[0] == -1, drop.scale[1], slot);
    }
    case DropKind::kPaletteEntry:
        return ApplyRoomRoofMaterial(roof, room, drop.texture, 0, &drop.colour, slot);
    default:
        // For an effect the texture argument holds the effect id, and the three flags tell the
        // hook so.
        return ApplyRoomRoofTexture(roof, room, drop.texture, slot, drop.effect != 0, drop.effect == 1,
                                    drop.effect == 2);
    }
}

// What a freehand roof's row did: nothing (a room's hook refused), the room's hook wrote and
// refreshed the roofs, or the roof object itself changed.
enum class RoofSpread { kUnchanged, kRoomRoofs, kRoof };

RoofSpread SpreadOnFreehandRoof(SceneRecord* record, PlanObject* roof, const MaterialDrop& drop) {
    PlanObject* subject = record->subjectObject;
    if (IsSkylight(subject)) {
        SpreadOnSkylight(record, subject, drop);
        // A colour on a skylight leaves the roof's attachments as they are; the refresh in the
        // caller follows in either case.
        if (drop.kind != DropKind::kColour) {
            RegenerateRoofAttachments(roof);
        }
        return RoofSpread::kRoof;
    }
    // Zero or above means the roof belongs to a room's automatic roof, and the drop must go
    // through the room. Writing the roof alone would leave its sister roofs in the old finish.
    const int32_t room = FindRoomOfObject(roof);
    if (record->recordClass == kSceneClassOrdinary) {
        const SceneFace* face = record->firstFace;
        if (face) {
            // The underside faces away from the roof's own facing.
            const int16_t facing = subject ? subject->SubOption : 0;
            // With a facing of 1, a face whose vertical normal is -0.9 is the underside and one of
            // 0.9 the top. A facing of 0 meets neither condition, so the drop counts as one on the
            // top.
            const bool underside = (facing > 0 && face->normal[1] < 0.0f) || (facing < 0 && face->normal[1] > 0.0f);
            if (room >= 0) {
                return DropOnRoomRoof(roof, room, underside ? kRoofUndersideSlot : kRoofTopSlot, drop)
                           ? RoofSpread::kRoomRoofs
                           : RoofSpread::kUnchanged;
            }
            // Without a room, the top is kept in material 1, the underside in material 3 and the
            // edges in material 2.
            WriteMaterial(roof, underside ? 3 : 1, drop);
        }
    } else {
        if (room >= 0) {
            // Both soffit and edges come with the other record class, so the record's kind has to
            // tell them apart.
            const int slot = record->objectKind == kSceneKindRoofSoffit ? kRoofSoffitSlot : kRoofEdgeSlot;
            return DropOnRoomRoof(roof, room, slot, drop) ? RoofSpread::kRoomRoofs : RoofSpread::kUnchanged;
        }
        WriteMaterial(roof, 2, drop);
    }
    RegenerateRoofAttachments(roof);
    return RoofSpread::kRoof;
}

// These kinds have their generated parts rebuilt after the drop, without any further write to the
// owner's materials.
bool IsMountedSymbol(int16_t kind) {
    return kind == 68 || kind == 69 || kind == 71 || kind == 72 || (kind >= 79 && kind <= 82) || kind == 110 ||
           (kind >= 117 && kind <= 120) || (kind >= 146 && kind <= 152) || (kind >= 229 && kind <= 247);
}

// These kinds are painted part by part, through the part group of the picked part.
bool IsPartBuiltSymbol(int16_t kind) {
    return kind == 88 || kind == 98 || (kind >= 121 && kind <= 123);
}

void SpreadOnCeiling(SceneRecord* record, PlanObject* ceiling, const MaterialDrop& drop, uint32_t keys) {
    PlanObject* subject = record->subjectObject;
    if (keys & kDropCtrl) {
        // With Ctrl the picked part no longer matters: each ceiling of the group takes the drop in
        // all four materials and on both sides, then is regenerated.
        ForEachMember(ceiling, [&](PlanObject* member) {
            for (int n = 1; n <= 4; n++) {
                WriteMaterial(member, n, drop);
            }
            WriteSides(member, drop, Sides::kBoth);
            RegenerateCustomCeiling(member);
        });
        return;
    }
    // Without a subject the number is 0, which lies outside the ranges tested below, so no
    // material is written by part number.
    const int32_t partNumber = subject ? subject->IntParams[0] : 0;
    switch (ceiling->Subkind) {
    case kFlatCeiling:
        // The record's class separates the two finishes of a flat ceiling: material 1 for the
        // ordinary class, material 2 for the other.
        WriteMaterial(ceiling, record->recordClass == kSceneClassOrdinary ? 1 : 2, drop);
        // The sides of the picked part are painted along with the ceiling's material, so the part
        // shown and the stored finish agree.
        WriteSides(subject, drop, Sides::kBoth);
        break;
    case 180: case kSubkindBarrelEnd:
        WriteSides(subject, drop, Sides::kBoth);
        if (partNumber >= 1 && partNumber <= 3) {
            WriteMaterial(ceiling, partNumber, drop);
        }
        break;
    case 181:
    case 182:
        WriteMaterial(ceiling, 1, drop);
        WriteSides(subject, drop, Sides::kBoth);
        break;
    case kSubkindGableCeiling: case kSubkindHipCeiling:
        // The part's number is also the number of its material here, so a drop on part 3 goes to
        // material 3.
        if (partNumber >= 1 && partNumber <= 4) {
            WriteMaterial(ceiling, partNumber, drop);
        }
        break;
    default: break;
    }
}

// Island and wall cabinets: the definition of the cabinet the picked part belongs to.
void SpreadOnCabinetPart(SceneRecord* record, PlanObject* owner, const MaterialDrop& drop) {
    PlanObject* subject = record->subjectObject;
    // A picked side strip belongs to its cabinet, so the finish is put into the sides of the
    // owner.
    if (subject && subject->Kind == kSideStrip) {
        WriteSides(owner, drop, Sides::kBoth);
    }
    const int16_t code = record->subjectKind;
    // Other codes do not reach the cabinet's definition. They keep the direct write and get a
    // refresh.
    if (code == ObjectKind::IslandCabinet || code == ObjectKind::WallCabinet || code == kCabinetDoorPanel) {
        // A library material names the part picked; the others the cabinet object.
        DropOnCabinetPart(drop.kind == DropKind::kLibraryMaterial ? subject : owner, drop);
    }
    PlanObject* parent = subject ? subject->Parent : nullptr;
    // The refresh reaches as far as the cabinet does: the owner alone without a parent, the
    // parent's whole tree for an island, and a new layout on the wall for a wall cabinet.
    if (!parent) {
        RefreshObject3D(owner);
    } else if (owner->Kind == ObjectKind::IslandCabinet) {
        RebuildObjectTree3D(parent);
    } else {
        LayoutWallAttachments(parent);
        RefreshObject3D(parent);
    }
}

// A picture object of its own custom picture keeps the picture's full path, so that the design
// shows it wherever the library lies.
void SpreadOnPicture(PlanObject* picture, const MaterialDrop& drop) {
    if (drop.kind != DropKind::kCustomMaterial) {
        return;
    }
    // An effect id is no texture id, so looking up a file name for it would give the wrong
    // picture.
    if (!drop.effect) {
        const char* name = GetTextureNameById(drop.texture);
        const char* root = LibraryRootFolder();
        if (name && root && strlen(name) >= 4) {
            char path[MAX_PATH];
            const int n = snprintf(path, sizeof path, "%s\\Textures\\CustomTextures\\%s", root, name);
            // snprintf returns the length the full path needs. A result of MAX_PATH or more means
            // the path was cut off, and then the picture keeps its old path.
            char* copy = n > 0 && n < (int)sizeof path ? CopyText(path, "PicturePath") : nullptr;
            if (copy) {
                // Freed after the copy has succeeded, so the picture never ends up without a path
                // through a failed allocation.
                FreeRecord(picture->OwnedRecord);
                picture->OwnedRecord = copy;
            }
        }
    }
    for (int n = 1; n <= 3; n++) {
        WriteMaterial(picture, n, drop);
    }
    WriteSides(picture, drop, Sides::kBoth);
    RegenerateChildOutline(picture);
}

} // namespace

namespace {

// The owner-kind rows; false only where a room roof's hook changed nothing.
bool SpreadDropByOwnerKind(SceneRecord* record, PlanObject* owner, const MaterialDrop& drop, uint32_t keys) {
    PlanObject* subject = record->subjectObject;
    const int16_t kind = owner->Kind;
    // Rows that return have seen to their own refresh, and rows that break share the one at the
    // end. A new row must do one or the other, or the change will not show.
    switch (kind) {
    case ObjectKind::Wall:
        SpreadOnWall(record, owner, drop);
        return true;
    case ObjectKind::Floor:
    case ObjectKind::Cutout:
        // A strip along the edge stands for the sides of the whole floor or cutout, so all
        // segments take the finish.
        if (subject && subject->Kind == kSideStrip) {
            WriteSides(owner, drop, Sides::kBoth);
        }
        if (IsEffectA(drop) && subject && subject->Kind == ObjectKind::Floor) {
            SetReflectivityFromMaterial(drop.texture, owner);
        }
        RegenerateSideStrips(owner);
        break;
    case ObjectKind::Roof:
        SpreadOnRoof(record, owner, drop);
        break;
    case ObjectKind::FreehandRoof:
        switch (SpreadOnFreehandRoof(record, owner, drop)) {
        case RoofSpread::kUnchanged: return false;
        case RoofSpread::kRoomRoofs: return true;  // the room's hook regenerated and refreshed its roofs
        case RoofSpread::kRoof: break;
        }
        break;
    case ObjectKind::LibraryObject:
        SpreadOnLibraryObject(record, owner, drop, keys);
        break;
    case ObjectKind::RoomFloorSurface:
        // The direct write has already stored the finish. What remains is the reflectivity, for
        // effect A.
        if (IsEffectA(drop)) {
            SetReflectivityFromMaterial(drop.texture, owner);
        }
        break;
    case ObjectKind::Stairway:
        SpreadOnStairway(record, owner, drop);
        break;
    case ObjectKind::Railing:
        SpreadOnRailing(record, owner, drop);
        break;
    case ObjectKind::Pathway:
        WriteSides(owner, drop, Sides::kBoth);
        RegeneratePathway(owner);
        break;
    case ObjectKind::Edging:
        WriteSides(owner, drop, Sides::kBoth);
        RegenerateEdging(owner);
        break;
    case ObjectKind::Fence:
        // Boards are kept in two materials, which get the same finish. Posts use the third, and
        // any other part takes its finish from the segments.
        if (subject && subject->Subkind == kFenceBoards) {
            WriteMaterial(owner, 1, drop);
            WriteMaterial(owner, 2, drop);
        } else if (subject && subject->Subkind == kFencePosts) {
            WriteMaterial(owner, 3, drop);
        } else {
            WriteSides(owner, drop, Sides::kBoth);
        }
        RegenerateFence(owner);
        break;
    case ObjectKind::FillRegion:
    case ObjectKind::GroundFill:
        WriteSides(owner, drop, Sides::kBoth);
        break;
    case ObjectKind::Deck:
        SpreadOnDeck(record, owner, drop);
        break;
    case ObjectKind::Cabinet: {
        // The code decides which cabinets of the group are painted too. A side strip has a subkind
        // of its own that names no cabinet part, so the owner's code replaces it.
        int32_t partCode = subject ? subject->Subkind : owner->Subkind;
        if (subject && subject->Kind == kSideStrip) {
            WriteSides(owner, drop, Sides::kBoth);
            partCode = owner->Subkind;
        }
        ApplyMaterialToCabinetParts(partCode, drop, owner);
        break;
    }
    case ObjectKind::CustomCeiling:
        SpreadOnCeiling(record, owner, drop, keys);
        break;
    case ObjectKind::IslandCabinet:
    case ObjectKind::WallCabinet:
        SpreadOnCabinetPart(record, owner, drop);
        return true;
    case ObjectKind::VistaluxImage:
        SpreadOnPicture(owner, drop);
        break;
    case ObjectKind::Group:
        if (owner->Subkind == kSubkindImportedMesh) {
            SpreadOnMesh(record, owner, drop, keys);
        }
        break;
    default:
        if (IsMountedSymbol(kind)) {
            // Custom materials leave the fixtures of kinds 117 to 120 as they were drawn.
            const bool fixture = kind >= 117 && kind <= 120 && drop.kind == DropKind::kCustomMaterial;
            if (owner->GeneratedParts && !fixture) {
                RegenerateByKind(owner);
            }
        } else if (IsPartBuiltSymbol(kind) && !(keys & kDropShift)) {
            PaintPartGroup(owner->GeneratedParts, record->sourceObject != owner ? record->sourceObject : nullptr,
                           drop);
        }
        break;
    }
    RefreshObject3D(owner);
    return true;
}

} // namespace

bool ApplyDropToSurface(const SurfacePick& pick, const MaterialDrop& drop, uint32_t keys) {
    Document* doc = g_App.currentDocument;
    DesignSettings* s = doc ? doc->settings : nullptr;
    if (!s) {
        return false;
    }
    switch (pick.what) {
    case PickedSurface::kNothing:
        return false;
    case PickedSurface::kBackdrop:
        // An effect changes nothing on the backdrop, yet the drop still counts as taken. The
        // ground behaves the same way.
        if (!drop.effect) {
            if (WritesTexture(drop)) {
                s->DefaultTextureId = drop.texture;
            }
            // A material's "no colour" value lands here too and so replaces an earlier sky colour.
            s->SkyColor = drop.colour;
        }
        return true;
    case PickedSurface::kGround:
        if (!drop.effect && WritesTexture(drop)) {
            s->TerrainTextureId = (int16_t)drop.texture;
        }
        return true;
    case PickedSurface::kRecord:
        break;
    }
    SceneRecord* record = pick.record;
    if (!record) {
        return false;
    }
    PlanObject* owner = record->ownerObject;
    // Tested before the first write, so a locked mesh is left exactly as it was.
    if (owner && IsLockedMesh(owner)) {
        ShowLockedCursor();
        return false;
    }
    const MaterialFields shown = ShownSlot(record);
    // Has to come before the write, because both the deck and a refusing room roof need the
    // earlier values back.
    const SlotValues before = ReadSlot(shown);
    Write(shown, drop);
    // Nothing can be spread without an owner, so the direct write is the whole change.
    if (!owner) {
        return true;
    }
    if (owner->Kind == ObjectKind::Deck) {
        // A deck keeps its parts' finishes in its own materials: the record's fields go back,
        // effects included.
        RestoreSlot(shown, before);
    }
    // The flag is raised before the spreading because the rows refresh the owner themselves. Its
    // old value is kept so that a refused drop leaves no rebuild pending that was not there
    // before.
    const uint8_t rebuild = owner->Needs3DRebuild;
    owner->Needs3DRebuild = 1;
    if (!SpreadDropByOwnerKind(record, owner, drop, keys)) {
        // Nothing took the drop: the surface keeps what it showed.
        RestoreSlot(shown, before);
        owner->Needs3DRebuild = rebuild;
        return false;
    }
    return true;
}

// Cabinet definitions ---------------------------------------------------------------------------

namespace {

constexpr int32_t kCabinetBox = 4020, kCabinetDoors = 4021, kCabinetDrawers = 4022, kCabinetCountertop = 4023;
constexpr int32_t kCabinetBacksplash = 4024, kCabinetToeKick = 4025, kCabinetTop = 4026, kCabinetTopDoors = 4027;
constexpr int32_t kCabinetTopTrim = 4028, kCabinetCountertopEdge = 4029;
constexpr int16_t kBoxAndDoorsStyle = 4019, kIslandStyle = 4004;
constexpr int32_t kHardwarePart = 2;

// A style may stand in either of the two fields, so both are compared.
bool HasStyle(const CabinetRecord* cabinet, int16_t style) {
    return cabinet->baseStyle == style || cabinet->subStyle == style;
}

// Definition material (0 to 7) a part code is painted from; -1 for codes with none.
int DefinitionMaterial(int32_t code) {
    switch (code) {
    case kCabinetBox: return 0;
    case kCabinetDoors: return 1;
    case kCabinetDrawers: return 2;
    // Countertop and edge share one material, so they can never differ in finish.
    case kCabinetCountertop:
    case kCabinetCountertopEdge: return 3;
    case kCabinetBacksplash: return 4;
    case kCabinetToeKick: return 5;
    case kCabinetTop: return 6;
    case kCabinetTopDoors: return 7;
    default: return -1;
    }
}

CabinetMaterial* DefinitionSlot(CabinetRecord* cabinet, int index) {
    // The order must match the numbers given by DefinitionMaterial: index 3, for example, has to
    // be the countertop. The index is not checked, so callers must have sorted out -1 first.
    CabinetMaterial* slots[8] = {&cabinet->boxMaterial,     &cabinet->doorMaterial,       &cabinet->drawerMaterial,
                                 &cabinet->countertopMaterial, &cabinet->backsplashMaterial, &cabinet->toeKickMaterial,
                                 &cabinet->topCabMaterial,  &cabinet->topDoorMaterial};
    return slots[index];
}

// Writes the value (or the effect into its pair of surface ids: entry 1 + index) of one material.
void WriteDefinition(CabinetRecord* cabinet, int index, int32_t texture, const int16_t* scale, const RGB16& colour,
                     int effect) {
    if (effect) {
        // Effect pairs lie one place further on than the materials: the countertop, index 3, uses
        // pair 4.
        CabinetSurfacePair& pair = cabinet->partSurfaces[index + 1];
        (effect == 1 ? pair.primary : pair.secondary) = texture;
        return;
    }
    CabinetMaterial* m = DefinitionSlot(cabinet, index);
    m->textureId = texture;
    m->scaleX = scale[0];
    m->scaleY = scale[1];
    m->red = colour.Red;
    m->green = colour.Green;
    m->blue = colour.Blue;
}

bool BuiltFrom(const CabinetRecord* cabinet, int32_t code, int32_t member) {
    if (member == code) {
        return true;
    }
    const auto countertop = [](int32_t c) { return c == kCabinetCountertop || c == kCabinetCountertopEdge; };
    // The first two links run one way. A drop on the box (4020) also takes the doors (4021) in the
    // box-and-doors style, but a drop on the doors leaves the box alone. Countertop and edge take
    // each other's finish both ways.
    return (code == kCabinetBox && member == kCabinetDoors && HasStyle(cabinet, kBoxAndDoorsStyle)) ||
           (code == kCabinetTop && member == kCabinetTopTrim) || (countertop(code) && countertop(member));
}

// The pulls of a door or drawer front take the hardware's picture.
void PaintHardware(PlanObject* member, const CabinetRecord* cabinet) {
    // Whatever is neither door nor drawer gets the top doors' hardware, so this must be called for
    // those three kinds of front alone.
    const PlanObject* hardware = member->Subkind == kCabinetDoors     ? cabinet->doorHardware
                                 : member->Subkind == kCabinetDrawers ? cabinet->drawerHardware
                                                                      : cabinet->topDoorHardware;
    // No hardware, or hardware without a picture, leaves the pulls with the material they have.
    if (!hardware || hardware->Material2 == 0) {
        return;
    }
    for (PlanObject* pull = member->FirstChild; pull; pull = pull->Next) {
        // Pulls are told by their subkind. In the island style children with subkind 0 count as
        // pulls too.
        if (pull->Subkind == kHardwarePart || (pull->Subkind == 0 && HasStyle(cabinet, kIslandStyle))) {
            pull->Material2 = hardware->Material2;
            // The picture goes into the pull's material and into side A of its segments, so that
            // both agree.
            for (PathPoint* p = pull->FirstPoint; p; p = p->Next) {
                p->Material = hardware->Material2;
            }
        }
    }
}

} // namespace

void ApplyCabinetPartMaterial(int32_t textureId, const int16_t* scale, const RGB16* colour, PlanObject* part,
                              bool isEffect, bool isEffectA, bool isEffectB) {
    PlanObject* parent = part ? part->Parent : nullptr;
    if (!part || !scale || !colour || !CurrentDesignSettings() || !parent ||
        (parent->Subkind != kSubkindCabinetGroup && parent->Kind != ObjectKind::IslandCabinet) ||
        !parent->OwnedRecord) {
        return;
    }
    CabinetRecord* cabinet = static_cast<CabinetRecord*>(parent->OwnedRecord);
    const int32_t code = part->Subkind;
    const int index = DefinitionMaterial(code);
    // The flags become one number: 0 for a material, 1 for effect A, 2 for effect B. An effect
    // with neither flag set gives -1 and is turned away below, before anything is written.
    const int effect = !isEffect ? 0 : isEffectA ? 1 : isEffectB ? 2 : -1;
    if (index < 0 || effect < 0) {
        return;
    }
    WriteDefinition(cabinet, index, textureId, scale, *colour, effect);
    // In this style the doors share the finish of the box, so their definition is written too. It
    // has to match BuiltFrom, which repaints the door parts under the same condition.
    if (code == kCabinetBox && HasStyle(cabinet, kBoxAndDoorsStyle)) {
        WriteDefinition(cabinet, 1, textureId, scale, *colour, effect);
    }
    // Index 3 is the countertop, and its reflectivity is set on the whole cabinet and not on the
    // part.
    if (index == 3 && effect == 1) {
        SetReflectivityFromMaterial(textureId, parent);
    }
    // Wrapped as a drop so that the members can be written by the same Write and WriteSides as any
    // other surface.
    const MaterialDrop value = {DropKind::kLibraryMaterial, textureId, *colour, {scale[0], scale[1]}, (int8_t)effect};
    for (PlanObject* member = parent->FirstChild; member; member = member->Next) {
        // The definition is already up to date, so just those parts that share the finish are
        // painted and regenerated.
        if (!BuiltFrom(cabinet, code, member->Subkind)) {
            continue;
        }
        // A cabinet part shows the definition's finish in its second material and on side B.
        // Material 1 and side A are left as they are.
        Write(ObjectMaterial(member, 2), value);
        WriteSides(member, value, Sides::kSideB);
        RegenerateSideStrips(member);
        if (member->Subkind == kCabinetDoors || member->Subkind == kCabinetDrawers ||
            member->Subkind == kCabinetTopDoors) {
            PaintHardware(member, cabinet);
        }
    }
}

void ApplyMaterialToCabinetParts(int32_t partCode, const MaterialDrop& drop, PlanObject* owner) {
    PlanObject* root = GetRootObject(owner);
    // A cabinet outside a group has nothing to share the finish with. It keeps the direct write
    // alone.
    if (!root || (root->Kind != ObjectKind::Group && root->Subkind != kSubkindCabinetGroup)) {
        return;
    }
    for (PlanObject* member = root->FirstChild; member; member = member->Next) {
        const int32_t code = member->Subkind;
        // The code must be the same as that of the picked part and lie in 4020 to 4027 or 4041 to
        // 4043: a drop on 4021 paints all members with 4021 and none with 4022.
        if (member->Kind != ObjectKind::Cabinet || code != partCode ||
            !((code >= 4020 && code <= 4027) || (code >= 4041 && code <= 4043))) {
            continue;
        }
        WriteMaterial(member, 1, drop);
        WriteMaterial(member, 2, drop);
        WriteSides(member, drop, Sides::kBoth);
        // The strips are regenerated from the sides just written, and the refresh comes last so
        // that it shows them.
        RegenerateSideStrips(member);
        RefreshObject3D(member);
    }
}
