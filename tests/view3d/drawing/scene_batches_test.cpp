// The scene drawn in batches of one drawing state against the same scene drawn record by record:
// surfaces of different objects and textures that overlap at one height, where only the order of
// drawing decides what shows, in the record pass and in the floors' pass, some with decals, at
// the navigation speeds that change how decals are laid; in the interactive frame (its first frame
// and a replay) and in the full-quality frame (one pass and antialiased). The pictures must be the
// same pixel for pixel.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <vector>

#include "../frame_fixture.h"
#include "core/geometry/point_rows.h"
#include "core/base/memory.h"
#include "core/ids/object_kinds.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "view3d/drawing/scene_playback.h"
#include "view3d/frame/frame_render.h"
#include "view3d/frame/interactive_frame.h"
#include "view3d/scene/scene_records.h"
#include "view3d/scene/scene_state.h"
#include "view3d/textures/texture_loading.h"
#include "view3d/window/scene_views.h"
#include "view3d/window/view_window.h"

namespace {

class SceneBatchesTest : public FrameTest {
protected:
    void TearDown() override {
        SetSceneBatching(true);
        FrameTest::TearDown();
    }

    static std::vector<uint8_t> BackBuffer() {
        glFinish();
        std::vector<uint8_t> pixels((size_t)kWidth * kHeight * 4);
        glReadBuffer(GL_BACK);
        glReadPixels(0, 0, kWidth, kHeight, GL_BGRA_EXT, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }

    // The first frame of a drag and a replay of it.
    std::vector<uint8_t> Interaction(bool batched, std::vector<uint8_t>* replayed) {
        SetSceneBatching(batched);
        Reset3DView();
        DrawScene3DFast(doc_.settings);
        DrawSceneStyled(g_Scene.firstRecord);
        const std::vector<uint8_t> first = BackBuffer();
        DrawScene3DFast(doc_.settings);
        DrawSceneStyled(g_Scene.firstRecord);
        *replayed = BackBuffer();
        return first;
    }

    // A full-quality frame of `passes` (antialiased above 1), as presented.
    std::vector<uint8_t> FullFrame(bool batched, int32_t passes) {
        SetSceneBatching(batched);
        doc_.settings->ImageQuality = passes;
        g_Frame.antialias = passes > 1 ? 1 : 0;
        Redraw3DView();
        g_Frame.antialias = 0;
        const size_t size = (size_t)g_View3D.presentedWidth * g_View3D.presentedHeight * 4;
        return std::vector<uint8_t>(g_View3D.presented, g_View3D.presented + size);
    }

    // A square of `kind` 90 units a side at (x, z), in `texture` (0: none).
    void Square(int16_t kind, float x, float z, int32_t texture) {
        PlanObject* square = Outline(First(), kind, {{x, 0, z}, {x + 90, 0, z}, {x + 90, 0, z + 90}, {x, 0, z + 90}});
        square->Material = square->Material2 = square->Material3 = texture;
        square->FillColour = square->Colour2 = square->Colour3 = {0xFFFF, 0xC000, 0x8000};
        for (PathPoint* p = square->FirstPoint; p; p = p->Next) {
            p->Material = p->Material2 = texture;
            p->Colour = p->Colour2 = {0xFFFF, 0xC000, 0x8000};
        }
        square->Params[2] = 6.0f;
        UpdateTextureProjection(square);
    }

    void BuildPlantsAndDrapedRegion();

    // Squares of `kind` at one height, each overlapping the one before, in textures that change
    // from square to square (0: none).
    void OverlappingSquares(int16_t kind, float z, const std::vector<int32_t>& textures) {
        float x = -160.0f;
        for (int32_t texture : textures) {
            Square(kind, x, z, texture);
            x += 60.0f;
        }
    }
};

TEST_F(SceneBatchesTest, OverlappingSurfacesShowAsTheyDoDrawnRecordByRecord) {
    // Floors are drawn by the floors' pass, polygons by the record pass. Two polygons lie on each
    // other, one texture over the other, after a third apart in the second texture: its batch
    // comes first, but the polygon on top of the first must not.
    OverlappingSquares(ObjectKind::Floor, -120.0f, {1700, 2201, 1700, 0, 2201});
    OverlappingSquares(ObjectKind::Polygon, 20.0f, {2201, 1700, 2201, 1700, 0});
    Square(ObjectKind::Polygon, 150.0f, 130.0f, 2201);
    Square(ObjectKind::Polygon, -60.0f, 130.0f, 1700);
    Square(ObjectKind::Polygon, -60.0f, 130.0f, 2201);
    LookAtOrigin(520, 50);
    Rebuild3DScene();
    ASSERT_NE(nullptr, g_Scene.firstRecord);
    // Every third record carries a decal over its texture.
    int n = 0;
    for (SceneRecord* r = g_Scene.firstRecord; r; r = r->next) {
        if (n++ % 3 == 1) {
            r->overlayTexture = 1500;
        }
    }
    // Navigation speed 6 multiplies decals filtered; 8 filters them by nearest texel, 9 lays them
    // over.
    for (int16_t speed : {6, 8, 9}) {
        SCOPED_TRACE(testing::Message() << "speed " << speed);
        doc_.settings->MovementSpeed = speed;
        std::vector<uint8_t> singleReplayed, batchedReplayed;
        const std::vector<uint8_t> single = Interaction(false, &singleReplayed);
        const std::vector<uint8_t> batched = Interaction(true, &batchedReplayed);
        EXPECT_EQ(0u, DifferingPixels(single, batched)) << "the first frame of a drag";
        EXPECT_EQ(0u, DifferingPixels(singleReplayed, batchedReplayed)) << "a replayed frame";
        EXPECT_GT(DistinctColours(single), 20u) << "the squares are drawn";
    }
    doc_.settings->MovementSpeed = 6;
    for (int32_t passes : {1, 4}) {
        SCOPED_TRACE(testing::Message() << passes << " passes");
        const std::vector<uint8_t> single = FullFrame(false, passes);
        const std::vector<uint8_t> batched = FullFrame(true, passes);
        ASSERT_FALSE(single.empty());
        EXPECT_EQ(0u, DifferingPixels(single, batched));
        EXPECT_GT(DistinctColours(single), 20u);
    }
}

// The terrain falls 3 inches a column toward +x: the region lying on it is drawn as patches of
// its own, among surfaces gathered into batches; three plants in picture kPlantPicture go out in
// one draw a picture.
constexpr int32_t kPlantPicture = 3000;

void SceneBatchesTest::BuildPlantsAndDrapedRegion() {
    constexpr int kCells = 8;
    DesignSettings* s = doc_.settings;
    s->BoundsMinX = s->BoundsMinZ = -200.0f;
    s->BoundsMaxX = s->BoundsMaxZ = 200.0f;
    s->TerrainPatchSize = 400.0f / kCells;
    s->TerrainGridSize[0] = s->TerrainGridSize[1] = kCells;
    doc_.terrainGrid = static_cast<float*>(AllocRecord(sizeof(float) * (kCells + 1) * (kCells + 1), "Terrain"));
    for (int r = 0; r <= kCells; r++) {
        for (int c = 0; c <= kCells; c++) {
            doc_.terrainGrid[r * (kCells + 1) + c] = -3.0f * c;
        }
    }
    OverlappingSquares(ObjectKind::Polygon, 20.0f, {2201, 1700, 2201});
    PlanObject* region = Outline(First(), ObjectKind::FillRegion, {{-150, 0, -150}, {60, 0, -150}, {60, 0, -20}, {-150, 0, -20}});
    region->FloatAboveTerrain = 1;
    for (PathPoint* p = region->FirstPoint; p; p = p->Next) {
        p->Material = p->Material2 = 1203;
    }
    for (float x : {-60.0f, 0.0f, 60.0f}) {
        PlanObject* plant = Outline(First(), ObjectKind::Plant, {{x - 40, 0, -60}, {x + 40, 0, -60}, {x + 40, 0, 20}, {x - 40, 0, 20}});
        for (PathPoint* p = plant->FirstPoint; p; p = p->Next) {
            p->Material = p->Material2 = kPlantPicture;
        }
    }
    LookAtOrigin(300, 15);
    Rebuild3DScene();
    for (SceneRecord* r = g_Scene.firstRecord; r; r = r->next) {
        if (r->recordClass == kSceneClassPlant) {
            r->billboardHalfWidth = 40.0f;
            r->billboardHeight = 100.0f;
        }
    }
}

TEST_F(SceneBatchesTest, PlantsAndARegionDrapedOnASlopedTerrainShowAsTheyDoDrawnRecordByRecord) {
    BuildPlantsAndDrapedRegion();
    std::vector<uint8_t> singleReplayed, batchedReplayed;
    const std::vector<uint8_t> single = Interaction(false, &singleReplayed);
    const std::vector<uint8_t> batched = Interaction(true, &batchedReplayed);
    EXPECT_EQ(0u, DifferingPixels(single, batched)) << "the first frame of a drag";
    EXPECT_EQ(0u, DifferingPixels(singleReplayed, batchedReplayed)) << "a replayed frame";
    EXPECT_GT(DistinctColours(single), 20u);
    FreeRecord(doc_.terrainGrid);
    doc_.terrainGrid = nullptr;
}

TEST_F(SceneBatchesTest, PlantsLeaveTheFilterOfTheirPictureAsTheTextureRecordSaysIt) {
    // A surface that shows the plants' picture unfiltered must find it so again after the plants
    // drew it filtered: the record of texture filters is told what the plants set.
    BuildPlantsAndDrapedRegion();
    std::vector<uint8_t> replayed;
    Interaction(true, &replayed);
    BindTextureFiltered(kPlantPicture, GL_NEAREST);
    DrawScene3DFast(doc_.settings);
    DrawSceneStyled(g_Scene.firstRecord);
    BindTextureFiltered(kPlantPicture, GL_NEAREST);
    GLint minFilter = 0, magFilter = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minFilter);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &magFilter);
    EXPECT_EQ(GL_NEAREST, minFilter);
    EXPECT_EQ(GL_NEAREST, magFilter);
    glBindTexture(GL_TEXTURE_2D, 0);
    FreeRecord(doc_.terrainGrid);
    doc_.terrainGrid = nullptr;
}

TEST_F(SceneBatchesTest, AStartedInteractionReplaysTheBatchesAndANewOneRecordsThemAgain) {
    OverlappingSquares(ObjectKind::Polygon, 0.0f, {1700, 2201});
    LookAtOrigin(400, 40);
    Rebuild3DScene();
    Reset3DView();
    DrawScene3DFast(doc_.settings);
    DrawSceneStyled(g_Scene.firstRecord);
    const uint32_t recorded = g_Scene.displayList;
    ASSERT_NE(0u, recorded) << "the first frame records the scene";
    DrawScene3DFast(doc_.settings);
    DrawSceneStyled(g_Scene.firstRecord);
    EXPECT_EQ(recorded, g_Scene.displayList) << "a replay records nothing";
    Reset3DView();
    EXPECT_EQ(0u, g_Scene.displayList) << "a new interaction drops the recording";
    DrawScene3DFast(doc_.settings);
    DrawSceneStyled(g_Scene.firstRecord);
    EXPECT_NE(0u, g_Scene.displayList);
    DeleteSceneDisplayList();
    EXPECT_EQ(0u, g_Scene.displayList) << "a change of the scene drops it too";
}

} // namespace
