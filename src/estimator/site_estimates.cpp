// The lot and what is drawn on it: the lot's area, the areas inside property lines, pathways and
// driveways, edging, ground fills, fences with their gates and posts, plants by type, name and
// age, and sprinkler heads.
#include "estimator/site_estimates.h"

#include <cmath>
#include <cstring>
#include <string>

#include "core/base/language.h"
#include "core/geometry/curves.h"
#include "core/geometry/outline_area.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/records/plant_info.h"
#include "core/settings/design_settings.h"
#include "core/units/measurement.h"
#include "core/units/plan_units.h"
#include "estimator/calculators.h"
#include "estimator/design_fields.h"
#include "estimator/estimate_records.h"
#include "estimator/estimate_text.h"
#include "estimator/estimator_units.h"
#include "estimator/material_names.h"

namespace {

// The plant lines' own code, not the id of the plan tool of that number.
constexpr int32_t kPlantCode = 7512;
// The segment kind of the first point of a fence's gate.
constexpr int16_t kGateSegmentKind = 6;
// Follows the four codes of kFenceStyles but is kept out of that table, because a custom fence has
// posts, a height and a span of its own to estimate.
constexpr int32_t kCustomFenceStyle = 704;
// Posts narrower or lower than this are no posts.
constexpr float kLeastPostSize = 0.1f;
// A user-defined plant counts under the last library number.
constexpr int32_t kUserPlantNumber = 13999;

// Property lines of one estimate run are numbered across all floors.
long g_PropertyLineCount = 0;

// The shared way to a merged line: the same group and text add up in one item. Without an item
// nothing is marked, and a null description leaves the item's description alone.
void MergeSiteLine(int16_t groupCode, const char* text, float quantity, int32_t toolCode, const char* description) {
    if (EstimateItem* item = MergeEstimateItem(groupCode, text, quantity)) {
        item->toolCode = toolCode;
        if (description) {
            SetEstimateDescription(item, description);
        }
    }
}

// The length (inches) of a fence segment, measured straight between its points.
float SegmentInches(const PathPoint* p, const PathPoint* q, const DesignSettings* settings) {
    return DisplayUnitsToPlan(Distance2D(p->X, p->Y, q->X, q->Y), settings, false);
}

// One row of the table that EstimateFences searches by code. The opening ends in a parenthesis,
// which EstimateStandardFence closes after the material.
struct FenceStyle {
    int32_t code;
    const char* name;            // in the gate lines
    const char* opening;         // of the fence length line
};

const FenceStyle kFenceStyles[] = {
    {700, "Picket Fence", "Picket Fence ("},
    {701, "Ranch Fence", "Ranch Fence ("},
    {702, "Country Fence", "Country Fence ("},
    {703, "Privacy Fence", "Privacy Fence ("},
};

// Hands every gate segment of the fence (its start point and its length in inches) to
// `countGate` and returns the length of the other segments.
template <typename GateLine>
float FenceLengthBesideGates(const PlanObject* fence, const DesignSettings* settings, GateLine countGate) {
    float length = 0.0f;
    // A segment runs from a point to the next one, and its kind is kept on the starting point. The
    // last point starts no segment, so its kind is not looked at.
    for (const PathPoint* p = fence->FirstPoint; p && p->Next; p = p->Next) {
        const float inches = SegmentInches(p, p->Next, settings);
        if (p->SegmentKind == kGateSegmentKind) {
            // Gates without length are handed over too; MergeGate is what leaves them out.
            countGate(p, inches);
        } else {
            length += inches;
        }
    }
    return length;
}

// The text must be complete, since it decides which gates are counted together. Each gate adds 1,
// whatever its width; the width is only in the text.
void MergeGate(const EstimateText& gate, float inches) {
    if (inches > 0.0f) {
        MergeSiteLine(ScheduleCode::GatesAndPosts, gate.Get(), 1.0f, kGateTool, nullptr);
    }
}

void EstimateStandardFence(const PlanObject* fence, const FenceStyle& style, const DesignSettings* settings) {
    // The callback runs only during this call, so holding the style by reference is enough. A gate
    // names the material of its own starting point, while the fence line below takes that of the
    // fence's first point.
    const float length = FenceLengthBesideGates(fence, settings, [&style](const PathPoint* p, float inches) {
        EstimateText gate;
        gate.Add(LengthText(inches)).AddLocalized(" Wide ").AddLocalized(style.name).AddLocalized(" Gate (");
        AddMaterialName(&gate, PointSurface(p));
        gate.Add(")");
        MergeGate(gate, inches);
    });
    // A fence made of nothing but gates gets its gate lines and no length line.
    if (length > 0.0f) {
        EstimateText text;
        text.AddLocalized(style.opening);
        AddMaterialName(&text, PointSurface(fence->FirstPoint));
        text.Add(")");
        // The length is made whole for this fence before it is merged with others of the same
        // style and material.
        MergeSiteLine(ScheduleCode::Fences, text.Get(), CeilQuantity(InchesToLineLength(length, settings)),
                      kFenceTool, "Fence length, does not include gate.");
    }
}

// The posts of a custom fence: one at the start of every segment, one every span along the
// segments that are no gates, and one at the end. The count stops growing once the spans no longer
// shorten what is left of a segment (no span, or a segment too long for the steps to tell).
float CountCustomFencePosts(const PlanObject* fence, const DesignSettings* settings) {
    const float span = FenceSpanLength(fence);
    const float postWidth = FencePostWidth(fence);
    float posts = 0.0f;
    for (const PathPoint* p = fence->FirstPoint; p && p->Next; p = p->Next) {
        // Half a post at the start of the segment is taken off first. A 120 inch segment with a 48
        // inch span and 4 inch posts starts at 118, then goes to 66, 14 and -38. That makes one
        // starting post and two more along the way, and with the end post the fence has 4.
        float d = SegmentInches(p, p->Next, settings) - postWidth / 2.0f;
        posts += 1.0f;
        // A gate has its starting post and none along its width.
        if (p->SegmentKind == kGateSegmentKind) {
            continue;
        }
        while (d > 0.0f) {
            const float next = d - span - postWidth;
            // Written as a negation so that a not-a-number step ends the loop as well.
            if (!(next < d)) {
                break;
            }
            d = next;
            if (d > 0.0f) {
                posts += 1.0f;
            }
        }
    }
    // Adds the post at the end of the last segment. A fence of a single point would thus count 1
    // post.
    return posts + 1.0f;
}

void EstimateCustomFence(const PlanObject* fence, const DesignSettings* settings) {
    const float postWidth = FencePostWidth(fence);
    const float posts = CountCustomFencePosts(fence, settings);
    // Both sizes must exceed the limit. The flag decides about the post line and, further down,
    // about taking the posts out of the fence length.
    const bool hasPosts = postWidth > kLeastPostSize && FencePostHeight(fence) > kLeastPostSize;
    if (hasPosts) {
        EstimateText text;
        text.Add(LengthText(postWidth)).AddLocalized(" Wide, ");
        text.Add(LengthText(FencePostHeight(fence))).AddLocalized(" Tall ").AddLocalized("Custom Fence Post (");
        AddMaterialName(&text, MaterialSlotA(fence));
        text.Add(")");
        MergeSiteLine(ScheduleCode::GatesAndPosts, text.Get(), LimitQuantity(posts), kFenceTool, nullptr);
    }
    // Gates take their material from slot C and posts from slot A, while the fence line uses its
    // first point. The gate height is part of the text, so gates of equal width but different
    // height are counted apart.
    float length = FenceLengthBesideGates(fence, settings, [fence](const PathPoint*, float inches) {
        EstimateText gate;
        gate.Add(LengthText(inches)).AddLocalized(" Wide, ");
        gate.Add(LengthText(FenceGateHeight(fence))).AddLocalized(" Tall Custom Fence Gate (");
        AddMaterialName(&gate, MaterialSlotC(fence));
        gate.Add(")");
        MergeGate(gate, inches);
    });
    if (hasPosts) {
        // The posts fill part of the run. A gateless 120 inch fence with 4 posts of 4 inches keeps
        // 120 - 16 = 104 inches. Many posts beside long gates can bring this to 0 or less, and
        // then no length line is made.
        length -= posts * postWidth;
    }
    if (length > 0.0f) {
        EstimateText text;
        // Height and span open the text, so custom fences that differ in either stay on separate
        // lines.
        text.Add(LengthText(FenceHeight(fence))).AddLocalized(" Tall (");
        text.Add(LengthText(FenceSpanLength(fence))).AddLocalized(" Span Length) Custom Fence (");
        AddMaterialName(&text, PointSurface(fence->FirstPoint));
        text.Add(")");
        MergeSiteLine(ScheduleCode::Fences, text.Get(), CeilQuantity(InchesToLineLength(length, settings)),
                      kFenceTool, "Fence length, does not include gate or post.");
    }
}

} // namespace

const char* PlantTypeWord(int32_t libraryNumber, bool userPlant) {
    struct Row {
        int32_t from;
        const char* word;
    };
    // The first row, from the top, whose lower bound the number reaches.
    static const Row kRows[] = {
        {13000, "(Edible)"},  {12000, "(Perennial)"}, {11000, "(Ornamental Grass)"}, {10000, "(Hedge)"},
        {9000, "(Cacti)"},    {8000, "(Bulb)"},        {7000, "(Tree)"},              {6000, "(Annual)"},
        {5000, "(Shrub)"},    {4050, "(Wildflower)"},  {4000, "(Tropical)"},          {3850, "(Perennial)"},
        {3800, "(Ornamental Grass)"}, {3750, "(Hedge)"}, {3700, "(Ground Cover)"},     {3650, "(Cacti)"},
        {3600, "(Bulb)"},     {3400, "(Tree)"},        {3300, "(Annual)"},            {3000, "(Shrub)"},
        {500, "(Tree)"},      {400, "(Annual)"},       {300, "(Shrub)"},
    };
    // Has to come before the search: the number that user plants carry, 13999, would otherwise
    // reach the 13000 row and read as edible.
    if (userPlant) {
        return "(User)";
    }
    // The rows must stay in falling order, as the first match wins. 3720 misses 3750 and stops at
    // 3700, "(Ground Cover)"; 4100 stops at 4050, "(Wildflower)". Numbers below 300, zero
    // included, fall through to unknown.
    for (const Row& row : kRows) {
        if (libraryNumber >= row.from) {
            return row.word;
        }
    }
    return "(Unknown)";
}

// To be called before the property lines of a run are estimated; otherwise their numbers go on
// from the last run.
void ResetPropertyLineCounter() {
    g_PropertyLineCount = 0;
}

void EstimateLotArea(const DesignSettings* settings, float firstFloorArea) {
    (void)firstFloorArea;
    if (!settings) {
        return;
    }
    // The lot's plan lies in X and Z, so its depth is the Z extent. Both sides are turned into
    // inches.
    const float w = DisplayUnitsToPlan(settings->BoundsMaxX - settings->BoundsMinX, settings, false);
    const float d = DisplayUnitsToPlan(settings->BoundsMaxZ - settings->BoundsMinZ, settings, false);
    const bool metric = IsMetricDesign(settings);
    // A lot of 1200 by 1200 inches is 100 x 100 = 10,000 square feet, or in a metric design 30.48
    // x 30.48, about 929 square metres.
    float area = metric ? w * d / 39.37f / 39.37f : (w / 12.0f) * (d / 12.0f);
    // The negated test catches a not-a-number area along with a negative one, so both end at the
    // limit below.
    if (!(area > 0.0f)) {
        area = 0.0f;
    }
    if (area < 0.1f) {
        return;
    }
    EstimateItem* item = AddEstimateItem(ScheduleCode::LotCost,
                                         GetLocalizedString(metric ? "Lot Square Meters (\xB1)" : "Lot Square Footage (\xB1)"),
                                         RoundQuantity(area));
    if (item) {
        SetEstimateDescription(item, metric ? "Lot Square Meters estimation is generated by the lot size specified in "
                                              "Domivo under the Design menu or in the Gradova."
                                            : "Lot Square Footage estimation is generated by the lot size specified "
                                              "in Domivo under the Design menu or in the Gradova.");
    }
}

void EstimatePropertyLine(PlanObject* obj, const DesignSettings* settings) {
    if (!obj || !settings) {
        return;
    }
    const float area = ComputeObjectArea(obj);
    const float quantity = RoundQuantity(area);
    // Both values are tested: a small positive area can still round to nothing, and a line of 0 is
    // not wanted.
    if (!(area > 0.0f) || !(quantity > 0.0f)) {
        return;
    }
    // The item is made with an empty text and named afterwards, so the counter moves only when
    // there is an item and the numbers have no gaps.
    EstimateItem* item = AddEstimateItem(ScheduleCode::LotCost, "", quantity);
    if (!item) {
        return;
    }
    // Each property line is a line of its own, numbered as it is made.
    EstimateText text;
    text.AddLocalized("Property Line ").AddFormat("%ld", ++g_PropertyLineCount);
    text.AddLocalized(IsMetricDesign(settings) ? " Square Meters (\xB1)" : " Square Footage (\xB1)");
    // The item holds its text in a fixed array, so the copy is bounded by the size of that array.
    CopyBounded(item->text, sizeof item->text, text.Get());
    item->toolCode = kPropertyLineTool;
    SetEstimateDescription(item, "The area covered by the house, deck, driveways, etc. is not subtracted out of the "
                                 "property line area. Each property line region defined is listed separately.");
}

void EstimatePathways(PlanObject* obj, const DesignSettings* settings) {
    if (!obj || !settings) {
        return;
    }
    // The path length is in display units and needs the conversion to inches; the width is handed
    // on as inches already. A path of 600 by 36 inches is 50 x 3 = 150 square feet where lengths
    // are in feet.
    const float length = InchesToLineLength(DisplayUnitsToPlan(PathLength(obj), settings, false), settings);
    const float width = InchesToLineLength(PathwayWidth(obj), settings);
    // Multiplied in double and limited before rounding, so that a huge pathway does not overflow a
    // float.
    float quantity = CeilQuantity(LimitQuantity((double)length * width));
    if (!(quantity > 0.0f)) {
        return;
    }
    EstimateText text;
    text.AddLocalized(IsStraightPathway(obj) ? "Straight Pathway/Driveway (" : "Curved Pathway/Driveway (");
    if (obj->FirstPoint) {
        AddMaterialName(&text, PointSurface(obj->FirstPoint));
        text.Add(")");
    }
    MergeSiteLine(ScheduleCode::Pathways, text.Get(), quantity, kPathwayTool, "Pathway area.");
}

void EstimateEdging(PlanObject* obj, const DesignSettings* settings) {
    if (!obj || !settings) {
        return;
    }
    const float length =
        CeilQuantity(InchesToLineLength(DisplayUnitsToPlan(PathLength(obj), settings, false), settings));
    EstimateText text;
    text.AddLocalized("Edging (");
    if (obj->FirstPoint) {
        AddMaterialName(&text, PointSurface(obj->FirstPoint));
        // Only an attached component with a text gets it added after the material. As the text
        // takes part in merging, such edgings are counted apart from plain ones of the same
        // material.
        if (obj->Subkind == kSubkindAttachedComponent && obj->Text1) {
            text.Add(" - ").Add(obj->Text1);
        }
        text.Add(")");
    } else {
        text.AddLocalized("Unknown Substance)");
    }
    if (length > 0.0f) {
        MergeSiteLine(ScheduleCode::Edging, text.Get(), length, kEdgingTool, "Edging length");
    }
}

void EstimateFillRegions(PlanObject* obj, const DesignSettings* settings) {
    if (!obj || !settings || !obj->FirstPoint) {
        return;
    }
    float area = ComputeObjectArea(obj);
    // Also turns a not-a-number area into 0, which then ends at the quantity test with no line
    // made.
    if (!(area > 0.0f)) {
        area = 0.0f;
    }
    // Rounded for each region, so one too small to round to anything is left out rather than added
    // to its neighbours.
    const float quantity = RoundQuantity(area);
    if (!(quantity > 0.0f)) {
        return;
    }
    EstimateText text;
    text.AddLocalized("Fill Region (");
    AddMaterialName(&text, PointSurface(obj->FirstPoint));
    text.Add(")");
    MergeSiteLine(ScheduleCode::GroundFill, text.Get(), quantity, kFillRegionTool, "Fill Region Area");
}

void EstimateFences(PlanObject* obj, const DesignSettings* settings) {
    if (!obj || !settings || !obj->FirstPoint) {
        return;
    }
    const int32_t style = StyleCode(obj);
    if (style == kCustomFenceStyle) {
        EstimateCustomFence(obj, settings);
        return;
    }
    // A style that is neither custom nor in the table matches nothing and makes no lines.
    for (const FenceStyle& standard : kFenceStyles) {
        if (standard.code == style) {
            EstimateStandardFence(obj, standard, settings);
            return;
        }
    }
}

void EstimatePlants(PlanObject* obj, const DesignSettings* settings) {
    if (!obj || !settings || !obj->PlantInfo) {
        return;
    }
    // User plants all share one number, so they differ in the estimate only by name and age. For
    // the others the first point's material field holds the library number.
    const bool user = obj->Subkind == kSubkindCustomPlant;
    // A plant without a point has no library number and reads as unknown.
    const int32_t number = user ? kUserPlantNumber : (obj->FirstPoint ? obj->FirstPoint->Material : 0);
    EstimateText text;
    // Type, name and age together decide the merge: three plants alike make one line of 3, and one
    // of another age starts its own.
    text.AddLocalized(PlantTypeWord(number, user)).Add("   ").Add(obj->PlantInfo->commonName);
    text.AddLocalized(" (Age:").AddFormat("%ld", (long)obj->Option).Add(")");
    if (EstimateItem* item = MergeEstimateItemTakingKey(ScheduleCode::LandscapePlants, text.Get(), 1.0f, number)) {
        item->toolCode = kPlantCode;
        SetEstimateDescription(item, "(Plant Type) Plant Common Name (Plant Age)");
    }
}

void EstimateSprinklerHeads(PlanObject* obj, const DesignSettings* settings) {
    if (!obj || !settings) {
        return;
    }
    const char* text = GetLocalizedString("Sprinkler Head");
    // The text is the same for all heads, so they gather in one line whose quantity is their
    // count.
    if (EstimateItem* item = MergeEstimateItem(ScheduleCode::Irrigation, text, 1.0f)) {
        item->toolCode = kSprinklerHeadTool;
        SetEstimateDescription(item, "Sprinkler Head");
    }
}
