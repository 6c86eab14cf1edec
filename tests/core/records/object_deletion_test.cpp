// Deleting objects and wall segments, the members of cut and split segments, and the lookups.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "../member_fixture.h"
#include "core/app/app_state.h"
#include "core/ids/object_kinds.h"
#include "core/records/layers.h"
#include "core/records/object_deletion.h"
#include "core/records/object_lookups.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/records/roof_opening_record.h"
#include "support/fake_textures.h"

namespace {

class DeletionTest : public MemberTest {
protected:
    // Sets the flag on the listed points, counted from 0, and leaves the others as they are, so
    // calls on one object add up.
    static void Select(PlanObject* obj, std::initializer_list<int> indexes) {
        for (int i : indexes) {
            PointAt(obj, i)->Selected = 1;
        }
    }
    // Collects the points themselves and not their coordinates. A list taken before an edit can
    // then show whether the same points were kept and in which order they were linked again.
    static std::vector<PathPoint*> Points(const PlanObject* obj) {
        std::vector<PathPoint*> points;
        for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
            points.push_back(p);
        }
        return points;
    }
};

// A square wall P0 (0, 0), P1 (100, 0), P2 (100, 100), P3 (0, 100), open or closed, with one
// window on each of its segments, the one on the segment from Pi centred 10 + i along it.
TEST_F(DeletionTest, CuttingOneSegmentOpensOrShortensTheWallAndKeepsTheOtherMembers) {
    // Two selected neighbours mark the segment between them. Cutting segment 1-2 of the closed
    // wall makes P2 the new start, giving 2, 3, 0, 1, while cutting the closing segment keeps the
    // order and just opens the wall. In an open wall an end segment takes its outer point along,
    // which would otherwise stand alone. One, three or non-adjacent selected points cut nothing.
    const struct {
        const char* name;
        bool closed;
        std::initializer_list<int> selected;
        std::vector<int> order;    // the original points the wall keeps, in their new order
        bool closedAfter;
        std::vector<int> members;  // the windows left, by the point their segment starts at
    } kCases[] = {
        {"inner segment of a closed wall", true, {1, 2}, {2, 3, 0, 1}, false, {0, 2, 3}},
        {"closing segment", true, {0, 3}, {0, 1, 2, 3}, false, {0, 1, 2}},
        {"first segment of a closed wall", true, {0, 1}, {1, 2, 3, 0}, false, {1, 2, 3}},
        {"first segment of an open wall", false, {0, 1}, {1, 2, 3}, false, {1, 2}},
        {"last segment of an open wall", false, {2, 3}, {0, 1, 2}, false, {0, 1}},
        {"one selected point", false, {1}, {0, 1, 2, 3}, false, {0, 1, 2}},
        {"three selected points", true, {0, 1, 2}, {0, 1, 2, 3}, true, {0, 1, 2, 3}},
        {"points that bound no segment", false, {0, 2}, {0, 1, 2, 3}, false, {0, 1, 2}},
        {"opposite points of a closed wall", true, {1, 3}, {0, 1, 2, 3}, true, {0, 1, 2, 3}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        PlanObject* wall = Outline(ObjectKind::Wall, c.closed, {{0, 0, 0}, {100, 0, 0}, {100, 0, 100}, {0, 0, 100}});
        const std::vector<PathPoint*> original = Points(wall);
        // A closed wall has four segments and an open one three. The offset 10 + i marks each
        // window with the index of its segment, so it can be recognised after the points have been
        // reordered.
        for (int i = 0; i < (c.closed ? 4 : 3); i++) {
            Attach(wall, ObjectKind::Window, i, 10.0f + i, 8);
        }
        Select(wall, c.selected);
        DeletePlanObject(wall);

        // The wall must survive as the same object and stay alone on the floor: none of these cuts
        // may release it or split off a second wall.
        ASSERT_EQ(wall, Floor(0)->FirstObject);
        EXPECT_EQ(nullptr, wall->Next);
        std::vector<PathPoint*> expected;
        for (int i : c.order) {
            expected.push_back(original[i]);
        }
        EXPECT_EQ(expected, Points(wall));
        EXPECT_EQ(c.closedAfter, wall->Closed != 0);
        std::vector<int> members;
        for (PlanObject* m = wall->FirstChild; m; m = m->Next) {
            const OpeningRecord* record = RecordOf(m);
            // Reads the segment index back from the offset, with 0.5 added so that the conversion
            // rounds instead of cutting off: 12 gives 2.5 and so 2.
            const int start = (int)(record->offset - 10.0f + 0.5f);
            members.push_back(start);
            EXPECT_EQ(original[start], record->segmentStart);
            // The remainder covers the closing segment, where the window that starts at P3 ends at
            // P0.
            EXPECT_EQ(original[(start + 1) % 4], record->segmentEnd);
        }
        EXPECT_EQ(c.members, members);
        EXPECT_EQ("", CheckLayerLinks(Floor(0)));
        // Empties the floor again, because the next case expects its own wall to be the first
        // object there.
        FreePlanObject(wall);
    }
}

TEST_F(DeletionTest, CuttingAnInnerSegmentOfAnOpenWallSplitsItInTwo) {
    PlanObject* wall =
        Outline(ObjectKind::Wall, false, {{0, 0, 0}, {100, 0, 0}, {200, 0, 0}, {300, 0, 0}, {400, 0, 0}});
    wall->Subkind = kSubkindExteriorWall;
    const std::vector<PathPoint*> original = Points(wall);
    // One door stands before the cut, one on the segment being cut and one window after it. They
    // cover the three outcomes: staying, being released and moving to the new wall.
    PlanObject* first = Attach(wall, ObjectKind::Door, 0, 50, 30);
    Attach(wall, ObjectKind::Door, 2, 50, 30);
    Attach(wall, ObjectKind::Window, 3, 40, 30);
    Select(wall, {2, 3});
    DeletePlanObject(wall);

    // The original wall keeps its first three points, and the cut runs from x = 200 to x = 300.
    // The selection mark stays on its last point, while the new wall starts with an unselected
    // one.
    EXPECT_EQ((std::vector<PathPoint*>{original[0], original[1], original[2]}), Points(wall));
    EXPECT_EQ(3, wall->PointCount);
    EXPECT_EQ(1, original[2]->Selected);
    ASSERT_EQ(1, CountList(wall->FirstChild));
    EXPECT_EQ(first, wall->FirstChild);
    EXPECT_EQ(original[1], RecordOf(first)->segmentEnd);

    PlanObject* second = wall->Next;
    ASSERT_NE(nullptr, second);
    EXPECT_EQ(ObjectKind::Wall, second->Kind);
    EXPECT_EQ(kSubkindExteriorWall, second->Subkind);
    // The new wall is a separate object, so it needs a serial of its own; otherwise a lookup by
    // serial could not tell the two halves apart.
    EXPECT_NE(wall->Serial, second->Serial);
    EXPECT_EQ((std::vector<float>{300, 400}), Xs(second));
    EXPECT_EQ(0, second->FirstPoint->Selected);
    ASSERT_EQ(1, CountList(second->FirstChild));
    const OpeningRecord* window = RecordOf(second->FirstChild);
    EXPECT_EQ(ObjectKind::Window, second->FirstChild->Kind);
    // The moved window has to refer to points of the new wall. Its offset stays 40, since its
    // segment keeps its start and length.
    EXPECT_EQ(second->FirstPoint, window->segmentStart);
    EXPECT_EQ(second->FirstPoint->Next, window->segmentEnd);
    EXPECT_FLOAT_EQ(40.0f, window->offset);
    EXPECT_EQ("", CheckLayerLinks(Floor(0)));
}

TEST_F(DeletionTest, AWallThatCannotBeCopiedKeepsItsPointsWhenSplit) {
    PlanObject* group = Outline(ObjectKind::Group, false, {});
    group->GroupCode = 4;
    PlanObject* wall = Member(group, ObjectKind::Wall, false, {{0, 0, 0}, {100, 0, 0}, {200, 0, 0}, {300, 0, 0}});
    Attach(wall, ObjectKind::Door, 0, 50, 30);
    Attach(wall, ObjectKind::Door, 1, 50, 30);
    Select(wall, {1, 2});
    DeletePlanObject(wall);
    // Segment 1-2 is an inner one, so the cut needs a second wall for the far half. When there is
    // none, all four points stay and no object appears beside the group, but the door of the cut
    // segment is still removed. The door on segment 0-1 remains.
    EXPECT_EQ(4, wall->PointCount);
    EXPECT_EQ(1, CountList(wall->FirstChild));  // the door of the cut segment is gone
    EXPECT_EQ(group, Floor(0)->FirstObject);
    EXPECT_EQ(nullptr, group->Next);
}

TEST_F(DeletionTest, WallsWithAllPointsSelectedAndOtherObjectsAreReleasedWhole) {
    PlanObject* wall = Outline(ObjectKind::Wall, false, {{0, 0, 0}, {100, 0, 0}});
    Attach(wall, ObjectKind::Door, 0, 50, 30);
    // With both points of a two-point wall selected there would be nothing left to keep, so this
    // is a deletion of the whole wall and not a cut.
    Select(wall, {0, 1});
    PlanObject* group = Outline(ObjectKind::Group, false, {});
    PlanObject* memberWall = Member(group, ObjectKind::Wall, false, {{0, 0, 0}, {5, 0, 0}, {9, 0, 0}});
    // Two neighbouring points of three are selected, which in a wall deleted by itself would mark
    // a segment to cut. Deleting the group must not stop at that.
    Select(memberWall, {0, 1});
    // The application state refers to the wall about to go, and the deletion has to clear that
    // reference so that it does not outlive the object.
    g_App.workshopSourceObject = wall;
    DeletePlanObject(wall);
    EXPECT_EQ(nullptr, g_App.workshopSourceObject);
    EXPECT_EQ(group, Floor(0)->FirstObject);
    // A member wall goes with its group whatever its selection.
    DeletePlanObject(group);
    EXPECT_EQ(nullptr, Floor(0)->FirstObject);
    DeletePlanObject(nullptr);
}

TEST_F(DeletionTest, MembersOfASplitSegmentGoToTheHalfThatHoldsTheirCentre) {
    PlanObject* wall = Outline(ObjectKind::Wall, false, {{0, 0, 0}, {200, 0, 0}});
    PlanObject* nearWindow = Attach(wall, ObjectKind::Window, 0, 40, 10);
    PlanObject* middle = Attach(wall, ObjectKind::Window, 0, 60, 10);
    PlanObject* farWindow = Attach(wall, ObjectKind::Window, 0, 100, 10);
    PathPoint* a = wall->FirstPoint;
    PathPoint* end = a->Next;
    PathPoint* b = CreatePathPoint(1, 0, 0, nullptr, 60, 0, 0, nullptr, nullptr, wall);
    // The new point is linked in before the members are handed out, so that both halves, a to b
    // and b to the end, already exist as segments of the wall.
    InsertPathPointAfter(b, wall, a);
    ReassignOpeningsAfterSplit(wall, a, b);
    const struct {
        PlanObject* member;
        PathPoint* start;
        PathPoint* end;
        // The split lies at 60 of 200. The window at 40 stays with 60 - 40 = 20 left to the new
        // end. The one centred exactly on the split stays in the first half with 0 left. The one
        // at 100 moves and is measured from the new point: 100 - 60 = 40, with 200 - 100 = 100 to
        // the end.
        float offset, offsetEnd;
    } kExpected[] = {{nearWindow, a, b, 40, 20}, {middle, a, b, 60, 0}, {farWindow, b, end, 40, 100}};
    for (const auto& e : kExpected) {
        const OpeningRecord* record = RecordOf(e.member);
        EXPECT_EQ(e.start, record->segmentStart);
        EXPECT_EQ(e.end, record->segmentEnd);
        EXPECT_FLOAT_EQ(e.offset, record->offset);
        EXPECT_FLOAT_EQ(e.offsetEnd, record->offsetEnd);
    }
}

TEST_F(DeletionTest, MembersOfDecksCountButOnlyWallsAreRehomed) {
    PlanObject* deck = Outline(ObjectKind::Deck, true, {{0, 0, 0}, {100, 0, 0}, {100, 0, 100}});
    // The step sits on the segment from P2 back to P0. WallHasOpening looks for the point a
    // segment starts at, so P2 finds it and P0 does not. SegmentHasOpening finds it although the
    // two points are given in the opposite order.
    PlanObject* step = Attach(deck, ObjectKind::DeckStep, 2, 30, 20);
    EXPECT_TRUE(WallHasOpening(deck, PointAt(deck, 2)));
    EXPECT_FALSE(WallHasOpening(deck, PointAt(deck, 0)));
    EXPECT_TRUE(SegmentHasOpening(deck, PointAt(deck, 0), PointAt(deck, 2)));  // the closing segment
    // A member without a start point matches no segment. The link is restored right after, as the
    // removal below has to find the step again.
    RecordOf(step)->segmentStart = nullptr;
    EXPECT_FALSE(WallHasOpening(deck, PointAt(deck, 2)));
    RecordOf(step)->segmentStart = PointAt(deck, 2);
    // Rehoming leaves the members of a deck untouched, whereas removing the openings of a segment
    // works on decks as well.
    RehomeWallOpenings(deck);
    EXPECT_EQ(step, deck->FirstChild);
    RemoveSegmentOpenings(deck, PointAt(deck, 0), PointAt(deck, 2));
    EXPECT_EQ(nullptr, deck->FirstChild);
    // Polygons are not among the objects that carry openings, so the answer is false, as it is for
    // a null object.
    PlanObject* shape = Outline(ObjectKind::Polygon, true, {{0, 0, 0}, {1, 0, 0}});
    EXPECT_FALSE(WallHasOpening(shape, shape->FirstPoint));
    EXPECT_FALSE(WallHasOpening(nullptr, shape->FirstPoint));
}

TEST_F(DeletionTest, CentreOfAnObjectIsTheMiddleOfItsPlanExtent) {
    PlanObject* box = Outline(ObjectKind::Polygon, true, {{0, 0, 0}, {100, 0, 0}, {100, 0, 50}, {0, 0, 50}});
    PlanObject* empty = Outline(ObjectKind::Group, false, {});
    // The starting values of -1 show that the function writes its results in both cases. The box
    // gives x = 100 / 2 = 50 and y = 50 / 2 = 25, where y is the middle of the third coordinate. A
    // group with no extent gives 0 and 0, not the old values.
    float x = -1, y = -1;
    GetObjectCenter(box, &x, &y);
    EXPECT_FLOAT_EQ(50.0f, x);
    EXPECT_FLOAT_EQ(25.0f, y);
    GetObjectCenter(empty, &x, &y);
    EXPECT_FLOAT_EQ(0.0f, x);
    EXPECT_FLOAT_EQ(0.0f, y);
}

TEST_F(DeletionTest, SelectedObjectsAreCountedOnEveryFloorInOrder) {
    PlanObject* a = Outline(ObjectKind::Polygon, true, {{0, 0, 0}});
    Outline(ObjectKind::Polygon, true, {{0, 0, 0}});
    // The second floor is hidden on purpose: its selected object still counts. Counting starts at
    // 1 and follows the floors in order, skipping the unselected polygon, so 0 and 3 find nothing.
    Floor(1)->Visible = 0;
    PlanObject* c = Outline(Floor(1), ObjectKind::Polyline, false, {{0, 0, 0}});
    a->FirstPoint->Selected = 1;
    c->FirstPoint->Selected = 1;
    EXPECT_EQ(a, GetNthSelectedObject(1));
    EXPECT_EQ(c, GetNthSelectedObject(2));
    EXPECT_EQ(nullptr, GetNthSelectedObject(3));
    EXPECT_EQ(nullptr, GetNthSelectedObject(0));
}

TEST_F(DeletionTest, SerialsAreFoundAmongTopLevelObjectsAndTheirDirectMembers) {
    PlanObject* group = Outline(Floor(2), ObjectKind::Group, false, {});
    PlanObject* member = Member(group, ObjectKind::Polygon, true, {{0, 0, 0}});
    PlanObject* inner = Member(group, ObjectKind::Group, false, {});
    // This object lies two levels below the floor's list. The search covers an object and its
    // direct members and goes no deeper, so this serial is not found, and neither is an unused
    // one.
    PlanObject* nested = Member(inner, ObjectKind::Polygon, true, {{0, 0, 0}});
    EXPECT_EQ(group, FindObjectBySerial(group->Serial));
    EXPECT_EQ(member, FindObjectBySerial(member->Serial));
    EXPECT_EQ(inner, FindObjectBySerial(inner->Serial));
    EXPECT_EQ(nullptr, FindObjectBySerial(nested->Serial));
    EXPECT_EQ(nullptr, FindObjectBySerial(999999));
}

TEST_F(DeletionTest, CustomTextureSizesReachDoorWindowAndSkylightParts) {
    PlanObject* wall = Outline(ObjectKind::Wall, false, {{0, 0, 0}, {200, 0, 0}});
    OpeningRecord* door = RecordOf(Attach(wall, ObjectKind::Door, 0, 50, 30));
    OpeningRecord* accessory = RecordOf(Attach(wall, ObjectKind::Accessory, 0, 150, 4));
    door->sideATexture = 20005;
    door->sideBTexture = 7;
    // The other side uses texture 7 and has a width of 3 already, so an update for 20005 that
    // wrote to both sides would show.
    door->sideBTextureWidth = 3;
    accessory->sideATexture = 20005;
    PlanObject* roof = Outline(ObjectKind::FreehandRoof, true, {{0, 0, 0}, {100, 0, 0}, {100, 0, 100}});
    RoofOpeningRecord* skylight = SkylightRecordOf(AddSkylight(roof, 50, 50));
    skylight->Materials[1].Texture = 20005;
    g_FakeCustomTextureSize = {12, 12};

    // No part uses this texture, so the sizes stay as they are. The update for 20005 then reaches
    // the matching side of the door and the matching skylight material. The accessory has the same
    // texture but keeps its width of 0.
    UpdateCustomTextureSizes(19999);
    EXPECT_EQ(0, door->sideATextureWidth);
    UpdateCustomTextureSizes(20005);
    EXPECT_EQ(12, door->sideATextureWidth);
    EXPECT_EQ(12, door->sideATextureHeight);
    EXPECT_EQ(3, door->sideBTextureWidth);
    EXPECT_EQ(0, accessory->sideATextureWidth);
    EXPECT_EQ(12, skylight->Materials[1].TextureSize[0]);
    EXPECT_EQ(0, skylight->Materials[0].TextureSize[0]);
    // The size is a global that outlives the test, so it is reset to keep it from reaching tests
    // that run later.
    g_FakeCustomTextureSize = {};
}

} // namespace
