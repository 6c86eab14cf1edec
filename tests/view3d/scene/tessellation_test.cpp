// Triangulation of scene faces: quads kept, concave outlines cut with their diagonals hidden,
// crossing outlines clipped by ears, and the plane point-in-polygon rule.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "view3d/scene/scene_records.h"
#include "view3d/scene/tessellation.h"

namespace {

// A record of one face through the plan points (x, z), lying flat (normal up).
SceneRecord* FlatRecord(int16_t kind, const std::vector<std::pair<float, float>>& points, int16_t flag = 0) {
    SceneRecord* record = CreateSceneRecord();
    record->objectKind = kind;
    // The array goes to the face, and the tests free only the record. Each vertex gets the same
    // flag; the default 0 marks its edge as shown.
    SceneVertex* vertices = static_cast<SceneVertex*>(AllocRecord(points.size() * sizeof(SceneVertex), "SceneVertices"));
    for (size_t i = 0; i < points.size(); i++) {
        vertices[i] = {points[i].first, 0.0f, points[i].second, flag, 0.0f, 0.0f};
    }
    AppendSceneFace(vertices, (int32_t)points.size(), 0, 1, 0, record);
    return record;
}

int FaceCount(const SceneRecord* record) {
    int n = 0;
    for (const SceneFace* f = record->firstFace; f; f = f->next) {
        n++;
    }
    return n;
}

// Every edge of every triangle, with whether it is shown (flag 0), keyed by its two ends.
std::multiset<std::pair<std::pair<float, float>, std::pair<float, float>>> Edges(const SceneRecord* record,
                                                                                bool shown) {
    // A multiset keeps repeats, so an edge shared by two triangles counts twice. The tests rely on
    // that to see both sides of a diagonal.
    std::multiset<std::pair<std::pair<float, float>, std::pair<float, float>>> edges;
    for (const SceneFace* f = record->firstFace; f; f = f->next) {
        for (int32_t i = 0; i < f->vertexCount; i++) {
            const SceneVertex& a = f->vertices[i];
            // The remainder wraps the last vertex round to the first, closing the outline.
            const SceneVertex& b = f->vertices[(i + 1) % f->vertexCount];
            // A vertex's flag speaks for the edge that starts at it and runs to the next vertex.
            if ((a.flag == 0) != shown) {
                continue;
            }
            auto p = std::make_pair(a.x, a.z), q = std::make_pair(b.x, b.z);
            // The smaller end goes first, so two triangles running along an edge in opposite
            // directions give the same key.
            edges.insert(p < q ? std::make_pair(p, q) : std::make_pair(q, p));
        }
    }
    return edges;
}

float TriangleArea(const SceneFace* f) {
    const SceneVertex* v = f->vertices;
    // Half the cross product of two sides in plan. The absolute value makes the winding
    // irrelevant, and only the first three vertices are read.
    return 0.5f * std::abs((v[1].x - v[0].x) * (v[2].z - v[0].z) - (v[2].x - v[0].x) * (v[1].z - v[0].z));
}

TEST(Tessellation, QuadsAndGridSurfacesKeepTheirFacesWithTheirFlagsMadeZeroOrOne) {
    SceneRecord* quad = FlatRecord(10, {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    for (int i = 0; i < 4; i++) {
        quad->firstFace->vertices[i].flag = (int16_t)(i + 1);
    }
    // Replaces the 4 set by the loop, leaving flags 1, 2, 3 and hidden. Only the hidden one
    // becomes 1; the 1 and 3 checked below become 0, so a nonzero flag alone does not hide an
    // edge.
    quad->firstFace->vertices[3].flag = kHiddenEdgeFlag;
    TessellateFaces(quad);
    ASSERT_EQ(1, FaceCount(quad));
    ASSERT_EQ(4, quad->firstFace->vertexCount);
    EXPECT_EQ(0, quad->firstFace->vertices[0].flag);
    EXPECT_EQ(0, quad->firstFace->vertices[2].flag);
    EXPECT_EQ(1, quad->firstFace->vertices[3].flag);
    FreeSceneRecord(quad);

    // Six corners would be cut into triangles for an ordinary kind; the grid surface kind keeps
    // the face whole.
    SceneRecord* grid = FlatRecord(kSceneKindGridSurface, {{0, 0}, {10, 0}, {20, 0}, {20, 10}, {0, 10}, {-5, 5}});
    TessellateFaces(grid);
    EXPECT_EQ(1, FaceCount(grid));
    EXPECT_EQ(6, grid->firstFace->vertexCount);
    FreeSceneRecord(grid);
}

TEST(Tessellation, AConcaveFloorBecomesTrianglesWithItsDiagonalsHidden) {
    // An L of six corners.
    const std::vector<std::pair<float, float>> l = {{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}};
    SceneRecord* floor = FlatRecord(13, l);
    TessellateFaces(floor);
    // A simple outline of n corners gives n - 2 triangles, here 6 - 2 = 4.
    ASSERT_EQ(4, FaceCount(floor));
    float area = 0;
    for (const SceneFace* f = floor->firstFace; f; f = f->next) {
        EXPECT_EQ(3, f->vertexCount);
        area += TriangleArea(f);
    }
    // The L is a 20 by 10 bar plus a 10 by 10 block: 200 + 100 = 300. Overlapping or missing
    // triangles would change the sum.
    EXPECT_NEAR(300.0f, area, 1e-3);
    // Four triangles have 12 sides: 6 on the outline, and 3 diagonals counted from both triangles.
    EXPECT_EQ(6u, Edges(floor, true).size()) << "each outline edge shown once";
    EXPECT_EQ(6u, Edges(floor, false).size()) << "three diagonals, each hidden on both its triangles";
    FreeSceneRecord(floor);
}

TEST(Tessellation, ACrossingOutlineIsClippedByEars) {
    // A bow-tie of six corners: its two halves cross at (10, 10).
    const std::vector<std::pair<float, float>> bowTie = {{0, 0}, {10, 5}, {20, 0}, {20, 20}, {10, 15}, {0, 20}};
    // The edge from (0, 0) to (20, 20) meets the edge from (20, 0) to (0, 20) at (10, 10), where
    // the outline has no corner.
    SceneRecord* crossing = FlatRecord(13, {{0, 0}, {20, 20}, {20, 10}, {20, 0}, {0, 20}, {0, 10}});
    TessellateFaces(crossing);
    // Ear clipping gives triangles whose flags are 0 or 1 only; the tessellator would give 10000.
    ASSERT_GT(FaceCount(crossing), 0);
    for (const SceneFace* f = crossing->firstFace; f; f = f->next) {
        ASSERT_EQ(3, f->vertexCount);
        for (int i = 0; i < 3; i++) {
            EXPECT_TRUE(f->vertices[i].flag == 0 || f->vertices[i].flag == 1);
        }
    }
    FreeSceneRecord(crossing);

    SceneRecord* simple = FlatRecord(13, bowTie);
    // Calls the ear clipping directly instead of through TessellateFaces. Six corners give 6 - 2 =
    // 4 ears.
    SceneFace* ears = TriangulateByEars(simple->firstFace, nullptr);
    int triangles = 0;
    for (SceneFace* f = ears; f; f = f->next) {
        triangles++;
    }
    EXPECT_EQ(4, triangles);
    // The ears come back as a list of their own, not linked into the record, so both have to be
    // freed.
    FreeNodeList(ears);
    FreeSceneRecord(simple);
}

TEST(Tessellation, NothingChangesWhileAPhotoRenderReadsTheScene) {
    SceneRecord* floor = FlatRecord(13, {{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}});
    const uint8_t saved = g_App.renderRunning;
    // While this flag is set TessellateFaces must leave the faces alone. This is the same L that
    // otherwise becomes four triangles.
    g_App.renderRunning = 1;
    TessellateFaces(floor);
    // The flag is shared by the whole program and is put back at once, or later tests would find
    // tessellation switched off.
    g_App.renderRunning = saved;
    EXPECT_EQ(1, FaceCount(floor));
    FreeSceneRecord(floor);
}

TEST(Tessellation, PointInPolygonCountsTheUpperEdgeOnly) {
    const float square[] = {0, 0, 10, 0, 10, 10, 0, 10};
    struct {
        float x, y;
        int inside;
    } cases[] = {{5, 0, 0}, {5, 10, 1}, {5, 5, 1}, {-1, 5, 0}, {10, 5, 1}, {0, 5, 0}, {11, 5, 0}};
    // The upper limit belongs to the square on both axes and the lower one does not: y 10 and x 10
    // are inside, y 0 and x 0 are outside.
    for (const auto& c : cases) {
        const float p[] = {c.x, c.y};
        EXPECT_EQ(c.inside, PointInPolygon(p, square, 4)) << c.x << ", " << c.y;
    }
    const float p[] = {1, 1};
    // A null point or a null outline counts as outside and is not read.
    EXPECT_EQ(0, PointInPolygon(nullptr, square, 4));
    EXPECT_EQ(0, PointInPolygon(p, nullptr, 4));
}

} // namespace
