// Drops on the 3D view: the direct write through the picked record's references, then the
// spreading by the owner's kind, so that a surface and the surfaces built with it keep one finish.
#include "view3d/material_application.h"

#include <windows.h>

#include <vector>

#include "building/room_sets.h"
#include "core/app_state.h"
#include "core/design_settings.h"
#include "core/document.h"
#include "core/groups.h"
#include "core/meshes.h"
#include "core/needs_materials.h"
#include "core/needs_roofs.h"
#include "core/needs_scene.h"
#include "core/needs_shell.h"
#include "core/needs_site.h"
#include "core/needs_walls.h"
#include "core/opening_record.h"
#include "core/path_points.h"
#include "core/plan_object.h"
#include "plan/tool_modifiers.h"
#include "view3d/scene_records.h"
#include "view3d/texture_paths.h"
#include "view3d/texture_sizes.h"
#include "view3d/view_window.h"

namespace {

// Applies a texture, colour, palette entry or trim code to the surface under a point of the 3D
// view, and reads a surface's finish back. The entry points for finishes build a MaterialDrop and
// hand it to DropAt, which picks the surface; ApplyDropToSurface then writes through the record's
// references and spreads the finish by the owner's kind. Generated parts and the 3D object are
// renewed after the writes, since they are built from the changed fields. Trim codes take their
// own path through ApplyTrimCodeToSurface. An open document with settings is required throughout.
constexpr RGB16 kNoColour = {0xFFFF, 0xFFFF, 0xFFFF};
constexpr int32_t kMeshLocked = 1;
// Milliseconds, compared with GetTickCount.
constexpr DWORD kLockedCursorTime = 500;
// Parts of stairs and decks by their subkind.
constexpr int32_t kTreadPart = 156, kStringerPart = 192, kRiserPart = 193;
constexpr int32_t kFenceBoards = 154, kFencePosts = 155;

// Each pointer may be null, which skips that field, and a non-null scale must point to two values.
// The texture is written only when the drop says so; colour and scale are replaced regardless.
void WriteTriple(int32_t* texture, RGB16* colour, int16_t* scale, const MaterialDrop& drop) {
    if (texture && drop.writesTexture) {
        *texture = drop.texture;
    }
    if (colour) {
        *colour = drop.colour;
    }
    if (scale) {
        scale[0] = drop.scale[0];
        scale[1] = drop.scale[1];
    }
}

// Materials 1 to 4 of an object, and its body (texture in Material, colour in the line and the
// fill colours, scale in the fifth pair).
void WriteObjectMaterial(PlanObject* obj, int n, const MaterialDrop& drop) {
    // The numbering is shifted by one: material 1 is Material2 with TextureScales[0], and material
    // 4 is Material5 with TextureScales[3]. Any other number writes nothing.
    switch (n) {
    case 1: WriteTriple(&obj->Material2, &obj->Colour2, obj->TextureScales[0], drop); break;
    case 2: WriteTriple(&obj->Material3, &obj->Colour3, obj->TextureScales[1], drop); break;
    case 3: WriteTriple(&obj->Material4, &obj->Colour4, obj->TextureScales[2], drop); break;
    case 4: WriteTriple(&obj->Material5, &obj->Colour5, obj->TextureScales[3], drop); break;
    default: break;
    }
}

// With fillColourOnly the line colour keeps its value, while texture, fill colour and scale still
// change.
void WriteBody(PlanObject* obj, const MaterialDrop& drop, bool fillColourOnly) {
    WriteTriple(&obj->Material, &obj->FillColour, obj->TextureScales[4], drop);
    if (!fillColourOnly) {
        obj->LineColour = drop.colour;
    }
}

enum class Sides { kBoth, kSideA, kSideB };

// Side A is a point's first material, colour and scale pair, and side B the second. A null object
// or one without points is left alone, and firstPointOnly ends the loop after one round.
void WriteSides(PlanObject* obj, const MaterialDrop& drop, Sides sides, bool firstPointOnly = false) {
    for (PathPoint* p = obj ? obj->FirstPoint : nullptr; p; p = firstPointOnly ? nullptr : p->Next) {
        if (sides != Sides::kSideB) {
            WriteTriple(&p->Material, &p->Colour, p->TextureScales[0], drop);
        }
        if (sides != Sides::kSideA) {
            WriteTriple(&p->Material2, &p->Colour2, p->TextureScales[1], drop);
        }
    }
}

// A shared colour and the sides: the parts of one painted group.
void WriteColoursAndSides(PlanObject* obj, const MaterialDrop& drop) {
    obj->FillColour = obj->LineColour = drop.colour;
    WriteSides(obj, drop, Sides::kBoth);
}

// Every member of the object's outermost group (the object itself when it is in none), refreshed.
template <typename Write> void ForEachMember(PlanObject* obj, Write write) {
    // An object that stands alone is written but not refreshed here, so the caller has to do that.
    // In a group the members are written and refreshed one by one, while the root itself is not
    // written.
    PlanObject* root = GetRootObject(obj);
    if (!root || root == obj || !root->FirstChild) {
        write(obj);
        return;
    }
    for (PlanObject* member = root->FirstChild; member; member = member->Next) {
        write(member);
        RefreshObject3D(member);
    }
}

// The texture's own size as the scale pair: openings and skylights take pictures at their size.
void WriteNaturalSize(int16_t* scale, int32_t texture) {
    if (!scale) {
        return;
    }
    // A palette reference has to become a texture number first, as the comparison with
    // kFirstCustomTexture and both size lookups work on real numbers.
    if (IsPaletteRef(texture)) {
        texture = ResolvePaletteTexture(texture);
    }
    // The size that remains if a lookup fills in nothing.
    int32_t width = 100, height = 100;
    if (texture >= kFirstCustomTexture) {
        GetCustomTextureSize(texture, &width, &height);
    } else {
        GetTextureSize(texture, &width, &height);
    }
    scale[0] = (int16_t)width;
    scale[1] = (int16_t)height;
}

bool IsLockedMesh(const PlanObject* owner) {
    // The lock is read from IntParams[0] only after kind and subkind have shown that the group is
    // an imported mesh.
    return owner->Kind == ObjectKind::Group && owner->Subkind == kSubkindImportedMesh && owner->IntParams[0] == kMeshLocked;
}

// The locked cursor for half a second, then the cursor before.
void ShowLockedCursor() {
    HCURSOR before = SetCursor(LoadCursor(nullptr, IDC_NO));
    const DWORD start = GetTickCount();
    // The calling thread sleeps through this and handles no messages meanwhile. Unsigned
    // subtraction stays right when the tick count wraps: from 0xFFFFFF00 to 0x00000100 is 512.
    while (GetTickCount() - start < kLockedCursorTime) {
        Sleep(10);
    }
    SetCursor(before);
}

// Pointers to where a record's finish is stored, not copies: writing through them changes the
// owner of the field. Any of them may be null.
struct SlotRefs {
    int32_t* texture;
    RGB16* colour;
    int16_t* scale;
};

// Ordinary records show the A references and every other class the B references. Writing, natural
// size and reading back all go through here, so they agree on the side.
SlotRefs ShownSlot(SceneRecord* record) {
    if (record->recordClass == kSceneClassOrdinary) {
        return {record->textureRefA, record->colourRefA, record->scaleRefA};
    }
    return {record->textureRefB, record->colourRefB, record->scaleRefB};
}

// The fields before a write, to put them back where a kind keeps its parts elsewhere (decks).
struct SlotValues {
    int32_t texture;
    RGB16 colour;
    int16_t scale[2];
};

SlotValues ReadSlot(const SlotRefs& refs) {
    // Fields without a reference stay zero. That is harmless as long as RestoreSlot gets the same
    // references, since it skips the same null pointers.
    SlotValues v = {};
    if (refs.texture) {
        v.texture = *refs.texture;
    }
    if (refs.colour) {
        v.colour = *refs.colour;
    }
    if (refs.scale) {
        v.scale[0] = refs.scale[0], v.scale[1] = refs.scale[1];
    }
    return v;
}

void RestoreSlot(const SlotRefs& refs, const SlotValues& v) {
    if (refs.texture) {
        *refs.texture = v.texture;
    }
    if (refs.colour) {
        *refs.colour = v.colour;
    }
    if (refs.scale) {
        refs.scale[0] = v.scale[0], refs.scale[1] = v.scale[1];
    }
}

// Accepts null, so callers can pass a record's subject unchecked.
bool IsOpening(const PlanObject* obj) {
    return obj && (obj->Kind == ObjectKind::Door || obj->Kind == ObjectKind::Window);
}

// Wall rows: each ends the drop with its own refresh.
void SpreadOnWall(SceneRecord* record, PlanObject* wall, const MaterialDrop& drop, bool colourOnly) {
    PlanObject* subject = record->subjectObject;
    // The wall's own face was already written through the references, so only the rebuild is left.
    if (!subject || subject == wall) {
        RebuildWall3D(wall);
        return;
    }
    if (IsOpening(subject)) {
        const int16_t kind = record->objectKind;
        // For these two record kinds the references already took the finish, and only the scale is
        // corrected to the picture's size. A colour drop skips that, because a paint keeps its
        // number in the scale pair. Other kinds belong to the body of the opening.
        if (kind == 1 || kind == 2) {
            if (!colourOnly) {
                WriteNaturalSize(ShownSlot(record).scale, drop.texture);
            }
        } else {
            WriteBody(subject, drop, colourOnly);
        }
        // The attachments are laid out before the refresh, so that the redrawn object shows the
        // new layout.
        LayoutWallAttachments(subject);
        RefreshObject3D(subject);
        return;
    }
    if (subject->Kind == ObjectKind::WallSymbol) {
        // A source object other than the symbol itself is one of its parts. A positive PartGroup
        // takes all generated parts with that number along; otherwise the part changes alone.
        PlanObject* part = record->sourceObject != subject ? record->sourceObject : nullptr;
        if (part && part->PartGroup > 0) {
            for (PlanObject* p = subject->GeneratedParts; p; p = p->Next) {
                if (p->PartGroup == part->PartGroup) {
                    WriteColoursAndSides(p, drop);
                }
            }
        } else if (part) {
            WriteColoursAndSides(part, drop);
        }
        RefreshObject3D(part ? subject : wall);
        return;
    }
    if (subject->Kind == ObjectKind::Accessory) {
        // Material 1, which is stored in Material2.
        WriteObjectMaterial(subject, 1, drop);
        LayoutWallAttachments(subject);
        RefreshObject3D(subject);
        return;
    }
    RefreshObject3D(wall);
}

void SpreadOnLibraryObject(SceneRecord* record, PlanObject* owner, const MaterialDrop& drop, uint32_t keys) {
    const bool ctrl = keys & kDropCtrl, shift = keys & kDropShift;
    // Ctrl and Shift paint the whole object, Ctrl alone its whole group. Without keys, an object
    // with no part group gets the side that was picked, and one with a part group shares the
    // finish with the members of equal PartGroup. Shift alone matches no branch, so just the
    // picked reference keeps the drop.
    if (ctrl && shift) {
        WriteColoursAndSides(owner, drop);
    } else if (ctrl) {
        ForEachMember(owner, [&](PlanObject* member) { WriteColoursAndSides(member, drop); });
    } else if (!shift && owner->PartGroup < 1) {
        // Ordinary records stand for side A and the fill colour, other classes for side B and the
        // line colour. This has to match the choice made in ShownSlot.
        if (record->recordClass == kSceneClassOrdinary) {
            owner->FillColour = drop.colour;
            WriteSides(owner, drop, Sides::kSideA);
        } else {
            owner->LineColour = drop.colour;
            WriteSides(owner, drop, Sides::kSideB);
        }
    } else if (!shift) {
        ForEachMember(owner, [&](PlanObject* member) {
            if (member->PartGroup == owner->PartGroup) {
                WriteColoursAndSides(member, drop);
            }
        });
    }
}

void SpreadOnDeck(SceneRecord* record, PlanObject* deck, const MaterialDrop& drop) {
    const PlanObject* subject = record->subjectObject;
    if (!subject) {
        return;
    }
    const int16_t kind = subject->Kind;
    // For these kinds the subkind selects the material: a tread (156) goes to material 4, which is
    // Material5. An unknown subkind changes nothing, yet the deck is still regenerated.
    if (kind == 39 || kind == 44) {
        switch (subject->Subkind) {
        case kTreadPart: WriteObjectMaterial(deck, 4, drop); break;
        case kStringerPart: WriteObjectMaterial(deck, 3, drop); break;
        case kRiserPart: WriteObjectMaterial(deck, 2, drop); break;
        default: break;
        }
    } else if (kind == 43 || kind == ObjectKind::Deck) {
        // The surface keeps its finish twice, on side A of the outline points and in material 1,
        // and both must stay equal.
        WriteSides(deck, drop, Sides::kSideA);
        WriteObjectMaterial(deck, 1, drop);
    } else {
        WriteBody(deck, drop, false);
    }
    RegenerateDeck(deck);
}

void SpreadOnMesh(SceneRecord* record, PlanObject* group, const MaterialDrop& drop, uint32_t keys) {
    MeshHead* head = MeshOf(group);
    // The cast holds for records of an imported mesh, and the one caller checks the subkind first.
    const MeshPart* picked = static_cast<const MeshPart*>(record->sourceData);
    // Without a key the picked part alone keeps the finish it got through the references.
    if (!head || !(keys & (kDropCtrl | kDropShift))) {
        return;
    }
    for (MeshPart* part = head->FirstPart; part; part = part->Next) {
        // Ctrl: the whole mesh; Shift: the parts of the picked part's material.
        if ((keys & kDropCtrl) || (picked && part->MaterialInts[0] == picked->MaterialInts[0])) {
            WriteTriple(&part->Material, &part->Colour, part->MaterialValues, drop);
        }
    }
}

} // namespace

// The order matters: refuse locked meshes, remember the old values, write through the references,
// spread by kind, then refresh. The result is false when there was nothing to write to or the mesh
// is locked.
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
        if (drop.writesTexture) {
            s->DefaultTextureId = drop.texture;
        }
        s->SkyColor = drop.colour;
        return true;
    case PickedSurface::kGround:
        // The ground takes the texture of a drop; its colour and scale are not used.
        if (drop.writesTexture) {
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
    // Must come before the first write, or a locked mesh would already have changed.
    if (owner && IsLockedMesh(owner)) {
        ShowLockedCursor();
        return false;
    }
    const SlotRefs refs = ShownSlot(record);
    // Read before the write below, because a deck needs the old values again.
    const SlotValues before = ReadSlot(refs);
    WriteTriple(refs.texture, refs.colour, refs.scale, drop);
    // A record without an owner has nothing to spread to or refresh, so the direct write completes
    // the drop.
    if (!owner) {
        return true;
    }
    owner->Needs3DRebuild = 1;
    PlanObject* subject = record->subjectObject;
    switch (owner->Kind) {
    case ObjectKind::Wall:
        // Returns at once, since SpreadOnWall has done the refresh that suits the picked part.
        SpreadOnWall(record, owner, drop, drop.colourMember);
        return true;
    case ObjectKind::Floor:
    case ObjectKind::Cutout:
        // Both sides of every outline point take the finish for a subject of this kind; for others
        // the direct write is enough. The strips are regenerated either way.
        if (subject && subject->Kind == 52) {
            WriteSides(owner, drop, Sides::kBoth);
        }
        RegenerateSideStrips(owner);
        break;
    case ObjectKind::Roof:
        if (subject) {
            switch (subject->Kind) {
            // The roof's first outline point holds the finish for both of these kinds, on side A
            // for 32 and side B for 33.
            case 32: WriteSides(owner, drop, Sides::kSideA, true); break;
            case 33: WriteSides(owner, drop, Sides::kSideB, true); break;
            case 35:
                // Written by hand because the fields are split: texture and scale lie in material
                // 2 of the roof, but the colour lies in Colour2 of its first point.
                // WriteObjectMaterial would put the colour into Colour3.
                if (drop.writesTexture) {
                    owner->Material3 = drop.texture;
                }
                owner->TextureScales[1][0] = drop.scale[0], owner->TextureScales[1][1] = drop.scale[1];
                if (owner->FirstPoint) {
                    owner->FirstPoint->Colour2 = drop.colour;
                }
                break;
            case 41: WriteObjectMaterial(owner, 1, drop); break;
            default: break;
            }
        }
        RegenerateRoof(owner);
        break;
    case ObjectKind::LibraryObject:
        SpreadOnLibraryObject(record, owner, drop, keys);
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
        // Boards use materials 1 and 2 together, so both are written to keep them alike. Posts use
        // material 3, and anything else is painted through the outline points.
        if (subject && subject->Subkind == kFenceBoards) {
            WriteObjectMaterial(owner, 1, drop);
            WriteObjectMaterial(owner, 2, drop);
        } else if (subject && subject->Subkind == kFencePosts) {
            WriteObjectMaterial(owner, 3, drop);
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
        // A deck keeps its parts' finishes in its own materials: the record's fields go back.
        RestoreSlot(refs, before);
        // Comes after the restore: if a reference points into the deck itself, restoring later
        // would undo the new finish.
        SpreadOnDeck(record, owner, drop);
        break;
    case ObjectKind::Group:
        // Other groups have no spreading and keep just the direct write.
        if (owner->Subkind == kSubkindImportedMesh) {
            SpreadOnMesh(record, owner, drop, keys);
        }
        break;
    default:
        break;
    }
    RefreshObject3D(owner);
    return true;
}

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

bool DropAt(int x, int y, const MaterialDrop& drop) {
    Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings) {
        return false;
    }
    // The keys are read at the moment of the drop and passed on, so the spreading doesn't depend
    // on the keyboard itself.
    const uint32_t keys = DropKeys();
    SurfacePick pick;
    if (!PickSurfaceAt3D(x, y, false, &pick)) {
        return false;
    }
    return ApplyDropToSurface(pick, drop, keys);
}

} // namespace

bool ApplyMaterialAt3D(int x, int y, int32_t textureId) {
    if (textureId < 0) {
        return false;
    }
    // Texture 0 is accepted but not written: the surface keeps its texture while its colour is
    // reset to kNoColour and its scale to 100 by 100.
    return DropAt(x, y, {textureId, textureId > 0, kNoColour, {100, 100}, false});
}

bool ApplyColorAt3D(int x, int y, COLORREF rgb, bool fromPaint, int16_t paintNumber) {
    // Multiplying by 257 spreads 8 bits over 16 without a gap at the top: 255 becomes 65535 and
    // 128 becomes 32896.
    const RGB16 colour = {(uint16_t)(GetRValue(rgb) * 257), (uint16_t)(GetGValue(rgb) * 257),
                          (uint16_t)(GetBValue(rgb) * 257)};
    // Texture 0 is really written here, so a colour replaces the texture that was there before.
    MaterialDrop drop = {0, true, colour, {100, 100}, true};
    if (fromPaint) {
        // A scale of -1 marks a paint, with its number in the second value, in place of a real
        // size.
        drop.scale[0] = -1;
        drop.scale[1] = paintNumber;
    }
    return DropAt(x, y, drop);
}

bool ApplyPaletteEntryAt3D(int x, int y, int32_t paletteRef) {
    if (!IsPaletteRef(paletteRef) || ResolvePaletteTexture(paletteRef) < 0) {
        return false;
    }
    // The reference itself is stored, not the texture it resolves to; resolving above only proves
    // that the entry exists.
    return DropAt(x, y, {paletteRef, true, kNoColour, {100, 100}, false});
}

// Fills only what the surface has: the ground sets the texture alone, and the backdrop leaves the
// scale. Callers should therefore give the outputs a starting value.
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
    case PickedSurface::kGround:
        *texture = s->TerrainTextureId;
        return true;
    case PickedSurface::kRecord:
        break;
    }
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
    // The body of an opening is read from the object instead, replacing what the references gave.
    // The fifth scale pair matches the one WriteBody fills.
    if (IsOpening(subject) && record->objectKind != 1 && record->objectKind != 2) {
        *texture = subject->Material;
        *colour = subject->LineColour;
        scale[0] = subject->TextureScales[4][0], scale[1] = subject->TextureScales[4][1];
    }
    // The outputs are filled even for a record without an owner, but the result is then false.
    return record->ownerObject != nullptr;
}

bool PickColorAt3D(int x, int y, int32_t* texture, RGB16* colour, int16_t* scale) {
    Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings || !texture || !colour || !scale) {
        return false;
    }
    // With Shift the colour is taken from the screen, so it includes the lighting, and the texture
    // is reported as 0.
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
    // Brings toolModifiers up to date before the Ctrl bit is tested below.
    ReadModifierKeys();
    SurfacePick pick;
    if (!PickSurfaceAt3D(x, y, (toolModifiers & kCtrlModifier) != 0, &pick)) {
        return false;
    }
    return ReadPickedMaterial(pick, texture, colour, scale);
}

namespace {

// The word a standard trim code sets, and whether it is the top word: one family per side at a
// time, so the value replaces the whole word. False for a code the library does not have.
bool TrimWord(int32_t code, int32_t* value, bool* top) {
    // The hundreds are the family and the rest the index: 203 gives 4 | (128 << 3) = 1028, and 101
    // gives 3 | (8 << 1) = 19. Index 4 clears the word, and 405 is refused.
    const int32_t family = code / 100, index = code % 100;
    if (family < 1 || family > 4 || index < 0 || index > 4) {
        return false;
    }
    *top = family == 4;
    if (index == 4) {
        *value = 0;
        return true;
    }
    switch (family) {
    case 2: *value = 4 | (128 << index); break;
    case 3: *value = 2048 | (4096 << index); break;
    default: *value = 3 | (8 << index); break;
    }
    return true;
}

// Drops the own moulding of the picked side of an opening: side A for record kind 1, else B.
void DropOwnMoulding(OpeningRecord* opening, bool sideA) {
    // A reference to the pointer, so that setting it to null changes the opening record. Without
    // that the record would keep pointing at freed memory.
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
        // The face of the wall itself: a known code replaces one of the two trim words and frees
        // the matching profile, so that the word alone decides. An unknown code changes no trim,
        // yet the wall is rebuilt and the result is true.
        if (subject == owner) {
            WallTrim* trims = static_cast<WallTrim*>(record->trimRef);
            if (!trims) {
                return false;
            }
            int32_t value;
            bool top;
            if (TrimWord(trimCode, &value, &top)) {
                (top ? trims->profileFlag2 : trims->profileFlag1) = value;
                PlanObject*& profile = top ? trims->profile2 : trims->profile1;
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
        // A cabinet with a parent hands the drop to the parent, whose opening record is then used;
        // one without a parent uses its own. Other subjects are refused before anything is
        // written.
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
        // Indexed by the last two digits of the code: 102 and 402 both give 6.
        static const float kCasingWidths[4] = {3.0f, 4.0f, 6.0f, 8.0f};
        const int32_t family = trimCode / 100, index = trimCode % 100;
        // The width changes only for these two families and on record kinds 1 and 2. In any other
        // case the opening is just refreshed, and the call still reports success.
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
