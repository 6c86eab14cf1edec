// The selection in the running program: the plan view shows a selected shape's highlight and
// handles, and Select All followed by Save keeps every shown object selected in the file but terrain.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

#include "core/app/app_state.h"
#include "core/edits/selection.h"
#include "core/geometry/object_bounds.h"
#include "core/ids/command_ids.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/view/view_projection.h"
#include "design_edits.h"
#include "design_run_test.h"
#include "io/design_files.h"
#include "plan_view_pixels.h"
#include "support/message_box_script.h"
#include "support/test_windows.h"

namespace {

constexpr WORD kNew = IDM_FILE_NEW, kSave = IDM_FILE_SAVE, kClose = IDM_FILE_CLOSE;

class SelectionRunTest : public DesignRunTest {
protected:
    // A detail rectangle on the floor worked on, in the current plan.
    PlanObject* Rectangle(float left, float top, float right, float bottom) {
        return AddDetailRectangle(left, top, right, bottom);
    }

    // What the plan view shows, in its logical units: a copy of its client area.
    struct Shot {
        RECT area;                   // logical client rectangle
        std::vector<COLORREF> pixels;
        COLORREF At(int x, int y) const {
            const int w = area.right - area.left;
            const int col = x - area.left, row = y - area.top;
            if (col < 0 || row < 0 || col >= w || row >= area.bottom - area.top) {
                return CLR_INVALID;
            }
            return pixels[(size_t)row * w + col];
        }
        // Pixels of `colour` within `reach` of the logical point.
        int Near(int x, int y, int reach, COLORREF colour) const {
            int count = 0;
            for (int dy = -reach; dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    count += At(x + dx, y + dy) == colour ? 1 : 0;
                }
            }
            return count;
        }
    };

    // What the view shows once the program has handled everything the open asked of it.
    Shot ShootPlanView() {
        HWND view = PlanViewWindow();
        PumpMessagesUntilIdle(50, 3000);
        PlanViewPixels read = ReadPlanViewPixels(view);
        Shot shot;
        shot.area = read.area;
        shot.pixels = std::move(read.pixels);
        return shot;
    }

    static POINT Where(float x, float y) {
        float p[3] = {x, 0.0f, y};
        ProjectSegment(p, nullptr, false);
        return {(LONG)(p[0] + 0.5f), (LONG)(p[1] + 0.5f)};
    }

    static PlanObject* NthObject(int n) {
        PlanObject* obj = g_App.currentDocument->activeLayer->FirstObject;
        for (int i = 0; obj && i < n; ++i) {
            obj = obj->Next;
        }
        return obj;
    }
};

TEST_F(SelectionRunTest, TheRealPlanViewShowsTheSelectionsHighlightAndHandles) {
    LeaveQuickStart();
    PlanObject* chosen = Rectangle(100, 100, 260, 180);
    Rectangle(340, 100, 500, 180);
    SetObjectSelected(chosen, kSelectObjects, 0);
    RedrawDesignViews();
    const Shot shot = ShootPlanView();
    const POINT topOfChosen = Where(180, 100), topOfOther = Where(420, 100);
    ASSERT_NE(CLR_INVALID, shot.At(topOfChosen.x, topOfChosen.y)) << "the rectangle is out of view";
    EXPECT_GT(shot.Near(topOfChosen.x, topOfChosen.y, 4, RGB(246, 218, 127)), 4);
    EXPECT_GT(shot.Near(topOfChosen.x, topOfChosen.y, 4, RGB(255, 192, 0)), 4);
    EXPECT_EQ(0, shot.Near(topOfOther.x, topOfOther.y, 4, RGB(246, 218, 127)));
    EXPECT_EQ(0, shot.Near(topOfOther.x, topOfOther.y, 4, RGB(255, 192, 0)));
    // The handle pictures at the chosen rectangle's corners, none at the other's.
    for (const POINT corner : {Where(100, 100), Where(260, 180)}) {
        EXPECT_GT(shot.Near(corner.x, corner.y, 5, RGB(0, 102, 204)), 10) << corner.x << ", " << corner.y;
    }
    for (const POINT corner : {Where(340, 100), Where(500, 180)}) {
        EXPECT_EQ(0, shot.Near(corner.x, corner.y, 5, RGB(0, 102, 204))) << corner.x << ", " << corner.y;
    }
}

TEST_F(SelectionRunTest, SelectAllThenSaveTakesEveryShownObjectButTerrain) {
    LeaveQuickStart();
    Document* doc = g_App.currentDocument;
    PlanObject* shape = Rectangle(100, 100, 200, 200);
    PlanObject* terrain = Rectangle(300, 100, 400, 200);
    terrain->Kind = ObjectKind::Topography;
    terrain->PlanBits = 0x80;
    PlanObject* hidden = Rectangle(500, 100, 600, 200);
    hidden->PlanBits = 0x40;   // the Deck plan
    ASSERT_NE(0x80u, doc->settings->CurrentPlanBits);
    Command(IDM_EDIT_SELECT_ALL);
    FileDialogScript dialogs;
    dialogs.Choose(folder_ + "\\All.QRO");
    Command(kSave);
    EXPECT_TRUE(AllPointsSelected(shape));
    EXPECT_FALSE(HasSelectedPoint(terrain));
    EXPECT_FALSE(HasSelectedPoint(hidden));
    // Opening a design deselects everything; the reader alone shows what the file holds.
    Command(kClose);
    Command(kNew);
    ASSERT_TRUE(LoadDesignFile((folder_ + "\\All.QRO").c_str()));
    EXPECT_TRUE(AllPointsSelected(NthObject(0)));
    EXPECT_FALSE(HasSelectedPoint(NthObject(1)));
    EXPECT_FALSE(HasSelectedPoint(NthObject(2)));
}

} // namespace
