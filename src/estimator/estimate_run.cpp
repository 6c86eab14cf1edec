// The estimate run: floor square footage, then layer by layer the objects by kind, then piers.
#include "estimator/estimate_run.h"

#include <commctrl.h>

#include "building/framing/framing_builders.h"
#include "building/framing/framing_reports.h"
#include "building/rooms/room_sets.h"
#include "core/app/app_state.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/settings/framing_defaults.h"
#include "core/units/measurement.h"
#include "core/units/plan_units.h"
#include "estimator/calculators.h"
#include "estimator/deck_estimates.h"
#include "estimator/design_fields.h"
#include "estimator/estimate_records.h"
#include "estimator/estimate_text.h"
#include "estimator/estimator_state.h"
#include "estimator/estimator_units.h"
#include "estimator/framing_estimates.h"
#include "estimator/material_names.h"
#include "estimator/opening_estimates.h"
#include "estimator/roof_estimates.h"
#include "estimator/site_estimates.h"
#include "estimator/stair_estimates.h"
#include "estimator/wall_estimates.h"

namespace {

// The plan of a retaining wall: the landscape plan alone.
constexpr int32_t kLandscapePlanOnly = 128;

void StepProgress() {
    // The bar is optional: with no window handle the run goes on and steps are dropped.
    if (g_EstimatorState.progressBar) {
        SendMessageA(g_EstimatorState.progressBar, PBM_STEPIT, 0, 0);
    }
}

// The bar runs over every top-level object but the piers, one step at the start, one per floor,
// one after the lot and one at the end; a count of 16 bits or more must not wrap.
void StartProgress(const Document* doc) {
    if (!g_EstimatorState.progressBar) {
        return;
    }
    int32_t count = 0;
    for (const Layer* layer = doc->firstLayer; layer; layer = layer->Next) {
        for (const PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
            count++;
        }
    }
    // PBM_SETRANGE32 takes the two limits as separate 32-bit parameters; PBM_SETRANGE would pack
    // both into 16-bit halves of one value, so a plan with 70000 objects would wrap there.
    SendMessageA(g_EstimatorState.progressBar, PBM_SETRANGE32, 0, count + 7);
    SendMessageA(g_EstimatorState.progressBar, PBM_SETSTEP, 1, 0);
    StepProgress();
}

// One floor's layer name with its line texts and descriptions for both unit systems. The line
// texts go through AddLocalized and the descriptions through SetEstimateDescription, so they are
// kept here unlocalised.
struct FloorTexts {
    const char* name;
    const char* imperial;
    const char* metric;
    const char* imperialDescription;
    const char* metricDescription;
};

// The first entry must stay the first floor: EstimateFloorSquareFootage recognises it by its
// position in this table and returns its area for the lot estimate.
const FloorTexts kFloors[] = {
    {kFirstFloorName, "First Floor Square Footage (\xB1)", "First Floor Square Meters (\xB1)",
     "This is a estimation of the area enclosed by the first floor perimeter walls.",
     "This is a estimation of the area enclosed by the first floor perimeter walls."},
    {kSecondFloorName, "Second Floor Square Footage (\xB1)", "Second Floor Square Meters (\xB1)",
     "This is a estimation of the area enclosed by second floor perimeter walls.",
     "This is a estimation of the area enclosed by the second floor perimeter walls."},
    {kThirdFloorName, "Third Floor Square Footage (\xB1)", "Third Floor Square Meters (\xB1)",
     "This is a estimation of the area enclosed by third floor perimeter walls.",
     "This is a estimation of the area enclosed by third floor perimeter walls."},
};

// The area inside the floor's perimeter walls: square feet, or square metres in a metric design.
float FloorArea(const Layer* floor, bool metric) {
    float sum = 0.0f;
    const RoomSet* rooms = floor->Rooms;
    if (rooms && rooms->regions) {
        for (int32_t i = 0; i < rooms->regionCount; i++) {
            if (IsCountedPerimeter(&rooms->regions[i])) {
                sum += rooms->regions[i].area;
            }
        }
    }
    return metric ? (float)(sum / kSquareFeetPerSquareMetre) : sum;
}

// The square-footage lines of the three floors; returns the first floor's area.
float EstimateFloorSquareFootage(bool metric) {
    float firstFloorArea = 0.0f;
    for (const FloorTexts& texts : kFloors) {
        const Layer* floor = FindLayerByName(texts.name);
        if (!floor) {
            continue;
        }
        const float area = FloorArea(floor, metric);
        // The loop variable is a reference into the table, so comparing addresses identifies the
        // entry; iterating by value would make this test fail for each floor.
        if (&texts == &kFloors[0]) {
            firstFloorArea = area;
        }
        if (area > 0.0f) {
            EstimateText text;
            text.AddLocalized(metric ? texts.metric : texts.imperial);
            // AddEstimateItem never merges, so a second run over the same schedules would list
            // each floor twice. The null test covers a missing schedule and lack of memory alike.
            if (EstimateItem* item = AddEstimateItem(ScheduleCode::SquareFootage, text.Get(), RoundQuantity(area))) {
                item->toolCode = kWallTool;
                SetEstimateDescription(item, metric ? texts.metricDescription : texts.imperialDescription);
            }
        }
        StepProgress();
    }
    return firstFloorArea;
}

// Walks only the wall's direct children. Openings, wall symbols, accessories and wall cabinets
// reach the estimate through here, because the layer loop in ComputeAllEstimates visits top-level
// objects alone. Child kinds without a case are left out of the estimate.
void EstimateWallChildren(PlanObject* wall, const DesignSettings* settings) {
    for (PlanObject* child = wall->FirstChild; child; child = child->Next) {
        switch (child->Kind) {
        case ObjectKind::Door:
            EstimateDoors(child, settings);
            break;
        case ObjectKind::Window:
            EstimateWindows(child, settings);
            break;
        case ObjectKind::WallSymbol:
            EstimateElectricalAccessories(child, settings);
            break;
        case ObjectKind::Accessory:
            EstimateWallAccessories(child, settings);
            break;
        case ObjectKind::WallCabinet:
            EstimateBuiltInCabinets(child, settings);
            break;
        default:
            break;
        }
    }
}

// A retaining wall (landscape plan only) is one line and its openings; any other wall its
// openings, then what it is built of and finished with.
void EstimateWall(PlanObject* wall, const DesignSettings* settings) {
    // The whole bit set is compared, not one bit tested: 128 alone makes a retaining wall, while
    // 129, the same bit plus another, is estimated as an ordinary wall with insulation, drywall
    // and trim.
    if (wall->PlanBits == kLandscapePlanOnly) {
        EstimateRetainingWall(wall, settings);
        EstimateWallChildren(wall, settings);
        return;
    }
    EstimateWallChildren(wall, settings);
    EstimateWallInsulation(wall, settings);
    EstimateDrywall(wall, settings);
    EstimateWallCovering(wall, settings);
    EstimateConcreteAndFoamWalls(wall);
    EstimateWallTrim(wall, settings);
    EstimateLibraryPaneling(wall, settings);
    EstimateWainscoting(wall, settings);
}

// A floor-joist object's joists are laid by the floor framing, which reports them to the board
// estimates.
void EstimateFloorJoistObject(PlanObject* obj, const DesignSettings* settings) {
    const uint32_t flags = (uint32_t)obj->FramingFlags;
    BuildFloorFraming(obj, (flags & FramingFlag::RimJoist) != 0, (flags & FramingFlag::Joists) != 0,
                      PlanUnitsToDisplay(FramingValueOf(obj, 2), settings, false), 0.0f);
}

// Maps a top-level object's kind to its calculator; several kinds can share one, as floors and
// cutouts share the slab calculator. A new kind needs a case here, or it falls to the default and
// adds nothing. Foundation piers have no case because EstimateFoundationPiers handles them after
// the layer loop.
void EstimateObject(PlanObject* obj, const DesignSettings* settings) {
    switch (obj->Kind) {
    case ObjectKind::Wall:
        EstimateWall(obj, settings);
        break;
    case ObjectKind::Floor:
    case ObjectKind::Cutout:
        EstimateConcreteSlabs(obj, settings);
        break;
    case ObjectKind::Roof:
    case ObjectKind::Skylight:
    case ObjectKind::DormerCutout:
        EstimateRoofSections(obj, settings);
        break;
    case ObjectKind::LibraryObject:
        EstimateLibraryObject(obj, settings);
        break;
    case ObjectKind::PropertyLine:
        EstimatePropertyLine(obj, settings);
        break;
    case ObjectKind::Pathway:
        EstimatePathways(obj, settings);
        break;
    case ObjectKind::Edging:
        EstimateEdging(obj, settings);
        break;
    case ObjectKind::Fence:
        EstimateFences(obj, settings);
        break;
    case ObjectKind::FillRegion:
    case ObjectKind::GroundFill:
        EstimateFillRegions(obj, settings);
        break;
    case ObjectKind::Plant:
        EstimatePlants(obj, settings);
        break;
    case ObjectKind::Stairway:
        EstimateStaircases(obj, settings);
        break;
    case ObjectKind::Railing:
        EstimateRailings(obj, settings);
        break;
    case ObjectKind::Deck:
        EstimateDeck(obj, settings);
        break;
    case ObjectKind::FreehandRoof:
        EstimateRoofPanels(obj, settings);
        break;
    case ObjectKind::PostTensionStrand:
        EstimatePostTensionStrands(obj, settings);
        break;
    case ObjectKind::AirDuct:
        EstimateDucts(obj, settings);
        break;
    case ObjectKind::SprinklerHead:
        EstimateSprinklerHeads(obj, settings);
        break;
    // Island cabinets stand on a layer rather than in a wall, but go to the same calculator as the
    // wall cabinets met in EstimateWallChildren.
    case ObjectKind::IslandCabinet:
        EstimateBuiltInCabinets(obj, settings);
        break;
    case ObjectKind::FloorJoist:
        EstimateFloorJoistObject(obj, settings);
        break;
    case ObjectKind::FramingBeam:
        EstimateSupportBeams(obj);
        break;
    case ObjectKind::FramingColumn:
        EstimateSupportColumns(obj);
        break;
    case ObjectKind::Group:
        EstimateCabinets(obj, settings);
        break;
    default:
        break;
    }
}

// The framing generators report to the estimate while a run lasts.
class FramingReportScope {
public:
    // The initialiser runs before the body, so the former sink is read before it is replaced.
    // Swapping the two would save the estimate's own sink and leave it installed after the run.
    FramingReportScope() : previous_(CurrentFramingReportSink()) { SetFramingReportSink(EstimateFramingReportSink()); }
    ~FramingReportScope() { SetFramingReportSink(previous_); }
    FramingReportScope(const FramingReportScope&) = delete;
    FramingReportScope& operator=(const FramingReportScope&) = delete;

private:
    // Borrowed, not owned: the former sink must outlive the scope.
    const FramingReportSink* previous_;
};

} // namespace

// The staircase, property-line and deck-step calculators keep counters between calls. Clearing
// them at the start of a run keeps its counts from continuing those of the run before.
void ResetEstimateRunCounters() {
    ResetStaircaseCounters();
    ResetPropertyLineCounter();
    ResetDeckStepCounter();
}

// Quantities are added to whatever the groups already hold, so the schedules must be rebuilt
// before each run. Without that, three equal strands counted twice would show as 6.
void ComputeAllEstimates() {
    // Both resets come before the checks below, so the counters and remembered material names are
    // cleared even when there is nothing to estimate.
    ResetEstimateRunCounters();
    ForgetMaterialNames();
    const Document* doc = g_App.currentDocument;
    const DesignSettings* settings = doc ? doc->settings : nullptr;
    if (!settings || !EstimateGroupList) {
        return;
    }
    // Declared after the early return, so the sink is changed only for a run that really takes
    // place, and it lives until the function ends, past the pier calculators.
    FramingReportScope reports;
    StartProgress(doc);
    // The floors come first because EstimateLotArea needs the first floor's area.
    const float firstFloorArea = EstimateFloorSquareFootage(settings->UnitSystem == kUnitSystemMetric);
    EstimateLotArea(settings, firstFloorArea);
    StepProgress();
    for (Layer* layer = doc->firstLayer; layer; layer = layer->Next) {
        // These three work on the whole layer and come before its objects. New items go to the
        // tail of their group, so changing this order changes the order of lines on the sheets.
        EstimatePerimeterSlabs(layer);
        EstimateAutoFloors(layer, settings);
        EstimateAutoCeilings(layer, settings);
        for (PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
            // Piers are estimated in one go after the loop, so they do not move the bar here.
            if (obj->Kind != ObjectKind::FoundationPier) {
                StepProgress();
            }
            EstimateObject(obj, settings);
        }
    }
    // The pier calculators take no layer or object, so they are called once per run; inside the
    // layer loop they would run again for each layer.
    EstimateFoundationPiers();
    EstimateDeckPiers();
    StepProgress();
}

// A null duct, null settings or a duct with fewer than two points adds nothing. Only the first two
// points are measured, as one straight run.
void EstimateDucts(PlanObject* duct, const DesignSettings* settings) {
    const PathPoint* a = duct && settings ? duct->FirstPoint : nullptr;
    const PathPoint* b = a ? a->Next : nullptr;
    if (!b) {
        return;
    }
    // The points are in display units, while the feet and metre conversions below start from
    // inches, hence the step through plan units.
    const float inches = DisplayUnitsToPlan(Distance2D(a->X, a->Y, b->X, b->Y), settings, false);
    // Each duct is rounded up on its own before it is merged: two ducts of 4.2 feet count as 5 + 5
    // = 10, not as 8.4 rounded up to 9.
    const float length =
        CeilQuantity(settings->UnitSystem == kUnitSystemMetric ? InchesToMetres(inches) : InchesToFeet(inches));
    const float width = duct->Params[0];
    const float height = duct->Params[1];
    char size[kMeasureTextSize] = "";
    FormatTwoLengthsText(width, height, size, settings);
    EstimateText text;
    // The size is part of the merge key, so ducts of equal width and height add up on one line and
    // each other size gets its own.
    text.Add(size).AddLocalized(" Duct");
    // Null also means that an existing line took the quantity, so the fields below are set by the
    // first duct of a size only. After runs of 10 and 8 feet the quantity is 18 but the item's
    // length stays 10.
    if (EstimateItem* item = MergeEstimateItem(ScheduleCode::Ducts, text.Get(), length)) {
        item->length = length;
        item->width = width;
        item->height = height;
        item->sortKey = ObjectKind::AirDuct;
        item->toolCode = kAirDuctTool;
    }
}

// Strands are counted, not measured: the quantity is 1 each and the length serves only as part of
// the text. Three strands whose lengths format alike give one line with quantity 3, even if they
// differ by less than the format shows.
void EstimatePostTensionStrands(PlanObject* strand, const DesignSettings* settings) {
    if (!strand || !settings) {
        return;
    }
    char length[kMeasureTextSize] = "";
    const PathPoint* a = strand->FirstPoint;
    const PathPoint* b = a ? a->Next : nullptr;
    // A strand without a second point is still counted below; only the formatting of its length is
    // skipped.
    if (b) {
        FormatLengthIfValid(DisplayUnitsToPlan(Distance2D(a->X, a->Y, b->X, b->Y), settings, false), length, settings);
    }
    EstimateText text;
    text.AddLocalized("Post-Tension Strand (").Add(length).AddLocalized(")");
    if (EstimateItem* item = MergeEstimateItem(ScheduleCode::PostTensionStrands, text.Get(), 1.0f)) {
        item->sortKey = ObjectKind::PostTensionStrand;
        item->toolCode = kPostTensionStrandTool;
    }
}
