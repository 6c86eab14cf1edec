// The elevation tools in the running program with real input: a window placed on a wall of a saved
// design and dragged up, kept by Save and taken back by Undo; the refusals of a short wall and of
// a roof; the window's menu toggling its height dimension; a receptacle placed on the wall. Every
// wait is bounded.
#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <cstring>
#include <string>

#include "building/roofs/roof_regeneration.h"
#include "building/rooms/room_detection.h"
#include "building/rooms/room_sets.h"
#include "core/app/app_state.h"
#include "core/ids/command_ids.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/needs/needs_generation.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_scene.h"
#include "core/geometry/object_bounds.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "core/win32/popup_menus.h"
#include "design_run_test.h"
#include "dialog_driver.h"
#include "plan/tools/building/opening_tools.h"
#include "room_walls.h"
#include "shell/alert_box_ids.h"
#include "shell/render_pane_window.h"
#include "shell/shell_windows.h"
#include "support/message_box_script.h"
#include "support/test_windows.h"
#include "tool_test_support.h"
#include "view3d/window/elevation_dimensions.h"
#include "view3d/window/elevation_placement.h"
#include "view3d/window/elevation_rects.h"
#include "view3d/window/elevation_view.h"
#include "view3d/window/elevation_windows.h"

namespace {

constexpr float kLong = 240.0f;
constexpr float kWallHeight = 144.0f;

std::string At(POINT p) {
    return std::to_string(p.x) + " " + std::to_string(p.y);
}

int g_menuItems = 0;
int g_menuChoice = 0;
int ChooseFromMenu(HMENU menu, UINT, int, int, HWND) {
    g_menuItems = GetMenuItemCount(menu);
    return g_menuChoice;
}

class ElevationToolsRunTest : public DesignRunTest {
protected:
    static Layer* FirstFloor() { return FindLayerByName(kFirstFloorName); }

    static PlanObject* WallAt(float x) {
        for (PlanObject* obj = FirstFloor()->FirstObject; obj; obj = obj->Next) {
            if (obj->Kind == ObjectKind::Wall && obj->FirstPoint && obj->FirstPoint->X == x) {
                return obj;
            }
        }
        return nullptr;
    }
    static PlanObject* LongWall() { return WallAt(-kLong / 2); }
    static PlanObject* ShortWall() { return WallAt(200.0f); }

    static void Raise(PlanObject* wall, float height) {
        for (PathPoint* p = wall->FirstPoint; p; p = p->Next) {
            p->SegmentParams[0] = height;
            p->SegmentParams[1] = p->SegmentParams[2] = 12.0f;
            p->SegmentParams[3] = p->SegmentParams[4] = height;
        }
        RegenerateWall(wall);
    }

    // A 240-inch wall facing the front, a 20-inch wall to its right and a hip roof to its left,
    // saved without grid snapping and opened from the command line.
    std::string OpenDesign() {
        Layer* floor = FirstFloor();
        AddKeyedWall(floor, {{-kLong / 2, 0}, {kLong / 2, 0}}, false);
        AddKeyedWall(floor, {{200, 0}, {220, 0}}, false);
        Raise(LongWall(), kWallHeight);
        Raise(ShortWall(), kWallHeight);
        FreeRoomSet(floor->Rooms);
        floor->Rooms = BuildRoomSet(floor);
        PlanObject* roof = CreatePlanObject(ObjectKind::Roof, 1, 1, nullptr, nullptr, 6.0f, kInsideFrameLineStyle, 0,
                                            nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        const float corners[4][2] = {{-420, -60}, {-220, -60}, {-220, 60}, {-420, 60}};
        for (const auto& c : corners) {
            AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, c[0], 0.0f, c[1], nullptr, nullptr, roof), roof);
        }
        roof->Material = kRoofShapeHip;
        roof->PlanBits = 16;
        UpdateObjectBoundsAll(roof);
        AddObjectToLayer(roof, floor);
        RegenerateRoof(roof);
        g_App.currentDocument->settings->SnapToGrid = 0;
        const std::string path = folder_ + "\\ElevationTools.QRO";
        SaveAndStartOn(path);
        g_App.currentDocument->settings->SnapToGrid = 0;
        Command(IDM_WINDOW_ELEVATION_VIEW);
        ShowFront();
        return path;
    }

    // The screen point where the front elevation shows the scene point (x, height, plan y); the
    // view's projection is waited for while the view settles after a change.
    static POINT OnScreen(float x, float height, float y) {
        ElevationMatrices m = {};
        bool ready = SetupElevationProjection(&m);
        for (int i = 0; i < 50 && !ready; ++i) {
            PumpMessagesUntilIdle();
            Sleep(20);
            ready = SetupElevationProjection(&m);
        }
        EXPECT_TRUE(ready);
        const OverlayPoint p = ProjectToOverlay(m, x, -height, y);
        POINT at = {static_cast<LONG>(p.x + 0.5f), static_cast<LONG>(p.y + 0.5f)};
        ClientToScreen(g_Windows.view3DWindow, &at);
        return at;
    }

    static PlanObject* ItemOf(const PlanObject* wall, int16_t kind) {
        for (PlanObject* c = wall ? wall->FirstChild : nullptr; c; c = c->Next) {
            if (c->Kind == kind) {
                return c;
            }
        }
        return nullptr;
    }

    // Saves a copy of the design as `name`, opens it in a window of its own, hands `check` the
    // copy's 240-inch wall, closes it and shows the first design's front elevation again.
    template <typename Check> void CheckSaved(const char* name, Check check) {
        CheckSavedFloor(name, [&](const Layer*) { check(LongWall()); });
        // The copy's window took the frame out of the elevation view.
        if (!g_App.currentDocument->settings->ElevationViewShown) {
            Command(IDM_WINDOW_ELEVATION_VIEW);
        }
        ShowFront();
    }

    // The front elevation again. An Undo keeps the elevation shown: the steps were stored before
    // the view was turned on, and the view is not part of an edit.
    void ShowFront() {
        ASSERT_EQ(1, g_App.currentDocument->settings->ElevationViewShown) << "the elevation view stays on";
        // Presses are not snapped to the grid, so that they land where the test puts them.
        g_App.currentDocument->settings->SnapToGrid = 0;
        Command(IDM_3D_FRONT_VIEW);
        PumpMessagesUntilIdle();
        RedrawWindow(g_Windows.frameWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        PumpMessagesUntilIdle();
        SetForegroundWindow(frame_);
    }

    // A click inside the 3D view only: a point the view could not place must never reach the
    // frame's own buttons.
    static bool Click(POINT at, int button) {
        RECT view;
        GetWindowRect(g_Windows.view3DWindow, &view);
        if (!PtInRect(&view, at)) {
            ADD_FAILURE() << "the point " << at.x << ", " << at.y << " lies outside the 3D view";
            return false;
        }
        return RunXdotoolToTheEnd("sleep 0.5 mousemove " + At(at) + " sleep 0.3 click " + std::to_string(button) +
                                  " sleep 0.3");
    }
};

TEST_F(ElevationToolsRunTest, AWindowPlacedAndDraggedUpIsSavedAndUndoneRefusalsPlaceNothing) {
    // Any dialog the test does not expect fails it instead of waiting.
    DialogDriver dialogs;
    OpenDesign();
    DesignSettings* s = g_App.currentDocument->settings;
    ASSERT_EQ(1, s->ElevationViewShown);
    ASSERT_FLOAT_EQ(0.5f, s->ElevationView[3]);
    // The view-angle label stands over the view's corner.
    HWND label = g_RenderPane.elevationAngleWindow;
    ASSERT_NE(nullptr, label);
    EXPECT_TRUE(IsWindowVisible(label));
    RECT labelRect, viewRect;
    GetWindowRect(label, &labelRect);
    GetWindowRect(g_Windows.view3DWindow, &viewRect);
    EXPECT_TRUE(PtInRect(&viewRect, {labelRect.left, labelRect.top})) << labelRect.left << " " << labelRect.top;
    // It reads the view's direction: dark text on its face.
    RedrawWindow(label, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    int dark = 0;
    HDC labelDC = GetDC(label);
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 40; ++x) {
            const COLORREF c = GetPixel(labelDC, x, y);
            dark += c != CLR_INVALID && GetRValue(c) + GetGValue(c) + GetBValue(c) < 200 ? 1 : 0;
        }
    }
    ReleaseDC(label, labelDC);
    EXPECT_GT(dark, 10) << "the angle is written on the label";
    SetForegroundWindow(frame_);
    // Wall heights are plan units; the view shows display units.
    const auto display = [s](float value) { return PlanUnitsToDisplay(value, s, false); };
    const POINT middle = OnScreen(0.0f, display(kWallHeight / 2), 0.0f);
    RECT view;
    GetWindowRect(g_Windows.view3DWindow, &view);
    ASSERT_TRUE(PtInRect(&view, middle));

    // The short wall refuses the window with a message; the roof with the alert.
    {
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        g_App.currentToolId = kWindowTool;
        ASSERT_TRUE(Click(OnScreen(210.0f, display(kWallHeight / 2), 0.0f), 1));
        ASSERT_EQ(1u, boxes.Shown().size());
        EXPECT_EQ(kElevationWindowTooWideText, boxes.Shown()[0].text);
        EXPECT_EQ(nullptr, ShortWall()->FirstChild);
    }
    std::string alert;
    dialogs.Expect(g_App.messageCaption, [&alert](HWND box) {
        char text[256] = "";
        GetDlgItemTextA(box, IDC_ALERT_TEXT, text, sizeof text);
        alert = text;
        PostMessageA(box, WM_COMMAND, IDOK, reinterpret_cast<LPARAM>(GetDlgItem(box, IDOK)));
    });
    g_App.currentToolId = kWindowTool;
    const PlanObject* roof = nullptr;
    for (const PlanObject* obj = FirstFloor()->FirstObject; obj; obj = obj->Next) {
        roof = obj->Kind == ObjectKind::Roof ? obj : roof;
    }
    ASSERT_NE(nullptr, roof);
    ElevationMatrices m;
    ASSERT_TRUE(SetupElevationProjection(&m));
    const ElevationRect onRoof = GetObjectScreenRect(roof, m);
    ASSERT_FALSE(onRoof.Empty()) << "the front view shows the roof";
    POINT roofMiddle = {static_cast<LONG>((onRoof.left + onRoof.right) / 2),
                        static_cast<LONG>((onRoof.top + onRoof.bottom) / 2)};
    ClientToScreen(g_Windows.view3DWindow, &roofMiddle);
    ASSERT_TRUE(Click(roofMiddle, 1));
    PumpUntil([&alert] { return !alert.empty(); }, 5000);
    EXPECT_EQ("Please click-and-drag on a wall section when using this tool.", alert);
    EXPECT_EQ(nullptr, ItemOf(LongWall(), ObjectKind::WallSymbol));
    EXPECT_EQ(nullptr, LongWall()->FirstChild) << "nothing joined the wall";

    // The receptacle tool places a wall symbol of code 55, 3.5 inches wide.
    g_App.currentToolId = kReceptacle110Tool;
    ASSERT_TRUE(Click(OnScreen(-60.0f, display(36.0f), 0.0f), 1));
    g_App.currentToolId = kSelectObjectsTool;
    PlanObject* receptacle = ItemOf(LongWall(), ObjectKind::WallSymbol);
    ASSERT_NE(nullptr, receptacle);
    EXPECT_EQ(55, receptacle->Subkind);
    EXPECT_NEAR(PlanUnitsToDisplay(3.5f, g_App.currentDocument->settings, false), OpeningRecordOf(receptacle)->width,
                0.01f);
    SaveScreenshot(g_Windows.frameWindow, "elevation_receptacle_placed");

    // A click places the window where it is pressed; Undo takes it away again.
    g_App.currentToolId = kWindowTool;
    ASSERT_TRUE(Click(middle, 1));
    PlanObject* placed = ItemOf(LongWall(), ObjectKind::Window);
    ASSERT_NE(nullptr, placed) << "the click placed no window";
    const float placedAt = OpeningRecordOf(placed)->elevation;
    EXPECT_EQ("Move/Resize", LastStepCaption());
    Command(IDM_EDIT_UNDO);
    PumpMessagesUntilIdle();
    ASSERT_EQ(nullptr, ItemOf(LongWall(), ObjectKind::Window));
    ShowFront();

    // The same press dragged 15 pixels up: 30 display units higher at zoom 0.5.
    g_App.currentToolId = kWindowTool;
    ASSERT_TRUE(DragOncePressIsTaken(middle, {middle.x, middle.y - 15}));
    PumpMessagesUntilIdle();
    SaveScreenshot(g_Windows.frameWindow, "elevation_window_placed");
    PlanObject* dragged = ItemOf(LongWall(), ObjectKind::Window);
    ASSERT_NE(nullptr, dragged) << "the drag left no window";
    EXPECT_FLOAT_EQ(placedAt + 30.0f, OpeningRecordOf(dragged)->elevation);
    CheckSaved("Placed.QRO", [placedAt](PlanObject* wall) {
        const DesignSettings* settings = g_App.currentDocument->settings;
        PlanObject* window = ItemOf(wall, ObjectKind::Window);
        ASSERT_NE(nullptr, window) << "the saved design has no window on the wall";
        const OpeningRecord* record = OpeningRecordOf(window);
        ASSERT_NE(nullptr, record);
        const OpeningDefaults d = WindowDefaults(settings);
        // The wall's points and the record hold display units.
        EXPECT_NEAR(kLong, record->offset + record->offsetEnd, 0.01f);
        EXPECT_NEAR(kLong / 2, record->offset, 1.0f) << "centred under the press";
        EXPECT_FLOAT_EQ(d.width, record->width);
        EXPECT_FLOAT_EQ(WindowHeightForStyle(d.style, d.width, d.height), record->height);
        EXPECT_FLOAT_EQ(placedAt + 30.0f, record->elevation);
    });
    Command(IDM_EDIT_UNDO);
    PumpMessagesUntilIdle();
    ShowFront();
    CheckSaved("Undone.QRO", [](PlanObject* wall) {
        EXPECT_EQ(nullptr, ItemOf(wall, ObjectKind::Window)) << "Undo left the window";
    });

    // The window's menu: the height toggle, saved as bit 2 of its flags, and its dimension drawn.
    g_App.currentToolId = kWindowTool;
    ASSERT_TRUE(Click(middle, 1));
    PlanObject* window = ItemOf(LongWall(), ObjectKind::Window);
    ASSERT_NE(nullptr, window);
    const PopupMenuHook old = SetPopupMenuHook(ChooseFromMenu);
    g_menuChoice = 10001;
    const OpeningRecord* record = OpeningRecordOf(window);
    ASSERT_TRUE(Click(OnScreen(0.0f, record->elevation + record->height / 2, 0.0f), 3));
    EXPECT_EQ(4, g_menuItems) << "Clear, a separator and the two toggles";
    EXPECT_EQ("Auto-Dimension Window Height", LastStepCaption());
    EXPECT_EQ(kHeightDimensionBit, window->ViewLink & kHeightDimensionBit);
    DrawnElevationDimension drawn[8];
    TakeDrawnElevationDimensions(drawn, 8);
    InvalidateRect(g_Windows.view3DWindow, nullptr, FALSE);
    PumpMessagesUntilIdle();
    ASSERT_GE(TakeDrawnElevationDimensions(drawn, 8), 1) << "the window's height dimension shows";
    EXPECT_NEAR(record->height, drawn[0].measured, 0.01f);
    SaveScreenshot(g_Windows.frameWindow, "elevation_window_dimension");
    CheckSaved("Dimensioned.QRO", [](PlanObject* wall) {
        PlanObject* saved = ItemOf(wall, ObjectKind::Window);
        ASSERT_NE(nullptr, saved);
        EXPECT_EQ(kHeightDimensionBit, saved->ViewLink & kHeightDimensionBit);
    });

    // At 45 degrees the menu holds "Clear" alone.
    SetCustomElevationAngle(45.0f);
    SetElevationDirection(kCustomElevationDirection);
    InvalidateRect(g_Windows.view3DWindow, nullptr, FALSE);
    PumpMessagesUntilIdle();
    ASSERT_FLOAT_EQ(45.0f, g_App.currentDocument->settings->ElevationView[0]);
    g_menuChoice = 0;
    g_menuItems = 0;
    window = ItemOf(LongWall(), ObjectKind::Window);
    record = OpeningRecordOf(window);
    ASSERT_TRUE(Click(OnScreen(0.0f, record->elevation + record->height / 2, 0.0f), 3));
    EXPECT_EQ(1, g_menuItems);
    SetPopupMenuHook(old);
    SetElevationDirection(IDM_3D_FRONT_VIEW);
    ShowFront();

}

} // namespace
