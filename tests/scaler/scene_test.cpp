// The scaler's scene: the picture's panel as one textured quadrilateral, the scene lists and the
// scale of a texture over a span.
#include <gtest/gtest.h>

#include <cstring>

#include "core/base/memory.h"
#include "design_fixture.h"
#include "scaler/image_object.h"
#include "scaler/plan_objects.h"
#include "scaler/scaler_state.h"
#include "scaler/scene_lists.h"
#include "scaler/scene_nodes.h"
#include "scaler/scene_rebuild.h"
#include "view3d/scene/scene_records.h"

// Inside the scaler's namespace its records hide the main program's of the same names.
namespace scaler {
namespace {

// Builds small designs and checks the nodes, faces and vertices that the scaler's scene code
// leaves in g_Scene. A picture first gets its panel from RegenerateChildOutline; Rebuild3DScene or
// RebuildObjectDisplayLists then turns that panel into a node of the main list, whose topObject
// leads back to the picture. Other tests call the surface builder, the quad builder or the texture
// scale directly and set by hand the g_Scene fields the builders work through. Heights are
// negative upwards, so the top of a panel has a smaller number than its foot.
class SceneTest : public ScalerDesignTest {
protected:
    // A picture as the scaling run leaves it for N = 128: a base line 256 long at (x, 0, y)
    // with its texture id and its panel.
    PlanObject* AddPicture(float x, float y) {
        PlanObject* picture = AddObject(Floor(0), Kind::VistaluxImage, {x - 128, 0, y, x + 128, 0, y});
        picture->params[0] = 256.0f;
        picture->ownedData = CopyPaddedText("picture.bmp", "PicturePath");
        for (PathPoint* p = picture->firstPoint; p; p = p->next) {
            // Both texture references get id 1, which the panel's node later shows as its
            // frontTexture and backTexture.
            p->materialRefs[0] = p->materialRefs[1] = 1;
        }
        // EXPECT and not ASSERT: a fatal GoogleTest assertion returns without a value, which does
        // not compile in a function that returns a pointer.
        EXPECT_NE(nullptr, RegenerateChildOutline(picture));
        return picture;
    }

    // Walks the main list only, so a node held in secondaryList or nodeInProgress is not counted.
    int NodeCount() const {
        int count = 0;
        for (SceneNode* node = g_Scene.mainList; node; node = node->next) {
            count++;
        }
        return count;
    }
};

TEST_F(SceneTest, ThePicturesPanelBecomesOneQuadrilateralOfClass131) {
    PlanObject* picture = AddPicture(0.0f, -40.0f);
    Rebuild3DScene();
    // Fatal on purpose: with an empty list the head is null and the checks below would read
    // through it.
    ASSERT_EQ(1, NodeCount());
    const SceneNode* node = g_Scene.mainList;
    EXPECT_EQ(Kind::VistaluxImagePlane, node->type);
    EXPECT_EQ(kPicturePanelClass, node->nodeClass);
    EXPECT_EQ(kPictureDrawClass, node->drawClass);
    EXPECT_EQ(picture, node->topObject);
    EXPECT_EQ(picture->extra, node->object);
    EXPECT_EQ(1, node->frontTexture);
    EXPECT_EQ(1, node->backTexture);
    // The repeats of a 100 x 100 texture (200 display units) over the panel's 256 x 256.
    EXPECT_FLOAT_EQ(256.0f / 200.0f, node->frontRepeatU);
    // The repeat across the height carries a minus sign: 256 / 200 gives 1.28 for U and -1.28 for
    // V.
    EXPECT_FLOAT_EQ(-256.0f / 200.0f, node->frontRepeatV);
    const SceneFace* face = node->firstFace;
    ASSERT_NE(nullptr, face);
    EXPECT_EQ(nullptr, face->next);
    ASSERT_EQ(4, face->vertexCount);
    // Second point at the bottom, second point at the top, first point at the top, first point at
    // the bottom; the texture runs from u = 1 at the first point to 0 at the second.
    const struct {
        float x, height, u, v;
    } corners[4] = {{128, 0, 0, 1}, {128, -256, 0, 0}, {-128, -256, 1, 0}, {-128, 0, 1, 1}};
    for (int i = 0; i < 4; i++) {
        const SceneVertex& v = face->vertices[i];
        EXPECT_FLOAT_EQ(corners[i].x, v.x) << "corner " << i + 1;
        EXPECT_FLOAT_EQ(corners[i].height, v.height) << "corner " << i + 1;
        EXPECT_FLOAT_EQ(-40.0f, v.z) << "corner " << i + 1;
        EXPECT_FLOAT_EQ(corners[i].u, v.u) << "corner " << i + 1;
        EXPECT_FLOAT_EQ(corners[i].v, v.v) << "corner " << i + 1;
    }
    // A rebuild of one object has to drop the node it made before; if it only appended, the count
    // would be 2 here.
    RebuildObjectDisplayLists(picture);
    EXPECT_EQ(1, NodeCount()) << "rebuilding the picture leaves exactly one panel node";
}

TEST_F(SceneTest, ThePictureStandsOnItsElevation) {
    PlanObject* picture = AddPicture(0.0f, 0.0f);
    picture->elevation = 6.0f;  // 12 display units at the default scale
    Rebuild3DScene();
    ASSERT_EQ(1, NodeCount());
    // Vertex 0 is a bottom corner, at height 0 for a picture without elevation. Raising the
    // picture by 12 display units moves it to -12, as up is negative.
    EXPECT_FLOAT_EQ(-12.0f, g_Scene.mainList->firstFace->vertices[0].height);
}

TEST_F(SceneTest, OnlyVisibleFloorsFromTheFirstFloorOnAreBuilt) {
    AddPicture(0.0f, 0.0f);
    Floor(0)->visible = 0;
    Rebuild3DScene();
    EXPECT_EQ(0, NodeCount()) << "an invisible floor gives no node";
    Floor(0)->visible = 1;
    // The floor is looked up by its name, so renaming it stops the build although the floor is
    // visible and still holds the picture.
    strcpy(Floor(0)->name, "Ground Floor");
    Rebuild3DScene();
    EXPECT_EQ(0, NodeCount()) << "without a \"First Floor\" nothing is built";
    strcpy(Floor(0)->name, "First Floor");
}

TEST_F(SceneTest, RowsGiveOneNodePerColumnStepAndIgnoreAnIncompleteColumn) {
    // The points run row by row as x, height, z: three at height 0, then three at -5. With
    // pointRows = 2, seven points give 7 / 2 = 3 whole columns and so two steps between columns,
    // each one node.
    PlanObject* strip = AddObject(Floor(0), 52, {0, 0, 0, 10, 0, 0, 20, 0, 0, 0, -5, 0, 10, -5, 0, 20, -5, 0, 99, 9, 9});
    strip->pointRows = 2;
    // BuildObjectSurfaces is called here without the rebuild around it, so the test names the top
    // object itself and clears it again afterwards.
    g_Scene.buildTop = strip;
    BuildObjectSurfaces(strip);
    g_Scene.buildTop = nullptr;
    EXPECT_EQ(2, NodeCount()) << "seven points in two rows: three columns, the seventh point left out";
    EXPECT_EQ(0, strip->rebuildFlag);
    FreeAllDisplayLists();
}

TEST_F(SceneTest, NodesJoinAtTheEndAndLeaveByTheirTopObject) {
    PlanObject* a = AddPicture(0.0f, 0.0f);
    PlanObject* b = AddPicture(500.0f, 0.0f);
    RebuildObjectDisplayLists(a);
    RebuildObjectDisplayLists(b);
    ASSERT_EQ(2, NodeCount());
    SceneNode* head = g_Scene.mainList;
    EXPECT_EQ(a, head->topObject);
    EXPECT_EQ(nullptr, head->prev);
    EXPECT_EQ(b, head->next->topObject);
    EXPECT_EQ(nullptr, head->next->next);
    // Removing the head must make b the new head and clear its prev, which still pointed at a's
    // node.
    DropObjectSceneRecords(a);
    ASSERT_EQ(1, NodeCount());
    EXPECT_EQ(b, g_Scene.mainList->topObject);
    EXPECT_EQ(nullptr, g_Scene.mainList->prev);
    DropObjectSceneRecords(b);
    EXPECT_EQ(nullptr, g_Scene.mainList);
}

TEST_F(SceneTest, FreeingAllListsWithAnEmptyMainListKeepsTheSecondary) {
    g_Scene.secondaryList = CreateSceneNode();
    // With no main list the call leaves the secondary list alone; once a picture has filled the
    // main list, the same call frees both.
    FreeAllDisplayLists();
    EXPECT_NE(nullptr, g_Scene.secondaryList);
    AddPicture(0.0f, 0.0f);
    Rebuild3DScene();
    FreeAllDisplayLists();
    EXPECT_EQ(nullptr, g_Scene.mainList);
    EXPECT_EQ(nullptr, g_Scene.secondaryList);
}

TEST_F(SceneTest, TexturedQuadsTakeTheirEndFromTheLengthWhenNoEndIsGiven) {
    PlanObject* owner = AddObject(Floor(0), 10, {});
    g_Scene.nodeInProgress = CreateSceneNode();
    const float c1[3] = {30, 0, 0}, c2[3] = {30, -5, 0}, c3[3] = {0, -5, 0}, c4[3] = {0, 0, 0};
    struct Case {
        float repeat, start, end1, end2;
        float uStart, uEnd;
    } cases[] = {
        {96, 24, 48, 0, 0.25f, 0.5f},
        {10, 0, 0, 0, 0.0f, 3.0f},      // both ends 0: the end is the start plus 30
        {0, 3, 0, 0, 3.0f, 33.0f},      // a repeat of 0 counts as 1
    };
    for (const Case& c : cases) {
        ASSERT_EQ(4, AppendTexturedQuad(c1, c2, c3, c4, c.repeat, 7, owner, c.start, 0, c.end1, c.end2));
        const SceneFace* face = g_Scene.nodeInProgress->firstFace;
        // Each call adds its quad behind the earlier ones in the same node, so the face of the
        // current case is the last one.
        while (face->next) {
            face = face->next;
        }
        EXPECT_FLOAT_EQ(c.uStart, face->vertices[0].u);
        EXPECT_FLOAT_EQ(c.uStart, face->vertices[1].u);
        EXPECT_FLOAT_EQ(c.uEnd, face->vertices[2].u);
        EXPECT_FLOAT_EQ(c.uEnd, face->vertices[3].u);
        EXPECT_FLOAT_EQ(1.0f, face->vertices[0].v);
        EXPECT_FLOAT_EQ(0.0f, face->vertices[2].v);
    }
    // This node was never joined to the main list, so the test frees it itself and clears the
    // pointer to leave nothing stale in g_Scene.
    FreeSceneRecord(g_Scene.nodeInProgress);
    g_Scene.nodeInProgress = nullptr;
}

// Ids 1 to 13999 are scaled: 50 / 200 = 0.25 and -20 / 200 = -0.1. For 0 and 14000 the outputs
// must stay untouched, which the starting value 9 makes visible.
TEST_F(SceneTest, TextureScalesCoverOnlyLibraryIds) {
    struct Case {
        int32_t id;
        float u, v;
    } cases[] = {{0, 9, 9}, {14000, 9, 9}, {1, 50.0f / 200, -20.0f / 200}, {13999, 50.0f / 200, -20.0f / 200}};
    for (const Case& c : cases) {
        float u = 9, v = 9;
        GetTextureScale(c.id, 50, 20, &u, &v);
        EXPECT_FLOAT_EQ(c.u, u) << "id " << c.id;
        EXPECT_FLOAT_EQ(c.v, v) << "id " << c.id;
    }
}

} // namespace
} // namespace scaler
