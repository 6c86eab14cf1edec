// Pathway regeneration: the surface band along the path and the edging on both sides.
#include "building/site/pathway_regeneration.h"

#include "building/generation/generated_parts.h"
#include "building/site/site_regeneration.h"
#include "core/geometry/curve_controls.h"
#include "core/geometry/object_bounds.h"
#include "core/geometry/outline_offsets.h"
#include "core/geometry/point_rows.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_scene.h"
#include "core/records/derived_serials.h"
#include "core/records/object_duplication.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"

namespace {

// A surface band lies this far above its path.
constexpr float kSurfaceLift = 2.0f;

void Straighten(PathPoint* p) {
    for (int axis = 0; axis < 3; axis++) {
        p->ControlA[axis] = 0.0f;
        p->ControlB[axis] = 0.0f;
    }
}

// The band's corners keep straight spans: its two ends and the two points where it turns from the
// path's one side to the other, so that the ends of the pathway stay square.
void SquareBandEnds(PlanObject* band) {
    int32_t count = 0;
    for (const PathPoint* p = band->FirstPoint; p; p = p->Next) {
        count++;
    }
    int32_t index = 0;
    for (PathPoint* p = band->FirstPoint; p; p = p->Next, index++) {
        if (index == 0 || index == count - 1 || index == count / 2 - 1 || index == count / 2) {
            Straighten(p);
        }
    }
}

// The two edgings half the width out on either side of the (straightened, then smoothed again)
// path; their blocks become the pathway's parts, first side first.
void BuildPathwayEdging(PlanObject* pathway) {
    ClearPathPointControls(pathway);
    PlanObject* sides[2] = {OffsetOpenOutline(pathway, pathway->LineWidth / 2.0f, kOffsetLeft),
                            OffsetOpenOutline(pathway, pathway->LineWidth / 2.0f, kOffsetRight)};
    SmoothObjectPoints(pathway);
    if (sides[0] && sides[1]) {
        for (PlanObject* side : sides) {
            SmoothObjectPoints(side);
            side->Kind = ObjectKind::Edging;
            side->PointRows = 1;
            RegenerateEdging(side);
            MoveGeneratedParts(side, pathway);
        }
    }
    FreePlanObject(sides[0]);
    FreePlanObject(sides[1]);
}

} // namespace

PlanObject* BuildPathwaySurface(PlanObject* pathway) {
    const DesignSettings* settings = CurrentDesignSettings();
    Layer* layer = LayerForParts(pathway);
    if (!pathway || !pathway->FirstPoint || !settings || !layer) {
        return nullptr;
    }
    ClearPathPointControls(pathway);
    PlanObject* copy = CopyOutlineWithoutMembers(pathway);
    if (!copy) {
        return nullptr;
    }
    PlanObject* band = BuildBandOutline(copy, pathway->LineWidth, 0);
    if (!band) {
        return nullptr;
    }
    if (!pathway->IntParams[1]) {
        SmoothObjectPoints(pathway);
        SmoothObjectPoints(band);
        SquareBandEnds(band);
    }
    const PathPoint* first = pathway->FirstPoint;
    band->LineColour = band->FillColour = first->Colour;
    band->Kind = ObjectKind::PathwaySurface;
    UpdateTextureProjection(band);
    AssignRowLengths(band);
    UpdateTextureProjection(pathway);
    AssignRowLengths(pathway);
    for (PathPoint* p = band->FirstPoint; p; p = p->Next) {
        p->Material = first->Material;
        p->Material2 = first->Material2;
        for (int i = 0; i < 2; i++) {
            p->TextureScales[i][0] = first->TextureScales[i][0];
            p->TextureScales[i][1] = first->TextureScales[i][1];
        }
        for (int i = 0; i < 4; i++) {
            p->PartMaterials[i] = first->PartMaterials[i];
        }
        p->Height += kSurfaceLift;
    }
    band->OwnedRecord = pathway;
    UpdateObjectBoundsAll(band);
    return band;
}

void RegeneratePathway(PlanObject* pathway) {
    DesignSettings* settings = CurrentDesignSettings();
    if (!pathway || pathway->Kind != ObjectKind::Pathway || !settings) {
        return;
    }
    DropObjectSceneRecords(pathway);
    FreeGeneratedParts(pathway);
    DerivedSerialsScope serials(settings);
    if (pathway->Option == kEdgedPathwayStyle) {
        BuildPathwayEdging(pathway);
    }
    if (PlanObject* band = BuildPathwaySurface(pathway)) {
        AppendGeneratedPart(pathway, band);
    }
    for (PlanObject* part = GeneratedPartsOf(pathway); part; part = part->Next) {
        ClearDerivedSerials(part);
    }
}
