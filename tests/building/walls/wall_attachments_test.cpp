// Fitting doors, windows and wall symbols to their sections, and trimming wall ends to the walls
// they run into.
#include <gtest/gtest.h>

#include <cmath>

#include "../../plan/wall_fixture.h"
#include "building/walls/wall_attachments.h"
#include "building/walls/wall_dimensions.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_generation.h"
#include "core/records/layers.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "support/message_box_script.h"

namespace {

// These tests hang doors, windows and symbols on walls, run a fit, and check which items stayed,
// where their points went and what the user was told. A fit that removes an item shows a message
// box, so a script that answers it is set up before such a fit. The later tests cover shifting the
// items of one section, trimming a wall's end to the wall it meets, and putting off the measuring
// of wall dimensions until a batch ends.
class WallAttachmentsTest : public WallTest {};

// Three limits show in the cases: the span may not start before 0, may not end beyond 105, and
// must be narrower than 105. At offset 52.5 a width of 104.9 runs from 0.05 to 104.95 and fits,
// while a width of 105 runs from 0 to 105 and is refused for its width alone.
TEST_F(WallAttachmentsTest, AnAttachmentFitsWhileItsSpanLiesWithinTheSectionAndFiveBeyond) {
    // The section is 100 long, so its room is 105.
    struct Case {
        float offset, width;
        bool fits;
        const char* why;
    };
    const Case cases[] = {
        {50, 104.9f, false, "the centre must lie at least half the width from the start"},
        {52.5f, 104.9f, true, "the widest that fits, overhanging the far end"},
        {52.5f, 105, false, "a width equal to the room does not fit"},
        {14, 30, false, "the centre nearer the start than half the width"},
        {15, 30, true, "starting exactly at the section's start"},
        {90, 30, true, "overhanging the far end by 5"},
        {90.5f, 30, false, "overhanging it by 5.5"},
    };
    for (const Case& c : cases) {
        // Every case gets a wall of its own, so the child count starts from nothing.
        PlanObject* wall = Wall(false, {{0, 0}, {100, 0}});
        PlanObject* window = Hang(wall, ObjectKind::Window, 0, 0, c.offset, c.width);
        MessageBoxScript boxes;
        boxes.AnswerAllWith(IDOK);
        const int16_t removed = FitWallAttachments(wall);
        EXPECT_EQ(c.fits ? 0 : 1, removed) << c.why;
        EXPECT_EQ(c.fits ? 1 : 0, CountList(wall->FirstChild)) << c.why;
        EXPECT_EQ(c.fits ? 0u : 1u, boxes.Shown().size()) << c.why;
        // The record is read only when the window stayed. Its offsetEnd is measured from the
        // centre to the section's far end, so offset 52.5 gives 47.5.
        if (c.fits) {
            EXPECT_FLOAT_EQ(100 - c.offset, RecordOf(window)->offsetEnd) << c.why;
        }
    }
}

TEST_F(WallAttachmentsTest, RemovalsOfOneFitShareOneMessageAndWallDimensionsGoUncounted) {
    PlanObject* wall = Wall(false, {{0, 0}, {100, 0}});
    // This door would start at 10 - 15 = -5, and the window after it would end at 95 + 15 = 110,
    // so both go. The last door spans 40 to 60 and stays.
    Hang(wall, ObjectKind::Door, 0, 0, 10, 30);
    Hang(wall, ObjectKind::Window, 0, 0, 95, 30);
    Hang(wall, ObjectKind::Door, 0, 0, 50, 20);
    MessageBoxScript boxes;
    boxes.AnswerAllWith(IDOK);
    EXPECT_EQ(2, FitWallAttachments(wall));
    ASSERT_EQ(1u, boxes.Shown().size());
    EXPECT_EQ(kAttachmentsRemovedText, boxes.Shown()[0].text);
    EXPECT_EQ(1, CountList(wall->FirstChild));

    // A wall dimension that no longer fits goes without a word.
    Hang(wall, ObjectKind::WallSymbol, kSubkindWallDimension, 0, 5, 30, 3);
    // The dimension would start at 5 - 15 = -10 and is removed, but the result counts only
    // removals the user is told about. The one child left is the door.
    EXPECT_EQ(0, FitWallAttachments(wall));
    EXPECT_EQ(1u, boxes.Shown().size());
    EXPECT_EQ(1, CountList(wall->FirstChild));
}

TEST_F(WallAttachmentsTest, DoorsLieOnTheCentreLineAndOtherItemsOnTheFaceTheyFace) {
    // A wall along x, 8 thick: its faces are at y = -4 (flip 1, +90 degrees on screen) and y = 4.
    PlanObject* wall = Wall(false, {{0, 0}, {200, 0}});
    PlanObject* door = Hang(wall, ObjectKind::Door, 0, 0, 50, 30, 3);
    RecordOf(door)->height = 80;
    PlanObject* symbol = Hang(wall, ObjectKind::WallSymbol, 60, 0, 100, 20, 3);
    // On the plan a symbol's height serves as its depth out from the wall.
    RecordOf(symbol)->height = 12;
    RecordOf(symbol)->flip = 1;
    PlanObject* sink = Hang(wall, ObjectKind::WallSymbol, 91, 0, 150, 20, 3);
    RecordOf(sink)->height = 12;
    RecordOf(sink)->swingOrOffset = 3;
    PlanObject* accessory = Hang(wall, ObjectKind::Accessory, 157, 0, 30, 10, 3);
    RecordOf(accessory)->swingOrOffset = 1;  // 2 display units: less than the least reach of 6
    EXPECT_EQ(0, FitWallAttachments(wall));

    // The first two points are the centre plus and minus half the width, 50 - 15 and 50 + 15, and
    // the third sits at the centre.
    EXPECT_EQ("", DifferenceXY({{35, 0}, {65, 0}, {50, 80}}, RowXY(door, -1)))
        << "on the centre line; the third point reaches its height out to the side at -90 degrees";
    EXPECT_EQ("", DifferenceXY({{90, -4}, {110, -4}, {100, -12}}, RowXY(symbol, -1)))
        << "on the face it faces, its depth out from the centre line";
    // The reach is 12 + 3 = 15, counted from the centre line and not from the face at y = 4.
    EXPECT_EQ("", DifferenceXY({{140, 4}, {160, 4}, {150, 15}}, RowXY(sink, -1)))
        << "a plumbing fixture reaches out by its wall offset too";
    // Here the reach is counted from the face: 4 + 6 = 10.
    EXPECT_EQ("", DifferenceXY({{25, 4}, {35, 4}, {30, 10}}, RowXY(accessory, -1)))
        << "an accessory stands at least 6 off its face";
    for (const PlanObject* item : {door, symbol, sink, accessory}) {
        EXPECT_EQ(0.0f, item->FirstPoint->Height);
        EXPECT_EQ(3, item->PointCount);
    }
}

TEST_F(WallAttachmentsTest, AFitKeepsThePointCountOfItemsWithMorePoints) {
    PlanObject* wall = Wall(false, {{0, 0}, {100, 0}});
    // The items fitted above have three points. A fourth must not be lost from the count, or
    // PointCount and the linked list would disagree.
    PlanObject* window = Hang(wall, ObjectKind::Window, 0, 0, 50, 30, 4);
    FitWallAttachments(wall);
    EXPECT_EQ(4, window->PointCount) << "the count must keep matching the list";
    EXPECT_EQ(0, CheckLayerLinks(Floor(0)).size()) << CheckLayerLinks(Floor(0));
}

TEST_F(WallAttachmentsTest, FittingOneAttachmentReportsWhetherItStayed) {
    PlanObject* wall = Wall(false, {{0, 0}, {100, 0}});
    PlanObject* window = Hang(wall, ObjectKind::Window, 0, 0, 50, 30);
    EXPECT_TRUE(FitWallAttachment(window, 1));

    // A width of 200 is more than the section's room of 105, so the window can no longer stay.
    RecordOf(window)->width = 200;
    MessageBoxScript boxes;
    boxes.AnswerAllWith(IDOK);
    EXPECT_FALSE(FitWallAttachment(window, 1));
    EXPECT_EQ(1u, boxes.Shown().size());
    EXPECT_EQ(nullptr, wall->FirstChild);

    // A wall dimension that no longer fits is gone too, silently; the fit must not go on with it.
    PlanObject* dimension = Hang(wall, ObjectKind::WallSymbol, kSubkindWallDimension, 0, 5, 30, 3);
    // The result is false even though no message appears, so a caller must go by the result and
    // not by the message.
    EXPECT_FALSE(FitWallAttachment(dimension, 1));
    EXPECT_EQ(1u, boxes.Shown().size());
    EXPECT_EQ(nullptr, wall->FirstChild);
}

TEST_F(WallAttachmentsTest, ShiftingASectionMovesOnlyTheItemsMeasuredFromThatPoint) {
    PlanObject* wall = Wall(false, {{0, 0}, {100, 0}, {200, 0}});
    PlanObject* first = Hang(wall, ObjectKind::Door, 0, 0, 40, 20);
    // This door hangs on section 1, so its offset is measured from the wall's second point.
    PlanObject* second = Hang(wall, ObjectKind::Door, 0, 1, 40, 20);
    // Shifting by 15 takes the first door from 40 to 55.
    ShiftSectionAttachments(wall, wall->FirstPoint, 15);
    EXPECT_EQ(55.0f, RecordOf(first)->offset);
    EXPECT_EQ(40.0f, RecordOf(second)->offset);
}

TEST_F(WallAttachmentsTest, AWallEndIsTrimmedToTheFaceOfTheWallItRunsInto) {
    // A crossing wall along x = 200, 8 thick: its near face is at x = 196.
    struct Case {
        float endX, endY;
        float expectedX, expectedY;
        const char* why;
    };
    const Case cases[] = {
        {180, 0, 196, 0, "stopping 20 short, the end is carried to the face"},
        {170, 0, 170, 0, "stopping 30 short, it is left alone"},
        {230, 0, 196, 0, "running through, it is pulled back to the face"},
        {181, 0.5f, 196, 0, "a nearly square wall stays square"},
    };
    for (const Case& c : cases) {
        Wall(false, {{200, -100}, {200, 100}});
        PlanObject* wall = Wall(false, {{0, 0}, {c.endX, c.endY}});
        // The call must return true exactly when the end has moved.
        EXPECT_EQ(c.expectedX != c.endX || c.expectedY != c.endY,
                  SnapWallEndToWall(wall->FirstPoint, wall->FirstPoint->Next, Floor(0)))
            << c.why;
        EXPECT_NEAR(c.expectedX, wall->FirstPoint->Next->X, 0.001f) << c.why;
        // Y is compared exactly: in the last case 0.5 has to become 0, not merely come close to
        // it.
        EXPECT_EQ(c.expectedY, wall->FirstPoint->Next->Y) << c.why;
        // Without this, the crossing wall and the wall just trimmed would still be on the floor
        // for the next case to run into.
        FreeLayerObjects(Floor(0));
    }

    // A crossing less than 24 from the segment's other point leaves the end alone.
    Wall(false, {{200, -100}, {200, 100}});
    // The crossing lies at most 20 from the start at x = 180, so the end stays at 210 although it
    // runs through the other wall.
    PlanObject* shortWall = Wall(false, {{180, 0}, {210, 0}});
    EXPECT_FALSE(SnapWallEndToWall(shortWall->FirstPoint, shortWall->FirstPoint->Next, Floor(0)));
    EXPECT_EQ(210.0f, shortWall->FirstPoint->Next->X);
}

TEST_F(WallAttachmentsTest, ABatchMeasuresTheWallDimensionsOnceAtItsEnd) {
    PlanObject* wall = Wall(false, {{0, 0}, {200, 0}});
    Wall(false, {{0, -100}, {200, -100}});
    PlanObject* dimension = Hang(wall, ObjectKind::WallSymbol, kSubkindWallDimension, 0, 100, 30, 3);
    // Flip 1 turns the dimension towards negative y, where the second wall lies.
    RecordOf(dimension)->flip = 1;
    // 50 is deliberately not the real distance, so any measuring would show as a change.
    RecordOf(dimension)->height = 50;
    BeginWallFitBatch();
    FitWallAttachments(wall);
    EXPECT_EQ(50.0f, RecordOf(dimension)->height) << "not measured inside the batch";
    // Batches nest: this inner pair opens and closes without ending the outer batch, and only the
    // outermost end measures.
    BeginWallFitBatch();
    EndWallFitBatch();
    EXPECT_EQ(50.0f, RecordOf(dimension)->height) << "nor at the end of a nested one";
    EndWallFitBatch();
    // 100 is the distance between the two centre lines, at y = 0 and y = -100. Between the faces
    // of walls 8 thick it would be 92.
    EXPECT_EQ(100.0f, RecordOf(dimension)->height) << "measured when the batch ends";
    EndWallFitBatch();  // an unmatched end is ignored
}

} // namespace
