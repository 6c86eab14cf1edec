// A press in the plan view: what the Select tool selects and whether it drags, the pre-hit tests
// of the placing tools, menus and double clicks, the Zoom tool, the camera marker, and the undo
// step of each use.
#include <gtest/gtest.h>

#include <string>

#include "../press_fixture.h"
#include "core/app/app_state.h"
#include "core/edits/selection.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/ids/tool_phases.h"
#include "core/needs/stand_in_calls.h"
#include "plan/export_listening.h"
#include "core/records/document.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/win32/popup_menus.h"
#include "plan/dialogs/segment_resize_ids.h"
#include "plan/dimensions/clearance_dimensions.h"
#include "plan/tools/tool_track.h"
#include "plan/view/plan_press.h"
#include "plan/view/plan_view_state.h"
#include "support/message_box_script.h"

namespace {

class PlanPressTest : public PressTest {};

// Change Segment Length dialogs seen, each cancelled.
int g_resizeDialogs = 0;
LRESULT CALLBACK CancelResizeDialog(int code, WPARAM wParam, LPARAM lParam) {
    HWND window = (HWND)wParam;
    if (code == HCBT_ACTIVATE && GetDlgItem(window, IDC_RESIZE_LENGTH)) {
        g_resizeDialogs++;
        PostMessageA(window, WM_COMMAND, IDCANCEL, (LPARAM)GetDlgItem(window, IDCANCEL));
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

TEST_F(PlanPressTest, ASelectPressOnAnUnselectedShapeSelectsItsGroupAndStartsNoDrag) {
    PlanObject* group = Outline(ObjectKind::Group, false, {});
    PlanObject* shape = Member(group, ObjectKind::DetailObject, true, {{10, 0, 10}, {90, 0, 10}, {90, 0, 60}});
    shape->Subkind = 1;
    HitBody(shape);
    Press(50, 30);
    EXPECT_TRUE(IsObjectSelected(group));
    EXPECT_TRUE(AllPointsSelectedDeep(group));
    EXPECT_EQ(0, UndoSteps());
    EXPECT_FALSE(g_PlanView.mouseCaptured);

    // A second press on it moves it, and the use is one "Move/Resize" step.
    ScriptReadings({{60, 30}, {70, 35}}, {70, 35});
    Press(50, 30);
    EXPECT_FLOAT_EQ(30.0f, shape->FirstPoint->X);
    EXPECT_FLOAT_EQ(15.0f, shape->FirstPoint->Y);
    EXPECT_EQ("Move/Resize", LastUndoCaption());
}

TEST_F(PlanPressTest, ShiftTogglesASelectedShapeOffAndAnEmptyPressDeselectsAll) {
    PlanObject* a = DetailRectangle(10, 10, 90, 60);
    PlanObject* b = DetailRectangle(200, 10, 290, 60);
    SetObjectSelected(a, kSelectObjects, 0);
    SetObjectSelected(b, kSelectObjects, 0);
    HitBody(a);
    HoldKeys(true, false);
    Press(50, 30);
    EXPECT_FALSE(IsObjectSelected(a));
    EXPECT_TRUE(IsObjectSelected(b));
    EXPECT_EQ(0, UndoSteps());

    // Nothing under the press: everything goes, the marquee runs and takes what it encloses,
    // nothing is stored.
    PlanObject* enclosed = DetailRectangle(320, 220, 380, 280);
    HoldKeys(false, false);
    scriptedHit = HitRecord{};
    ScriptReadings({{300, 200}}, {300, 200});
    Press(400, 300);
    EXPECT_FALSE(IsObjectSelected(b));
    EXPECT_TRUE(IsObjectSelected(enclosed));
    EXPECT_EQ(0, UndoSteps());
}

TEST_F(PlanPressTest, APointPressSelectsAndASegmentPressOnAWallShowsItsDimensions) {
    PlanObject* wall = Outline(ObjectKind::Wall, false, {{10, 0, 10}, {200, 0, 10}, {200, 0, 200}});
    wall->LineWidth = 6;
    // A wall across the room, so the pressed segment has a clearance to show.
    PlanObject* across = Outline(ObjectKind::Wall, false, {{0, 0, 110}, {220, 0, 110}});
    across->LineWidth = 6;
    HitSegment(wall, wall->FirstPoint, wall->FirstPoint->Next);
    Press(100, 10);
    EXPECT_TRUE(wall->FirstPoint->Selected && wall->FirstPoint->Next->Selected);
    // Only the side facing the wall across has a clearance; the other reaches no wall.
    EXPECT_LT(g_WallClearanceDimensions[0][0], -30000.0f);
    EXPECT_FLOAT_EQ(100.0f, g_WallClearanceDimensions[1][0]) << "from the wall across to the pressed segment";
    EXPECT_FLOAT_EQ(110.0f, g_WallClearanceDimensions[1][1]);
    EXPECT_EQ(0, UndoSteps()) << "the press that selects does not drag";
    // The next press erases them first.
    scriptedHit = HitRecord{};
    ScriptReadings({}, {300, 300});
    Press(300, 300);
    for (const float* dimension : g_WallClearanceDimensions) {
        EXPECT_LT(dimension[0], -30000.0f);
    }
}

int g_popupsShown = 0;
int CountPopup(HMENU, UINT, int, int, HWND) {
    ++g_popupsShown;
    return 0;
}

TEST_F(PlanPressTest, RightPressesAndDoubleClicksOpenTheirMenusAndActions) {
    const PopupMenuHook previous = SetPopupMenuHook(CountPopup);
    g_popupsShown = 0;
    // Right press on nothing: the plan view's menu, no drag (a marquee would take the shape).
    PlanObject* shape = DetailRectangle(10, 10, 90, 60);
    Press(100, 100, WM_RBUTTONDOWN);
    EXPECT_EQ(1, g_popupsShown);
    EXPECT_FALSE(IsObjectSelected(shape));
    HitBody(shape);
    Press(50, 30, WM_RBUTTONDOWN);
    EXPECT_EQ(2, g_popupsShown) << "the shape's own menu";
    Press(50, 30, WM_LBUTTONDBLCLK);
    EXPECT_EQ(0, UndoSteps());
    // Double-clicking with the Rotate tool keeps the Rotate tool.
    g_App.currentToolId = kRotateTool;
    Press(50, 30, WM_LBUTTONDBLCLK);
    EXPECT_EQ(202, g_App.currentToolId);
    SetPopupMenuHook(previous);
}

TEST_F(PlanPressTest, PlacingToolsTestTheirTargetsFirst) {
    const struct {
        int16_t tool;
        int16_t existingKind;   // an item of this kind under the press is selected instead
        int16_t targetKind;     // what the placement itself looks for
        const char* handler;
    } cases[] = {
        // The door, window, accessory and wall symbol tools' own placement is tested with the tools.
        {kDoorTool, ObjectKind::Door, ObjectKind::Wall, nullptr},
        {kWindowTool, ObjectKind::Window, ObjectKind::Wall, nullptr},
        {kAccessoryTool, ObjectKind::Accessory, ObjectKind::Wall, nullptr},
        {kSwitchTool, ObjectKind::WallSymbol, ObjectKind::Wall, nullptr},
        // The gate's own placement is tested with the Gate tool: here the press reaches the fence.
        {kGateTool, 0, ObjectKind::Fence, "GateTool"},
    };
    for (const auto& c : cases) {
        if (c.existingKind) {
            PlanObject* item = Outline(c.existingKind, false, {{10, 0, 10}, {40, 0, 10}});
            HitSegment(item, item->FirstPoint, item->FirstPoint->Next);
            g_App.currentToolId = c.tool;
            calls.clear();
            Press(20, 10);
            EXPECT_TRUE(IsObjectSelected(item)) << c.tool;
            if (c.handler) {
                EXPECT_EQ(0, CountOf(c.handler)) << c.tool;
            }
            SetSelectionOnFloors(doc_.firstLayer, kDeselectObjects, 0);
        }
        if (!c.handler) {
            continue;
        }
        PlanObject* target = Outline(c.targetKind, false, {{10, 0, 100}, {300, 0, 100}});
        HitSegment(target, target->FirstPoint, target->FirstPoint->Next);
        g_App.currentToolId = c.tool;
        calls.clear();
        Press(100, 100);
        EXPECT_EQ(1, g_PressHit.hit) << c.tool;
        EXPECT_EQ(target, g_PressHit.object) << c.tool;
    }
}

TEST_F(PlanPressTest, UndoCaptionsFollowTheToolThatWasUsed) {
    const struct {
        int16_t tool;
        const char* caption;   // null: no step
    } cases[] = {
        {kRectangleTool, nullptr}, // a click without a drag makes nothing
        {kLineTool, nullptr},      // nor does a Line click
        {kDormerCutoutTool, nullptr}, // pressed off any roof: refused with its message
        {kWallBreakTool, "Wall Break Tool"},
        {kWorkshopObjectTool, " "}, // a tool without a caption stores one blank
        {kSlopeLotTool, "Slope Lot Tool"},
        {kFilletTool, nullptr}, // no fillet was made
        {kRemovePointTool, nullptr},
        {kViewpointTool, nullptr},
    };
    // The Wall Break press misses the walls: its alert is switched off so no box waits for a click.
    const uint8_t wallBreakAlert = g_App.alertFlags[4];
    g_App.alertFlags[4] = 0;
    MessageBoxScript boxes;
    boxes.AnswerAllWith(IDOK);
    for (const auto& c : cases) {
        g_App.currentToolId = c.tool;
        const int before = UndoSteps();
        Press(100, 100);
        if (c.caption) {
            EXPECT_EQ(before + 1, UndoSteps()) << c.tool;
            EXPECT_EQ(c.caption, LastUndoCaption()) << c.tool;
        } else {
            EXPECT_EQ(before, UndoSteps()) << c.tool;
        }
        EXPECT_FALSE(g_PlanView.mouseCaptured) << c.tool;
    }
    g_App.alertFlags[4] = wallBreakAlert;
}

TEST_F(PlanPressTest, AHandlerThatGivesTheSelectToolBackKeepsItsOwnStep) {
    // A handler that gives the Select tool back at its release: its use is still its own step,
    // neither lost nor stored as a move.
    PlanObject* wall = Outline(ObjectKind::Wall, false, {{10, 0, 100}, {300, 0, 100}});
    HitSegment(wall, wall->FirstPoint, wall->FirstPoint->Next);
    g_App.currentToolId = kAnimationPathTool;
    ListenToStandInsAndExports([](const char* service, const void* subject) {
        const auto* call = static_cast<const ToolHandlerCall*>(subject);
        if (std::string(service) == "RecordedTool" && call->phase == kToolRelease) {
            g_App.currentToolId = kSelectObjectsTool;
        }
    });
    Press(100, 100);
    EXPECT_EQ(200, g_App.currentToolId);
    EXPECT_EQ(1, UndoSteps());
    EXPECT_EQ("Animation Tool", LastUndoCaption());
}

TEST_F(PlanPressTest, TheZoomToolCentresThePressAndNeverDrags) {
    g_App.currentToolId = kZoomTool;
    const float zoom = doc_.settings->PlanZoom;
    doc_.settings->PrintZoom = zoom + 0.5f;
    Press(300, 100);
    // With the buttons already up the zoom drag only does its closing bookkeeping: the zoom stays,
    // the top view takes it, and the scroll ranges are laid anew.
    EXPECT_EQ(zoom, doc_.settings->PlanZoom);
    EXPECT_EQ(zoom, doc_.settings->PrintZoom);
    POINT cursor;
    GetCursorPos(&cursor);
    ScreenToClient(view_, &cursor);
    EXPECT_EQ(kViewWidth / 2, cursor.x);
    EXPECT_EQ(kViewHeight / 2, cursor.y);
    EXPECT_EQ(0, UndoSteps());
    EXPECT_FALSE(g_PlanView.mouseCaptured);
}

TEST_F(PlanPressTest, TheCameraMarkerIsHitAtItsSquareAndItsArrow) {
    DesignSettings* s = doc_.settings;
    s->NavigationMode = 1;
    s->EyePosition[0] = 0.0f;      // heading 0: the arrow points up the screen
    s->EyePosition[1] = 200.0f;
    s->EyePosition[2] = 150.0f;
    s->CameraOffset[0] = 400.0f;
    s->CameraOffset[1] = 300.0f;
    EXPECT_EQ(2, HitTestCameraMarker(200, 150));
    EXPECT_EQ(2, HitTestCameraMarker(205, 145));
    EXPECT_EQ(1, HitTestCameraMarker(200, 132));   // 18 pixels ahead, inside the arrow
    EXPECT_EQ(0, HitTestCameraMarker(200, 175));   // behind the camera
    EXPECT_EQ(0, HitTestCameraMarker(400, 300));   // the look-at point counts outside walk-through only
    s->NavigationMode = 2;
    EXPECT_EQ(2, HitTestCameraMarker(400, 300));
    EXPECT_EQ(0, HitTestCameraMarker(200, 150));
    s->ElevationViewShown = 1;
    EXPECT_EQ(0, HitTestCameraMarker(400, 300));
    s->ElevationViewShown = 0;

    // A press on it turns or moves the camera and marks the design changed, without a drag.
    s->Modified = 0;
    PlanObject* shape = DetailRectangle(10, 10, 90, 60);
    Press(400, 300);
    // The marker's drags themselves run in the view drags' run tests (they need the 3D view).
    EXPECT_EQ(1, s->Modified);
    EXPECT_FALSE(IsObjectSelected(shape)) << "no marquee ran";
}

TEST_F(PlanPressTest, AddAndRemovePointEditTheOutlineAsOneStepEach) {
    PlanObject* line = Outline(ObjectKind::Railing, false, {{0, 0, 100}, {200, 0, 100}});
    line->PlanBits = 2;
    HitSegment(line, line->FirstPoint, line->FirstPoint->Next);
    g_App.currentToolId = kAddPointTool;
    Press(80, 100);
    ASSERT_EQ(3, line->PointCount);
    EXPECT_FLOAT_EQ(80.0f, line->FirstPoint->Next->X);
    EXPECT_EQ("Insert Point", LastUndoCaption());

    // Off a segment only the selection is cleared.
    scriptedHit = HitRecord{};
    const int steps = UndoSteps();
    Press(300, 300);
    EXPECT_EQ(3, line->PointCount);
    EXPECT_EQ(steps, UndoSteps());

    g_App.currentToolId = kRemovePointTool;
    HitPoint(line, line->FirstPoint->Next);
    Press(80, 100);
    EXPECT_EQ(2, line->PointCount);
    EXPECT_EQ("Remove Point", LastUndoCaption());
    EXPECT_FALSE(IsObjectSelected(line));
}

TEST_F(PlanPressTest, AResizeSegmentClickOnASegmentAsksForItsLengthAndAMissOnlyLetsGo) {
    PlanObject* shape = DetailRectangle(10, 10, 90, 60);
    g_App.currentToolId = kResizeSegmentTool;
    g_resizeDialogs = 0;
    HHOOK hook = SetWindowsHookExA(WH_CBT, CancelResizeDialog, nullptr, GetCurrentThreadId());
    HitSegment(shape, shape->FirstPoint, shape->FirstPoint->Next);
    g_PlanView.mouseCaptured = 1;
    Press(90, 30);
    EXPECT_EQ(1, g_resizeDialogs);
    EXPECT_EQ(0, g_PlanView.mouseCaptured);
    EXPECT_FALSE(shape->FirstPoint->Selected) << "the floors are deselected after the dialog";
    scriptedHit = HitRecord{};
    g_PlanView.mouseCaptured = 1;
    Press(300, 300);
    UnhookWindowsHookEx(hook);
    EXPECT_EQ(1, g_resizeDialogs);
    EXPECT_EQ(0, g_PlanView.mouseCaptured);
}

} // namespace
