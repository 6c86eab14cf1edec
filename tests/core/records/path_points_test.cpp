// Outline points: creation, the list operations and copying.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/base/memory.h"
#include "core/base/unset_value.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "support/test_design.h"

namespace {

// Tests outline points by making real objects through the DesignTest fixture and walking their
// linked lists. A point starts out unlinked; once it is appended or inserted, it belongs to the
// object and goes when the object's points are freed. Order is judged by X, so the tests give
// points distinct X values and compare the whole sequence. For segment attributes, one helper
// writes values derived from a seed and its partner reads them back, which shows which neighbour
// or source a value came from. Settings, the current document and the allocation-failure counter
// are shared state that a test has to put back before its next step.
class PathPointTest : public DesignTest {
protected:
    PathPoint* MakePoint(PlanObject* owner, float x, float y) {
        // The owner given here does not link the point. Until it is appended or inserted, the test
        // that asked for it must free it with FreeRecord.
        PathPoint* p = CreatePathPoint(1, 0, 0, nullptr, x, 0.0f, y, nullptr, nullptr, owner);
        EXPECT_NE(nullptr, p);
        return p;
    }

    // Positions of the object's points, in list order, after checking the list's links.
    std::vector<float> Xs(const PlanObject* obj) {
        // An empty string means the check found nothing wrong. As an EXPECT it lets the walk go
        // on, so a failure also shows the order that was found.
        EXPECT_EQ("", CheckObjectLinks(obj, obj->Layer));
        std::vector<float> xs;
        for (const PathPoint* p = obj->FirstPoint; p; p = p->Next) {
            xs.push_back(p->X);
        }
        return xs;
    }

    // Gives a point a distinct value in every segment attribute.
    void Decorate(PathPoint* p, int seed) {
        // Selected, Height and Locked are set here but not read by ExpectSegmentAttributes,
        // because whether they carry over depends on the operation; the tests check them one by
        // one.
        p->Selected = 1;
        p->Material = seed + 1;
        p->Material2 = seed + 2;
        // One element past the first stands for the whole array, here and in the arrays below, so
        // a copy that took just element 0 would be noticed.
        p->TextureCoords[1] = seed + 3.0f;
        p->DistanceAlongRow = seed + 4.0f;
        p->RowLength = seed + 5.0f;
        // The two colours use different channels: seed 100 gives red 106 here and green 107 in
        // Colour2, so a swap of the two fields would show.
        p->Colour = {uint16_t(seed + 6), 0, 0};
        p->Colour2 = {0, uint16_t(seed + 7), 0};
        p->Elevation = seed + 8.0f;
        p->SegmentInt = seed + 9;
        p->SegmentOption = int16_t(seed + 10);
        p->SegmentOption2 = int16_t(seed + 11);
        p->SegmentFlags = seed + 12;
        p->Link1 = seed + 13;
        p->Link2 = seed + 14;
        p->SegmentParams[4] = seed + 15.0f;
        p->SegmentScratch = seed + 16.0f;
        p->SegmentScratchCode = int16_t(seed + 17);
        p->TextureScales[1][1] = int16_t(seed + 18);
        p->FramingFlags = seed + 19;
        p->TextureBounds[3] = seed + 20.0f;
        p->ProjectionCode = int16_t(seed + 21);
        p->PartMaterials[3] = seed + 22;
        p->Height = seed + 23.0f;
        p->Locked = 1;
    }

    // True when `p` carries the segment attributes Decorate gave with `seed`.
    void ExpectSegmentAttributes(const PathPoint* p, int seed, bool withScratch) {
        EXPECT_EQ(seed + 1, p->Material);
        EXPECT_EQ(seed + 2, p->Material2);
        EXPECT_EQ(seed + 3.0f, p->TextureCoords[1]);
        EXPECT_EQ(seed + 4.0f, p->DistanceAlongRow);
        EXPECT_EQ(seed + 5.0f, p->RowLength);
        EXPECT_EQ(seed + 6, p->Colour.Red);
        EXPECT_EQ(seed + 7, p->Colour2.Green);
        EXPECT_EQ(seed + 8.0f, p->Elevation);
        EXPECT_EQ(seed + 9, p->SegmentInt);
        EXPECT_EQ(seed + 10, p->SegmentOption);
        EXPECT_EQ(seed + 11, p->SegmentOption2);
        EXPECT_EQ(seed + 12, p->SegmentFlags);
        EXPECT_EQ(seed + 13, p->Link1);
        EXPECT_EQ(seed + 14, p->Link2);
        EXPECT_EQ(seed + 15.0f, p->SegmentParams[4]);
        // Inserting beside a neighbour carries the scratch values, while copying an outline leaves
        // them at zero. With seed 10 the value is 26 in the first case and 0 in the second.
        EXPECT_EQ(withScratch ? seed + 16.0f : 0.0f, p->SegmentScratch);
        EXPECT_EQ(withScratch ? seed + 17 : 0, p->SegmentScratchCode);
        EXPECT_EQ(seed + 18, p->TextureScales[1][1]);
        EXPECT_EQ(seed + 19, p->FramingFlags);
        EXPECT_EQ(seed + 20.0f, p->TextureBounds[3]);
        EXPECT_EQ(seed + 21, p->ProjectionCode);
        EXPECT_EQ(seed + 22, p->PartMaterials[3]);
    }
};

TEST_F(PathPointTest, NewPointHoldsItsArgumentsDefaultsAndNextSerial) {
    doc_.settings->NextPointId = 500;
    const float a[3] = {1, 2, 3}, b[3] = {4, 5, 6}, c[3] = {7, 8, 9};
    // The three coordinates are X, height, then Y: the middle one, 20, must land in Height and not
    // in Y.
    PathPoint* p = CreatePathPoint(9, 1, 1, a, 10.0f, 20.0f, 30.0f, b, c, nullptr);
    ASSERT_NE(nullptr, p);
    EXPECT_EQ(9, p->SegmentKind);
    EXPECT_EQ(1, p->Selected);
    EXPECT_EQ(1, p->Selectable);
    EXPECT_EQ(1, p->Locked);
    EXPECT_EQ(0, memcmp(a, p->ControlA, sizeof a));
    EXPECT_EQ(0, memcmp(b, p->ControlB, sizeof b));
    EXPECT_EQ(0, memcmp(c, p->ControlC, sizeof c));
    EXPECT_EQ(10.0f, p->X);
    EXPECT_EQ(20.0f, p->Height);
    EXPECT_EQ(30.0f, p->Y);
    EXPECT_EQ(1.0f, p->DistanceAlongRow);
    EXPECT_EQ(1.0f, p->RowLength);
    EXPECT_TRUE(IsNoColor(p->Colour));
    EXPECT_TRUE(IsNoColor(p->Colour2));
    EXPECT_EQ(100, p->TextureScales[0][0]);
    EXPECT_EQ(100, p->TextureScales[1][1]);
    EXPECT_EQ(2, p->ProjectionCode);
    for (float v : p->RunTimeValues) {
        // The unset value is a NaN, which compares unequal even to itself, so it needs IsUnset
        // rather than EXPECT_EQ.
        EXPECT_TRUE(IsUnset(v));
    }
    EXPECT_EQ(500u, p->Serial);
    EXPECT_EQ(501, doc_.settings->NextPointId);
    EXPECT_EQ(0, p->FramingFlags) << "no owner";
    // The point was never linked to an object, so no object's release would reach it.
    FreeRecord(p);

    DesignSettings* settings = doc_.settings;
    doc_.settings = nullptr;
    EXPECT_EQ(nullptr, CreatePathPoint(1, 0, 0, nullptr, 0, 0, 0, nullptr, nullptr, nullptr));
    // Settings come back before the document is taken away, so that each refusal below has a
    // single cause.
    doc_.settings = settings;
    g_App.currentDocument = nullptr;
    EXPECT_EQ(nullptr, CreatePathPoint(1, 0, 0, nullptr, 0, 0, 0, nullptr, nullptr, nullptr));
    g_App.currentDocument = &doc_;
    // The count names the allocation that fails: 1 is the very next one, here the point itself.
    FailAllocationAfter(1);
    EXPECT_EQ(nullptr, CreatePathPoint(1, 0, 0, nullptr, 0, 0, 0, nullptr, nullptr, nullptr));
    // None of the three refusals used up a serial; the counter still stands where the one
    // successful creation left it.
    EXPECT_EQ(501, doc_.settings->NextPointId);
}

TEST_F(PathPointTest, FramingFlagsFollowTheOwnersWallType) {
    PlanObject* exterior = AddObject(nullptr, ObjectKind::Wall, 0);
    exterior->Subkind = kSubkindExteriorWall;
    PlanObject* interior = AddObject(nullptr, ObjectKind::Wall, 0);
    interior->Subkind = 52;
    PathPoint* p = MakePoint(exterior, 0, 0);
    PathPoint* q = MakePoint(interior, 0, 0);
    EXPECT_EQ(7, p->FramingFlags);
    EXPECT_EQ(4, q->FramingFlags);
    // Appending hands the points over, so that freeing the walls releases them too.
    AppendPathPoint(p, exterior);
    AppendPathPoint(q, interior);
    FreePlanObject(exterior);
    FreePlanObject(interior);
}

TEST_F(PathPointTest, AppendAndInsertKeepTheListAndCount) {
    PlanObject* obj = AddObject(nullptr, ObjectKind::Polyline, 0);
    PathPoint* p1 = MakePoint(nullptr, 1, 0);
    // The return value is the new point count. The point was made without an owner, so the Owner
    // checked below was set by the append.
    EXPECT_EQ(1, AppendPathPoint(p1, obj));
    EXPECT_EQ(p1, obj->FirstPoint);
    EXPECT_EQ(nullptr, p1->Prev);
    EXPECT_EQ(nullptr, p1->Next);
    EXPECT_EQ(obj, p1->Owner);

    PathPoint* p3 = MakePoint(obj, 3, 0);
    EXPECT_EQ(2, AppendPathPoint(p3, obj));
    // The list grows from 1,3 to 1,2,3, then 0,1,2,3 and finally 0,1,2,3,4. A null predecessor
    // means the head.
    InsertPathPointAfter(MakePoint(obj, 2, 0), obj, p1);     // middle
    InsertPathPointAfter(MakePoint(obj, 0, 0), obj, nullptr); // head
    InsertPathPointAfter(MakePoint(obj, 4, 0), obj, p3);     // tail
    EXPECT_EQ((std::vector<float>{0, 1, 2, 3, 4}), Xs(obj));
    EXPECT_EQ(5, obj->PointCount);

    EXPECT_EQ(0, AppendPathPoint(nullptr, obj));
    // p1 is already linked, and a null object must not disturb it: zero comes back and the count
    // stays 5.
    EXPECT_EQ(0, AppendPathPoint(p1, nullptr));
    InsertPathPointAfter(nullptr, obj, p1);
    EXPECT_EQ(5, obj->PointCount);

    FreePathPoints(obj);
    EXPECT_EQ(nullptr, obj->FirstPoint);
    EXPECT_EQ(0, obj->PointCount);
    // The first call left a null head and a zero count, so a second call has nothing to free and
    // is harmless.
    FreePathPoints(obj);
    EXPECT_EQ(0, obj->PointCount);
    FreePlanObject(obj);
}

TEST_F(PathPointTest, InsertLikeNeighbourTakesTheSegmentOfThePointAfterIt) {
    PlanObject* shape = AddObject(nullptr, ObjectKind::Polygon, 3);
    shape->Closed = 1;
    PathPoint* first = shape->FirstPoint;
    PathPoint* last = first->Next->Next;
    Decorate(first, 100);
    // The last point stays undecorated, so attributes taken from the point before the new one
    // would fail the check below.
    Decorate(first->Next, 200);

    // After the last point of a closed outline the neighbour is the first point.
    PathPoint* p = MakePoint(shape, 99, 0);
    uint32_t serial = p->Serial;
    EXPECT_TRUE(InsertPointLikeNeighbour(p, shape, last));
    EXPECT_EQ(last, p->Prev);
    ExpectSegmentAttributes(p, 100, true);
    // MakePoint passed zeros for its flags, so the insertion set this one. Locked stays 0 although
    // the neighbour has it set.
    EXPECT_EQ(1, p->Selected);
    EXPECT_EQ(99.0f, p->X);
    EXPECT_EQ(0.0f, p->Height) << "only decks take the height";
    EXPECT_EQ(0, p->Locked);
    EXPECT_EQ(serial, p->Serial);

    // In the middle the neighbour is the point that now follows.
    PathPoint* q = MakePoint(shape, 98, 0);
    EXPECT_TRUE(InsertPointLikeNeighbour(q, shape, first));
    ExpectSegmentAttributes(q, 200, true);
    EXPECT_EQ(5, shape->PointCount);

    PlanObject* deck = AddObject(nullptr, ObjectKind::Deck, 2);
    Decorate(deck->FirstPoint->Next, 300);
    PathPoint* d = MakePoint(deck, 5, 0);
    EXPECT_TRUE(InsertPointLikeNeighbour(d, deck, deck->FirstPoint));
    // The deck's second point has height 300 + 23, and the new point takes it along with the
    // segment.
    EXPECT_EQ(323.0f, d->Height);

    // A wall refuses: nothing is linked and the point stays the caller's.
    PlanObject* wall = AddObject(nullptr, ObjectKind::Wall, 2);
    PathPoint* w = MakePoint(wall, 5, 0);
    EXPECT_FALSE(InsertPointLikeNeighbour(w, wall, wall->FirstPoint));
    EXPECT_EQ(2, wall->PointCount);
    EXPECT_EQ((std::vector<float>{0, 10}), Xs(wall));
    FreeRecord(w);

    FreePlanObject(shape);
    FreePlanObject(deck);
    FreePlanObject(wall);
}

TEST_F(PathPointTest, CopyMovesEveryPointAndGivesItANewSerial) {
    PlanObject* source = AddObject(nullptr, ObjectKind::Polygon, 3);
    Decorate(source->FirstPoint, 10);
    // A real value in the source makes the later check meaningful: the copy must come out unset
    // instead of inheriting 5.
    source->FirstPoint->RunTimeValues[0] = 5.0f;
    const float tangent[3] = {1, 0, 2};
    memcpy(source->FirstPoint->ControlB, tangent, sizeof tangent);
    PlanObject* target = AddObject(nullptr, ObjectKind::Polygon, 1);
    const float offset[2] = {100.0f, -50.0f};

    // The target already holds a point at X 0. The copies go after it with the offset added: 0, 10
    // and 20 become 100, 110 and 120.
    CopyPathPoints(source, target, offset, 1);
    EXPECT_EQ(4, target->PointCount);
    EXPECT_EQ((std::vector<float>{0, 100, 110, 120}), Xs(target));
    const PathPoint* copy = target->FirstPoint->Next;
    EXPECT_EQ(-50.0f, copy->Y);
    EXPECT_EQ(1, copy->Locked);
    EXPECT_EQ(1, copy->Selectable);
    EXPECT_EQ(0, memcmp(tangent, copy->ControlB, sizeof tangent)) << "tangents are relative";
    ExpectSegmentAttributes(copy, 10, false);
    EXPECT_TRUE(IsUnset(copy->RunTimeValues[0]));
    // The walk starts at the first copy and skips the point the target had before.
    for (const PathPoint* p = copy; p; p = p->Next) {
        EXPECT_EQ(1, p->Selected);
        for (const PathPoint* s = source->FirstPoint; s; s = s->Next) {
            EXPECT_NE(s->Serial, p->Serial);
        }
    }

    // A point that cannot be made is left out; the others still come.
    FreePathPoints(target);
    // The second allocation fails, so the point meant for X 110 is missing while the third is
    // still made.
    FailAllocationAfter(2);
    CopyPathPoints(source, target, offset, 0);
    EXPECT_EQ((std::vector<float>{100, 120}), Xs(target));

    // Copied onto itself the outline doubles once instead of chasing its own copies.
    const float none[2] = {0, 0};
    // Each appended copy lengthens the very list being read, so the copy has to stop at the
    // original end: three points become six.
    CopyPathPoints(source, source, none, 0);
    EXPECT_EQ((std::vector<float>{0, 10, 20, 0, 10, 20}), Xs(source));

    CopyPathPoints(source, nullptr, none, 0);
    CopyPathPoints(source, target, nullptr, 0);
    // A null target or a null offset copies nothing; the two points are those left from the
    // failed-allocation case.
    EXPECT_EQ(2, target->PointCount);
    FreePlanObject(source);
    FreePlanObject(target);
}

} // namespace
