// The face finder on small wall graphs: which faces come back, how they run, and how often each
// segment is used.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "building/geometry/planar_faces.h"
#include "building/rooms/room_scan_mode.h"
#include "core/base/memory.h"
#include "support/test_design.h"

namespace {

// Feeds small sets of wall segments to the face finder and checks the faces and the use count of
// each segment. Find turns Seg values into the finder's input, copies the faces out, frees them
// and reads back the counts the finder wrote into that input. Since faces may come in any order
// and start at any point, the tests that compare whole faces pass them through Canonical and sort
// them first. The tests of bad input and failed allocation call the finder directly. Forced
// allocation failure and the choice of scan are settings outside the fixture, made just before the
// call they are meant for.
struct Seg {
    float x1, y1, x2, y2;
};

using Face = std::vector<std::pair<float, float>>;

// A face from its first point of least (y, x), keeping its direction, so faces compare whatever
// point they start at.
Face Canonical(Face face) {
    // Rotating keeps the cyclic order, so (0,1), (1,1), (1,0), (0,0) becomes (0,0), (0,1), (1,1),
    // (1,0), while the same square run the other way still compares unequal.
    auto least = std::min_element(face.begin(), face.end(), [](const auto& p, const auto& q) {
        return p.second < q.second || (p.second == q.second && p.first < q.first);
    });
    std::rotate(face.begin(), least, face.end());
    return face;
}

// Half the sum of cross products over the edges, the last point joining the first. A clockwise
// face, with y upwards, comes out negative: the 3 by 2 rectangle sums to -12 and gives -6.
double SignedArea(const Face& face) {
    double sum = 0;
    for (size_t i = 0; i < face.size(); i++) {
        const auto& p = face[i];
        const auto& q = face[(i + 1) % face.size()];
        sum += (double)p.first * q.second - (double)p.second * q.first;
    }
    return sum / 2;
}

class PlanarFacesTest : public DesignTest {
  protected:
    // Runs the finder; the use counts come back in `uses`.
    std::vector<Face> Find(const std::vector<Seg>& segs, std::vector<int>* uses = nullptr) {
        std::vector<FaceSegment> input;
        for (const Seg& s : segs) {
            input.push_back(FaceSegment{0, s.x1, s.y1, s.x2, s.y2});
        }
        // A value no real count can have; if the finder left it in place, the loop below would
        // read no faces.
        int32_t count = -5;
        PlanarFace* faces = FindPlanarFaces(input.data(), (int32_t)input.size(), &count);
        std::vector<Face> result;
        // Even a graph without any face must give an array, with a count of 0; null is kept for
        // refused input and failed allocation.
        EXPECT_NE(nullptr, faces);
        // EXPECT does not stop the test, so a null array has to be ruled out again before it is
        // read.
        for (int32_t f = 0; faces && f < count; f++) {
            Face face;
            for (int32_t k = 0; k < faces[f].pointCount; k++) {
                face.push_back({faces[f].points[k].x, faces[f].points[k].y});
            }
            result.push_back(face);
        }
        FreePlanarFaces(faces, count);
        if (uses) {
            uses->clear();
            // The counts follow the order of the segments passed in, so a test can list them
            // beside its input.
            for (const FaceSegment& s : input) {
                uses->push_back(s.useCount);
            }
        }
        return result;
    }
};

// Two unit squares side by side. The long walls are split at x = 1, where the shared wall, the
// last segment, meets them.
const std::vector<Seg> kTwoRooms = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 2, 1}, {2, 1, 1, 1},
                                    {1, 1, 0, 1}, {0, 1, 0, 0}, {1, 0, 1, 1}};

TEST_F(PlanarFacesTest, ARectangleIsOneClockwiseFace) {
    std::vector<int> uses;
    std::vector<Face> faces = Find({{0, 0, 3, 0}, {3, 0, 3, 2}, {3, 2, 0, 2}, {0, 2, 0, 0}}, &uses);
    ASSERT_EQ(1u, faces.size());
    ASSERT_EQ(4u, faces[0].size());
    // The segments are listed counter-clockwise, so the negative area shows that the direction
    // comes from the finder and not from the input.
    EXPECT_LT(SignedArea(faces[0]), 0.0);
    // Exact comparison works because small whole numbers carry no rounding error.
    EXPECT_EQ(-6.0, SignedArea(faces[0]));
    EXPECT_EQ((std::vector<int>{1, 1, 1, 1}), uses);
}

TEST_F(PlanarFacesTest, TwoRoomsShareTheirWall) {
    std::vector<int> uses;
    std::vector<Face> faces = Find(kTwoRooms, &uses);
    ASSERT_EQ(2u, faces.size());
    EXPECT_EQ(4u, faces[0].size());
    EXPECT_EQ(4u, faces[1].size());
    // Each outer wall bounds one room and the shared one bounds both, hence the single 2 at the
    // end.
    EXPECT_EQ((std::vector<int>{1, 1, 1, 1, 1, 1, 2}), uses);
}

// Each fixture lists its segments, the faces expected (in any order, from any first point but
// clockwise) and the use counts.
struct GraphCase {
    const char* name;
    std::vector<Seg> segments;
    std::vector<Face> faces;
    // One count per segment in input order: 0 for a wall that bounds no face, 1 for a wall on one
    // face.
    std::vector<int> uses;
};

TEST_F(PlanarFacesTest, FacesOfSmallGraphs) {
    // The next float above 2. The third wall then misses the corner (2, 2), which leaves the
    // outline open there, so no face is found and all counts stay 0.
    const float justOff = std::nextafter(2.0f, 3.0f);
    // In the first case the wall from (1, 0) to (1, 1) ends loose and counts 0, but (1, 0) still
    // splits the lower side, so the room has five points and not four.
    const GraphCase cases[] = {
        {"a stub ending loose inside a room is pruned; the split point stays",
         {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 2, 2}, {2, 2, 0, 2}, {0, 2, 0, 0}, {1, 0, 1, 1}},
         {{{0, 0}, {0, 2}, {2, 2}, {2, 0}, {1, 0}}},
         {1, 1, 1, 1, 1, 0}},
        {"three sides of a rectangle bound nothing",
         {{0, 0, 2, 0}, {2, 0, 2, 2}, {2, 2, 0, 2}},
         {},
         {0, 0, 0}},
        {"a single wall joining two rooms is a bridge",
         {{0, 0, 1, 0},
          {1, 0, 1, 1},
          {1, 1, 0, 1},
          {0, 1, 0, 0},
          {1, 1, 3, 1},
          {3, 0, 4, 0},
          {4, 0, 4, 1},
          {4, 1, 3, 1},
          {3, 1, 3, 0}},
         {{{0, 0}, {0, 1}, {1, 1}, {1, 0}}, {{3, 0}, {3, 1}, {4, 1}, {4, 0}}},
         {1, 1, 1, 1, 0, 1, 1, 1, 1}},
        {"rooms touching at one corner each list it once",
         {{0, 0, 1, 0},
          {1, 0, 1, 1},
          {1, 1, 0, 1},
          {0, 1, 0, 0},
          {1, 1, 2, 1},
          {2, 1, 2, 2},
          {2, 2, 1, 2},
          {1, 2, 1, 1}},
         {{{0, 0}, {0, 1}, {1, 1}, {1, 0}}, {{1, 1}, {1, 2}, {2, 2}, {2, 1}}},
         {1, 1, 1, 1, 1, 1, 1, 1}},
        {"an island is a face; the room around it keeps its outer outline",
         {{0, 0, 4, 0},
          {4, 0, 4, 4},
          {4, 4, 0, 4},
          {0, 4, 0, 0},
          {1, 1, 2, 1},
          {2, 1, 2, 2},
          {2, 2, 1, 2},
          {1, 2, 1, 1}},
         {{{0, 0}, {0, 4}, {4, 4}, {4, 0}}, {{1, 1}, {1, 2}, {2, 2}, {2, 1}}},
         {1, 1, 1, 1, 1, 1, 1, 1}},
        {"an island tied to the room by one wall: the tie bounds nothing",
         {{0, 0, 4, 0},
          {4, 0, 4, 4},
          {4, 4, 0, 4},
          {0, 4, 0, 0},
          {1, 1, 2, 1},
          {2, 1, 2, 2},
          {2, 2, 1, 2},
          {1, 2, 1, 1},
          {2, 2, 4, 4}},
         {{{0, 0}, {0, 4}, {4, 4}, {4, 0}}, {{1, 1}, {1, 2}, {2, 2}, {2, 1}}},
         {1, 1, 1, 1, 1, 1, 1, 1, 0}},
        {"a zero-length segment at a corner changes nothing",
         {{0, 0, 3, 0}, {3, 0, 3, 2}, {3, 0, 3, 0}, {3, 2, 0, 2}, {0, 2, 0, 0}},
         {{{0, 0}, {0, 2}, {3, 2}, {3, 0}}},
         {1, 1, 0, 1, 1}},
        {"ends apart by the least float do not meet",
         {{0, 0, 2, 0}, {2, 0, 2, 2}, {2, justOff, 0, 2}, {0, 2, 0, 0}},
         {},
         {0, 0, 0, 0}},
    };
    for (const GraphCase& c : cases) {
        std::vector<int> uses;
        std::vector<Face> faces = Find(c.segments, &uses);
        std::vector<Face> got, want;
        for (const Face& f : faces) {
            got.push_back(Canonical(f));
        }
        for (const Face& f : c.faces) {
            want.push_back(Canonical(f));
        }
        // Pairs and vectors compare element by element, so sorting both lists makes the order in
        // which the finder returns faces irrelevant. The use counts are left unsorted because
        // their order matters.
        std::sort(got.begin(), got.end());
        std::sort(want.begin(), want.end());
        EXPECT_EQ(want, got) << c.name;
        EXPECT_EQ(c.uses, uses) << c.name;
    }
}

TEST_F(PlanarFacesTest, OrderAndDirectionOfTheSegmentsDoNotChangeTheFaces) {
    std::vector<Seg> shuffled(kTwoRooms.rbegin(), kTwoRooms.rend());
    // Swaps the ends of every second segment, so the reversed list also mixes directions; flipping
    // all of them alike would test less.
    for (size_t i = 0; i < shuffled.size(); i += 2) {
        std::swap(shuffled[i].x1, shuffled[i].x2);
        std::swap(shuffled[i].y1, shuffled[i].y2);
    }
    std::vector<Face> a = Find(kTwoRooms), b = Find(shuffled);
    for (Face& f : a) {
        f = Canonical(f);
    }
    for (Face& f : b) {
        f = Canonical(f);
    }
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    EXPECT_EQ(a, b);
}

TEST_F(PlanarFacesTest, TooFewSegmentsOrNoOutputGiveNothing) {
    FaceSegment two[2] = {{0, 0, 0, 1, 0}, {0, 1, 0, 0, 0}};
    // A marker that shows whether the count was written: for input that is refused it must still
    // be 77.
    int32_t count = 77;
    EXPECT_EQ(nullptr, FindPlanarFaces(two, 2, &count));
    EXPECT_EQ(77, count);
    EXPECT_EQ(nullptr, FindPlanarFaces(nullptr, 4, &count));
    // A triangle is the smallest input that can enclose a face.
    FaceSegment three[3] = {{0, 0, 0, 1, 0}, {0, 1, 0, 1, 1}, {0, 1, 1, 0, 0}};
    EXPECT_EQ(nullptr, FindPlanarFaces(three, 3, nullptr));
    // The face array cannot be had: the count is known, nothing is returned.
    FailAllocationAfter(1);
    EXPECT_EQ(nullptr, FindPlanarFaces(three, 3, &count));
    FailAllocationAfter(0);
    EXPECT_EQ(1, count);
    // No segment may be counted for a face that was never handed out.
    EXPECT_EQ(0, three[0].useCount);
    // A face whose points cannot be had comes back empty and counts no edge.
    FailAllocationAfter(2);
    PlanarFace* faces = FindPlanarFaces(three, 3, &count);
    FailAllocationAfter(0);
    ASSERT_NE(nullptr, faces);
    EXPECT_EQ(0, faces[0].pointCount);
    EXPECT_EQ(0, three[0].useCount);
    // The array still belongs to the caller, even though its one face is empty.
    FreePlanarFaces(faces, count);
}

TEST_F(PlanarFacesTest, TheIndexedTallyCountsAsThePlainScan) {
    // Segments repeated within the tolerance: the first of them in input order takes the count.
    const std::vector<Seg> repeated = {{0, 0, 2, 0}, {2, 0, 2, 2},      {2, 2, 0, 2},
                                       {0, 2, 0, 0}, {0.001f, 0, 2, 0}, {2, 2.004f, 2, 0.002f}};
    std::vector<int> plain, indexed;
    // The setting stays in force until it is changed, so it is made before each of the two runs.
    SetRoomScansIndexed(false);
    Find(repeated, &plain);
    SetRoomScansIndexed(true);
    Find(repeated, &indexed);
    EXPECT_EQ(plain, indexed);
    EXPECT_EQ(1, indexed[0]);
    // The near copy gets nothing, because the count went to the earlier segment.
    EXPECT_EQ(0, indexed[4]);
}

} // namespace
