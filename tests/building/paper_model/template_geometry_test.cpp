// The paper model's flat shapes as point lists: model scales, page tiles, roofs unfolded, wall
// sides unrolled from their 3D faces and freehand roofs flattened to their slope.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "building/paper_model/template_geometry.h"
#include "core/base/memory.h"
#include "core/geometry/scene_faces.h"
#include "core/geometry/scene_vertices.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"

namespace {

TEST(ModelScales, EveryCodeGivesItsDivisorFactorAndWallThickness) {
    const struct {
        int16_t code;
        float divisor, factor;
    } cases[] = {
        {8, 96, 0.375f}, {9, 48, 0.75f}, {10, 36, 1.0f}, {11, 24, 1.5f}, {12, 22.5f, 1.6f}, {13, 48, 0.75f},
        {14, 64, 0.5625f}, {15, 87, 0.41379312f}, {16, 100, 0.36f}, {17, 50, 0.72f}, {18, 20, 1.8f}, {19, 10, 3.6f},
        {7, 36, 1.0f}, {20, 36, 1.0f}, {0, 36, 1.0f},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(c.divisor, ModelScaleDivisor(c.code)) << c.code;
        EXPECT_FLOAT_EQ(c.factor, ModelScaleFactor(c.code)) << c.code;
    }
    // A quarter-inch board at a quarter inch to the foot is a foot thick; at code 10 half the board.
    EXPECT_FLOAT_EQ(12.0f, ModelWallThickness(18.0f, 9));
    EXPECT_FLOAT_EQ(9.0f, ModelWallThickness(18.0f, 10));
    EXPECT_FLOAT_EQ(9.0f, ModelWallThickness(18.0f, 3)) << "an unknown code counts as divisor 36";
}

TEST(TemplateTiles, WholePagesAtTheModelFactorAnyFractionOneMore) {
    const struct {
        float width, height, factor;
        int32_t columns, rows;
    } cases[] = {
        {528, 268.33f, 0.75f, 1, 1},   // a gable roof's template: 396 points on a 576-point page
        {480, 96, 0.75f, 1, 1},        // a wall at 1/4": one page
        {480, 96, 3.6f, 3, 1},         // at 1:10 it is 1728 points, three pages across
        {768, 1008, 0.75f, 1, 1},      // exactly the page
        {768.1f, 1008.1f, 0.75f, 2, 2},
    };
    for (const auto& c : cases) {
        const float extent[4] = {0, 0, c.height, c.width};
        const TemplateTiles t = LayOutTemplateTiles(extent, 576, 756, c.factor, 600, 600);
        EXPECT_EQ(c.columns, t.columns) << c.width << " at " << c.factor;
        EXPECT_EQ(c.rows, t.rows) << c.height << " at " << c.factor;
        EXPECT_FLOAT_EQ(600.0f / 72.0f * c.factor, t.scaleX);
    }
}

TEST(TextureTiles, RepeatsInWholePixelsAsManyAsTheNearestWholeNumber) {
    // A texture 100 wide at the default view scale (200 units) and 1/4" (0.75): 150 units, at
    // 6.25 pixels a unit 937.5 pixels, so 938; a 4800-pixel page takes 5.1 of them: 5.
    const TextureTiles t = LayOutTextureTiles(150, 150, 6.25f, 6.25f, 4800, 6000);
    EXPECT_EQ(938, t.tileWidth);
    EXPECT_EQ(5, t.columns);
    EXPECT_EQ(6, t.rows);
    const TextureTiles large = LayOutTextureTiles(2000, 2000, 6.25f, 6.25f, 4800, 6000);
    EXPECT_EQ(1, large.columns) << "a repeat larger than the page still prints once";
    EXPECT_EQ(1, large.rows);
}

TEST(RoofTemplates, TheGableOfTheExampleUnfoldsInsetGablesAndGuideStrips) {
    // Length 360, span 240, pitch 6: half span 120, rise 60, slope length sqrt(120^2 + 60^2).
    const float V = std::sqrt(120.0f * 120.0f + 60.0f * 60.0f);
    const RoofTemplate t = LayOutRoofTemplate(2, 360, 240, 6, 3, 2);
    EXPECT_FLOAT_EQ(528.0f, t.width);
    EXPECT_NEAR(268.33f, t.height, 0.01f);
    ASSERT_EQ(2u, t.planes.size());
    const std::vector<std::vector<float>> planes = {{60, 0, 468, 0, 468, V, 60, V}, {60, 2 * V, 60, V, 468, V, 468, 2 * V}};
    for (size_t i = 0; i < 2; i++) {
        ASSERT_EQ(4u, t.planes[i].size());
        for (size_t k = 0; k < 4; k++) {
            EXPECT_FLOAT_EQ(planes[i][2 * k], t.planes[i][k].x) << "plane " << i << " corner " << k;
            EXPECT_FLOAT_EQ(planes[i][2 * k + 1], t.planes[i][k].y) << "plane " << i << " corner " << k;
        }
    }
    // Gable triangles drawn in by the material: bases moved 2 towards the ridge, apexes 3 outwards.
    ASSERT_EQ(2u, t.ends.size());
    const std::vector<std::vector<float>> ends = {{0, V - 118, 57, V, 0, V + 118}, {528, V - 118, 471, V, 528, V + 118}};
    for (size_t i = 0; i < 2; i++) {
        ASSERT_EQ(3u, t.ends[i].size());
        for (size_t k = 0; k < 3; k++) {
            EXPECT_NEAR(ends[i][2 * k], t.ends[i][k].x, 1e-3) << "end " << i << " corner " << k;
            EXPECT_NEAR(ends[i][2 * k + 1], t.ends[i][k].y, 1e-3) << "end " << i << " corner " << k;
        }
    }
    // Guide strips 3 wide over the full height, inside the 24-unit overhangs.
    ASSERT_EQ(2u, t.guides.size());
    EXPECT_FLOAT_EQ(84.0f, t.guides[0][0].x);
    EXPECT_FLOAT_EQ(87.0f, t.guides[0][1].x);
    EXPECT_FLOAT_EQ(441.0f, t.guides[1][0].x);
    EXPECT_FLOAT_EQ(444.0f, t.guides[1][1].x);
    EXPECT_FLOAT_EQ(2 * V, t.guides[1][2].y);
}

TEST(RoofTemplates, EachShapeHasItsSizeAndPiecesMeetingAtTheRidge) {
    const float L = 300, S = 100, U = 50;  // span 200 at pitch 6
    const float V = std::sqrt(S * S + U * U), d = V - S;
    const struct {
        int32_t shape;
        float width, height;
        size_t ends, guides;
    } cases[] = {
        {1, L + 2 * d, 2 * V, 2, 0}, {2, L + 2 * U + 48, 2 * V, 2, 2}, {3, L + d + U + 24, 2 * V, 2, 1},
        {4, L + S + U + 24, 2 * V, 1, 1}, {5, L + V, 2 * V, 1, 0}, {6, L + 2 * S, 2 * V, 0, 0},
    };
    for (const auto& c : cases) {
        const RoofTemplate t = LayOutRoofTemplate(c.shape, L, 2 * S, 6, 0, 0);
        EXPECT_NEAR(c.width, t.width, 1e-3) << "shape " << c.shape;
        EXPECT_NEAR(c.height, t.height, 1e-3) << "shape " << c.shape;
        ASSERT_EQ(2u, t.planes.size()) << "shape " << c.shape;
        EXPECT_EQ(c.ends, t.ends.size()) << "shape " << c.shape;
        EXPECT_EQ(c.guides, t.guides.size()) << "shape " << c.shape;
        for (const TemplatePolygon& plane : t.planes) {
            int onRidge = 0;
            for (const TemplatePoint& p : plane) {
                EXPECT_GE(p.x, -1e-3f) << "shape " << c.shape;
                EXPECT_LE(p.x, t.width + 1e-3f) << "shape " << c.shape;
                onRidge += std::fabs(p.y - V) < 1e-3f ? 1 : 0;
            }
            EXPECT_EQ(2, onRidge) << "shape " << c.shape << ": each plane has its ridge edge at y = V";
        }
    }
    // Any other shape prints its plan size blank.
    const RoofTemplate other = LayOutRoofTemplate(7, L, 2 * S, 6, 0, 0);
    EXPECT_FLOAT_EQ(L, other.width);
    EXPECT_FLOAT_EQ(2 * S, other.height);
    EXPECT_TRUE(other.planes.empty() && other.ends.empty() && other.guides.empty());
}

TEST(RoofTemplates, ARoofTakesItsLengthSpanShapeAndPitchFromItsOutline) {
    PathPoint points[4] = {};
    const float corners[4][2] = {{0, 0}, {360, 0}, {360, 240}, {0, 240}};
    for (int i = 0; i < 4; i++) {
        points[i].X = corners[i][0], points[i].Y = corners[i][1];
        points[i].Next = i < 3 ? &points[i + 1] : nullptr;
    }
    PlanObject roof = {};
    roof.FirstPoint = points;
    roof.Material = 2;
    roof.LineWidth = 6;
    EXPECT_FLOAT_EQ(528.0f, LayOutRoofTemplate(&roof, 0, 0).width);
    points[2].Next = nullptr;
    EXPECT_FLOAT_EQ(0.0f, LayOutRoofTemplate(&roof, 0, 0).width) << "three points lay out nothing";
}

// Faces of the given vertices (x, height, z), freed with the list.
struct FaceList {
    std::vector<SceneFace*> faces;
    ~FaceList() {
        for (SceneFace* f : faces) {
            FreeSceneFace(f);
        }
    }
    const SceneFace* Add(std::vector<SceneVertex> corners) {
        auto* owned = static_cast<SceneVertex*>(AllocRecord(sizeof(SceneVertex) * corners.size(), "test face"));
        std::copy(corners.begin(), corners.end(), owned);
        SceneFace* face = CreateSceneFace(owned, (int32_t)corners.size(), 0, 0, 0);
        faces.push_back(face);
        return face;
    }
};

SceneVertex V(float x, float height, float z) {
    return {x, height, z, 0, 0, 0};
}

TEST(WallUnrolling, TheTemplateStartsAtTheCornerItsSideRunsFrom) {
    const struct {
        const char* name;
        std::vector<SceneVertex> face;
        float startX, startZ, left, right;
    } cases[] = {
        // Along x, listed from its far end: it still starts at the smallest x.
        {"along x", {V(480, 0, 50), V(480, 96, 50), V(0, 96, 50), V(0, 0, 50)}, 0, 50, 0, 480},
        // Along z: from the smallest z when the x there is the smaller or equal.
        {"along z", {V(100, 0, 0), V(100, 96, 0), V(100, 96, 480), V(100, 0, 480)}, 100, 0, 100, 580},
        {"slanting back", {V(40, 0, 0), V(40, 96, 0), V(0, 96, 300), V(0, 0, 300)}, 0, 300, 0, 302.6549f},
    };
    for (const auto& c : cases) {
        FaceList faces;
        const UnrolledStart start = FindUnrolledStart({faces.Add(c.face)});
        ASSERT_TRUE(start.found) << c.name;
        EXPECT_FLOAT_EQ(c.startX, start.x) << c.name;
        EXPECT_FLOAT_EQ(c.startZ, start.z) << c.name;
        EXPECT_NEAR(c.left, start.extent[kTemplateLeft], 1e-3) << c.name;
        EXPECT_NEAR(c.right, start.extent[kTemplateRight], 1e-3) << c.name;
        EXPECT_FLOAT_EQ(0.0f, start.extent[kTemplateTop]) << c.name;
        EXPECT_FLOAT_EQ(96.0f, start.extent[kTemplateBottom]) << c.name;
    }
    EXPECT_FALSE(FindUnrolledStart({}).found) << "no record carries the number: nothing to start from";
}

TEST(WallUnrolling, PiecesMapAlongTheWallFromTheirStartWithHeightsDownThePage) {
    FaceList faces;
    // A wall side along z with a gable top, in two pieces.
    const SceneFace* low = faces.Add({V(100, 0, 0), V(100, 96, 0), V(100, 96, 240), V(100, 0, 240)});
    const SceneFace* high = faces.Add({V(100, 0, 240), V(100, 150, 360), V(100, 96, 480), V(100, 0, 480)});
    const UnrolledStart whole = FindUnrolledStart({low, high});
    EXPECT_FLOAT_EQ(150.0f, whole.extent[kTemplateBottom]);
    EXPECT_FLOAT_EQ(580.0f, whole.extent[kTemplateRight]);
    const UnrolledStart piece = FindUnrolledStart({high});
    std::vector<TemplatePoint> mapped;
    for (int i = 0; i < 4; i++) {
        mapped.push_back(UnrollVertex(piece, high->vertices[i]));
    }
    const float expected[4][2] = {{100, 0}, {220, 150}, {340, 96}, {340, 0}};
    for (int i = 0; i < 4; i++) {
        EXPECT_FLOAT_EQ(expected[i][0], mapped[i].x) << i;
        EXPECT_FLOAT_EQ(expected[i][1], mapped[i].y) << i;
    }
}

TEST(FreehandRoofFlattening, TheOutlineTurnsToItsSlopeAndStretchesByIt) {
    PathPoint points[4] = {};
    const float corners[4][2] = {{0, 0}, {240, 0}, {240, 120}, {0, 120}};
    for (int i = 0; i < 4; i++) {
        points[i].X = corners[i][0], points[i].Y = corners[i][1];
        points[i].Next = i < 3 ? &points[i + 1] : nullptr;
    }
    PlanObject roof = {};
    roof.FirstPoint = points;
    roof.LineWidth = 12;  // 45 degrees: the slope is sqrt(2) times its run
    roof.Extent3D[1] = 0, roof.Extent3D[2] = 0, roof.Extent3D[4] = 240, roof.Extent3D[5] = 120;
    const struct {
        float direction, width, depth;
    } cases[] = {
        {270, 240, 120 * std::sqrt(2.0f)},  // sloping down the page already
        {90, 240, 120 * std::sqrt(2.0f)},
        {180, 120, 240 * std::sqrt(2.0f)},  // turned a quarter
        {0, 120, 240 * std::sqrt(2.0f)},
    };
    for (const auto& c : cases) {
        roof.Params[0] = c.direction;
        const FlatOutline flat = FlattenFreehandRoof(&roof);
        ASSERT_EQ(4u, flat.points.size());
        EXPECT_NEAR(c.width, flat.extent[kTemplateRight] - flat.extent[kTemplateLeft], 1e-2) << c.direction;
        EXPECT_NEAR(c.depth, flat.extent[kTemplateBottom] - flat.extent[kTemplateTop], 1e-2) << c.direction;
        // About the roof's centre.
        EXPECT_NEAR(60.0f, (flat.extent[kTemplateTop] + flat.extent[kTemplateBottom]) / 2, 1e-2) << c.direction;
    }
}

} // namespace
