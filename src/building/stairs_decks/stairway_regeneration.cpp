// Stairways rebuilt from their walking line: the curved stairway's walk, one step every step depth.
#include "building/stairs_decks/stairway_regeneration.h"

#include <cmath>

#include "building/generation/generated_parts.h"
#include "building/stairs_decks/stairway_fields.h"
#include "building/stairs_decks/stairway_flights.h"
#include "building/stairs_decks/stairway_walk.h"
#include "core/app/app_state.h"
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

} // namespace

void RegenerateStairway(PlanObject* stairway) {
    DesignSettings* settings = g_App.currentDocument ? CurrentDesignSettings() : nullptr;
    if (!settings || !stairway || stairway->Kind != ObjectKind::Stairway || stairway->PointRows != 1 ||
        !stairway->FirstPoint || !stairway->FirstPoint->Next) {
        return;
    }
    if (stairway->Subkind == kSubkindStraightStair) {
        // Straight stairways are built in flights and landings, which keep their parts for now.
        g_StairRun.firstOpenStep = 1;
        return;
    }
    DropObjectSceneRecords(stairway);
    FreeGeneratedParts(stairway);
    DerivedSerialsScope serials(settings);
    WalkCurvedStairway(stairway, settings);
}
