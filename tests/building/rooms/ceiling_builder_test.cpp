// The Ceiling/Floor Builder: the values it offers from the selected wall, the slabs and soffits it
// builds, and the dialog answered as a user would.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../../plan/wall_fixture.h"
#include "building/rooms/ceiling_builder.h"
#include "building/rooms/ceiling_builder_ids.h"
#include "building/rooms/room_sets.h"
#include "core/app/app_state.h"
#include "core/edits/selection.h"
#include "core/ids/object_kinds.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/measurement.h"

namespace {

struct BuilderScript {
    std::vector<int> clicks;  // check boxes or radio buttons to click, in order
    std::vector<std::pair<int, const char*>> typed;
    int button;
    std::vector<std::string> shown;  // the three floor, ceiling and soffit fields as opened
    bool floorEnabled = true;
    bool answered = false;
};
BuilderScript g_Script;

LRESULT CALLBACK AnswerBuilderHook(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE) {
        HWND window = (HWND)wParam;
        if (GetDlgItem(window, IDC_BUILD_FLOOR) && !g_Script.answered) {
            g_Script.answered = true;
            for (int option : {100, 200, 300}) {
                for (int i = 1; i <= 3; i++) {
                    char text[64] = "";
                    GetDlgItemTextA(window, option + i, text, sizeof text);
                    g_Script.shown.push_back(text);
                }
            }
            g_Script.floorEnabled = IsWindowEnabled(GetDlgItem(window, IDC_FLOOR_THICKNESS_FIELD)) != 0;
            for (int item : g_Script.clicks) {
                SendDlgItemMessageA(window, item, BM_CLICK, 0, 0);
            }
            for (const auto& t : g_Script.typed) {
                SetDlgItemTextA(window, t.first, t.second);
            }
            PostMessageA(window, WM_COMMAND, g_Script.button, (LPARAM)GetDlgItem(window, g_Script.button));
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

int CountKind(const Layer* layer, int16_t kind) {
    int n = 0;
    for (const PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
        n += obj->Kind == kind ? 1 : 0;
    }
    return n;
}

std::vector<const PlanObject*> Slabs(const Layer* layer) {
    std::vector<const PlanObject*> slabs;
    for (const PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
        if (obj->Kind == ObjectKind::Floor) {
            slabs.push_back(obj);
        }
    }
    return slabs;
}

class CeilingBuilderTest : public WallTest {
protected:
    void SetUp() override {
        WallTest::SetUp();
        g_App.undoDisabled = 1;
        for (int i = 0; i < 5; i++) {
            saved_[i] = CeilingBuilderDefaults[i];
        }
        savedMode_ = g_SoffitMode;
        Floor(0)->Rooms = CreateRoomSet(Floor(0));
    }
    void TearDown() override {
        for (int i = 0; i < 5; i++) {
            CeilingBuilderDefaults[i] = saved_[i];
        }
        g_SoffitMode = savedMode_;
        WallTest::TearDown();
    }
    // A closed square wall 400 on a side, 96 inches high on every segment.
    PlanObject* Square() {
        PlanObject* wall = Wall(true, {{0, 0}, {400, 0}, {400, 400}, {0, 400}});
        for (PathPoint* p = wall->FirstPoint; p; p = p->Next) {
            p->SegmentParams[0] = 96.0f;
        }
        return wall;
    }
    static void SelectPoints(PlanObject* wall, std::initializer_list<int> indices) {
        for (int i : indices) {
            PointAt(wall, i)->Selected = 1;
        }
    }
    INT_PTR Run(BuilderScript script) {
        g_Script = std::move(script);
        HHOOK hook = SetWindowsHookExA(WH_CBT, AnswerBuilderHook, nullptr, GetCurrentThreadId());
        const INT_PTR result = ShowCeilingFloorBuilder(doc_.settings);
        UnhookWindowsHookEx(hook);
        return result;
    }

    float saved_[5] = {};
    SoffitMode savedMode_ = SoffitMode::kSeparate;
};

TEST_F(CeilingBuilderTest, TheOfferedValuesComeFromTheSelectedWall) {
    PlanObject* wall = Square();
    wall->Elevation = 10.0f;
    PointAt(wall, 2)->SegmentParams[0] = 80.0f;
    struct Case {
        std::initializer_list<int> selected;
        float lowestTop;
    };
    // Segment 2 (from point 2) is the low one; with no segment picked whole, the lowest of all counts.
    const Case cases[] = {{{0, 1, 2, 3}, 80.0f}, {{0, 1}, 96.0f}, {{2, 3}, 80.0f}, {{1}, 80.0f}};
    for (const Case& c : cases) {
        SetObjectSelected(wall, kDeselectObjects, 0);
        SelectPoints(wall, c.selected);
        ASSERT_TRUE(CollectBuilderOutline());
        EXPECT_EQ(BuilderWall(), wall);
        const CeilingBuilderValues v = CeilingBuilderState();
        EXPECT_FLOAT_EQ(v.floorElevation, 10.0f);
        EXPECT_FLOAT_EQ(v.floorExtension, -2.0f);
        EXPECT_FLOAT_EQ(v.ceilingExtension, -2.0f);
        EXPECT_FLOAT_EQ(v.ceilingElevation, c.lowestTop + 10.0f);
        EXPECT_FLOAT_EQ(v.soffitElevation, c.lowestTop + 10.0f);
    }
}

TEST_F(CeilingBuilderTest, NothingIsOfferedWithoutExactlyOneSelectedWallAndARoomSet) {
    PlanObject* first = Square();
    PlanObject* second = Wall(false, {{600, 0}, {800, 0}});
    EXPECT_FALSE(CollectBuilderOutline());
    SetObjectSelected(first, kSelectObjects, 0);
    SetObjectSelected(second, kSelectObjects, 0);
    EXPECT_FALSE(CollectBuilderOutline());
    SetObjectSelected(second, kDeselectObjects, 0);
    EXPECT_TRUE(CollectBuilderOutline());
    RoomSet* rooms = Floor(0)->Rooms;
    Floor(0)->Rooms = nullptr;
    EXPECT_FALSE(CollectBuilderOutline());
    EXPECT_EQ(Run({{}, {}, IDOK}), 0);
    EXPECT_TRUE(g_Script.shown.empty());
    Floor(0)->Rooms = rooms;
}

TEST_F(CeilingBuilderTest, ExtensionsMoveTheSlabEdgeOutOrInWhateverTheWallsWinding) {
    for (bool reversed : {false, true}) {
        PlanObject* wall = reversed ? Wall(true, {{0, 400}, {400, 400}, {400, 0}, {0, 0}}) : Square();
        const double wallArea = PlanOutlineArea(wall);
        ASSERT_EQ(BuildCeilingFloor(wall, true, 12.0f, 0.0f, 10.0f, true, 12.0f, 96.0f, -10.0f), 2);
        const std::vector<const PlanObject*> slabs = Slabs(Floor(0));
        ASSERT_EQ(slabs.size(), 2u);
        SCOPED_TRACE(reversed);
        EXPECT_GT(PlanOutlineArea(slabs[0]), wallArea);
        EXPECT_LT(PlanOutlineArea(slabs[1]), wallArea);
        EXPECT_FLOAT_EQ(slabs[1]->Elevation, 96.0f);
        EXPECT_FLOAT_EQ(slabs[1]->Params[2], 12.0f);
        EXPECT_EQ(slabs[0]->Material2, 1700);
        EXPECT_EQ(slabs[0]->FirstPoint->Material, 1700);
        EXPECT_TRUE(IsObjectSelected(slabs[0]));
        for (const PlanObject* slab : slabs) {
            FreePlanObject(const_cast<PlanObject*>(slab));
        }
        FreePlanObject(wall);
    }
}

TEST_F(CeilingBuilderTest, SoffitsFollowTheSelectedSegmentsSeparateOrJoined) {
    struct Case {
        std::initializer_list<int> selected;
        SoffitMode mode;
        std::vector<int32_t> pointCounts;
    };
    const Case cases[] = {
        {{0, 1, 2}, SoffitMode::kSeparate, {4, 4}},
        {{0, 1, 2}, SoffitMode::kJoin, {6}},
        {{0, 1, 3}, SoffitMode::kSeparate, {4, 4}},
        {{3, 0, 1}, SoffitMode::kJoin, {6}},  // the run goes on through the closing segment
        {{0, 2}, SoffitMode::kJoin, {}},
    };
    for (const Case& c : cases) {
        PlanObject* wall = Square();
        SelectPoints(wall, c.selected);
        const int made = BuildSoffits(wall, 3.0f, 96.0f, 18.0f, c.mode);
        std::vector<int32_t> counts;
        for (const PlanObject* slab : Slabs(Floor(0))) {
            counts.push_back(slab->PointCount);
            EXPECT_FLOAT_EQ(slab->Elevation, 96.0f);
            EXPECT_FLOAT_EQ(slab->Params[2], 3.0f);
            EXPECT_EQ(slab->Material2, 0);
            FreePlanObject(const_cast<PlanObject*>(slab));
        }
        EXPECT_EQ(made, (int)c.pointCounts.size());
        EXPECT_EQ(counts, c.pointCounts);
        FreePlanObject(wall);
    }
    PlanObject* line = Wall(false, {{0, 0}, {400, 0}});
    SelectPoints(line, {0, 1});
    EXPECT_EQ(BuildSoffits(line, 3.0f, 96.0f, 18.0f, SoffitMode::kSeparate), 0);
    PlanObject* square = Square();
    SelectPoints(square, {0, 1});
    EXPECT_EQ(BuildSoffits(square, 3.0f, 96.0f, 0.0f, SoffitMode::kSeparate), 0);
    EXPECT_EQ(CountKind(Floor(0), ObjectKind::Floor), 0);
}

TEST_F(CeilingBuilderTest, TheDialogBuildsWhatIsTickedAndKeepsItsValuesForTheNextOpening) {
    PlanObject* wall = Square();
    SetObjectSelected(wall, kSelectObjects, 0);
    ASSERT_EQ(Run({{IDC_BUILD_FLOOR}, {}, IDOK}), 1);
    ASSERT_EQ(g_Script.shown.size(), 9u);
    EXPECT_FALSE(g_Script.floorEnabled);
    EXPECT_EQ(g_Script.shown[0], "1'-0\"");
    EXPECT_EQ(g_Script.shown[4], "8'-0\"");
    EXPECT_EQ(g_Script.shown[8], "1'-6\"");
    std::vector<const PlanObject*> slabs = Slabs(Floor(0));
    ASSERT_EQ(slabs.size(), 1u);
    EXPECT_TRUE(slabs[0]->Closed);
    EXPECT_EQ(slabs[0]->Material2, 1700);
    EXPECT_FLOAT_EQ(slabs[0]->Elevation, wall->Elevation);
    EXPECT_FALSE(IsObjectSelected(wall));

    // Soffits joined and thinner; the next opening offers the same and changes nothing on Cancel.
    SetObjectSelected(wall, kSelectObjects, 0);
    ASSERT_EQ(Run({{IDC_BUILD_SOFFITS, IDC_JOIN_SOFFITS}, {{IDC_SOFFIT_THICKNESS_FIELD, "5"}}, IDOK}), 1);
    EXPECT_EQ(g_SoffitMode, SoffitMode::kJoin);
    EXPECT_FLOAT_EQ(CeilingBuilderState().soffitThickness, 5.0f);
    const int afterSoffits = CountKind(Floor(0), ObjectKind::Floor);
    EXPECT_EQ(afterSoffits, 2);
    SetObjectSelected(wall, kSelectObjects, 0);
    EXPECT_EQ(Run({{IDC_BUILD_CEILING}, {}, IDCANCEL}), 0);
    char five[kMeasureTextSize];
    FormatLength(5.0f, five);
    EXPECT_EQ(g_Script.shown[6], five);
    EXPECT_EQ(CountKind(Floor(0), ObjectKind::Floor), afterSoffits);
}

} // namespace
