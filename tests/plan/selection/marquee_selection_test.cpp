// Rectangle selection: wall points one by one, other objects only when wholly inside, a roof's
// openings without their roof, and what the plans and the filter hide.
#include <gtest/gtest.h>

#include <vector>

#include "core/edits/selection.h"
#include "core/edits/selection_filter.h"
#include "core/geometry/object_bounds.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "outline_fixture.h"
#include "plan/selection/marquee_selection.h"
#include "support/ctrl_key_script.h"

namespace {

// Puts objects at known places, drags one rectangle over the floors and checks which points end up
// selected. Shown and Square prepare an object's plan bit and extents, and Marquee passes its
// rectangle to SelectInRectOnFloors without redrawing. Selections stay on the objects between
// calls, so within a test each marquee works on what the earlier ones left. The filter follows the
// Ctrl key, which tests hold through ctrl_ or replace through selectionFilterCtrlReader.
class MarqueeSelectionTest : public OutlineTest {
protected:
    void SetUp() override {
        OutlineTest::SetUp();
        g_App.currentToolId = kSelectObjectsTool;
    }
    PlanObject* Shown(PlanObject* obj) {
        obj->PlanBits = 2;
        UpdateObjectBoundsAll(obj);
        return obj;
    }
    PlanObject* Square(int left, int top, int size) {
        const float l = (float)left, t = (float)top, r = (float)(left + size), b = (float)(top + size);
        return Shown(Outline(ObjectKind::Polygon, true, {{l, 0, t}, {r, 0, t}, {r, 0, b}, {l, 0, b}}));
    }
    // Left and top belong to the rectangle, right and bottom do not, as usual for a RECT. A point
    // at x = 300 is therefore outside a marquee that ends at 300.
    void Marquee(int left, int top, int right, int bottom, int8_t mode = kSelectObjects) {
        const RECT rect = {left, top, right, bottom};
        SelectInRectOnFloors(doc_.firstLayer, &rect, mode, 0);
    }
    CtrlKeyScript ctrl_;
};

TEST_F(MarqueeSelectionTest, WallsAreTakenPointByPointEvenToDeselect) {
    PlanObject* wall = Shown(Outline(ObjectKind::Wall, false, {{100, 0, 100}, {300, 0, 100}, {300, 0, 300}}));
    // Of the three wall points only (100, 100) is inside, yet the wall as a whole counts as
    // selected and becomes the last selected object.
    Marquee(50, 50, 150, 150);
    EXPECT_EQ(1, wall->FirstPoint->Selected);
    EXPECT_EQ(0, wall->FirstPoint->Next->Selected);
    EXPECT_TRUE(IsObjectSelected(wall));
    EXPECT_EQ(wall->Serial, lastSelectedSerial);
    // The third point, at (300, 300), was not selected before and is afterwards, although the mode
    // is deselect. Walls do not follow the mode as the square in the next test does.
    Marquee(250, 250, 350, 350, kDeselectObjects);
    EXPECT_EQ(1, wall->FirstPoint->Next->Next->Selected);
    // The right and bottom edges are outside.
    Marquee(50, 50, 300, 300);
    EXPECT_EQ(0, wall->FirstPoint->Next->Selected);
}

TEST_F(MarqueeSelectionTest, OtherObjectsMustLieInsideWithTwoPixelsToSpare) {
    PlanObject* square = Square(100, 100, 100);
    // The square spans 100 to 200. A margin of 1 at the left and top is too little and 98 is
    // enough; at the right and bottom 203 serves both times.
    Marquee(99, 99, 203, 203);
    EXPECT_FALSE(IsObjectSelected(square));
    Marquee(98, 98, 203, 203);
    EXPECT_TRUE(IsObjectSelected(square));
    EXPECT_EQ(square->Serial, lastSelectedSerial);
    Marquee(0, 0, 400, 400, kDeselectObjects);
    EXPECT_FALSE(IsObjectSelected(square));
}

TEST_F(MarqueeSelectionTest, ARoofTooLargeLeavesItsSkylightToTheMarquee) {
    PlanObject* roof = Shown(Outline(ObjectKind::Roof, true, {{50, 0, 50}, {450, 0, 50}, {450, 0, 400}, {50, 0, 400}}));
    PlanObject* skylight =
        Shown(Member(roof, ObjectKind::Skylight, true, {{150, 0, 150}, {200, 0, 150}, {200, 0, 200}, {150, 0, 200}}));
    // The roof spans 50 to 450 and does not fit, but its skylight at 150 to 200 does. A member is
    // judged by its own extents even when its host is refused.
    Marquee(100, 100, 300, 300);
    EXPECT_FALSE(HasSelectedPoint(roof));
    EXPECT_TRUE(IsObjectSelected(skylight));
    Marquee(0, 0, 500, 450);
    EXPECT_TRUE(AllPointsSelected(roof));
}

TEST_F(MarqueeSelectionTest, HiddenAndFilteredObjectsAreLeftAlone) {
    PlanObject* hidden = Square(100, 100, 50);
    hidden->PlanBits = 0x40;   // the Deck plan, not shown
    PlanObject* wall = Shown(Outline(ObjectKind::Wall, false, {{100, 0, 250}, {150, 0, 250}}));
    PlanObject* square = Square(200, 100, 50);
    PlanObject* upstairs = Shown(Outline(Floor(1), ObjectKind::Polygon, true, {{100, 0, 300}, {150, 0, 300}, {150, 0, 350}, {100, 0, 350}}));
    // No filter option is checked, so Ctrl refuses the wall but still lets the square through. All
    // four objects fit in the rectangle below, so position explains none of the misses.
    ctrl_.Hold(true);
    Marquee(0, 0, 400, 400);
    EXPECT_FALSE(IsObjectSelected(hidden));
    EXPECT_FALSE(IsObjectSelected(wall));
    EXPECT_TRUE(IsObjectSelected(square));
    // A floor that is not active is left alone too.
    EXPECT_FALSE(IsObjectSelected(upstairs));
}

// Kept outside the test because the lambda that counts must capture nothing to convert to a plain
// function pointer.
int g_ctrlReads = 0;

TEST_F(MarqueeSelectionTest, AMarqueeAsksForCtrlOnceAndFiltersEveryObjectByThatAnswer) {
    std::vector<PlanObject*> squares;
    for (int i = 0; i < 20; ++i) {
        // Twenty squares of 10, 15 apart, end at x = 305 and so fit in the marquee with room to
        // spare.
        squares.push_back(Square(10 + i * 15, 10, 10));
    }
    PlanObject* wall = Shown(Outline(ObjectKind::Wall, false, {{10, 0, 100}, {150, 0, 100}}));
    bool (*saved)() = selectionFilterCtrlReader;
    g_ctrlReads = 0;
    selectionFilterCtrlReader = [] {
        ++g_ctrlReads;
        return true;
    };
    Marquee(0, 0, 400, 400);
    // Put back before the first check, so the counting reader cannot stay in place for later
    // tests. The checks then judge the 21 objects against a single reading.
    selectionFilterCtrlReader = saved;
    EXPECT_EQ(1, g_ctrlReads);
    for (PlanObject* square : squares) {
        EXPECT_TRUE(IsObjectSelected(square));
    }
    // Ctrl was held all through: the walls are filtered as with Ctrl read object by object.
    EXPECT_FALSE(IsObjectSelected(wall));
}

} // namespace
