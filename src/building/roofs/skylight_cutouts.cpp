// Skylight cut-outs and the refit of a custom skylight's file parts.
#include "building/roofs/skylight_cutouts.h"

#include <initializer_list>
#include <cmath>

#include "building/openings/custom_file_parts.h"
#include "building/openings/opening_parts.h"
#include "core/app/app_state.h"
#include "core/edits/object_mirroring.h"
#include "core/edits/object_transforms.h"
#include "core/geometry/angles.h"
#include "core/geometry/extents.h"
#include "core/geometry/object_bounds.h"
#include "core/ids/command_ids.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_roofs.h"
#include "core/records/document.h"
#include "core/records/object_duplication.h"
#include "core/records/opening_part_lists.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/records/roof_opening_record.h"
#include "core/settings/design_settings.h"
#include "core/view/view_projection.h"

namespace {

// Handed to MirrorObjectPoints as its axis argument: FlipAsRecorded uses this one for
// FlippedHorizontally and the next for FlippedVertically.
constexpr uint8_t kAcrossHorizontalAxis = 1;
constexpr uint8_t kAcrossVerticalAxis = 0;
// A custom skylight's lower cut-out lies this far below its upper one.
constexpr float kCustomCutoutDepth = 12.0f;
constexpr RGB16 kWhite = {0xFFFF, 0xFFFF, 0xFFFF};

// Runs `body` with the design's view plane set to the plan, so that the edit transforms work in x
// and y, restoring the plane afterwards.
template <typename Body>
void InPlanViewPlane(DesignSettings* settings, Body body) {
    // Nothing guards the restore below, so a body that left by an exception would leave the whole
    // design in the plan plane.
    const int16_t saved = settings->ViewPlane;
    settings->ViewPlane = kPlanViewPlane;
    body();
    settings->ViewPlane = saved;
}

void SetAllPointsSelected(PlanObject* obj, uint8_t selected) {
    for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        p->Selected = selected;
    }
}

// Mirrors every point of each object of the chain about the flip centre.
void FlipChain(PlanObject* first, uint8_t acrossAxis) {
    for (PlanObject* obj = first; obj; obj = obj->Next) {
        // Marks all of the object's points for the mirroring, then clears the marks. Whatever
        // selection the points had before is lost, so the chain should hold generated parts and
        // not objects the user is editing.
        SetAllPointsSelected(obj, 1);
        MirrorObjectPoints(obj, acrossAxis);
        SetAllPointsSelected(obj, 0);
    }
}

// Flips the one object, or the chain from it, as the record's two flags ask, about (cx, cy).
void FlipAsRecorded(const RoofOpeningRecord* record, PlanObject* first, bool wholeChain, float cx, float cy) {
    // With both flags set the two flips run one after the other about the same centre, which
    // amounts to a half turn. The callers have already checked that there are design settings, as
    // they are used here without a test.
    if (!record->FlippedHorizontally && !record->FlippedVertically) {
        return;
    }
    DesignSettings* settings = CurrentDesignSettings();
    PlanObject* const savedNext = wholeChain ? nullptr : first->Next;
    if (!wholeChain) {
        // FlipChain follows Next to the end of the list, so a single object is cut off from its
        // followers for the flip and joined to them again afterwards.
        first->Next = nullptr;
    }
    // The mirror centre is application-wide state. It is set anew before each flip and, unlike the
    // view plane, keeps its new value afterwards.
    g_App.mirrorCentre[0] = cx;
    g_App.mirrorCentre[1] = cy;
    InPlanViewPlane(settings, [&] {
        if (record->FlippedHorizontally) {
            FlipChain(first, kAcrossHorizontalAxis);
        }
        if (record->FlippedVertically) {
            FlipChain(first, kAcrossVerticalAxis);
        }
    });
    if (!wholeChain) {
        first->Next = savedNext;
    }
}

// Elements 1 and 4 of an extent box are the lowest and highest x, 2 and 5 the lowest and highest
// y. The centre is that of the box, not the average of the points.
void PlanCentre(const PlanObject* obj, float* cx, float* cy) {
    float extent[6];
    SetEmptyExtentBox(extent);
    ExtendExtentsByObject(obj, 0, extent, 0);
    *cx = (extent[1] + extent[4]) / 2;
    *cy = (extent[2] + extent[5]) / 2;
}

// The values a refit places every file part by.
struct Placement {
    float sx, sy;        // scale about the origin
    float dx, dy;        // then the move
    float cx, cy, turn;  // then the turn about the skylight's centre
};

// The order matters: the turn's centre is given in final plan coordinates, so a point must be
// scaled and moved before it is turned.
void PlacePoints(PlanObject* obj, const Placement& at) {
    for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        p->X = p->X * at.sx + at.dx;
        p->Y = p->Y * at.sy + at.dy;
        // The handles take the scale without the move, because they are treated as offsets from
        // their point.
        for (float* control : {p->ControlA, p->ControlB}) {
            control[kAxisX] *= at.sx;
            control[kAxisY] *= at.sy;
        }
        if (at.turn != 0.0f) {
            RotatePointAbout(&p->X, &p->Y, at.cx, at.cy, at.turn);
        }
    }
    UpdateObjectBoundsAll(obj);
}

} // namespace

// A null record or an empty outline list gives width and length 0, but `extent` then receives the
// empty box as it stands. Check the sizes before computing with it. Each output may be null.
void GetCustomSkylightSize(const RoofOpeningRecord* record, float* width, float* length, float* extent) {
    float box[6];
    SetEmptyExtentBox(box);
    for (const PlanObject* part = record ? record->PartLists[kFileOutlineParts] : nullptr; part; part = part->Next) {
        ExtendExtentsByObject(part, 0, box, 0);
    }
    const bool empty = IsEmptyExtentBox(box);
    if (width) {
        *width = empty ? 0.0f : box[4] - box[1];
    }
    if (length) {
        *length = empty ? 0.0f : box[5] - box[2];
    }
    if (extent) {
        for (int i = 0; i < 6; i++) {
            extent[i] = box[i];
        }
    }
}

void FreeRoofOpeningParts(RoofOpeningRecord* record) {
    if (!record) {
        return;
    }
    // Taken by reference so that the address passed on is that of the record's own list head, not
    // of a loop variable.
    for (PlanObject*& list : record->PartLists) {
        FreePlanObjectList(&list);
    }
}

void CreateRoofOpening(PlanObject* opening, int which) {
    RoofOpeningRecord* record = RoofOpeningRecordOf(opening);
    if (!record || !CurrentDesignSettings()) {
        return;
    }
    PlanObject* cutout = CreatePlanObject(ObjectKind::OpeningCutout, 1, 1, &kWhite, &kWhite, 1.0f,
                                          kInsideFrameLineStyle, 0, nullptr, nullptr, nullptr, nullptr,
                                          opening->Layer, nullptr);
    if (!cutout) {
        return;
    }
    cutout->Subkind = which;
    // Height grows downwards here: the upper cut-out subtracts its rise and the lower one adds its
    // drop. Any `which` other than kUpperCutout gets the lower shift.
    const float shift = which == kUpperCutout ? -kUpperCutoutRise : kLowerCutoutDrop;
    for (const PathPoint* p = opening->FirstPoint; p; p = p->Next) {
        PathPoint* point = CreatePathPoint(1, 0, 0, nullptr, p->X, p->Height + shift, p->Y, nullptr, nullptr, cutout);
        if (!point) {
            // The cut-out joins the record's list after its last point, so on failure it can be
            // freed without unlinking it.
            FreePlanObject(cutout);
            return;
        }
        AppendPathPoint(point, cutout);
    }
    UpdateObjectBoundsAll(cutout);
    AppendObjectToList(&record->PartLists[kPlacedParts], cutout);
    cutout->Parent = opening;
    float cx = 0.0f, cy = 0.0f;
    PlanCentre(opening, &cx, &cy);
    FlipAsRecorded(record, cutout, false, cx, cy);
}

// The part must already be placed: the cut-out copies its points as they are, so it takes over the
// scale and turn. For a part at height 100, the upper cut-out stays at 100 and the lower one goes
// to 112.
void CreateOpeningCutoutFromPart(PlanObject* skylight, const PlanObject* part, int32_t subkind) {
    RoofOpeningRecord* record = RoofOpeningRecordOf(skylight);
    if (!record || !part || !CurrentDesignSettings()) {
        return;
    }
    PlanObject* cutout =
        DuplicatePlanObject(const_cast<PlanObject*>(part), nullptr, nullptr, nullptr, 0, IDM_DUPLICATE);
    if (!cutout) {
        return;
    }
    cutout->Kind = ObjectKind::OpeningCutout;
    cutout->Subkind = subkind;
    cutout->Layer = skylight->Layer;
    cutout->Parent = skylight;
    // A cut-out is always a closed outline, even when the part it was copied from is open.
    cutout->Closed = 1;
    if (subkind == kLowerCutout) {
        for (PathPoint* p = cutout->FirstPoint; p; p = p->Next) {
            p->Height += kCustomCutoutDepth;
        }
    }
    UpdateObjectBoundsAll(cutout);
    AppendObjectToList(&record->PartLists[kPlacedParts], cutout);
    float cx = 0.0f, cy = 0.0f;
    PlanCentre(part, &cx, &cy);
    FlipAsRecorded(record, cutout, false, cx, cy);
}

void RefitRoofOpening(PlanObject* opening, float x, float y, float value) {
    RoofOpeningRecord* record = RoofOpeningRecordOf(opening);
    const DesignSettings* settings = CurrentDesignSettings();
    if (!record || !settings) {
        return;
    }
    // The parts of the last fit go first: a file outline of no size leaves no placed parts.
    FreePlanObjectList(&record->PartLists[kPlacedParts]);
    float w = 0.0f, l = 0.0f, extent[6];
    GetCustomSkylightSize(record, &w, &l, extent);
    // Guards the divisions below; written as a negated test, it also turns away a size that is not
    // a number.
    if (!(w > 0.0f) || !(l > 0.0f)) {
        return;
    }
    Placement at = {};
    at.sx = record->Frame[0] / w;
    at.sy = record->Frame[1] / l;
    // Chosen so that the outline's centre lands on x. With an outline from 10 to 30 and a frame
    // width of 40, the scale is 2; for x = 100 the move is 100 - 40 = 60, and the edges land at 80
    // and 120.
    at.dx = x - at.sx * (extent[1] + extent[4]) / 2;
    at.dy = y - at.sy * (extent[2] + extent[5]) / 2;
    at.cx = x;
    at.cy = y;
    // `value` is in degrees; at kUnturnedAngle the turn is exactly 0 and PlacePoints skips the
    // rotation.
    at.turn = (float)((value - kUnturnedAngle) * kRadiansPerDegree);
    PlanObject** placed = &record->PartLists[kPlacedParts];
    for (const PlanObject* part = record->PartLists[kFileOutlineParts]; part; part = part->Next) {
        PlanObject* copy = CopyFilePart(part, opening, true);
        if (!copy) {
            continue;
        }
        // Comes before the cut-outs are made, since they copy the placed points.
        PlacePoints(copy, at);
        AppendObjectToList(placed, copy);
        CreateOpeningCutoutFromPart(opening, copy, kUpperCutout);
        CreateOpeningCutoutFromPart(opening, copy, kLowerCutout);
    }
    // In this mode the refit ends with the outlines and their cut-outs; the bars, the panels and
    // the flip of the whole chain are not reached.
    if (settings->FoldariMode) {
        return;
    }
    for (const PlanObject* part = record->PartLists[kFileBarParts]; part; part = part->Next) {
        PlanObject* copy = CopyFilePart(part, opening, true);
        // The band replaces the copy before placing, so its points go through the same scale, move
        // and turn. A null result skips this bar and the loop goes on.
        if (!copy || !(copy = BandOfLinePart(copy, settings))) {
            continue;
        }
        PlacePoints(copy, at);
        PaintPartPoints(copy, ItemSurface(opening));
        AppendObjectToList(placed, copy);
    }
    for (const PlanObject* part = record->PartLists[kFilePanelParts]; part; part = part->Next) {
        PlanObject* copy = CopyFilePart(part, opening, true);
        if (!copy) {
            continue;
        }
        PlacePoints(copy, at);
        PaintPartPoints(copy, ItemSurface(opening));
        // The panel's second row lies its thickness below the first.
        int32_t index = 0;
        for (PathPoint* p = copy->FirstPoint; p; p = p->Next, index++) {
            // With 8 points, 0 to 3 keep their height and 4 to 7 are lowered.
            if (index >= copy->PointCount / 2) {
                p->Height += SlabPartDepth(copy);
            }
        }
        // PlacePoints took the bounds before the second row was lowered, so they are taken again.
        UpdateObjectBoundsAll(copy);
        AppendObjectToList(placed, copy);
    }
    // Runs last, about the skylight's centre, so that parts lying off centre change sides
    // together. The list may be empty here if no copy could be made; the flip then does nothing.
    FlipAsRecorded(record, *placed, true, x, y);
}
