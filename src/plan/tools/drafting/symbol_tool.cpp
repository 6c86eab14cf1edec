// Free-standing symbols clicked in place: the tool table, the copy of the plan drawing grouped by
// the frame's Group Inserted command, the 3D parts and the light panel's values.
#include "plan/tools/drafting/symbol_tool.h"

#include <windows.h>

#include <vector>

#include "building/generation/symbol_parts.h"
#include "building/panels/symbol_style_panels.h"
#include "building/openings/custom_components.h"
#include "core/app/app_state.h"
#include "core/edits/selection.h"
#include "core/ids/command_ids.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/ids/tool_phases.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_scene.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "io/symbol_files.h"
#include "plan/tools/tool_track.h"
#include "plan/view/plan_view_state.h"

namespace {

// The ceiling lies this far below the floor's height.
constexpr float kCeilingDrop = 0.5f;
// The floor-or-ceiling option value that puts a receptacle in the ceiling.
constexpr int32_t kCeilingOption = 9;

constexpr int32_t kElectrical = 4;
constexpr int32_t kPlumbing = 8;
constexpr int32_t kHeating = 32;
constexpr int32_t kLandscape = 128;

// How high a symbol sits above the working elevation: a share of the ceiling height plus a lift,
// which differs in metric designs for a few symbols.
struct SymbolLift {
    float ceilingShare;
    float imperial;
    float metric;
};

constexpr SymbolLift kAtCeiling = {1.0f, 0.0f, 0.0f};
constexpr SymbolLift kOnCeiling = {1.0f, 0.25f, 0.25f};
constexpr SymbolLift kHalfUp = {0.0f, 0.5f, 0.5f};
constexpr SymbolLift kOneUp = {0.0f, 1.0f, 1.0f};
constexpr SymbolLift kOnFloor = {0.0f, 0.0f, 0.0f};
// A floor receptacle stands a little lower in metric designs (2.5 cm).
constexpr SymbolLift kFloorReceptacle = {0.0f, 1.0f, 0.9842519685f};
// A floor register is 2 cm high in metric designs.
constexpr SymbolLift kFloorRegister = {0.0f, 1.0f, 0.7874015748f};
// Heating and cooling units stand on the floor in metric designs.
constexpr SymbolLift kUnitOnFloor = {0.0f, 0.5f, 0.0f};

// One tool. The receptacles that may go into the ceiling name their ceiling code and lift too.
struct FreeSymbolRow {
    int16_t tool;
    int16_t code;
    int32_t planBits;
    SymbolLift lift;
    int16_t ceilingCode;
    SymbolLift ceilingLift;
};

constexpr FreeSymbolRow kFreeSymbols[] = {
    {kFloorReceptacle110Tool, 68, kElectrical, kFloorReceptacle, 69, kAtCeiling},
    {kFloorReceptacle220Tool, 71, kElectrical, kFloorReceptacle, 72, kAtCeiling},
    {kCeilingFanTool, 88, kElectrical, kAtCeiling, 0, {}},
    {kWaterHeaterTool, 98, kPlumbing, kHalfUp, 0, {}},
    {kFloorDrainTool, 110, kPlumbing, kOneUp, 0, {}},
    {kFlatScreenTelevisionTool, 229, kElectrical, kHalfUp, 0, {}},
    {kVideoProjectorTool, 230, kElectrical, kAtCeiling, 0, {}},
    {kSatelliteDishTool, 231, kElectrical, kHalfUp, 0, {}},
    {kSatelliteReceiverTool, 232, kElectrical, kHalfUp, 0, {}},
    {kCeilingSpeakerTool, 233, kElectrical, kOnCeiling, 0, {}},
    {kFloorSpeakerTool, 234, kElectrical, kHalfUp, 0, {}},
    {kDomeCameraTool, 235, kElectrical, kOnCeiling, 0, {}},
    {kCeilingGlassBreakDetectorTool, 236, kElectrical, kOnCeiling, 0, {}},
    {kPhotoBeamTool, 237, kElectrical, kHalfUp, 0, {}},
    {kHeatDetectorTool, 238, kElectrical, kOnCeiling, 0, {}},
    {kPedestalAccessKeypadTool, 239, kElectrical, kHalfUp, 0, {}},
    {kNetworkRouterTool, 240, kElectrical, kHalfUp, 0, {}},
    {kPhotoCellTool, 241, kElectrical, kHalfUp, 0, {}},
    {kBackupGeneratorTool, 242, kElectrical, kHalfUp, 0, {}},
    {kFreezeDetectorTool, 243, kElectrical, kHalfUp, 0, {}},
    {kRainSensorTool, 244, kLandscape, kHalfUp, 0, {}},
    {kBatteryPowerSupplyTool, 245, kElectrical, kHalfUp, 0, {}},
    {kIrrigationZoneTool, 246, kLandscape, kHalfUp, 0, {}},
    {kIrrigationBackflowValveTool, 247, kLandscape, kHalfUp, 0, {}},
    {kFloorRegisterTool, 118, kHeating, kFloorRegister, 0, {}},
    {kCeilingRegisterTool, 119, kHeating, kAtCeiling, 0, {}},
    {kAirReturnTool, 120, kHeating, kAtCeiling, 0, {}},
    {kFurnaceTool, 121, kHeating, kUnitOnFloor, 0, {}},
    {kAirConditionerTool, 122, kHeating, kUnitOnFloor, 0, {}},
    {kHeatPumpTool, 123, kHeating, kUnitOnFloor, 0, {}},
};

// The Fixture Light places the design's current light-fixture code.
constexpr int16_t kStandardFixtureLight = 79;
constexpr struct {
    int16_t code;
    SymbolLift lift;
} kLightFixtures[] = {
    {79, kAtCeiling},
    {80, kAtCeiling},
    {81, kAtCeiling},
    {82, kAtCeiling},
    {151, kAtCeiling},
    {146, kUnitOnFloor},
    {147, kOnFloor},
    {149, kOnFloor},
    {150, kOnFloor},
    // A down-lit landscape light hangs 3 inches (8 cm) below the ceiling.
    {148, {1.0f, -3.0f, -3.1496062992f}},
    {152, {0.5f, 0.0f, 0.0f}},
};
// The point lights, whose group carries a mark of its own.
constexpr int16_t kFirstPointLight = 150;
constexpr int16_t kLastPointLight = 152;

// The units a library component may stand for, and those that end selected.
constexpr int16_t kComponentTools[] = {kCeilingFanTool, kWaterHeaterTool, kFurnaceTool, kAirConditionerTool,
                                       kHeatPumpTool};
constexpr int16_t kEndSelectedTools[] = {kWaterHeaterTool, kFurnaceTool, kAirConditionerTool, kHeatPumpTool};

template <size_t N> bool Listed(const int16_t (&ids)[N], int16_t id) {
    for (int16_t value : ids) {
        if (value == id) {
            return true;
        }
    }
    return false;
}

float Lifted(const SymbolLift& lift, const DesignSettings* settings, float floorHeight) {
    const bool metric = settings->UnitSystem != kUnitSystemImperial;
    const float ceiling = floorHeight - kCeilingDrop;
    return settings->WorkingElevation + lift.ceilingShare * ceiling + (metric ? lift.metric : lift.imperial);
}

// The light tool panel's values, on the group and each of its members.
void ApplyLightPanel(PlanObject* group, const DesignSettings* s) {
    const auto apply = [s](PlanObject* obj) {
        obj->IntParams[0] = s->LightSwitchOn ? 0 : 1;
        obj->Age = s->LightSwitchGlow ? 0.0f : 1.0f;
        obj->IntParams[1] = s->SymbolValues[1];
        obj->Params[1] = (float)s->SymbolValues[2];
        obj->Params[2] = (float)s->SymbolValues[3];
        obj->Params[3] = s->LightValues[0];
        obj->Params[4] = s->LightValues[1];
    };
    apply(group);
    for (PlanObject* member = group->FirstChild; member; member = member->Next) {
        apply(member);
        member->Material = s->LightProperties ? 1 : 0;
    }
    const int32_t code = s->SymbolValues[0];
    if (code >= kFirstPointLight && code <= kLastPointLight) {
        group->AccentColour.Green = 1;
    }
}

void EndCapture() {
    if (g_PlanView.mouseCaptured) {
        g_PlanView.mouseCaptured = 0;
        ReleaseCapture();
    }
}

} // namespace

bool FreeSymbolForTool(int16_t toolId, const DesignSettings* settings, float floorHeight, FreeSymbolPlacement* out) {
    if (!settings || !out) {
        return false;
    }
    if (toolId == kFixtureLightTool) {
        out->code = kStandardFixtureLight;
        out->planBits = kElectrical;
        out->elevation = Lifted(kAtCeiling, settings, floorHeight);
        for (const auto& light : kLightFixtures) {
            if (light.code == settings->SymbolValues[0]) {
                out->code = light.code;
                out->elevation = Lifted(light.lift, settings, floorHeight);
            }
        }
        return true;
    }
    for (const FreeSymbolRow& row : kFreeSymbols) {
        if (row.tool != toolId) {
            continue;
        }
        const bool ceiling = row.ceilingCode != 0 && settings->SectionSymbolValues[kFloorCeilingReceptacleSlot] == kCeilingOption;
        out->code = ceiling ? row.ceilingCode : row.code;
        out->planBits = row.planBits;
        out->elevation = Lifted(ceiling ? row.ceilingLift : row.lift, settings, floorHeight);
        return true;
    }
    return false;
}

PlanObject* PlaceSymbolPrototype(float x, float y, int16_t code) {
    Document* doc = g_App.currentDocument;
    if (!doc || !doc->activeLayer) {
        return nullptr;
    }
    // A selection made before must never be grouped with the new symbol.
    SetSelectionOnFloors(doc->firstLayer, kDeselectObjects, 0);
    const float offset[2] = {x, y};
    std::vector<PlanObject*> copies;
    const auto copy = [&](PlanObject* part) {
        if (PlanObject* made = CopySymbolPrototypePart(part, offset)) {
            made->Subkind = kSubkindPrototypeParts;
            made->Material = code;
            AddObjectToLayer(made, doc->activeLayer);
            copies.push_back(made);
        }
    };
    if (PlanObject* prototype = FindSymbolPrototype(g_App.symbolPrototypes2D, code)) {
        for (PlanObject* part = prototype->FirstChild; part; part = part->Next) {
            copy(part);
            for (PlanObject* inner = part->FirstChild; inner; inner = inner->Next) {
                copy(inner);
            }
        }
    }
    PlanObject* group = nullptr;
    if (!copies.empty()) {
        // The command names the group it made; an earlier group it names must not pass for this one.
        g_App.returnedObject = nullptr;
        RunFrameCommand(IDM_GROUP_INSERTED);
        group = g_App.returnedObject;
        g_App.returnedObject = nullptr;
        if (group && group->Kind != ObjectKind::Group) {
            group = nullptr;
        }
        if (!group) {
            // The command refused: the copies would lie loose on the floor.
            for (PlanObject* made : copies) {
                FreePlanObject(made);
            }
        }
    }
    SetSelectionOnFloors(doc->firstLayer, kDeselectObjects, 0);
    RedrawDesignViews();
    return group;
}

void PlaceSymbolTool(float x, float height, float y, int16_t phase, int16_t toolId) {
    (void)height;
    if (phase != kToolRelease) {
        return;
    }
    EndCapture();
    Document* doc = g_App.currentDocument;
    FreeSymbolPlacement placement = {};
    if (!doc || !doc->settings || !doc->activeLayer ||
        !FreeSymbolForTool(toolId, doc->settings, doc->activeLayer->Height, &placement)) {
        g_ToolPress.nothingMade = 1;
        return;
    }
    PlanObject* group = PlaceSymbolPrototype(x, y, placement.code);
    if (!group) {
        g_ToolPress.nothingMade = 1;
        return;
    }
    group->PlanBits = placement.planBits;
    group->Material = placement.code;
    group->Elevation = placement.elevation;
    if (toolId == kFixtureLightTool) {
        ApplyLightPanel(group, doc->settings);
        SetObjectSelected(group, kSelectObjects, 1);
    }
    PlanObject* first = group->FirstChild;
    if (first) {
        const float offset[2] = {x, y};
        AddSymbol3DPrototype(first, placement.code, offset);
    }
    if (!(Listed(kComponentTools, toolId) && ComponentChosenFor(placement.code) && ReplaceCustomComponent(group)) &&
        first) {
        RebuildObjectTree3D(first);
    }
    if (Listed(kEndSelectedTools, toolId)) {
        SetObjectSelected(group, kSelectObjects, 1);
    }
}
