// The first parts of a new cabinet: the box builder that makes every part, and the builders of the
// body (carcass, wall-cabinet box, counter top, toe kick, backsplashes, bar tops), the fronts
// (base doors, drawer fronts, top doors, shelf cells) and the frame and panel pieces of framed
// and panel fronts. Each lays its parts out unrotated about a reference point (x, z) taken as the
// centre of the cabinet's footprint; what must be right is which parts exist, their codes, their
// number, their order and their materials, as the regeneration (cabinet_part_rebuild.h) gives
// every part its final footprint, elevation and height.
#pragma once
#include <cstdint>

#include "building/cabinets/cabinet_part_materials.h"
#include "building/cabinets/cabinet_placement.h"
#include "core/app/app_state.h"
#include "core/base/rgb16.h"
#include "core/records/document.h"
#include "core/records/plan_object.h"

struct CabinetRecord;

// The cabinet's record (lent); null for a null cabinet.
inline CabinetRecord* CabinetRecordOf(const PlanObject* cabinet) {
    return cabinet ? static_cast<CabinetRecord*>(cabinet->OwnedRecord) : nullptr;
}

// The builders stop for a missing cabinet or record and for an open design without settings; with
// no design open they run on, and the box builder refuses each part.
inline bool CabinetBuildersMayRun(const PlanObject* cabinet) {
    const Document* doc = g_App.currentDocument;
    return CabinetRecordOf(cabinet) && (!doc || doc->settings);
}

// Makes one part of the cabinet: a closed four-corner outline (xs, zs in plan units, corner by
// corner, at height 0) of the cabinet's kind (211, or 213 for any other), its Subkind the part
// code, on the Floor plan only, white, with the texture and colour as its material and the
// record's surface ids of the code; linked at the head of the cabinet's children, so that the
// children hold the parts in the reverse order of their creation, with the active floor as its
// layer but in no layer's list. Returns the cabinet, also when no part could be made (no active
// layer, no memory); null without corners, cabinet, design with settings or record.
PlanObject* BuildCabinetBox(const float* xs, const float* zs, PlanObject* cabinet, int32_t partCode,
                            int32_t textureId, RGB16 colour, CabinetPlacement placement);

// BuildCabinetBox of the rectangle [xa, xb] x [za, zb], corners (xa, za), (xb, za), (xb, zb), (xa, zb).
void BuildCabinetRect(PlanObject* cabinet, float xa, float xb, float za, float zb, int32_t partCode,
                      const PartMaterial& material, CabinetPlacement placement);

// Gives a part (kind 136, 211 or 213 whose Subkind is `partCode`, a cabinet part code) its
// material and the record's surface ids of the code, on the part and on every outline point.
// Anything else is left as it is.
void ApplyCabinetPartSurfaces(PlanObject* cabinet, int32_t partCode, int32_t textureId, RGB16 colour,
                              PlanObject* part);

// The body builders. The carcass builder also sets boxHeight and boxElev to 0 (the regeneration's
// clamp works them out again). Nothing without the cabinet or its record, or in a design without
// settings.
void BuildCabinetCarcass(PlanObject* cabinet, float x, float z, CabinetPlacement placement);
void BuildTopCabinetBox(PlanObject* cabinet, float x, float z, CabinetPlacement placement);
void BuildCountertop(PlanObject* cabinet, float x, float z, CabinetPlacement placement);
void BuildToeKick(PlanObject* cabinet, float x, float z, CabinetPlacement placement);
// One strip per backsplash side of backSplashSides (back, left, right, in that order); none for
// the refrigerator and oven cabinets. The bar tops likewise, for outdoor cabinets.
void BuildBacksplash(PlanObject* cabinet, float x, float z, CabinetPlacement placement);
void BuildBarTop(PlanObject* cabinet, float x, float z, CabinetPlacement placement);

// The front builders, each followed by the detail builder of its fronts.
void BuildBaseDoors(PlanObject* cabinet, float x, float z, CabinetPlacement placement);
void BuildDrawerFronts(PlanObject* cabinet, float x, float z, CabinetPlacement placement);
void BuildTopDoorsAndShelves(PlanObject* cabinet, float x, float z, CabinetPlacement placement);

// The frame (doorKind 4044: four per door column) and panel (4045: one per column) pieces of the
// base doors, drawer fronts and top doors; the columns are counted by the base doors. Nothing for
// a slab front (4046, any other value).
void BuildDoorDetails(PlanObject* cabinet, float x, float z, CabinetPlacement placement);
void BuildDrawerDetails(PlanObject* cabinet, float x, float z, CabinetPlacement placement);
void BuildTopDoorDetails(PlanObject* cabinet, float x, float z, CabinetPlacement placement);
