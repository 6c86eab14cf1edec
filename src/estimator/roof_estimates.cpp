// Roofs: the roofing of each roof section (in squares or as an area) less its skylight and
// dormer openings, the roofing of freehand roof panels, the roofs' framing boards, and their
// skylights by shape and size.
#include "estimator/roof_estimates.h"

#include <cmath>

#include "core/geometry/object_bounds.h"
#include "core/geometry/outline_area.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/records/roof_opening_record.h"
#include "core/settings/design_settings.h"
#include "core/units/measurement.h"
#include "core/units/plan_units.h"
#include "estimator/design_fields.h"
#include "estimator/estimate_options.h"
#include "estimator/estimate_records.h"
#include "estimator/estimate_text.h"
#include "estimator/estimator_units.h"
#include "estimator/framing_estimates.h"
#include "estimator/material_names.h"

namespace {

// CountSkylights puts this tool code on each line it makes, whatever the skylight's style.
constexpr int32_t kToolSkylight = 9003;

bool IsMetric(const DesignSettings* settings) {
    return settings->UnitSystem == kUnitSystemMetric;
}

// KindData is read as an opening record only once Kind says skylight. Dormer cut-outs and other
// children give null, and so does a skylight whose KindData is null, which the callers then pass
// over.
const RoofOpeningRecord* SkylightRecord(const PlanObject* child) {
    if (child->Kind != ObjectKind::Skylight) {
        return nullptr;
    }
    return static_cast<const RoofOpeningRecord*>(child->KindData);
}

// The frame's first two entries are the width and the height in display units, so callers convert
// them to inches before they measure or print.
float SkylightWidth(const RoofOpeningRecord* r) {
    return r->Frame[0];
}
float SkylightHeight(const RoofOpeningRecord* r) {
    return r->Frame[1];
}

// The area skylights and dormer cut-outs take out of the roof: square feet, or square metres in a
// metric design, whatever the roofing option says.
float RoofOpeningArea(const PlanObject* roof, const DesignSettings* settings) {
    float area = 0.0f;
    for (const PlanObject* child = roof->FirstChild; child; child = child->Next) {
        if (const RoofOpeningRecord* skylight = SkylightRecord(child)) {
            // Every style is taken as the full rectangle of its frame: an octagon in a 24 by 48
            // inch frame takes out 2 x 4 = 8 square feet.
            const float w = DisplayUnitsToPlan(SkylightWidth(skylight), settings, false);
            const float h = DisplayUnitsToPlan(SkylightHeight(skylight), settings, false);
            area += IsMetric(settings) ? InchesToMetres(w) * InchesToMetres(h) : InchesToFeet(w) * InchesToFeet(h);
        } else if (child->Kind == ObjectKind::DormerCutout) {
            // This area is added unconverted, so it has to come in the same unit as the skylight
            // areas above.
            area += ComputeObjectArea(child);
        }
    }
    return area;
}

// The roofing of an area less the openings, whole: squares of the option's size, or the area.
// Openings larger than the roof count as no roofing.
float RoofingQuantity(float area, float openings, bool areaIsMetric, const DesignSettings* settings) {
    const float size = g_EstimateOptions.RoofingSquareSize;
    float quantity = 0.0f;
    if (!g_EstimateOptions.CalculateRoofingSquares) {
        // Area and openings share a unit here, because both callers measure in metres exactly when
        // the design is metric and no squares are asked for.
        quantity = CeilQuantity(area - openings);
    } else if (IsMetric(settings)) {
        // In a metric design that counts squares the callers still measure in feet, while the
        // openings are already in square metres. The area must be converted before the
        // subtraction: 1000 square feet become about 92.9 square metres.
        const float squareMetres = areaIsMetric ? area : SquareFeetToSquareMeters(area);
        quantity = CeilQuantity((squareMetres - openings) / (size / 39.37f));
    } else {
        quantity = CeilQuantity((area - openings) / (size / 12.0f));
    }
    return quantity > 0.0f ? quantity : 0.0f;
}

// The two factors feed the area formula of AddRoofSection. The word opens the line's text and
// brings its own trailing space, so the empty word of an unknown shape leaves no gap.
struct RoofShape {
    const char* word;
    float eaves;                 // times rafter x eave length
    float ends;                  // times rafter x half span
    int32_t toolCode;
};

// A hip shares the gable's factors because slopes of one pitch over the same rectangle have the
// same area however they are divided. With a 13.42 ft rafter, a 12 ft half span and a 30 ft eave,
// a gable has about 805 square feet, a gable connector 161 more and a cross connector 322 more.
RoofShape RoofShapeOf(int32_t code) {
    switch (code) {
    case 1:
        return {"Hip ", 2.0f, 0.0f, kHipRoofTool};
    case 2:
        return {"Gable ", 2.0f, 0.0f, kGableRoofTool};
    case 3:
        return {"Hip/Gable ", 2.0f, 0.0f, kHipGableRoofTool};
    case 4:
        return {"Gable Connector ", 2.0f, 1.0f, kGableConnectorRoofTool};
    case 5:
        return {"Hip Connector ", 2.0f, 1.0f, kHipConnectorRoofTool};
    case 6:
        return {"Cross Connector ", 2.0f, 2.0f, kCrossConnectorRoofTool};
    default:
        // No shape the roof tools make: no area, and the tool code of the roof's rafter line.
        return {"", 0.0f, 0.0f, kFreehandRoofTool};
    }
}

// Closes the parenthesis that the caller's text opened, so it has to be the last piece added.
void AddMaterial(EstimateText* text, const SurfaceMaterial& surface) {
    char name[kMaterialNameSize];
    GetSurfaceMaterialName(surface, name);
    text->Add(name).Add(")");
}

// The prefix is part of the text by which lines are merged, so it keeps skylights of different
// styles apart. Unlisted styles share the plain prefix at the end.
const char* SkylightPrefix(int16_t style) {
    switch (style) {
    case 800:
        return "Rectangular Skylight - ";
    case 801:
        return "Octagon Skylight - ";
    case 802:
        return "Elliptical Skylight - ";
    case 803:
        return "Half Circle Skylight - ";
    case 804:
        return "Pentagon Skylight - ";
    case 805:
        return "Triangle Skylight - ";
    case 806:
        return "Custom Skylight - ";
    default:
        return "Skylight - ";
    }
}

// Looks at the roof's direct children only. Two skylights of the same style, width and height give
// the same text and so one line of 2; another height starts a line of its own.
void CountSkylights(const PlanObject* roof, const DesignSettings* settings) {
    for (const PlanObject* child = roof->FirstChild; child; child = child->Next) {
        const RoofOpeningRecord* skylight = SkylightRecord(child);
        if (!skylight) {
            continue;
        }
        char width[kMeasureTextSize] = "";
        char height[kMeasureTextSize] = "";
        FormatLength(DisplayUnitsToPlan(SkylightWidth(skylight), settings, false), width);
        FormatLength(DisplayUnitsToPlan(SkylightHeight(skylight), settings, false), height);
        EstimateText text;
        text.AddLocalized(SkylightPrefix(skylight->Style)).AddLocalized("Width: ").Add(width);
        text.AddLocalized(", Height: ").Add(height);
        if (EstimateItem* item = MergeEstimateItem(ScheduleCode::Skylights, text.Get(), 1.0f)) {
            item->toolCode = kToolSkylight;
        }
    }
}

// The points are corners in outline order: p0 to p1 is the eave, p0 to p3 the span across it. The
// third corner is not needed, since these two sides and the pitch settle the area.
void AddRoofSection(PlanObject* roof, const PathPoint* p0, const PathPoint* p1, const PathPoint* p3, float openings,
                    const DesignSettings* settings) {
    float span = DisplayUnitsToPlan(Distance2D(p0->X, p0->Y, p3->X, p3->Y), settings, false);
    float eave = DisplayUnitsToPlan(Distance2D(p0->X, p0->Y, p1->X, p1->Y), settings, false);
    // Counting squares keeps the sizes in feet even in a metric design. RoofingQuantity gets this
    // flag to know which unit the area has.
    const bool metricArea = IsMetric(settings) && !g_EstimateOptions.CalculateRoofingSquares;
    span = metricArea ? InchesToMetres(span) : InchesToFeet(span);
    eave = metricArea ? InchesToMetres(eave) : InchesToFeet(eave);
    const float pitch = RoofPitch(roof);
    const float half = span / 2.0f;
    // Pitch is the rise per 12 of run. A 24 ft span at pitch 6 has a half span of 12, a rise of 6
    // and a rafter of the root of 180, about 13.42 ft.
    const float rise = half * pitch / 12.0f;
    const float rafter = std::sqrt(half * half + rise * rise);
    const RoofShape shape = RoofShapeOf(RoofShapeCode(roof));
    const float area = shape.eaves * rafter * eave + shape.ends * rafter * half;
    const bool squares = g_EstimateOptions.CalculateRoofingSquares;
    EstimateText text;
    text.AddLocalized(shape.word).AddLocalized(squares ? "Roof Section, Square Count (" : "Roof Section (");
    // A roof section keeps its shape code where a texture would be: its covering is its first
    // edge's, in the roof's own colour.
    AddMaterial(&text, SurfaceMaterial{p0->Material, roof->FillColour, roof->TextureScales[4][0],
                                       roof->TextureScales[4][1]});
    // Added rather than merged, because the item carries this one section's pitch, width and
    // length.
    EstimateItem* item =
        AddEstimateItem(ScheduleCode::RoofingMaterials, text.Get(), RoofingQuantity(area, openings, metricArea, settings));
    if (!item) {
        return;
    }
    item->variant = RoofShapeCode(roof);
    item->pitch = pitch;
    // Width and length keep the unit chosen by metricArea, so a metric design that counts squares
    // stores feet here.
    item->width = span;
    item->length = eave;
    item->toolCode = shape.toolCode;
    SetEstimateDescription(item, squares ? "Number of roofing squares required to cover area of roof"
                                         : "Square feet or square meters of roof area");
}

} // namespace

void EstimateRoofSections(PlanObject* roof, const DesignSettings* settings) {
    if (!roof || !settings) {
        return;
    }
    const float openings = RoofOpeningArea(roof, settings);
    const PathPoint* p0 = roof->FirstPoint;
    // The chain stops at the first missing point, so p3 is set only when the outline has at least
    // four.
    const PathPoint* p1 = p0 ? p0->Next : nullptr;
    const PathPoint* p2 = p1 ? p1->Next : nullptr;
    const PathPoint* p3 = p2 ? p2->Next : nullptr;
    if (p3) {
        // Without a roofing group just the roofing line is left out; the framing boards and the
        // skylights are still estimated.
        if (FindEstimateGroup(ScheduleCode::RoofingMaterials)) {
            AddRoofSection(roof, p0, p1, p3, openings, settings);
        }
        EstimateRoofRafters(roof);
    }
    CountSkylights(roof, settings);
}

void EstimateRoofPanels(PlanObject* roof, const DesignSettings* settings) {
    if (!roof || !settings) {
        return;
    }
    // Has to come before Extent3D is read, or the panel would be measured by whatever box was
    // stored last.
    UpdateObjectBoundsAll(roof);
    const float openings = RoofOpeningArea(roof, settings);
    EstimateRoofRafters(roof);
    const float* extent = roof->Extent3D;
    // The entries used pair up three apart, 1 with 4 and 2 with 5; the absolute value makes their
    // order irrelevant.
    const float dx = DisplayUnitsToPlan(std::fabs(extent[4] - extent[1]), settings, false);
    const float dy = DisplayUnitsToPlan(std::fabs(extent[5] - extent[2]), settings, false);
    const bool squares = g_EstimateOptions.CalculateRoofingSquares;
    const bool metricArea = IsMetric(settings) && !squares;
    // Square inches over 144 are square feet: 240 x 180 / 144 = 300. The panel's pitch does not
    // enter.
    const float area = metricArea ? InchesToMetres(dx) * InchesToMetres(dy) : dx * dy / 144.0f;
    const float quantity = RoofingQuantity(area, openings, metricArea, settings);
    EstimateText text;
    text.AddLocalized(squares ? "Roof Panel Section, Square Count (" : "Roof Panel Section (");
    AddMaterial(&text, MainSurface(roof));
    // The quantity is already whole when it is merged, so a line for several panels is a sum of
    // rounded numbers, not a rounded sum.
    if (EstimateItem* item = MergeEstimateItem(ScheduleCode::RoofingMaterials, text.Get(), quantity)) {
        item->toolCode = kFreehandRoofTool;
        item->sortKey = roof->Kind;
        SetEstimateDescription(item, "Square feet or square meters of freehand roof");
    }
    CountSkylights(roof, settings);
}
