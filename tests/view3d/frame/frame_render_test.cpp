// Frames of the 3D view rendered in a real window: what the window shows, when it renders, the
// rendering styles, antialiasing and printing the view.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>
#include <string>

#include "../frame_fixture.h"
#include "building/roofs/roof_plane_regeneration.h"
#include "core/geometry/object_bounds.h"
#include "core/ids/command_ids.h"
#include "core/records/layers.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "content/printing/print_dialog.h"
#include "shell/view3d_window_commands.h"
#include "support/message_box_script.h"
#include "support/test_files.h"
#include "view3d/drawing/scene_draw_passes.h"
#include "view3d/frame/frame_capture.h"
#include "view3d/frame/view_images.h"
#include "view3d/textures/scene_textures.h"
#include "view3d/textures/texture_loading.h"
#include "view3d/window/scene_views.h"
#include "view3d/window/view_window.h"

#include <GL/gl.h>

namespace {

constexpr int32_t kGrassTexture = 1700;

int Distance(const RGBPixel& a, const RGBPixel& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

bool SkyBlue(const RGBPixel& p) {
    return p.b > p.r + 40 && p.b > 150;
}

class FrameRenderTest : public FrameTest {
protected:
    // A textured slab filling the middle of the view, seen from the front and a little above.
    void ShowSlab() {
        TexturedSlab(-100, -100, 200, kGrassTexture);
        LookAtOrigin(400, 30);
        Rebuild3DScene();
        RenderNow();
    }

    // Pixels of a window row from x0 to x1.
    std::vector<RGBPixel> Row(int y, int x0, int x1) const {
        std::vector<RGBPixel> row;
        for (int x = x0; x <= x1; x++) {
            row.push_back(WindowPixel(x, y));
        }
        return row;
    }

    // The first pixel of the row, from the left, that is not sky: the slab's left edge.
    static int LeftEdge(const std::vector<RGBPixel>& row) {
        for (size_t x = 0; x < row.size(); x++) {
            if (!SkyBlue(row[x])) {
                return (int)x;
            }
        }
        return -1;
    }

    // The pixels around the sharp frame's left edge of the slab whose colour is found nowhere in
    // the sharp frame's row: the sky and the grass mixed by an antialiased edge.
    static int BlendedEdgePixels(const std::vector<RGBPixel>& sharp, const std::vector<RGBPixel>& row) {
        const int edge = LeftEdge(sharp);
        int blended = 0;
        for (int x = edge - 3; edge > 3 && x <= edge + 3; x++) {
            int nearest = 1000;
            for (const RGBPixel& p : sharp) {
                nearest = std::min(nearest, Distance(row[x], p));
            }
            blended += nearest > 24;
        }
        return blended;
    }
};

TEST_F(FrameRenderTest, ShowsATexturedSlabBeforeTheSky) {
    ShowSlab();
    SaveShown("slab.bmp");
    ASSERT_EQ((int)kWidth, g_View3D.presentedWidth);
    ASSERT_EQ((int)kHeight, g_View3D.presentedHeight);
    // The sky is above the slab and at its sides.
    EXPECT_TRUE(SkyBlue(WindowPixel(kWidth / 2, 3)));
    EXPECT_TRUE(SkyBlue(WindowPixel(4, kHeight / 2)));
    // The slab's top is grass: green above red and blue, and textured (its pixels vary).
    int green = 0, varied = 0;
    const RGBPixel first = WindowPixel(50, 55);
    for (int x = 50; x < 110; x += 3) {
        const RGBPixel p = WindowPixel(x, 55);
        green += p.g > p.r && p.g > p.b;
        varied += Distance(p, first) > 12;
    }
    EXPECT_EQ(20, green);
    EXPECT_GT(varied, 4);
    // GDI reads in the window exactly the presented frame.
    for (int y : {3, 55, 85}) {
        for (int x : {4, 80, 150}) {
            const RGBPixel shown = WindowPixel(x, y), presented = PresentedPixel(x, y);
            EXPECT_EQ(0, Distance(shown, presented)) << x << "," << y;
        }
    }
}

// A freehand roof slab high over the ground: looked at from above the view shows its roofing, from
// below its underside.
TEST_F(FrameRenderTest, AFreehandRoofShowsItsRoofingFromAboveAndItsUndersideFromBelow) {
    PlanObject* roof =
        Outline(First(), ObjectKind::FreehandRoof, {{-150, 0, -150}, {150, 0, -150}, {150, 0, 150}, {-150, 0, 150}});
    roof->LineWidth = 1;
    roof->Material2 = roof->Material3 = roof->Material4 = 0;
    roof->Colour2 = {0xFFFF, 0, 0};       // roofing: red
    roof->Colour3 = {0, 0, 0xFFFF};       // edges: blue
    roof->Colour4 = {0xFFFF, 0xFFFF, 0};  // underside: yellow
    UpdateObjectBoundsAll(roof);
    RegenerateRoofAttachments(roof);
    const struct {
        float pitch;
        const char* picture;
        bool roofing;
    } views[] = {{35, "roof_from_above.bmp", true}, {-35, "roof_from_below.bmp", false}};
    for (const auto& v : views) {
        SCOPED_TRACE(v.picture);
        LookAtOrigin(700, v.pitch);
        Rebuild3DScene();
        RenderNow();
        SaveShown(v.picture);
        const RGBPixel p = WindowPixel(kWidth / 2, kHeight / 2);
        EXPECT_TRUE(p.r > 100 && p.b < 60) << p.r << "," << p.g << "," << p.b;
        EXPECT_EQ(v.roofing, p.g < 60) << p.r << "," << p.g << "," << p.b;
    }
}

TEST_F(FrameRenderTest, UncoveringTheViewShowsTheStoredFrameWithoutRendering) {
    ShowSlab();
    const uint32_t frames = g_View3D.framesRendered;
    const RGBPixel before = WindowPixel(80, 55);
    // A window over the view, then gone again: the view repaints from the stored frame.
    HWND cover = CreateWindowExA(WS_EX_TOPMOST, "STATIC", "", WS_POPUP | WS_VISIBLE | SS_BLACKRECT, 20, 20, 80, 60,
                                 nullptr, nullptr, nullptr, nullptr);
    UpdateWindow(cover);
    DestroyWindow(cover);
    RedrawWindow(render_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(frames, g_View3D.framesRendered);
    EXPECT_EQ(0, Distance(before, WindowPixel(80, 55)));
    // A change marks the frame stale: the next paint renders.
    RenderNow();
    EXPECT_EQ(frames + 1, g_View3D.framesRendered);
}

TEST_F(FrameRenderTest, TheSnapshotKeepsItsBitmapWhileTheViewKeepsItsSizeAndGoesWithTheContext) {
    ShowSlab();
    const HDC first = g_View3D.snapshotDC;
    ASSERT_NE(nullptr, first);
    RenderNow();
    EXPECT_EQ(first, g_View3D.snapshotDC);
    // A smaller view: a snapshot of its new size, which the window shows.
    SetWindowPos(parent_, nullptr, 0, 0, kWidth - 40, kHeight - 20, SWP_NOMOVE | SWP_NOZORDER);
    SetWindowPos(render_, nullptr, 0, 0, kWidth - 40, kHeight - 20, SWP_NOMOVE | SWP_NOZORDER);
    RenderNow();
    EXPECT_EQ(kWidth - 40, g_View3D.snapshotWidth);
    EXPECT_EQ(kHeight - 20, g_View3D.snapshotHeight);
    EXPECT_EQ(0, Distance(PresentedPixel(kWidth - 45, 5), WindowPixel(kWidth - 45, 5)));
    // Without a rendering context no snapshot is made, and the previous one is gone.
    const HGLRC context = g_View3D.context;
    g_View3D.context = nullptr;
    SnapshotFrame3D();
    EXPECT_EQ(nullptr, g_View3D.snapshotDC);
    g_View3D.context = context;
}

TEST_F(FrameRenderTest, AFrameAfterTheViewGrowsReachesItsNewEdges) {
    doc_.settings->NavigationMode = 1;
    // The view grows before its first frame and again after it, as the frame lays out its panes.
    for (int step = 1; step <= 2; step++) {
        SCOPED_TRACE(step);
        const int width = kWidth + 60 * step, height = kHeight + 30 * step;
        SetWindowPos(parent_, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER);
        SetWindowPos(render_, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER);
        RenderNow();
        ASSERT_EQ(width, g_View3D.presentedWidth);
        // The sky reaches the top right corner: the frame is no black band short of it.
        EXPECT_TRUE(SkyBlue(PresentedPixel(width - 2, 2)));
        EXPECT_TRUE(SkyBlue(WindowPixel(width - 2, 2)));
    }
}

TEST_F(FrameRenderTest, RenderStylesChangeWhatTheViewShows) {
    ShowSlab();
    // The slab belongs to the first plan, whose colour (red) the colour wireframe draws it in.
    doc_.settings->PlanColors[0] = {0xC0C0, 0x0000, 0x0000};
    for (Layer* layer = doc_.firstLayer; layer; layer = layer->Next) {
        for (PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
            obj->PlanBits = 1;
        }
    }
    const RGBPixel textured = WindowPixel(80, 60);
    auto anyEdge = [](const std::vector<RGBPixel>& row, bool (*match)(const RGBPixel&)) {
        return std::any_of(row.begin(), row.end(), match);
    };
    struct Case {
        WORD command;
        int16_t style;
        uint8_t texturedWire;
        uint8_t seeThrough;
    };
    const Case cases[] = {
        {IDM_3D_3D_RENDERING_COLOR_WIREFRAME, 1, 0, 0},
        {IDM_3D_3D_RENDERING_TEXTURED_WIREFRAME, 1, 1, 0},
        {IDM_3D_3D_RENDERING_TRENSA, 6, 0, 1},
        {IDM_3D_3D_RENDERING_TEXTURED, 5, 0, 0},
    };
    std::vector<std::vector<RGBPixel>> rows;
    std::vector<RGBPixel> centres;
    for (const Case& c : cases) {
        ASSERT_TRUE(HandleView3DWindowCommand(parent_, c.command));
        EXPECT_EQ(c.style, doc_.settings->RenderStyle) << c.command;
        EXPECT_EQ(c.texturedWire, g_App.texturedWire) << c.command;
        EXPECT_EQ(c.seeThrough, doc_.settings->TrensaMode) << c.command;
        rows.push_back(Row(60, 0, kWidth - 1));
        centres.push_back(WindowPixel(80, 60));
    }
    // Colour wireframe: the edges in the plan's red on the wireframe background (black).
    EXPECT_EQ(0, Distance(centres[0], {0, 0, 0}));
    EXPECT_TRUE(anyEdge(rows[0], [](const RGBPixel& p) { return p.r > 150 && p.g < 60 && p.b < 60; }));
    // Textured wireframe: the edges in the surfaces' own colours (the grass top's green).
    EXPECT_EQ(0, Distance(centres[1], {0, 0, 0}));
    EXPECT_FALSE(anyEdge(rows[1], [](const RGBPixel& p) { return p.r > 150 && p.g < 60 && p.b < 60; }));
    EXPECT_TRUE(anyEdge(rows[1], [](const RGBPixel& p) { return p.g > p.r + 30 && p.g > p.b; }));
    // The see-through style: untextured grey surfaces.
    EXPECT_LT(std::abs(centres[2].r - centres[2].g) + std::abs(centres[2].g - centres[2].b), 16);
    EXPECT_GT(centres[2].r, 90);
    // Back in the textured style the view is as it was.
    EXPECT_EQ(0, Distance(textured, centres[3]));
}

// The print dialog of a machine without a printer: the platform says so and nothing is chosen.
int g_printDialogsShown = 0;
BOOL NoPrinterInstalled(PRINTDLGA*) {
    g_printDialogsShown++;
    return FALSE;
}

TEST_F(FrameRenderTest, PrintingWritesTheViewAndReportsThatNoPrinterOpens) {
    ShowSlab();
    std::string program = TestProgramFolder() + "\\";
    g_App.programFolder = &program[0];
    g_App.userDataFolder = &documents_[0];
    g_App.programInstance = GetModuleHandleA(nullptr);
    g_printDialogsShown = 0;
    const PrintDialogHook previousDialog = SetPrintDialogHook(NoPrinterInstalled);
    MessageBoxScript boxes;
    boxes.AnswerAllWith(IDOK);
    const std::vector<RGBPixel> sharp = Row(60, 0, kWidth - 1);

    ASSERT_TRUE(HandleView3DWindowCommand(parent_, IDM_PRINT_3D_VIEW_LOW));
    EXPECT_EQ(1, g_printDialogsShown);
    ASSERT_EQ(1u, boxes.Shown().size());
    EXPECT_EQ("3D Print Manager Cannot Open", boxes.Shown()[0].caption);
    // PRINT3D.BMP holds what the window shows: a 24-bit picture, bottom row first.
    const std::string file = ReadFileBytes(documents_ + "\\PRINT3D.BMP");
    ASSERT_EQ(54u + 120u * 480u, file.size());
    EXPECT_EQ('B', file[0]);
    EXPECT_EQ(24, file[28]);
    for (int y : {3, 60, 100}) {
        for (int x : {2, 80, 157}) {
            const auto* p = reinterpret_cast<const uint8_t*>(&file[54 + (kHeight - 1 - y) * 480 + x * 3]);
            EXPECT_EQ(0, Distance({p[2], p[1], p[0]}, WindowPixel(x, y))) << x << "," << y;
        }
    }
    ASSERT_GT(LeftEdge(sharp), 10);

    // Ultra-high antialiases over 4 passes: the slab's edges blend into the sky.
    ASSERT_TRUE(HandleView3DWindowCommand(parent_, IDM_PRINT_3D_VIEW_ULTRA_HIGH));
    EXPECT_EQ(2u, boxes.Shown().size());
    const std::vector<RGBPixel> smooth = Row(60, 0, kWidth - 1);
    EXPECT_GE(BlendedEdgePixels(sharp, smooth), 1);
    EXPECT_EQ(8, doc_.settings->ImageQuality) << "the design's own pass count comes back";
    EXPECT_EQ(2, g_printDialogsShown);
    SetPrintDialogHook(previousDialog);
}

TEST_F(FrameRenderTest, ASavedPassCountOfZeroBecomesEight) {
    doc_.settings->ImageQuality = 0;
    ShowSlab();
    EXPECT_EQ(8, doc_.settings->ImageQuality);
}

TEST_F(FrameRenderTest, TheStencilReferenceStartsAgainAtTwoBeforeItPasses255) {
    ASSERT_TRUE(MakeViewContextCurrent());
    glClearStencil(7);
    glClear(GL_STENCIL_BUFFER_BIT);
    g_Frame.stencilRef = 253;
    EXPECT_EQ(254u, AdvanceStencilReference());
    EXPECT_EQ(255u, AdvanceStencilReference());
    GLubyte kept = 0;
    glReadPixels(5, 5, 1, 1, GL_STENCIL_INDEX, GL_UNSIGNED_BYTE, &kept);
    EXPECT_EQ(7, kept) << "no clear before the wrap";
    glClearStencil(0);
    EXPECT_EQ(2u, AdvanceStencilReference());
    GLubyte cleared = 9;
    glReadPixels(5, 5, 1, 1, GL_STENCIL_INDEX, GL_UNSIGNED_BYTE, &cleared);
    EXPECT_EQ(0, cleared) << "the old cuts are cleared with the wrap";
}

TEST_F(FrameRenderTest, ATextureThatFailsToLoadIsTriedOnceUntilTheTexturesAreReleased) {
    ASSERT_TRUE(MakeViewContextCurrent());
    // A custom texture id the design's texture table does not name: there is no picture to load.
    constexpr int32_t kMissing = 20007;
    EXPECT_FALSE(PrepareTexture(kMissing));
    EXPECT_EQ(1, FailedTextureCount());
    EXPECT_FALSE(glIsTexture(kMissing)) << "a failed load leaves no empty texture that would pass as loaded";
    EXPECT_FALSE(PrepareTexture(kMissing));
    EXPECT_EQ(1, FailedTextureCount());
    // A library texture that exists loads and stays loaded.
    EXPECT_TRUE(PrepareTexture(kGrassTexture));
    EXPECT_TRUE(PrepareTexture(kGrassTexture));
    EXPECT_EQ(1, FailedTextureCount());
    ReleaseTextures();
    EXPECT_EQ(0, FailedTextureCount());
    EXPECT_FALSE(glIsTexture(kGrassTexture));
}

} // namespace
