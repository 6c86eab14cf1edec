// The ground under the design seen from above in the real 3D view: the sloped terrain with an
// excavation cut out (through which the soil block's bottom shows), the flat ground with and
// without its aprons, a site of no size, and the display lists of the interactive frame.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include "../frame_fixture.h"
#include "../wall_scene_fixture.h"
#include "building/site/terrain_outlines.h"
#include "core/base/memory.h"
#include "core/edits/selection.h"
#include "core/ids/object_kinds.h"
#include "core/records/path_points.h"
#include "core/settings/design_settings.h"
#include "view3d/drawing/ground_fast.h"
#include "view3d/frame/interactive_frame.h"
#include "view3d/scene/scene_state.h"
#include "view3d/scene/terrain_surfaces.h"
#include "view3d/window/scene_picking.h"
#include "view3d/window/scene_views.h"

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
    // A red surface of `kind` over the plan rectangle, lying on the terrain or not.
    PlanObject* Surface(Layer* floor, int16_t kind, float x0, float z0, float x1, float z1, bool onTerrain) {
        PlanObject* surface = Outline(floor, kind, {{x0, 0, z0}, {x1, 0, z0}, {x1, 0, z1}, {x0, 0, z1}});
        surface->FloatAboveTerrain = onTerrain ? 1 : 0;
        for (PathPoint* p = surface->FirstPoint; p; p = p->Next) {
            p->Material = p->Material2 = 0;
            p->Colour = p->Colour2 = {0xFFFF, 0, 0};
        }
        surface->FillColour = surface->LineColour = {0xFFFF, 0, 0};
        return surface;
    }
    static int Count(const OutlinePolygon* list) {
        int n = 0;
        for (; list; list = list->next) {
            n++;
        }
        return n;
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

// The surfaces that lie on a sloped terrain: fill regions, ground fills and pathways (through their
// walking surface) that follow the ground, on the first floor and above, members too, each with a
// sound outline; the list comes out oriented negative and, when asked, without overlapped ones.
TEST_F(GroundTest, SurfacesLyingOnTheSlopeGiveTheirOutlines) {
    SlopedTerrain();
    PlanObject* group = Outline(First(), ObjectKind::Polygon, Square(10));
    PlanObject* pathway = Outline(First(), ObjectKind::Pathway, {{-300, 0, 200}, {300, 0, 200}}, 1, false, false);
    pathway->FloatAboveTerrain = 1;
    Part(pathway, 23, {{-300, 0, 180}, {300, 0, 180}, {300, 0, 220}, {-300, 0, 220}});
    PlanObject* otherPathway = Outline(First(), ObjectKind::Pathway, {{-300, 0, 0}, {300, 0, 0}}, 1, false, false);
    otherPathway->FloatAboveTerrain = 1;
    Part(otherPathway, ObjectKind::Edging, {{-300, 0, -20}, {300, 0, -20}, {300, 0, 20}, {-300, 0, 20}});
    PlanObject* member = Member(group, ObjectKind::FillRegion, {{0, 0, 0}, {50, 0, 0}, {50, 0, 50}, {0, 0, 50}});
    member->FloatAboveTerrain = 1;
    const struct {
        const char* what;
        PlanObject* object;
        bool qualifies;
    } cases[] = {
        {"fill region on the terrain", Surface(First(), ObjectKind::FillRegion, -300, -300, -100, -100, true), true},
        {"ground fill a floor up", Surface(Second(), ObjectKind::GroundFill, 100, -300, 300, -100, true), true},
        {"fill region lying flat", Surface(First(), ObjectKind::FillRegion, -300, 0, -100, 100, false), false},
        {"polygon", Surface(First(), ObjectKind::Polygon, 0, 0, 100, 100, true), false},
        {"pathway's walking surface", pathway, true},
        {"pathway without one", otherPathway, false},
        {"member of a group", member, true},
        {"crossing itself", Outline(First(), ObjectKind::GroundFill, {{0, 0, 0}, {100, 0, 100}, {100, 0, 0}, {0, 0, 100}}),
         false},
    };
    cases[7].object->FloatAboveTerrain = 1;
    int qualifying = 0;
    for (const auto& c : cases) {
        EXPECT_EQ(c.qualifies, IsTerrainCutObject(c.object)) << c.what;
        qualifying += c.qualifies;
    }
    EXPECT_EQ(pathway->GeneratedParts, TerrainCutSurface(pathway));

    OutlinePolygon* list = BuildTerrainSurfaceOutlines(false);
    EXPECT_EQ(qualifying, Count(list));
    for (OutlinePolygon* o = list; o; o = o->next) {
        // Already negative: orienting it so again leaves the first point where it is.
        const float first[2] = {o->points[0], o->points[1]};
        OrientOutlineNegative(o);
        EXPECT_FLOAT_EQ(first[0], o->points[0]);
        EXPECT_FLOAT_EQ(first[1], o->points[1]);
    }
    int walkingSurfaces = 0;   // the pathway gives its walking surface's outline, not its own line
    for (OutlinePolygon* o = list; o; o = o->next) {
        float bounds[4];
        OutlineBounds(o, bounds);
        walkingSurfaces += bounds[1] == 180.0f && bounds[3] == 220.0f;
    }
    EXPECT_EQ(1, walkingSurfaces);
    FreeOutlineList(list);

    // A smaller surface inside a larger one is dropped only when asked.
    Surface(First(), ObjectKind::FillRegion, -250, -250, -150, -150, true);
    list = BuildTerrainSurfaceOutlines(false);
    EXPECT_EQ(qualifying + 1, Count(list));
    FreeOutlineList(list);
    list = BuildTerrainSurfaceOutlines(true);
    EXPECT_EQ(qualifying, Count(list));
    FreeOutlineList(list);

    // None in the wire-frame style, none on flat ground.
    doc_.settings->RenderStyle = 1;
    EXPECT_EQ(nullptr, BuildTerrainSurfaceOutlines(false));
    doc_.settings->RenderStyle = 5;
    for (int i = 0; i < (kCells + 1) * (kCells + 1); i++) {
        doc_.terrainGrid[i] = 0.0f;
    }
    EXPECT_EQ(nullptr, BuildTerrainSurfaceOutlines(false));
    EXPECT_FALSE(IsTerrainCutObject(cases[0].object));
}

// The done-when picture: a house of rooms, an excavation and a fill region lying on the sloped
// terrain, in the full frame and in the interactive one. The ground is cut under the house and the
// excavation (the soil block's bottom shows through the excavation) and the region is draped.
TEST_F(GroundTest, TheHouseAnExcavationAndASurfaceOnTheSlopeInBothFrames) {
    SlopedTerrain();
    doc_.activeLayer = First();
    AddTestWall(First(), true, {{-320, -320}, {-80, -320}, {-80, -80}, {-320, -80}});
    DetectTestRooms(First());
    Outline(First(), ObjectKind::GeneratedMesh, {{90, 0, -310}, {310, 0, -310}, {310, 0, -90}, {90, 0, -90}});
    PlanObject* fill = Surface(First(), ObjectKind::FillRegion, 90, 90, 310, 310, true);
    Rebuild3DScene();
    // Straight down, +x is up the view and +z to the right: the house lower left, the excavation
    // upper left, the region upper right.
    const struct {
        int x, y;
        const char* what;
    } house = {60, 80, "house"}, pit = {62, 42, "excavation"}, region = {98, 42, "region"}, ground = {98, 80, "ground"};
    for (int fast = 0; fast < 2; fast++) {
        if (fast) {
            FastFrame(true);
        } else {
            RenderNow();
        }
        SaveShown(fast ? "ground_house_fast.bmp" : "ground_house_full.bmp");
        auto shown = [&](int x, int y) { return fast ? PresentedPixel(x, y) : WindowPixel(x, y); };
        // The room's floor lies below the rising ground: it shows only where the ground is cut.
        EXPECT_FALSE(Green(shown(house.x, house.y))) << house.what << " fast " << fast;
        EXPECT_FALSE(Green(shown(pit.x, pit.y))) << pit.what << " fast " << fast;
        const RGBPixel red = shown(region.x, region.y);
        EXPECT_TRUE(red.r > 100 && red.g < 40 && red.b < 40) << region.what << " fast " << fast;
        EXPECT_TRUE(Green(shown(ground.x, ground.y))) << ground.what << " fast " << fast;
    }
    // A click meets the draped region, not the ground under it.
    EXPECT_EQ(1, PickObjectAt3D(region.x, region.y));
    EXPECT_TRUE(IsObjectSelected(fill));

    // A region the scene has not drawn yet shows where the terrain leaves its cells out: the soil
    // block's bottom shows through the cells wholly under it.
    Surface(First(), ObjectKind::FillRegion, -310, 90, -90, 310, true);
    RenderNow();
    EXPECT_TRUE(Soil(WindowPixel(ground.x, ground.y)));
    FastFrame(true);
    EXPECT_TRUE(Soil(PresentedPixel(ground.x, ground.y)));

    // From the side, for a look at the walls standing in the cut and the relief.
    LookAtOrigin(1400.0f, 25.0f);
    RenderNow();
    SaveShown("ground_house_side_full.bmp");
    FastFrame(true);
    SaveShown("ground_house_side_fast.bmp");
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
