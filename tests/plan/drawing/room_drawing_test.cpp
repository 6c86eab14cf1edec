// The rooms in the plan: tints, foundation strips, labels, selection and the hover highlight.
#include <gtest/gtest.h>

#include <algorithm>

#include "../room_plan_fixture.h"
#include "building/rooms/room_selection.h"
#include "building/rooms/room_sets.h"
#include "core/needs/needs_rooms.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "plan/drawing/room_drawing.h"
#include "plan/view/plan_hover.h"
#include "plan/view/plan_painting.h"
#include "support/ctrl_key_script.h"

namespace {

constexpr COLORREF kTint = RGB(242, 242, 255);
constexpr COLORREF kSelected = RGB(255, 214, 117);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

class RoomDrawingTest : public RoomPlanTest {
protected:
    // A house 520 by 360 with a partition across it at x = 320: two rooms in one outer perimeter
    // whose offset outline stays inside the canvas.
    RoomSet* House() {
        Wall(true, {{60, 60}, {580, 60}, {580, 420}, {60, 420}}, 6.0f);
        Wall(false, {{320, 60}, {320, 420}});
        RoomSet* set = Detect();
        EXPECT_EQ(2, set ? set->roomCount : 0);
        EXPECT_EQ(1, set ? set->regionCount : 0);
        return set;
    }
    void PaintAll() {
        Clear();
        const RECT all = {0, 0, kWidth, kHeight};
        PaintPlanContents(dc_, &all, 1);
    }
    // The least x of the perimeter's offset outline, in whole pixels.
    int OffsetLeft() {
        const Room& region = Floor(0)->Rooms->regions[0];
        float least = 1e9f;
        for (int32_t i = 0; i < region.offsetOutlineCount; i++) {
            least = std::min(least, region.offsetOutline[i].x);
        }
        return (int)least;
    }
    int RedIn(int left, int top, int right, int bottom) const { return CountOf(kRed, left, top, right, bottom); }
};

TEST_F(RoomDrawingTest, TheFloorPlanTintsEveryRoomAndASelectedOneStandsOut) {
    RoomSet* set = House();
    ASSERT_NE(nullptr, set);
    PaintAll();
    SavePicture("rooms_floor_plan");
    EXPECT_EQ(kTint, Pixel(180, 320));
    EXPECT_EQ(kTint, Pixel(460, 320));
    // Outside the house, and on the walls, no tint.
    EXPECT_EQ(0, CountOf(kTint, 0, 0, 50, kHeight));
    EXPECT_EQ(0, RedIn(0, 0, kWidth, kHeight)) << "the foundation strip is the Foundation plan's";

    const int32_t right = FindRoomAtPoint(460, 240);
    ASSERT_GE(right, 0);
    set->rooms[right].selected = 1;
    PaintAll();
    EXPECT_EQ(kSelected, Pixel(460, 320));
    EXPECT_EQ(kTint, Pixel(180, 320));

    // A selected perimeter shows its whole band out to its offset outline, under the rooms' tints
    // (the rooms reach the walls' centre lines).
    set->rooms[right].selected = 0;
    set->regions[0].selected = 1;
    Clear();
    DrawRoomFills(dc_);
    EXPECT_EQ(kSelected, Pixel(57, 240)) << "the outer half of the left wall";
    EXPECT_EQ(kTint, Pixel(460, 240));
    EXPECT_EQ(kTint, Pixel(62, 240));
    EXPECT_EQ(kWhite, Pixel(OffsetLeft() - 3, 240));

    // Printing and a trace image leave the tint out.
    g_App.printMode = 1;
    PaintAll();
    g_App.printMode = 0;
    EXPECT_EQ(0, CountOf(kTint, 0, 0, kWidth, kHeight));
}

TEST_F(RoomDrawingTest, TheFoundationPlanShowsTheStripBothSidesOfTheOuterWalls) {
    RoomSet* set = House();
    ASSERT_NE(nullptr, set);
    Room& region = set->regions[0];
    ASSERT_TRUE(region.outermost);
    ASSERT_GT(region.foundationWidth, 0.0f);
    doc_.settings->CurrentPlanBits = 0x1;
    doc_.settings->VisiblePlans = 0x1;
    PaintAll();
    SavePicture("rooms_foundation_plan");
    // The perimeter runs along the walls' centre lines; the strip's lines lie half its width off
    // them, dashed, on both sides of every wall.
    const int half = (int)(PlanUnitsToDisplay(region.foundationWidth, doc_.settings, false) / 2.0f + 0.5f);
    ASSERT_GT(half, 2);
    EXPECT_GT(RedIn(60 - half - 1, 80, 60 - half + 2, 400), 20) << "outside the left wall";
    EXPECT_GT(RedIn(60 + half - 1, 80, 60 + half + 2, 400), 20) << "inside the left wall";
    EXPECT_GT(RedIn(80, 420 + half - 1, 560, 420 + half + 2), 20) << "below the bottom wall";
    EXPECT_GT(RedIn(580 - half - 1, 80, 580 - half + 2, 400), 20) << "inside the right wall";
    // Nothing between the two lines of a wall, and the partition's T (a vertex between two edges
    // in one line) adds no stray line: every red pixel lies on the strip.
    EXPECT_EQ(0, RedIn(60 - half + 2, 80, 60 + half - 1, 400));
    EXPECT_EQ(0, RedIn(0, 0, kWidth, 60 - half - 1));
    EXPECT_EQ(0, RedIn(60 + half + 2, 60 + half + 2, 580 - half - 1, 420 - half - 1));
    EXPECT_EQ(0, RedIn(580 + half + 2, 0, kWidth, kHeight));

    // No strip for a perimeter without a foundation or inside another one.
    for (auto change : {+[](Room& r) { r.foundationWidth = 0.0f; }, +[](Room& r) { r.outermost = 0; }}) {
        Room saved = region;
        change(region);
        PaintAll();
        region = saved;
        EXPECT_EQ(0, RedIn(0, 0, kWidth, kHeight));
    }
}

TEST_F(RoomDrawingTest, EachRoomLabelShowsItsTextInItsRoom) {
    RoomSet* set = House();
    ASSERT_NE(nullptr, set);
    // The text's pixels (dark, unlike the tint, the walls and the foundation strip) within each
    // label's box.
    auto textIn = [&](const Room& room) {
        const PathPoint* first = room.labelObject->FirstPoint;
        const PathPoint* third = first->Next->Next;
        int count = 0;
        for (int y = (int)std::min(first->Y, third->Y); y <= (int)std::max(first->Y, third->Y); ++y) {
            for (int x = (int)std::min(first->X, third->X); x <= (int)std::max(first->X, third->X); ++x) {
                const COLORREF c = Pixel(x, y);
                count += c != CLR_INVALID && GetRValue(c) < 128 && GetGValue(c) < 128 ? 1 : 0;
            }
        }
        return count;
    };
    for (int32_t i = 0; i < 2; ++i) {
        ASSERT_NE(nullptr, set->rooms[i].labelObject);
    }
    PaintAll();
    SavePicture("rooms_labels");
    EXPECT_GT(textIn(set->rooms[0]), 60);
    EXPECT_GT(textIn(set->rooms[1]), 60);
    // Another floor than the current one, the paper model, or the Foundation plan shows no labels.
    doc_.activeLayer = Floor(1);
    PaintAll();
    doc_.activeLayer = Floor(0);
    EXPECT_EQ(0, textIn(set->rooms[0]));
    doc_.settings->FoldariMode = 1;
    PaintAll();
    doc_.settings->FoldariMode = 0;
    EXPECT_EQ(0, textIn(set->rooms[0]));
    doc_.settings->VisiblePlans = 0x1;
    doc_.settings->CurrentPlanBits = 0x1;
    PaintAll();
    EXPECT_EQ(0, textIn(set->rooms[0]));
}

TEST_F(RoomDrawingTest, AClickSelectsTheRoomUnderItElseThePerimeterOfItsWalls) {
    RoomSet* set = House();
    ASSERT_NE(nullptr, set);
    CtrlKeyScript ctrl;
    const int32_t left = FindRoomAtPoint(180, 240);
    ASSERT_GE(left, 0);
    EXPECT_EQ(-1, FindRegionAtPoint(180, 240)) << "inside a room the perimeter is not picked";
    EXPECT_EQ(0, FindRegionAtPoint(57, 240)) << "on the outer wall";
    EXPECT_EQ(-1, FindRoomAtPoint(57, 240));
    const int outside = OffsetLeft() - 3;
    EXPECT_EQ(-1, FindRegionAtPoint(outside, 240));

    struct Case {
        int x, y;
        bool toggle, ctrl;
        uint8_t rooms, perimeters;   // the filter's boxes
        uint8_t room, region;        // the flags afterwards, from clear
    } cases[] = {
        {180, 240, false, false, 0, 0, 1, 0},
        {57, 240, false, false, 0, 0, 0, 1},
        {outside, 240, false, false, 0, 0, 0, 0},
        {180, 240, false, true, 0, 1, 0, 0},   // Ctrl, "Rooms" unticked: a room click takes nothing
        {180, 240, false, true, 1, 0, 1, 0},
        {57, 240, false, true, 0, 1, 0, 1},
        {57, 240, false, true, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        ClearRoomSelection();
        ctrl.Hold(c.ctrl);
        SelectionFilterFlags[151 - kSelectionFilterFirstId] = c.rooms;
        SelectionFilterFlags[152 - kSelectionFilterFirstId] = c.perimeters;
        SelectRoomAt(c.x, c.y, c.toggle);
        EXPECT_EQ(c.room, set->rooms[left].selected) << c.x << " ctrl " << c.ctrl;
        EXPECT_EQ(c.region, set->regions[0].selected) << c.x << " ctrl " << c.ctrl;
    }
    // Shift toggles; a plain click selects again whatever it was.
    ctrl.Hold(false);
    ClearRoomSelection();
    SelectRoomAt(180, 240, true);
    EXPECT_EQ(1, set->rooms[left].selected);
    SelectRoomAt(180, 240, true);
    EXPECT_EQ(0, set->rooms[left].selected);
    SelectRoomAt(180, 240, false);
    SelectRoomAt(180, 240, false);
    EXPECT_EQ(1, set->rooms[left].selected);
}

TEST_F(RoomDrawingTest, TheHoverTintsTheRoomOrTheWallBandUnderTheMouse) {
    RoomSet* set = House();
    ASSERT_NE(nullptr, set);
    CtrlKeyScript ctrl;
    int16_t kind = 7;
    Clear();
    const int32_t room = HighlightRoomUnderCursor(dc_, 180, 240, &kGlowColours[1], 30, &kGlowColours[0], 1,
                                                  &kind);
    EXPECT_EQ(FindRoomAtPoint(180, 240), room);
    EXPECT_EQ(kHoverRoom, kind);
    // A light wash of the hover colour over the white canvas.
    const COLORREF washed = Pixel(180, 240);
    EXPECT_NE(kWhite, washed);
    EXPECT_GT(GetRValue(washed), 200);
    EXPECT_EQ(255, GetBValue(washed));
    EXPECT_EQ(kWhite, Pixel(460, 240)) << "only the room under the mouse";
    EXPECT_TRUE(IsRoomHoverCurrent(180, 240, room, kHoverRoom));
    EXPECT_FALSE(IsRoomHoverCurrent(460, 240, room, kHoverRoom));
    EXPECT_FALSE(IsRoomHoverCurrent(180, 240, room, kHoverRegion));
    EXPECT_FALSE(IsRoomHoverCurrent(180, 240, 5, kHoverRoom));

    // On the walls: the band between the perimeter's offset outline and its outline; the rooms
    // inside stay as they were.
    Clear();
    EXPECT_EQ(0, HighlightRoomUnderCursor(dc_, 57, 240, &kGlowColours[1], 30, &kGlowColours[0], 1,
                                          &kind));
    EXPECT_EQ(kHoverRegion, kind);
    EXPECT_NE(kWhite, Pixel(57, 240));
    EXPECT_EQ(kWhite, Pixel(180, 240));
    EXPECT_TRUE(IsRoomHoverCurrent(57, 240, 0, kHoverRegion));

    // A selected room, a room the filter refuses, or no colour at all: nothing.
    struct Case {
        bool selected, ctrl;
        bool colours;
    } cases[] = {{true, false, true}, {false, true, true}, {false, false, false}};
    for (const Case& c : cases) {
        Clear();
        set->rooms[room].selected = c.selected;
        ctrl.Hold(c.ctrl);
        kind = 7;
        EXPECT_EQ(-1, HighlightRoomUnderCursor(dc_, 180, 240, c.colours ? &kGlowColours[1] : nullptr, 30,
                                               c.colours ? &kGlowColours[0] : nullptr, 1, &kind));
        EXPECT_EQ(kHoverNone, kind);
        EXPECT_EQ(kWhite, Pixel(180, 240));
    }
}

} // namespace
