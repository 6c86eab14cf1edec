// The stretch an attachment takes on a wall section where the user points.
#include <gtest/gtest.h>

#include "../../plan/wall_fixture.h"
#include "building/walls/wall_spans.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"

namespace {

// Checks where an attachment's two ends fall on a wall section running from (0, 0) to (100, 0).
// Before each test SetUp builds that section and stores the room and range that
// AttachmentClearance gives for it; the later tests pass these on to the span calls. The ends
// first and second are both input and output: an end flagged as kept must already hold its
// position when the call is made.
class WallSpansTest : public WallTest {
protected:
    void SetUp() override {
        WallTest::SetUp();
        wall_ = Wall(false, {{0, 0}, {100, 0}});
        s_ = wall_->FirstPoint;
        e_ = s_->Next;
        room_ = AttachmentClearance(0, 0, s_, e_, &rangeStart_, &rangeEnd_);
    }

    PlanObject* wall_ = nullptr;
    PathPoint* s_ = nullptr;
    PathPoint* e_ = nullptr;
    float room_ = 0, rangeStart_ = 0, rangeEnd_ = 0;
};

TEST_F(WallSpansTest, TheRoomOfASectionIsItsLengthAndFiveBeyond) {
    EXPECT_EQ(105.0f, room_);
    EXPECT_EQ(0.0f, rangeStart_);
    EXPECT_EQ(100.0f, rangeEnd_);
    // Seven is neither 0 nor 100, the range written for the full section, so finding it afterwards
    // shows the output was left alone.
    float a = 7, b = 7;
    EXPECT_EQ(0.0f, AttachmentClearance(0, 0, s_, nullptr, &a, &b));
    EXPECT_EQ(7.0f, a) << "nothing is set without a point";
}

TEST_F(WallSpansTest, ASpanCentresOnTheCursorAndKeepsTwoFromTheSectionsEnds) {
    struct Case {
        float cursor, width;
        float first, second;
        const char* why;
    };
    // Width 30 at cursor 10 would run from -5 to 25, so it shifts by 7 to 2 and 32. Width 120 at
    // cursor 90 would run from 30 to 150, so it shifts back by 52 to -22 and 98.
    const Case cases[] = {
        {50, 30, 35, 65, "centred on the cursor"},
        {10, 30, 2, 32, "pushed off the start"},
        {95, 30, 68, 98, "pushed off the end"},
        {10, 120, 2, 122, "wider than the section near its start: it runs past the end"},
        {90, 120, -22, 98, "near its end: it starts before the start"},
    };
    for (const Case& c : cases) {
        const float size[2] = {c.width, 0};
        float first[2], second[2];
        SpanAtDistance(s_, e_, size, room_, rangeStart_, rangeEnd_, c.cursor, 0, first, second, 0, 0);
        EXPECT_FLOAT_EQ(c.first, first[0]) << c.why;
        EXPECT_FLOAT_EQ(c.second, second[0]) << c.why;
    }
}

TEST_F(WallSpansTest, ResizingByOneEndKeepsTheLeastWidth) {
    // With one end kept this width is not imposed: the spans below come out 18, 40 and 30 wide.
    const float size[2] = {30, 0};
    float first[2] = {40, 0};
    float second[2] = {70, 0};
    // The second end follows the cursor back past the kept first end: it stops 18 beyond it.
    SpanAtFoot(s_, e_, size, room_, rangeStart_, rangeEnd_, 20, 5, first, second, 1, 0, nullptr);
    EXPECT_FLOAT_EQ(58.0f, second[0]);
    EXPECT_FLOAT_EQ(40.0f, first[0]) << "the kept end stays";
    // The calls share first and second, so their order counts. This one leaves second at 80, and
    // the last call takes its least width of 30 from there to reach 50, although the cursor is at
    // 75.
    SpanAtFoot(s_, e_, size, room_, rangeStart_, rangeEnd_, 80, 5, first, second, 1, 0, nullptr);
    EXPECT_FLOAT_EQ(80.0f, second[0]);
    // And the first end, with the second kept, at least 18 before it (or the least width given).
    SpanAtFootMinWidth(s_, e_, size, room_, rangeStart_, rangeEnd_, 75, 5, first, second, 0, 1, 30, nullptr);
    EXPECT_FLOAT_EQ(50.0f, first[0]);
}

TEST_F(WallSpansTest, FootSpansReportTheSideAndMiddleAndWallDimensionsTheirDepth) {
    // Not const as in the other tests, because SpanForWallDimension writes the depth into size[1].
    float size[2] = {20, 0};
    float first[2], second[2];
    SpanSide side = {};
    SpanAtFoot(s_, e_, size, room_, rangeStart_, rangeEnd_, 50, -30, first, second, 0, 0, &side);
    EXPECT_EQ(1, side.side) << "above the wall on screen is its +90 degrees side";
    EXPECT_FLOAT_EQ(50.0f, side.midpoint[0]);
    EXPECT_FLOAT_EQ(0.0f, side.angle);
    SpanAtFoot(s_, e_, size, room_, rangeStart_, rangeEnd_, 50, 30, first, second, 0, 0, &side);
    EXPECT_EQ(0, side.side);

    // Half the width of 20 taken off the cursor's 40.5 gives the first end at 30.5.
    SpanForWallDimension(s_, e_, size, room_, rangeStart_, rangeEnd_, 40.5f, 77.25f, first, second, 0, 0, &side);
    EXPECT_FLOAT_EQ(77.25f, size[1]) << "the depth runs from the foot to the cursor, fractions kept";
    EXPECT_FLOAT_EQ(30.5f, first[0]);
}

} // namespace
