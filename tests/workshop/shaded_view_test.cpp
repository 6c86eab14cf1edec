// The design window's 3D rendering in the running frame: a revolved vase, a box with a library
// texture, two boxes read from an object file naming custom textures (one found only in the user's
// Content folder, one whose name would leave the custom textures folder) and a translucent panel,
// drawn shaded, as see-through lines over fills, as a wire frame and in final quality. The pictures are read back from the design window and
// saved beside the tests (shaded_view_*.bmp) to be looked at.
#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/app/app_state.h"
#include "support/message_box_script.h"
#include "support/test_files.h"
#include "support/test_windows.h"
#include "workshop/app/workshop_ids.h"
#include "workshop/app/workshop_state.h"
#include "workshop/draw2d/wire_frame.h"
#include "workshop/edit/revolve_extrude.h"
#include "workshop/files/object_files.h"
#include "workshop/materials/texture_files.h"
#include "workshop/model/bounds.h"
#include "workshop/model/document.h"
#include "workshop/model/material_store.h"
#include "workshop/model/operations.h"
#include "workshop/model/records.h"
#include "workshop/model/selection.h"
#include "workshop/model/texture_mapping.h"
#include "workshop/settings/settings_record.h"
#include "workshop/view/camera.h"
#include "workshop/view3d/gl_view.h"
#include "workshop/view3d/mesh_records.h"
#include "workshop/view3d/render_meshes.h"
#include "object_file_builder.h"
#include "workshop_run_fixture.h"

using namespace workshop;

namespace workshop_test {

namespace {

constexpr int32_t kBrickTexture = 850;
const RGB16 kVaseColour = {0xC8C8, 0x5050, 0x2020};

struct Picture {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;  // 0x00RRGGBB, top row first

    uint32_t At(int x, int y) const { return pixels[(size_t)y * width + x]; }
};

int R(uint32_t p) { return (p >> 16) & 0xFF; }
int G(uint32_t p) { return (p >> 8) & 0xFF; }
int B(uint32_t p) { return p & 0xFF; }

Picture Capture(HWND window) {
    Picture picture;
    RECT client;
    GetClientRect(window, &client);
    picture.width = client.right, picture.height = client.bottom;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = picture.width;
    info.bmiHeader.biHeight = -picture.height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HDC screen = GetDC(window);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP section = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, section);
    // The surface's own DC has a moved origin: copy from its client corner in logical units.
    POINT corner = {0, 0};
    DPtoLP(screen, &corner, 1);
    BitBlt(memory, 0, 0, picture.width, picture.height, screen, corner.x, corner.y, SRCCOPY);
    GdiFlush();
    picture.pixels.assign(static_cast<uint32_t*>(bits), static_cast<uint32_t*>(bits) + picture.width * picture.height);
    for (uint32_t& p : picture.pixels) {
        p &= 0xFFFFFF;
    }
    SelectObject(memory, old);
    DeleteObject(section);
    DeleteDC(memory);
    ReleaseDC(window, screen);
    return picture;
}

// A 24-bit bottom-up bitmap file of the picture.
void SaveBitmap(const Picture& picture, const std::string& path) {
    const int stride = (picture.width * 3 + 3) & ~3;
    std::string bytes(54 + (size_t)stride * picture.height, '\0');
    auto put32 = [&](size_t at, uint32_t v) { memcpy(&bytes[at], &v, 4); };
    bytes[0] = 'B', bytes[1] = 'M';
    put32(2, (uint32_t)bytes.size());
    put32(10, 54);
    put32(14, 40);
    put32(18, (uint32_t)picture.width);
    put32(22, (uint32_t)picture.height);
    bytes[26] = 1;
    bytes[28] = 24;
    for (int y = 0; y < picture.height; y++) {
        char* row = &bytes[54 + (size_t)(picture.height - 1 - y) * stride];
        for (int x = 0; x < picture.width; x++) {
            const uint32_t p = picture.At(x, y);
            row[3 * x] = (char)B(p), row[3 * x + 1] = (char)G(p), row[3 * x + 2] = (char)R(p);
        }
    }
    WriteFileBytes(path, bytes);
}

// A picture file of one colour (24-bit), as custom textures are stored.
void WritePlainPicture(const std::string& path, int side, uint8_t r, uint8_t g, uint8_t b) {
    Picture picture;
    picture.width = picture.height = side;
    picture.pixels.assign((size_t)side * side, ((uint32_t)r << 16) | ((uint32_t)g << 8) | b);
    SaveBitmap(picture, path);
}

// Of the vase's hue: lit or shaded, its channels keep their ratios (green 0.4 and blue 0.16 of red).
bool IsVaseShade(uint32_t p) {
    if (R(p) < 30) {
        return false;
    }
    const double g = (double)G(p) / R(p), b = (double)B(p) / R(p);
    return std::fabs(g - 0.4) < 0.05 && std::fabs(b - 0.16) < 0.05;
}

// The picture's pixel of a point in the surface's logical units (Capture starts at the client
// corner's logical point).
POINT PixelOf(HWND window, float x, float y) {
    HDC dc = GetDC(window);
    POINT corner = {0, 0};
    DPtoLP(dc, &corner, 1);
    ReleaseDC(window, dc);
    return {(LONG)std::lround(x) - corner.x, (LONG)std::lround(y) - corner.y};
}

bool CopyInto(const std::string& from, const std::string& to) {
    return CopyFileA(from.c_str(), to.c_str(), FALSE) != 0;
}

} // namespace

class ShadedViewTest : public WorkshopRunTest {
  protected:
    void SetUp() override {
        WorkshopRunTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        // A shared data folder of the test's own: the brick texture and the placeholder from the
        // installed library, and a magenta picture where "..\..\x.QTX" would lead.
        shared_ = folder_ + "\\Shared";
        documents_ = folder_ + "\\Documents";
        for (const std::string& f : {shared_, shared_ + "\\TEXTURES", shared_ + "\\TEXTURES\\BRICK", shared_ + "\\Textures",
                                     shared_ + "\\Textures\\CustomTextures", documents_, documents_ + "\\Content"}) {
            CreateDirectoryA(f.c_str(), nullptr);
        }
        const std::string installed = InstalledSharedFolder();
        ASSERT_TRUE(CopyInto(installed + "\\TEXTURES\\BRICK\\BRICK1.QTX", shared_ + "\\TEXTURES\\BRICK\\BRICK1.QTX"))
            << "install the suite first (cmake --install)";
        // Small real sizes (one inch a repeat), so that the small boxes show whole pictures.
        const std::string oneInch = "[Size]\r\nWidth=1\r\nHeight=1\r\n";
        WriteFileBytes(shared_ + "\\TEXTURES\\BRICK\\BRICK1.QTI", oneInch);
        WriteFileBytes(shared_ + "\\Textures\\CustomTextures\\OnlyInContent.QTI", oneInch);
        ASSERT_TRUE(CopyInto(installed + "\\Textures\\CustomTextures\\NA.QTX",
                             shared_ + "\\Textures\\CustomTextures\\NA.QTX"));
        WritePlainPicture(shared_ + "\\x.QTX", 64, 255, 0, 255);
        WritePlainPicture(documents_ + "\\Content\\OnlyInContent.QTX", 64, 0, 200, 0);
        keptShared_ = g_App.sharedDataFolder;
        keptDocuments_ = g_App.documentsFolder;
        g_App.sharedDataFolder = const_cast<char*>(shared_.c_str());
        g_App.documentsFolder = const_cast<char*>(documents_.c_str());
    }
    void TearDown() override {
        FreeRenderMeshes();
        WorkshopRunTest::TearDown();
        g_App.sharedDataFolder = keptShared_;
        g_App.documentsFolder = keptDocuments_;
    }

    // A shape of `rows` rows of points (x, y, z each) on the current layer.
    workshop::PlanObject* AddRows(const std::vector<float>& xyz, int rows, bool closed, RGB16 colour, int32_t material) {
        workshop::PlanObject* shape = CreateShape(kShapeClosedPath, closed ? 1 : 0, 1, &colour, &colour, 1.0f, 6, nullptr,
                                        nullptr, nullptr, nullptr, nullptr, nullptr);
        for (size_t i = 0; i + 2 < xyz.size(); i += 3) {
            workshop::PathPoint* p = CreateShapePoint(kOrdinaryPoint, 0, 0, nullptr, xyz[i], xyz[i + 1], xyz[i + 2], nullptr,
                                            nullptr, shape);
            p->colourA = p->colourB = colour;
            p->materialA = p->materialB = material;
            AppendPathPoint(p, shape);
        }
        shape->pointRows = (int16_t)rows;
        shape->capped = closed ? 1 : 0;
        AddObjectToLayer(shape, CurrentDocument->CurrentLayer);
        UpdateObjectBoundsAll(shape);
        RebuildShapeMapping(shape, false);
        MeasureRowPaths(shape);
        return shape;
    }

    // A box of two rows: a square of `side` on the floor at (x, z), `height` high.
    workshop::PlanObject* AddBox(float x, float z, float side, float height, int32_t material, RGB16 colour) {
        std::vector<float> rows;
        for (float y : {0.0f, -height}) {
            rows.insert(rows.end(), {x, y, z, x + side, y, z, x + side, y, z + side, x, y, z + side});
        }
        return AddRows(rows, 2, true, colour, material);
    }

    void BuildScene() {
        CurrentDocument->Settings->drawingPlane = kFloorPlane;
        // The vase: a profile of the front plane revolved a whole turn about the height axis.
        // Sizes are small: the perspective view shows a point six times its distance from the origin.
        workshop::PlanObject* vase = AddRows({-38, 0, 0, -28, -3, 0, -24, -15, 0, -30, -28, 0, -34, -38, 0, -31, -48, 0}, 1,
                                   false, kVaseColour, 0);
        PointTransformParams turn = {};
        turn.sweep = 6.283185307f;
        turn.centreX = -50.0f;
        RevolveShape(vase, &turn);
        ASSERT_EQ(vase->pointRows, 17);
        for (workshop::PathPoint* p = vase->firstPoint; p; p = p->next) {
            p->colourA = p->colourB = kVaseColour;
        }
        UpdateObjectBoundsAll(vase);
        RebuildShapeMapping(vase, false);
        AddBox(0, -10, 24, 24, kBrickTexture, {0xFFFF, 0xFFFF, 0xFFFF});
        LoadCustomTexturedBoxes();
        // A flat blue panel of translucency 128, standing in front of nothing but the backdrop.
        workshop::PlanObject* panel = AddRows({0, -30, 30, 24, -30, 30, 24, -50, 30, 0, -50, 30}, 1, true,
                                    {0x0000, 0x0000, 0xFFFF}, 0);
        panel->translucency = 128;
        MeshesStale = true;
    }

    // Two white boxes read from an object file that names their custom pictures, as a user's object
    // does: one found only in the Content folder, one whose name would leave the custom textures
    // folder.
    void LoadCustomTexturedBoxes() {
        auto box = [](float x, const char* texture) {
            BuiltShape shape;
            shape.kind = kShapeClosedPath;
            shape.pointRows = 2;
            shape.texture = texture;
            for (float y : {0.0f, -16.0f}) {
                const float corners[4][2] = {{x, -10}, {x + 16, -10}, {x + 16, 6}, {x, 6}};
                for (const auto& corner : corners) {
                    BuiltPoint p;
                    p.x = corner[0], p.y = y, p.z = corner[1];
                    p.textureA = p.textureB = texture;
                    for (int i = 0; i < 3; i++) {
                        p.colourA[i] = p.colourB[i] = 0xFFFF;
                    }
                    shape.points.push_back(p);
                }
            }
            return shape;
        };
        const std::string path = folder_ + "\\boxes.qob";
        ASSERT_TRUE(WriteFileBytes(path, SimpleFile(kNewestObjectVersion, {box(35, "OnlyInContent.QTX"),
                                                                            box(60, "..\\..\\x.QTX")})));
        ObjectReadMergeMode() = true;
        const bool read = LoadObjectFile(path.c_str());
        ObjectReadMergeMode() = false;
        ASSERT_TRUE(read);
        // The read shapes come selected: the picture shows them as the user left them.
        SelectAllShapes(CurrentDocument->FirstLayer, kDeselect, false);
        std::set<std::string> names;
        for (workshop::PlanObject* shape = CurrentDocument->CurrentLayer->firstShape; shape; shape = shape->next) {
            if (shape->firstPoint && shape->firstPoint->materialA >= workshop::kFirstCustomTexture) {
                names.insert(workshop::FindTextureRecord(shape->firstPoint->materialA));
            }
        }
        EXPECT_EQ(names, (std::set<std::string>{"OnlyInContent.QTX", "..\\..\\x.QTX"}));
    }

    Picture Show(int command, const char* name) {
        Command(command);
        PumpMessagesUntilIdle(50, 3000);
        Picture picture = Capture(Surface());
        SaveBitmap(picture, TestProgramFolder() + "\\shaded_view_" + name + ".bmp");
        return picture;
    }

    std::string shared_, documents_;
    char* keptShared_ = nullptr;
    char* keptDocuments_ = nullptr;
};

TEST_F(ShadedViewTest, TheDesignWindowShowsTheObjectShadedTexturedSeeThroughAndInFinalQuality) {
    ASSERT_TRUE(HasRenderContext()) << "no OpenGL context";
    BuildScene();
    if (HasFatalFailure()) {
        return;
    }
    Command(IDM_WS_FIT_VIEW);
    const Picture shaded = Show(IDM_WS_SHADED, "shaded");
    ASSERT_GT(shaded.width, 100);

    // The vase in many shades of its colour, lighter where it faces the light (the viewer).
    std::set<uint32_t> vaseShades;
    std::map<int, std::vector<int>> valuesByColumn;
    int vaseLeft = shaded.width, vaseRight = 0;
    for (int y = 0; y < shaded.height; y++) {
        for (int x = 0; x < shaded.width; x++) {
            const uint32_t p = shaded.At(x, y);
            if (IsVaseShade(p)) {
                vaseShades.insert(p);
                valuesByColumn[x].push_back(R(p));
                vaseLeft = std::min(vaseLeft, x), vaseRight = std::max(vaseRight, x);
            }
        }
    }
    EXPECT_GE(vaseShades.size(), 20u);
    ASSERT_GT(vaseRight - vaseLeft, 20);
    auto meanOf = [&](int from, int to) {
        double sum = 0;
        int n = 0;
        for (int x = from; x <= to; x++) {
            for (int v : valuesByColumn[x]) {
                sum += v, n++;
            }
        }
        return n ? sum / n : 0.0;
    };
    const int third = (vaseRight - vaseLeft) / 3;
    EXPECT_GT(meanOf(vaseLeft + third, vaseRight - third), meanOf(vaseLeft, vaseLeft + third / 2))
        << "the middle, facing the light, is lighter than the turned-away edge";

    // The boxes: brick colours, the Content folder's green, and the placeholder (no magenta).
    int green = 0, magenta = 0, brick = 0, blended = 0;
    for (uint32_t p : shaded.pixels) {
        green += G(p) > 120 && R(p) < 60 && B(p) < 60;
        magenta += R(p) > 200 && B(p) > 200 && G(p) < 60;
        brick += R(p) > G(p) + 25 && R(p) > 60 && !IsVaseShade(p) && B(p) > R(p) / 5;
        // The translucent blue over the white backdrop: neither pure blue nor white.
        blended += B(p) > 200 && R(p) > 90 && R(p) < 200 && std::abs(R(p) - G(p)) < 12;
    }
    EXPECT_GT(green, 60) << "the custom picture found in the Content folder";
    EXPECT_EQ(magenta, 0) << "a name leaving the custom textures folder draws the placeholder";
    EXPECT_GT(brick, 200) << "the library texture's colours";
    EXPECT_GT(blended, 200) << "the translucent panel blends with the backdrop";

    // The see-through style: red lines over pale fills.
    const Picture trensa = Show(IDM_WS_TRENSA, "trensa");
    int red = 0, pale = 0;
    for (uint32_t p : trensa.pixels) {
        red += R(p) > 200 && G(p) < 80 && B(p) < 80;
        pale += R(p) > 200 && G(p) > 200 && B(p) > 220 && (R(p) < 250 || G(p) < 250);
    }
    EXPECT_GT(red, 100);
    EXPECT_GT(pale, 100);
    Command(IDM_WS_TRENSA);

    // The wire frame: lines only, so the vase's surfaces are gone.
    const Picture wire = Show(IDM_WS_WIREFRAME, "wireframe");
    int wireVase = 0, shadedVase = 0;
    for (uint32_t p : wire.pixels) {
        wireVase += IsVaseShade(p);
    }
    for (uint32_t p : shaded.pixels) {
        shadedVase += IsVaseShade(p);
    }
    EXPECT_LT(wireVase, shadedVase / 5) << "no surfaces";

    // Final quality with four passes: the edges gain blended colours the normal frame lacks.
    const Picture normal = Show(IDM_WS_SHADED, "normal");
    const uint32_t beforeFour = MeshCacheGeneration();
    const Picture final4 = Show(IDM_WS_QUALITY_LOW, "final4");
    const uint32_t fourPassBuilds = MeshCacheGeneration() - beforeFour;
    EXPECT_EQ(CurrentDocument->Settings->finalQuality, 4);
    std::set<uint32_t> normalColours(normal.pixels.begin(), normal.pixels.end());
    int newColours = 0;
    for (uint32_t p : std::set<uint32_t>(final4.pixels.begin(), final4.pixels.end())) {
        newColours += normalColours.count(p) == 0;
    }
    EXPECT_GT(newColours, 100);
    const Picture final5285 = Show(IDM_WS_RENDER_FINAL, "final");
    EXPECT_EQ(final5285.pixels, final4.pixels) << "the same passes again";

    // The jitter only moves the projection: the meshes are made once for a frame of any pass count.
    const uint32_t beforeTwentyFour = MeshCacheGeneration();
    Show(IDM_WS_QUALITY_EXCELLENT, "final24");
    EXPECT_EQ(CurrentDocument->Settings->finalQuality, 24);
    EXPECT_EQ(MeshCacheGeneration() - beforeTwentyFour, fourPassBuilds);
}

TEST_F(ShadedViewTest, ABoxShowsItsLidNotItsInside) {
    ASSERT_TRUE(HasRenderContext()) << "no OpenGL context";
    // Walls and floor orange, the lid blue: the lid's middle shows blue only when the lid is drawn
    // over the box's inside.
    const RGB16 orange = {0xFFFF, 0x8000, 0x0000}, blue = {0x0000, 0x0000, 0xFFFF};
    workshop::PlanObject* box = AddBox(0, -10, 40, 30, 0, orange);
    workshop::PathPoint* lidCorner = box->firstPoint;
    for (int i = 0; i < 4; i++) {
        lidCorner = lidCorner->next;
    }
    for (workshop::PathPoint* p = lidCorner; p; p = p->next) {
        p->colourA = p->colourB = blue;
    }
    MeshesStale = true;
    Command(IDM_WS_FIT_VIEW);
    for (int view : {IDM_WS_SHADED, IDM_WS_CAMERA_TOP}) {
        const Picture picture = Show(view, view == IDM_WS_SHADED ? "lid" : "lid_top");
        // The lid where the user sees it: its face in the picking list.
        const RenderMesh* lid = nullptr;
        for (const RenderMesh* m = DrawnFaceList(); m; m = m->next) {
            lid = m->kind == kPathFaceKind && m->point == lidCorner ? m : lid;
        }
        ASSERT_NE(lid, nullptr) << view;
        ASSERT_NE(lid->firstFace, nullptr) << view;
        float x = 0.0f, y = 0.0f;
        const MeshFace* face = lid->firstFace;
        for (int32_t i = 0; i < face->vertexCount; i++) {
            x += face->vertices[i].x / face->vertexCount;
            y += face->vertices[i].y / face->vertexCount;
        }
        const POINT middle = PixelOf(Surface(), x, y);
        ASSERT_TRUE(middle.x >= 0 && middle.y >= 0 && middle.x < picture.width && middle.y < picture.height) << view;
        const uint32_t p = picture.At(middle.x, middle.y);
        EXPECT_TRUE(B(p) > 30 && B(p) > R(p) + 20 && B(p) > G(p) + 20)
            << "view " << view << ": the lid's middle is " << std::hex << p;
    }
}

TEST_F(ShadedViewTest, AMissingPictureIsLookedForOnceUntilTheFilesAreForgotten) {
    ASSERT_TRUE(HasRenderContext()) << "no OpenGL context";
    // BRICK2 (851) is not in the test's library, nor is the placeholder that would stand in: the
    // picture reader says so once, and the texture is not looked for again by the next mesh or
    // frame (another box each time), even once its picture is there, until the texture files are
    // forgotten.
    MessageBoxScript boxes;
    boxes.AnswerAllWith(IDOK);
    const std::string brick2 = shared_ + "\\TEXTURES\\BRICK\\BRICK2.QTX";
    ASSERT_TRUE(DeleteFileA((shared_ + "\\Textures\\CustomTextures\\NA.QTX").c_str()));
    EXPECT_FALSE(MakeTextureResident(851));
    ASSERT_TRUE(CopyInto(shared_ + "\\TEXTURES\\BRICK\\BRICK1.QTX", brick2));
    EXPECT_FALSE(MakeTextureResident(851));
    EXPECT_EQ(boxes.Shown().size(), 1u);
    EXPECT_TRUE(MakeTextureResident(kBrickTexture)) << "the failure is the missing texture's alone";
    ForgetTextureFiles();
    EXPECT_TRUE(MakeTextureResident(851));
    EXPECT_EQ(boxes.Shown().size(), 1u);
}

} // namespace workshop_test
