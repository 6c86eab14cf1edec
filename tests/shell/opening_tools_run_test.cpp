// Doors, windows and wall symbols placed in the running program under real mouse input
// (xdotool): walls drawn with the Wall tool, a door and a window dragged along one and the door's
// swing clicked, a receptacle dragged onto a face, all saved and opened again; wall cabinets sized
// by the cabinet catalog; a door refused by a section too short for it; and the placement alert of
// a missed press, driven by clicks on its own box until the user ticks "Don't show this again".
// Every action is bounded by a time-out.
#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/app/app_state.h"
#include "core/geometry/angles.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/command_ids.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/view/plan_zoom.h"
#include "io/symbol_codes.h"
#include "plan/drawing/plan_primitives.h"
#include "plan/tools/building/opening_tools.h"
#include "plan_run_test.h"
#include "shell/alert_box_ids.h"
#include "shell/shell_windows.h"
#include "shell/tool_buttons.h"
#include "shell/tool_panes.h"
#include "support/message_box_script.h"
#include "support/test_windows.h"
#include "tool_test_support.h"

namespace {


// The alert boxes that came up while a test ran, answered with real clicks: the box's "Don't show
// this again" first when `tick` is set, then OK. The clicks end with the pointer in the screen's
// bottom-right corner, which tells the test that they have all been made.
struct AlertAnswers {
    std::vector<std::string> texts;
    std::vector<HWND> boxes;
    std::vector<std::pair<HWND, int>> firstFocus; // each box and its control that took the focus first
    bool tick = false;
};
AlertAnswers g_answers;

POINT CentreOfControl(HWND dialog, int id) {
    RECT r = {};
    GetWindowRect(GetDlgItem(dialog, id), &r);
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

POINT BottomRight() {
    return {GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1};
}

LRESULT CALLBACK ClickAlertBox(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_SETFOCUS && wParam) {
        const HWND parent = GetParent((HWND)wParam);
        bool known = false;
        for (const auto& focus : g_answers.firstFocus) {
            known = known || focus.first == parent;
        }
        if (!known && GetDlgItem(parent, IDC_ALERT_TEXT) && GetDlgItem(parent, IDC_ALERT_DONT_SHOW)) {
            g_answers.firstFocus.push_back({parent, GetDlgCtrlID((HWND)wParam)});
        }
    }
    HWND box = (HWND)wParam;
    if (code == HCBT_ACTIVATE && GetDlgItem(box, IDC_ALERT_TEXT) && GetDlgItem(box, IDC_ALERT_DONT_SHOW)) {
        bool known = false;
        for (HWND seen : g_answers.boxes) {
            known = known || seen == box;
        }
        if (!known) {
            char text[512] = "";
            GetDlgItemTextA(box, IDC_ALERT_TEXT, text, sizeof text);
            g_answers.texts.push_back(text);
            g_answers.boxes.push_back(box);
            // The pause lets the press that opened the box finish before the clicks start.
            std::string clicks = "sleep 0.8";
            if (g_answers.tick) {
                clicks += " mousemove " + At(CentreOfControl(box, IDC_ALERT_DONT_SHOW)) + " sleep 0.3 click 1 sleep 0.3";
            }
            clicks += " mousemove " + At(CentreOfControl(box, IDOK)) + " sleep 0.3 click 1 sleep 0.3 mousemove " +
                      At(BottomRight());
            RunXdotool(clicks);
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

class OpeningToolsRunTest : public PlanRunTest {
protected:
    void SetUp() override {
        PlanRunTest::SetUp();
        g_answers = AlertAnswers{};
        hook_ = SetWindowsHookExA(WH_CBT, ClickAlertBox, nullptr, GetCurrentThreadId());
    }
    void TearDown() override {
        UnhookWindowsHookEx(hook_);
        PlanRunTest::TearDown();
    }

    // Selects the tool as its button does.
    static void UseTool(int16_t toolId) {
        HWND button = ToolButton(toolId);
        ASSERT_NE(nullptr, button) << "no button for tool " << toolId;
        SelectTool(ToolButtonOf(button), button, WM_LBUTTONDOWN, {0, 0});
        ASSERT_EQ(toolId, g_App.currentToolId);
    }

    // A left-button drag from `from` to `to`, then the pointer goes on to `then` and clicks once
    // more (a door's swing).
    static bool DragThenClick(POINT from, POINT to, POINT then) {
        return RunXdotoolToTheEnd(DragSteps(from, to) + " sleep 0.4 mousemove " + At(then) +
                                  " sleep 0.3 mousemove " + At({then.x + 1, then.y}) + " sleep 0.3 click 1");
    }

    // A press and release at `at` that opens an alert box: true once the box has been answered,
    // closed, and the pointer has come to rest.
    bool PressIntoAlert(POINT at) {
        const size_t before = g_answers.texts.size();
        if (!RunXdotool("sleep 0.6 mousemove " + At(at) + " sleep 0.3 click 1")) {
            return false;
        }
        const POINT rest = BottomRight();
        return PumpUntil(
            [&] {
                POINT pointer;
                GetCursorPos(&pointer);
                return g_answers.texts.size() > before && !IsWindow(g_answers.boxes.back()) && pointer.x == rest.x &&
                       pointer.y == rest.y && !(GetAsyncKeyState(VK_LBUTTON) & 0x8000);
            },
            15000);
    }

    // A wall drawn with the Wall tool from one plan point to another; null when none was made.
    PlanObject* DrawWall(float x0, float y0, float x1, float y1) {
        UseTool(kWallTool);
        const int before = CountOfKind(Floor(), ObjectKind::Wall);
        if (!Drag(Screen(x0, y0), Screen(x1, y1)) || CountOfKind(Floor(), ObjectKind::Wall) != before + 1) {
            return nullptr;
        }
        PlanObject* wall = nullptr;
        for (PlanObject* obj = Floor()->FirstObject; obj; obj = obj->Next) {
            wall = obj->Kind == ObjectKind::Wall ? obj : wall;
        }
        return wall;
    }

    static int CountOfKind(const Layer* floor, int16_t kind) {
        int n = 0;
        for (const PlanObject* obj = floor->FirstObject; obj; obj = obj->Next) {
            n += obj->Kind == kind ? 1 : 0;
        }
        return n;
    }

    static int CountChildren(const PlanObject* wall) {
        int n = 0;
        for (const PlanObject* child = wall->FirstChild; child; child = child->Next) {
            ++n;
        }
        return n;
    }

    static const PlanObject* ChildOfKind(const PlanObject* wall, int16_t kind) {
        for (const PlanObject* child = wall ? wall->FirstChild : nullptr; child; child = child->Next) {
            if (child->Kind == kind) {
                return child;
            }
        }
        return nullptr;
    }

    HHOOK hook_ = nullptr;
};

// The length of the section a record sits on and its member's distance along it from the
// section's start, as the file keeps them.
float SectionLength(const OpeningRecord* r) {
    return std::hypot(r->segmentEnd->X - r->segmentStart->X, r->segmentEnd->Y - r->segmentStart->Y);
}

TEST_F(OpeningToolsRunTest, ADoorAWindowAndAReceptacleDraggedOntoAWallSaveWithTheirSizes) {
    PlanObject* wall = DrawWall(100, 200, 700, 200);
    ASSERT_NE(nullptr, wall);
    const PathPoint* start = wall->FirstPoint;
    const PathPoint* end = start->Next;
    ASSERT_NE(nullptr, end);
    const float wallY = start->Y;
    ASSERT_NEAR(wallY, end->Y, 0.01f) << "a level wall";
    const float zoom = ScaleFloatByPrintScale(1.0f);
    // The opening stays centred on the pointer along the section, to within a pixel or two.
    const float pixel = 2.5f / zoom;

    // The door: pressed on the wall, dragged 40 pixels along it, then the swing clicked below
    // the wall beside its second end.
    UseTool(kDoorTool);
    const POINT doorFrom = Screen(250, wallY), doorTo = {doorFrom.x + 40, doorFrom.y};
    // The screen's x grows with the plan's, its y too (down the screen).
    const float doorAt = 250.0f + 40.0f / zoom;
    const POINT swingClick = Screen(doorAt + 30.0f, wallY + 80.0f);
    ASSERT_TRUE(DragThenClick(doorFrom, doorTo, swingClick));
    ASSERT_EQ(1, CountChildren(wall)) << "the door hangs on the wall";
    EXPECT_EQ("Door Tool", LastStepCaption());

    // The window further along, dragged 30 pixels.
    UseTool(kWindowTool);
    const POINT windowFrom = Screen(500, wallY);
    ASSERT_TRUE(Drag(windowFrom, {windowFrom.x + 30, windowFrom.y}));
    ASSERT_EQ(2, CountChildren(wall));

    // The receptacle near the wall's end, dragged below the wall onto that face.
    UseTool(kReceptacle110Tool);
    const POINT receptacleFrom = Screen(620, wallY);
    ASSERT_TRUE(Drag(receptacleFrom, {receptacleFrom.x + 10, receptacleFrom.y + 6}));
    ASSERT_EQ(3, CountChildren(wall));
    // The pointer passes over the empty plan first, so no hover glow covers the wall.
    ASSERT_TRUE(RunXdotoolToTheEnd("mousemove " + At(Screen(400, wallY + 300)) + " sleep 0.5"));
    SaveScreenshot(view_, "door_window_receptacle");
    EXPECT_TRUE(g_answers.texts.empty());

    const float doorCentre = doorAt - start->X;
    const float windowCentre = 500.0f + 30.0f / zoom - start->X;
    CheckSavedFloor("Openings.QRO", [&](const Layer* floor) {
        ASSERT_EQ(1, CountOfKind(floor, ObjectKind::Wall));
        const PlanObject* saved = floor->FirstObject;
        while (saved->Kind != ObjectKind::Wall) {
            saved = saved->Next;
        }
        // The opening of `kind` on the saved wall, placed as dragged: its style and size, centred
        // where it was dropped, its two offsets filling its section.
        const auto placed = [&](int16_t kind, int16_t style, float width, float height, float elevation,
                                float centre) -> const PlanObject* {
            SCOPED_TRACE(kind);
            const PlanObject* opening = ChildOfKind(saved, kind);
            const OpeningRecord* r = opening ? OpeningRecordOf(opening) : nullptr;
            EXPECT_NE(nullptr, r);
            if (!r) {
                return nullptr;
            }
            EXPECT_EQ(kind, r->ownerKind);
            EXPECT_EQ(style, r->style);
            EXPECT_FLOAT_EQ(width, r->width);
            EXPECT_FLOAT_EQ(height, r->height);
            EXPECT_FLOAT_EQ(elevation, r->elevation);
            EXPECT_NEAR(SectionLength(r), r->offset + r->offsetEnd, 0.01f);
            EXPECT_NEAR(centre, r->offset, pixel);
            return opening;
        };
        const PlanObject* door = placed(ObjectKind::Door, 501, 60.0f, 160.0f, 0.0f, doorCentre);
        ASSERT_NE(nullptr, door);
        const OpeningRecord* d = OpeningRecordOf(door);
        // Clicked nearer the door's second end: hinged there, a quarter turn open.
        EXPECT_EQ(0, d->flip);
        EXPECT_NEAR(kQuarterTurnF, std::fabs(d->swingOrOffset), 1e-4f);
        ASSERT_EQ(2, door->PointCount);
        // The open leaf reaches from the hinge to the side the click was on, below the wall.
        const PathPoint* farEnd = door->FirstPoint;
        const PathPoint* hinge = farEnd->Next;
        float width = 0.0f, dx = 0.0f, dy = 0.0f;
        const float closed = VectorAngleAndLength(hinge->X, hinge->Y, farEnd->X, farEnd->Y, &width);
        PolarOffset(closed + d->swingOrOffset, width, &dx, &dy);
        EXPECT_NEAR(hinge->X, hinge->X + dx, 0.5f);
        EXPECT_NEAR(wallY + 60.0f, hinge->Y + dy, 0.5f);

        const PlanObject* window = placed(ObjectKind::Window, 600, 72.0f, 112.0f, 48.0f, windowCentre);
        ASSERT_NE(nullptr, window);
        EXPECT_EQ(0.0f, OpeningRecordOf(window)->swingOrOffset);

        const PlanObject* receptacle = ChildOfKind(saved, ObjectKind::WallSymbol);
        ASSERT_NE(nullptr, receptacle);
        EXPECT_EQ(SymbolCode::Receptacle110v, receptacle->Subkind);
        const OpeningRecord* r = OpeningRecordOf(receptacle);
        ASSERT_NE(nullptr, r);
        EXPECT_FLOAT_EQ(6.0f, r->width);
        EXPECT_FLOAT_EQ(24.0f, r->height);
        EXPECT_FLOAT_EQ(24.0f, r->elevation);
        EXPECT_NEAR(SectionLength(r), r->offset + r->offsetEnd, 0.01f);
        EXPECT_EQ(0, r->flip) << "on the face below the wall";
    });
}

TEST_F(OpeningToolsRunTest, ADoorWiderThanItsSectionIsRefusedWithTheMessage) {
    // 50 units: room for 55 with the play a door is given, not for the 60 of a door.
    PlanObject* wall = DrawWall(200, 300, 250, 300);
    ASSERT_NE(nullptr, wall);
    const float length = std::hypot(wall->FirstPoint->Next->X - wall->FirstPoint->X,
                                    wall->FirstPoint->Next->Y - wall->FirstPoint->Y);
    ASSERT_LT(length + 5.0f, 60.0f);
    const std::string caption = LastStepCaption();
    UseTool(kDoorTool);
    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    const POINT middle = Screen((wall->FirstPoint->X + wall->FirstPoint->Next->X) / 2, wall->FirstPoint->Y);
    ASSERT_TRUE(Drag(middle, {middle.x + 4, middle.y}));
    ASSERT_EQ(1u, boxes.Shown().size());
    EXPECT_EQ(kDoorTooWideText, boxes.Shown()[0].text);
    EXPECT_EQ(nullptr, wall->FirstChild);
    EXPECT_EQ(caption, LastStepCaption()) << "nothing stored";
    EXPECT_TRUE(g_answers.texts.empty());
}

TEST_F(OpeningToolsRunTest, AMissedDoorPressAlertsUntilTheUserTicksDontShowThisAgain) {
    UseTool(kDoorTool);
    const POINT empty = Screen(400, 300);
    const std::string prefs = PreferencesPath();
    const char kMissText[] = "Please click-and-drag on a wall section to place this door.";

    // OK alone keeps the alert on.
    ASSERT_TRUE(PressIntoAlert(empty));
    ASSERT_EQ(1u, g_answers.texts.size());
    EXPECT_EQ(kMissText, g_answers.texts[0]);
    ASSERT_FALSE(g_answers.firstFocus.empty());
    EXPECT_EQ(g_answers.boxes[0], g_answers.firstFocus[0].first);
    EXPECT_EQ(IDOK, g_answers.firstFocus[0].second) << "the box opens with OK taking the keys";
    EXPECT_EQ(1, g_App.alertFlags[kDoorPlacementAlert]);

    // Ticked, then OK: written at once as off, the window's alert left on.
    g_answers.tick = true;
    ASSERT_TRUE(PressIntoAlert(empty));
    ASSERT_EQ(2u, g_answers.texts.size());
    EXPECT_EQ(kMissText, g_answers.texts[1]);
    EXPECT_EQ(0, g_App.alertFlags[kDoorPlacementAlert]);
    EXPECT_EQ(0u, GetPrivateProfileIntA("AlertMessages", "DoorPlacement", 9, prefs.c_str()));
    EXPECT_EQ(1u, GetPrivateProfileIntA("AlertMessages", "WindowPlacement", 9, prefs.c_str()));

    // The next miss is silent, and so is one after the program starts again.
    ASSERT_TRUE(RunXdotoolToTheEnd("sleep 0.6 mousemove " + At(empty) + " sleep 0.3 click 1"));
    EXPECT_EQ(2u, g_answers.texts.size());
    Stop();
    ASSERT_TRUE(Start());
    LeaveQuickStart();
    PumpMessagesUntilIdle();
    view_ = g_Windows.planViewWindow;
    UseTool(kDoorTool);
    ASSERT_TRUE(RunXdotoolToTheEnd("sleep 0.6 mousemove " + At(Screen(400, 300)) + " sleep 0.3 click 1"));
    EXPECT_EQ(2u, g_answers.texts.size());
    EXPECT_EQ(0, CountOfKind(Floor(), ObjectKind::Door));
}

// The Cabinet tool sizes a wall cabinet by the library's cabinet catalog: pressed on a wall and
// dragged along it, the cabinet's opening takes the catalog's full-cabinet length; without the
// catalog the default of the design's units.
TEST_F(OpeningToolsRunTest, AWallCabinetTakesItsWidthFromTheCabinetCatalog) {
    const std::string catalogFolder = folder_ + "\\catalog";
    ASSERT_TRUE(CreateDirectoryA(catalogFolder.c_str(), nullptr));
    const std::string catalog = catalogFolder + "\\CabinetCat.ini";
    ASSERT_TRUE(WritePrivateProfileStringA("FULLCAB", "cabLength", "36", catalog.c_str()));
    WritePrivateProfileStringA(nullptr, nullptr, nullptr, catalog.c_str());
    struct LibraryScope {
        char* kept = g_App.sharedDataFolder;
        ~LibraryScope() { g_App.sharedDataFolder = kept; }
    } library;
    std::string root = catalogFolder;
    g_App.sharedDataFolder = &root[0];

    // With the catalog, without it, and without it in a metric design.
    const float rows[] = {150.0f, 250.0f, 350.0f};
    std::vector<PlanObject*> walls;
    for (float y : rows) {
        walls.push_back(DrawWall(100, y, 500, y));
        ASSERT_NE(nullptr, walls.back());
    }
    const auto hang = [&](PlanObject* wall) {
        UseTool(kCabinetTool);
        const POINT from = Screen(300, wall->FirstPoint->Y);
        ASSERT_TRUE(Drag(from, {from.x + 20, from.y}));
        ASSERT_EQ(1, CountChildren(wall));
        EXPECT_EQ("Cabinet Tool", LastStepCaption());
    };
    hang(walls[0]);
    ASSERT_TRUE(DeleteFileA(catalog.c_str()));
    hang(walls[1]);
    g_App.currentDocument->settings->UnitSystem = kUnitSystemMetric;
    hang(walls[2]);
    EXPECT_TRUE(g_answers.texts.empty());

    const float widths[] = {72.0f, 60.0f, 59.0552f};
    CheckSavedFloor("Cabinets.QRO", [&](const Layer* floor) {
        for (int i = 0; i < 3; i++) {
            SCOPED_TRACE(i);
            const PlanObject* wall = nullptr;
            for (const PlanObject* obj = floor->FirstObject; obj; obj = obj->Next) {
                const bool onRow = obj->FirstPoint && std::fabs(obj->FirstPoint->Y - walls[i]->FirstPoint->Y) < 1.0f;
                wall = obj->Kind == ObjectKind::Wall && onRow ? obj : wall;
            }
            ASSERT_NE(nullptr, wall);
            const PlanObject* cabinet = ChildOfKind(wall, ObjectKind::WallCabinet);
            ASSERT_NE(nullptr, cabinet);
            const OpeningRecord* r = OpeningRecordOf(cabinet);
            ASSERT_NE(nullptr, r);
            EXPECT_NEAR(widths[i], r->width, 0.005f);
        }
    });
}

} // namespace
