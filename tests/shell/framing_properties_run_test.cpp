// Framing properties and terrain lines in the running program under real input (xdotool): a closed
// wall's Framing Properties chosen from its object menu with the keyboard, saved and undone; two
// contours converted from the topography panel's button; and the framer and topography panels and
// the framing dialogs shown for their pictures. Each action is bounded by a time-out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "building/panels/framing_dialogs.h"
#include "building/panels/panel_ids.h"
#include "building/panels/property_panel.h"
#include "core/app/app_state.h"
#include "core/edits/selection.h"
#include "core/ids/command_ids.h"
#include "core/ids/object_kinds.h"
#include "core/ids/object_subkinds.h"
#include "core/ids/selection_modes.h"
#include "core/ids/tool_ids.h"
#include "core/needs/needs_panels.h"
#include "core/needs/needs_plan_view.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/settings/framing_defaults.h"
#include "io/undo_ring.h"
#include "plan_run_test.h"
#include "shell/shell_windows.h"
#include "support/dialog_script.h"
#include "support/message_box_script.h"
#include "support/test_windows.h"
#include "tool_test_support.h"

namespace {

// AddOutline puts objects straight into the current document without a drawing tool, SelectOnly
// marks them as selected, and the two flag helpers read back what a framing dialog left on a wall.
// The tests share the global application state, so the zoom and guide settings made in SetUp hold
// for every mouse position used later.
class FramingPropertiesRunTest : public PlanRunTest {
protected:
    // The base set-up has to come first, because the next statement already reaches through the
    // current document to its settings.
    void SetUp() override {
        PlanRunTest::SetUp();
        g_App.currentDocument->settings->PlanZoom = 1.0f;
        savedToolGuides_ = g_App.toolGuides;
        // The guides are switched off for the test, and the old value is kept because g_App
        // outlives the fixture.
        g_App.toolGuides = 0;
        // The content list shows the properties row, where the panels are.
        g_App.toolCategory = 0;
    }
    void TearDown() override {
        g_App.toolGuides = savedToolGuides_;
        PlanRunTest::TearDown();
    }
    // An outline of the kind on the current floor through the plan points, with its framing
    // defaults, drawn.
    PlanObject* AddOutline(int16_t kind, bool closed, std::initializer_list<std::pair<float, float>> points) {
        // In each pair the first number is the plan X and the second the plan Y; the 0.0f passed
        // between them is the height.
        DesignSettings* s = g_App.currentDocument->settings;
        PlanObject* obj = CreatePlanObject(kind, 1, 1, &s->ForegroundColor, &s->ShapeLineColor, 1.0f,
                                           kInsideFrameLineStyle, 0, nullptr, nullptr, nullptr, nullptr, Floor(), nullptr);
        for (const auto& c : points) {
            AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, c.first, 0.0f, c.second, nullptr, nullptr, obj), obj);
        }
        obj->Closed = closed ? 1 : 0;
        // The object takes the bits of the plan being worked on at the time of the call, so a test
        // that needs another plan must switch to it before adding outlines.
        obj->PlanBits = (int32_t)s->CurrentPlanBits;
        ApplyFramingDefaults(obj, nullptr);
        // The bounds are taken once all points are attached, and the object joins the floor only
        // when it is complete, so the redraw finds nothing half built.
        UpdateObjectBoundsAll(obj);
        AddObjectToLayer(obj, Floor());
        RedrawDesignViews();
        PumpMessagesUntilIdle();
        return obj;
    }
    static void SelectOnly(std::initializer_list<PlanObject*> objects) {
        // Clearing comes first so that nothing selected earlier remains; with an empty list this
        // is all that happens to the selection.
        SetSelectionOnFloors(g_App.currentDocument->firstLayer, kDeselectObjects, 1);
        for (PlanObject* obj : objects) {
            // Selection is kept on the points, not on the object, so a whole object is selected by
            // marking every one of its points.
            for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
                p->Selected = 1;
            }
        }
        UpdatePropertyPanel(1);
        RedrawDesignViews();
        PumpMessagesUntilIdle();
    }
    // Returns one value for each point, in list order. A null wall gives an empty list, so a wall
    // that was not found fails a comparison instead of crashing the test.
    static std::vector<uint32_t> SegmentFlags(const PlanObject* wall) {
        std::vector<uint32_t> flags;
        for (const PathPoint* p = wall ? wall->FirstPoint : nullptr; p; p = p->Next) {
            flags.push_back((uint32_t)p->FramingFlags);
        }
        return flags;
    }
    // A failed ASSERT here leaves only this helper, and the calling test goes on. The size is
    // checked as well because the loop would pass silently on an empty list; four flags match the
    // four corners of the closed wall.
    static void ExpectSteelLoadBearing(const PlanObject* wall) {
        ASSERT_NE(nullptr, wall);
        EXPECT_EQ(4u, SegmentFlags(wall).size());
        for (uint32_t flags : SegmentFlags(wall)) {
            EXPECT_TRUE(flags & FramingFlag::Steel) << std::hex << flags;
            EXPECT_TRUE(flags & FramingFlag::LoadBearing) << std::hex << flags;
            EXPECT_FALSE(flags & FramingFlag::Wood) << std::hex << flags;
        }
    }

    uint8_t savedToolGuides_ = 0;
};

TEST_F(FramingPropertiesRunTest, WallFramingFromTheObjectMenuSetsEverySegmentIsSavedAndUndone) {
    PlanObject* wall = AddWall(true, {{120, 120}, {480, 120}, {480, 360}, {120, 360}});
    // As the wall tool leaves it: one step that the framing's undo returns to.
    StoreUndoState("Wall Tool");
    // This is a copy of the values, so it stays as it was when the dialog changes the wall.
    const std::vector<uint32_t> before = SegmentFlags(wall);
    // The whole wall in a marquee.
    ClickToolButton(kSelectObjectsTool);
    // The marquee leaves 60 plan units free on every side: the wall spans 120 to 480 by 120 to
    // 360, the drag 60 to 540 by 60 to 420.
    ASSERT_TRUE(Drag(Screen(60, 60), Screen(540, 420)));
    ASSERT_TRUE(AllSelected(wall));

    // The object menu by a right click on the wall; Up reaches its last item, Framing Properties.
    DialogScript dialogs;
    // The answers are prepared before any input is sent, since the dialog opens and closes while
    // the xdotool run is still going.
    dialogs.Fill({}, {41, 50});
    // The point (300, 120) is the middle of the wall's top side. The pauses let the menu open
    // before the keys arrive and the dialog finish before the checks; they add up to 5 seconds.
    ASSERT_TRUE(RunXdotoolToTheEnd("sleep 0.6 mousemove " + At(Screen(300, 120)) +
                                   " sleep 0.3 click 3 sleep 1.2 key Up sleep 0.4 key Return sleep 2.5"));
    // Comparing the whole list also proves that no second dialog opened.
    EXPECT_EQ(std::vector<std::string>{"Wall Framing"}, dialogs.Opened());
    ExpectSteelLoadBearing(wall);
    EXPECT_EQ("Wall Framing Properties", LastStepCaption());

    // The saved copy is checked before the undo, while the document still holds the new framing,
    // and its wall is looked up in the floor that was read back.
    CheckSavedFloor("WallFraming.QRO", [](const Layer* floor) {
        ExpectSteelLoadBearing(FirstOfKind(floor, ObjectKind::Wall));
    });
    Command(IDM_EDIT_UNDO);
    PumpMessagesUntilIdle();
    // The wall is looked up again, so the check does not depend on the undo keeping the same
    // object in memory.
    EXPECT_EQ(before, SegmentFlags(FirstOfKind(Floor(), ObjectKind::Wall)));
}

TEST_F(FramingPropertiesRunTest, TheTopographyPanelConvertsOnlyContoursOfThreePointsOrMore) {
    Command(IDM_DESIGN_WORK_ON_PLAN_LANDSCAPE);
    PumpMessagesUntilIdle();
    ClickToolButton(kSelectObjectsTool);
    PlanObject* two = AddOutline(ObjectKind::Topography, false, {{120, 120}, {480, 120}});
    PlanObject* four = AddOutline(ObjectKind::Topography, false, {{120, 240}, {480, 240}, {480, 400}, {120, 400}});
    // With both contours selected, one click has to refuse the first and convert the second.
    SelectOnly({two, four});
    HWND panel = PropertyPanelWindow();
    ASSERT_NE(nullptr, panel);
    // The panel keeps the kind it was made for in its user data; the convert button is looked up
    // only after this shows the right panel.
    ASSERT_EQ(ObjectKind::Topography, (int)GetWindowLongPtrA(panel, DWLP_USER));
    SaveScreenshot(panel, "topography_panel");
    MessageBoxScript boxes;
    // The answer is set before the click, because a message box would otherwise wait for a user.
    boxes.AnswerAllWith(IDOK);
    ASSERT_TRUE(Click(ScreenCentre(GetDlgItem(panel, IDC_TOPO_CONVERT))));
    ASSERT_EQ(1u, boxes.Shown().size());
    // A find result of 0 means that the text begins with these words; what follows them is left
    // open.
    EXPECT_EQ(0u, boxes.Shown()[0].text.find("Topography Contours must have at least 3 points"));
    EXPECT_EQ(0, two->Subkind);
    EXPECT_EQ(kSubkindBuildingPad, four->Subkind);
    // The contour was added open, so this value can only come from the conversion.
    EXPECT_EQ(1, four->Closed);
    EXPECT_EQ("Convert Topography", LastStepCaption());
    SaveScreenshot(view_, "topography_pad");
}

TEST_F(FramingPropertiesRunTest, TheFramerAndTopographyPanelsAndTheFramingDialogsShow) {
    // The panels of the tools: the topography tool's with its pictures, the slope tool's, and the
    // framing tools'.
    struct ToolShot {
        int16_t tool;
        const char* name;
    };
    ClickToolButton(kSelectObjectsTool);
    for (const ToolShot& t : {ToolShot{kTopographyTool, "topography_tool_panel"},
                              ToolShot{kSlopeLotTool, "slope_tool_panel"},
                              ToolShot{kFramingJoistTool, "joist_tool_panel"},
                              ToolShot{kFramingBeamTool, "beam_tool_panel"},
                              ToolShot{kFramingColumnTool, "column_tool_panel"}}) {
        Use(t.tool);
        UpdatePropertyPanel(0);
        PumpMessagesUntilIdle();
        // The window is asked for again after each change of tool, so no handle from an earlier
        // panel is used.
        HWND panel = PropertyPanelWindow();
        ASSERT_NE(nullptr, panel) << t.name;
        EXPECT_TRUE(IsWindowVisible(panel)) << t.name;
        SaveScreenshot(panel, t.name);
    }
    // The loop ended on the column tool, so the topography panel has to be brought back before its
    // pictures are read.
    Use(kTopographyTool);
    UpdatePropertyPanel(0);
    PumpMessagesUntilIdle();
    // BM_GETIMAGE returns the bitmap's handle, or null when the button has none.
    EXPECT_NE(nullptr,
              (HANDLE)SendDlgItemMessageA(PropertyPanelWindow(), IDC_TOPO_METHOD, BM_GETIMAGE, IMAGE_BITMAP, 0));
    EXPECT_NE(nullptr,
              (HANDLE)SendDlgItemMessageA(PropertyPanelWindow(), IDC_TOPO_VARIANT, BM_GETIMAGE, IMAGE_BITMAP, 0));
    Use(kSelectObjectsTool);

    // Each framing dialog over a selected object of its kind.
    struct DialogShot {
        int16_t kind;
        const char* dialogTemplate;
        const char* name;
    };
    for (const DialogShot& d : {DialogShot{ObjectKind::Deck, IDD_FRAMING_DECK, "deck_framing"},
                                DialogShot{ObjectKind::Roof, IDD_FRAMING_ROOF, "roof_framing"},
                                DialogShot{ObjectKind::FreehandRoof, IDD_FRAMING_ROOF_PANEL, "roof_panel_framing"},
                                DialogShot{ObjectKind::Floor, IDD_FRAMING_FLOOR, "floor_framing"},
                                DialogShot{ObjectKind::Stairway, IDD_FRAMING_STAIRS, "stair_framing"},
                                DialogShot{ObjectKind::Wall, IDD_FRAMING_WALL, "wall_framing"},
                                DialogShot{ObjectKind::Cutout, IDD_FRAMING_CUTOUT, "cutout_framing"}}) {
        // Outlines from earlier passes stay on the floor at this same place, which is why each
        // pass selects only its own.
        PlanObject* obj = AddOutline(d.kind, true, {{600, 120}, {720, 120}, {720, 240}, {600, 240}});
        SelectOnly({obj});
        // A modeless dialog returns at once and so can be photographed without input; the kind
        // reaches the dialog procedure as the WM_INITDIALOG parameter.
        HWND dialog = CreateDialogParamA(g_App.resourceModule, d.dialogTemplate, frame_, FramingDialogProc, d.kind);
        ASSERT_NE(nullptr, dialog) << d.name;
        ShowWindow(dialog, SW_SHOWNA);
        PumpMessagesUntilIdle();
        RECT box = {};
        GetWindowRect(dialog, &box);
        // The dialog must be centred across the screen: one 400 pixels wide on a 1920-pixel screen
        // has its left edge at 760.
        EXPECT_EQ((GetSystemMetrics(SM_CXSCREEN) - (box.right - box.left)) / 2, box.left) << d.name;
        SaveScreenshot(dialog, d.name);
        DestroyWindow(dialog);
        SelectOnly({});
    }
}

} // namespace
