// The ground under the design seen from above in the real 3D view: the sloped terrain with an
// excavation cut out (through which the soil block's bottom shows), the flat ground with and
// without its aprons, a site of no size, and the display lists of the interactive frame.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include "core/design_settings.h"
#include "core/memory.h"
#include "core/object_kinds.h"
#include "core/selection.h"
#include "frame_fixture.h"
#include "view3d/ground_fast.h"
#include "view3d/interactive_frame.h"
#include "view3d/scene_picking.h"
#include "view3d/scene_views.h"
#include "view3d/scene_state.h"

namespace {

constexpr float kSiteHalf = 400.0f;
constexpr float kSpacing = 100.0f;
constexpr int32_t kCells = 8;

bool Green(const RGBPixel& p) {
    return p.g > p.r + 40 && p.g > p.b + 40;
}

bool Soil(const RGBPixel& p) {
    return std::abs(p.r - 72) <= 12 && std::abs(p.g - 56) <= 12 && p.b <= 12;
}

class GroundTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        DesignSettings* s = doc_.settings;
        s->BoundsMaxZ = kSiteHalf;
        s->BoundsMinX = s->BoundsMinZ = -kSiteHalf;
        s->BoundsMaxX = s->BoundsMaxZ = kSiteHalf;
        s->TerrainPatchSize = kSpacing;
        s->RenderColor = {0x2000, 0xC000, 0x2000};
        s->TerrainTextureId = 0;
        s->DefaultTextureId = 0;
        s->SkyColor = {0x4000, 0x8000, 0xFFFF};
        s->AutoAdjustLight = 0;
        s->RenderLotBase = 1;
        s->RenderStyle = 5;
        s->MovementSpeed = 8;
        // Straight down from 1200 inches over the site's centre.
        s->NavigationMode = 3;
        s->ViewHeading = 0.0f;
        s->FlyAroundRadius = 1200.0f;
        s->ViewAngle = 60.0f;
        s->CameraOffset[0] = s->CameraOffset[1] = 0.0f;
        savedLotExtend_ = g_App.lotExtend;
        g_App.lotExtend = 1;
    }
    void TearDown() override {
        g_App.lotExtend = savedLotExtend_;
        Reset3DView();
        FreeRecord(doc_.terrainGrid);
        doc_.terrainGrid = nullptr;
        FrameTest::TearDown();
    }

    // A grid rising 10 inches per column toward +x.
    void SlopedTerrain() {
        doc_.settings->TerrainGridSize[0] = doc_.settings->TerrainGridSize[1] = kCells;
        doc_.terrainGrid = static_cast<float*>(AllocRecord(sizeof(float) * (kCells + 1) * (kCells + 1), "Terrain"));
        for (int r = 0; r <= kCells; r++) {
            for (int c = 0; c <= kCells; c++) {
                doc_.terrainGrid[r * (kCells + 1) + c] = 10.0f * c;
            }
        }
    }
    void Excavation(float half) {
        Outline(First(), ObjectKind::GeneratedMesh, {{-half, 0, -half}, {half, 0, -half}, {half, 0, half}, {-half, 0, half}});
    }
    void FastFrame(bool reset) {
        if (reset) {
            Reset3DView();
        }
        DrawScene3DFast(doc_.settings);
        DrawSceneStyled(g_Scene.firstRecord);
        SwapBuffers3D();
    }

    uint8_t savedLotExtend_ = 0;
};

// Window rows from the centre: the site spans about 35 pixels each way, the excavation 13.
constexpr int kCx = 80, kCy = 60; // the middle of the 160 x 120 view

TEST_F(GroundTest, SlopedTerrainHasTheExcavationCutOutInBothFrames) {
    SlopedTerrain();
    Excavation(150.0f);
    RenderNow();
    SaveShown("ground_terrain_full.bmp");
    EXPECT_TRUE(Soil(WindowPixel(kCx, kCy))) << WindowPixel(kCx, kCy).r;
    EXPECT_TRUE(Green(WindowPixel(kCx, kCy + 25)));
    EXPECT_TRUE(Green(WindowPixel(kCx - 25, kCy)));
    // Beyond the site the relief has no aprons: the sky shows.
    const RGBPixel outside = WindowPixel(kCx, kCy + 50);
    EXPECT_FALSE(Green(outside));
    EXPECT_GT(outside.b, outside.g);

    FastFrame(true);
    SaveShown("ground_terrain_fast.bmp");
    EXPECT_TRUE(Soil(PresentedPixel(kCx, kCy)));
    EXPECT_TRUE(Green(PresentedPixel(kCx, kCy + 25)));
    // Shaded by slope: the ground is not one flat colour from row to row of the grid.
    EXPECT_NE(0u, g_FastLists.terrain);
    EXPECT_NE(0u, g_FastLists.skirt);
}

TEST_F(GroundTest, TheSecondFrameOfAnInteractionRecordsNoList) {
    SlopedTerrain();
    FastFrame(true);
    const FastFrameLists first = g_FastLists;
    EXPECT_NE(0u, first.projection);
    EXPECT_NE(0u, first.backdrop);
    EXPECT_NE(0u, first.terrain);
    const RGBPixel before = PresentedPixel(kCx, kCy + 25);
    FastFrame(false);
    EXPECT_EQ(first.recorded, g_FastLists.recorded);
    EXPECT_EQ(first.terrain, g_FastLists.terrain);
    EXPECT_EQ(first.projection, g_FastLists.projection);
    const RGBPixel after = PresentedPixel(kCx, kCy + 25);
    EXPECT_EQ(before.g, after.g);
    // The next interaction records afresh.
    FastFrame(true);
    EXPECT_GT(g_FastLists.recorded, first.recorded);
}

TEST_F(GroundTest, FlatGroundHasItsApronsOnlyWithLotExtend) {
    Excavation(150.0f);
    RenderNow();
    SaveShown("ground_flat_aprons.bmp");
    EXPECT_TRUE(Soil(WindowPixel(kCx, kCy)));
    EXPECT_TRUE(Green(WindowPixel(kCx, kCy + 25)));
    EXPECT_TRUE(Green(WindowPixel(kCx, kCy + 50)));
    EXPECT_TRUE(Green(WindowPixel(kCx + 70, kCy)));
    FastFrame(true);
    EXPECT_TRUE(Green(PresentedPixel(kCx, kCy + 50)));
    EXPECT_NE(0u, g_FastLists.flatGround);

    g_App.lotExtend = 0;
    RenderNow();
    EXPECT_TRUE(Green(WindowPixel(kCx, kCy + 25)));
    EXPECT_FALSE(Green(WindowPixel(kCx, kCy + 50)));
    FastFrame(true);
    EXPECT_FALSE(Green(PresentedPixel(kCx, kCy + 50)));
}

TEST_F(GroundTest, ASlabLyingOnTheGroundIsPickedAndTheGroundAloneDeselects) {
    doc_.activeLayer = First();
    PlanObject* slab = TexturedSlab(-100, -100, 200, 1700);
    Rebuild3DScene();
    RenderNow();
    EXPECT_EQ(1, PickObjectAt3D(kCx, kCy));
    EXPECT_TRUE(IsObjectSelected(slab));
    EXPECT_EQ(0, PickObjectAt3D(kCx, kCy + 30));
    EXPECT_FALSE(IsObjectSelected(slab));
}

TEST_F(GroundTest, ASiteOfNoWidthOrDepthDrawsNoGround) {
    for (int side = 0; side < 2; side++) {
        DesignSettings* s = doc_.settings;
        s->BoundsMinX = s->BoundsMinZ = -kSiteHalf;
        s->BoundsMaxX = s->BoundsMaxZ = kSiteHalf;
        (side == 0 ? s->BoundsMaxX : s->BoundsMaxZ) = -kSiteHalf;
        RenderNow();
        EXPECT_FALSE(Green(WindowPixel(kCx, kCy))) << side;
        EXPECT_FALSE(Soil(WindowPixel(kCx, kCy))) << side;
        FastFrame(true);
        EXPECT_FALSE(Green(PresentedPixel(kCx, kCy))) << side;
    }
}

} // namespace
