// Decks: the surface less the cut-outs over it, and edge by edge the steps hanging on the edge,
// its railing and balusters, the posts at its points and its skirting.
#include "estimator/deck_estimates.h"

#include <cmath>
#include <string>

#include "building/framing/framing_builders.h"
#include "core/geometry/curves.h"
#include "core/geometry/object_bounds.h"
#include "core/geometry/outline_area.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/records/layers.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/measurement.h"
#include "core/units/plan_units.h"
#include "estimator/calculators.h"
#include "estimator/design_fields.h"
#include "estimator/design_store.h"
#include "estimator/estimate_options.h"
#include "estimator/estimate_records.h"
#include "estimator/estimate_text.h"
#include "estimator/estimator_units.h"
#include "estimator/flat_outline.h"
#include "estimator/material_names.h"

namespace {

// Deck steps are built with treads 10 inches deep and risers of at most 7 inches.
constexpr float kDeckTreadDepth = 10.0f;
constexpr float kLargestDeckRiser = 7.0f;

// Deck steps of one estimate run are numbered across all decks in the order met.
long g_DeckStepCount = 0;

// The working data for one edge. EstimateDeck fills the deck-wide values once by position, so the
// field order matters, and then moves only p and q from edge to edge. The edge belongs to its
// start point p: the flags and the railing height are read from there, while q serves only to
// measure the length.
struct DeckEdge {
    PlanObject* deck;
    const PathPoint* p;
    const PathPoint* q;
    float height;                // the deck's, inches
    float spacing;               // of its balusters, inches
    const DesignSettings* settings;
};

// Balusters along `inches` of railing; none where the spacing gives no count.
float BalusterCount(double inches, float spacing) {
    // The comparisons are negated so that a NaN spacing or length also gives 0, as zero and
    // negative values do.
    if (!(spacing > 0.0f) || !(inches > 0.0)) {
        return 0.0f;
    }
    // Half is added before truncating, so the count goes to the nearest whole number: 120 inches
    // at a spacing of 4 gives 30.5 and so 30.
    return TruncateQuantity(LimitQuantity(inches / spacing + 0.5));
}

// Adds the lines of one set of steps and returns its width in inches, which the caller takes off
// the edge. The lines go through AddEstimateItem, not the merging call used for edges, because
// each text carries the number of its steps.
float DeckStepLines(const DeckEdge& edge, const OpeningRecord* step) {
    const bool metric = IsMetricDesign(edge.settings);
    // The number is taken before the group is looked up, so steps use up a number even when no
    // line is written for them.
    const long n = ++g_DeckStepCount;
    const float width = DisplayUnitsToPlan(step->width, edge.settings, false);
    float rise = DisplayUnitsToPlan(step->height, edge.settings, false);
    // Steps taller than the deck count only up to the deck's height.
    if (rise > edge.height) {
        rise = edge.height;
    }
    float risers = TruncateQuantity(rise / kLargestDeckRiser + 0.5f);
    // A very low rise truncates to 0 risers (3 inches gives 0.93); at least one is kept because
    // the rise is divided by this count next.
    if (risers < 1.0f) {
        risers = 1.0f;
    }
    const float riser = rise / risers;
    // Without the group there is nothing to list, but the width must still be returned so that the
    // railing and skirting leave the gap for the steps.
    if (!FindEstimateGroup(ScheduleCode::DeckSteps)) {
        return width;
    }
    EstimateText count;
    count.AddLocalized("Deck Steps ").AddFormat("%li", n).AddLocalized(" Count").AddLocalized(" (Width: ");
    count.Add(LengthText(width)).AddLocalized(" , Tread Depth: ").Add(LengthText(kDeckTreadDepth));
    count.AddLocalized(" , Tread Height: ").Add(LengthText(riser)).Add(")");
    if (EstimateItem* item = AddEstimateItem(ScheduleCode::DeckSteps, count.Get(), risers)) {
        item->toolCode = kDeckTool;
    }

    // Riser faces plus treads, in square inches, with as many treads as risers. A width of 48 with
    // 3 risers of 7 gives 1008 + 1440 = 2448, which is 17 square feet.
    const double area = (double)riser * width * risers + (double)kDeckTreadDepth * width * risers;
    EstimateText areaText;
    areaText.AddLocalized("Deck Steps ").AddFormat("%li", n).AddLocalized(metric ? " Area (Sq.m.) (" : " Area (Sq.Ft.) (");
    AddMaterialName(&areaText, DeckSurface(edge.deck));
    areaText.Add(")");
    // Only the metric area is rounded up; square feet keep their fraction.
    const float areaQuantity = metric ? CeilQuantity(LimitQuantity(area / 39.37 / 39.37)) : LimitQuantity(area / 144.0);
    if (EstimateItem* item = AddEstimateItem(ScheduleCode::DeckSteps, areaText.Get(), areaQuantity)) {
        item->toolCode = kDeckTool;
    }

    const bool left = step->optionB != 0;
    const bool right = step->optionC != 0;
    if (left || right) {
        const double climb = (double)edge.height - riser;
        const double run = (double)risers * kDeckTreadDepth;
        double railing = std::sqrt(climb * climb + run * run);
        float balusters = BalusterCount(railing, edge.spacing);
        // Both sides double the length and the finished count, so each side is rounded by itself:
        // 33.1 inches at a spacing of 4 gives 8 balusters a side and 16 in all, where counting
        // over the doubled length would give 17.
        if (left && right) {
            railing *= 2.0;
            balusters *= 2.0f;
        }
        EstimateText rail;
        rail.AddLocalized("Deck Steps ").AddFormat("%li", n);
        rail.AddLocalized(metric ? " Railing (Length in m.)" : " Railing (Length in Feet)");
        const float length = CeilQuantity(LimitQuantity(railing / (metric ? 39.37 : 12.0)));
        if (EstimateItem* item = AddEstimateItem(ScheduleCode::DeckSteps, rail.Get(), length)) {
            item->toolCode = kDeckTool;
        }
        EstimateText baluster;
        baluster.AddLocalized("Deck Steps ").AddFormat("%li", n).AddLocalized(" Baluster Count (");
        baluster.Add(LengthText(DeckRailingHeight(edge.p))).AddLocalized(" Tall)");
        if (EstimateItem* item = AddEstimateItem(ScheduleCode::DeckSteps, baluster.Get(), balusters)) {
            item->toolCode = kDeckTool;
        }
    }

    if (edge.p->SegmentFlags & kDeckSideSkirting) {
        // The sides of the steps, both of them: a stack of risers 1 to N treads long.
        const double side = (double)riser * kDeckTreadDepth * (double)risers * ((double)risers + 1.0) / 2.0;
        // Two divisions by the unit turn square inches into square feet or metres, each cut to a
        // whole number. Three risers of 7 inches give 420, then 35, then 2, so 4 square feet for
        // the two sides.
        const double unit = metric ? 39.37 : 12.0;
        const double once = std::trunc(LimitQuantity(side / unit));
        const double twice = std::trunc(LimitQuantity(once / unit));
        EstimateText skirt;
        skirt.AddLocalized("Deck Steps ").AddFormat("%li", n);
        skirt.AddLocalized(metric ? " Skirting (Sq.m)" : " Skirting (Sq.Ft.)");
        if (EstimateItem* item = AddEstimateItem(ScheduleCode::DeckSteps, skirt.Get(), LimitQuantity(2.0 * twice))) {
            item->toolCode = kDeckTool;
        }
    }
    return width;
}

// The text has to carry whatever sets one line of a group apart from another, such as height and
// material, since the merge is given only the group, the text and the quantity.
void MergeDeckLine(int16_t groupCode, const char* text, float quantity, int32_t toolCode) {
    if (EstimateItem* item = MergeEstimateItem(groupCode, text, quantity)) {
        item->toolCode = toolCode;
    }
}

// The steps come first because they shorten the edge; balusters, railing and skirting are then
// measured on what is left. The post does not depend on the length.
void EstimateDeckEdge(const DeckEdge& edge) {
    const bool metric = IsMetricDesign(edge.settings);
    float length = DisplayUnitsToPlan(SegmentLength(edge.deck, edge.p, edge.q), edge.settings, false);
    for (PlanObject* child = edge.deck->FirstChild; child; child = child->Next) {
        const OpeningRecord* step = child->Kind == ObjectKind::DeckStep ? OpeningRecordOf(child) : nullptr;
        // Steps hang on the edge whose start point they refer to, matched by pointer and not by
        // position.
        if (step && step->segmentStart == edge.p) {
            length -= DeckStepLines(edge, step);
        }
    }
    // The steps may be wider than their edge: nothing of the edge is left then.
    if (!(length > 0.0f)) {
        length = 0.0f;
    }
    const uint32_t flags = (uint32_t)edge.p->SegmentFlags;
    const float railingHeight = DeckRailingHeight(edge.p);
    if (flags & kDeckSideRailing) {
        const std::string tall = LengthText(railingHeight);
        EstimateText balusters;
        balusters.Add(tall).AddLocalized(" Tall, Deck Baluster Count (");
        AddMaterialName(&balusters, DeckBalusterSurface(edge.deck));
        balusters.Add(")");
        MergeDeckLine(ScheduleCode::DeckBalusters, balusters.Get(), BalusterCount(length, edge.spacing),
                      kDeckStraightRailingTool);
        EstimateText rail;
        rail.Add(tall).AddLocalized(" Tall, Deck Railing (");
        // Where railings have no materials of their own, the rail is named after the baluster
        // material, and so is the post below.
        AddMaterialName(&rail, RailingsHaveOwnMaterials() ? DeckRailSurface(edge.deck)
                                                          : DeckBalusterSurface(edge.deck));
        rail.Add(")");
        // Whole feet, and in a metric design those feet in metres.
        const float feet = RoundQuantity(length / 12.0f);
        // For example, 100 inches round to 8 feet, which a metric design lists as 2.44 metres.
        MergeDeckLine(ScheduleCode::DeckRailings, rail.Get(), metric ? feet * 12.0f / 39.37f : feet,
                      kDeckStraightRailingTool);
    }
    if (flags & kDeckPointPost) {
        EstimateText post;
        // A post runs from the foot of the deck to the top of the railing: a 36 inch railing on a
        // 30 inch deck gives a 66 inch post. It is listed in the baluster group.
        post.Add(LengthText(railingHeight + edge.height));
        post.AddLocalized(metric ? " Tall Post Count (" : " Tall 4X4 Post Count (");
        AddMaterialName(&post, RailingsHaveOwnMaterials() ? DeckPostSurface(edge.deck)
                                                          : DeckBalusterSurface(edge.deck));
        post.Add(")");
        MergeDeckLine(ScheduleCode::DeckBalusters, post.Get(), 1.0f, kDeckStraightRailingTool);
    }
    if (flags & kDeckSideSkirting) {
        const float along = InchesToLineLength(length, edge.settings);
        const float down = InchesToLineLength(edge.height, edge.settings);
        EstimateText skirt;
        skirt.AddLocalized("Deck Skirting (");
        AddMaterialName(&skirt, DeckSkirtSurface(edge.deck));
        skirt.Add(")");
        // The area is rounded up edge by edge before merging, so the total can exceed the rounded
        // area of the whole skirting.
        MergeDeckLine(ScheduleCode::DeckSkirtTrim, skirt.Get(),
                      CeilQuantity(LimitQuantity((double)along * down)), kDeckTool);
    }
}

bool StrictlyInside(float value, float low, float high) {
    return value > low && value < high;
}

} // namespace

void ResetDeckStepCounter() {
    g_DeckStepCount = 0;
}

bool TestPlanExtentsOverlap(const float* a, const float* b) {
    if (!a || !b) {
        return false;
    }
    // Entries 1 and 2 are the low plan corner and 4 and 5 the high one; 0 and 3 are left out.
    return a[1] <= b[4] && b[1] <= a[4] && a[2] <= b[5] && b[2] <= a[5];
}

float ComputeDeckCutoutArea(PlanObject* obj) {
    // The layer is needed because the cut-outs are searched in its object list.
    if (!obj || !CurrentDesignSettings() || !obj->Layer) {
        return 0.0f;
    }
    // The band reaches one inch past the deck at both ends, so a cut-out lying exactly at its
    // bottom or top still counts: elevation 0 and height 30 give -1 to 31.
    const float bottom = obj->Elevation - 1.0f;
    const float top = obj->Elevation + DeckHeight(obj) + 1.0f;
    const FlatOutline outline(obj);
    if (!outline.Made() || outline.PointCount() <= 2) {
        return 0.0f;
    }
    float sum = 0.0f;
    for (PlanObject* cutout = obj->Layer->FirstObject; cutout; cutout = cutout->Next) {
        if (cutout->Kind != ObjectKind::Cutout) {
            continue;
        }
        const float e0 = cutout->Elevation;
        const float e1 = e0 + CutoutHeight(cutout);
        const bool inBand = StrictlyInside(e1, bottom, top) || StrictlyInside(e0, bottom, top) ||
                            (e0 < bottom && e1 > top);
        if (!inBand) {
            continue;
        }
        // The extent is read just below, so the cut-out's bounds are brought up to date first.
        UpdateObjectBoundsAll(cutout);
        if (!TestPlanExtentsOverlap(outline.Extent(), cutout->Extent3D)) {
            continue;
        }
        for (const PathPoint* p = cutout->FirstPoint; p; p = p->Next) {
            // One point inside is enough to add the cut-out's whole area, even if part of it lies
            // beyond the outline; the break keeps it from being added once per point.
            if (outline.Contains(p->X, p->Y)) {
                sum += ComputeObjectArea(cutout);
                break;
            }
        }
    }
    return sum;
}

void EstimateDeck(PlanObject* deck, const DesignSettings* settings) {
    if (!deck || !settings) {
        return;
    }
    const float cut = g_EstimateOptions.ExcludeDeckCutoutArea ? ComputeDeckCutoutArea(deck) : 0.0f;
    BuildDeckFraming(deck);
    const float area = RoundQuantity(ComputeObjectArea(deck) - cut);
    // Cut-outs as large as the deck leave no surface line, but the edges are still estimated.
    if (area > 0.0f) {
        EstimateText text;
        text.AddLocalized("Deck Surface Area (");
        AddMaterialName(&text, DeckSurface(deck));
        text.Add(")");
        if (EstimateItem* item = MergeEstimateItem(ScheduleCode::Decks, text.Get(), area)) {
            item->toolCode = kDeckTool;
            SetEstimateDescription(item, "Surface area of the deck in square feet or square meters.");
        }
    }
    DeckEdge edge = {deck, nullptr, nullptr, DeckHeight(deck), BalusterSpacing(deck), settings};
    const PathPoint* last = deck->FirstPoint;
    for (const PathPoint* p = deck->FirstPoint; p && p->Next; p = p->Next) {
        edge.p = p;
        edge.q = p->Next;
        EstimateDeckEdge(edge);
        last = p->Next;
    }
    // The loop stops at the last point, so a closed outline still lacks the edge back to the
    // first. A single point has no such edge, and an empty outline leaves last null.
    if (deck->Closed && last && last != deck->FirstPoint) {
        edge.p = last;
        edge.q = deck->FirstPoint;
        EstimateDeckEdge(edge);
    }
}
