// The 2D profile: outlines traced from pixel pictures, their thinning and straightening, and the
// fitting of the profile to the object's extent.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "workshop/model/bounds.h"
#include "workshop/output/profile_mode.h"
#include "workshop/output/profile_tracer.h"
#include "workshop_fixture.h"

using namespace workshop;

namespace workshop_test {

namespace {

// A grid from rows of text: '#' drawn, anything else not.
InkGrid Picture(const std::vector<std::string>& rows) {
    InkGrid grid;
    grid.height = static_cast<int32_t>(rows.size());
    grid.width = static_cast<int32_t>(rows.empty() ? 0 : rows[0].size());
    for (const std::string& row : rows) {
        for (char c : row) {
            grid.ink.push_back(c == '#' ? 1 : 0);
        }
    }
    return grid;
}

RECT Whole(const InkGrid& grid) {
    return RECT{0, 0, grid.width, grid.height};
}

void Identity(int32_t x, int32_t y, float* designX, float* designZ) {
    *designX = static_cast<float>(x);
    *designZ = static_cast<float>(y);
}

int escapeCalls = 0;
bool EscapeAtOnce() {
    escapeCalls++;
    return true;
}

} // namespace

TEST(ProfileTracerTest, RegionsGiveOneOutlineEachAndHolesNone) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        size_t outlines;
    };
    const Case cases[] = {
        {"ring", {"..........", ".########.", ".#......#.", ".#.####.#.", ".#.#..#.#.", ".#.####.#.",
                  ".#......#.", ".########.", ".........."},
         1},
        {"two regions", {"...........", ".###...###.", ".###...###.", ".###...###.", "..........."}, 2},
        {"touching corners are one region", {"##....", "##....", "..##..", "..##..", "......"}, 1},
        {"empty", {"....", "...."}, 0},
    };
    for (const Case& c : cases) {
        InkGrid grid = Picture(c.rows);
        bool aborted = true;
        const auto outlines = TraceRegions(&grid, Whole(grid), nullptr, &aborted);
        EXPECT_EQ(outlines.size(), c.outlines) << c.name;
        EXPECT_FALSE(aborted) << c.name;
        // Every traced region was painted over.
        for (uint8_t ink : grid.ink) {
            EXPECT_EQ(ink, 0) << c.name;
        }
    }
}

TEST(ProfileTracerTest, TheOutlineRunsRoundTheBoundaryOnce) {
    InkGrid grid = Picture({".....", ".###.", ".###.", ".###.", "....."});
    const std::vector<POINT> outline = FollowOutline(grid, POINT{1, 1}, 25);
    // The eight boundary pixels of the 3 x 3 block, clockwise on the screen from the top left.
    const std::vector<std::pair<int, int>> expected = {{1, 1}, {2, 1}, {3, 1}, {3, 2}, {3, 3}, {2, 3}, {1, 3}, {1, 2}};
    ASSERT_EQ(outline.size(), expected.size());
    for (size_t i = 0; i < expected.size(); i++) {
        EXPECT_EQ(outline[i].x, expected[i].first) << i;
        EXPECT_EQ(outline[i].y, expected[i].second) << i;
    }
    // A single pixel is an outline of itself only.
    InkGrid dot = Picture({"...", ".#.", "..."});
    EXPECT_EQ(FollowOutline(dot, POINT{1, 1}, 9).size(), 1u);
}

TEST(ProfileTracerTest, TheTracerStopsAtItsBufferAndOnEscape) {
    InkGrid grid = Picture({"########", "########", "########", "########"});
    EXPECT_LE(FollowOutline(grid, POINT{0, 0}, 5).size(), 5u);

    // A picture large enough for the Escape check (every 5000 pixels).
    InkGrid big;
    big.width = big.height = 100;
    big.ink.assign(100 * 100, 0);
    escapeCalls = 0;
    bool aborted = false;
    const auto outlines = TraceRegions(&big, Whole(big), EscapeAtOnce, &aborted);
    EXPECT_TRUE(aborted);
    EXPECT_EQ(escapeCalls, 1);
    EXPECT_TRUE(outlines.empty());
}

TEST(ProfileTracerTest, ThinningAndStraighteningKeepTheCorners) {
    // The boundary of a 20 x 10 block: thinning drops neighbours closer than 1 pixel (none), then
    // straightening leaves the corners (and the last two points, which no later pair follows).
    std::vector<std::string> rows(12, std::string(22, '.'));
    for (int y = 1; y <= 10; y++) {
        for (int x = 1; x <= 20; x++) {
            rows[y][x] = '#';
        }
    }
    InkGrid grid = Picture(rows);
    std::vector<POINT> outline = FollowOutline(grid, POINT{1, 1}, 1000);
    ASSERT_GT(outline.size(), 50u);
    ThinOutline(&outline);
    StraightenOutline(&outline, Identity);
    ASSERT_LE(outline.size(), 6u);
    const PointListBounds b = GetPointListBounds(outline);
    EXPECT_EQ(b.left, 1);
    EXPECT_EQ(b.top, 1);
    EXPECT_EQ(b.right, 20);
    EXPECT_EQ(b.bottom, 10);

    // Large pictures thin with a tolerance of a fiftieth of their size: points two pixels apart go.
    std::vector<POINT> dense;
    for (int x = 0; x <= 200; x++) {
        dense.push_back(POINT{x, 0});
    }
    for (int y = 1; y <= 200; y++) {
        dense.push_back(POINT{200, y});
    }
    ThinOutline(&dense);
    EXPECT_LT(dense.size(), 140u);
    EXPECT_GT(dense.size(), 80u);
}

TEST(ProfileTracerTest, PointHelpers) {
    EXPECT_TRUE(ArePointsCloser(POINT{0, 0}, POINT{1, 1}, 1.5f));
    EXPECT_FALSE(ArePointsCloser(POINT{0, 0}, POINT{3, 4}, 5.0f));
    EXPECT_TRUE(ArePointsCloserF(0.0f, 0.0f, 1.0f, 1.0f, 1.5f));
    EXPECT_FALSE(ArePointsCloserF(0.0f, 0.0f, 1.5f, 0.0f, 1.5f));
    EXPECT_TRUE(IsStraightContinuation(POINT{0, 0}, POINT{2, 1}, POINT{6, 3}, Identity));
    EXPECT_FALSE(IsStraightContinuation(POINT{0, 0}, POINT{2, 1}, POINT{6, 4}, Identity));
    const PointListBounds empty = GetPointListBounds({});
    EXPECT_EQ(empty.left, 32000);
    EXPECT_EQ(empty.right, -32000);
}

class ProfileFitTest : public WorkshopTest {
  protected:
    PlanObject* AddProfileSquare(float x, float z, float width, float depth) {
        return AddShape({x, 0, z, x + width, 0, z, x + width, 0, z + depth, x, 0, z + depth}, true, 1,
                        doc()->ProfileLayer);
    }
    void ProfileBox(float box[6]) {
        ResetExtentBox(box);
        GetLayersBounds(doc()->ProfileLayer, false, box, false);
    }
};

TEST_F(ProfileFitTest, TheProfileTakesTheObjectsExtentInXAndZ) {
    AddShape({200, -40, 300, 300, -40, 300, 300, 0, 350, 200, 0, 350});
    AddProfileSquare(0, 0, 10, 10);
    FitLayerToReferenceLayer(false);
    float box[6];
    ProfileBox(box);
    EXPECT_NEAR(box[1], 200.0f, 1.0f);
    EXPECT_NEAR(box[4], 300.0f, 1.0f);
    EXPECT_NEAR(box[2], 300.0f, 1.0f);
    EXPECT_NEAR(box[5], 350.0f, 1.0f);
    EXPECT_NEAR(box[0], 0.0f, 0.001f);
    EXPECT_NEAR(box[3], 0.0f, 0.001f);
}

TEST_F(ProfileFitTest, AFlatProfileIsOnlyMovedAndAnEmptyObjectChangesNothing) {
    AddProfileSquare(0, 0, 10, 0);
    FitLayerToReferenceLayer(false);
    float box[6];
    ProfileBox(box);
    EXPECT_FLOAT_EQ(box[1], 0.0f);
    EXPECT_FLOAT_EQ(box[4], 10.0f);

    AddShape({100, 0, 100, 140, 0, 100, 140, 0, 180, 100, 0, 180});
    FitLayerToReferenceLayer(false);
    ProfileBox(box);
    EXPECT_NEAR(box[1], 100.0f, 1.0f);
    EXPECT_NEAR(box[4], 140.0f, 1.0f);
    // No depth to scale: moved onto the object's middle.
    EXPECT_NEAR(box[2], 140.0f, 1.0f);
    EXPECT_NEAR(box[5], 140.0f, 1.0f);
}

} // namespace workshop_test
