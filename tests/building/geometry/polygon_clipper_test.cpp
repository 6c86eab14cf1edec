// Boolean operations on plan polygons and the subtraction of outlines.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "building/geometry/polygon_clipper.h"
#include "core/base/memory.h"

namespace {

using Ring = std::vector<ClipVertex>;

// Each ring goes in through AddClipContour under the same hole flag. The const_cast only satisfies
// the non-const pointer in ClipContour. Rings written inline are temporaries that end with the
// calling statement, so the tests rely on AddClipContour keeping its own vertices. The caller
// releases the polygon with FreeClipPolygon.
ClipPolygon MakePolygon(std::initializer_list<Ring> rings, int32_t holeFlag = 0) {
    ClipPolygon polygon = {};
    for (const Ring& ring : rings) {
        ClipContour contour = {(int32_t)ring.size(), const_cast<ClipVertex*>(ring.data())};
        EXPECT_TRUE(AddClipContour(&polygon, &contour, holeFlag));
    }
    return polygon;
}

// With x1 < x2 and y1 < y2 the corners run counter-clockwise, so a box has a positive signed area,
// opposite to the outer contours the clipper returns. The first point is not repeated at the end.
Ring Box(double x1, double y1, double x2, double y2) {
    return {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
}

// Half the shoelace sum: negative for the outer contours of an outcome, positive for holes.
double SignedArea(const ClipContour& contour) {
    double sum = 0;
    for (int32_t i = 0; i < contour.vertexCount; i++) {
        const ClipVertex& a = contour.vertices[i];
        // The modulo supplies the closing edge from the last vertex back to the first. For
        // (1,0)(0,0)(0,1)(1,1) the four terms are 0, 0, -1 and -1, so the signed area is -1. A
        // contour without vertices skips the loop and gives 0.
        const ClipVertex& b = contour.vertices[(i + 1) % contour.vertexCount];
        sum += a.x * b.y - b.x * a.y;
    }
    return sum / 2;
}

// The area an outcome covers: outer contours count, holes are taken away.
double CoveredArea(const ClipPolygon& polygon) {
    double area = 0;
    for (int32_t c = 0; c < polygon.contourCount; c++) {
        // Subtracting turns the negative outer contours into gains and the positive holes into
        // losses. A 3 by 3 square with a unit hole has signed areas -9 and 1, which gives 9 - 1 =
        // 8.
        area -= SignedArea(polygon.contours[c]);
    }
    return area;
}

// %g writes whole numbers without decimals, which lets the tests compare against short literals.
// It keeps six significant digits, so coordinates that differ only beyond those print alike.
std::string Describe(const ClipContour& contour) {
    std::string text;
    char buffer[64];
    for (int32_t i = 0; i < contour.vertexCount; i++) {
        snprintf(buffer, sizeof buffer, "(%g,%g)", contour.vertices[i].x, contour.vertices[i].y);
        text += buffer;
    }
    return text;
}

class PolygonClipperTest : public testing::Test {
protected:
    // Runs even when an ASSERT leaves a test early, so a pending allocation failure cannot spill
    // over into the next test.
    void TearDown() override { FailAllocationAfter(0); }
};

// Comparing whole strings pins the starting vertex, the direction and the order of the contours,
// which the area checks further down would not notice.
TEST_F(PolygonClipperTest, ExactOutcomesOfTheTwoReferenceCases) {
    // The unit square cut by a polygon holding it comes back as one clockwise contour.
    ClipPolygon square = MakePolygon({Box(0, 0, 1, 1)});
    ClipPolygon holder = MakePolygon({{{-1, -2}, {4, -1}, {3, 5}, {-2, 3}}});
    ClipPolygon result = {};
    ClipPolygons(ClipIntersection, &square, &holder, &result);
    ASSERT_EQ(1, result.contourCount);
    EXPECT_EQ(0, result.holeFlags[0]);
    EXPECT_EQ("(1,0)(0,0)(0,1)(1,1)", Describe(result.contours[0]));
    // The same variable receives the next outcome, so the first one is released here.
    FreeClipPolygon(&result);

    // A square with a square hole: the hole first, then the outer contour.
    ClipPolygon outer = MakePolygon({Box(0, 0, 3, 3)});
    ClipPolygon inner = MakePolygon({Box(1, 1, 2, 2)});
    ClipPolygons(ClipDifference, &outer, &inner, &result);
    ASSERT_EQ(2, result.contourCount);
    EXPECT_EQ(1, result.holeFlags[0]);
    EXPECT_EQ("(2,2)(1,2)(1,1)(2,1)", Describe(result.contours[0]));
    EXPECT_EQ(0, result.holeFlags[1]);
    EXPECT_EQ("(3,0)(0,0)(0,3)(3,3)", Describe(result.contours[1]));
    FreeClipPolygon(&result);

    for (ClipPolygon* p : {&square, &holder, &outer, &inner}) {
        FreeClipPolygon(p);
    }
}

struct ClipCase {
    const char* name;
    ClipOperation op;
    std::vector<Ring> subject;
    std::vector<Ring> clip;
    int contours;  // -1: a figure touching itself may come back as one contour or as several
    int holes;
    // Area with the holes taken away: the diamond covers 8, and removing the inner unit square
    // leaves 7.
    double area;
};

// Runs one table through all four operations and checks contour count, holes, direction and area,
// then that the inputs are unchanged. Areas alone would miss a wrongly directed contour only if
// its hole flag were wrong too, hence the separate direction check.
TEST_F(PolygonClipperTest, OperationsCoverTheExpectedArea) {
    Ring a = Box(0, 0, 2, 2);
    Ring b = Box(1, 1, 3, 3);
    Ring diamond = {{2, 0}, {4, 2}, {2, 4}, {0, 2}};
    Ring bowTie = {{0, 0}, {2, 2}, {2, 0}, {0, 2}};  // crosses itself: two triangles of area 1
    // Two contours inside one polygon do not merge as a union of two polygons does. Squares a and
    // b as subject and clip give 4 + 4 - 1 = 7, but both in one subject give 4 + 4 - 2 = 6,
    // because the doubly covered unit square drops out and two pieces remain.
    const ClipCase cases[] = {
        {"difference of two overlapping squares", ClipDifference, {a}, {b}, 1, 0, 3},
        {"intersection of two overlapping squares", ClipIntersection, {a}, {b}, 1, 0, 1},
        {"union of two overlapping squares", ClipUnion, {a}, {b}, 1, 0, 7},
        {"exclusive-or of two overlapping squares", ClipExclusiveOr, {a}, {b}, 2, 0, 6},
        {"difference of a polygon and itself", ClipDifference, {a}, {a}, 0, 0, 0},
        {"intersection with an empty clip", ClipIntersection, {a}, {}, 0, 0, 0},
        {"union with an empty clip", ClipUnion, {{{0, 0}, {0, 2}, {2, 2}, {2, 0}}}, {}, 1, 0, 4},
        {"difference from an empty subject", ClipDifference, {}, {a}, 0, 0, 0},
        {"subject strictly inside the clip", ClipDifference, {Box(1, 1, 2, 2)}, {Box(0, 0, 3, 3)}, 0, 0, 0},
        {"two overlapping contours of one polygon", ClipUnion, {a, b}, {}, 2, 0, 6},
        {"clip of two far contours, one touching", ClipDifference, {a}, {Box(2, 0, 5, 2), Box(9, 9, 10, 10)}, 1, 0, 4},
        {"shared edge, union", ClipUnion, {a}, {Box(2, 0, 4, 2)}, 1, 0, 8},
        {"shared edge, difference", ClipDifference, {a}, {Box(0, 0, 1, 2)}, 1, 0, 2},
        {"slanted shared edge, difference", ClipDifference, {diamond}, {{{2, 0}, {4, 2}, {4, 0}}}, 1, 0, 8},
        {"self-crossing subject", ClipUnion, {bowTie}, {}, -1, 0, 2},
        {"diamond minus inner square", ClipDifference, {diamond}, {Box(1.5, 1.5, 2.5, 2.5)}, 2, 1, 7},
    };
    for (const ClipCase& c : cases) {
        SCOPED_TRACE(c.name);
        ClipPolygon subject = {};
        for (const Ring& ring : c.subject) {
            ClipContour contour = {(int32_t)ring.size(), const_cast<ClipVertex*>(ring.data())};
            AddClipContour(&subject, &contour, 0);
        }
        ClipPolygon clip = {};
        for (const Ring& ring : c.clip) {
            ClipContour contour = {(int32_t)ring.size(), const_cast<ClipVertex*>(ring.data())};
            AddClipContour(&clip, &contour, 0);
        }
        ClipPolygon result = {};
        ClipPolygons(c.op, &subject, &clip, &result);
        if (c.contours >= 0) {
            EXPECT_EQ(c.contours, result.contourCount);
        }
        int holes = 0;
        for (int32_t i = 0; i < result.contourCount; i++) {
            // Flags are 0 or 1, so their sum is the number of holes.
            holes += result.holeFlags[i];
            // Outer contours run clockwise, holes the other way, whatever the inputs did.
            EXPECT_EQ(result.holeFlags[i] ? 1 : -1, SignedArea(result.contours[i]) > 0 ? 1 : -1)
                << Describe(result.contours[i]);
            // Fewer than three vertices would enclose nothing, so such leftovers must not appear
            // in an outcome.
            EXPECT_GT(result.contours[i].vertexCount, 2);
        }
        EXPECT_EQ(c.holes, holes);
        EXPECT_NEAR(c.area, CoveredArea(result), 1e-9);
        // The inputs are left as they were.
        EXPECT_EQ((int32_t)c.subject.size(), subject.contourCount);
        for (int32_t i = 0; i < subject.contourCount; i++) {
            EXPECT_EQ((int32_t)c.subject[i].size(), subject.contours[i].vertexCount);
        }
        for (int32_t i = 0; i < clip.contourCount; i++) {
            EXPECT_EQ((int32_t)c.clip[i].size(), clip.contours[i].vertexCount);
        }
        FreeClipPolygon(&result);
        FreeClipPolygon(&subject);
        FreeClipPolygon(&clip);
    }
}

// The same geometry is built twice, with flag 0 and with flag 1 on every contour, the outer one
// included. The outcomes must match contour by contour, so whether the inner box acts as a hole
// follows from the geometry and not from the flag.
TEST_F(PolygonClipperTest, InputHoleFlagsChangeNothing) {
    for (ClipOperation op : {ClipDifference, ClipIntersection, ClipExclusiveOr, ClipUnion}) {
        ClipPolygon subject0 = MakePolygon({Box(0, 0, 4, 4), Box(1, 1, 2, 2)}, 0);
        ClipPolygon subject1 = MakePolygon({Box(0, 0, 4, 4), Box(1, 1, 2, 2)}, 1);
        ClipPolygon clip0 = MakePolygon({Box(1.5, -1, 3, 5)}, 0);
        ClipPolygon clip1 = MakePolygon({Box(1.5, -1, 3, 5)}, 1);
        ClipPolygon r0 = {};
        ClipPolygon r1 = {};
        ClipPolygons(op, &subject0, &clip0, &r0);
        ClipPolygons(op, &subject1, &clip1, &r1);
        // Equal counts are asserted first because the loop indexes both outcomes with one counter.
        ASSERT_EQ(r0.contourCount, r1.contourCount) << "operation " << op;
        for (int32_t c = 0; c < r0.contourCount; c++) {
            EXPECT_EQ(r0.holeFlags[c], r1.holeFlags[c]);
            EXPECT_EQ(Describe(r0.contours[c]), Describe(r1.contours[c]));
        }
        for (ClipPolygon* p : {&subject0, &subject1, &clip0, &clip1, &r0, &r1}) {
            FreeClipPolygon(p);
        }
    }
}

// The first call leaves the strip from x = 0 to 1, area 2, in the subject itself. The second joins
// that strip to the clip box of area 4 along x = 1 and writes the 6 over the clip, so both input
// positions are tried as the result.
TEST_F(PolygonClipperTest, AnInputPassedAsTheResultIsReplaced) {
    ClipPolygon subject = MakePolygon({Box(0, 0, 2, 2)});
    ClipPolygon clip = MakePolygon({Box(1, 0, 3, 2)});
    ClipPolygons(ClipDifference, &subject, &clip, &subject);
    ASSERT_EQ(1, subject.contourCount);
    EXPECT_NEAR(2.0, CoveredArea(subject), 1e-12);
    ClipPolygons(ClipUnion, &subject, &clip, &clip);
    ASSERT_EQ(1, clip.contourCount);
    EXPECT_NEAR(6.0, CoveredArea(clip), 1e-12);
    FreeClipPolygon(&subject);
    FreeClipPolygon(&clip);
}

// Moves the failure one allocation further each round until the operation gets through. Every
// round in between must return an empty result and leave the live record count where it started.
TEST_F(PolygonClipperTest, RunningOutOfMemoryGivesAnEmptyResultAndKeepsNothing) {
    ClipPolygon subject = MakePolygon({{{0, 0}, {6, 0}, {6, 5}, {3, 2}, {0, 5}}});
    ClipPolygon clip = MakePolygon({Box(1, 1, 5, 3), Box(2, -1, 4, 0.5)});
    ClipPolygon full = {};
    ClipPolygons(ClipDifference, &subject, &clip, &full);
    // The complete outcome must have contours, otherwise an empty failed result would match its
    // count and end the loop in the first round.
    ASSERT_GT(full.contourCount, 0);
    bool completed = false;
    for (long failAt = 1; failAt < 500 && !completed; failAt++) {
        long before = LiveRecordCount();
        ClipPolygon result = {};
        FailAllocationAfter(failAt);
        ClipPolygons(ClipDifference, &subject, &clip, &result);
        // Switched off before the checks, so that only ClipPolygons runs with the failure armed.
        FailAllocationAfter(0);
        completed = result.contourCount == full.contourCount;
        if (!completed) {
            EXPECT_EQ(0, result.contourCount) << "failing allocation " << failAt;
            EXPECT_EQ(nullptr, result.contours);
        }
        FreeClipPolygon(&result);
        EXPECT_EQ(before, LiveRecordCount()) << "failing allocation " << failAt;
        // The inputs survive every failure whole.
        EXPECT_EQ(5, subject.contours[0].vertexCount);
        EXPECT_EQ(4, clip.contours[1].vertexCount);
    }
    // Fails if the limit of the loop was reached before any round succeeded.
    EXPECT_TRUE(completed);
    for (ClipPolygon* p : {&subject, &clip, &full}) {
        FreeClipPolygon(p);
    }
}

// Lifts plan points into outline vertices: the plan y goes into the third member and the second is
// 0. The last two members get 9, a value none of the expected flags or heights has, so input
// carried over by mistake would show.
std::vector<OutlineVertex> Outline(std::initializer_list<ClipVertex> points) {
    std::vector<OutlineVertex> outline;
    for (const ClipVertex& p : points) {
        outline.push_back({(float)p.x, 0, (float)p.y, 9, 9});
    }
    return outline;
}

TEST_F(PolygonClipperTest, SubtractionMarksTheIslandPiece) {
    std::vector<OutlineVertex> plane = Outline({{0, 0}, {30, 0}, {30, 20}, {0, 20}});
    std::vector<OutlineVertex> island = Outline({{10, 5}, {20, 5}, {20, 15}, {10, 15}});
    PolygonPiece* pieces = SubtractPolygons(plane.data(), 4, island.data(), 4);
    ASSERT_NE(nullptr, pieces);
    ASSERT_NE(nullptr, pieces->next);
    EXPECT_EQ(nullptr, pieces->next->next);
    // The list is linked both ways, so the second piece must point back to the head.
    EXPECT_EQ(pieces, pieces->next->prev);
    // The hole comes first, its points flagged; the outer outline after it.
    for (int32_t i = 0; i < pieces->pointCount; i++) {
        EXPECT_EQ(1, pieces->points[i].flag);
        EXPECT_EQ(0.0f, pieces->points[i].height);
    }
    EXPECT_EQ(4, pieces->pointCount);
    for (int32_t i = 0; i < pieces->next->pointCount; i++) {
        EXPECT_EQ(0, pieces->next->points[i].flag);
    }
    EXPECT_EQ(4, pieces->next->pointCount);
    // One call on the head releases the whole list.
    FreePolygonPieces(pieces);

    // Nothing left, and nothing to subtract from.
    EXPECT_EQ(nullptr, SubtractPolygons(island.data(), 4, plane.data(), 4));
    // A vertex count of zero and a null outline both give null, the same answer as a subtraction
    // that leaves nothing.
    EXPECT_EQ(nullptr, SubtractPolygons(plane.data(), 0, island.data(), 4));
    EXPECT_EQ(nullptr, SubtractPolygons(nullptr, 4, island.data(), 4));
}

} // namespace
