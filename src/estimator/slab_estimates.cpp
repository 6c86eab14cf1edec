// Horizontal surfaces and concrete: floors, patios and cut-outs (slab volume, surface area by
// material, framed floors' joists), the automatic floors and ceilings of rooms, and the concrete
// of foundation and deck piers.
#include <cmath>
#include <initializer_list>

#include "building/framing/framing_builders.h"
#include "building/rooms/room_sets.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/geometry/outline_area.h"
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
#include "estimator/estimate_options.h"
#include "estimator/estimate_records.h"
#include "estimator/estimate_text.h"
#include "estimator/estimator_units.h"
#include "estimator/material_names.h"
#include "estimator/pool_estimates.h"

namespace {

// Every line of floors, patios and their slabs carries this tool code.
// The floor lines' own code, not the id of the Floor tool.
constexpr int32_t kFloorLineCode = 7059;
// Zero only has meaning once the object is known to be a cut-out: EstimateConcreteSlabs tests the
// kind before EstimateCutout compares the subkind.
constexpr int32_t kFloorCutoutSubkind = 0;

// Shared by the top and bottom lines of a floor, so both show the same explanation.
const char kFloorDescription[] =
    "Floor square footage. Materials on vertical sides of the floors are not shown here. Floor areas that have "
    "the same materials are combined into one estimate entry.";

// The text has to carry whatever should keep two entries apart, such as thickness, material or
// floor name, because areas described alike are combined into one entry. Tool code and description
// are written after each merge that yields an item, so callers that build the same text should
// pass the same pair. Without an item nothing is labelled.
void MergeLine(int16_t groupCode, const char* text, float quantity, int32_t toolCode, const char* description) {
    if (EstimateItem* item = MergeEstimateItem(groupCode, text, quantity)) {
        item->toolCode = toolCode;
        SetEstimateDescription(item, description);
    }
}

// A cut-out is framed around its edge (header joists); its area is taken off floors elsewhere.
void EstimateCutout(PlanObject* cutout, const DesignSettings* settings) {
    // Other subkinds of cut-out add nothing to the estimate.
    if (cutout->Subkind != kSubkindDeckCutout && cutout->Subkind != kFloorCutoutSubkind) {
        return;
    }
    const bool rim = ((uint32_t)cutout->FramingFlags & FramingFlag::RimJoist) != 0;
    // The joist argument stays false whatever the cut-out's flags say; only the rim joist flag is
    // passed on. The thickness goes in as display units, as it does for framed floors.
    BuildFloorFraming(cutout, rim, false, PlanUnitsToDisplay(FloorThickness(cutout), settings, false), 0.0f);
}

// Rounds up per floor, before the merge: two slabs of 1.2 and 1.3 with the same thickness text add
// 2 + 2 = 4, not 3. The piers further down are summed first and rounded once.
void EstimateSlabVolume(const PlanObject* floor, const char* thickness, const DesignSettings* settings) {
    // No cut-out area is subtracted here; ExcludeFloorCutoutArea affects only the surface lines.
    const float area = ComputeObjectArea(floor);
    const float inches = FloorThickness(floor);
    const float volume = CeilQuantity(IsMetricDesign(settings) ? ScaleByMetres(area, inches)
                                                               : SquareFeetToSquareYardsScaled(area, inches));
    // Written as a negated comparison so that a NaN volume is dropped together with zero and
    // negative ones.
    if (!(volume > 0.0f)) {
        return;
    }
    EstimateText text;
    text.Add(thickness).AddLocalized(" Thick Concrete Floor Slab");
    MergeLine(ScheduleCode::ConcreteSlabs, text.Get(), volume, kFloorLineCode,
              "This estimation comes from floors with concrete framing properties.");
}

// A patio gives one line, for its top material. Any other floor gives two lines with the same
// area, one per face, so a floor of 100 adds 100 for the top and another 100 for the bottom.
void EstimateFloorSurface(PlanObject* floor, const char* thickness) {
    const float cut = g_EstimateOptions.ExcludeFloorCutoutArea ? ComputeDeckCutoutArea(floor) : 0.0f;
    // The cut-outs come off before rounding. A floor whose cut-outs use up its whole area ends at
    // zero or below and gets no line at all.
    const float area = RoundQuantity(ComputeObjectArea(floor) - cut);
    if (!(area > 0.0f)) {
        return;
    }
    // Patios go under the pathways group rather than the floor and ceiling materials, and return
    // before the two-faced floor lines.
    if (floor->Subkind == kSubkindPatio) {
        EstimateText text;
        text.Add(thickness).AddLocalized(" Thick Patio (");
        AddMaterialName(&text, MaterialSlotA(floor));
        text.Add(")");
        MergeLine(
            ScheduleCode::Pathways, text.Get(), area, kFloorLineCode,
            "Patio square footage. Patio areas that have the same materials and thickness are combined into "
            "one estimate entry.");
        return;
    }
    // The top names its texture after "Top: ", or its paint after "Top ".
    char name[kMaterialNameSize];
    // This call has to come before the text is built: it fills the name and its result picks the
    // word placed in front of it.
    const bool textured = GetSurfaceMaterialName(MaterialSlotA(floor), name);
    EstimateText top;
    top.Add(thickness).AddLocalized(" Thick Floor (").AddLocalized(textured ? "Top: " : "Top ").Add(name).Add(")");
    MergeLine(ScheduleCode::FloorCeilingMaterial, top.Get(), area, kFloorLineCode, kFloorDescription);
    EstimateText bottom;
    bottom.Add(thickness).AddLocalized(" Thick Floor (").AddLocalized("Bottom: ");
    AddMaterialName(&bottom, MaterialSlotB(floor));
    bottom.Add(")");
    MergeLine(ScheduleCode::FloorCeilingMaterial, bottom.Get(), area, kFloorLineCode, kFloorDescription);
}

// The rooms of a floor carry automatic floors and ceilings only in a design with all three floors.
bool HasAutoSurfaces(const Layer* layer) {
    const RoomSet* rooms = layer->Rooms;
    if (!rooms || rooms->roomCount <= 0 || !rooms->rooms) {
        return false;
    }
    // The lookup is by name, so if one of the three is not found, no layer gets automatic floors
    // or ceilings, including the layers that do exist.
    return FindLayerByName(kFirstFloorName) && FindLayerByName(kSecondFloorName) && FindLayerByName(kThirdFloorName);
}

// The localised name of the floor the layer is, or empty.
const char* FloorNameOf(const Layer* layer) {
    for (const char* name : {kFirstFloorName, kSecondFloorName, kThirdFloorName}) {
        if (FindLayerByName(name) == layer) {
            return GetLocalizedString(name);
        }
    }
    // A layer that is none of the three still has its rooms estimated; its lines just lack a floor
    // name.
    return "";
}

// The net area is in square feet and is divided only for a metric design, so 100 square feet
// become about 9.29 square metres.
float RoomArea(const Room* room, const DesignSettings* settings) {
    const float area = RoomNetArea(room);
    return IsMetricDesign(settings) ? (float)(area / kSquareFeetPerSquareMetre) : area;
}

// Hands every room of the layer that has the surface and an area to `addLines`, with its area
// (square feet, square metres in a metric design) and the localised name of its floor.
template <typename AddLines>
void ForEachAutoSurface(Layer* layer, const DesignSettings* settings, bool (*has)(const Room*), AddLines addLines) {
    // The null checks come first because HasAutoSurfaces reads the layer and RoomArea needs the
    // settings.
    if (!layer || !settings || !HasAutoSurfaces(layer)) {
        return;
    }
    const char* floorName = FloorNameOf(layer);
    const RoomSet* rooms = layer->Rooms;
    for (int32_t i = 0; i < rooms->roomCount; i++) {
        const Room* room = &rooms->rooms[i];
        const float area = RoomArea(room, settings);
        if (has(room) && area > 0.0f) {
            addLines(room, area, floorName);
        }
    }
}

// The sum of a measure over the top-level objects of every floor of the current design; 0 without
// a design with settings.
template <typename Measure> double SumOverTopLevelObjects(Measure measure) {
    // The total covers the whole design, so an estimate built on it belongs once in a run; calling
    // it per floor or per object would add the full amount again each time.
    const Document* doc = g_App.currentDocument;
    double total = 0.0;
    if (!doc || !doc->settings) {
        return total;
    }
    for (const Layer* layer = doc->firstLayer; layer; layer = layer->Next) {
        for (const PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
            total += measure(obj);
        }
    }
    return total;
}

} // namespace

// Takes one object at a time and ignores kinds other than cut-outs and floors. A floor gets either
// slab concrete or framing, and its surface lines in both cases.
void EstimateConcreteSlabs(PlanObject* obj, const DesignSettings* settings) {
    if (!obj || !settings) {
        return;
    }
    if (obj->Kind == ObjectKind::Cutout) {
        EstimateCutout(obj, settings);
        return;
    }
    if (obj->Kind != ObjectKind::Floor) {
        return;
    }
    // Starts empty so that the line texts remain valid strings even when no length is written.
    char thickness[kMeasureTextSize] = "";
    FormatLengthIfValid(FloorThickness(obj), thickness, settings);
    const uint32_t flags = (uint32_t)obj->FramingFlags;
    // Concrete takes precedence: with this flag set, the rim joist and joist flags are not looked
    // at.
    if (flags & FramingFlag::Concrete) {
        EstimateSlabVolume(obj, thickness, settings);
    } else {
        BuildFloorFraming(obj, (flags & FramingFlag::RimJoist) != 0, (flags & FramingFlag::Joists) != 0,
                          PlanUnitsToDisplay(FloorThickness(obj), settings, false), 0.0f);
    }
    EstimateFloorSurface(obj, thickness);
}

// Each room with an automatic floor adds one line for its top surface. The thickness is the room's
// own, so rooms on the same floor with different thicknesses stay on separate lines.
void EstimateAutoFloors(Layer* layer, const DesignSettings* settings) {
    ForEachAutoSurface(layer, settings, HasAutoFloor, [settings](const Room* room, float area, const char* floorName) {
        char thickness[kMeasureTextSize] = "";
        FormatLengthIfValid(AutoFloorThickness(room), thickness, settings);
        EstimateText text;
        text.Add(thickness).AddLocalized(" Thick, ").Add(floorName).AddLocalized(" Auto Flooring - (");
        AddMaterialName(&text, AutoFloorSurface(room));
        text.Add(")");
        MergeLine(
            ScheduleCode::FloorCeilingMaterial, text.Get(), area, kWallTool,
            "This floor area entry was generated by the automatic flooring option of exterior walls. Square "
            "footage is only for the top surface of the automatic floor.");
    });
}

// Each room adds its area three times: surface, drywall and insulation. Only the surface text
// names the material, so rooms of 120 and 80 in different paints give two surface lines but share
// one drywall line of 200 and one insulation line of 200.
void EstimateAutoCeilings(Layer* layer, const DesignSettings* settings) {
    ForEachAutoSurface(layer, settings, HasAutoCeiling, [](const Room* room, float area, const char* floorName) {
        EstimateText surface;
        surface.Add(floorName).AddLocalized(" Auto Ceiling - (");
        AddMaterialName(&surface, AutoCeilingSurface(room));
        surface.Add(")");
        MergeLine(
            ScheduleCode::FloorCeilingMaterial, surface.Get(), area, kWallTool,
            "This ceiling area entry was generated by the automatic ceiling option of rooms. Square footage "
            "is only for the bottom surface of the automatic ceiling.");
        EstimateText drywall;
        drywall.Add(floorName).AddLocalized(" Auto Ceiling Dry Wall");
        MergeLine(
            ScheduleCode::Drywall, drywall.Get(), area, kWallTool,
            "This ceiling dry wall area entry was generated by the automatic ceiling option from rooms.");
        EstimateText insulation;
        insulation.Add(floorName).AddLocalized(" Auto Ceiling Insulation");
        MergeLine(
            ScheduleCode::Insulation, insulation.Get(), area, kWallTool,
            "This ceiling insulation area entry was generated by the automatic ceiling option from rooms.");
    });
}

// Volumes are summed unrounded and rounded up once: three piers of 0.4 make 1.2 and are entered as
// 2, where rounding each would give 3.
void EstimateFoundationPiers() {
    const DesignSettings* settings = CurrentDesignSettings();
    const double total = SumOverTopLevelObjects([settings](const PlanObject* obj) {
        return obj->Kind == ObjectKind::FoundationPier ? CylinderVolume(PierDiameter(obj), PierDepth(obj), settings)
                                                        : 0.0;
    });
    // A design without foundation piers gets no line instead of one with a zero quantity.
    if (total > 0.0) {
        MergeLine(
            ScheduleCode::FoundationPiers, GetLocalizedString("Foundation Pier(s) (Concrete)"),
            CeilQuantity(LimitQuantity(total)), kFoundationPierTool,
            "Cubic yards or Cubic Meters of concrete needed to fill pier. Rounded up to nearest whole unit.");
    }
}

// Shares the group of the foundation piers but has its own text and tool code, which keeps deck
// concrete on a line of its own.
void EstimateDeckPiers() {
    const DesignSettings* settings = CurrentDesignSettings();
    const double total = SumOverTopLevelObjects([settings](const PlanObject* obj) {
        // Decks without the post pier flag count as zero, whatever pier sizes they hold.
        if (obj->Kind != ObjectKind::Deck || !((uint32_t)obj->FramingFlags & FramingFlag::PostPiers)) {
            return 0.0;
        }
        // One pier under every point of the deck's outline.
        return (double)CylinderVolume(DeckPierDiameter(obj), DeckPierDepth(obj), settings) * obj->PointCount;
    });
    if (total > 0.0) {
        MergeLine(
            ScheduleCode::FoundationPiers, GetLocalizedString("Deck Foundation Pier(s) (Concrete)"),
            CeilQuantity(LimitQuantity(total)), kDeckTool,
            "Cubic yards or Cubic Meters of concrete needed to fill all deck piers. Rounded up to nearest "
            "whole unit.");
    }
}
