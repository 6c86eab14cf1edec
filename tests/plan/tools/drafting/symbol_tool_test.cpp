// The free-standing symbol tools: which symbol each tool places, on which plans and how high; the
// symbol clicked into the plan as one group of copies with its 3D parts; the light panel's values
// on a fixture light; and a placement whose grouping fails leaving nothing behind.
#include <gtest/gtest.h>

#include <cmath>

#include "../../free_items_fixture.h"
#include "core/app/app_state.h"
#include "core/edits/selection.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "plan/tools/drafting/symbol_tool.h"
#include "shell/shell_windows.h"

namespace {

class SymbolToolTest : public FreeItemsTest {
protected:
    // One click of the tool at the window point (x, y).
    void Click(int16_t tool, int x, int y) { Use(tool, {x, y}, {}, {x, y}); }

    // The floor's groups, in order.
    std::vector<PlanObject*> Groups() const {
        std::vector<PlanObject*> groups;
        for (PlanObject* obj : Objects()) {
            if (obj->Kind == ObjectKind::Group) {
                groups.push_back(obj);
            }
        }
        return groups;
    }
};

TEST_F(SymbolToolTest, EachToolPlacesItsSymbolOnItsPlansAtItsHeight) {
    DesignSettings* s = doc_.settings;
    s->WorkingElevation = 10.0f;
    const float floorHeight = 96.0f;  // the ceiling lies at 95.5
    constexpr int16_t kImperial = kUnitSystemImperial, kMetric = kUnitSystemMetric;
    const struct {
        int16_t tool;
        int16_t units;
        int32_t floorOrCeiling;  // the design's 110v/220v floor-ceiling option
        int32_t fixture;         // the design's current light-fixture code
        int16_t code;
        int32_t bits;
        float elevation;
    } cases[] = {
        {kFloorReceptacle110Tool, kImperial, 8, 80, 68, 4, 11.0f}, // a floor receptacle 1 above the elevation
        {kFloorReceptacle110Tool, kMetric, 8, 80, 68, 4, 10.9842519685f},
        {kFloorReceptacle110Tool, kImperial, 7, 80, 68, 4, 11.0f},  // any option but 9 is the floor
        {kFloorReceptacle110Tool, kImperial, 9, 80, 69, 4, 105.5f}, // in the ceiling
        {kFloorReceptacle220Tool, kImperial, 9, 80, 72, 4, 105.5f},
        {kFloorReceptacle220Tool, kMetric, 8, 80, 71, 4, 10.9842519685f},
        {kCeilingFanTool, kImperial, 8, 80, 88, 4, 105.5f},       // ceiling fan
        {kWaterHeaterTool, kImperial, 8, 80, 98, 8, 10.5f},       // water heater
        {kFloorDrainTool, kImperial, 8, 80, 110, 8, 11.0f},       // floor drain
        {kVideoProjectorTool, kImperial, 8, 80, 230, 4, 105.5f},  // video projector
        {kCeilingSpeakerTool, kImperial, 8, 80, 233, 4, 105.75f}, // ceiling speaker
        {kRainSensorTool, kImperial, 8, 80, 244, 128, 10.5f},     // rain sensor, in the landscape plan
        {kIrrigationBackflowValveTool, kImperial, 8, 80, 247, 128, 10.5f},
        {kFloorRegisterTool, kImperial, 8, 80, 118, 32, 11.0f}, // floor register
        {kFloorRegisterTool, kMetric, 8, 80, 118, 32, 10.7874015748f},
        {kAirReturnTool, kImperial, 8, 80, 120, 32, 105.5f},
        {kFurnaceTool, kImperial, 8, 80, 121, 32, 10.5f}, // furnace
        {kFurnaceTool, kMetric, 8, 80, 121, 32, 10.0f},   // a metric furnace sits at the elevation
        {kHeatPumpTool, kMetric, 8, 80, 123, 32, 10.0f},
        {kFixtureLightTool, kImperial, 8, 80, 80, 4, 105.5f}, // recessed light, the default fixture
        {kFixtureLightTool, kImperial, 8, 146, 146, 4, 10.5f},
        {kFixtureLightTool, kMetric, 8, 146, 146, 4, 10.0f},
        {kFixtureLightTool, kImperial, 8, 147, 147, 4, 10.0f},
        {kFixtureLightTool, kImperial, 8, 148, 148, 4, 102.5f}, // 3 below the ceiling
        {kFixtureLightTool, kMetric, 8, 148, 148, 4, 105.5f - 3.1496062992f},
        {kFixtureLightTool, kImperial, 8, 152, 152, 4, 10.0f + 47.75f}, // half way up to the ceiling
        {kFixtureLightTool, kImperial, 8, 151, 151, 4, 105.5f},
        {kFixtureLightTool, kImperial, 8, 500, 79, 4, 105.5f}, // an unknown fixture: the standard light
    };
    for (const auto& c : cases) {
        s->UnitSystem = c.units;
        s->SectionSymbolValues[1] = c.floorOrCeiling;
        s->SymbolValues[0] = c.fixture;
        FreeSymbolPlacement placement = {};
        ASSERT_TRUE(FreeSymbolForTool(c.tool, s, floorHeight, &placement)) << c.tool;
        EXPECT_EQ(c.code, placement.code) << c.tool << " fixture " << c.fixture;
        EXPECT_EQ(c.bits, placement.planBits) << c.tool;
        EXPECT_NEAR(c.elevation, placement.elevation, 1e-4f) << c.tool << " units " << c.units;
    }
    FreeSymbolPlacement none = {};
    for (int16_t other :
         {kReceptacle110Tool, kSpecialReceptacle110Tool, kSwitchConnectorTool, kBathTubTool, kCabinetTool}) {
        EXPECT_FALSE(FreeSymbolForTool(other, s, floorHeight, &none)) << other << " places no free symbol";
    }
}

TEST_F(SymbolToolTest, AClickGroupsCopiesOfThePlanDrawingWithTheModelUnderTheFirstMember) {
    AddSymbolPrototypes(68);
    doc_.settings->WorkingElevation = 4.0f;
    doc_.settings->SectionSymbolValues[1] = 8;
    // What was selected before is never grouped with the new symbol.
    PlanObject* before = DetailRectangle(300, 40, 340, 80);
    SetObjectSelected(before, kSelectObjects, 0);

    Click(7102, 100, 120);

    const auto objects = Objects();
    ASSERT_EQ(2u, objects.size());
    EXPECT_EQ(before, objects[0]);
    PlanObject* group = objects[1];
    ASSERT_EQ(ObjectKind::Group, group->Kind);
    EXPECT_EQ(68, group->Material);
    EXPECT_EQ(4, group->PlanBits);
    EXPECT_FLOAT_EQ(5.0f, group->Elevation);
    // The box and its mark, each a member of its own, at the click.
    ASSERT_EQ(2, CountList(group->FirstChild));
    for (const PlanObject* member = group->FirstChild; member; member = member->Next) {
        EXPECT_EQ(68, member->Kind);
        EXPECT_EQ(89, member->Subkind);
        EXPECT_EQ(68, member->Material);
        EXPECT_EQ(nullptr, member->FirstChild);
    }
    const PathPoint* corner = group->FirstChild->FirstPoint;
    EXPECT_FLOAT_EQ(94.0f, corner->X);
    EXPECT_FLOAT_EQ(116.0f, corner->Y);
    const PlanObject* model = group->FirstChild->GeneratedParts;
    ASSERT_NE(nullptr, model);
    EXPECT_EQ(nullptr, model->Next);
    EXPECT_FLOAT_EQ(94.0f, model->FirstPoint->X);
    EXPECT_FLOAT_EQ(116.0f, model->FirstPoint->Y);
    EXPECT_EQ(nullptr, group->FirstChild->Next->GeneratedParts);
    EXPECT_FALSE(IsObjectSelected(group));
    EXPECT_FALSE(IsObjectSelected(model));
    EXPECT_FALSE(IsObjectSelected(before));
    EXPECT_EQ("", CheckLayerLinks(doc_.activeLayer));
    EXPECT_EQ("110v Floor/Ceiling Receptacle Tool", LastUndoCaption());
}

TEST_F(SymbolToolTest, AFixtureLightTakesTheLightPanelsValues) {
    AddSymbolPrototypes(150);
    DesignSettings* s = doc_.settings;
    s->SymbolValues[0] = 150;  // an upward point light
    s->SymbolValues[1] = 40;   // dimmer
    s->SymbolValues[2] = 90;   // radius
    s->SymbolValues[3] = 3;    // falloff
    s->LightSwitchOn = 0;
    s->LightSwitchGlow = 0;
    s->LightProperties = 1;    // ambient
    s->LightValues[0] = 60.0f;
    s->LightValues[1] = 20.0f;

    Click(7109, 200, 150);

    const auto groups = Groups();
    ASSERT_EQ(1u, groups.size());
    PlanObject* group = groups[0];
    EXPECT_EQ(150, group->Material);
    EXPECT_EQ(1, group->AccentColour.Green) << "the point lights' mark";
    const PlanObject* lights[] = {group, group->FirstChild, group->FirstChild->Next};
    for (const PlanObject* obj : lights) {
        EXPECT_EQ(1, obj->IntParams[0]) << "switched off";
        EXPECT_FLOAT_EQ(1.0f, obj->Age) << "no glow";
        EXPECT_EQ(40, obj->IntParams[1]);
        EXPECT_FLOAT_EQ(90.0f, obj->Params[1]);
        EXPECT_FLOAT_EQ(3.0f, obj->Params[2]);
        EXPECT_FLOAT_EQ(60.0f, obj->Params[3]);
        EXPECT_FLOAT_EQ(20.0f, obj->Params[4]);
    }
    EXPECT_EQ(1, group->FirstChild->Material) << "the ambient light on each member";
    EXPECT_TRUE(IsObjectSelected(group));

    // The panel's defaults: switched on, glowing, no ambient light; a recessed light has no mark.
    AddSymbolPrototypes(80);
    s->SymbolValues[0] = 80;
    s->LightSwitchOn = 1;
    s->LightSwitchGlow = 1;
    s->LightProperties = 0;
    Click(7109, 260, 150);
    ASSERT_EQ(2u, Groups().size());
    PlanObject* recessed = Groups()[1];
    EXPECT_EQ(0, recessed->IntParams[0]);
    EXPECT_FLOAT_EQ(0.0f, recessed->Age);
    EXPECT_EQ(0, recessed->FirstChild->Material);
    EXPECT_EQ(0, recessed->AccentColour.Green);
}

TEST_F(SymbolToolTest, WaterHeatersAndHeatingUnitsEndSelectedOtherSymbolsDeselected) {
    const struct {
        int16_t tool, code;
        bool selected;
    } cases[] = {{kWaterHeaterTool, 98, true},
                 {kFurnaceTool, 121, true},
                 {kHeatPumpTool, 123, true},
                 {kCeilingFanTool, 88, false},
                 {kFloorDrainTool, 110, false}};
    int x = 40;
    for (const auto& c : cases) {
        AddSymbolPrototypes(c.code);
        Click(c.tool, x, 100);
        x += 60;
        PlanObject* group = Groups().back();
        EXPECT_EQ(c.code, group->Material);
        EXPECT_EQ(c.selected, IsObjectSelected(group)) << c.tool;
    }
    EXPECT_EQ(5u, Groups().size());
}

TEST_F(SymbolToolTest, WithoutAGroupNothingStaysBehindAndNoEarlierGroupIsRewritten) {
    AddSymbolPrototypes(68);
    PlanObject* earlier = Outline(ObjectKind::Group, false, {});
    Member(earlier, ObjectKind::Line, false, {{0, 0, 0}, {10, 0, 0}});
    earlier->Material = 5;
    earlier->PlanBits = 2;
    earlier->Elevation = 3.0f;
    const int steps = UndoSteps();

    // The frame is gone, so the Group Inserted command never runs; the group it made last time is
    // still named as its result.
    g_App.returnedObject = earlier;
    const HWND frame = g_Windows.frameWindow;
    g_Windows.frameWindow = nullptr;
    Click(7102, 100, 120);
    g_Windows.frameWindow = frame;

    ASSERT_EQ(1u, Objects().size()) << "the loose copies went";
    EXPECT_EQ(5, earlier->Material);
    EXPECT_EQ(2, earlier->PlanBits);
    EXPECT_FLOAT_EQ(3.0f, earlier->Elevation);
    EXPECT_EQ(steps, UndoSteps());

    // A code without a prototype makes nothing either.
    Click(7111, 100, 120);
    EXPECT_EQ(1u, Objects().size());
    EXPECT_EQ(steps, UndoSteps());
    EXPECT_EQ("", CheckLayerLinks(doc_.activeLayer));
}

} // namespace
