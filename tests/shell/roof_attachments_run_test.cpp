// Skylights on a drag roof in the running program under real mouse input (xdotool): the Skylight
// button of the Roofing plan clicked, a skylight dropped on the first eave plane and refused on
// the ridge, the pitch changed in the roof panel and undone; each result saved and read back.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "building/panels/panel_ids.h"
#include "building/panels/property_panel.h"
#include "building/roofs/roof_regeneration.h"
#include "core/app/app_state.h"
#include "core/ids/command_ids.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/needs/needs_panels.h"
#include "core/needs/needs_scene.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/records/roof_opening_record.h"
#include "core/settings/design_settings.h"
#include "plan_run_test.h"
#include "shell/shell_windows.h"
#include "support/message_box_script.h"
#include "support/test_windows.h"
#include "tool_test_support.h"

namespace {

// The roof's eave rectangle: C0 (120, 120) to C2 (600, 360), the first eave along y 120.
constexpr float kLeft = 120, kTop = 120, kRight = 600, kBottom = 360;

class RoofAttachmentsRunTest : public PlanRunTest {
protected:
    PlanObject* HipRoof() {
        PlanObject* roof = CreatePlanObject(ObjectKind::Roof, 1, 1, nullptr, nullptr, 6.0f, kInsideFrameLineStyle, 0,
                                            nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        const float corners[4][2] = {{kLeft, kTop}, {kRight, kTop}, {kRight, kBottom}, {kLeft, kBottom}};
        for (const auto& c : corners) {
            AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, c[0], 0.0f, c[1], nullptr, nullptr, roof), roof);
        }
        roof->Material = kRoofShapeHip;
        roof->PlanBits = 16;
        UpdateObjectBoundsAll(roof);
        AddObjectToLayer(roof, Floor());
        RegenerateRoof(roof);
        RebuildObject3D(roof);
        RedrawDesignViews();
        PumpMessagesUntilIdle();
        return roof;
    }
    static const PlanObject* RoofOf(const Layer* floor) { return FirstOfKind(floor, ObjectKind::Roof); }
    static int Members(const PlanObject* roof) {
        int n = 0;
        for (const PlanObject* c = roof ? roof->FirstChild : nullptr; c; c = c->Next) {
            n++;
        }
        return n;
    }
};

// The skylight of a roof of `pitch`: the tool's size and style, on the first eave plane's
// underside (heights grow downward: C0's top is 12 up, the plane rises pitch/12 per unit of y, the
// underside lies 12 below the top), with its two cut-outs 18 apart.
void ExpectSkylight(const PlanObject* roof, float pitch) {
    ASSERT_NE(nullptr, roof);
    EXPECT_EQ(pitch, roof->LineWidth);
    ASSERT_EQ(1, roof->FirstChild && !roof->FirstChild->Next ? 1 : 0);
    const PlanObject* skylight = roof->FirstChild;
    EXPECT_EQ(ObjectKind::Skylight, skylight->Kind);
    const RoofOpeningRecord* record = RoofOpeningRecordOf(skylight);
    ASSERT_NE(nullptr, record);
    EXPECT_EQ(800, record->Style);
    EXPECT_FLOAT_EQ(72.0f, record->Frame[0]);
    EXPECT_FLOAT_EQ(112.0f, record->Frame[1]);
    EXPECT_FLOAT_EQ(90.0f, record->Frame[3]);
    EXPECT_EQ(kRoofSideFirstEave, record->FrameOption);
    ASSERT_EQ(4, skylight->PointCount);
    for (const PathPoint* p = skylight->FirstPoint; p; p = p->Next) {
        EXPECT_NEAR(-(p->Y - kTop) * pitch / 12.0f, p->Height, 1e-3) << "at y " << p->Y;
    }
    const PlanObject* upper = nullptr;
    const PlanObject* lower = nullptr;
    for (const PlanObject* part = record->PartLists[kPlacedParts]; part; part = part->Next) {
        if (part->Kind == ObjectKind::OpeningCutout) {
            (part->Subkind == kUpperCutout ? upper : lower) = part;
        }
    }
    ASSERT_NE(nullptr, upper);
    ASSERT_NE(nullptr, lower);
    EXPECT_NEAR(18.0f, lower->FirstPoint->Height - upper->FirstPoint->Height, 1e-3);
}

TEST_F(RoofAttachmentsRunTest, ASkylightDroppedOnTheEavePlaneFollowsThePitch) {
    g_App.currentDocument->settings->PlanZoom = 1.0f;
    HipRoof();
    Command(IDM_DESIGN_WORK_ON_PLAN_ROOFING);
    PumpMessagesUntilIdle();
    ClickToolButton(kSkylightTool);
    {
        MessageBoxScript boxes;
        boxes.AnswerAllWith(IDOK);
        ASSERT_TRUE(Click(Screen(360, 180)));
        EXPECT_TRUE(boxes.Shown().empty()) << (boxes.Shown().empty() ? "" : boxes.Shown().back().text);
    }
    SaveScreenshot(view_, "skylight_on_hip_roof");
    ExpectSkylight(RoofOf(Floor()), 6.0f);
    EXPECT_EQ("Skylight", LastStepCaption());

    // On the ridge the skylight lies across two planes.
    {
        MessageBoxScript boxes;
        boxes.AnswerAllWith(IDOK);
        ASSERT_TRUE(Click(Screen(360, 240)));
        ASSERT_EQ(1u, boxes.Shown().size());
        EXPECT_EQ(0u, boxes.Shown()[0].text.find("The skylight was either not placed on a roof, "));
    }
    EXPECT_EQ(1, Members(RoofOf(Floor())));
    CheckSavedFloor("Skylight.QRO", [](const Layer* floor) { ExpectSkylight(RoofOf(floor), 6.0f); });

    // The roof selected, "12 : 12" clicked in its panel: the roof and its skylight follow.
    Use(kSelectObjectsTool);
    PlanObject* roof = const_cast<PlanObject*>(RoofOf(Floor()));
    SetObjectSelected(roof, kSelectObjects, 1);
    UpdatePropertyPanel(1);
    PumpMessagesUntilIdle();
    HWND panel = PanelState().panelWindow;
    ASSERT_NE(nullptr, panel);
    EXPECT_EQ("12 : 12", [&] {
        char text[32] = "";
        GetDlgItemTextA(panel, 12, text, sizeof text);
        return std::string(text);
    }());
    SendDlgItemMessageA(panel, 12, BM_CLICK, 0, 0);
    PumpMessagesUntilIdle();
    ExpectSkylight(RoofOf(Floor()), 12.0f);
    CheckSavedFloor("SkylightPitch12.QRO", [](const Layer* floor) { ExpectSkylight(RoofOf(floor), 12.0f); });

    Command(IDM_EDIT_UNDO);
    PumpMessagesUntilIdle();
    ExpectSkylight(RoofOf(Floor()), 6.0f);
}

// A gable roof dragged with its tool over a room's walls, seen in 3D from the south: its roofing
// lies over the walls and its gable ends stay open (a person looks at the screenshot).
TEST_F(RoofAttachmentsRunTest, AGableRoofDraggedOverTheWallsShowsIn3D) {
    g_App.currentDocument->settings->PlanZoom = 1.0f;
    // The floor as high as its walls: a roof drawn on it stands on their tops.
    Floor()->Height = 96.0f;
    AddWall(true, {{kLeft, kTop}, {kRight, kTop}, {kRight, kBottom}, {kLeft, kBottom}});
    Command(IDM_DESIGN_WORK_ON_PLAN_ROOFING);
    PumpMessagesUntilIdle();
    ClickToolButton(kGableRoofTool);
    ASSERT_TRUE(Drag(Screen(kLeft - 24, kTop - 24), Screen(kRight + 24, kBottom + 24)));
    PlanObject* roof = const_cast<PlanObject*>(RoofOf(Floor()));
    ASSERT_NE(nullptr, roof);
    EXPECT_EQ(kRoofShapeGable, roof->Material);
    EXPECT_FLOAT_EQ(GetLayerBaseElevation(Floor()) + 96.0f, roof->Elevation) << "on the walls' tops";
    EXPECT_EQ("Gable Roof Tool", LastStepCaption());
    int planes = 0;
    for (const PlanObject* part = roof->GeneratedParts; part; part = part->Next) {
        planes += part->Kind == ObjectKind::RoofPlane;
    }
    EXPECT_EQ(2, planes) << "two sloped faces, the gable ends open";
    SaveScreenshot(view_, "gable_roof_over_walls_plan");
    // From the south-west and above, so that the roofing and an open gable end both show.
    ShowFrom((kLeft + kRight) / 2, (kTop + kBottom) / 2, 1400.0f, 235.0f, 25.0f);
    ASSERT_NE(nullptr, g_Windows.view3DWindow);
    ASSERT_TRUE(IsWindowVisible(g_Windows.view3DWindow));
    SaveScreenshot(g_Windows.view3DWindow, "gable_roof_over_walls_3d");
}

} // namespace
