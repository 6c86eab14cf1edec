// Wall accessories: the panel an accessory stands as, and the matching of selected accessories to
// a door or window.
#include <gtest/gtest.h>

#include "building/openings/wall_accessories.h"
#include "building/walls/wall_attachment_parts.h"
#include "core/ids/object_kinds.h"
#include "core/records/layers.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "opening_fixture.h"
#include "support/message_box_script.h"

namespace {

// Checks two paths an accessory can take: a rebuild that turns its record into a single flat
// panel, and a fit to a door or window that resizes the selected accessories or removes them. Each
// test hangs its items on a fresh wall through the fixture, then reads back the records, the
// generated parts or the wall's child list. The panel test has to ask for the rebuild itself after
// editing the record, while the fit leaves its accessories already rebuilt.
class WallAccessoriesTest : public OpeningTest {
  protected:
    // Height 30 and elevation 10 are fixed, so the tests vary only place, width and selection. The
    // selection mark sits on the first path point, not on the object.
    PlanObject* Accessory(PlanObject* wall, float offset, float width, bool selected) {
        PlanObject* accessory = Place(wall, ObjectKind::Accessory, 0, offset, width, 30.0f, 10.0f);
        accessory->FirstPoint->Selected = selected ? 1 : 0;
        return accessory;
    }
};

TEST_F(WallAccessoriesTest, APanelStandsItsWallOffsetOffTheSpanOnTheChosenSideWearingItsFirstMaterial) {
    // P at x 85 and Q at 115; 2 inches of wall offset are 4 display units, toward +y unflipped.
    struct Case {
        float offsetInches;
        uint8_t flip;
        std::vector<PartPoint> points;
    };
    // Heights grow downward: the lower row is at -10 (the elevation) and the upper at -40 (10 +
    // 30). Flipping negates y and also reverses each row, from Q to P into P to Q.
    const Case cases[] = {
        {0.0f, 0, {{115, -10, 0}, {85, -10, 0}, {115, -40, 0}, {85, -40, 0}}},
        {2.0f, 0, {{115, -10, 4}, {85, -10, 4}, {115, -40, 4}, {85, -40, 4}}},
        {2.0f, 1, {{85, -10, -4}, {115, -10, -4}, {85, -40, -4}, {115, -40, -4}}},
    };
    for (const Case& c : cases) {
        // This wall is 12 units thick, yet a zero offset expects y 0: the offset counts from the
        // centre line, not from the wall's face.
        PlanObject* wall = StraightWall(6.0f);
        PlanObject* accessory = Accessory(wall, 100.0f, 30.0f, false);
        accessory->Material2 = 2301;
        accessory->Colour2 = {0x1000, 0x2000, 0x3000};
        Record(accessory)->swingOrOffset = c.offsetInches;
        Record(accessory)->flip = c.flip;
        RegenerateWallAttachment(accessory);
        const std::vector<PartDump> parts = DumpItemParts(accessory);
        ASSERT_EQ(1u, parts.size());
        EXPECT_EQ(ObjectKind::OpenPart, parts[0].kind);
        EXPECT_EQ(2, parts[0].rows);
        EXPECT_EQ(c.points, parts[0].points) << Describe(parts);
        const PlanObject* panel = Record(accessory)->generatedParts;
        // Open along its rows and across them, the two rows of two points stay a single sheet.
        EXPECT_EQ(0, panel->Closed);
        EXPECT_EQ(0, panel->RowsClosed);
        EXPECT_EQ(2301, panel->Material2);
        for (const PathPoint* p = panel->FirstPoint; p; p = p->Next) {
            EXPECT_EQ(2301, p->Material);
            EXPECT_EQ(2301, p->Material2);
            EXPECT_EQ(0x2000, p->Colour2.Green);
        }
    }
}

TEST_F(WallAccessoriesTest, SelectedAccessoriesFrameTheOpeningAboveItsHead) {
    PlanObject* wall = StraightWall(4.0f, 600.0f);
    PlanObject* window = Place(wall, ObjectKind::Window, 600, 100.0f, 36.0f, 48.0f, 24.0f);
    // 1.5 inches make 3 display units each side, so the expected width is 36 + 2 * 3 + 4 = 46. The
    // expected elevation, 76, is 4 above the window's head at 24 + 48 = 72.
    Record(window)->trimWidth = 1.5f;
    PlanObject* matched = Accessory(wall, 300.0f, 20.0f, true);
    PlanObject* untouched = Accessory(wall, 450.0f, 20.0f, false);
    PlanObject* otherWall = AddTestWall(Floor(1), false, {{0, 0}, {600, 0}});
    PlanObject* otherFloor = Place(otherWall, ObjectKind::Accessory, 0, 300.0f, 20.0f, 30.0f, 10.0f);
    // Selected like the matched one, so only its being on another floor can keep it at 20.
    otherFloor->FirstPoint->Selected = 1;

    EXPECT_TRUE(FitWallItemsToOpening(window));
    EXPECT_FLOAT_EQ(46.0f, Record(matched)->width);
    EXPECT_FLOAT_EQ(57.0f, Record(matched)->height);
    EXPECT_FLOAT_EQ(76.0f, Record(matched)->elevation);
    // Refitted at its new width and rebuilt.
    ASSERT_NE(nullptr, Record(matched)->generatedParts);
    // The span ends must move with the record's width.
    EXPECT_FLOAT_EQ(46.0f, matched->FirstPoint->Next->X - matched->FirstPoint->X);
    EXPECT_FLOAT_EQ(20.0f, Record(untouched)->width);
    EXPECT_FLOAT_EQ(20.0f, Record(otherFloor)->width);

    // Only doors and windows are matched.
    PlanObject* symbol = Place(wall, ObjectKind::WallSymbol, 0, 200.0f, 20.0f, 20.0f);
    EXPECT_FALSE(FitWallItemsToOpening(symbol));
    EXPECT_FLOAT_EQ(46.0f, Record(matched)->width);
}

TEST_F(WallAccessoriesTest, AccessoriesTooWideForTheirWallAreRemovedOneAfterAnother) {
    PlanObject* wall = StraightWall(4.0f, 100.0f);
    // 90 wide with 6 of trim each side: a 106-wide accessory, more than the section's 105 of room.
    PlanObject* door = Place(wall, ObjectKind::Door, 500, 50.0f, 90.0f, 80.0f);
    Record(door)->trimWidth = 3.0f;
    Accessory(wall, 30.0f, 20.0f, true);
    Accessory(wall, 70.0f, 20.0f, true);
    MessageBoxScript boxes;
    boxes.AnswerAllWith(IDOK);
    EXPECT_TRUE(FitWallItemsToOpening(door));
    int accessories = 0;
    // Counts from the wall's own list, because pointers to removed accessories may no longer be
    // valid.
    for (PlanObject* item = wall->FirstChild; item; item = item->Next) {
        accessories += item->Kind == ObjectKind::Accessory ? 1 : 0;
    }
    EXPECT_EQ(0, accessories);
    EXPECT_FALSE(boxes.Shown().empty());
}

} // namespace
