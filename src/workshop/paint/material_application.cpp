// The apply modes at work: which points of the design a drop on a face reaches, and what each
// kind of drop writes into them.
#include "workshop/paint/material_application.h"

#include "core/records/palettes.h"
#include "core/records/texture_names.h"
#include "workshop/app/workshop_ids.h"
#include "workshop/app/workshop_state.h"
#include "workshop/files/object_files.h"
#include "workshop/materials/texture_names.h"
#include "workshop/model/document.h"
#include "workshop/model/hit_testing.h"
#include "workshop/model/operations.h"
#include "workshop/model/records.h"
#include "workshop/view3d/mesh_records.h"
#include "workshop/view3d/render_meshes.h"

namespace workshop {

namespace {

constexpr RGB16 kWhite = {0xFFFF, 0xFFFF, 0xFFFF};
// Effects 1 to 200 and 201 to 400 are stored in separate links of a point. EffectLink chooses
// between them by this limit.
constexpr int32_t kLastFirstFamilyEffect = 200;
constexpr int32_t kLastEffect = 400;

// The full 16-bit components must be equal. A colour that differs by a single step in one
// component does not match.
bool SameColour(const RGB16& a, const RGB16& b) {
    return a.Red == b.Red && a.Green == b.Green && a.Blue == b.Blue;
}

void SetPercent(int16_t* target, const int16_t percent[2]) {
    target[0] = percent[0];
    target[1] = percent[1];
}

void WriteSideB(PathPoint* p, const SideContent& c) {
    p->materialB = c.material;
    p->colourB = c.colour;
    SetPercent(p->percentB, c.percent);
}

void WriteSideA(PathPoint* p, const SideContent& c) {
    p->materialA = c.material;
    p->colourA = c.colour;
    SetPercent(p->percentA, c.percent);
}

// The side of the picked point the face shows: A on path faces, B on every other.
bool ShowsSideA(const FacePick& pick) {
    return pick.mesh && pick.mesh->kind == kPathFaceKind;
}

void ShownSide(const FacePick& pick, int32_t* material, RGB16* colour) {
    const bool sideA = pick.tag == kPathFaceKind;
    *material = sideA ? pick.point->materialA : pick.point->materialB;
    *colour = sideA ? pick.point->colourA : pick.point->colourB;
}

// The 0-based row of the point in its shape (rows of pointCount / pointRows points, in list
// order); -1 when it is not in the list.
int RowOf(const PlanObject* shape, const PathPoint* point, int columns) {
    // Counted along the list: with 12 points in 3 rows there are 4 columns, and the point at index
    // 9 lies in row 9 / 4 = 2. Without usable columns a listed point is put in row 0.
    int index = 0;
    for (const PathPoint* p = shape->firstPoint; p; p = p->next, index++) {
        if (p == point) {
            return columns > 0 ? index / columns : 0;
        }
    }
    return -1;
}

int ColumnsOf(const PlanObject* shape) {
    // A shape without a row count is taken as one single row, so Wrap Segment then reaches all the
    // points that pointCount covers.
    return shape->pointRows > 0 ? shape->pointCount / shape->pointRows : shape->pointCount;
}

// The visitor receives the shape that directly owns the point, not the group the walk began with.
// ReplaceMatchingEffect relies on this to set the reflectivity of the right member.
template <typename Visit>
void ForEachPointDeep(PlanObject* shape, Visit visit) {
    for (PathPoint* p = shape->firstPoint; p; p = p->next) {
        visit(shape, p);
    }
    for (PlanObject* member = shape->firstChild; member; member = member->next) {
        ForEachPointDeep(member, visit);
    }
}

template <typename Visit>
void ForEachVisiblePoint(Visit visit) {
    if (!CurrentDocument) {
        return;
    }
    for (Layer* layer = CurrentDocument->FirstLayer; layer; layer = layer->next) {
        // A hidden layer is passed over with all its shapes, so the Matching modes leave its
        // points unchanged even where material and colour agree.
        if (!layer->visible) {
            continue;
        }
        for (PlanObject* shape = layer->firstShape; shape; shape = shape->next) {
            ForEachPointDeep(shape, visit);
        }
    }
}

// The points of the picked point's row (Wrap Segment) or of the whole shape (Wrap).
template <typename Visit>
void ForEachWrapPoint(const FacePick& pick, bool segmentOnly, Visit visit) {
    const int columns = ColumnsOf(pick.shape);
    // If the picked point is not in the shape's list the row is -1. No index gives that row, so a
    // segment run then visits nothing. Members of a group are not entered here, unlike in
    // ForEachPointDeep.
    const int row = segmentOnly ? RowOf(pick.shape, pick.point, columns) : -1;
    int index = 0;
    for (PathPoint* p = pick.shape->firstPoint; p; p = p->next, index++) {
        if (!segmentOnly || (columns > 0 && index / columns == row)) {
            visit(p);
        }
    }
}

// In the field names the letter stands for the effect's range and the digit for the side: effect
// 150 on side A goes to effectA1, effect 250 on side B to effectB2. Writing one range leaves the
// link of the other in place.
int32_t* EffectLink(PathPoint* p, int32_t effect, bool sideA) {
    if (effect <= kLastFirstFamilyEffect) {
        return sideA ? &p->effectA1 : &p->effectA2;
    }
    return sideA ? &p->effectB1 : &p->effectB2;
}

} // namespace

bool PickFaceIn(RenderMesh* faces, int x, int y, FacePick* pick) {
    *pick = FacePick{};
    if (!faces) {
        return false;
    }
    SnapHit hit = {};
    hit.x = x;
    hit.y = y;
    int16_t tag = 0;
    RenderMesh* mesh = HitTestFace(faces, &hit, &tag);
    if (!mesh || !hit.shape) {
        return false;
    }
    pick->mesh = mesh;
    pick->tag = tag;
    pick->shape = hit.shape;
    // The mesh's point may be null and the pick still succeeds, because Grouped needs only the
    // shape. Code using the point has to test it first.
    pick->point = mesh->point;
    return true;
}

bool PickFaceAt(int x, int y, FacePick* pick) {
    *pick = FacePick{};
    if (!CurrentDocument || !CurrentSettings()) {
        return false;
    }
    return PickFaceIn(DrawnFaceList(), x, y, pick);
}

void SetGroupSides(PlanObject* shape, int32_t material, const RGB16& colour, const int16_t percent[2]) {
    if (!shape) {
        return;
    }
    // Both sides of all points are written, including those of nested members, whichever side was
    // picked.
    ForEachPointDeep(shape, [&](PlanObject*, PathPoint* p) {
        p->materialA = p->materialB = material;
        p->colourA = p->colourB = colour;
        SetPercent(p->percentA, percent);
        SetPercent(p->percentB, percent);
    });
}

void ReplaceMatchingMaterial(int32_t oldMaterial, const RGB16& oldColour, int32_t newMaterial,
                             const RGB16& newColour, const int16_t percent[2]) {
    ForEachVisiblePoint([&](PlanObject*, PathPoint* p) {
        // Both sides are tested before either is written, so a side that now matches because the
        // other was just painted is not taken along.
        const bool sideA = p->materialA == oldMaterial && SameColour(p->colourA, oldColour);
        const bool sideB = p->materialB == oldMaterial && SameColour(p->colourB, oldColour);
        if (sideA) {
            p->materialA = newMaterial;
            p->colourA = newColour;
            SetPercent(p->percentA, percent);
        }
        if (sideB) {
            p->materialB = newMaterial;
            p->colourB = newColour;
            SetPercent(p->percentB, percent);
        }
    });
}

bool ApplySideContent(const FacePick& pick, const SideContent& content) {
    if (!pick.shape) {
        return false;
    }
    const int16_t mode = g_Workshop.materialApplyMode;
    if (mode == IDM_WS_APPLY_GROUPED) {
        // Grouped and Matching write spreadPercent, the other modes write percent. The two pairs
        // can differ, so content has to fill in both.
        SetGroupSides(GetRootObject(pick.shape), content.material, content.colour, content.spreadPercent);
    } else if (pick.point && mode == IDM_WS_APPLY_MATCHING) {
        // The old values are copied into locals because the replacement takes them by reference.
        // References into the picked point would change as soon as that point was painted, and
        // later points would be compared with the new content.
        int32_t oldMaterial = 0;
        RGB16 oldColour = {};
        ShownSide(pick, &oldMaterial, &oldColour);
        ReplaceMatchingMaterial(oldMaterial, oldColour, content.material, content.colour, content.spreadPercent);
    } else if (pick.point && mode == IDM_WS_APPLY_SINGLE) {
        // The mesh's own references: only the point whose material it shows changes.
        RenderMesh* m = pick.mesh;
        const bool sideA = ShowsSideA(pick);
        int32_t* material = sideA ? m->slotA.material : m->slotB.material;
        RGB16* colour = sideA ? m->colourA : m->colourB;
        int16_t* percent = sideA ? m->percentA : m->percentB;
        // Each reference may be null and is then skipped. Content with writeMaterial off, as made
        // for texture 0, keeps the material number here but still sets colour and percentages; the
        // other modes write the number regardless.
        if (material && content.writeMaterial) {
            *material = content.material;
        }
        if (colour) {
            *colour = content.colour;
        }
        if (percent) {
            SetPercent(percent, content.percent);
        }
    } else if (pick.point && ShowsSideA(pick)) {
        // The Wrap modes on a cap paint the outline's own side only.
        WriteSideA(pick.point, content);
    } else if (pick.point) {
        ForEachWrapPoint(pick, mode == IDM_WS_APPLY_SEGMENT, [&](PathPoint* p) { WriteSideB(p, content); });
    }
    // Reached with a pick that has no point as well: outside Grouped nothing is written then, yet
    // the meshes are marked stale and the result is true.
    MeshesStale = true;
    return true;
}

bool ApplyMaterialAt3D(HWND view, int x, int y, int32_t textureId) {
    // Texture 0 is allowed and is the one number for which writeMaterial is false. Negative
    // numbers, which palette references use, are refused here.
    if (!view || textureId < 0 || textureId > kLastLibraryTexture) {
        return false;
    }
    FacePick pick;
    if (!PickFaceAt(x, y, &pick)) {
        return false;
    }
    SideContent content = {textureId, kWhite, {100, 100}, {100, 100}, textureId > 0};
    return ApplySideContent(pick, content);
}

bool ApplyCustomMaterialAt3D(int x, int y, const char* fileName) {
    if (!fileName || !fileName[0] || !CurrentDocument) {
        return false;
    }
    FacePick pick;
    if (!PickFaceAt(x, y, &pick)) {
        return false;
    }
    // Registered only once a face is known, so a miss leaves the design's name table alone.
    const int32_t id = RegisterTextureName(fileName);
    if (id < kFirstCustomTexture) {
        return false;
    }
    SideContent content = {id, kWhite, {100, 100}, {100, 100}, true};
    return ApplySideContent(pick, content);
}

bool ApplyColorAt3D(int x, int y, COLORREF rgb, bool fromPaint, int16_t paintNumber) {
    if (!CurrentSurface) {
        return false;
    }
    FacePick pick;
    if (!PickFaceAt(x, y, &pick)) {
        return false;
    }
    const RGB16 colour = Rgb16FromBytes(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
    // A paint travels in the percent pair: -1 marks it and the second value is its number, so
    // paint 12 is stored as {-1, 12}. A plain colour gets {100, 100}. Both go with material 0.
    const int16_t p0 = fromPaint ? static_cast<int16_t>(-1) : static_cast<int16_t>(100);
    const int16_t p1 = fromPaint ? paintNumber : static_cast<int16_t>(100);
    SideContent content = {0, colour, {p0, p1}, {p0, p1}, true};
    return ApplySideContent(pick, content);
}

bool ApplyPaletteEntryAt3D(int x, int y, int32_t reference) {
    if (!IsPaletteRef(reference)) {
        return false;
    }
    // The entry's number is recovered from the reference: -1003 gives -(-1003 + 1000) = 3. An
    // unknown entry, or one whose texture cannot be resolved, is refused before any face is looked
    // for.
    const PaletteEntry* entry = FindPaletteEntry(-(reference + 1000));
    if (!entry || ResolvePaletteTexture(reference) < 0) {
        return false;
    }
    FacePick pick;
    if (!PickFaceAt(x, y, &pick)) {
        return false;
    }
    SideContent content = {reference, kWhite, {100, 100}, {100, 100}, true};
    if (entry->kind == kPaletteEntryColour) {
        // Only percent takes the entry's scale values. spreadPercent keeps 100 and 100, so Grouped
        // and Matching write those even for a colour entry.
        content.percent[0] = entry->scaleX;
        content.percent[1] = entry->scaleY;
    }
    return ApplySideContent(pick, content);
}

// Effects not listed give 0, so applying one of them to a shape through SetReflectivityForEffect
// also removes the reflectivity an earlier effect had set.
int ReflectivityForEffect(int32_t effect) {
    switch (effect) {
    case 2:
    case 14:
        return 15;
    case 3:
    case 15:
        return 30;
    case 4:
    case 16:
        return 50;
    case 11:
    case 32:
    case 35:
        return 80;
    case 12:
    case 33:
    case 36:
        return 90;
    case 13:
    case 34:
    case 37:
        return 100;
    default:
        return 0;
    }
}

void SetReflectivityForEffect(int32_t effect, PlanObject* shape) {
    if (!shape || !CurrentDocument) {
        return;
    }
    // Groups have no value of their own set, and an unusable shape is left alone, but the walk
    // still goes down to the members of both.
    if (shape->kind != kShapeGroup && IsShapeUsable(shape)) {
        shape->reflectivity = static_cast<float>(ReflectivityForEffect(effect));
    }
    for (PlanObject* member = shape->firstChild; member; member = member->next) {
        SetReflectivityForEffect(effect, member);
    }
}

void SetGroupEffect(int32_t effect, PlanObject* shape) {
    if (!shape) {
        return;
    }
    ForEachPointDeep(shape, [&](PlanObject*, PathPoint* p) {
        *EffectLink(p, effect, true) = effect;
        *EffectLink(p, effect, false) = effect;
    });
}

void ReplaceMatchingEffect(int32_t oldMaterial, const RGB16& oldColour, int32_t effect) {
    ForEachVisiblePoint([&](PlanObject* shape, PathPoint* p) {
        // Both sides are tested on their own, so a point may get the effect on one side, both or
        // neither. The material and colour compared are not changed here, so the order of the
        // points does not matter.
        const bool sides[2] = {p->materialA == oldMaterial && SameColour(p->colourA, oldColour),
                               p->materialB == oldMaterial && SameColour(p->colourB, oldColour)};
        for (int side = 0; side < 2; side++) {
            if (sides[side]) {
                *EffectLink(p, effect, side == 0) = effect;
                SetReflectivityForEffect(effect, shape);
            }
        }
    });
}

bool ApplyEffectToPick(const FacePick& pick, int32_t effect) {
    if (effect < 1 || effect > kLastEffect || !pick.shape) {
        return false;
    }
    const int16_t mode = g_Workshop.materialApplyMode;
    if (mode == IDM_WS_APPLY_GROUPED) {
        PlanObject* root = GetRootObject(pick.shape);
        SetGroupEffect(effect, root);
        SetReflectivityForEffect(effect, root);
        return true;
    }
    // Without a point there is nothing to link, but the face was hit, so the result is still true.
    // Grouped has already returned by now, as it needs no point.
    if (!pick.point) {
        return true;
    }
    if (mode == IDM_WS_APPLY_MATCHING) {
        int32_t oldMaterial = 0;
        RGB16 oldColour = {};
        ShownSide(pick, &oldMaterial, &oldColour);
        ReplaceMatchingEffect(oldMaterial, oldColour, effect);
    } else if (ShowsSideA(pick)) {
        // Every mode on a cap links the outline's own side.
        *EffectLink(pick.point, effect, true) = effect;
        SetReflectivityForEffect(effect, pick.shape);
    } else if (mode == IDM_WS_APPLY_SINGLE) {
        *EffectLink(pick.point, effect, false) = effect;
    } else {
        ForEachWrapPoint(pick, mode == IDM_WS_APPLY_SEGMENT,
                         [&](PathPoint* p) { *EffectLink(p, effect, false) = effect; });
    }
    return true;
}

bool ApplyEffectAt3D(int x, int y, int32_t effect) {
    if (effect < 1 || effect > kLastEffect) {
        return false;
    }
    FacePick pick;
    return PickFaceAt(x, y, &pick) && ApplyEffectToPick(pick, effect);
}

} // namespace workshop
