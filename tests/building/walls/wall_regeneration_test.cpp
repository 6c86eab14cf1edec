// The band outline and foundation band a wall is regenerated with.
#include <gtest/gtest.h>

#include <algorithm>

#include "../../plan/wall_fixture.h"
#include "building/walls/wall_point_fields.h"
#include "building/walls/wall_regeneration.h"
#include "core/edits/point_drag_transforms.h"
#include "core/geometry/extents.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_generation.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"

namespace {

// Checks the parts that are generated from a wall's centre line: the band outline, the foundation
// band and the extent. The Wall and PerimeterWall helpers hand back walls already regenerated, so
// a test that changes a wall afterwards must call RegenerateWall before reading its parts.
// SourceIds lists, for each outline point, the serial of the wall point it came from, and Id gives
// the serial to expect. The order of the outline's points matters throughout: along side A, back
// along side B, then the same again for the second row.
class WallRegenerationTest : public WallTest {
protected:
    static std::vector<int32_t> SourceIds(const PlanObject* obj) {
        std::vector<int32_t> ids;
        for (const PathPoint* p = obj->FirstPoint; p; p = p->Next) {
            ids.push_back(SourcePointId(p));
        }
        return ids;
    }
    static int32_t Id(const PlanObject* wall, int index) { return (int32_t)PointAt(wall, index)->Serial; }
};

// With k = 3 wall points a row has 2k = 6 and the two rows 12. At the corner the sides meet in a
// mitre, 4 inward at (96, 4) and 4 outward at (104, -4).
TEST_F(WallRegenerationTest, AnOpenWallIsBandedAsOneClosedRingOfTwoRows) {
    PlanObject* wall = Wall(false, {{0, 0}, {100, 0}, {100, 60}});
    PlanObject* outline = WallBandOutline(wall);
    ASSERT_NE(nullptr, outline);
    EXPECT_EQ(ObjectKind::WallOutline, outline->Kind);
    EXPECT_EQ(kSubkindWallBand, outline->Subkind);
    EXPECT_EQ(1, outline->Closed) << "its start needs its end line too";
    EXPECT_EQ(2, outline->PointRows);
    EXPECT_EQ(12, outline->PointCount) << "k points give 2k per row";
    EXPECT_EQ(wall, outline->OwnedRecord) << "the 3D builder finds the wall through it";
    // The outline stands alone, outside any list of siblings, and is reached through
    // WallBandOutline.
    EXPECT_EQ(nullptr, outline->Prev);
    EXPECT_EQ(nullptr, outline->Next);
    EXPECT_EQ(wall->FillColour.Green, outline->FillColour.Green);
    EXPECT_EQ(wall->LineColour.Red, outline->LineColour.Red);

    // Side A (right of the direction of travel on screen) forward, side B back, 4 either side.
    const std::vector<PlanXY> first = {{0, 4}, {96, 4}, {96, 60}, {104, 60}, {104, -4}, {0, -4}};
    EXPECT_EQ("", DifferenceXY(first, RowXY(outline, 0)));
    EXPECT_EQ("", DifferenceXY(first, RowXY(outline, 1))) << "the second row stands over the first";

    const int32_t a = Id(wall, 0), b = Id(wall, 1), c = Id(wall, 2);
    // Each wall point is named twice, once on the way out along side A and once on the way back
    // along side B. The second row names none, so a search by source point finds only first-row
    // points.
    const std::vector<int32_t> ids = {a, b, c, c, b, a, -1, -1, -1, -1, -1, -1};
    EXPECT_EQ(ids, SourceIds(outline));
    EXPECT_EQ(0, CheckLayerLinks(Floor(0)).size()) << CheckLayerLinks(Floor(0));
}

// Each side repeats its first point to close its loop, so a row has 2k + 2 points: 10 for this
// wall of four, and 20 in both rows. Side A takes places 0 to 4 of a row and side B places 5 to 9.
TEST_F(WallRegenerationTest, AClosedWallGivesTwoLoopsClosedOnTheirFirstPoints) {
    PlanObject* wall = Wall(true, {{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    PlanObject* outline = WallBandOutline(wall);
    ASSERT_NE(nullptr, outline);
    EXPECT_EQ(ObjectKind::ClosedWallOutline, outline->Kind);
    EXPECT_EQ(0, outline->Needs3DRebuild);
    EXPECT_EQ(2 * (2 * 4 + 2), outline->PointCount);
    const std::vector<PlanXY> row = RowXY(outline, 0);
    EXPECT_EQ(row[0], row[4]) << "side A closes on its first point";
    EXPECT_EQ(row[5], row[9]) << "side B too";
    EXPECT_EQ((PlanXY{4, 4}), row[0]) << "side A runs inside this clockwise-on-screen loop";
    EXPECT_EQ((PlanXY{-4, -4}), row[5]);

    const int32_t a = Id(wall, 0), b = Id(wall, 1), c = Id(wall, 2), d = Id(wall, 3);
    // Side B runs the other way round but also begins and ends at the wall's first point, which is
    // therefore named four times.
    const std::vector<int32_t> firstRow = {a, b, c, d, a, a, d, c, b, a};
    std::vector<int32_t> ids = SourceIds(outline);
    EXPECT_EQ(firstRow, std::vector<int32_t>(ids.begin(), ids.begin() + 10));
    EXPECT_TRUE(std::all_of(ids.begin() + 10, ids.end(), [](int32_t id) { return id == -1; }));
}

// The band is 8 wide whatever the justification; only its place changes. For a wall running
// towards +x, 1 puts it all on side B, at negative y, and 2 all on side A.
TEST_F(WallRegenerationTest, JustificationPutsTheThicknessAboutOrBesideTheCentreLine) {
    struct Case {
        int32_t justification;
        float low, high;  // least and greatest y of the band of a wall along y = 0
    };
    for (const Case& c : {Case{0, -4, 4}, Case{1, -8, 0}, Case{2, 0, 8}}) {
        PlanObject* wall = Wall(false, {{0, 0}, {100, 0}});
        // Wall has already built the band for the default justification, so the new value shows
        // only after the wall is regenerated.
        wall->IntParams[0] = c.justification;
        RegenerateWall(wall);
        const std::vector<PlanXY> row = RowXY(WallBandOutline(wall), 0);
        ASSERT_EQ(4u, row.size()) << c.justification;
        float low = 1e9f, high = -1e9f;
        for (const PlanXY& p : row) {
            low = std::min(low, p.second);
            high = std::max(high, p.second);
        }
        EXPECT_EQ(c.low, low) << "justification " << c.justification;
        EXPECT_EQ(c.high, high) << "justification " << c.justification;
    }
}

TEST_F(WallRegenerationTest, PerimeterWallsCarryAFoundationBandAsWideAsTheirFoundationAtAnyScale) {
    for (float scale : {36.0f, 48.0f}) {
        // Set before the wall is made, because its bands are sized as it is built.
        doc_.settings->ScaleRatio = scale;
        PlanObject* wall = PerimeterWall(false, {{0, 0}, {200, 0}});
        PlanObject* band = WallFoundationBand(wall);
        ASSERT_NE(nullptr, band);
        EXPECT_EQ(band, wall->GeneratedParts) << "the first of its generated parts";
        EXPECT_EQ(ObjectKind::FoundationBand, band->Kind);
        EXPECT_EQ(1, band->PointRows);
        EXPECT_EQ(0, band->Closed) << "open under an open wall";
        // A foundation 12 wide becomes 12 / 36 * 72 = 24 plan units at scale 36, so 12 to each
        // side, and 18 at scale 48, so 9 to each side.
        const float half = 12.0f / scale * 72.0f / 2;
        const std::vector<PlanXY> expected = {{0, half}, {200, half}, {200, -half}, {0, -half}};
        EXPECT_EQ("", DifferenceXY(expected, RowXY(band, -1))) << "scale " << scale;
        // The slab's top is the outline's second row, that far above 0.
        const PathPoint* second = PointAt(WallBandOutline(wall), 4);
        EXPECT_FLOAT_EQ(-0.5f / scale * 72.0f, second->Height);
    }
}

// Generated parts take no serials of their own, the outline's being 0. Were they numbered like
// other objects, merely opening a design would raise its counters and change the file when it is
// saved.
TEST_F(WallRegenerationTest, RegeneratingReplacesThePartsAndKeepsTheDesignsSerialCounters) {
    PlanObject* wall = PerimeterWall(true, {{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    // Read after the wall is made, so that only the regenerations can move the counters.
    const int32_t nextObject = doc_.settings->NextObjectId;
    const int32_t nextPoint = doc_.settings->NextPointId;
    RegenerateWall(wall);
    RegenerateWall(wall);
    EXPECT_EQ(nextObject, doc_.settings->NextObjectId) << "a file opened and saved again stays as it was";
    EXPECT_EQ(nextPoint, doc_.settings->NextPointId);
    EXPECT_EQ(0u, WallBandOutline(wall)->Serial);
    // Regenerated twice on purpose: parts that were added instead of replaced would show up here
    // as a longer list.
    EXPECT_EQ(1, CountList(wall->GeneratedParts)) << "one foundation band";
    EXPECT_EQ(nullptr, WallBandOutline(wall)->Next) << "one outline";

    // An interior wall has no foundation band.
    wall->Subkind = 0;
    RegenerateWall(wall);
    EXPECT_EQ(nullptr, wall->GeneratedParts);
    EXPECT_NE(nullptr, WallBandOutline(wall));
    EXPECT_EQ(0, CheckLayerLinks(Floor(0)).size()) << CheckLayerLinks(Floor(0));
}

// Entries 1 and 2 of the extent hold the least x and y, 4 and 5 the greatest. The wall lies at y =
// 20, but the extent runs from 16 to 24 because it is taken from the band, not the centre line. In
// x it stops at the wall's ends, 10 and 110.
TEST_F(WallRegenerationTest, TheExtentComesFromTheBandAndIsEmptyWithoutOne) {
    PlanObject* wall = Wall(false, {{10, 20}, {110, 20}});
    EXPECT_EQ(0.0f, wall->Extent3D[0]);
    EXPECT_EQ(10.0f, wall->Extent3D[1]);
    EXPECT_EQ(16.0f, wall->Extent3D[2]);
    EXPECT_EQ(110.0f, wall->Extent3D[4]);
    EXPECT_EQ(24.0f, wall->Extent3D[5]);

    // A wall of one point makes no band: it keeps none and its extent is empty.
    FreePathPoints(wall);
    AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, 5, 0, 5, nullptr, nullptr, wall), wall);
    RegenerateWall(wall);
    EXPECT_EQ(nullptr, WallBandOutline(wall));
    EXPECT_TRUE(IsEmptyExtentBox(wall->Extent3D));
}

// BuildTransformedWallOutline makes a separate outline, as for a drag in progress, and leaves the
// wall unchanged. The caller owns the result and has to free it.
TEST_F(WallRegenerationTest, ATransformedOutlineFollowsTheDragOfTheSelectedPointsOnly) {
    PlanObject* wall = Wall(false, {{0, 0}, {100, 0}});
    PointAt(wall, 1)->Selected = 1;
    DragRecord drag = {};
    // The record starts zeroed, so the drag is (20, 10) in plan x and y, held in entries 0 and 2.
    drag.dragCurrent[0] = 20;
    drag.dragCurrent[2] = 10;
    PlanObject* moved = BuildTransformedWallOutline(wall, kDragMove | kDragSelectedPointsOnly, &drag);
    ASSERT_NE(nullptr, moved);
    // The centre line runs between the two sides' points at each end.
    const std::vector<PlanXY> row = RowXY(moved, 0);
    ASSERT_EQ(4u, row.size());
    // Points 0 and 3 of the row are the two sides at the wall's start, 1 and 2 those at its end,
    // so their midpoints give back the centre line: the end goes from (100, 0) to (120, 10).
    const std::vector<PlanXY> ends = {{(row[0].first + row[3].first) / 2, (row[0].second + row[3].second) / 2},
                                      {(row[1].first + row[2].first) / 2, (row[1].second + row[2].second) / 2}};
    EXPECT_EQ("", DifferenceXY({{0, 0}, {120, 10}}, ends)) << "only the selected end moves";
    EXPECT_EQ(nullptr, moved->OwnedRecord) << "no back reference";
    EXPECT_EQ(100.0f, PointAt(wall, 1)->X) << "the wall itself is left alone";
    FreePlanObject(moved);

    // Without a drag record nothing moves, and the result matches the wall's own outline in both
    // rows.
    PlanObject* still = BuildTransformedWallOutline(wall, kDragMove, nullptr);
    EXPECT_EQ("", DifferenceXY(RowXY(WallBandOutline(wall), -1), RowXY(still, -1)));
    FreePlanObject(still);
}

} // namespace
