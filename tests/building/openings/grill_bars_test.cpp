// The grills of standard windows and sliding glass doors: how many bars each way, how wide, and
// where they stand in the opening.
#include <gtest/gtest.h>

#include <cmath>

#include "building/walls/wall_attachment_parts.h"
#include "core/ids/object_kinds.h"
#include "core/records/opening_record.h"
#include "core/records/plan_object.h"
#include "opening_fixture.h"

namespace {

class GrillBarsTest : public OpeningTest {};

// The extent of a bar across its own length: its height span for a horizontal bar, its x span for
// a vertical one (the wall runs along x).
float BarWidth(const PartDump& bar, bool horizontal) {
    float least = 1e9f, greatest = -1e9f;
    for (const PartPoint& p : bar.points) {
        const float v = horizontal ? p.height : p.x;
        least = std::fmin(least, v);
        greatest = std::fmax(greatest, v);
    }
    return greatest - least;
}

TEST_F(GrillBarsTest, BarsAreSixWideOnSlidingDoorsFourAloneAndTwoInAGrid) {
    struct Case {
        int16_t kind, style;
        int16_t vertical, horizontal;
        float width;
    };
    const Case cases[] = {
        {ObjectKind::Window, 600, 0, 1, 4}, {ObjectKind::Window, 600, 1, 0, 4},
        {ObjectKind::Window, 600, 1, 1, 2}, {ObjectKind::Window, 600, 2, 3, 2},
        {ObjectKind::Door, 502, 1, 0, 6},   {ObjectKind::Door, 502, 2, 3, 6},
        {ObjectKind::Window, 600, 0, 0, 0}, {ObjectKind::Window, 600, -1, 2, 2},
    };
    for (const Case& c : cases) {
        PlanObject* wall = StraightWall();
        PlanObject* item = Place(wall, c.kind, c.style, 100.0f, 36.0f, 48.0f);
        Record(item)->optionB = c.vertical;
        Record(item)->optionC = c.horizontal;
        RegenerateWallAttachment(item);
        const std::vector<PartDump> parts = DumpItemParts(item);
        const size_t horizontal = c.horizontal > 0 ? (size_t)c.horizontal : 0;
        const size_t vertical = c.vertical > 0 ? (size_t)c.vertical : 0;
        ASSERT_EQ(1 + horizontal + vertical, parts.size()) << c.vertical << "," << c.horizontal;
        for (size_t i = 1; i < parts.size(); i++) {
            const bool isHorizontal = i <= horizontal;
            EXPECT_EQ(ObjectKind::BarPart, parts[i].kind);
            EXPECT_EQ(1, parts[i].rows);
            EXPECT_EQ(4u, parts[i].points.size());
            EXPECT_NEAR(c.width, BarWidth(parts[i], isHorizontal), 0.01f)
                << c.style << " " << c.vertical << "," << c.horizontal << " bar " << i;
        }
    }
}

TEST_F(GrillBarsTest, AMeetingRailCrossesTheWholeWidthAtMidHeightInTheMiddlePlane) {
    PlanObject* wall = StraightWall();
    PlanObject* window = Place(wall, ObjectKind::Window, 600, 100.0f, 36.0f, 48.0f, 20.0f);
    RegenerateWallAttachment(window);
    const std::vector<PartDump> parts = DumpItemParts(window);
    ASSERT_EQ(2u, parts.size());
    // Stored in the reverse of the order built: the sill-side edge at Q first.
    const std::vector<PartPoint> rail = {{118, -42, 0}, {118, -46, 0}, {82, -46, 0}, {82, -42, 0}};
    EXPECT_EQ(rail, parts[1].points) << Describe(parts);
}

TEST_F(GrillBarsTest, VerticalBarsStandEvenlyAndHalfAUnitTowardMinusY) {
    PlanObject* wall = StraightWall();
    PlanObject* door = Place(wall, ObjectKind::Door, 502, 100.0f, 60.0f, 80.0f);
    Record(door)->optionB = 2;
    Record(door)->optionC = 0;
    RegenerateWallAttachment(door);
    const std::vector<PartDump> parts = DumpItemParts(door);
    ASSERT_EQ(3u, parts.size());
    // A span from 70 to 130 in three: bars centred at 90 and 110, 6 wide, sill to head.
    const float centres[2] = {90, 110};
    for (int i = 0; i < 2; i++) {
        const PartDump& bar = parts[1 + i];
        float least = 0.0f, greatest = 0.0f;
        HeightRange(bar, &least, &greatest);
        EXPECT_FLOAT_EQ(-80.0f, least);
        EXPECT_FLOAT_EQ(0.0f, greatest);
        float x = 0.0f;
        for (const PartPoint& p : bar.points) {
            EXPECT_FLOAT_EQ(-0.5f, p.y);
            x += p.x / 4.0f;
        }
        EXPECT_NEAR(centres[i], x, 0.01f);
    }
}

} // namespace
