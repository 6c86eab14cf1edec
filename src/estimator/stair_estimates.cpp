// Staircases, walked tread by tread as the stairs are built: the material of each step, the step
// count and the skirting drywall, and on each side with a railing its length, balusters and posts.
// Also the free-standing railings: their length, balusters and posts.
#include "estimator/stair_estimates.h"

#include <cmath>

#include "core/geometry/angles.h"
#include "core/geometry/curves.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/measurement.h"
#include "core/units/plan_units.h"
#include "estimator/calculators.h"
#include "estimator/design_fields.h"
#include "estimator/design_store.h"
#include "estimator/estimate_records.h"
#include "estimator/estimate_text.h"
#include "estimator/estimator_units.h"
#include "estimator/material_names.h"

namespace {

// A staircase drawn on the deck plan alone, or on the landscape plan alone, is a deck staircase.
constexpr int32_t kDeckPlanOnly = 64;
constexpr int32_t kLandscapePlanOnly = 128;
// The railing of a staircase runs this far (display units) inside its edge.
constexpr float kRailingInset = 5.0f;

// The railing lines keep codes of their own, not the ids of the railing tools.
constexpr int32_t kStraightRailingCode = 7057;
constexpr int32_t kCurvedRailingCode = 7058;
constexpr int32_t kRailingPartsCode = 8000;

// The numbering of the four kinds of staircase in one estimate run, and the settings last given.
struct StaircaseCounters {
    long straightHouse;
    long straightDeck;
    long curvedHouse;
    long curvedDeck;
    const DesignSettings* settings;
};
StaircaseCounters g_Counters = {};

struct StaircaseKind {
    int16_t groupCode;
    int32_t toolCode;
    const char* prefix;
    long* counter;
};

StaircaseKind KindOf(const PlanObject* stairs) {
    const bool house = !(stairs->PlanBits == kDeckPlanOnly || stairs->PlanBits == kLandscapePlanOnly);
    if (stairs->Subkind == kSubkindStraightStair) {
        return house ? StaircaseKind{ScheduleCode::Stairs, 7055, "Straight Staircase ", &g_Counters.straightHouse}
                     : StaircaseKind{ScheduleCode::DeckStairs, 7604, "Deck Straight Staircase ",
                                     &g_Counters.straightDeck};
    }
    return house ? StaircaseKind{ScheduleCode::Stairs, 7056, "Curved Staircase ", &g_Counters.curvedHouse}
                 : StaircaseKind{ScheduleCode::DeckStairs, 7605, "Deck Curved Staircase ", &g_Counters.curvedDeck};
}

// Every line of a staircase starts with its kind and number.
void StartLine(EstimateText* text, const StaircaseWalkState& walk) {
    text->AddLocalized(walk.prefix).AddFormat("%ld", walk.number);
}

void MergeStaircaseLine(const StaircaseWalkState& walk, const char* text, float quantity, const char* description) {
    if (EstimateItem* item = MergeEstimateItem(walk.groupCode, text, quantity)) {
        item->toolCode = walk.toolCode;
        SetEstimateDescription(item, description);
    }
}

void AddSlotName(EstimateText* text, const SurfaceMaterial& surface) {
    AddMaterialName(text, surface);
    text->Add(")");
}

// The steps of a staircase are counted in spread risers: the total rise divided by the riser
// height, the fraction dropped, at least 1, at most what one walk places. None when either is not
// above zero.
int32_t SpreadRiserCount(const PlanObject* stairs) {
    const float rise = StaircaseTotalRise(stairs);
    const float riser = StaircaseRiserHeight(stairs);
    if (!(rise > 0.0f) || !(riser > 0.0f) || !std::isfinite(rise)) {
        return 0;
    }
    const double count = std::floor((double)rise / riser);
    if (count < 1.0) {
        return 1;
    }
    return count >= kMaxStairwayPlacements - 1 ? kMaxStairwayPlacements - 1 : (int32_t)count;
}

void EdgePoint(float x, float height, float y, float angle, float length, float* out) {
    float dx = 0.0f;
    float dy = 0.0f;
    PolarOffset(angle, length, &dx, &dy);
    out[0] = x + dx;
    out[1] = height;
    out[2] = y + dy;
}

float Distance(const float* a, const float* b) {
    return Distance3D(a[0], a[1], a[2], b[0], b[1], b[2]);
}

float SquareFeetInDesign(float squareFeet, const DesignSettings* settings) {
    return IsMetricDesign(settings) ? SquareFeetToSquareMeters(squareFeet) : squareFeet;
}

void StepLines(const StaircaseWalkState& walk) {
    const bool metric = IsMetricDesign(walk.settings);
    const float width = StaircaseWidth(walk.stairs);
    const float depth = StaircaseTreadDepth(walk.stairs);
    const float rise = DisplayUnitsToPlan(walk.walker.riser, walk.settings, false);
    // Open steps buy no riser, only a strip an inch high where it would be.
    const float squareInches = width * depth + width * (walk.openSteps ? 1.0f : rise);
    EstimateText material;
    StartLine(&material, walk);
    material.AddLocalized(metric ? " Step Material Area (Sq.m.) (" : " Step Material Area (Sq.Ft.) (");
    AddSlotName(&material, MaterialSlotB(walk.stairs));
    MergeStaircaseLine(walk, material.Get(), LimitQuantity(SquareFeetInDesign(squareInches / 144.0f, walk.settings)),
                       "This estimation includes material for the risers, treads, and landings, riser material is "
                       "taken out if open steps are specified in Domivo");

    char widthText[kMeasureTextSize] = "";
    char heightText[kMeasureTextSize] = "";
    char depthText[kMeasureTextSize] = "";
    FormatLengthIfValid(width, widthText, walk.settings);
    FormatLengthIfValid(rise, heightText, walk.settings);
    FormatLengthIfValid(depth, depthText, walk.settings);
    EstimateText count;
    StartLine(&count, walk);
    count.AddLocalized(" Step Count").AddLocalized(" (width:").Add(widthText).AddLocalized(", height:");
    count.Add(heightText).AddLocalized(", depth:").Add(depthText).Add(")");
    MergeStaircaseLine(walk, count.Get(), 1.0f, "Staircase Step Count");
}

// Both sides of the steps get skirting drywall as high as the stairs have climbed, on one line,
// the left side first.
void SkirtingLines(const StaircaseWalkState& walk, const float* left, const float* right) {
    const float climbed = DisplayUnitsToPlan(walk.walker.climbedHeight, walk.settings, false);
    EstimateText text;
    StartLine(&text, walk);
    text.AddLocalized(IsMetricDesign(walk.settings) ? " Skirting Dry Wall (Sq.m.)" : " Skirting Dry Wall (Sq.Ft.)");
    const float* sides[2][2] = {{walk.previousLeft, left}, {walk.previousRight, right}};
    for (const auto& side : sides) {
        const float length = DisplayUnitsToPlan(Distance(side[0], side[1]), walk.settings, false);
        const float skirting = SquareFeetInDesign(length * climbed / 144.0f, walk.settings);
        MergeStaircaseLine(walk, text.Get(), LimitQuantity(skirting), "Staircase Skirting Dry Wall");
    }
}

} // namespace

void ResetStaircaseCounters() {
    g_Counters = StaircaseCounters{};
}

void EstimateStaircaseStep(StepWalker* walker, PlanObject* stairs, float x, float height, float y, float direction) {
    StaircaseWalkState* walk = walker ? static_cast<StaircaseWalkState*>(walker->context) : nullptr;
    if (!walk || !stairs || !walk->settings) {
        return;
    }
    const float halfWidth = PlanUnitsToDisplay(StaircaseWidth(stairs), walk->settings, false) / 2.0f;
    float left[3];
    float right[3];
    EdgePoint(x, height, y, direction + kQuarterTurnF, halfWidth, left);
    EdgePoint(x, height, y, direction + kQuarterTurnF, -halfWidth, right);
    if (walk->firstCall) {
        // The path's first point only records where the first tread starts.
        walk->firstCall = false;
        walker->climbedHeight = 0.0f;
    } else {
        StepLines(*walk);
        walker->climbedHeight += walker->riser;
        if (StaircaseHasSkirting(stairs)) {
            SkirtingLines(*walk, left, right);
        }
        // Each side counts its own bottom post on the first step.
        const bool firstPost = walk->firstPost;
        if (StaircaseLeftRailing(stairs)) {
            EstimateStaircaseRailing(walk, walk->previousLeft, left, walk->previousRight, right, true);
        }
        if (StaircaseRightRailing(stairs)) {
            walk->firstPost = firstPost;
            EstimateStaircaseRailing(walk, walk->previousRight, right, walk->previousLeft, left, false);
        }
    }
    for (int i = 0; i < 3; i++) {
        walk->previousLeft[i] = left[i];
        walk->previousRight[i] = right[i];
    }
}

void EstimateStaircaseRailing(StaircaseWalkState* walk, const float* previous, const float* point,
                              const float* otherPrevious, const float* other, bool leftSide) {
    // Both sides build the same texts and add to the same lines.
    (void)leftSide;
    if (!walk || !walk->stairs || !previous || !point || !otherPrevious || !other || !walk->settings) {
        return;
    }
    float unused = 0.0f;
    float a[3];
    float b[3];
    EdgePoint(previous[0], previous[1], previous[2],
              VectorAngleAndLength(previous[0], previous[2], otherPrevious[0], otherPrevious[2], &unused),
              kRailingInset, a);
    EdgePoint(point[0], point[1], point[2], VectorAngleAndLength(point[0], point[2], other[0], other[2], &unused),
              kRailingInset, b);
    const bool metric = IsMetricDesign(walk->settings);
    float length = InchesToFeet(DisplayUnitsToPlan(Distance(a, b), walk->settings, false));
    if (metric) {
        length = FeetToMeters(length);
    }
    EstimateText rail;
    StartLine(&rail, *walk);
    rail.AddLocalized(metric ? " Railing (length in m.) (" : " Railing (length in Ft.) (");
    AddSlotName(&rail, RailingsHaveOwnMaterials() ? MaterialSlotD(walk->stairs) : MaterialSlotA(walk->stairs));
    MergeStaircaseLine(*walk, rail.Get(), LimitQuantity(length), "Staircase Railing");
    if (!walk->stairs->FirstPoint) {
        return;
    }
    EstimateText baluster;
    StartLine(&baluster, *walk);
    baluster.AddLocalized(" Baluster Count").AddLocalized(" (");
    AddSlotName(&baluster, RailingsHaveOwnMaterials() ? MaterialSlotC(walk->stairs) : MaterialSlotA(walk->stairs));
    for (int i = 0; i < 2; i++) {
        MergeStaircaseLine(*walk, baluster.Get(), 1.0f, "Staircase Baluster Count");
    }
    if (walk->firstPost) {
        CountStaircasePost(walk);
        walk->firstPost = false;
    } else if (walk->walker.lastStep) {
        CountStaircasePost(walk);
    }
}

void CountStaircasePost(StaircaseWalkState* walk) {
    if (!walk || !walk->stairs) {
        return;
    }
    EstimateText post;
    StartLine(&post, *walk);
    post.AddLocalized(" Post Count").Add(" (");
    AddSlotName(&post, MaterialSlotA(walk->stairs));
    MergeStaircaseLine(*walk, post.Get(), 1.0f, "Staircase Post Count");
}

void EstimateStaircases(PlanObject* stairs, const DesignSettings* settings) {
    if (!stairs) {
        return;
    }
    if (settings) {
        g_Counters.settings = settings;
    }
    const StaircaseKind kind = KindOf(stairs);
    // The number is used up even by a staircase that is then not walked.
    const long number = ++*kind.counter;
    const int32_t risers = SpreadRiserCount(stairs);
    StaircaseWalkState walk = {};
    if (stairs->PointRows != 1 || !g_Counters.settings || risers < 1 || !InitStepWalker(&walk.walker, stairs)) {
        return;
    }
    walk.stairs = stairs;
    walk.settings = g_Counters.settings;
    walk.openSteps = StaircaseRiserFactor(stairs) != 1.0f;
    walk.groupCode = kind.groupCode;
    walk.toolCode = kind.toolCode;
    walk.prefix = kind.prefix;
    walk.number = number;
    walk.firstCall = true;
    walk.firstPost = true;
    // The rise is spread evenly over the risers, each a hundredth of an inch more, so that the
    // climb passes the total rise on the last one.
    const float spread = StaircaseTotalRise(stairs) / (float)risers + 0.01f;
    walk.walker.riser = PlanUnitsToDisplay(spread, walk.settings, false);
    walk.walker.placementsLeft = risers + 1;
    walk.walker.handler = EstimateStaircaseStep;
    walk.walker.context = &walk;
    const float top = PlanUnitsToDisplay(StaircaseTotalRise(stairs), walk.settings, false);
    for (const PathPoint* p = stairs->FirstPoint; p && p->Next && walk.walker.climbedHeight < top; p = p->Next) {
        WalkStairwaySegment(stairs, p, p->Next, &walk.walker, top);
    }
}

void EstimateRailings(PlanObject* railing, const DesignSettings* settings) {
    if (!railing || !settings) {
        return;
    }
    const float inches = DisplayUnitsToPlan(PathLength(railing), settings, false);
    const float spacing = BalusterSpacing(railing);
    // Balusters at the nearest whole number of spacings; none without a spacing.
    const float balusters = spacing > 0.0f ? TruncateQuantity(LimitQuantity((double)inches / spacing + 0.5)) : 0.0f;
    float posts = 0.0f;
    for (const PathPoint* p = railing->FirstPoint; p; p = p->Next) {
        if (p->SegmentFlags & kDeckPointPost) {
            posts += 1.0f;
        }
    }
    const bool straight = railing->Subkind == kSubkindStraightRailing;
    char height[kMeasureTextSize] = "";
    FormatLengthIfValid(RailingHeight(railing), height, settings);

    EstimateText length;
    length.Add(height).AddLocalized(straight ? " Tall Straight Railing " : " Tall Curved Railing ");
    length.AddLocalized(IsMetricDesign(settings) ? "m.(\xB1)" : "ft.(\xB1)").Add(" (");
    AddSlotName(&length, RailingsHaveOwnMaterials() ? MaterialSlotD(railing) : MaterialSlotA(railing));
    const float quantity = CeilQuantity(InchesToLineLength(inches, settings));
    if (EstimateItem* item = MergeEstimateItem(ScheduleCode::Railings, length.Get(), quantity)) {
        item->toolCode = straight ? kStraightRailingCode : kCurvedRailingCode;
    }

    EstimateText baluster;
    baluster.Add(height).AddLocalized(" Tall Baluster Count (");
    AddSlotName(&baluster, RailingsHaveOwnMaterials() ? MaterialSlotB(railing) : MaterialSlotA(railing));
    if (EstimateItem* item = MergeEstimateItem(ScheduleCode::Railings, baluster.Get(), balusters)) {
        item->toolCode = kRailingPartsCode;
    }

    if (posts > 0.0f) {
        EstimateText post;
        post.Add(height).AddLocalized(" Tall Post Count (");
        AddSlotName(&post, MaterialSlotA(railing));
        if (EstimateItem* item = MergeEstimateItem(ScheduleCode::Railings, post.Get(), posts)) {
            item->toolCode = kRailingPartsCode;
        }
    }
}
