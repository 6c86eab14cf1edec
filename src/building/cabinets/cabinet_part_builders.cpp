// The first parts of a new cabinet: the box builder, the body builders and the material each part
// starts with.
#include "building/cabinets/cabinet_part_builders.h"

#include "building/cabinets/cabinet_front_fitting.h"
#include "building/cabinets/cabinet_part_materials.h"
#include "building/generation/child_regeneration.h"
#include "core/app/app_state.h"
#include "core/edits/selection.h"
#include "core/geometry/point_rows.h"
#include "core/geometry/shape_constructors.h"
#include "core/ids/cabinet_codes.h"
#include "core/ids/object_kinds.h"
#include "core/records/cabinet_record.h"
#include "core/records/document.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"

namespace {

constexpr RGB16 kWhite = {65535, 65535, 65535};
constexpr int32_t kFloorPlanOnly = 2;
// A strip is not marked with the side it was made for: TakeSide in the refit hands out the chosen
// sides afresh, so what counts here is the number of strips. Bits outside these three make none.
constexpr uint16_t kBacksplashSidesInOrder[] = {0x1, 0x2, 0x4}; // back, left, right

// The index of the record's surface pair a part code uses: the pairs after the first, which no
// part uses, follow the record's materials; shelf cells share the doors' pair, bar tops the
// counter top's, detail pieces their fronts'.
int SurfacePairOf(int32_t partCode) {
    // The result runs from 1 to 8, so partSurfaces needs at least nine entries. An unknown code
    // would also land on 8, which is why ApplyCabinetPartSurfaces tests IsCabinetPartCode before
    // it asks.
    switch (partCode) {
    case CabinetPartCode::Carcass:
        return 1;
    case CabinetPartCode::Door:
    case CabinetPartCode::ShelfCell:
    case CabinetPartCode::DoorDetail:
        return 2;
    case CabinetPartCode::Drawer:
    case CabinetPartCode::DrawerDetail:
        return 3;
    case CabinetPartCode::CounterTop:
    case CabinetPartCode::BarTop:
        return 4;
    case CabinetPartCode::Backsplash:
        return 5;
    case CabinetPartCode::ToeKick:
        return 6;
    case CabinetPartCode::WallCabinetBox:
        return 7;
    default:
        return 8; // top doors and their pieces
    }
}

} // namespace

// The part starts as a plain polygon on the active layer and is then turned into a cabinet part by
// overwriting its kind, subkind and colours. Kind and Subkind have to be set before the closing
// call to ApplyCabinetPartSurfaces, which ignores a part whose kind or code does not fit.
PlanObject* BuildCabinetBox(const float* xs, const float* zs, PlanObject* cabinet, int32_t partCode,
                            int32_t textureId, RGB16 colour, CabinetPlacement placement) {
    (void)placement;
    Document* doc = g_App.currentDocument;
    if (!xs || !zs || !cabinet || !doc || !doc->settings || !CabinetRecordOf(cabinet)) {
        return nullptr;
    }
    // From here on a failure returns the cabinet, not null, so a caller can't tell from the result
    // whether a part was added.
    if (!doc->activeLayer) {
        return cabinet;
    }
    // Four points of three floats each: the plan position goes into the first and third, and the
    // height between them stays 0 until the refit sets it.
    float corners[12];
    const float noTangents[12] = {};
    for (int i = 0; i < 4; i++) {
        corners[3 * i] = xs[i];
        corners[3 * i + 1] = 0.0f;
        corners[3 * i + 2] = zs[i];
    }
    PlanObject* part = BuildObjectFromPoints(corners, nullptr, noTangents, noTangents, nullptr, nullptr, 4,
                                             doc->activeLayer, 1, ObjectKind::Polygon, 1, 0);
    if (!part) {
        return cabinet;
    }
    SetObjectSelected(part, kDeselectObjects, 0);
    part->Kind =
        cabinet->Kind == ObjectKind::IslandCabinet ? ObjectKind::IslandCabinet : ObjectKind::WallCabinet;
    part->PlanBits = kFloorPlanOnly;
    part->Subkind = partCode;
    part->LineColour = part->FillColour = kWhite;
    part->Option = 0;
    part->Colour2 = part->Colour3 = kWhite;
    UpdateTextureProjection(part);
    // The outline points carry colours of their own, so whitening the part alone would not reach
    // them. Colour stays white, while Colour2 is replaced by the material's colour further down.
    for (PathPoint* p = part->FirstPoint; p; p = p->Next) {
        p->Colour = p->Colour2 = kWhite;
    }
    RegenerateSideStrips(part);
    // The new part becomes the head of a doubly linked list, so it has no predecessor, and the old
    // head, if there is one, must point back to it. Strips made in the order back, left, right are
    // therefore met as right, left, back from FirstChild.
    part->Prev = nullptr;
    part->Next = cabinet->FirstChild;
    if (cabinet->FirstChild) {
        cabinet->FirstChild->Prev = part;
    }
    cabinet->FirstChild = part;
    part->Parent = cabinet;
    ApplyCabinetPartSurfaces(cabinet, partCode, textureId, colour, part);
    return cabinet;
}

void ApplyCabinetPartSurfaces(PlanObject* cabinet, int32_t partCode, int32_t textureId, RGB16 colour,
                              PlanObject* part) {
    const CabinetRecord* record = CabinetRecordOf(cabinet);
    if (!record || !part || part->Subkind != partCode || !IsCabinetPartCode(partCode) ||
        (part->Kind != ObjectKind::Cabinet && part->Kind != ObjectKind::IslandCabinet &&
         part->Kind != ObjectKind::WallCabinet)) {
        return;
    }
    // The second material set is the one the 3D view paints a cabinet part with, on the part and
    // on the side of each point its strips take.
    const CabinetSurfacePair& surfaces = record->partSurfaces[SurfacePairOf(partCode)];
    part->Material3 = textureId;
    part->Colour3 = colour;
    part->SurfaceMaterials[2] = surfaces.primary;
    part->SurfaceMaterials[3] = surfaces.secondary;
    // The points keep the surface pair at 1 and 3, while the part keeps it at 2 and 3, so the two
    // sets of indices are not interchangeable.
    for (PathPoint* p = part->FirstPoint; p; p = p->Next) {
        p->Material2 = textureId;
        p->Colour2 = colour;
        p->PartMaterials[1] = surfaces.primary;
        p->PartMaterials[3] = surfaces.secondary;
    }
}

// The corners run round the rectangle without crossing. With za as the back line this is the same
// order as Outline::Rect, which the refit uses to overwrite the points one by one.
void BuildCabinetRect(PlanObject* cabinet, float xa, float xb, float za, float zb, int32_t partCode,
                      const PartMaterial& material, CabinetPlacement placement) {
    const float xs[4] = {xa, xb, xb, xa};
    const float zs[4] = {za, za, zb, zb};
    BuildCabinetBox(xs, zs, cabinet, partCode, material.textureId, material.colour, placement);
}

void BuildCabinetCarcass(PlanObject* cabinet, float x, float z, CabinetPlacement placement) {
    // This test also covers the record, so the pointer fetched after it can be used without a null
    // check.
    if (!CabinetBuildersMayRun(cabinet)) {
        return;
    }
    CabinetRecord* r = CabinetRecordOf(cabinet);
    // A cabinet with a knee opening stands on two boxes, one each side of it.
    const int boxes = (r->layoutFlags & kFrontOpening) ? 2 : 1;
    for (int i = 0; i < boxes; i++) {
        r->boxHeight = r->boxElev = 0.0f;
        // All four corners fall on the reference point: the box has no size until
        // RegenerateCabinetCarcass gives it its footprint.
        BuildCabinetRect(cabinet, x, x, z, z, CabinetPartCode::Carcass,
                         ChoosePartMaterial(r, CabinetSlot::Box), placement);
    }
}

void BuildTopCabinetBox(PlanObject* cabinet, float x, float z, CabinetPlacement placement) {
    if (!CabinetBuildersMayRun(cabinet)) {
        return;
    }
    const CabinetRecord* r = CabinetRecordOf(cabinet);
    // x and z are already in plan units and only the record's inch lengths go through Plan. The
    // box is lined up with the cabinet's back, not centred: with cabDepth 24 and topCabDepth 12 it
    // reaches from 12 inches behind z to z itself.
    const float back = z - Plan(r->cabDepth / 2.0f);
    BuildCabinetRect(cabinet, x - Plan(r->cabLength / 2.0f), x + Plan(r->cabLength / 2.0f), back,
                     back + Plan(r->topCabDepth), CabinetPartCode::WallCabinetBox,
                     ChoosePartMaterial(r, CabinetSlot::TopCabinet), placement);
}

void BuildCountertop(PlanObject* cabinet, float x, float z, CabinetPlacement placement) {
    if (!CabinetBuildersMayRun(cabinet)) {
        return;
    }
    const CabinetRecord* r = CabinetRecordOf(cabinet);
    // The overhangs are left out here; RegenerateCounterTop adds them for the base and island
    // styles.
    const float halfLength = Plan(r->cabLength / 2.0f), halfDepth = Plan(r->cabDepth / 2.0f);
    BuildCabinetRect(cabinet, x - halfLength, x + halfLength, z - halfDepth, z + halfDepth,
                     CabinetPartCode::CounterTop, ChoosePartMaterial(r, CabinetSlot::Countertop), placement);
}

void BuildToeKick(PlanObject* cabinet, float x, float z, CabinetPlacement placement) {
    if (!CabinetBuildersMayRun(cabinet)) {
        return;
    }
    const CabinetRecord* r = CabinetRecordOf(cabinet);
    const float L = r->cabLength, D = r->cabDepth, R = r->toeKickDepth;
    const float left = x - Plan(L / 2.0f), right = x + Plan(L / 2.0f);
    float back = z - Plan(D / 2.0f);
    // Starting with the front on the back line means a recess that is too deep needs no branch of
    // its own.
    float front = back;
    int kicks = 0;
    switch (r->baseStyle) {
    case CabinetStyle::Base:
    case CabinetStyle::BaseWithTop:
    case CabinetStyle::DoubleOven:
    case CabinetStyle::SingleOven:
    case CabinetStyle::Bookshelf:
        // Too deep a recess leaves a kick of no depth on the back line.
        if (D > R) {
            // With D 24 and R 3 the front lies 9 inches before z, which makes the kick 21 inches
            // deep.
            front = z + Plan(D / 2.0f - R);
        }
        kicks = (r->layoutFlags & kFrontOpening) ? 2 : 1;
        break;
    case CabinetStyle::Island: // recessed on both long sides
        // With D 24 and R 3 the kick runs from 9 inches behind z to 9 before it. From R 12 on it
        // has no depth here, and the refit gives it a narrow stub about the centre instead.
        if (2.0f * R < D) {
            back = z - Plan(D / 2.0f) + Plan(R);
            front = z + Plan(D / 2.0f - R);
        }
        kicks = (r->layoutFlags & kFrontOpening) ? 2 : 1;
        break;
    case CabinetStyle::Corner:
        front = z + Plan(D / 2.0f);
        // A corner cabinet gets two kicks whatever its opening flag says, and its front is not
        // recessed.
        kicks = 2;
        break;
    // Other styles, such as the refrigerator cabinet, leave the count at 0 and get no kick.
    default:
        break;
    }
    // Two kicks start out as identical full-length rectangles; beside a knee opening, the refit
    // tells them apart by the index it is given.
    for (int i = 0; i < kicks; i++) {
        BuildCabinetRect(cabinet, left, right, back, front, CabinetPartCode::ToeKick,
                         ChoosePartMaterial(r, CabinetSlot::ToeKick), placement);
    }
}

namespace {

// The backsplash and the bar-top builders: one back strip per side chosen; the regeneration turns
// the left and right ones to their ends.
void BuildBacksplashStrips(PlanObject* cabinet, float x, float z, int32_t partCode, CabinetSlot slot,
                           CabinetPlacement placement) {
    if (!CabinetBuildersMayRun(cabinet)) {
        return;
    }
    const CabinetRecord* r = CabinetRecordOf(cabinet);
    if (r->baseStyle == CabinetStyle::Refrigerator || r->baseStyle == CabinetStyle::DoubleOven ||
        r->baseStyle == CabinetStyle::SingleOven) {
        return;
    }
    const float back = z - Plan(r->cabDepth / 2.0f);
    for (uint16_t side : kBacksplashSidesInOrder) {
        // A value of 0x5 gives two strips, for the back and the right, and 0 gives none.
        if (r->backSplashSides & side) {
            BuildCabinetRect(cabinet, x - Plan(r->cabLength / 2.0f), x + Plan(r->cabLength / 2.0f), back,
                             back + Plan(r->backSplashThick), partCode, ChoosePartMaterial(r, slot),
                             placement);
        }
    }
}

} // namespace

void BuildBacksplash(PlanObject* cabinet, float x, float z, CabinetPlacement placement) {
    BuildBacksplashStrips(cabinet, x, z, CabinetPartCode::Backsplash, CabinetSlot::Backsplash, placement);
}

// Bar tops are counted by the same side bits as the backsplashes, so a cabinet given both has one
// bar top per strip. They take the counter top's material, in line with the surface pair the two
// codes share.
void BuildBarTop(PlanObject* cabinet, float x, float z, CabinetPlacement placement) {
    BuildBacksplashStrips(cabinet, x, z, CabinetPartCode::BarTop, CabinetSlot::Countertop, placement);
}
