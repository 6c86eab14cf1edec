// Stairways rebuilt from their walking line: the curved stairway's walk, one step every step depth.
#include "building/stairs_decks/stairway_regeneration.h"

#include <cmath>

#include "building/generation/generated_parts.h"
#include "building/stairs_decks/member_solids.h"
#include "building/stairs_decks/stairway_fields.h"
#include "building/stairs_decks/stairway_flights.h"
#include "building/stairs_decks/stairway_walk.h"
#include "core/app/app_state.h"
#include "core/geometry/curve_controls.h"
#include "core/geometry/outline_offsets.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_scene.h"
#include "core/records/derived_serials.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"

namespace {

// The run's riser is spread over the staircase height and is a hundredth of an inch more than
// its share, so that the climb passes the total after exactly the last step.
constexpr float kRiserMargin = 0.01f;

// Puts the nominal step height back when the run ends: the builders read the run's riser where
// the stairway keeps its step height.
class SpreadRiser {
public:
    SpreadRiser(PlanObject* stairway, float riser) : stairway_(stairway), nominal_(StairStepHeight(stairway)) {
        SetStairStepHeight(stairway, riser);
    }
    ~SpreadRiser() { SetStairStepHeight(stairway_, nominal_); }
    SpreadRiser(const SpreadRiser&) = delete;
    SpreadRiser& operator=(const SpreadRiser&) = delete;

private:
    PlanObject* stairway_;
    float nominal_;
};

// The step count: the staircase height over the step height, halves rounded up, at least 1, at
// most what one walk places; 0 when either is not above zero (no step can be built).
int32_t StepCount(const PlanObject* stairway) {
    const float rise = StaircaseHeight(stairway);
    const float step = StairStepHeight(stairway);
    if (!(rise > 0.0f) || !(step > 0.0f) || !std::isfinite(rise / step)) {
        return 0;
    }
    const float count = std::floor(rise / step + 0.5f);
    if (count < 1.0f) {
        return 1;
    }
    return count >= (float)(kMaxStairwayPlacements - 1) ? kMaxStairwayPlacements - 1 : (int32_t)count;
}

void WalkCurvedStairway(PlanObject* stairway, const DesignSettings* settings) {
    const int32_t steps = StepCount(stairway);
    if (steps < 1) {
        return;
    }
    SpreadRiser riser(stairway, StaircaseHeight(stairway) / (float)steps + kRiserMargin);
    StepWalker walker;
    if (!InitStepWalker(&walker, stairway)) {
        return;
    }
    walker.handler = BuildStairwayStep;
    // The first place and one per step.
    walker.placementsLeft = steps + 1;
    const float totalRise = PlanUnitsToDisplay(StaircaseHeight(stairway), settings, false);
    g_StairRun = StairGenerationState{};
    g_StairRun.firstLine = 1;
    g_StairRun.firstRailPiece = 1;
    g_StairRun.firstOpenStep = 1;
    for (const PathPoint* p = stairway->FirstPoint; p && p->Next && walker.climbedHeight < totalRise; p = p->Next) {
        WalkStairwaySegment(stairway, p, p->Next, &walker, totalRise);
    }
}

// Each segment of the path a flight, each inner point a landing, between the path's two side
// lines half the width to either side, until the climb reaches the staircase height.
void BuildStraightStairway(PlanObject* stairway, const DesignSettings* settings) {
    const int32_t steps = StepCount(stairway);
    if (steps < 1) {
        return;
    }
    SpreadRiser spread(stairway, StaircaseHeight(stairway) / (float)steps + kRiserMargin);
    const float totalRise = PlanUnitsToDisplay(StaircaseHeight(stairway), settings, false);
    g_StairRun = StairGenerationState{};
    g_StairRun.firstOpenStep = 1;
    g_StairRun.firstLine = 1;
    const float halfWidth = PlanUnitsToDisplay(StaircaseWidth(stairway), settings, false) / 2.0f;
    PlanObject* leftLine = OffsetOutline(stairway, kOffsetLeft, halfWidth, 0);
    PlanObject* rightLine = OffsetOutline(stairway, kOffsetRight, halfWidth, 0);
    const auto point = [](const PathPoint* p, float* to) {
        to[0] = p->X, to[1] = p->Height, to[2] = p->Y;
    };
    if (leftLine && rightLine && leftLine->FirstPoint && rightLine->FirstPoint) {
        const PathPoint* l = leftLine->FirstPoint;
        const PathPoint* r = rightLine->FirstPoint;
        float leftStart[3], leftEnd[3], rightStart[3], rightEnd[3];
        point(l, leftStart), point(r, rightStart);
        if (l->Next && r->Next) {
            point(l->Next, leftEnd), point(r->Next, rightEnd);
        }
        const float base = l->Height;
        const float riser = StairStepHeight(stairway);
        const MemberMaterial treads = SlotMaterial(stairway, kStairTreadSlot);
        const MemberMaterial balusters = SlotMaterial(stairway, kStairBalusterSlot);
        const MemberMaterial posts = SlotMaterial(stairway, kStairPostSlot);
        const StepTrimMaterial trim = {{100, 100}, {0xFFFF, 0xFFFF, 0xFFFF}};
        for (int32_t flight = 0; l->Next && r->Next && g_StairRun.climbedHeight < totalRise; flight++) {
            if (!l->Next->Next) {
                g_StairRun.lastPieceOfSegment = 1;
            }
            BuildStairwaySection(stairway, leftStart, leftEnd, rightStart, rightEnd, totalRise, base, riser,
                                 StairStepDepth(stairway), (uint8_t)stairway->IntParams[0],
                                 (uint8_t)stairway->IntParams[1], StairHandrailHeight(stairway), treads.texture,
                                 treads.colour, 0, treads.colour, balusters.texture, balusters.colour,
                                 HasSkirtWalls(stairway) ? 1 : 0, treads.scales, &trim, balusters.scales,
                                 posts.texture, posts.colour, posts.scales, flight, treads.reflectance,
                                 treads.displacement, 0, 0, balusters.reflectance, balusters.displacement,
                                 posts.reflectance, posts.displacement);
            g_StairRun.firstLine = 0;
            l = l->Next, r = r->Next;
            if (l->Next && r->Next && g_StairRun.climbedHeight < totalRise) {
                float corners[4][3];
                point(l, corners[0]), point(l->Next, corners[1]), point(r, corners[2]), point(r->Next, corners[3]);
                BuildStairwayLanding(stairway, leftStart, leftEnd, rightStart, rightEnd, corners[0], corners[1],
                                     corners[2], corners[3], totalRise, base);
                point(l->Next, leftEnd), point(r->Next, rightEnd);
            }
        }
    }
    FreePlanObject(leftLine);
    FreePlanObject(rightLine);
}

} // namespace

void RegenerateStairway(PlanObject* stairway) {
    DesignSettings* settings = g_App.currentDocument ? CurrentDesignSettings() : nullptr;
    if (!settings || !stairway || stairway->Kind != ObjectKind::Stairway || stairway->PointRows != 1 ||
        !stairway->FirstPoint || !stairway->FirstPoint->Next) {
        return;
    }
    DropObjectSceneRecords(stairway);
    FreeGeneratedParts(stairway);
    DerivedSerialsScope serials(settings);
    GeneratedPartsAppendScope appending(stairway);
    if (stairway->Subkind == kSubkindStraightStair) {
        // A straight stairway is always built of straight segments.
        ClearPathPointControls(stairway);
        BuildStraightStairway(stairway, settings);
        return;
    }
    WalkCurvedStairway(stairway, settings);
}
