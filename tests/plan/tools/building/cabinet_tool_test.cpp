// The Cabinet and Outdoor Cabinet tools: the definition a chosen style reads and the style a
// free-standing cabinet is built as; island and outdoor cabinets set down on the floor; wall
// cabinets hung on a pressed wall section, refused on a section too short, and the placement alert
// for a press on anything but a wall.
#include <gtest/gtest.h>

#include <string>

#include "../../alert_answers.h"
#include "../../free_items_fixture.h"
#include "../../wall_fixture.h"
#include "core/app/app_state.h"
#include "core/edits/selection.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/ids/tool_phases.h"
#include "core/records/layers.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "plan/tools/building/cabinet_tool.h"
#include "plan/tools/tool_track.h"
#include "shell/alert_box_ids.h"
#include "support/message_box_script.h"

namespace {

constexpr int kComponentPlacementAlert = 6;

std::vector<PlanXY> PointsXY(const PlanObject* obj) {
    std::vector<PlanXY> xy;
    for (const PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        xy.push_back({p->X, p->Y});
    }
    return xy;
}

class CabinetToolTest : public FreeItemsTest {
protected:
    void SetUp() override {
        FreeItemsTest::SetUp();
        g_alerts.clear();
        g_dontShowAgain = false;
        hook_ = SetWindowsHookExA(WH_CBT, AnswerAlert, nullptr, GetCurrentThreadId());
        g_App.alertFlags[kComponentPlacementAlert] = 1;
    }
    void TearDown() override {
        UnhookWindowsHookEx(hook_);
        FreeItemsTest::TearDown();
    }

    float Display(float inches) const { return PlanUnitsToDisplay(inches, doc_.settings, false); }

    // A press of the tool on the wall's first section at the window point, released there.
    void PressOnSection(int16_t tool, PlanObject* wall, POINT at) {
        HitSegment(wall, wall->FirstPoint, wall->FirstPoint->Next);
        Use(tool, at, {at}, at);
    }

    // The handler's press and release at the plan point with the scripted pick as the press's
    // pick: what the tool does with a pick on any object (the press routing finds only walls for
    // it).
    void UsePicked(int16_t tool, float x, float y) {
        g_App.currentToolId = tool;
        g_PressHit = scriptedHit;
        g_PressHit.hit = 1;
        g_ToolPress.nothingMade = 0;
        CabinetTool(x, 0.0f, y, kToolPress);
        CabinetTool(x, 0.0f, y, kToolRelease);
    }

    static std::vector<PlanObject*> Members(const PlanObject* wall) {
        std::vector<PlanObject*> found;
        for (PlanObject* m = wall->FirstChild; m; m = m->Next) {
            found.push_back(m);
        }
        return found;
    }

    HHOOK hook_ = nullptr;
};

TEST_F(CabinetToolTest, AChosenStyleReadsItsFamilysDefinitionAndIslandsAreBuiltAsTheirTool) {
    const struct {
        int16_t chosen;
        int32_t baseStyle;
        int16_t variant;
    } definitions[] = {
        {0, 4002, 0},       {-1, 4002, 0},      {4004, 4002, 0},    {4012, 4002, 0},    {4018, 4002, 0},
        {4006, 4006, 4006}, {4007, 4007, 4007}, {4008, 4000, 4008}, {4011, 4000, 4011}, {4017, 4000, 4017},
        {4031, 4000, 4031}, {4033, 4000, 4033}, {4036, 4000, 4036}, {4039, 4000, 4039}, {4009, 4001, 4009},
        {4015, 4005, 4015}, {4016, 4005, 4016}, {4035, 4035, 0},    {4037, 4037, 0},    {4002, 4002, 0},
    };
    for (const auto& d : definitions) {
        const CabinetDefinitionChoice choice = CabinetDefinitionFor(d.chosen);
        EXPECT_EQ(d.baseStyle, choice.baseStyle) << d.chosen;
        EXPECT_EQ(d.variant, choice.variant) << d.chosen;
    }
    const struct {
        int16_t tool, chosen;
        int32_t style;
    } styles[] = {
        {kCabinetTool, 0, 4004},           {kCabinetTool, 4033, 4004},
        {kCabinetTool, 4012, 4004},        {kOutdoorCabinetTool, 0, 4000},
        {kOutdoorCabinetTool, -1, 4000},   {kOutdoorCabinetTool, 4004, 4000},
        {kOutdoorCabinetTool, 4012, 4000}, {kOutdoorCabinetTool, 4018, 4000},
        {kOutdoorCabinetTool, 4033, 4033},
    };
    for (const auto& s : styles) {
        EXPECT_EQ(s.style, FreeCabinetStyle(s.tool, s.chosen)) << s.tool << " " << s.chosen;
    }
    // The footprint is the definition's: a side burner is 14 long (no catalog in the library
    // folder: the defaults); without a library folder, and so without a definition, 30 by 24.
    float width = 0.0f, depth = 0.0f;
    CabinetFootprint(kCabinetTool, 4033, doc_.settings, &width, &depth);
    EXPECT_FLOAT_EQ(Display(14.0f), width);
    EXPECT_FLOAT_EQ(Display(24.0f), depth);
    char* library = g_App.sharedDataFolder;
    g_App.sharedDataFolder = nullptr;
    CabinetFootprint(kCabinetTool, 4033, doc_.settings, &width, &depth);
    g_App.sharedDataFolder = library;
    EXPECT_FLOAT_EQ(Display(30.0f), width);
    EXPECT_FLOAT_EQ(Display(24.0f), depth);
}

TEST_F(CabinetToolTest, AReleaseOnTheFloorSetsDownAnIslandOrOutdoorCabinetCentredThere) {
    const struct {
        int16_t tool;
        int32_t planBits;
        int32_t mark;
        const char* caption;
        float length, depth; // the definition's (the defaults: no catalog in the library folder)
    } cases[] = {{kCabinetTool, 2, 0, "Cabinet Tool", 48.0f, 24.0f},
                 {kOutdoorCabinetTool, 128, 227, "Outdoor Cabinet Tool", 30.0f, 24.0f}};
    for (const auto& c : cases) {
        // The outline takes the size of the cabinet's definition: its first edge, placed 15 inches
        // below the release point, stays, and the rest follows behind it.
        const float e = Display(c.length / 2.0f), f = Display(c.depth / 2.0f), edge = Display(15.0f);
        const size_t before = Objects().size();
        Use(c.tool, {180, 140}, {{190, 145}}, {200, 150});
        const auto objects = Objects();
        ASSERT_EQ(before + 1, objects.size()) << c.tool;
        const PlanObject* cabinet = objects.back();
        EXPECT_EQ(ObjectKind::IslandCabinet, cabinet->Kind);
        EXPECT_EQ(136, cabinet->Subkind);
        EXPECT_EQ(c.planBits, cabinet->PlanBits);
        EXPECT_EQ(c.mark, cabinet->IntParams[0]);
        EXPECT_TRUE(cabinet->Closed);
        EXPECT_EQ(doc_.settings->RoofColor.Red, cabinet->LineColour.Red) << "the cabinet colour";
        EXPECT_EQ(65535, cabinet->FillColour.Red) << "no fill";
        const std::vector<PlanXY> corners = {{200 - e, 150 + edge}, {200 + e, 150 + edge},
                                             {200 + e, 150 + edge - 2 * f}, {200 - e, 150 + edge - 2 * f}};
        EXPECT_EQ("", DifferenceXY(corners, PointsXY(cabinet))) << c.tool;
        EXPECT_FALSE(IsObjectSelected(cabinet));
        EXPECT_EQ(c.caption, LastUndoCaption());
    }
    EXPECT_EQ("", CheckLayerLinks(doc_.activeLayer));
}

TEST_F(CabinetToolTest, TheCabinetToolSetsNothingDownOnAnObjectTheOutdoorToolDoes) {
    PlanObject* rect = DetailRectangle(100, 100, 300, 200);
    HitBody(rect);
    UsePicked(kCabinetTool, 200, 150);
    EXPECT_EQ(1u, Objects().size());
    EXPECT_EQ(1, g_ToolPress.nothingMade) << "no undo step";
    UsePicked(kOutdoorCabinetTool, 200, 150);
    ASSERT_EQ(2u, Objects().size());
    EXPECT_EQ(128, Objects()[1]->PlanBits);
    EXPECT_TRUE(g_alerts.empty()) << "a release on an object is no press on a wall";
}

TEST_F(CabinetToolTest, APressOnAWallSectionHangsAWallCabinetOnTheFace) {
    PlanObject* wall = AddTestWall(doc_.activeLayer, false, {{100, 200}, {400, 200}});
    PressOnSection(kCabinetTool, wall, {250, 210});

    const auto members = Members(wall);
    ASSERT_EQ(1u, members.size());
    PlanObject* cabinet = members[0];
    const float width = Display(30.0f), depth = Display(24.0f), half = Display(4.0f) / 2.0f;
    EXPECT_EQ(ObjectKind::WallCabinet, cabinet->Kind);
    EXPECT_EQ(136, cabinet->Subkind);
    EXPECT_EQ(2, cabinet->PlanBits);
    EXPECT_EQ(wall, cabinet->Parent);
    EXPECT_EQ(doc_.activeLayer, cabinet->Layer);
    const OpeningRecord* record = OpeningRecordOf(cabinet);
    ASSERT_NE(nullptr, record);
    EXPECT_EQ(136, record->ownerKind);
    EXPECT_EQ(wall->FirstPoint, record->segmentStart);
    EXPECT_EQ(wall->FirstPoint->Next, record->segmentEnd);
    EXPECT_FLOAT_EQ(width, record->width);
    EXPECT_FLOAT_EQ(depth, record->height);
    EXPECT_FLOAT_EQ(300.0f, record->offset + record->offsetEnd);
    EXPECT_EQ(1, record->optionB);
    EXPECT_FLOAT_EQ(2.0f, record->trimWidth);
    EXPECT_EQ(2207, record->sideATexture);
    EXPECT_EQ(2207, record->sideBTexture);
    EXPECT_EQ(100, record->sideATextureWidth);
    // Its two points lie on a face of the wall, the span centred `offset` along the section.
    ASSERT_EQ(2, cabinet->PointCount);
    // (The press snaps onto the wall; the face is the one the drag ended on: flip 1 is the side at
    // the section's angle + 90 degrees, below the centre line here.)
    const float face = 200 + (record->flip ? half : -half);
    const std::vector<PlanXY> ends = {{100 + record->offset - width / 2, face},
                                      {100 + record->offset + width / 2, face}};
    EXPECT_EQ("", DifferenceXY(ends, PointsXY(cabinet)));
    EXPECT_FALSE(IsObjectSelected(cabinet));
    EXPECT_EQ(1u, Objects().size()) << "no island cabinet at the release";
    EXPECT_EQ("Cabinet Tool", LastUndoCaption());
}

TEST_F(CabinetToolTest, ASectionShorterThanTheCabinetLessFiveIsRefused) {
    const float width = Display(30.0f);
    PlanObject* exact = AddTestWall(doc_.activeLayer, false, {{100, 100}, {100 + width - 5.0f, 100}});
    PlanObject* shorter = AddTestWall(doc_.activeLayer, false, {{100, 300}, {100 + width - 6.0f, 300}});
    MessageBoxScript boxes;
    boxes.AnswerAllWith(IDOK);
    PressOnSection(kCabinetTool, shorter, {120, 300});
    EXPECT_TRUE(Members(shorter).empty());
    ASSERT_EQ(1u, boxes.Shown().size());
    EXPECT_EQ("The wall section is not wide enough for this component.  Please click-and-drag on a longer wall "
              "section to place this component.",
              boxes.Shown()[0].text);
    EXPECT_EQ((UINT)(MB_OK | MB_ICONINFORMATION | MB_TASKMODAL), boxes.Shown()[0].type);
    PressOnSection(kCabinetTool, exact, {120, 100});
    EXPECT_EQ(1u, Members(exact).size());
    EXPECT_EQ(1u, boxes.Shown().size());
}

TEST_F(CabinetToolTest, APressOnAnythingButAWallShowsTheAlertUntilTheUserSwitchesItOff) {
    PlanObject* line = Outline(ObjectKind::Polyline, false, {{100, 0, 100}, {300, 0, 100}});
    HitSegment(line, line->FirstPoint, line->FirstPoint->Next);
    g_dontShowAgain = true;
    UsePicked(kCabinetTool, 200, 100);
    ASSERT_EQ(1u, g_alerts.size());
    EXPECT_EQ("Please click-and-drag on a wall section to place this component.", g_alerts[0]);
    EXPECT_EQ(0, g_App.alertFlags[kComponentPlacementAlert]);
    UsePicked(kCabinetTool, 200, 100);
    EXPECT_EQ(1u, g_alerts.size()) << "switched off, the next miss is silent";
    EXPECT_EQ(1u, Objects().size());
    EXPECT_EQ(1, g_ToolPress.nothingMade);
}

} // namespace
