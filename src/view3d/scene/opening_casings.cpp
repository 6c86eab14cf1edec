// Casings swept around openings. The outline is laid down into the plan (its heights become plan
// y) so that the plan's outline offsetting makes the loops; the bands are stood up again as they
// are built.
#include "view3d/scene/opening_casings.h"

#include <cmath>
#include <vector>

#include "core/edits/object_transforms.h"
#include "core/geometry/curve_flattening.h"
#include "core/geometry/extents.h"
#include "core/geometry/outline_area.h"
#include "core/geometry/outline_offsets.h"
#include "core/geometry/plane_geometry.h"
#include "core/records/object_duplication.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "view3d/scene/scene_records.h"
#include "view3d/scene/scene_state.h"
#include "view3d/scene/wall_geometry.h"
#include "view3d/scene/wall_opening_builders.h"

namespace {

// The default casing stands this far proud of the wall face.
constexpr float kDefaultCasingHalfDepth = 1.25f;
constexpr int16_t kSideACasingKind = 1;
constexpr int16_t kSideBCasingKind = 2;

struct ProfilePoint {
    float x;  // out from the wall face
    float z;  // across the casing
};

// Where the casing sits: the wall's segment, the opening's centre on its centre line and the
// height its outline heights are measured from.
struct CasingFrame {
    float angle;
    float centreX, centreZ;
    float halfThickness;
    float base;
    int side;
};

std::vector<ProfilePoint> DefaultProfile(float trimWidth) {
    const float h = trimWidth / 2.0f;
    return {{-kDefaultCasingHalfDepth, h}, {-kDefaultCasingHalfDepth, -h}, {kDefaultCasingHalfDepth, -h},
            {kDefaultCasingHalfDepth, h}};
}

// The side's own moulding flattened, its across values scaled so that its extent across is the
// trim width. A profile of no extent across keeps its values.
std::vector<ProfilePoint> CustomProfile(OpeningRecord* opening, PlanObject* moulding, int side, float trimWidth) {
    std::vector<ProfilePoint> points;
    const float depth = GetCasingProfileDepth(opening, side);
    const float scale = depth != 0.0f ? trimWidth / depth : 1.0f;
    PlanObject* copy = CopyOutlineWithoutMembers(moulding);
    if (!copy) {
        return points;
    }
    FlattenObjectCurves(copy);
    for (const PathPoint* p = copy->FirstPoint; p; p = p->Next) {
        points.push_back({p->X, scale * p->Y});
    }
    FreePlanObject(copy);
    return points;
}

// The outline put into the plan: its heights become plan y; doors lose their threshold span.
PlanObject* LayDownOutline(const PlanObject* outline, bool open) {
    PlanObject* laid = CopyOutlineWithoutMembers(const_cast<PlanObject*>(outline));
    if (!laid) {
        return nullptr;
    }
    FlattenObjectCurves(laid);
    laid->Closed = open ? 0 : 1;
    for (PathPoint* p = laid->FirstPoint; p; p = p->Next) {
        p->Y = p->Height;
        p->Height = 0.0f;
        for (float* handle : {p->ControlA, p->ControlB, p->ControlC}) {
            handle[kAxisY] = handle[kAxisHeight];
            handle[kAxisHeight] = 0.0f;
        }
    }
    return laid;
}

// One quad between loops A (at depthA out from the face) and B: a and a2 consecutive points of
// A, b and b2 those of B.
void BuildCasingQuad(OpeningRecord* opening, const CasingFrame& f, const PathPoint* a, const PathPoint* a2,
                     const PathPoint* b, const PathPoint* b2, float depthA, float depthB) {
    const PathPoint* corners[4] = {a, a2, b2, b};
    const float depths[4] = {depthA, depthA, depthB, depthB};
    SceneVertex quad[4] = {};
    for (int i = 0; i < 4; i++) {
        float x = corners[i]->X;
        float across = depths[i] + f.halfThickness;
        if (f.side == 1) {
            across = -across;
        }
        RotatePointAbout(&x, &across, 0.0f, 0.0f, f.angle);
        quad[i] = SceneVertex{f.centreX + x, corners[i]->Y - f.base, f.centreZ + across, 0, 0.0f, 0.0f};
    }
    SceneRecord* record = CreateFaceRecord(quad, 4, nullptr);
    if (!record) {
        return;
    }
    SetCasingMaterial(record, opening, f.side == 1);
    record->objectKind = f.side == 1 ? kSideBCasingKind : kSideACasingKind;
    AttachFaceToObject(record, OpeningFaceHost());
    record->subjectObject = GetOpeningPickTarget(opening);
}

// The bands between consecutive loops, each loop at its depth: a closed loop all around, an open
// one from its first point to its last.
void BuildCasingBands(OpeningRecord* opening, const CasingFrame& f, const std::vector<PlanObject*>& loops,
                      const std::vector<float>& depths) {
    for (size_t k = 0; k + 1 < loops.size(); k++) {
        const PlanObject* A = loops[k];
        const PlanObject* B = loops[k + 1];
        if (A->PointCount < 2 || B->PointCount < 2) {
            return;
        }
        const PathPoint* a = A->FirstPoint;
        const PathPoint* b = B->FirstPoint;
        while (a && b) {
            const PathPoint* a2 = a->Next ? a->Next : (A->Closed ? A->FirstPoint : nullptr);
            const PathPoint* b2 = b->Next ? b->Next : (A->Closed ? B->FirstPoint : nullptr);
            if (!a2 || !b2) {
                break;
            }
            BuildCasingQuad(opening, f, a, a2, b, b2, depths[k], depths[k + 1]);
            a = a->Next;
            b = b->Next;
        }
    }
}

// Sweeps the profile around one outline: one loop per profile point after the first, offset by
// the point's distance across from the first and standing out by its distance out from it, then
// the outline itself at the face.
void SweepCasingAroundOutline(OpeningRecord* opening, const PlanObject* outline,
                              const std::vector<ProfilePoint>& profile, const CasingFrame& f) {
    if (outline->PointCount < 2 || profile.size() < 3) {
        return;
    }
    const bool open = opening->style >= kFirstDoorStyle && opening->style <= kLastDoorStyle &&
                      opening->style != kCustomDoorStyle;
    PlanObject* laid = LayDownOutline(outline, open);
    if (!laid) {
        return;
    }
    // Away from the opening: the side the outline's region does not lie on.
    const int16_t side = IsOutlineClockwise(laid) ? kOffsetLeft : kOffsetRight;
    std::vector<PlanObject*> loops;
    std::vector<float> depths;
    for (size_t i = 1; i < profile.size(); i++) {
        // Distances whatever the sign of the trim width, so no profile point falls inside.
        const float offset = std::fabs(profile[i].z - profile[0].z);
        PlanObject* loop = OffsetOutline(laid, side, offset, 0);
        if (!loop) {
            break;
        }
        loops.push_back(loop);
        depths.push_back(std::fabs(profile[i].x - profile[0].x));
    }
    loops.push_back(laid);
    depths.push_back(0.0f);
    BuildCasingBands(opening, f, loops, depths);
    for (PlanObject* loop : loops) {
        FreePlanObject(loop);
    }
}

} // namespace

PlanObject* OpeningFaceHost() {
    return g_Scene.buildPart ? g_Scene.buildPart : g_Scene.buildRoot;
}

float GetCasingProfileDepth(OpeningRecord* opening, int sideFlag) {
    PlanObject* profile = !opening ? nullptr : sideFlag == 1 ? opening->sideBMoulding : opening->sideAMoulding;
    if (!profile) {
        return 0.0f;
    }
    float box[6];
    SetEmptyExtentBox(box);
    ExtendExtentsByObject(profile, 0, box, 0);
    for (int i = 0; i < 6; i++) {
        profile->Extent3D[i] = box[i];
    }
    return IsEmptyExtentBox(box) ? 0.0f : box[2] - box[5];
}

void SetCasingMaterial(SceneRecord* record, OpeningRecord* opening, bool sideB) {
    int32_t* texture = sideB ? &opening->sideBTexture : &opening->sideATexture;
    RGB16* colour = sideB ? &opening->sideBColour : &opening->sideAColour;
    const uint16_t size[2] = {sideB ? opening->sideBTextureWidth : opening->sideATextureWidth,
                              sideB ? opening->sideBTextureHeight : opening->sideATextureHeight};
    int32_t* effects[2] = {sideB ? &opening->sideBEffectA : &opening->sideAEffectA,
                           sideB ? &opening->sideBEffectB : &opening->sideAEffectB};
    for (bool slotA : {true, false}) {
        SetRecordMaterial(record, slotA, texture, colour, nullptr);
        (slotA ? record->colourA : record->colourB) = *colour;
        int16_t* scale = slotA ? record->scaleA : record->scaleB;
        scale[0] = static_cast<int16_t>(size[0]);
        scale[1] = static_cast<int16_t>(size[1]);
        int32_t* values = slotA ? record->effectsA : record->effectsB;
        int32_t** refs = slotA ? record->effectRefsA : record->effectRefsB;
        for (int i = 0; i < 2; i++) {
            values[i] = *effects[i];
            refs[i] = effects[i];
        }
    }
}

void BuildOpeningCasing(OpeningRecord* opening, PlanObject* outlines, int sideFlag, float floorDepth) {
    const DesignSettings* settings = CurrentDesignSettings();
    PathPoint* start = opening ? opening->segmentStart : nullptr;
    PathPoint* end = opening ? opening->segmentEnd : nullptr;
    PlanObject* wall = start ? start->Owner : nullptr;
    if (!settings || !wall || !end || settings->ShowFraming || settings->FoldariMode) {
        return;
    }
    CasingFrame f = {};
    float length = 0.0f;
    f.angle = VectorAngleAndLength(start->X, start->Y, end->X, end->Y, &length);
    PolarOffset(f.angle, opening->offset, &f.centreX, &f.centreZ);
    f.centreX += start->X;
    f.centreZ += start->Y;
    f.halfThickness = PlanUnitsToDisplay(wall->LineWidth, settings, false) / 2.0f;
    f.base = opening->elevation + floorDepth;
    f.side = sideFlag;
    const float trimWidth = PlanUnitsToDisplay(opening->trimWidth, settings, false);
    PlanObject* moulding = sideFlag == 1 ? opening->sideBMoulding : opening->sideAMoulding;
    const bool own = (sideFlag == 1 ? opening->sideBOwnMoulding : opening->sideAOwnMoulding) && moulding;
    const std::vector<ProfilePoint> profile =
        own ? CustomProfile(opening, moulding, sideFlag, trimWidth) : DefaultProfile(trimWidth);
    for (const PlanObject* outline = outlines; outline; outline = outline->Next) {
        SweepCasingAroundOutline(opening, outline, profile, f);
    }
}
