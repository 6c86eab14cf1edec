// Scene records: faces and their normals, elevation on floors, walls and terrain, the terrain
// lookup, release of owned chains, and the upkeep of the scene list by object.
#include <gtest/gtest.h>

#include <cmath>

#include "../scene_fixture.h"
#include "core/base/memory.h"
#include "core/needs/needs_library_drops.h"
#include "core/records/layers.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "io/terrain_grid.h"
#include "view3d/scene/scene_upkeep.h"
#include "view3d/window/scene_views.h"

namespace {

// The array is allocated with AllocRecord because the tests hand it to AppendSceneFace and from
// then on free only the record or the scene. The size is the list's length times the size of one
// vertex, so the fill below writes exactly what was allocated.
SceneVertex* Vertices(std::initializer_list<SceneVertex> list) {
    SceneVertex* vertices = static_cast<SceneVertex*>(AllocRecord(list.size() * sizeof(SceneVertex), "SceneVertices"));
    int i = 0;
    for (const SceneVertex& v : list) {
        vertices[i++] = v;
    }
    return vertices;
}

// A record of one face of the given vertices.
SceneRecord* RecordOf(int16_t objectKind, std::initializer_list<SceneVertex> list) {
    SceneRecord* record = CreateSceneRecord();
    record->objectKind = objectKind;
    // The three numbers after the count are the normal, here (0, 1, 0). The count comes from the
    // same list as the array, so the two cannot disagree.
    AppendSceneFace(Vertices(list), (int32_t)list.size(), 0, 1, 0, record);
    return record;
}

// Adds a terrain grid to the scene fixture. Tests that need no terrain simply don't call
// SetTerrain.
class SceneRecordTest : public SceneTest {
protected:
    // A terrain grid of 2 x 2 cells of 100 over the site (0, 0) to (200, 200), heights by node.
    void SetTerrain(const float (&heights)[9]) {
        DesignSettings* s = doc_.settings;
        // The bounds and the patch size must be set before AllocTerrainGrid, which derives the
        // cell counts from them: 200 / 100 gives 2 cells each way.
        s->BoundsMinX = s->BoundsMinZ = 0;
        s->BoundsMaxX = s->BoundsMaxZ = 200;
        s->TerrainPatchSize = 100;
        AllocTerrainGrid();
        // A failed ASSERT here leaves only this helper; the calling test carries on.
        ASSERT_EQ(2, s->TerrainGridSize[0]);
        ASSERT_EQ(2, s->TerrainGridSize[1]);
        // Two cells a side need three nodes a side, hence nine heights. They are stored row by row
        // along z, so the node at (row, column) has index row * 3 + column.
        for (int i = 0; i < 9; i++) {
            doc_.terrainGrid[i] = heights[i];
        }
    }
    void TearDown() override {
        // The pointer is cleared after the free and before the base teardown, so nothing that runs
        // later can reach the released grid.
        FreeRecord(doc_.terrainGrid);
        doc_.terrainGrid = nullptr;
        SceneTest::TearDown();
    }
};

TEST_F(SceneRecordTest, NormalsStayBelowOneAndDefaultsAreSet) {
    SceneRecord* record = CreateSceneRecord();
    EXPECT_EQ(100, record->scaleA[0]);
    EXPECT_EQ(100, record->scaleB[1]);
    EXPECT_EQ(1.0f, record->tileA[0]);
    EXPECT_EQ(1.0f, record->billboardHeight);
    EXPECT_EQ(255, record->alpha);
    // The largest component, 4, is brought to 0.99 and the others shrink by the same factor: 3 *
    // 0.99 / 4 = 0.7425.
    SceneFace* scaled = AppendSceneFace(Vertices({{0, 0, 0, 0, 0, 0}}), 1, 3, 0, 4, record);
    // No component of (0.6, 0, 0.8) reaches one, so this normal is stored exactly as given.
    SceneFace* kept = AppendSceneFace(Vertices({{0, 0, 0, 0, 0, 0}}), 1, 0.6f, 0, 0.8f, record);
    EXPECT_NEAR(0.7425f, scaled->normal[0], 1e-6);
    EXPECT_NEAR(0.99f, scaled->normal[2], 1e-6);
    EXPECT_EQ(0.6f, kept->normal[0]);
    EXPECT_EQ(0.8f, kept->normal[2]);
    // Faces are appended at the tail, so the second one points back to the first.
    EXPECT_EQ(scaled, kept->prev);
    // Without vertices no face is made and the result is null, even though a count of 3 is passed.
    EXPECT_EQ(nullptr, AppendSceneFace(nullptr, 3, 0, 0, 1, record));
    FreeSceneRecord(record);
}

TEST_F(SceneRecordTest, FreeingARecordFreesItsCuttersAndChildrenOneLevelDeep) {
    SceneRecord* host = RecordOf(10, {{0, 0, 0, 0, 0, 0}});
    SceneRecord* cutter = RecordOf(900, {{0, 0, 0, 0, 0, 0}});
    SceneRecord* child = RecordOf(1, {{0, 0, 0, 0, 0, 0}});
    SceneRecord* cutterOfCutter = RecordOf(900, {{0, 0, 0, 0, 0, 0}});
    // The first argument joins the chain of the second. This builds host to cutter to
    // cutterOfCutter, with child hanging from host by the other chain.
    AppendFaceToObjectList(cutter, host);
    AttachFaceAsChild(child, host);
    AppendFaceToObjectList(cutterOfCutter, cutter);
    FreeSceneRecord(host);
    // Only the second level is left: freeing a record goes one level down its chains.
    EXPECT_EQ(1, LiveRecordCount("SceneRecord"));
    // This record survived the release of its owner, so the pointer is still valid and has to be
    // freed here to bring the live count to zero.
    FreeSceneRecord(cutterOfCutter);
    EXPECT_EQ(0, LiveRecordCount("SceneRecord"));
}

TEST_F(SceneRecordTest, TerrainIsInterpolatedInsideTheSiteAndZeroOutside) {
    const float flat[9] = {};
    SetTerrain(flat);
    EXPECT_TRUE(IsTerrainFlat());
    // Heights grow downward in the scene, so a terrain height h comes back as -h.
    EXPECT_EQ(0.0f, AdjustFaceForTerrain(50, 50));

    // Rows along z: 0, 10, 20 at z 0, the same at z 100, and 40, 50, 60 at z 200. Columns differ
    // within a row and the last row differs from the others, so a mix-up of x and z changes the
    // results.
    const float hill[9] = {0, 10, 20, 0, 10, 20, 40, 50, 60};
    SetTerrain(hill);
    EXPECT_FALSE(IsTerrainFlat());
    struct {
        float x, z, depth;
    } cases[] = {
        {50, 50, -5},       // middle of the first cell: the mean of 0, 10, 0, 10
        {150, 150, -35},    // (10 + 20 + 50 + 60) / 4
        {0, 0, 0},
        {100, 150, -30},    // on the column line: between 10 and 50
        {-50, -50, 0},      // outside both site ranges
        {-50, 150, -0.0f},  // left of the site, beside row 1: node (1, 1)
        {50, 250, 0},       // beyond the site in depth, within column 0: node (1, 0)
        {200, 200, -60},    // the last corner: the highest node met on the last row and column
    };
    // Index 1 * 3 + 1 is 4, so the expected depth is -10, replacing the value in the table. The
    // next line uses index 3, whose height is 0.
    cases[5].depth = -hill[1 * 3 + 1];
    cases[6].depth = -hill[1 * 3 + 0];
    for (const auto& c : cases) {
        EXPECT_NEAR(c.depth, AdjustFaceForTerrain(c.x, c.z), 1e-4) << c.x << ", " << c.z;
    }

    // A grid without rows or columns reads no node.
    doc_.settings->TerrainGridSize[0] = 0;
    // Only the row count is zeroed; the nodes are still allocated, so the zero result comes from
    // the count and not from a missing grid.
    EXPECT_EQ(0.0f, AdjustFaceForTerrain(50, 50));
}

TEST_F(SceneRecordTest, RecordsStandOnTheirFloorWallOrTerrain) {
    const float hill[9] = {0, 10, 20, 0, 10, 20, 40, 50, 60};
    PlanObject* obj = Outline(First(), ObjectKind::Polygon, Square(10));
    obj->Elevation = 36;  // inches: 72 display units at the default scale
    // AttachFaceToObject takes the object being built from these globals as well as from its
    // arguments, so they are set before each attach.
    g_Scene.buildRoot = g_Scene.buildPart = obj;

    // A pathway record of a root at elevation 0 lies 0.05 above the base; others move by the base.
    obj->Elevation = 0;
    // The start height of -7 shows that a pathway's height is replaced: adding to it would give
    // -7.05.
    SceneRecord* path = RecordOf(ObjectKind::Pathway, {{0, -7, 0, 0, 0, 0}});
    AttachFaceToObject(path, obj);
    EXPECT_NEAR(-0.05f, path->firstFace->vertices[0].height, 1e-6);
    obj->Elevation = 36;
    SceneRecord* box = RecordOf(ObjectKind::Polygon, {{0, -10, 0, 0, 0, 0}});
    AttachFaceToObject(box, obj);
    // The vertex started at -10, so adding 10 back leaves only the shift made by the object's
    // elevation. It is negative because up is negative.
    const float base = box->firstFace->vertices[0].height + 10;
    EXPECT_LT(base, 0.0f);

    // On the terrain: a pathway is laid at -0.5 and not lifted; others are lifted onto the
    // highest terrain under their vertices.
    SetTerrain(hill);
    obj->FloatAboveTerrain = 1;
    // The terrain at (50, 50) is 5 high, yet the vertex must end at -0.5: neither its own -3 nor
    // the terrain counts.
    SceneRecord* draped = RecordOf(ObjectKind::Pathway, {{50, -3, 50, 0, 0, 0}});
    AttachFaceToObject(draped, obj);
    EXPECT_EQ(-0.5f, draped->firstFace->vertices[0].height);
    // The terrain is 5 high under the first vertex and 35 under the second. Both move by the
    // larger, from -3 to -38, so the face stays level instead of bending along the ground.
    SceneRecord* lifted = RecordOf(ObjectKind::Polygon, {{50, -3, 50, 0, 0, 0}, {150, -3, 150, 0, 0, 0}});
    AttachFaceToObject(lifted, obj);
    EXPECT_NEAR(-3 - 35.0f, lifted->firstFace->vertices[0].height, 1e-4);
    EXPECT_NEAR(-3 - 35.0f, lifted->firstFace->vertices[1].height, 1e-4);

    // An accessory's record on a wall is lowered by the height of its opening record.
    PlanObject* wall = Outline(First(), ObjectKind::Wall, {{0, 0, 0}, {100, 0, 0}}, 1, false, false);
    PlanObject* accessory = Member(wall, ObjectKind::Accessory, {{10, 0, 0}, {20, 0, 0}});
    // The opening height is read through the accessory's KindData, and only while the accessory is
    // the part being built.
    OpeningRecord* opening = AllocRecordOf<OpeningRecord>("OpeningRecord");
    opening->height = 12;
    accessory->KindData = opening;
    g_Scene.buildRoot = wall;
    g_Scene.buildPart = accessory;
    SceneRecord* part = RecordOf(18, {{10, 0, 0, 0, 0, 0}});
    part->baseElevation = 48;
    AttachFaceToObject(part, wall);
    SceneRecord* plain = RecordOf(18, {{10, 0, 0, 0, 0, 0}});
    plain->baseElevation = 48;
    // The second record has the same vertex, base elevation and wall, but no part is being built.
    // The difference between the two heights is therefore the opening's share alone, positive
    // because down is positive.
    g_Scene.buildPart = nullptr;
    AttachFaceToObject(plain, wall);
    EXPECT_NEAR(plain->firstFace->vertices[0].height + 24.0f, part->firstFace->vertices[0].height, 1e-4)
        << "12 inches are 24 display units";
    // These globals outlive the test, so they are cleared before the objects they point to go
    // away.
    g_Scene.buildRoot = g_Scene.buildPart = nullptr;
}

TEST_F(SceneRecordTest, DroppingAnObjectRemovesWhatItOwnsProducedOrIsTheSubjectOf) {
    PlanObject* roof = Outline(First(), ObjectKind::Roof, Square(10));
    PlanObject* skylight = Member(roof, ObjectKind::Skylight, Square(2));
    PlanObject* door = Outline(First(), ObjectKind::Door, Square(2));
    // Root, part and source are passed separately so that a record can belong to one object while
    // another is the part it was built for.
    auto attach = [](PlanObject* root, PlanObject* part, PlanObject* source) {
        g_Scene.buildRoot = root;
        g_Scene.buildPart = part;
        SceneRecord* r = RecordOf(1, {{0, 0, 0, 0, 0, 0}});
        AttachFaceToObject(r, source);
        return r;
    };
    attach(roof, roof, roof);
    attach(roof, skylight, roof);      // a roof record cut for the skylight
    attach(skylight, skylight, skylight);
    attach(door, door, door);
    g_Scene.buildRoot = g_Scene.buildPart = nullptr;
    ASSERT_EQ(4, CountRecords());

    // Only the third record goes, the one whose root, part and source are all the skylight.
    DropObjectSceneRecords(skylight);
    EXPECT_EQ(3, CountRecords()) << "the roof record the skylight is only the subject of stays";
    // Takes both roof records, including the one built for the skylight, and leaves the door's.
    DropObjectSceneRecords(roof);
    EXPECT_EQ(1, CountRecords());
    EXPECT_EQ(door, g_Scene.firstRecord->ownerObject);
    // With one record left, both ends of the list must meet on it; a stale tail would break the
    // next append.
    EXPECT_EQ(g_Scene.firstRecord, g_Scene.lastRecord);
    DropObjectSceneRecords(door);
    EXPECT_EQ(nullptr, g_Scene.firstRecord);
    EXPECT_EQ(nullptr, g_Scene.lastRecord);
}

TEST_F(SceneRecordTest, RefreshWhileTheViewIsHiddenOnlyMarksTheSceneStale) {
    PlanObject* slab = Outline(First(), ObjectKind::Polygon, Square(10));
    ShowView(false);
    RefreshObject3D(slab);
    // The hidden view gets no record at all, only the mark that the scene has to be brought up to
    // date.
    EXPECT_EQ(0, CountRecords());
    EXPECT_EQ(1, g_App.sceneStale);

    ShowView(true);
    RefreshObject3D(slab);
    EXPECT_EQ(1, CountRecords());
    EXPECT_EQ(0, g_App.sceneStale);
    // A second refresh replaces the object's records, it does not add to them.
    RefreshObject3D(slab);
    EXPECT_EQ(1, CountRecords());
    FreePlanObject(slab);
    EXPECT_EQ(0, CountRecords()) << "freeing an object drops its records";
}

TEST_F(SceneRecordTest, FlaggedGroupMembersAreRebuiltUpToTheFirstUnflaggedOne) {
    PlanObject* group = Outline(First(), ObjectKind::Group, {});
    PlanObject* a = Member(group, ObjectKind::Polygon, Square(10));
    PlanObject* b = Member(group, ObjectKind::Polygon, Square(10));
    PlanObject* c = Member(group, ObjectKind::Polygon, Square(10));
    // RefreshFlaggedGroupMembers3D takes no argument, so the layer holding the group is made the
    // active one first.
    doc_.activeLayer = First();
    a->Needs3DRebuild = 1;
    b->Needs3DRebuild = 0;
    // The third member is flagged too, yet gets no record: the walk ends at the unflagged second
    // member and never reaches it.
    c->Needs3DRebuild = 1;
    RefreshFlaggedGroupMembers3D();
    ASSERT_EQ(1, CountRecords());
    EXPECT_EQ(a, g_Scene.firstRecord->ownerObject);
    // The busy mark must be back at zero once the rebuild returns.
    EXPECT_EQ(0, g_Scene.renderPaneBusy);
}

TEST_F(SceneRecordTest, PlantsAgeInTheSceneButNeverBelowOneYear) {
    PlanObject* plant = Outline(First(), ObjectKind::Plant, Square(10));
    plant->Age = 1.5f;
    PlanObject* slab = Outline(First(), ObjectKind::Polygon, Square(10));
    slab->Age = 1.5f;
    // Both objects get a record first, so the slab keeps its age because of its kind and not
    // because it is absent from the scene.
    RefreshObject3D(plant);
    RefreshObject3D(slab);
    ASSERT_EQ(2, CountRecords());
    AdjustPlantAges3D(2.0f);
    EXPECT_EQ(3.5f, plant->Age);
    EXPECT_EQ(1.5f, slab->Age) << "only plant billboards age";
    // 3.5 - 10 would be -6.5; the age stops at 1.
    AdjustPlantAges3D(-10.0f);
    EXPECT_EQ(1.0f, plant->Age);
}

TEST_F(SceneRecordTest, TerrainGridCountsPartialCells) {
    struct {
        float width;
        // Cells are 72 wide: 1000 / 72 is 13.9 and rounds up to 14, while 720 / 72 is exactly 10
        // and gains nothing. A site of 50, narrower than one patch, gets no column instead of one.
        int32_t columns;
    } cases[] = {{1000, 14}, {720, 10}, {50, 0}};
    DesignSettings* s = doc_.settings;
    for (const auto& c : cases) {
        s->BoundsMinX = 0, s->BoundsMaxX = c.width;
        s->BoundsMinZ = 0, s->BoundsMaxZ = 720;
        s->TerrainPatchSize = 72;
        AllocTerrainGrid();
        EXPECT_EQ(c.columns, s->TerrainGridSize[1]) << c.width;
        // The count is also kept in g_App, and the two copies must agree after each allocation.
        EXPECT_EQ(c.columns, g_App.terrainGridSize[1]);
    }
}

TEST_F(SceneRecordTest, PlanPointTestsCountTheUpperEdgeInside) {
    // The test runs in plan, on x and z; the second number of each point below is z.
    const SceneVertex square[] = {{0, 0, 0, 0, 0, 0}, {10, 0, 0, 0, 0, 0}, {10, 0, 10, 0, 0, 0}, {0, 0, 10, 0, 0, 0}};
    const float upper[] = {5, 10}, lower[] = {5, 0}, inside[] = {5, 5}, outside[] = {15, 5};
    // A point on the edge at z 10 is inside and one on the edge at z 0 is not, so squares stacked
    // along z never both claim a point on their shared edge.
    EXPECT_EQ(1, PointInPolygonF(upper, square, 4));
    EXPECT_EQ(0, PointInPolygonF(lower, square, 4));
    EXPECT_EQ(1, PointInPolygonF(inside, square, 4));
    EXPECT_EQ(0, PointInPolygonF(outside, square, 4));
    EXPECT_EQ(0, PointInPolygonF(nullptr, square, 4));

    const int32_t triangle[] = {0, 0, 10, 0, 0, 10};
    // The slanted side is x + y = 10. (5, 5) lies on it and counts as inside; (6, 5) sums to 11
    // and is out.
    const int32_t onSlope[] = {5, 5}, beyond[] = {6, 5};
    EXPECT_EQ(1, PointInPolygonI(onSlope, triangle, 3));
    EXPECT_EQ(0, PointInPolygonI(beyond, triangle, 3));
    EXPECT_EQ(0, PointInPolygonI(onSlope, triangle, 0));
}

TEST_F(SceneRecordTest, InteractiveModeKeepsCurvesWholeAndMirrorNegatesU) {
    PlanObject* obj = Outline(First(), ObjectKind::Polygon, {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}});
    // Moving a control point off the first point bends its edge. The count must still be 3
    // afterwards, so no points were added along the curve.
    obj->FirstPoint->ControlB[kAxisY] = 10;
    obj->FirstPoint->TextureCoords[0] = 0.25f;
    int32_t count = 3;
    g_VertexModes.interactive = 1;
    g_VertexModes.mirrorU = 1;
    SceneVertex* ring = PointListToVertices(obj->FirstPoint, &count);
    // The modes are global and are reset before the ASSERT, which would leave the test on failure
    // with both still on.
    g_VertexModes.interactive = 0;
    g_VertexModes.mirrorU = 0;
    ASSERT_NE(nullptr, ring);
    EXPECT_EQ(3, count);
    EXPECT_EQ(-0.25f, ring[0].u);
    FreeRecord(ring);
}

} // namespace
