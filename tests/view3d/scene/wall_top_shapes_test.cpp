// The shaped side faces of wall segments, whole and cut into pieces, on both sides, and the top
// faces of shaped segments.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "../wall_scene_fixture.h"
#include "building/walls/wall_top_profile.h"
#include "core/base/memory.h"
#include "core/ids/object_kinds.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/units/plan_units.h"
#include "view3d/scene/scene_records.h"
#include "view3d/scene/scene_state.h"
#include "view3d/scene/wall_top_shapes.h"

namespace {

constexpr float kLength = 300.0f;   // display units along x, the wall running from x = 0

class WallTopShapeTest : public WallSceneTest {
protected:
    void SetUp() override {
        WallSceneTest::SetUp();
        outline_ = CreatePlanObject(ObjectKind::Polyline, 0, 1, nullptr, nullptr, 1.0f, kInsideFrameLineStyle, 0,
                                    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        outline_->Extent3D[1] = -50;
        outline_->Extent3D[4] = 350;
        point_ = CreatePathPoint(1, 0, 0, nullptr, 0, 0, 0, nullptr, nullptr, outline_);
        AppendPathPoint(point_, outline_);
    }
    void TearDown() override {
        FreePlanObject(outline_);
        WallSceneTest::TearDown();
    }

    // Heights in display units, pitches rise per 12.
    void Segment(int32_t style, float h1, float h2, float h3, float pitch1 = 12, float pitch2 = 12) {
        const float inch = Display(1.0f);
        point_->SegmentInt = style;
        point_->SegmentParams[0] = h1 / inch;
        point_->SegmentParams[1] = pitch1;
        point_->SegmentParams[2] = pitch2;
        point_->SegmentParams[3] = h2 / inch;
        point_->SegmentParams[4] = h3 / inch;
    }

    // The face of the piece from `from` to `to` along the outline's way on that side (side A runs
    // with x, side B against it), shaped; `section` -1 for a first piece.
    std::vector<SceneVertex> Shape(bool sideB, float from, float to, int32_t section) {
        auto x = [&](float t) { return sideB ? kLength - t : t; };
        const float corners[4][3] = {{x(kLength), 0, 0}, {x(kLength), -10, 0}, {x(0), -10, 0}, {x(0), 0, 0}};
        SceneRecord* record = CreateSceneRecord();
        SceneVertex* v = static_cast<SceneVertex*>(AllocRecord(4 * sizeof(SceneVertex), "SceneVertices"));
        v[0] = {x(to), 0, 0, 1, 0, 1};
        v[1] = {x(to), -10, 0, 2, 0, 0};
        v[2] = {x(from), -10, 0, 3, 1, 0};
        v[3] = {x(from), 0, 0, 4, 1, 1};
        SceneFace* face = AppendSceneFace(v, 4, 0, 0, 1, record);
        g_Scene.recordInProgress = record;
        BuildWallTopShape(outline_, point_, corners, sideB, 0.0f, section, face);
        g_Scene.recordInProgress = nullptr;
        std::vector<SceneVertex> shaped(face->vertices, face->vertices + face->vertexCount);
        recordClass_ = record->recordClass;
        FreeSceneRecord(record);
        return shaped;
    }

    PlanObject* outline_ = nullptr;
    PathPoint* point_ = nullptr;
    int16_t recordClass_ = 0;
};

// The shape's top line in its own order: from the start over the corners (which may lie past
// either end) to the end.
std::vector<std::pair<float, float>> TopLine(const WallTopLine& line) {
    std::vector<std::pair<float, float>> points = {{0.0f, line.startHeight}};
    for (int32_t i = 0; i < line.breakCount; i++) {
        points.push_back({line.breakAt[i], line.breakHeight[i]});
    }
    points.push_back({kLength, line.endHeight});
    return points;
}

// True when (s, height) lies on one of the top line's edges.
bool OnTopLine(const std::vector<std::pair<float, float>>& top, float s, float height) {
    for (size_t i = 1; i < top.size(); i++) {
        const float a = top[i - 1].first, b = top[i].first;
        if (s < std::min(a, b) - 1e-3f || s > std::max(a, b) + 1e-3f) {
            continue;
        }
        const float f = b != a ? (s - a) / (b - a) : 0.0f;
        const float expected = top[i - 1].second + f * (top[i].second - top[i - 1].second);
        if (std::fabs(expected - height) < 2e-3f || (b == a && height >= std::min(top[i - 1].second, top[i].second) &&
                                                     height <= std::max(top[i - 1].second, top[i].second))) {
            return true;
        }
    }
    return false;
}

// Every style, on both sides, whole and in three pieces: each piece stands on its stretch of the
// wall, its top follows the shape's top line through the corners between its cuts, and the
// pieces meet where they are cut. Corners past the segment's ends belong to the end pieces.
TEST_F(WallTopShapeTest, EveryStyleShowsItsTopLineOnBothSidesWholeAndInPieces) {
    struct Style {
        int32_t style;
        float h1, h2, h3;
    } const styles[] = {
        {0, 96, 120, 144},  {1, 96, 120, 144}, {2, 96, 120, 144}, {3, 96, 120, 144}, {4, 96, 120, 144},
        {5, 96, 120, 144},  {6, 96, 120, 144}, {7, 96, 120, 144}, {8, 96, 144, 0},   {9, 96, 144, 0},
        {10, 96, 144, 0},   {11, 96, 144, 0},  {12, 96, 120, 144},
    };
    const float cuts[4] = {0, 90, 200, kLength};
    for (const Style& st : styles) {
        Segment(st.style, st.h1, st.h2, st.h3);
        const WallTopLine line = ComputeWallTopLine(st.style, kLength, st.h1, st.h2, st.h3, 12, 12);
        const bool flat = st.style == 0 || st.style == 12;
        const std::vector<std::pair<float, float>> top =
            flat ? std::vector<std::pair<float, float>>{{0.0f, st.h1}, {kLength, st.h1}} : TopLine(line);
        for (bool sideB : {false, true}) {
            float previousCut = 0.0f;
            for (int piece = -1; piece < 3; piece++) {
                SCOPED_TRACE(testing::Message() << "style " << st.style << (sideB ? " side B" : " side A")
                                                << (piece < 0 ? " whole" : " piece ") << piece);
                const float from = piece < 0 ? 0 : cuts[piece], to = piece < 0 ? kLength : cuts[piece + 1];
                const std::vector<SceneVertex> v = Shape(sideB, from, to, piece <= 0 ? -1 : piece);
                EXPECT_EQ(3, recordClass_);
                ASSERT_GE(v.size(), 4u);
                const bool whole = flat || piece < 0;
                // Whole faces run from the piece's end back to its start, cut ones from its start.
                float x0 = sideB ? kLength - from : from, x1 = sideB ? kLength - to : to;
                if (whole) {
                    std::swap(x0, x1);
                }
                EXPECT_FLOAT_EQ(x0, v.front().x);
                EXPECT_FLOAT_EQ(x0, v[1].x);
                EXPECT_FLOAT_EQ(x1, v.back().x);
                EXPECT_EQ(0.0f, v.front().height);
                EXPECT_EQ(0.0f, v.back().height);
                for (size_t i = 1; i + 1 < v.size(); i++) {
                    EXPECT_TRUE(OnTopLine(top, v[i].x, -v[i].height)) << "vertex " << i << " at " << v[i].x << ", "
                                                                      << -v[i].height;
                }
                // The corners between the cuts are all there.
                for (int32_t b = 0; !flat && b < line.breakCount; b++) {
                    const float t = sideB ? kLength - line.breakAt[b] : line.breakAt[b];
                    if (t <= from + 0.01f || t >= to - 0.01f) {
                        continue;
                    }
                    EXPECT_TRUE(std::any_of(v.begin(), v.end(), [&](const SceneVertex& x) {
                        return std::fabs(x.x - line.breakAt[b]) < 1e-3f &&
                               std::fabs(x.height + line.breakHeight[b]) < 1e-3f;
                    })) << "corner " << b;
                }
                if (piece > 0) {
                    EXPECT_NEAR(previousCut, v[1].height, 2e-3f);
                }
                if (piece >= 0) {
                    previousCut = v[v.size() - 2].height;
                }
                // Turned round, whole faces run their texture the same way along the wall as pieces.
                EXPECT_FLOAT_EQ(whole ? -1.0f : 1.0f, v.back().u);
                EXPECT_FLOAT_EQ(0.0f, std::fabs(v.front().u));
            }
        }
    }
}

TEST_F(WallTopShapeTest, AMiddleRunLevelWithAnEndIsLiftedOnTheSideFacesOnly) {
    Segment(4, 144, 120, 144);
    const std::vector<SceneVertex> v = Shape(false, 0, kLength, -1);
    ASSERT_EQ(6u, v.size());
    EXPECT_NEAR(-(144.01f), v[2].height, 1e-3);
    EXPECT_NEAR(-(144.01f), v[3].height, 1e-3);
    // The lift moves the first corner off the start, where it would have coincided with it.
    EXPECT_NEAR(0.01f, v[3].x, 1e-3);
}

TEST_F(WallTopShapeTest, ATopReachingPastBothEndsGivesTheEndPiecesTheCornersOutThere) {
    // Style 7 falls to 96 a distance 48 before the start and after the end.
    Segment(7, 96, 96, 144);
    const std::vector<SceneVertex> first = Shape(false, 0, 90, -1);
    ASSERT_EQ(5u, first.size());
    EXPECT_NEAR(-48.0f, first[2].x, 1e-3);
    EXPECT_NEAR(-144.0f, first[2].height, 1e-3);
    EXPECT_NEAR(-48.0f / 90.0f, first[2].u, 1e-4);
    EXPECT_NEAR(-144.0f, first[3].height, 1e-3);

    const std::vector<SceneVertex> last = Shape(false, 200, kLength, 1);
    ASSERT_EQ(5u, last.size());
    EXPECT_NEAR(kLength + 48.0f, last[2].x, 1e-3);
    EXPECT_NEAR(1.0f + 48.0f / 100.0f, last[2].u, 1e-4);
    EXPECT_NEAR(kLength, last[3].x, 1e-3);
    EXPECT_NEAR(-96.0f, last[3].height, 1e-3);
    EXPECT_NEAR(kLength, last[4].x, 1e-3);

    // A middle piece lies between its cuts at the run's height.
    const std::vector<SceneVertex> middle = Shape(false, 90, 200, 0);
    ASSERT_EQ(4u, middle.size());
    EXPECT_NEAR(-144.0f, middle[1].height, 1e-3);
}

TEST_F(WallTopShapeTest, ATinyShortfallStillCountsAsTheWholeSegment) {
    Segment(1, 96, 96, 0);
    EXPECT_EQ(5u, Shape(false, 0.004f, kLength, 0).size());
    // Shorter by 0.005 or more the piece is cut: its start lies inside.
    const std::vector<SceneVertex> cut = Shape(false, 0.01f, kLength, 0);
    EXPECT_FLOAT_EQ(0.01f, cut.front().x);
}

TEST_F(WallTopShapeTest, APitchOfZeroGivesALevelRunInsteadOfACornerAtInfinity) {
    // Both gable slopes level: the top runs level from the start and steps at the end.
    Segment(1, 96, 120, 0, 0, 0);
    const std::vector<SceneVertex> v = Shape(false, 0, kLength, -1);
    ASSERT_EQ(5u, v.size());
    for (const SceneVertex& vertex : v) {
        EXPECT_TRUE(std::isfinite(vertex.x) && std::isfinite(vertex.height) && std::isfinite(vertex.u) &&
                    std::isfinite(vertex.v));
    }
    EXPECT_FLOAT_EQ(kLength, v[2].x);
    EXPECT_FLOAT_EQ(-96.0f, v[2].height);
    EXPECT_FLOAT_EQ(-96.0f, v[3].height);
    // A slope-run-level style cut into pieces stays finite too.
    Segment(10, 96, 144, 0, 0);
    for (const SceneVertex& vertex : Shape(true, 90, 200, 0)) {
        EXPECT_TRUE(std::isfinite(vertex.x) && std::isfinite(vertex.height) && std::isfinite(vertex.u));
    }
}

// The top faces of a gable: two quads meeting at the ridge, a quarter of the segment above the
// ends for pitch 6.
TEST_F(WallTopShapeTest, AGableTopMeetsAtItsRidge) {
    PlanObject* wall = Wall(false, {{0, 0}, {Display(240), 0}});
    PathPoint* p = wall->FirstPoint;
    p->SegmentInt = 1;
    p->SegmentParams[1] = p->SegmentParams[2] = 6.0f;
    DetectRooms();
    Build(wall);
    const std::vector<SceneRecord*> tops = RecordsOf(wall, 190);
    ASSERT_EQ(2u, tops.size());
    const float ridge = -Display(96 + 60);
    for (const SceneRecord* top : tops) {
        const SceneVertex* v = top->firstFace->vertices;
        EXPECT_NEAR(ridge, v[1].height, 1e-2);
        EXPECT_NEAR(ridge, v[2].height, 1e-2);
        EXPECT_NEAR(Display(120), v[1].x, 1e-2);
        EXPECT_NEAR(Display(120), v[2].x, 1e-2);
        EXPECT_NEAR(-Display(96), v[0].height, 1e-3);
    }
    // The side faces peak there too.
    float peak = 0;
    for (const SceneRecord* r : RecordsOf(wall)) {
        if (r->recordClass == 3) {
            for (const SceneFace* f = r->firstFace; f; f = f->next) {
                for (int i = 0; i < f->vertexCount; i++) {
                    peak = std::min(peak, f->vertices[i].height);
                }
            }
        }
    }
    EXPECT_NEAR(ridge, peak, 1e-2);
}

} // namespace
