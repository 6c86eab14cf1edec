// What walls are built of: block, foam and concrete walls (after their framing), drywall,
// insulation and retaining walls; and the slab concrete of wall perimeters.
#include <cmath>

#include "building/framing/framing_builders.h"
#include "building/rooms/room_sets.h"
#include "core/ids/tool_ids.h"
#include "core/records/layers.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/settings/framing_defaults.h"
#include "core/units/measurement.h"
#include "core/units/plan_units.h"
#include "estimator/design_fields.h"
#include "estimator/estimate_options.h"
#include "estimator/estimate_records.h"
#include "estimator/estimate_text.h"
#include "estimator/estimator_units.h"
#include "estimator/wall_estimates.h"
#include "estimator/wall_measures.h"

namespace {

// Measures walls and perimeter slabs and books them as areas, volumes or lengths in the units of
// the design. Most wall estimates walk the segments with ForEachSegment, read the framing flags
// stored on each segment's start point, and pass text and quantity to MergeWallLine. Rounded
// segment areas are the common basis for block, foam, concrete, drywall and insulation. Retaining
// walls instead measure one segment and add an item of their own, while slabs are worked out from
// the regions of a layer.
constexpr int32_t kRetainingWallSortKey = 126;

bool IsMetric(const DesignSettings* settings) {
    return settings->UnitSystem == kUnitSystemMetric;
}

// The segment's face area rounded to a whole number, as the construction lines count it.
float RoundedSegmentArea(const PlanObject* wall, const PathPoint* p, const PathPoint* q,
                         const DesignSettings* settings) {
    // SegmentFaceArea is given the length in feet, so 120 inches go in as 10. Since each segment
    // is rounded by itself, two faces of 10.4 count as 20, where rounding their sum of 20.8 would
    // give 21.
    const float feet = SegmentLengthInches(p, q, settings) / 12.0f;
    return RoundQuantity(SegmentFaceArea(wall, feet, SegmentTopShape(p), p, settings));
}

// The doors and windows on the segment, in the area unit of the design.
float SegmentOpeningArea(const PlanObject* wall, const PathPoint* p, const DesignSettings* settings) {
    // Opening sizes arrive in inches, and this is the number of inches in a metre or a foot. A 36
    // by 80 inch door gives 3 * 6.67 = 20 square feet, or 0.914 * 2.032 = 1.86 square metres. The
    // result is not rounded, unlike the wall areas it is subtracted from.
    const float unit = IsMetric(settings) ? 39.37f : 12.0f;
    float area = 0.0f;
    ForEachSegmentOpening(wall, p, true, settings,
                          [&](float width, float height) { area += (width / unit) * (height / unit); });
    return area;
}

// "8.00"" (imperial) or "20.32 cm" (metric): the wall's thickness after a label.
void AddThickness(EstimateText* text, float inches, const DesignSettings* settings) {
    if (IsMetric(settings)) {
        text->AddLocalizedFormat("%0.2f cm", InchesToCentimetres(inches));
    } else {
        text->AddLocalizedFormat("%0.2f\"", inches);
    }
}

// A point at which SegmentEnd finds no segment is skipped and the walk goes on. A return inside
// the visitor therefore ends only that segment's turn, like a continue. A wall without points
// causes no visits.
template <typename Visit> void ForEachSegment(const PlanObject* wall, Visit visit) {
    for (const PathPoint* p = wall->FirstPoint; p; p = p->Next) {
        if (const PathPoint* q = SegmentEnd(wall, p)) {
            visit(p, q);
        }
    }
}

// The text has to hold everything that separates one line from another, such as the thickness,
// because the merge receives no other detail. Tool code and description are set only if an item
// comes back.
void MergeWallLine(int16_t group, const EstimateText& text, float quantity, const char* description) {
    if (EstimateItem* item = MergeEstimateItem(group, text.Get(), quantity)) {
        item->toolCode = kWallTool;
        SetEstimateDescription(item, description);
    }
}

} // namespace

void EstimateConcreteAndFoamWalls(PlanObject* wall) {
    const DesignSettings* settings = CurrentDesignSettings();
    if (!settings || !wall) {
        return;
    }
    // Framing is built before the segments are measured; both passes below come after it.
    BuildWallFraming(wall);
    const float thickness = WallThickness(wall);
    ForEachSegment(wall, [&](const PathPoint* p, const PathPoint* q) {
        // Block takes precedence: a segment flagged as both block and foam is booked once, as
        // block.
        const bool block = p->FramingFlags & FramingFlag::Block;
        if (!block && !(p->FramingFlags & FramingFlag::Foam)) {
            return;
        }
        const float area = RoundedSegmentArea(wall, p, q, settings);
        // A face that rounds to 0 gives no line.
        if (area <= 0.0f) {
            return;
        }
        EstimateText text;
        text.AddLocalized(block ? "Concrete Block Wall - Thickness:" : "Framing Foam Wall - Thickness:");
        AddThickness(&text, thickness, settings);
        MergeWallLine(ScheduleCode::CustomWalls, text, area,
                      block ? "Estimated in Square feet or square meters of surface area of block wall type."
                            : "Estimated in Square feet or square meters of surface area of foam wall type.");
    });
    // Concrete is summed over the wall instead of being booked by segment. One line can carry it
    // all because the thickness belongs to the whole wall. This pass tests only its own flag,
    // independently of the block and foam pass.
    float volume = 0.0f;
    ForEachSegment(wall, [&](const PathPoint* p, const PathPoint* q) {
        if (!(p->FramingFlags & FramingFlag::Concrete)) {
            return;
        }
        const float area = RoundedSegmentArea(wall, p, q, settings);
        // The rounded area is already in the design's unit, but the thickness is still in inches,
        // so each branch needs the conversion that fits its area.
        volume += IsMetric(settings) ? ScaleByMetres(area, thickness) : SquareFeetToSquareYardsScaled(area, thickness);
    });
    if (volume > 0.0f) {
        EstimateText text;
        text.AddLocalized("Concrete Wall - Thickness:");
        AddThickness(&text, thickness, settings);
        // Rounding up happens once, on the wall's sum: segments of 2.3 and 2.3 make 4.6 and are
        // booked as 5, not as 3 + 3.
        MergeWallLine(ScheduleCode::ConcreteWalls, text, CeilQuantity(volume),
                      "Foundation wall estimation is in cubic yards or cubic meters of concrete to form wall.");
    }
}

void EstimateDrywall(PlanObject* wall, const DesignSettings* settings) {
    if (!wall || !settings || !wall->FirstPoint) {
        return;
    }
    float total = 0.0f;
    float openings = 0.0f;
    ForEachSegment(wall, [&](const PathPoint* p, const PathPoint* q) {
        total += RoundedSegmentArea(wall, p, q, settings);
        // The sum of openings stays 0 when the option is off, so the subtraction below needs no
        // second test.
        if (g_EstimateOptions.DrywallExcludeOpenings) {
            openings += SegmentOpeningArea(wall, p, settings);
        }
    });
    // Interior walls are covered on both faces, exterior walls on the inside face only.
    const float quantity = (wall->Subkind == 0 ? 2.0f * total : total) - openings;
    EstimateText text;
    text.AddLocalized("Dry Wall");
    MergeWallLine(ScheduleCode::Drywall, text, quantity,
                  "Estimation is from wall area on one side of exterior walls and both sides of interior. Window "
                  "and door area will be subtracted if set in setup options.");
}

void EstimateWallInsulation(PlanObject* wall, const DesignSettings* settings) {
    if (!wall || !settings || !wall->FirstPoint) {
        return;
    }
    ForEachSegment(wall, [&](const PathPoint* p, const PathPoint* q) {
        // Insulation is chosen segment by segment, so a wall can be insulated in part. Drywall
        // above has no such test and counts every segment.
        if (!(p->FramingFlags & FramingFlag::Insulated)) {
            return;
        }
        float area = RoundedSegmentArea(wall, p, q, settings);
        // Only the low byte of the option counts: a value of 1 turns the deduction on, while 256
        // would leave it off.
        if (g_EstimateOptions.InsulationExcludeOpenings & 0xFF) {
            // Only openings on this insulated segment are taken off, so an area of 96 with a 20
            // square foot door leaves 76.
            area -= SegmentOpeningArea(wall, p, settings);
        }
        EstimateText text;
        if (IsMetric(settings)) {
            // Starts as an empty string so that the text added below is valid even if nothing is
            // written into it.
            char thickness[kMeasureTextSize] = "";
            FormatLength(WallThickness(wall), thickness);
            text.Add(thickness);
        } else {
            text.AddFormat("%0.2f\"", WallThickness(wall));
        }
        text.AddLocalized(" Wall Insulation");
        MergeWallLine(ScheduleCode::Insulation, text, area,
                      "For a wall to be included in this insulation estimate it must be specified as an insulation "
                      "wall in Domivo.");
    });
}

void EstimateRetainingWall(PlanObject* wall, const DesignSettings* settings) {
    // The schedule's group must already exist; without it the wall is passed over before anything
    // is measured.
    if (!wall || !settings || !FindEstimateGroup(ScheduleCode::RetainingWalls)) {
        return;
    }
    const PathPoint* first = wall->FirstPoint;
    // Only the segment between the first two points is measured, and a wall with fewer than two
    // points gives no item.
    const PathPoint* second = first ? first->Next : nullptr;
    if (!second) {
        return;
    }
    const float inches = SegmentLengthInches(first, second, settings);
    EstimateText text;
    text.AddLocalizedFormat("%0.2f\" Thick, %0.2f\" Tall", WallThickness(wall), SegmentBaseHeight(first));
    // The quantity is in the design's unit, while the item's length field below keeps inches: 240
    // inches are booked as 20 feet or 6.096 metres, with 240 in the field.
    const float length = IsMetric(settings) ? InchesToMetres(inches) : InchesToFeet(inches);
    if (EstimateItem* item = AddEstimateItem(ScheduleCode::RetainingWalls, text.Get(), length)) {
        item->sortKey = kRetainingWallSortKey;
        item->length = inches;
        item->height = SegmentBaseHeight(first);
        item->toolCode = kRetainingWallTool;
    }
}

void EstimatePerimeterSlabs(Layer* layer) {
    const DesignSettings* settings = CurrentDesignSettings();
    // The order of these tests matters, because each pointer is checked before it is followed.
    if (!settings || !layer || !layer->Rooms || layer->Rooms->regionCount <= 0 || !layer->Rooms->regions) {
        return;
    }
    const RoomSet* rooms = layer->Rooms;
    // Must live outside the loop to hold for the whole layer. With three framed perimeters, the
    // first starts the framing and the other two are just skipped.
    bool framed = false;
    for (int32_t i = 0; i < rooms->regionCount; i++) {
        const Room* region = &rooms->regions[i];
        // Written as a negated comparison so that an area that is not a number is rejected along
        // with zero and negative ones.
        if (!IsCountedPerimeter(region) || !(region->area > 0.0f)) {
            continue;
        }
        if (!(PerimeterFloorFlags(region) & FramingFlag::Concrete)) {
            // The floor framing covers every framed perimeter of the layer at once: one run.
            if (!framed) {
                // The loop carries on with the same rooms pointer afterwards, so this call must
                // leave the layer's room set in place.
                RegenerateFoundationFraming(layer);
                framed = true;
            }
            continue;
        }
        const float depth = PerimeterSlabDepth(region);
        // The region's area is in square feet under both unit systems, so metric designs convert
        // it first. About 1076.4 square feet become 100 square metres, and a depth of 4 inches
        // then gives 10.16 cubic metres, booked as 11.
        const float volume =
            IsMetric(settings)
                ? ScaleByMetres((float)(region->area / kSquareFeetPerSquareMetre), depth)
                : SquareFeetToSquareYardsScaled(region->area, depth);
        // Rounded up for each perimeter, not for the layer: two slabs of 4.2 are booked as 5 + 5 =
        // 10. A slab without depth comes to 0 and is left out.
        const float quantity = CeilQuantity(volume);
        if (quantity <= 0.0f) {
            continue;
        }
        char depthText[kMeasureTextSize] = "";
        FormatLengthIfValid(depth, depthText, settings);
        EstimateText text;
        // The depth leads the text, so slabs of different thickness reach the merge with different
        // texts.
        text.Add(depthText).AddLocalized(" Thick Concrete Slab");
        MergeWallLine(ScheduleCode::ConcreteSlabs, text, quantity,
                      "This estimation comes from perimeter walls. Slab thickness is taken from Perimeter "
                      "Properties.");
    }
}
