// Survey Coordinates answered as a user would: legs added in azimuth mode make a new property
// line; OK on a line that gives no legs leaves it as it was.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <string>
#include <vector>

#include "core/app/app_state.h"
#include "core/ids/object_kinds.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "plan/dialogs/survey_coordinates.h"
#include "support/test_design.h"

namespace {

// Each leg editor gets (angle, length); the list dialog presses Add once per leg, then OK.
struct SurveyScript {
    std::vector<std::pair<std::string, std::string>> legs;
    size_t added = 0;
    std::vector<std::string> captions;
    std::string shownLength;
};
SurveyScript g_script;

LRESULT CALLBACK AnswerSurvey(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE) {
        HWND window = (HWND)wParam;
        char caption[128] = "";
        GetWindowTextA(window, caption, sizeof caption);
        g_script.captions.push_back(caption);
        if (GetDlgItem(window, 10)) {
            const int button = g_script.added < g_script.legs.size() ? 12 : IDOK;
            PostMessageA(window, WM_COMMAND, button, (LPARAM)GetDlgItem(window, button));
        } else if (GetDlgItem(window, 17)) {
            char length[64] = "";
            GetDlgItemTextA(window, 17, length, sizeof length);
            g_script.shownLength = length;
            const auto& leg = g_script.legs[g_script.added++];
            SetDlgItemTextA(window, 12, leg.first.c_str());
            SetDlgItemTextA(window, 17, leg.second.c_str());
            PostMessageA(window, WM_COMMAND, IDOK, (LPARAM)GetDlgItem(window, IDOK));
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

class SurveyCoordinatesTest : public DesignTest {
  protected:
    void SetUp() override {
        DesignTest::SetUp();
        AddDefaultFloors();
        doc_.activeLayer = doc_.firstLayer;
        g_App.undoDisabled = 1;
        g_script = {};
        // The list of legs is a list view, which the program registers at its start.
        INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_LISTVIEW_CLASSES};
        InitCommonControlsEx(&controls);
    }
    INT_PTR Run(PlanObject* line) {
        HHOOK hook = SetWindowsHookExA(WH_CBT, AnswerSurvey, nullptr, GetCurrentThreadId());
        const INT_PTR result = DialogBoxParamA(g_App.resourceModule, "BORNAVA_MAIN", nullptr, SurveyCoordinatesDlgProc,
                                               (LPARAM)line);
        UnhookWindowsHookEx(hook);
        return result;
    }
};

// Azimuth 0 by 100 feet, then 90 by 50 feet: 2400 plan units up, then 1200 right.
TEST_F(SurveyCoordinatesTest, AzimuthLegsMakeANewPropertyLine) {
    g_script.legs = {{"0", "100'"}, {"90", "50'"}};
    ASSERT_EQ(IDOK, Run(nullptr));
    ASSERT_GE(g_script.captions.size(), 3u);
    EXPECT_EQ("Survey Coordinates", g_script.captions[0]);
    EXPECT_EQ("Add Survey Coordinate", g_script.captions[1]);
    EXPECT_EQ("1'-0\"", g_script.shownLength); // 12 inches
    PlanObject* line = doc_.firstLayer->FirstObject;
    ASSERT_NE(nullptr, line);
    EXPECT_EQ(ObjectKind::PropertyLine, line->Kind);
    ASSERT_EQ(3, line->PointCount);
    const PathPoint* p = line->FirstPoint;
    EXPECT_NEAR(0, p->X, 1e-3f);
    EXPECT_NEAR(0, p->Y, 1e-3f);
    EXPECT_NEAR(0, p->Next->X, 1e-3f);
    EXPECT_NEAR(-2400, p->Next->Y, 1e-3f);
    EXPECT_NEAR(1200, p->Next->Next->X, 1e-3f);
    EXPECT_NEAR(-2400, p->Next->Next->Y, 1e-3f);
}

TEST_F(SurveyCoordinatesTest, OkWithoutLegsKeepsTheEditedLine) {
    PlanObject* line = AddObject(doc_.firstLayer, ObjectKind::PropertyLine, 1);
    line->FirstPoint->X = 50, line->FirstPoint->Y = 60;
    ASSERT_EQ(IDOK, Run(line));
    ASSERT_EQ(1, line->PointCount);
    EXPECT_EQ(50, line->FirstPoint->X);
    EXPECT_EQ(60, line->FirstPoint->Y);
    EXPECT_EQ(line, doc_.firstLayer->FirstObject);
    EXPECT_EQ(nullptr, line->Next);
}

} // namespace
