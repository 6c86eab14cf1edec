// The Edit and 2D menus in the running program: a typed move of everything selected and its undo,
// a quarter turn of the entire plan, the plan view's own popup under a real right click, and the
// Mezura shown and hidden. The dialogs are answered from another thread the way another program
// would: it finds the window by its caption, fills the edits and presses OK. Every wait is bounded.
#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/app/app_state.h"
#include "core/edits/selection.h"
#include "core/geometry/object_bounds.h"
#include "core/ids/command_ids.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_plan_view.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "core/view/plan_zoom.h"
#include "design_edits.h"
#include "plan/drawing/plan_primitives.h"
#include "plan_run_test.h"
#include "shell/shell_windows.h"
#include "support/message_box_script.h"
#include "support/test_windows.h"
#include "tool_test_support.h"

namespace {

constexpr WORD kSaveAs = IDM_FILE_SAVE_AS, kOpen = IDM_FILE_OPEN, kClose = IDM_FILE_CLOSE;

// Answers one dialog from a thread of its own: waits (bounded) for a visible dialog with the
// caption, sets the edits' texts and clicks OK. A dialog whose OK does not close it is cancelled,
// so the test never hangs.
class OutsideDialogAnswer {
public:
    OutsideDialogAnswer(const char* caption, std::vector<std::pair<int, std::string>> edits)
        : caption_(caption), edits_(std::move(edits)) {
        thread_ = CreateThread(nullptr, 0, &OutsideDialogAnswer::Run, this, 0, nullptr);
    }
    ~OutsideDialogAnswer() {
        if (thread_) {
            WaitForSingleObject(thread_, 20000);
            CloseHandle(thread_);
        }
    }
    OutsideDialogAnswer(const OutsideDialogAnswer&) = delete;
    OutsideDialogAnswer& operator=(const OutsideDialogAnswer&) = delete;

    bool Answered() const { return answered_; }
    // Where the dialog was on the screen when it was found.
    RECT Box() const { return box_; }

private:
    static DWORD WINAPI Run(void* self) {
        static_cast<OutsideDialogAnswer*>(self)->Answer();
        return 0;
    }
    void Answer() {
        HWND dialog = nullptr;
        for (int waited = 0; waited < 10000 && !dialog; waited += 50) {
            Sleep(50);
            HWND found = FindWindowA("#32770", caption_.c_str());
            dialog = found && IsWindowVisible(found) ? found : nullptr;
        }
        if (!dialog) {
            return;
        }
        GetWindowRect(dialog, &box_);
        for (const auto& edit : edits_) {
            SetDlgItemTextA(dialog, edit.first, edit.second.c_str());
        }
        SendMessageA(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
        for (int waited = 0; waited < 5000 && IsWindow(dialog); waited += 50) {
            Sleep(50);
        }
        answered_ = !IsWindow(dialog);
        if (!answered_) {
            PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        }
    }

    std::string caption_;
    std::vector<std::pair<int, std::string>> edits_;
    HANDLE thread_ = nullptr;
    volatile bool answered_ = false;
    RECT box_ = {};
};

// Watches from a thread of its own for a visible popup menu window, until `stop` is set.
class PopupWatch {
public:
    PopupWatch() { thread_ = CreateThread(nullptr, 0, &PopupWatch::Run, this, 0, nullptr); }
    ~PopupWatch() {
        stop_ = true;
        if (thread_) {
            WaitForSingleObject(thread_, 5000);
            CloseHandle(thread_);
        }
    }
    PopupWatch(const PopupWatch&) = delete;
    PopupWatch& operator=(const PopupWatch&) = delete;

    bool Seen() const { return seen_; }
    // The text of the popup's first item, as the watch read it.
    std::string FirstItem() const { return firstItem_; }

private:
    static DWORD WINAPI Run(void* self) {
        auto* watch = static_cast<PopupWatch*>(self);
        for (int waited = 0; waited < 20000 && !watch->stop_; waited += 20) {
            if (HWND popup = PopupShown()) {
                watch->seen_ = true;
                DWORD_PTR menu = 0;
                if (SendMessageTimeoutA(popup, MN_GETHMENU, 0, 0, SMTO_ABORTIFHUNG, 500, &menu) && menu) {
                    GetMenuStringA((HMENU)menu, 0, watch->firstItem_, sizeof watch->firstItem_, MF_BYPOSITION);
                }
            }
            Sleep(20);
        }
        return 0;
    }
    HANDLE thread_ = nullptr;
    volatile bool stop_ = false;
    volatile bool seen_ = false;
    char firstItem_[64] = "";

public:
    // The visible popup menu window; null when none is shown.
    static HWND PopupShown() {
        for (HWND w = FindWindowExA(nullptr, nullptr, "#32768", nullptr); w;
             w = FindWindowExA(nullptr, w, "#32768", nullptr)) {
            if (IsWindowVisible(w)) {
                return w;
            }
        }
        return nullptr;
    }
};

struct PlanPoint {
    float x, y;
};

class MenusRunTest : public PlanRunTest {
protected:
    // A detail rectangle on the floor worked on, shown at once.
    void AddRectangle(float left, float top, float right, float bottom) {
        ASSERT_NE(nullptr, AddDetailRectangle(left, top, right, bottom));
        RedrawDesignViews();
        PumpMessagesUntilIdle();
    }

    // Two rectangles, one of them about the origin so a turn moves it onto itself differently.
    void TwoRectangles() {
        AddRectangle(100, 100, 300, 220);
        AddRectangle(-60, -40, 80, 30);
        // As the Rectangle tool leaves them: with their undo step, the state Undo returns to.
        MakeEdit("Rectangle Tool");
    }

    static std::vector<PlanPoint> PointsOf(const Layer* floor) {
        std::vector<PlanPoint> points;
        for (const PlanObject* obj = floor ? floor->FirstObject : nullptr; obj; obj = obj->Next) {
            if (obj->Kind == ObjectKind::DetailObject) {
                for (const PathPoint* p = obj->FirstPoint; p; p = p->Next) {
                    points.push_back({p->X, p->Y});
                }
            }
        }
        return points;
    }

    // Saves the design under `name` and reads the detail shapes' points back from a copy of the
    // file, opened in a window of its own that is closed again.
    std::vector<PlanPoint> SavedPoints(const char* name) {
        FileDialogScript dialogs;
        MessageBoxScript boxes;
        const std::string path = folder_ + "\\" + name;
        dialogs.Choose(path + ".QRO");
        Command(kSaveAs);
        // A copy, so opening it does not bring back the design's own window.
        CopyFileA((path + ".QRO").c_str(), (path + " copy.QRO").c_str(), FALSE);
        dialogs.Choose(path + " copy.QRO");
        Command(kOpen);
        std::vector<PlanPoint> points = PointsOf(g_App.currentDocument->activeLayer);
        boxes.Answer(IDNO);
        Command(kClose);
        PumpMessagesUntilIdle();
        return points;
    }

    // Each point of `was`, mapped, is the point of `now` in the same place.
    template <typename Map>
    static void ExpectMapped(const std::vector<PlanPoint>& was, const std::vector<PlanPoint>& now, Map map,
                             const char* what) {
        ASSERT_EQ(was.size(), now.size()) << what;
        for (size_t i = 0; i < was.size(); ++i) {
            const PlanPoint want = map(was[i]);
            EXPECT_NEAR(want.x, now[i].x, 0.01f) << what << ", point " << i;
            EXPECT_NEAR(want.y, now[i].y, 0.01f) << what << ", point " << i;
        }
    }

    float Inches(float inches) const { return PlanUnitsToDisplay(inches, g_App.currentDocument->settings, false); }

    // The 2D menu's "Show Mezura" carries a check mark, as the menu bar shows it when opened.
    bool MezuraItemChecked() {
        SendMessageA(frame_, WM_INITMENU, reinterpret_cast<WPARAM>(g_Windows.mainMenu), 0);
        return (GetMenuState(g_Windows.mainMenu, IDM_2D_SHOW_MEZURA, MF_BYCOMMAND) & MF_CHECKED) != 0;
    }

    // The view's logical point of a plan point.
    static POINT Logical(float x, float y) {
        float at[2];
        ProjectPlanPoint(x, 0.0f, y, true, at);
        return {(LONG)std::lround(at[0]), (LONG)std::lround(at[1])};
    }

    // Whether the view shows black within a pixel or two of a plan point (read from the view's
    // own context: the screen itself reads back black under Wine).
    bool BlackNear(float x, float y) const {
        const POINT p = Logical(x, y);
        HDC dc = GetDC(view_);
        bool found = false;
        for (int dy = -2; dy <= 2 && !found; ++dy) {
            for (int dx = -2; dx <= 2 && !found; ++dx) {
                found = (GetPixel(dc, p.x + dx, p.y + dy) & 0xFFFFFF) == 0;
            }
        }
        ReleaseDC(view_, dc);
        return found;
    }

};

TEST_F(MenusRunTest, TypedMoveOfEverythingSelectedIsSavedAndUndoneAndTheEntirePlanTurnsAboutTheOrigin) {
    TwoRectangles();
    const std::vector<PlanPoint> start = PointsOf(g_App.currentDocument->activeLayer);
    ASSERT_EQ(8u, start.size());
    const float step = Inches(12);

    Command(IDM_EDIT_SELECT_ALL);
    {
        OutsideDialogAnswer move("Move", {{5, "12\""}, {6, "12\""}});
        Command(IDM_EDIT_MOVE);
        PumpMessagesUntilIdle();
        EXPECT_TRUE(move.Answered());
        // Move opens in the middle of the screen.
        const RECT box = move.Box();
        EXPECT_NEAR(GetSystemMetrics(SM_CXSCREEN) / 2, (box.left + box.right) / 2, 2);
        EXPECT_NEAR(GetSystemMetrics(SM_CYSCREEN) / 2, (box.top + box.bottom) / 2, 2);
    }
    EXPECT_EQ("Move", LastStepCaption());
    // Right and up the screen, where plan y falls.
    ExpectMapped(start, SavedPoints("Moved"), [&](PlanPoint p) { return PlanPoint{p.x + step, p.y - step}; },
                 "moved");

    Command(IDM_EDIT_UNDO);
    PumpMessagesUntilIdle();
    ExpectMapped(start, SavedPoints("Undone"), [](PlanPoint p) { return p; }, "undone");

    // Nothing selected: the plan turns a quarter counter-clockwise on the screen about the origin.
    SetSelectionOnFloors(g_App.currentDocument->firstLayer, kDeselectObjects, 1);
    {
        OutsideDialogAnswer turn("Rotate Entire Plan", {{3, "90"}});
        Command(IDM_EDIT_ROTATE_ENTIRE_PLAN);
        PumpMessagesUntilIdle();
        EXPECT_TRUE(turn.Answered());
    }
    EXPECT_EQ("Rotate Entire Plan", LastStepCaption());
    ExpectMapped(start, SavedPoints("Turned"), [](PlanPoint p) { return PlanPoint{p.y, -p.x}; }, "turned");
}

TEST_F(MenusRunTest, ARightClickOnEmptyPlanOpensAPopupThatEscapeCloses) {
    TwoRectangles();
    // Well clear of both rectangles: near the view's bottom-left corner.
    RECT client;
    GetClientRect(view_, &client);
    POINT empty = {client.left + 30, client.bottom - 30};
    ClientToScreen(view_, &empty);
    FrameCommandRecorder commands(frame_);
    bool seen = false;
    std::string first;
    {
        PopupWatch watch;
        ASSERT_TRUE(RunXdotoolToTheEnd("sleep 0.6 mousemove " + At(empty) + " sleep 0.3 click 3 sleep 1.5 key Escape"));
        seen = watch.Seen();
        first = watch.FirstItem();
    }
    EXPECT_TRUE(seen);
    // The plan view's own menu.
    EXPECT_EQ("Set Working Elevation...", first);
    EXPECT_TRUE(PumpUntil([] { return PopupWatch::PopupShown() == nullptr; }, 3000));
    // Escape chose nothing.
    EXPECT_TRUE(commands.Commands().empty()) << commands.Commands().front();
}

// A plain click that selects an object drops its tool guides from the object-menu box while the
// preference is on; Escape closes the menu and nothing runs. Off, or with Shift held, none opens.
TEST_F(MenusRunTest, AClickOnAnObjectOffersItsToolGuidesOnlyWhenTheyAreOnAndShiftIsUp) {
    TwoRectangles();
    const POINT edge = Screen(100, 160);
    struct Case {
        uint8_t toolGuides;
        bool shift;
        bool menu;
    };
    for (const Case& c : {Case{1, false, true}, Case{0, false, false}, Case{1, true, false}}) {
        SetSelectionOnFloors(g_App.currentDocument->firstLayer, kDeselectObjects, 1);
        PumpMessagesUntilIdle();
        g_App.toolGuides = c.toolGuides;
        FrameCommandRecorder commands(frame_);
        bool seen = false;
        std::string first;
        {
            PopupWatch watch;
            const std::string keys = c.shift ? "keydown shift sleep 0.2 " : "";
            const std::string up = c.shift ? " sleep 0.2 keyup shift" : "";
            // Escape closes a menu that opened; the watch has seen it by then.
            ASSERT_TRUE(RunXdotoolToTheEnd("sleep 0.6 mousemove " + At(edge) + " sleep 0.3 " + keys + "click 1" + up +
                                           " sleep 1.5 key Escape"));
            seen = watch.Seen();
            first = watch.FirstItem();
        }
        EXPECT_EQ(c.menu, seen) << "guides " << int(c.toolGuides) << " shift " << c.shift;
        if (c.menu) {
            // Led by the object's topic.
            EXPECT_NE(std::string::npos, first.find("Tips")) << first;
            EXPECT_TRUE(commands.Commands().empty()) << commands.Commands().front();
        }
        EXPECT_TRUE(PumpUntil([] { return PopupWatch::PopupShown() == nullptr; }, 3000));
    }
    g_App.toolGuides = 0;
}

TEST_F(MenusRunTest, ShowMezuraShowsItCentredAndAgainHidesIt) {
    TwoRectangles();
    Document* doc = g_App.currentDocument;
    ASSERT_FALSE(doc->rulerShown);
    Command(IDM_2D_SHOW_MEZURA);
    PumpMessagesUntilIdle();
    EXPECT_TRUE(doc->rulerShown);
    // The same length and direction as it had, now centred in the view.
    EXPECT_NEAR(288.0f, doc->rulerEndX - doc->rulerX, 0.5f);
    EXPECT_FLOAT_EQ(doc->rulerY, doc->rulerEndY);
    POINT middle = Logical((doc->rulerX + doc->rulerEndX) / 2, doc->rulerY);
    HDC dc = GetDC(view_);
    LPtoDP(dc, &middle, 1);
    ReleaseDC(view_, dc);
    RECT client;
    GetClientRect(view_, &client);
    EXPECT_NEAR(client.right / 2, middle.x, 8);
    EXPECT_NEAR(client.bottom / 2, middle.y, 8);
    // Its bar, where neither rectangle lies.
    const float barX = doc->rulerX + 0.9f * (doc->rulerEndX - doc->rulerX), barY = doc->rulerY;
    EXPECT_TRUE(BlackNear(barX, barY));
    EXPECT_TRUE(MezuraItemChecked());
    SaveScreenshot(view_, "mezura_shown");
    // A closer look at its ticks, length and end circles.
    doc->settings->PlanZoom = 3.0f;
    ApplyViewScale(doc->settings, 1.0f, 1.0f, true);
    RedrawDesignViews();
    PumpMessagesUntilIdle();
    SaveScreenshot(view_, "mezura_close");
    Command(IDM_2D_SHOW_MEZURA);
    PumpMessagesUntilIdle();
    EXPECT_FALSE(doc->rulerShown);
    EXPECT_FALSE(MezuraItemChecked());
    EXPECT_FALSE(BlackNear(barX, barY));
    SaveScreenshot(view_, "mezura_hidden");
}

} // namespace
