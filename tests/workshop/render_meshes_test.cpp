// The 3D view's render meshes and what they are made of: the meshes each kind of shape gives in
// both display modes, tessellation of large and self-crossing faces, the texture-number table and
// the custom texture registry, vertex lists clipped at the eye plane and cut into curve pieces,
// and the lighting model.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/geometry/ear_clipping.h"
#include "core/records/texture_names.h"
#include "support/test_files.h"
#include "workshop/materials/texture_files.h"
#include "workshop/materials/texture_names.h"
#include "workshop/model/records.h"
#include "workshop/settings/settings_record.h"
#include "workshop/view/camera.h"
#include "workshop/view3d/mesh_drawing.h"
#include "workshop/view3d/mesh_records.h"
#include "workshop/view3d/render_meshes.h"
#include "workshop/view3d/render_settings.h"
#include "workshop/view3d/tessellation.h"
#include "workshop/view3d/texture_coordinates.h"
#include "workshop_fixture.h"

using namespace workshop;

namespace workshop_test {

namespace {

struct MeshCounts {
    int meshes = 0, pathFaces = 0, patchPieces = 0, lineLoops = 0, lineStrips = 0, faces = 0;
};

MeshCounts Count(RenderMesh* list) {
    MeshCounts c;
    for (const RenderMesh* m = list; m; m = m->next) {
        c.meshes++;
        c.pathFaces += m->kind == kPathFaceKind && m->primitive == kPrimitivePolygon;
        c.patchPieces += m->kind == kPatchQuadKind;
        c.lineLoops += m->primitive == kPrimitiveLineLoop;
        c.lineStrips += m->primitive == kPrimitiveLineStrip;
        for (const MeshFace* f = m->firstFace; f; f = f->next) {
            c.faces++;
        }
    }
    return c;
}

// A face of the outline's vertices (x, y pairs at z 0), owned by the caller through a mesh.
RenderMesh* MeshOfOutline(const std::vector<float>& xy) {
    RenderMesh* mesh = CreateRenderMesh();
    const int32_t n = (int32_t)xy.size() / 2;
    auto* vertices = static_cast<MeshVertex*>(AllocRecord(n * sizeof(MeshVertex), "MeshVertices"));
    for (int32_t i = 0; i < n; i++) {
        vertices[i] = {xy[2 * i], xy[2 * i + 1], 0.0f, 0, 0.0f, 0.0f};
    }
    AddClippedFace(vertices, n, 0, 0, 1, 0, mesh, false, 0, nullptr, nullptr);
    return mesh;
}

// Edges of the triangles as pairs of outline indices (found by position), split by visibility.
void TriangleEdges(const RenderMesh* mesh, const std::vector<float>& xy, std::set<std::pair<int, int>>* visible,
                   std::set<std::pair<int, int>>* hidden, int* triangles) {
    auto index = [&](const MeshVertex& v) {
        for (size_t i = 0; i < xy.size() / 2; i++) {
            if (xy[2 * i] == v.x && xy[2 * i + 1] == v.y) {
                return (int)i;
            }
        }
        return -1;
    };
    *triangles = 0;
    for (const MeshFace* f = mesh->firstFace; f; f = f->next) {
        ASSERT_EQ(f->vertexCount, 3);
        (*triangles)++;
        for (int k = 0; k < 3; k++) {
            int a = index(f->vertices[k]), b = index(f->vertices[(k + 1) % 3]);
            const std::pair<int, int> edge = {std::min(a, b), std::max(a, b)};
            (f->vertices[k].hiddenEdge == 0 ? visible : hidden)->insert(edge);
        }
    }
}

} // namespace

class RenderMeshesTest : public WorkshopTest {
  protected:
    void SetUp() override {
        WorkshopTest::SetUp();
        ResetCamera();
        g_Camera.PerspectiveView = false;
        g_Camera.ViewTilt = 0.0f;
        g_Camera.ViewTurn = 0.0f;
        SetupViewRotation();
    }
    void TearDown() override {
        FreeRenderMeshes();
        WorkshopTest::TearDown();
    }

    MeshCounts Build(PlanObject* shape, int16_t displayMode) {
        doc()->Settings->viewMode = displayMode;
        BuildShapeMeshes(shape);
        RenderMesh* list = TakeBuiltMeshes();
        MeshCounts c = Count(list);
        FreeRenderMeshList(list);
        return c;
    }
};

TEST_F(RenderMeshesTest, ShapesGiveTheirMeshesInBothDisplayModes) {
    PlanObject* polyline = AddShape({0, 0, 0, 50, -20, 0, 90, 0, 0}, false, 1, nullptr, kShapeOpenPath);
    MeshCounts outlines = Build(polyline, kDisplayOutlines);
    EXPECT_EQ(outlines.meshes, 0) << "an open polyline has no face to show as an outline";
    MeshCounts surfaces = Build(polyline, kDisplaySurfaces);
    EXPECT_EQ(surfaces.meshes, 1);
    EXPECT_EQ(surfaces.lineStrips, 1) << "drawn as an open line strip";

    PlanObject* curve = AddShape({0, 0, 0, 40, 0, 0, 40, -40, 0, 0, -40, 0}, true, 1, nullptr, kShapeClosedCurve);
    curve->capped = 0;
    EXPECT_EQ(Build(curve, kDisplayOutlines).lineLoops, 1) << "a closed uncapped curve is a closed line loop";

    // Three rows of a closed, capped square: two caps, and per row pair four quads with the closing one.
    std::vector<float> rows;
    for (float y : {0.0f, -30.0f, -60.0f}) {
        rows.insert(rows.end(), {0, y, 0, 40, y, 0, 40, y, 40, 0, y, 40});
    }
    PlanObject* box = AddShape(rows, true, 3);
    box->capped = 1;
    MeshCounts solid = Build(box, kDisplaySurfaces);
    EXPECT_EQ(solid.pathFaces, 2) << "first row forward, last row reversed";
    EXPECT_EQ(solid.meshes, 2 + 2 * 4);
    EXPECT_EQ(Build(box, kDisplayOutlines).meshes, 1) << "outlines: the whole shape in one mesh";

    // A curved patch with curveQuality n becomes n x n pieces of kind 7.
    PlanObject* patch = AddShape({0, 0, 0, 40, 0, 0, 0, -40, 0, 40, -40, 0}, false, 2);
    for (PathPoint* p = patch->firstPoint; p; p = p->next) {
        p->curveB[2] = 20.0f;
        p->curveA[2] = -20.0f;
    }
    for (int16_t quality : {int16_t(3), int16_t(5), int16_t(0)}) {
        doc()->Settings->curveQuality3D = quality;
        const int n = quality < 1 ? 1 : quality;
        EXPECT_EQ(Build(patch, kDisplaySurfaces).patchPieces, n * n) << "quality " << quality;
    }

    // Shapes of a hidden layer give nothing, and so cannot be picked.
    layer()->visible = 0;
    BuildLayerMeshes(layer());
    EXPECT_EQ(TakeBuiltMeshes(), nullptr);
    layer()->visible = 1;
}

// The picking list is made at the first pick, from the frame's shapes and camera: also after a frame
// drawn for an exported picture (which once left nothing to pick in until the shapes changed).
TEST_F(RenderMeshesTest, APickFindsTheFacesOfTheLastFrameEvenAfterAnExportedPicture) {
    std::vector<float> rows;
    for (float y : {0.0f, -30.0f}) {
        rows.insert(rows.end(), {0, y, 0, 40, y, 0, 40, y, 40, 0, y, 40});
    }
    AddShape(rows, true, 2)->capped = 1;
    doc()->Settings->viewMode = kDisplaySurfaces;
    for (bool exporting : {true, false}) {
        SCOPED_TRACE(exporting ? "exported picture" : "normal frame");
        FreeRenderMeshes();
        g_ExportingImage = exporting;
        BuildMeshCache();
        g_ExportingImage = false;
        const uint32_t frame = MeshCacheGeneration();
        const MeshCounts drawn = Count(DrawingMeshList());
        const MeshCounts picked = Count(DrawnFaceList());
        EXPECT_EQ(picked.faces, drawn.faces);
        EXPECT_EQ(picked.meshes, 2 + 4);
        EXPECT_EQ(MeshCacheGeneration(), frame) << "the frame's meshes are kept";
        EXPECT_EQ(DrawnFaceList(), DrawnFaceList()) << "made once";
    }
}

TEST_F(RenderMeshesTest, LargeFacesBecomeTrianglesKeepingTheirOutlineEdges) {
    // A convex hexagon: four triangles, the six outline edges visible and the three diagonals hidden.
    const std::vector<float> hexagon = {0, 0, 20, -10, 40, 0, 40, 20, 20, 30, 0, 20};
    RenderMesh* mesh = MeshOfOutline(hexagon);
    TessellatePolygon(mesh);
    std::set<std::pair<int, int>> visible, hidden;
    int triangles = 0;
    TriangleEdges(mesh, hexagon, &visible, &hidden, &triangles);
    EXPECT_EQ(triangles, 4);
    EXPECT_EQ(visible.size(), 6u);
    EXPECT_EQ(hidden.size(), 3u);
    for (const auto& e : visible) {
        EXPECT_TRUE(e.second - e.first == 1 || (e.first == 0 && e.second == 5)) << e.first << "-" << e.second;
    }
    FreeRenderMesh(mesh);

    // An outline that crosses itself is cut by ears: only outline neighbours keep a visible edge,
    // the closing edge from the last vertex to the first among them.
    const std::vector<float> crossing = {0, 0, 40, 0, 40, 40, 20, -20, 0, 40, -10, 20};
    mesh = MeshOfOutline(crossing);
    TessellatePolygon(mesh);
    visible.clear(), hidden.clear();
    TriangleEdges(mesh, crossing, &visible, &hidden, &triangles);
    EXPECT_GE(triangles, 1);
    for (const auto& e : visible) {
        EXPECT_TRUE(e.second - e.first == 1 || (e.first == 0 && e.second == 5)) << e.first << "-" << e.second;
    }
    EXPECT_TRUE(visible.count({0, 5})) << "the closing edge stays visible";
    FreeRenderMesh(mesh);

    // A quad is never cut; its hidden-edge marks become 0 or 1. Line meshes are left whole.
    mesh = MeshOfOutline({0, 0, 10, 0, 10, 10, 0, 10});
    mesh->firstFace->vertices[2].hiddenEdge = kHiddenOutlineEdge;
    TessellatePolygon(mesh);
    ASSERT_EQ(mesh->firstFace->vertexCount, 4);
    EXPECT_EQ(mesh->firstFace->vertices[2].hiddenEdge, 1);
    EXPECT_EQ(mesh->firstFace->vertices[1].hiddenEdge, 0);
    FreeRenderMesh(mesh);
    mesh = MeshOfOutline(hexagon);
    mesh->primitive = kPrimitiveLineLoop;
    TessellatePolygon(mesh);
    EXPECT_EQ(mesh->firstFace->vertexCount, 6);
    FreeRenderMesh(mesh);
}

// A shape's mesh mixes quads with large faces: each face keeps its place in the list, a quad as it
// was with its hidden edges made 0 or 1, a large face as its triangles; a large face that gives no
// triangle goes, unless no face of the mesh gives any, when the mesh keeps its faces as they were.
TEST_F(RenderMeshesTest, AMeshOfQuadsAndLargeFacesKeepsItsFacesInOrder) {
    const std::vector<float> quad = {0, 0, 10, 0, 10, 10, 0, 10};
    const std::vector<float> hexagon = {0, 0, 20, -10, 40, 0, 40, 20, 20, 30, 0, 20};
    const std::vector<float> line = {0, 0, 10, 0, 20, 0, 30, 0, 40, 0, 50, 0};
    auto addFace = [](RenderMesh* mesh, std::vector<float> xy, float shift) {
        RenderMesh* single = MeshOfOutline(xy);
        for (int32_t i = 0; i < single->firstFace->vertexCount; i++) {
            single->firstFace->vertices[i].x += shift;
        }
        single->firstFace->vertices[0].hiddenEdge = kHiddenOutlineEdge;
        const int32_t n = single->firstFace->vertexCount;
        auto* vertices = static_cast<MeshVertex*>(AllocRecord(n * sizeof(MeshVertex), "MeshVertices"));
        std::memcpy(vertices, single->firstFace->vertices, n * sizeof(MeshVertex));
        AddClippedFace(vertices, n, 0, 0, 1, 0, mesh, false, 0, nullptr, nullptr);
        FreeRenderMesh(single);
    };
    RenderMesh* mesh = CreateRenderMesh();
    addFace(mesh, quad, 0);
    addFace(mesh, hexagon, 100);
    addFace(mesh, line, 200);
    addFace(mesh, quad, 300);
    TessellatePolygon(mesh);
    std::vector<std::pair<int32_t, float>> faces;  // vertex count, first x
    for (const MeshFace* f = mesh->firstFace; f; f = f->next) {
        faces.push_back({f->vertexCount, f->vertices[0].x});
        EXPECT_EQ(f->prev ? f->prev->next : mesh->firstFace, f);
        for (int32_t i = 0; i < f->vertexCount; i++) {
            EXPECT_TRUE(f->vertices[i].hiddenEdge == 0 || f->vertices[i].hiddenEdge == 1 ||
                        (f->vertexCount == 3 && f->vertices[i].hiddenEdge == kHiddenOutlineEdge));
        }
    }
    ASSERT_EQ(faces.size(), 6u) << "a quad, the hexagon's four triangles, a quad";
    EXPECT_EQ(faces.front(), (std::pair<int32_t, float>{4, 0.0f}));
    EXPECT_EQ(mesh->firstFace->vertices[0].hiddenEdge, 1);
    for (size_t i = 1; i < 5; i++) {
        EXPECT_EQ(faces[i].first, 3);
        EXPECT_GE(faces[i].second, 100.0f);
        EXPECT_LE(faces[i].second, 140.0f);
    }
    EXPECT_EQ(faces.back(), (std::pair<int32_t, float>{4, 300.0f}));
    // A face added afterwards goes to the end of the list.
    addFace(mesh, quad, 400);
    const MeshFace* last = mesh->firstFace;
    while (last->next) {
        last = last->next;
    }
    EXPECT_EQ(last->vertices[0].x, 400.0f);
    FreeRenderMesh(mesh);

    mesh = CreateRenderMesh();
    addFace(mesh, line, 0);
    TessellatePolygon(mesh);
    ASSERT_NE(mesh->firstFace, nullptr);
    EXPECT_EQ(mesh->firstFace->vertexCount, 6) << "kept whole";
    EXPECT_EQ(mesh->firstFace->vertices[0].hiddenEdge, kHiddenOutlineEdge);
    FreeRenderMesh(mesh);
}

// Outlines the ear walk cuts whole, partly, or not at all (it gives up on them after its turns),
// drawn and scattered:
// the triangles are those of the walk with every ear tested on every turn, in the same order with
// the same hidden edges.
TEST_F(RenderMeshesTest, CuttingByEarsGivesTheTrianglesOfTheWalkThatTestsEveryTurn) {
    std::vector<float> zigzag;  // a vase's profile seen from the side: it folds back on itself
    for (int i = 0; i < 17; i++) {
        zigzag.push_back(12.0f + 6.0f * std::sin(i * 0.4f));
        zigzag.push_back(-4.0f * i);
    }
    struct Case {
        std::string name;
        std::vector<float> xy;
    };
    std::vector<Case> cases = {
        {"concave", {0, 0, 40, 0, 40, 40, 20, 10, 0, 40, -10, 20}},
        {"crossing", {0, 0, 40, 0, 40, 40, 20, -20, 0, 40, -10, 20}},
        {"figure of eight", {0, 0, 20, 20, 40, 0, 40, 20, 20, 0, 0, 20, -5, 10, 10, -5}},
        {"on one line", {0, 0, 10, 0, 20, 0, 30, 0, 40, 0, 50, 0}},
        {"vase profile", zigzag},
    };
    // Outlines of 5 to 12 corners scattered over a square, most of them crossing themselves.
    uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return (float)((seed >> 16) % 64);
    };
    for (int k = 0; k < 200; k++) {
        Case scattered = {"scattered " + std::to_string(k), {}};
        for (int i = 5 + k % 8; i > 0; i--) {
            scattered.xy.push_back(next());
            scattered.xy.push_back(next());
        }
        cases.push_back(scattered);
    }
    for (const Case& c : cases) {
        const int32_t n = (int32_t)c.xy.size() / 2;
        std::vector<float> scaled(c.xy);
        for (float& v : scaled) {
            v *= 5.0f;
        }
        struct Triangle {
            int32_t corners[3];
            bool onOutline[3];
        };
        std::vector<Triangle> walk;
        ClipOutlineEars(
            n, nullptr, [&](int32_t a, int32_t b, int32_t k) { return IsEarTriangle(a, b, k, scaled.data(), n); },
            [&](const int32_t corners[3], const bool onOutline[3]) {
                walk.push_back({{corners[0], corners[1], corners[2]}, {onOutline[0], onOutline[1], onOutline[2]}});
            });

        RenderMesh* mesh = MeshOfOutline(c.xy);
        MeshFace* cut = TriangulateByEars(mesh->firstFace, nullptr);
        size_t i = 0;
        for (const MeshFace* f = cut; f; f = f->next, i++) {
            ASSERT_LT(i, walk.size()) << c.name;
            ASSERT_EQ(f->vertexCount, 3) << c.name;
            for (int k = 0; k < 3; k++) {
                const int32_t corner = walk[i].corners[k];
                EXPECT_EQ(f->vertices[k].x, c.xy[2 * corner]) << c.name << " triangle " << i;
                EXPECT_EQ(f->vertices[k].y, c.xy[2 * corner + 1]) << c.name << " triangle " << i;
                EXPECT_EQ(f->vertices[k].hiddenEdge, walk[i].onOutline[k] ? 0 : 1) << c.name << " triangle " << i;
            }
        }
        EXPECT_EQ(i, walk.size()) << c.name;
        FreeMeshFaceList(cut);
        FreeRenderMesh(mesh);
    }
}

TEST_F(RenderMeshesTest, TextureIdsNameTheirFilesByTheTable) {
    char shared[] = "C:\\Shared";
    char* kept = g_App.sharedDataFolder;
    g_App.sharedDataFolder = shared;
    const std::string prefix = "C:\\Shared\\TEXTURES\\";
    const struct {
        int32_t id;
        const char* picture;     // nullptr: left untouched
        const char* information; // relative to the prefix; nullptr: untouched
        const char* preview;
    } kCases[] = {
        {3, "", "", ""},
        {1040, "FABRICS\\FABRIC41.QTX", "FABRICS\\FABRIC41.QTI", "FABRICS\\FABRIC41.QPV"},
        {1041, "", "", ""},
        {7474, "TREES\\QUARN14.QTX", "TREES\\QUARN14.QTI", ""},
        {13022, "EDIBLES\\EDIBLES23.QTX", "EDIBLES\\EDIBLES23.QTI", "EDIBLES\\EDIBLES23.QPV"},
        {13023, "", "", ""},
        {14000, nullptr, nullptr, nullptr},
        {0, nullptr, nullptr, nullptr},
        {-5, nullptr, nullptr, nullptr},
    };
    for (const auto& c : kCases) {
        char picture[64] = "untouched", information[128] = "untouched", preview[128] = "untouched";
        GetTextureQtxName(c.id, picture, sizeof picture);
        GetTextureQtiName(c.id, information, sizeof information);
        GetTexturePreviewName(c.id, preview, sizeof preview);
        EXPECT_STREQ(picture, c.picture ? c.picture : "untouched") << c.id;
        EXPECT_EQ(information, c.information ? prefix + c.information : std::string("untouched")) << c.id;
        EXPECT_EQ(preview, c.preview ? prefix + c.preview : std::string("untouched")) << c.id;
    }
    g_App.sharedDataFolder = nullptr;
    char information[64] = "untouched";
    GetTextureQtiName(1040, information, sizeof information);
    EXPECT_STREQ(information, "untouched") << "no shared data folder";
    g_App.sharedDataFolder = kept;

    // Custom names take the next ids from 50000 up; a name differing in case finds its own.
    const int32_t first = RegisterTextureName("Marble Custom.QTX");
    EXPECT_GE(first, 50000);
    EXPECT_EQ(RegisterTextureName("Other Custom.QTX"), first + 1);
    EXPECT_EQ(RegisterTextureName("MARBLE custom.qtx"), first);
}

TEST_F(RenderMeshesTest, TextureSizesAreReadOncePerDataFolderUntilForgotten) {
    // Two shared data folders: the first with information files for a library texture (BRICK1)
    // and a custom one, the second with none.
    const std::string first = TempPath("shared"), second = TempPath("other");
    for (const std::string& f : {first, first + "\\TEXTURES", first + "\\TEXTURES\\BRICK", first + "\\Textures",
                                 first + "\\Textures\\CustomTextures", second}) {
        CreateDirectoryA(f.c_str(), nullptr);
    }
    auto sizes = [](int w, int h) { return "[Size]\r\nWidth=" + std::to_string(w) + "\r\nHeight=" + std::to_string(h) + "\r\n"; };
    const std::string library = first + "\\TEXTURES\\BRICK\\BRICK1.QTI";
    const std::string custom = first + "\\Textures\\CustomTextures\\Slate Sizes.QTI";
    ASSERT_TRUE(WriteFileBytes(library, sizes(24, 8)));
    ASSERT_TRUE(WriteFileBytes(custom, sizes(6, 3)));
    const int32_t slate = RegisterTextureName("Slate Sizes.QTX");
    char* kept = g_App.sharedDataFolder;
    std::vector<char> firstName(first.begin(), first.end()), secondName(second.begin(), second.end());
    firstName.push_back('\0'), secondName.push_back('\0');
    ForgetTextureFiles();

    auto expectSizes = [&](int libraryW, int libraryH, int customW, int customH, const char* when) {
        int32_t w = 0, h = 0;
        GetTextureSize(850, &w, &h);
        EXPECT_EQ(std::make_pair(w, h), std::make_pair(libraryW, libraryH)) << "library texture, " << when;
        w = h = 0;
        ReadCustomTextureSize(slate, &w, &h);
        EXPECT_EQ(std::make_pair(w, h), std::make_pair(customW, customH)) << "custom texture, " << when;
    };
    g_App.sharedDataFolder = firstName.data();
    expectSizes(24, 8, 6, 3, "first read");
    ASSERT_TRUE(WriteFileBytes(library, sizes(48, 16)));
    ASSERT_TRUE(WriteFileBytes(custom, sizes(9, 9)));
    expectSizes(24, 8, 6, 3, "kept while the files change");
    g_App.sharedDataFolder = secondName.data();
    expectSizes(100, 100, 12, 12, "another folder without the files");
    g_App.sharedDataFolder = firstName.data();
    ForgetTextureFiles();
    expectSizes(48, 16, 9, 9, "read again once forgotten");
    g_App.sharedDataFolder = kept;
    ForgetTextureFiles();
}

TEST_F(RenderMeshesTest, SegmentsAreClippedAtTheEyePlaneAndCurvesCutIntoPieces) {
    doc()->Settings->viewMode = kDisplaySurfaces;
    // Straight ahead from behind the eye (z beyond the eye distance) to the front: the start is
    // moved onto the eye plane and takes the texture coordinates of the visible share.
    const float eye = g_Camera.EyeDistance;
    g_Camera.ViewTilt = 0.0f, g_Camera.ViewTurn = 0.0f, g_Camera.PerspectiveView = true;
    SetupViewRotation();
    // Points are scaled by the perspective factor (6) before they are turned: +-120 lands at +-720.
    const float start[3] = {0, 0, -120.0f}, end[3] = {0, 0, 120.0f};
    float probe[3] = {start[0], start[1], start[2]}, probeEnd[3] = {end[0], end[1], end[2]};
    ProjectPoint(&probe[0], &probe[1], &probe[2], true);
    ProjectPoint(&probeEnd[0], &probeEnd[1], &probeEnd[2], true);
    const bool startBehind = probe[2] > eye - 1.0f;
    ASSERT_NE(startBehind, probeEnd[2] > eye - 1.0f) << "the fixture's segment must cross the eye plane";
    const float* behind = startBehind ? start : end;
    const float* before = startBehind ? end : start;
    const float uvBehind[2] = {0.0f, 0.0f}, uvBefore[2] = {1.0f, 1.0f};
    VertexList list = {};
    EXPECT_EQ(AppendSegmentVertices(&list, behind, before, uvBehind, uvBefore, true), 2);
    ASSERT_EQ(list.count, 2);
    EXPECT_FLOAT_EQ(list.vertices[1].u, 1.0f) << "the end keeps its own coordinates";
    EXPECT_GT(list.vertices[0].u, 0.0f) << "the eye-plane vertex lies part way";
    EXPECT_LT(list.vertices[0].u, 1.0f);
    FreeRecord(list.vertices);
    list = {};
    EXPECT_EQ(AppendSegmentVertices(&list, behind, behind, uvBehind, uvBehind, true), 0) << "wholly behind";
    FreeRecord(list.vertices);

    // A curved segment with quality 10 gives ten vertices (t = 0 .. 0.9), a straight one one.
    g_Camera.PerspectiveView = false;
    PlanObject* shape = AddShape({0, 0, 0, 100, 0, 0}, false, 1, nullptr, kShapeOpenCurve);
    PathPoint* a = shape->firstPoint;
    PathPoint* b = a->next;
    doc()->Settings->curveQuality3D = 10;
    list = {};
    EXPECT_EQ(AppendCurveSegmentVertices(&list, a, b), 1);
    a->curveB[1] = -40.0f;
    b->curveA[1] = 40.0f;
    EXPECT_EQ(AppendCurveSegmentVertices(&list, a, b), 10);
    EXPECT_EQ(list.count, 11);
    FreeRecord(list.vertices);
}

TEST_F(RenderMeshesTest, TheLightLowersTheValueByTheFacesAngle) {
    DesignSettings* s = doc()->Settings;
    s->viewMode = kDisplaySurfaces;
    s->lightAngleA = 90.0f, s->lightAngleB = 90.0f, s->gridOffset = 0.0f;  // the light along z
    s->lightBrightness = 1.0f;
    g_Camera.PerspectiveFactor = 1.0f;
    SyncLightDirection();
    const struct {
        float n[3];
        uint16_t expected;
    } kCases[] = {
        {{0, 0, 5}, 52000},        // facing the light
        {{0, 0, -2}, 52000},       // facing away counts the same
        {{3, 0, 0}, 0},            // perpendicular: black
        {{0, 0, 0}, 52000},        // no normal: as if facing the light
    };
    for (const auto& c : kCases) {
        uint16_t v = 52000;
        ShadeColorByNormal(1.0f, c.n[0], c.n[1], c.n[2], &v, 2);
        EXPECT_EQ(v, c.expected) << c.n[0] << "," << c.n[1] << "," << c.n[2];
    }
    uint16_t half = 52000;
    ShadeColorByNormal(1.0f, 0, 1, 1, &half, 2);
    EXPECT_NEAR(half, 52000 * 0.7071, 2.0) << "45 degrees";
    uint16_t untextured = 52000;
    ShadeColorByNormal(1.0f, 0, 0, 1, &untextured, 1);
    EXPECT_EQ(untextured, (uint16_t)std::trunc(52000 * 0.85f + 0.5f)) << "untextured faces take less light";
    g_Camera.PerspectiveFactor = 6.0f;
    uint16_t dimmed = 52000;
    ShadeColorByNormal(1.0f, 0, 0, 1, &dimmed, 2);
    EXPECT_EQ(dimmed, (uint16_t)std::trunc(52000 * 0.65f + 0.5f)) << "the first view scale dims the light";
}

} // namespace workshop_test
