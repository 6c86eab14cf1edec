// Joining walls end to end, merging points left in line, and the segment values of new and
// reversed wall points.
#include <gtest/gtest.h>

#include "../../plan/wall_fixture.h"
#include "building/walls/wall_joins.h"
#include "building/walls/wall_points.h"
#include "building/walls/wall_regeneration.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_selection.h"
#include "core/records/layers.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"

namespace {

// Checks how walls are joined, closed, straightened and reversed, down to the point that holds
// each value. A segment's style, faces and heights live on the point that starts it, and a door's
// record names the two points of its segment, so joining, reversing or removing points has to move
// both kinds of data. Mark and Hang plant known values first, and the tests look for them on the
// surviving points afterwards. A successful JoinWallEnds frees one of its two walls, so whatever a
// test needs from the absorbed wall is captured before the call.
class WallJoinsTest : public WallTest {
protected:
    // Marks a segment's values so that a test can follow them: its top style and the two faces.
    static void Mark(PathPoint* p, int32_t style, int32_t faceA, int32_t faceB, float height1, float height2) {
        p->SegmentInt = style;
        p->Material = faceA;
        p->Material2 = faceB;
        p->SegmentParams[kWallHeight1] = height1;
        p->SegmentParams[kWallHeight2] = height2;
    }
    static std::vector<PlanXY> Points(const PlanObject* wall) { return RowXY(wall, -1); }
};

// B survives and A's points follow its last point. That point started no segment while B was open,
// so it has to take over the values of A's first point, which goes away in the join.
TEST_F(WallJoinsTest, JoiningAFirstPointToALastPointKeepsTheJoinedSegmentsValuesAndItems) {
    PlanObject* a = Wall(false, {{0, 0}, {0, 100}, {100, 100}});
    PlanObject* b = Wall(false, {{-100, 0}, {0, 0}});
    a->Subkind = kSubkindExteriorWall;
    Mark(a->FirstPoint, 2, 111, 222, 90, 95);
    PlanObject* door = Hang(a, ObjectKind::Door, 0, 0, 40, 20);
    // Taken before the join, because A cannot be asked for its points afterwards. The check on
    // segmentEnd below also shows that A's own points are moved over, not copied.
    PathPoint* second = PointAt(a, 1);
    EXPECT_EQ(b, JoinWallEnds(a, a->FirstPoint, b, LastPathPoint(b)));
    EXPECT_EQ("", DifferenceXY({{-100, 0}, {0, 0}, {0, 100}, {100, 100}}, Points(b)));
    EXPECT_EQ(1, CountList(Floor(0)->FirstObject)) << "the absorbed wall is gone";
    EXPECT_EQ(kSubkindExteriorWall, b->Subkind) << "a perimeter wall stays one";
    EXPECT_EQ(2, PointAt(b, 1)->SegmentInt) << "the joined point starts A's first segment";
    EXPECT_EQ(111, PointAt(b, 1)->Material);
    ASSERT_EQ(door, b->FirstChild);
    EXPECT_EQ(b, door->Parent);
    EXPECT_EQ(PointAt(b, 1), RecordOf(door)->segmentStart);
    EXPECT_EQ(second, RecordOf(door)->segmentEnd);
    EXPECT_NE(nullptr, WallBandOutline(b));
    // CheckLayerLinks returns text describing what it found; empty text means the links are in
    // order, and otherwise the text becomes the failure message.
    EXPECT_EQ(0, CheckLayerLinks(Floor(0)).size()) << CheckLayerLinks(Floor(0));
}

// Two first points can only meet if one wall is turned round. A runs backwards in front of B, so
// each segment of A now starts at the point that used to end it, and its values must move there,
// mirrored by the rules of ReversedTopStyle.
TEST_F(WallJoinsTest, JoiningTwoFirstPointsReversesTheAbsorbedWallWithItsValuesAndItems) {
    PlanObject* a = Wall(false, {{0, 0}, {0, 100}, {100, 100}});
    PlanObject* b = Wall(false, {{0, 0}, {-100, 0}});
    Mark(a->FirstPoint, 2, 111, 222, 90, 95);
    Mark(PointAt(a, 1), 5, 333, 444, 80, 85);
    PlanObject* door = Hang(a, ObjectKind::Door, 0, 0, 30, 20);
    PathPoint* second = PointAt(a, 1);
    EXPECT_EQ(b, JoinWallEnds(a, a->FirstPoint, b, b->FirstPoint));
    EXPECT_EQ("", DifferenceXY({{100, 100}, {0, 100}, {0, 0}, {-100, 0}}, Points(b)));
    // The segment (0, 100) to (0, 0) was A's first, walked the other way.
    EXPECT_EQ(3, second->SegmentInt);
    EXPECT_EQ(222, second->Material) << "its faces change places";
    EXPECT_EQ(111, second->Material2);
    // The segment (100, 100) to (0, 100) was A's second: style 5 becomes 6, its heights exchange.
    EXPECT_EQ(6, b->FirstPoint->SegmentInt);
    EXPECT_EQ(85.0f, b->FirstPoint->SegmentParams[kWallHeight1]);
    EXPECT_EQ(80.0f, b->FirstPoint->SegmentParams[kWallHeight2]);
    // The door turns with its section: it now runs from the second point to the joined point.
    EXPECT_EQ(second, RecordOf(door)->segmentStart);
    EXPECT_EQ(PointAt(b, 2), RecordOf(door)->segmentEnd);
    // Distances now count from the other end of the 100 long segment: 100 - 30 = 70. With a width
    // of 20 the door still spans y = 20 to 40, only its ends are listed in the opposite order.
    EXPECT_EQ(70.0f, RecordOf(door)->offset);
    EXPECT_EQ(1, RecordOf(door)->flip);
    EXPECT_EQ("", DifferenceXY({{0, 40}, {0, 20}}, RowXY(door, -1))) << "the door has not moved";
}

// The one pairing of ends in which the first argument survives; in the other three JoinWallEnds
// returns the second wall. Nothing is reversed, so style 7 and the door's record pass over as they
// were.
TEST_F(WallJoinsTest, JoiningALastPointToAFirstPointKeepsTheFirstWall) {
    PlanObject* a = Wall(false, {{-100, 0}, {0, 0}});
    PlanObject* b = Wall(false, {{0, 0}, {0, 100}, {100, 100}});
    b->Subkind = kSubkindExteriorWall;
    Mark(b->FirstPoint, 7, 111, 222, 90, 95);
    PlanObject* door = Hang(b, ObjectKind::Door, 0, 0, 40, 20);
    EXPECT_EQ(a, JoinWallEnds(a, LastPathPoint(a), b, b->FirstPoint));
    EXPECT_EQ("", DifferenceXY({{-100, 0}, {0, 0}, {0, 100}, {100, 100}}, Points(a)));
    EXPECT_EQ(kSubkindExteriorWall, a->Subkind);
    EXPECT_EQ(7, PointAt(a, 1)->SegmentInt);
    EXPECT_EQ(a, door->Parent);
    EXPECT_EQ(PointAt(a, 1), RecordOf(door)->segmentStart);
}

// A's points are added after B's last point in reverse order. A's segment from (0, 100) to (0, 0)
// was held by (0, 100); walked back it starts at the joined point, with style 2 turned into 3 and
// the faces exchanged.
TEST_F(WallJoinsTest, JoiningTwoLastPointsAppendsTheAbsorbedWallBackwards) {
    PlanObject* a = Wall(false, {{100, 100}, {0, 100}, {0, 0}});
    PlanObject* b = Wall(false, {{-100, 0}, {0, 0}});
    Mark(PointAt(a, 1), 2, 111, 222, 90, 95);
    PathPoint* bLast = LastPathPoint(b);
    EXPECT_EQ(b, JoinWallEnds(a, LastPathPoint(a), b, bLast));
    EXPECT_EQ("", DifferenceXY({{-100, 0}, {0, 0}, {0, 100}, {100, 100}}, Points(b)));
    EXPECT_EQ(3, bLast->SegmentInt) << "A's last segment walked back starts at the joined point";
    EXPECT_EQ(222, bLast->Material);
}

// A refused join returns the second wall, just as most successful ones do, so the result does not
// tell whether anything was joined. The wall and point counts do.
TEST_F(WallJoinsTest, InnerPointsAndClosedWallsAreNeverJoined) {
    PlanObject* a = Wall(false, {{0, 0}, {0, 100}, {100, 100}});
    PlanObject* b = Wall(false, {{-100, 0}, {0, 0}});
    PlanObject* closed = Wall(true, {{200, 0}, {300, 0}, {300, 100}});
    EXPECT_EQ(b, JoinWallEnds(a, PointAt(a, 1), b, LastPathPoint(b)));
    EXPECT_EQ(closed, JoinWallEnds(a, a->FirstPoint, closed, closed->FirstPoint));
    EXPECT_EQ(3, CountList(Floor(0)->FirstObject));
    EXPECT_EQ(3, a->PointCount);
    EXPECT_EQ(2, b->PointCount);
    EXPECT_EQ(3, closed->PointCount);
}

// The ends lie 3 and 2 apart in x and y, and neither position is kept. The line y = 0 of the first
// wall and the line x = 103 of the second cross at (103, 0), which becomes the shared corner.
TEST_F(WallJoinsTest, AnEndDroppedOnAFreeEndJoinsWhereTheEndSegmentsMeet) {
    PlanObject* wall = Wall(false, {{0, 0}, {100, 0}});
    PlanObject* other = Wall(false, {{103, 2}, {103, 100}});
    EXPECT_EQ(wall, JoinWallEndAtHit(wall, LastPathPoint(wall), other, other->FirstPoint));
    EXPECT_EQ("", DifferenceXY({{0, 0}, {103, 0}, {103, 100}}, Points(wall))) << "squared at their lines' crossing";
    EXPECT_EQ(1, CountList(Floor(0)->FirstObject));

    // An inner point is no free end.
    PlanObject* third = Wall(false, {{300, 0}, {400, 0}, {400, 100}});
    // Here the first wall is returned although nothing is joined, unlike a refusal by
    // JoinWallEnds.
    EXPECT_EQ(wall, JoinWallEndAtHit(wall, LastPathPoint(wall), third, PointAt(third, 1)));
    EXPECT_EQ(2, CountList(Floor(0)->FirstObject));
}

// The end at (0, 3) is dropped rather than kept as a fifth corner 3 away from the first point. The
// segment it ended then runs from (0, 100) to the first point.
TEST_F(WallJoinsTest, AnEndDroppedOnItsOwnOtherEndClosesTheWall) {
    PlanObject* wall = Wall(false, {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 3}});
    PathPoint* corner = PointAt(wall, 3);
    // Hung on the segment that ends at the point about to go, so its record would be left naming a
    // freed point if closing did not redirect it.
    PlanObject* door = Hang(wall, ObjectKind::Door, 0, 3, 50, 20);
    EXPECT_EQ(wall, JoinWallEndAtHit(wall, LastPathPoint(wall), wall, wall->FirstPoint));
    EXPECT_EQ(1, wall->Closed);
    EXPECT_EQ("", DifferenceXY({{0, 0}, {100, 0}, {100, 100}, {0, 100}}, Points(wall)));
    EXPECT_EQ(corner, RecordOf(door)->segmentStart);
    EXPECT_EQ(wall->FirstPoint, RecordOf(door)->segmentEnd) << "the closing segment ends at the first point";
    EXPECT_EQ(ObjectKind::ClosedWallOutline, WallBandOutline(wall)->Kind);

    // A wall of two points never closes on itself.
    PlanObject* two = Wall(false, {{0, 300}, {100, 300}});
    // Closing removes one point, which would leave this wall with a single one.
    JoinWallEndAtHit(two, two->FirstPoint, two, LastPathPoint(two));
    EXPECT_EQ(0, two->Closed);
    EXPECT_EQ(2, two->PointCount);
}

// Runs the search for a wall end near the given one, then the join itself. The reach is 5 + 4 = 9,
// so a wall starting 7 away is found although it lies outside the pick radius, and one 30 away is
// not.
TEST_F(WallJoinsTest, AnEndIsJoinedToTheWallEndFoundUnderItInTheView) {
    // The view shows plan units one to a pixel; the search reaches the pick radius and 4 more.
    CurrentDesignSettings()->PickRadius = 5;
    struct Case {
        float otherStart;
        bool otherInner; // the end lies on an inner point of the other wall
        bool joined;
        const char* why;
    };
    const Case cases[] = {
        {100, false, true, "on the other wall's first point"},
        {107, false, true, "within the widened reach"},
        {130, false, false, "too far"},
        {100, true, false, "on an inner point"},
    };
    float y = 0;
    for (const Case& c : cases) {
        // Keeps the walls of earlier cases, which stay on the floor, out of reach of this case's
        // search.
        y += 500; // each case far from the others
        PlanObject* arc = Wall(false, {{0, y}, {50, y - 30}, {100, y}});
        // With otherInner set, the other wall's free ends are 40 and 100 from the arc's end, so
        // its inner point is the only one within reach.
        PlanObject* other = c.otherInner ? Wall(false, {{60, y}, {c.otherStart, y}, {c.otherStart, y + 100}})
                                         : Wall(false, {{c.otherStart, y}, {c.otherStart + 100, y}});
        const int before = CountList(Floor(0)->FirstObject);
        EXPECT_EQ(arc, JoinCurvedWallEnd(arc, LastPathPoint(arc))) << c.why;
        EXPECT_EQ(c.joined ? before - 1 : before, CountList(Floor(0)->FirstObject)) << c.why;
        // The arc's 3 points and the other wall's 2 share one after a join: 3 + 2 - 1 = 4.
        EXPECT_EQ(c.joined ? 4 : 3, arc->PointCount) << c.why;
        // After a join the other wall has been absorbed and freed, so other may only be read when
        // the case expects no join.
        if (!c.joined) {
            EXPECT_EQ(c.otherInner ? 3 : 2, other->PointCount) << c.why;
        }
    }

    // An arc come round to its own start closes, its duplicate end point gone; either end finds
    // the other.
    for (const bool fromFirst : {true, false}) {
        y += 500;
        // The last point is about 2.2 from the first, well within reach. Closing drops it, leaving
        // 4 of the 5 points.
        PlanObject* ring = Wall(false, {{0, y}, {100, y}, {100, y + 100}, {0, y + 100}, {2, y + 1}});
        EXPECT_EQ(ring, JoinCurvedWallEnd(ring, fromFirst ? ring->FirstPoint : LastPathPoint(ring)));
        EXPECT_EQ(1, ring->Closed) << fromFirst;
        EXPECT_EQ(4, ring->PointCount) << fromFirst;
    }
}

// A point goes when the direction changes by less than 2 degrees there or turns straight back.
// With the middle at (100, 0), an end at (200, 1.5) turns by about 0.9 degrees and is merged,
// while (200, 5) turns by about 2.9 and stays.
TEST_F(WallJoinsTest, PointsLeftInLineOrTurnedBackAreMergedAndItemsKeepTheirPlaces) {
    struct Case {
        PlanXY middle, end;
        int removed;
        const char* why;
    };
    const Case cases[] = {
        {{100, 0}, {200, 0}, 1, "straight on"},
        {{100, 0}, {200, 1.5f}, 1, "under 2 degrees"},
        {{100, 0}, {200, 5}, 0, "3 degrees"},
        {{100, 0}, {50, 0}, 1, "turned back on itself"},
        {{100, 0}, {100, 100}, 0, "a corner"},
    };
    for (const Case& c : cases) {
        PlanObject* wall = Wall(false, {{0, 0}, c.middle, c.end});
        EXPECT_EQ(c.removed, MergeCollinearWallPoints(wall)) << c.why;
        EXPECT_EQ(3 - c.removed, wall->PointCount) << c.why;
        // Empties the floor between cases; wall must not be used after this.
        FreeLayerObjects(Floor(0));
    }

    // A door on the second segment keeps its place when the point before it goes.
    PlanObject* wall = Wall(false, {{0, 0}, {100, 0}, {200, 0}});
    PlanObject* door = Hang(wall, ObjectKind::Door, 0, 1, 50, 20);
    EXPECT_EQ(1, MergeCollinearWallPoints(wall));
    EXPECT_EQ(wall->FirstPoint, RecordOf(door)->segmentStart);
    // The offset grows by the length of the segment merged in front of it: 100 + 50 = 150. Its
    // record must also leave the removed point for the wall's first one.
    EXPECT_EQ(150.0f, RecordOf(door)->offset);
    EXPECT_EQ("", DifferenceXY({{140, 0}, {160, 0}}, RowXY(door, -1)));

    // A curved wall's chord points stay.
    PlanObject* curved = Wall(false, {{0, 300}, {100, 300}, {200, 300}});
    // These points are exactly in line, so only the segment kind keeps the middle one from being
    // merged.
    PointAt(curved, 1)->SegmentKind = 10;
    EXPECT_EQ(0, MergeCollinearWallPoints(curved));
}

// The first point (50, 0) lies between the last point and the second, so it can be found in line
// only by looking across the closing segment. Once it goes, the list begins at (100, 0) and the
// bottom side becomes the closing segment from (0, 0).
TEST_F(WallJoinsTest, AClosedWallLosesAFirstPointThatLiesInLine) {
    PlanObject* wall = Wall(true, {{50, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}});
    PlanObject* door = Hang(wall, ObjectKind::Door, 0, 0, 20, 10);
    EXPECT_EQ(1, MergeCollinearWallPoints(wall));
    EXPECT_EQ("", DifferenceXY({{100, 0}, {100, 100}, {0, 100}, {0, 0}}, Points(wall)));
    EXPECT_EQ(LastPathPoint(wall), RecordOf(door)->segmentStart) << "its section now starts at (0, 0)";
    // The door stood 20 beyond (50, 0), at x = 70, and the section is now measured from x = 0.
    EXPECT_EQ(70.0f, RecordOf(door)->offset);
}

TEST_F(WallJoinsTest, NewWallsTakeTheirToolsValues) {
    struct Case {
        int16_t tool;
        int32_t subkind;
        int32_t planBits;
        uint16_t interior;
    };
    doc_.settings->WallOptionB = 1;
    for (const Case& c : {Case{kWallTool, 54, 1, 0}, Case{kWallToolCustomLength, 54, 1, 0},
                          Case{kInteriorWallTool, 0, 2, 1}, Case{kRetainingWallTool, 0, 128, 1}}) {
        // Starts as a polyline outside any floor, which shows that ApplyNewWallFields sets the
        // kind itself, and which is why the loop has to free it.
        PlanObject* wall = Outline(nullptr, ObjectKind::Polyline, false, {{0, 0, 0}});
        ApplyNewWallFields(wall, c.tool, doc_.settings);
        EXPECT_EQ(ObjectKind::Wall, wall->Kind);
        EXPECT_EQ(c.subkind, wall->Subkind) << c.tool;
        EXPECT_EQ(c.planBits, wall->PlanBits) << c.tool;
        // The red part of the accent colour serves as a flag here: 1 for interior and retaining
        // walls, 0 for perimeter walls.
        EXPECT_EQ(c.interior, wall->AccentColour.Red) << c.tool;
        EXPECT_EQ(4.0f, wall->LineWidth);
        EXPECT_EQ(1700, wall->Material);
        EXPECT_EQ(c.subkind ? 12.0f : 0.0f, wall->Params[3]) << c.tool;
        FreePlanObject(wall);
    }
    PlanObject* wall = Wall(false, {{0, 0}, {10, 0}});
    PathPoint* p = wall->FirstPoint;
    ApplyNewWallPointDefaults(p, 1, doc_.settings);
    EXPECT_EQ(1410, p->Material);
    EXPECT_EQ(1410, p->Material2);
    EXPECT_EQ(96.0f, p->SegmentParams[kWallHeight1]);
    EXPECT_EQ(120.0f, p->SegmentParams[kWallHeight2]);
    EXPECT_EQ(168.0f, p->SegmentParams[kWallHeight3]);
    EXPECT_EQ(10.0f, p->SegmentParams[kWallPitch1]);
    EXPECT_EQ(1, p->SegmentOption2);
    EXPECT_EQ((int32_t)p->Serial, p->Link1);
}

// Reversing twice gives back the first style: 2 and 3, 5 and 6, 8 and 10, 9 and 11 form pairs, and
// the others stand for themselves. The flag tells whether the two heights must be exchanged as
// well, as with style 5 in the join of two first points.
TEST_F(WallJoinsTest, ReversedTopStylesMirrorTheSegment) {
    struct Case {
        int32_t style, reversed;
        bool swaps;
    };
    const Case cases[] = {{0, 0, false}, {1, 1, true},  {2, 3, false}, {3, 2, false},  {4, 4, true},   {5, 6, true},
                          {6, 5, true},  {7, 7, true},  {8, 10, false}, {9, 11, false}, {10, 8, false}, {11, 9, false}};
    for (const Case& c : cases) {
        // Starts at the opposite of the expected answer, so a call that leaves the flag unwritten
        // fails.
        bool swaps = !c.swaps;
        EXPECT_EQ(c.reversed, ReversedTopStyle(c.style, &swaps)) << c.style;
        EXPECT_EQ(c.swaps, swaps) << c.style;
    }
}

} // namespace
