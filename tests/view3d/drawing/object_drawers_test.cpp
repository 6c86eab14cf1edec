// Plants, imported meshes and pictures drawn in the real 3D view: each is found on the frame by
// what it changes against the same frame without it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "../frame_fixture.h"
#include "building/generation/child_regeneration.h"
#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/ids/object_subkinds.h"
#include "core/needs/needs_images.h"
#include "core/records/document.h"
#include "core/records/kind_records.h"
#include "core/records/meshes.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "io/symbol_codes.h"
#include "support/test_files.h"
#include "view3d/drawing/scene_draw_passes.h"
#include "view3d/frame/frame_capture.h"
#include "view3d/frame/frame_state.h"
#include "view3d/frame/interactive_frame.h"
#include "view3d/scene/draped_regions.h"
#include "view3d/scene/grid_surfaces.h"
#include "view3d/scene/scene_records.h"
#include "view3d/scene/scene_state.h"
#include "view3d/window/scene_views.h"
#include "view3d/window/view_window.h"

namespace {

// Where a drawing shows on a frame: the box of the pixels it changed and how many they are.
struct Footprint {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1, count = 0;
    int Width() const { return right - left + 1; }
    int Height() const { return bottom - top + 1; }
    int CentreX() const { return (left + right) / 2; }
    int CentreY() const { return (top + bottom) / 2; }
};

std::ostream& operator<<(std::ostream& out, const Footprint& f) {
    return out << "[" << f.left << "," << f.top << " - " << f.right << "," << f.bottom << " n=" << f.count << "]";
}

class ObjectDrawersTest : public FrameTest {
protected:
    std::vector<RGBPixel> Grab() const {
        std::vector<RGBPixel> frame;
        for (int y = 0; y < kHeight; y++) {
            for (int x = 0; x < kWidth; x++) {
                frame.push_back(PresentedPixel(x, y));
            }
        }
        return frame;
    }
    // The pixels of the frame shown now that differ from `before`.
    Footprint ChangedSince(const std::vector<RGBPixel>& before) const {
        Footprint f;
        const std::vector<RGBPixel> now = Grab();
        for (int y = 0; y < kHeight; y++) {
            for (int x = 0; x < kWidth; x++) {
                const RGBPixel& a = before[(size_t)y * kWidth + x];
                const RGBPixel& b = now[(size_t)y * kWidth + x];
                if (abs(a.r - b.r) + abs(a.g - b.g) + abs(a.b - b.b) > 30) {
                    f.left = std::min(f.left, x), f.right = std::max(f.right, x);
                    f.top = std::min(f.top, y), f.bottom = std::max(f.bottom, y);
                    f.count++;
                }
            }
        }
        return f;
    }
    // A plant of the library's shrub picture standing at (x, z), 80 wide and 100 tall.
    PlanObject* Plant(float x, float z) {
        PlanObject* plant = Outline(First(), ObjectKind::Plant,
                                    {{x - 40, 0, z - 40}, {x + 40, 0, z - 40}, {x + 40, 0, z + 40}, {x - 40, 0, z + 40}});
        for (PathPoint* p = plant->FirstPoint; p; p = p->Next) {
            p->Material = p->Material2 = kShrub;
        }
        return plant;
    }
    void SizePlants() {
        for (SceneRecord* r = g_Scene.firstRecord; r; r = r->next) {
            if (r->recordClass == kSceneClassPlant) {
                r->billboardHalfWidth = 40.0f;
                r->billboardHeight = 100.0f;
            }
        }
    }
    // Renders with plants hidden, then shown: what the plants change.
    Footprint PlantsOnFrame(const char* picture) {
        doc_.settings->ViewFlags |= kHidePlants;
        RenderNow();
        const std::vector<RGBPixel> without = Grab();
        doc_.settings->ViewFlags &= ~kHidePlants;
        RenderNow();
        SaveShown(picture);
        return ChangedSince(without);
    }

    static constexpr int32_t kShrub = 3000;
};

TEST_F(ObjectDrawersTest, APlantFacesTheViewerFromEveryHeadingAndLiesFlatFromAbove) {
    Plant(0, 0);
    LookAtOrigin(500, 10);
    Rebuild3DScene();
    SizePlants();
    std::vector<Footprint> seen;
    for (float heading : {270.0f, 0.0f, 90.0f, 180.0f}) {
        doc_.settings->CameraHeading = heading;
        const std::string name = "plant_heading_" + std::to_string((int)heading) + ".bmp";
        seen.push_back(PlantsOnFrame(name.c_str()));
        SCOPED_TRACE(name);
        const Footprint& f = seen.back();
        // Upright, about as wide as 80 / 100 of its height, in the middle of the view.
        EXPECT_GT(f.count, 300) << f;
        EXPECT_NEAR(kWidth / 2, f.CentreX(), 6) << f;
        EXPECT_GT(f.Height(), f.Width()) << f;
        EXPECT_GT(f.Width(), f.Height() / 2) << f;
    }
    // The same picture from every side: the same size on the screen.
    for (const Footprint& f : seen) {
        EXPECT_NEAR(seen[0].Width(), f.Width(), 4) << f;
        EXPECT_NEAR(seen[0].Height(), f.Height(), 4) << f;
    }

    // The aerial view: the category's top-down picture lying flat, a square around the foot.
    doc_.settings->NavigationMode = 3;
    doc_.settings->CameraTilt = 89.0f;
    const Footprint above = PlantsOnFrame("plant_top_view.bmp");
    EXPECT_GT(above.count, 16) << above;
    EXPECT_NEAR(above.Width(), above.Height(), 6) << above;
}

TEST_F(ObjectDrawersTest, APlantWithoutPictureDrawsNothing) {
    PlanObject* plant = Plant(0, 0);
    for (PathPoint* p = plant->FirstPoint; p; p = p->Next) {
        p->Material = p->Material2 = 0;
    }
    LookAtOrigin(500, 10);
    Rebuild3DScene();
    SizePlants();
    EXPECT_EQ(0, PlantsOnFrame("plant_without_picture.bmp").count);
}

// An imported mesh: one upright red square, 100 wide and 100 tall, facing the camera.
class MeshDrawerTest : public ObjectDrawersTest {
protected:
    PlanObject* MeshGroup(float elevation) {
        PlanObject* group = Outline(First(), ObjectKind::Group, {});
        group->Subkind = kSubkindImportedMesh;
        group->Elevation = elevation;
        MeshHead* head = AllocRecordOf<MeshHead>("MeshHead");
        MeshPart* part = AllocRecordOf<MeshPart>("MeshPart");
        static const float kCorners[6][3] = {{-50, 0, 0}, {50, 0, 0}, {50, -100, 0},
                                             {-50, 0, 0}, {50, -100, 0}, {-50, -100, 0}};
        part->VertexCount = 6;
        part->Vertices = static_cast<float*>(AllocRecord(sizeof kCorners, "MeshVertices"));
        memcpy(part->Vertices, kCorners, sizeof kCorners);
        part->Normals = static_cast<float*>(AllocRecord(6 * 3 * sizeof(float), "MeshNormals"));
        part->TexCoords = static_cast<float*>(AllocRecord(6 * 2 * sizeof(float), "MeshTexCoords"));
        part->Colour = {0xFFFF, 0, 0};
        part->MaterialValues[0] = part->MaterialValues[1] = 100;
        head->FirstPart = part;
        group->KindData = head;
        return group;
    }
    // The frame with the mesh against the frame of the empty design.
    Footprint MeshOnFrame(const char* picture) {
        FreeScene3D();
        RenderNow();
        const std::vector<RGBPixel> without = Grab();
        Rebuild3DScene();
        RenderNow();
        SaveShown(picture);
        return ChangedSince(without);
    }
};

TEST_F(MeshDrawerTest, ARaisedMeshIsDrawnRaisedAndItsStoredVerticesStayAsTheyWere) {
    LookAtOrigin(900, 0);
    PlanObject* group = MeshGroup(0.0f);
    const Footprint ground = MeshOnFrame("mesh_on_ground.bmp");
    EXPECT_GT(ground.count, 250) << ground;
    EXPECT_NEAR(kWidth / 2, ground.CentreX(), 4) << ground;
    // Red, shaded by its normal.
    const RGBPixel middle = PresentedPixel(ground.CentreX(), ground.CentreY());
    EXPECT_GT(middle.r, 100);
    EXPECT_LT(middle.g, 40);
    EXPECT_LT(middle.b, 40);

    // Raised by 40 inches: the same square, higher on the screen, the stored mesh unchanged.
    group->Elevation = 40.0f;
    const MeshPart* part = MeshOf(group)->FirstPart;
    std::vector<float> stored(part->Vertices, part->Vertices + 18);
    const Footprint raised = MeshOnFrame("mesh_raised.bmp");
    EXPECT_NEAR(ground.Width(), raised.Width(), 3) << raised;
    EXPECT_NEAR(ground.Height(), raised.Height(), 3) << raised;
    EXPECT_LT(raised.bottom, ground.bottom - 10) << raised << ground;
    EXPECT_EQ(0, memcmp(stored.data(), MeshOf(group)->FirstPart->Vertices, stored.size() * sizeof(float)));
    // Drawn again: the same frame, so nothing drifted.
    const std::vector<RGBPixel> once = Grab();
    RenderNow();
    EXPECT_EQ(0, ChangedSince(once).count);
    EXPECT_EQ(0, memcmp(stored.data(), MeshOf(group)->FirstPart->Vertices, stored.size() * sizeof(float)));
}

// A picture object on a line before the camera showing a bitmap file: red on its left half, blue
// on its right, a green band along its top.
class PicturePanelTest : public ObjectDrawersTest {
protected:
    // With `png` the picture object names a PNG copy of the bitmap.
    PlanObject* Picture(bool flipped, bool png = false) {
        const std::string bitmap = TestProgramFolder() + "\\panel_picture.bmp";
        const std::string path = png ? TestProgramFolder() + "\\panel_picture.png" : bitmap;
        constexpr int kSide = 64;
        BITMAPINFOHEADER header = {};
        header.biSize = sizeof header;
        header.biWidth = kSide;
        header.biHeight = kSide;
        header.biPlanes = 1;
        header.biBitCount = 24;
        header.biSizeImage = kSide * kSide * 3;
        std::vector<uint8_t> pixels(header.biSizeImage);
        for (int y = 0; y < kSide; y++) {
            for (int x = 0; x < kSide; x++) {
                uint8_t* p = &pixels[((size_t)y * kSide + x) * 3];
                if (y >= kSide * 3 / 4) {
                    p[1] = 255;                    // green along the top (the last rows)
                } else {
                    p[0] = x < kSide / 2 ? 0 : 255;    // blue
                    p[2] = x < kSide / 2 ? 255 : 0;    // red
                }
            }
        }
        EXPECT_TRUE(WritePictureFile(bitmap.c_str(), &header, pixels.data()));
        if (png) {
            EXPECT_TRUE(SaveImageAs(bitmap.c_str(), path.c_str(), kSaveImagePng));
        }
        PlanObject* picture = Outline(First(), ObjectKind::VistaluxImage, {{-100, 0, 0}, {100, 0, 0}}, 1, false, false);
        picture->Params[0] = 150.0f;
        picture->Params[1] = flipped ? 1.0f : 0.0f;
        char* owned = static_cast<char*>(AllocRecord(path.size() + 1, "PicturePath"));
        memcpy(owned, path.c_str(), path.size() + 1);
        picture->OwnedRecord = owned;
        TakeCustomTextureId(picture);
        RegenerateChildOutline(picture);
        return picture;
    }
    // The colours a quarter of the panel in from each side.
    void Sides(const Footprint& panel, RGBPixel* left, RGBPixel* right) const {
        const int y = panel.CentreY();
        *left = PresentedPixel(panel.left + panel.Width() / 4, y);
        *right = PresentedPixel(panel.right - panel.Width() / 4, y);
    }
};

TEST_F(PicturePanelTest, APictureShowsItsFileUprightAndMirroredWithItsFlag) {
    LookAtOrigin(600, 0);
    RenderNow();
    const std::vector<RGBPixel> empty = Grab();
    bool redOnLeft[2] = {};
    for (bool flipped : {false, true}) {
        SCOPED_TRACE(flipped ? "flipped" : "as the file is");
        FreeScene3D();
        PlanObject* picture = Picture(flipped);
        Rebuild3DScene();
        RenderNow();
        SaveShown(flipped ? "picture_flipped.bmp" : "picture_panel.bmp");
        const Footprint panel = ChangedSince(empty);
        EXPECT_GT(panel.count, 1000) << panel;
        RGBPixel left, right;
        Sides(panel, &left, &right);
        redOnLeft[flipped] = left.r > 100 && left.b < 60;
        const RGBPixel& red = redOnLeft[flipped] ? left : right;
        const RGBPixel& blue = redOnLeft[flipped] ? right : left;
        EXPECT_GT(red.r, 100);
        EXPECT_LT(red.b, 60);
        EXPECT_GT(blue.b, 100);
        EXPECT_LT(blue.r, 60);
        // Upright: the file's top band at the panel's top, in both.
        const RGBPixel top = PresentedPixel(panel.CentreX(), panel.top + 2);
        EXPECT_GT(top.g, 100);
        EXPECT_LT(top.r + top.b, 60);
        FreePlanObject(picture);
    }
    // The flag swaps the sides.
    EXPECT_NE(redOnLeft[0], redOnLeft[1]);
}

// A picture in another format comes in through the working bitmap and shows as its bitmap twin.
TEST_F(PicturePanelTest, APngPictureShowsAsItsBitmapTwin) {
    const std::string working = TestProgramFolder() + "\\vistalux.bmp";
    lstrcpynA(g_App.vistaluxImagePath, working.c_str(), sizeof g_App.vistaluxImagePath);
    LookAtOrigin(600, 0);
    RenderNow();
    const std::vector<RGBPixel> empty = Grab();
    std::vector<RGBPixel> bitmapShown;
    for (bool png : {false, true}) {
        FreeScene3D();
        PlanObject* picture = Picture(false, png);
        Rebuild3DScene();
        RenderNow();
        SaveShown(png ? "picture_panel_png.bmp" : "picture_panel_bmp.bmp");
        if (png) {
            EXPECT_EQ(0, ChangedSince(bitmapShown).count);
        } else {
            EXPECT_GT(ChangedSince(empty).count, 1000);
            bitmapShown = Grab();
        }
        FreePlanObject(picture);
    }
    g_App.vistaluxImagePath[0] = 0;
}

} // namespace

namespace {

// Lights over an empty view: a fixture in a group raised 48 inches, and a flood light on a wall.
class LightGlowTest : public ObjectDrawersTest {
protected:
    PlanObject* Fixture(int16_t code, float x) {
        PlanObject* group = Outline(First(), ObjectKind::Group, {});
        group->Elevation = 48.0f;
        PlanObject* light = Member(group, code, {{x - 1, 0, -1}, {x + 1, 0, -1}, {x + 1, 0, 1}, {x - 1, 0, 1}});
        Part(light, ObjectKind::Polygon, {{x - 2, 0, -2}, {x + 2, 0, -2}, {x + 2, 0, 2}, {x - 2, 0, 2}}, 1, true, true,
             false);
        SetGlow(light, 0.0f, 15.0f, 255.0f);
        return light;
    }
    static void SetGlow(PlanObject* light, float glowSwitch, float size, float dimmer) {
        light->Age = glowSwitch;
        light->Params[4] = size;
        light->Params[3] = dimmer;
    }
    static void PlaceExtent(PlanObject* light) {
        float x = 0.0f;
        int n = 0;
        for (PathPoint* p = light->FirstPoint; p; p = p->Next, n++) {
            x += p->X;
        }
        light->Extent3D[1] = light->Extent3D[4] = x / (float)(n ? n : 1);
        light->Extent3D[2] = light->Extent3D[5] = 0.0f;
    }
    // The frame with the scene, against the same frame with every glow switched off.
    Footprint GlowOnFrame(const std::vector<PlanObject*>& lights, const char* picture) {
        for (PlanObject* light : lights) {
            light->Age = 1.0f;
        }
        RenderNow();
        const std::vector<RGBPixel> without = Grab();
        for (PlanObject* light : lights) {
            light->Age = 0.0f;
        }
        RenderNow();
        SaveShown(picture);
        return ChangedSince(without);
    }
};

TEST_F(LightGlowTest, AFixtureGlowsOnceWhateverItsRecordsAndLandscapeLightsNever) {
    LookAtOrigin(500, 10);
    PlanObject* fixture = Fixture(SymbolCode::FixtureLight, 0.0f);
    Rebuild3DScene();
    PlaceExtent(fixture);
    const Footprint halo = GlowOnFrame({fixture}, "glow_fixture.bmp");
    EXPECT_GT(halo.count, 30) << halo;
    EXPECT_NEAR(kWidth / 2, halo.CentreX(), 3) << halo;
    // Brighter than the sky around it: the picture's light core blended in.
    const RGBPixel core = PresentedPixel(halo.CentreX(), halo.CentreY());
    EXPECT_GT(core.r + core.g + core.b, 600);

    // The same light's records apart in the list (another light's record between): still one
    // halo, as bright as before.
    PlanObject* other = Fixture(SymbolCode::LandscapeLightUp, 300.0f);
    Rebuild3DScene();
    PlaceExtent(fixture);
    PlaceExtent(other);
    SceneRecord* copy = CreateSceneRecord();
    copy->ownerObject = copy->sourceObject = copy->subjectObject = fixture;
    LinkSceneRecord(copy);
    const Footprint again = GlowOnFrame({fixture, other}, "glow_fixture_records_apart.bmp");
    EXPECT_EQ(halo.count, again.count) << again;
    const RGBPixel coreAgain = PresentedPixel(halo.CentreX(), halo.CentreY());
    EXPECT_NEAR(core.r, coreAgain.r, 2);
    EXPECT_NEAR(core.b, coreAgain.b, 2);

    // Unticked, or a landscape light alone: no halo.
    SetGlow(fixture, 1.0f, 15.0f, 255.0f);
    RenderNow();
    const std::vector<RGBPixel> off = Grab();
    SetGlow(fixture, 1.0f, 15.0f, 255.0f);
    fixture->Kind = SymbolCode::LandscapeLightDown;
    fixture->Age = 0.0f;
    RenderNow();
    EXPECT_EQ(0, ChangedSince(off).count);
}

TEST_F(LightGlowTest, AFloodLightOnAWallGlowsTwice) {
    LookAtOrigin(500, 10);
    PlanObject* wall = Outline(First(), ObjectKind::Wall, {{-200, 0, 0}, {200, 0, 0}}, 1, false, false);
    wall->LineWidth = 6.0f;
    wall->Params[3] = 12.0f;
    PlanObject* flood = Member(wall, ObjectKind::WallSymbol, {{-5, 0, 0}, {5, 0, 0}});
    flood->Subkind = SymbolCode::FloodLight;
    SetGlow(flood, 0.0f, 50.0f, 255.0f);
    OpeningRecord* placement = AllocRecordOf<OpeningRecord>("OpeningRecord");
    placement->segmentStart = wall->FirstPoint;
    placement->segmentEnd = wall->FirstPoint->Next;
    placement->offset = 200.0f;
    placement->elevation = 40.0f;
    flood->KindData = placement;
    // The camera's side of the wall.
    for (uint8_t side : {uint8_t(0), uint8_t(1)}) {
        placement->flip = side;
        FreeScene3D();
        SceneRecord* record = CreateSceneRecord();
        record->ownerObject = record->sourceObject = wall;
        record->subjectObject = flood;
        LinkSceneRecord(record);
        const Footprint lamps = GlowOnFrame({flood}, side ? "glow_flood_1.bmp" : "glow_flood_0.bmp");
        SCOPED_TRACE(side);
        // Two halos, one either side of the light's place on the wall: the middle column between
        // them stays as it was.
        EXPECT_GT(lamps.count, 30) << lamps;
        EXPECT_LT(lamps.left, kWidth / 2 - 3) << lamps;
        EXPECT_GT(lamps.right, kWidth / 2 + 3) << lamps;
    }
}

} // namespace

namespace {

// A grid surface of 4 x 4 cells of 40 with a ridge along its third row of points, its slopes
// facing toward and away from the light, and its record as the cells in row order.
class GridSurfaceTest : public ObjectDrawersTest {
protected:
    static constexpr int kCells = 4;
    static constexpr float kCell = 40.0f;
    static float RidgeHeight(int row) { return row == 2 ? 60.0f : 0.0f; }

    PlanObject* Surface() {
        std::vector<Pt> points;
        for (int r = 0; r <= kCells; r++) {
            for (int c = 0; c <= kCells; c++) {
                points.push_back({c * kCell - 80.0f, RidgeHeight(r), r * kCell - 80.0f});
            }
        }
        PlanObject* surface = Outline(First(), ObjectKind::SolidPart, points, kCells + 1, false, false);
        surface->Subkind = kSubkindGridSurface;
        surface->IntParams[0] = surface->IntParams[1] = kCells;
        surface->Params[0] = surface->Params[1] = kCell;
        SceneRecord* record = CreateSceneRecord();
        record->recordClass = kSceneClassOrdinary;
        record->objectKind = ObjectKind::SolidPart;
        record->ownerObject = record->sourceObject = record->subjectObject = surface;
        record->colourA = record->colourB = {0xC000, 0xC000, 0xC000};
        for (int r = 0; r < kCells; r++) {
            for (int c = 0; c < kCells; c++) {
                SceneVertex* v = static_cast<SceneVertex*>(AllocRecord(4 * sizeof(SceneVertex), "SceneVertices"));
                const int corners[4][2] = {{r, c}, {r, c + 1}, {r + 1, c + 1}, {r + 1, c}};
                for (int k = 0; k < 4; k++) {
                    v[k] = {corners[k][1] * kCell - 80.0f, -RidgeHeight(corners[k][0]), corners[k][0] * kCell - 80.0f,
                            0, 0.0f, 0.0f};
                }
                AppendSceneFace(v, 4, 0.0f, 0.9f, 0.0f, record);
            }
        }
        LinkSceneRecord(record);
        return surface;
    }
};

TEST_F(GridSurfaceTest, AGridSurfaceIsShadedPerVertexNotPerCell) {
    LookAtOrigin(400, 35);
    FreeScene3D();
    RenderNow();
    const std::vector<RGBPixel> empty = Grab();
    Surface();
    RenderNow();
    SaveShown("grid_surface.bmp");
    const Footprint shown = ChangedSince(empty);
    EXPECT_GT(shown.count, 1500) << shown;
    // Flat cells would give at most one colour each; shades blended across every cell give many.
    std::vector<int> colours;
    for (int y = shown.top; y <= shown.bottom; y++) {
        for (int x = shown.left; x <= shown.right; x++) {
            const RGBPixel p = PresentedPixel(x, y);
            colours.push_back(p.r << 16 | p.g << 8 | p.b);
        }
    }
    std::sort(colours.begin(), colours.end());
    const size_t distinct = std::unique(colours.begin(), colours.end()) - colours.begin();
    EXPECT_GT(distinct, 3u * kCells * kCells);
}

TEST_F(GridSurfaceTest, VertexColoursFollowTheSlopeAndStayBlackWhenThePointsDoNotFitTheGrid) {
    PlanObject* surface = Surface();
    const int stride = kCells + 1;
    std::vector<RGB16> grid((size_t)stride * stride, RGB16{0, 0, 0});
    const RGB16 grey = {0xC000, 0xC000, 0xC000};
    ComputeGridVertexColours(grid.data(), grey, kCells, kCells, kCell, kCell, surface);
    // Row 0 is shaded; the last row is left alone; the two sides of the ridge differ.
    EXPECT_NE(0, grid[1].Red);
    EXPECT_EQ(0, grid[(size_t)kCells * stride + 1].Red);
    EXPECT_NE(grid[(size_t)stride + 2].Red, grid[(size_t)3 * stride + 2].Red);
    // A single-cell grid of 4 points: every colour from row 0.
    std::vector<RGB16> wrong((size_t)stride * stride, RGB16{0, 0, 0});
    ComputeGridVertexColours(wrong.data(), grey, kCells - 1, kCells, kCell, kCell, surface);
    for (const RGB16& c : wrong) {
        EXPECT_EQ(0, c.Red);
    }
}

} // namespace

namespace {

// A site of 800 by 800 seen straight down, its terrain rising 10 inches per 100 toward +x, and a
// red fill region of 300 by 300 on it.
class DrapedRegionTest : public ObjectDrawersTest {
protected:
    static constexpr int32_t kCells = 8;
    void SetUp() override {
        ObjectDrawersTest::SetUp();
        DesignSettings* s = doc_.settings;
        s->BoundsMinX = s->BoundsMinZ = -400.0f;
        s->BoundsMaxX = s->BoundsMaxZ = 400.0f;
        s->TerrainPatchSize = 100.0f;
        s->RenderColor = {0x2000, 0xC000, 0x2000};
        s->TerrainTextureId = 0;
        s->DefaultTextureId = 0;
        s->SkyColor = {0x4000, 0x8000, 0xFFFF};
        s->AutoAdjustLight = 0;
        s->RenderLotBase = 1;
        s->MovementSpeed = 8;
        s->RenderStyle = 5;
        s->NavigationMode = 3;
        s->ViewHeading = 0.0f;
        s->FlyAroundRadius = 1200.0f;
        s->ViewAngle = 60.0f;
        s->CameraOffset[0] = s->CameraOffset[1] = 0.0f;
        s->TerrainGridSize[0] = s->TerrainGridSize[1] = kCells;
        doc_.terrainGrid = static_cast<float*>(AllocRecord(sizeof(float) * (kCells + 1) * (kCells + 1), "Terrain"));
        for (int r = 0; r <= kCells; r++) {
            for (int c = 0; c <= kCells; c++) {
                doc_.terrainGrid[r * (kCells + 1) + c] = 10.0f * c;
            }
        }
        savedLotExtend_ = g_App.lotExtend;
        g_App.lotExtend = 1;
    }
    void TearDown() override {
        g_App.lotExtend = savedLotExtend_;
        Reset3DView();
        FreeRecord(doc_.terrainGrid);
        doc_.terrainGrid = nullptr;
        ObjectDrawersTest::TearDown();
    }
    PlanObject* Region(int16_t kind) {
        PlanObject* region = Outline(First(), kind, {{-150, 0, -150}, {150, 0, -150}, {150, 0, 150}, {-150, 0, 150}});
        for (PathPoint* p = region->FirstPoint; p; p = p->Next) {
            p->Material = p->Material2 = 0;
            p->Colour = p->Colour2 = {0xFFFF, 0, 0};
        }
        region->FillColour = region->LineColour = {0xFFFF, 0, 0};
        return region;
    }
    static bool Red(const RGBPixel& p) { return p.r > 120 && p.g < 60 && p.b < 60; }
    uint8_t savedLotExtend_ = 0;
    // The red pixels left and right of the view's middle.
    void CountRed(int* left, int* right) const {
        *left = *right = 0;
        for (int y = 0; y < kHeight; y++) {
            for (int x = 0; x < kWidth; x++) {
                if (Red(PresentedPixel(x, y))) {
                    (x < kWidth / 2 ? *left : *right) += 1;
                }
            }
        }
    }
};

TEST_F(DrapedRegionTest, AFillRegionFollowsASlopedTerrainAndLiesFlatWithoutTheFlag) {
    PlanObject* region = Region(ObjectKind::FillRegion);
    region->FloatAboveTerrain = 1;
    Rebuild3DScene();
    RenderNow();
    SaveShown("draped_fill_region.bmp");
    int left, right;
    CountRed(&left, &right);
    // Draped, it shows on both halves of the slope, as a square.
    EXPECT_GT(left, 200);
    EXPECT_NEAR(left, right, left / 4);
    EXPECT_FLOAT_EQ(2.0f, DrapedRegionLift(region));

    // Flat at the ground's foot, the rising terrain covers it where it rises.
    region->FloatAboveTerrain = 0;
    Rebuild3DScene();
    RenderNow();
    SaveShown("flat_fill_region.bmp");
    int flatLeft, flatRight;
    CountRed(&flatLeft, &flatRight);
    EXPECT_LT(flatLeft + flatRight, (left + right) / 2);

    // A pathway floats higher, so that it stays visible over a fill region.
    PlanObject* pathway = Outline(First(), ObjectKind::Pathway, {{0, 0, 0}, {50, 0, 0}}, 1, false, false);
    EXPECT_FLOAT_EQ(3.0f, DrapedRegionLift(pathway));
}

// The interactive frame's drawer asks first whether a record is a draped region: then it leaves
// it, whether the region was drawn over the terrain, laid as bare patches for a pick, or left out
// in the wire-frame style. Regions that lie flat are the drawer's own.
TEST_F(DrapedRegionTest, TheInteractiveFrameLeavesDrapedRegionsToTheirOwnDrawer) {
    PlanObject* region = Region(ObjectKind::FillRegion);
    region->FloatAboveTerrain = 1;
    PlanObject* pathway = Outline(First(), ObjectKind::Pathway, {{-50, 0, 0}, {50, 0, 0}}, 1, false, false);
    pathway->FloatAboveTerrain = 1;
    Rebuild3DScene();
    RenderNow();
    SceneRecord* record = nullptr;
    for (SceneRecord* r = g_Scene.firstRecord; r && !record; r = r->next) {
        record = r->ownerObject == region ? r : nullptr;
    }
    ASSERT_NE(nullptr, record);
    SceneRecord pathwayRecord = *record;
    pathwayRecord.ownerObject = pathway;
    pathwayRecord.sourceObject = pathway;
    const FrameState saved = g_Frame;
    struct Case {
        const char* name;
        uint8_t picking;
        int16_t style;
        uint8_t onTerrain;
        float rise;              // per grid column
        SceneRecord* record;
        uint8_t left;
    };
    const Case cases[] = {
        {"draped in a frame", 0, 5, 1, 10.0f, record, 1},
        {"bare patches in a pick", 1, 5, 1, 10.0f, record, 1},
        {"not drawn in wire frame", 0, 1, 1, 10.0f, record, 1},
        {"flat region", 0, 5, 0, 10.0f, record, 0},
        {"flat terrain", 1, 5, 1, 0.0f, record, 0},
        {"pathway without its surface", 0, 5, 1, 10.0f, &pathwayRecord, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_Frame.picking = c.picking;
        doc_.settings->RenderStyle = c.style;
        region->FloatAboveTerrain = c.onTerrain;
        for (int r = 0; r <= kCells; r++) {
            for (int col = 0; col <= kCells; col++) {
                doc_.terrainGrid[r * (kCells + 1) + col] = c.rise * col;
            }
        }
        EXPECT_EQ(c.left, DrawDrapedObjectForPick(c.record->ownerObject, c.record));
    }
    g_Frame = saved;
    EXPECT_EQ(0, DrawDrapedObjectForPick(nullptr, record));
}

} // namespace
