// The typed fillet and chamfer dialogs, run modally with a hook that types and clicks as the user
// would, on the first selected corner of the selection.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../press_fixture.h"
#include "core/edits/selection.h"
#include "core/ids/object_kinds.h"
#include "core/records/document.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/units/plan_units.h"
#include "plan/dialogs/corner_dialogs.h"
#include "plan/dialogs/corner_size_dialog_ids.h"

namespace {

struct CornerScript {
    const char* length;
    int radio;        // clicked first, 0 none
    int button;
};
CornerScript g_corner;

// The user acts once the dialog has set itself up.
LRESULT CALLBACK AnswerCornerDialog(int code, WPARAM wParam, LPARAM lParam) {
    const auto* call = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (code == HC_ACTION && call->message == WM_INITDIALOG && GetDlgItem(call->hwnd, IDC_CORNER_LENGTH)) {
        HWND dialog = call->hwnd;
        if (g_corner.radio) {
            SendMessageA(GetDlgItem(dialog, g_corner.radio), BM_CLICK, 0, 0);
        }
        SetDlgItemTextA(dialog, IDC_CORNER_LENGTH, g_corner.length);
        PostMessageA(dialog, WM_COMMAND, g_corner.button, (LPARAM)GetDlgItem(dialog, g_corner.button));
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

class CornerDialogTest : public PressTest {
protected:
    template <typename Show>
    int Run(Show show, CornerScript script) {
        g_corner = script;
        HHOOK hook = SetWindowsHookExA(WH_CALLWNDPROCRET, AnswerCornerDialog, nullptr, GetCurrentThreadId());
        const int result = show();
        UnhookWindowsHookEx(hook);
        return result;
    }
    // A 20 by 10 foot floor with its second corner selected (and so the floor).
    PlanObject* FloorWithSelectedCorner() {
        const float w = PlanUnitsToDisplay(240, doc_.settings, false), h = PlanUnitsToDisplay(120, doc_.settings, false);
        PlanObject* floor = Outline(ObjectKind::Floor, true, {{0, 0, 0}, {w, 0, 0}, {w, 0, h}, {0, 0, h}});
        SetPointSelected(floor->FirstPoint->Next, kSelectObjects, 0);
        return floor;
    }
};

TEST_F(CornerDialogTest, TheTypedChamferCutsTheSelectedCornerByTheLengthOfItsCut) {
    PlanObject* floor = FloorWithSelectedCorner();
    EXPECT_EQ(1, Run([] { return ShowNumericChamferDialog(); }, {"24", 0, IDOK}));
    ASSERT_EQ(5, floor->PointCount);
    const PathPoint* a = floor->FirstPoint->Next;
    const PathPoint* b = a->Next;
    EXPECT_NEAR(PlanUnitsToDisplay(24, doc_.settings, false), std::hypot(b->X - a->X, b->Y - a->Y), 0.01f);

    // Cancel leaves the next corner alone.
    SetPointSelected(floor->FirstPoint->Next->Next->Next, kSelectObjects, 0);
    EXPECT_EQ(0, Run([] { return ShowNumericChamferDialog(); }, {"24", 0, IDCANCEL}));
    EXPECT_EQ(5, floor->PointCount);
}

TEST_F(CornerDialogTest, TheTypedFilletRoundsOrInvertsTheSelectedCorner) {
    const struct {
        int radio;
        bool inverted;
    } cases[] = {{0, false}, {IDC_FILLET_INVERTED, true}};   // rounded unless the user chooses
    for (const auto& c : cases) {
        PlanObject* floor = FloorWithSelectedCorner();
        const PathPoint* corner = floor->FirstPoint->Next;
        const float cx = corner->X;
        EXPECT_EQ(1, Run([] { return ShowNumericFilletDialog(); }, {"12", c.radio, IDOK}));
        ASSERT_EQ(6, floor->PointCount) << c.inverted;
        // The drag's length along the next side: an inverted arc reaches that far along both
        // sides; a rounded one is tangent nearer the corner.
        const float length = PlanUnitsToDisplay(12, doc_.settings, false);
        const PathPoint* v = floor->FirstPoint->Next;
        EXPECT_NEAR(c.inverted ? length : length * std::sqrt(0.5f), cx - v->X, 0.05f)
            << c.inverted;
        SetSelectionOnFloors(doc_.firstLayer, kDeselectObjects, 0);
    }
    // Nothing selected: the dialog still ends with OK and changes nothing.
    PlanObject* floor = Outline(ObjectKind::Floor, true, {{0, 0, 0}, {90, 0, 0}, {90, 0, 90}});
    EXPECT_EQ(1, Run([] { return ShowNumericFilletDialog(); }, {"12", 0, IDOK}));
    EXPECT_EQ(3, floor->PointCount);
}

} // namespace
