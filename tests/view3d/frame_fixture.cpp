// The 3D view test window.
#include "frame_fixture.h"

#include <set>

#include "core/base/memory.h"
#include "core/geometry/point_rows.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/settings/design_settings.h"
#include "shell/shell_windows.h"
#include "support/test_files.h"
#include "view3d/frame/frame_capture.h"
#include "view3d/window/scene_views.h"
#include "view3d/window/view_window.h"

// Puts a real 3D view window on screen for a test and gives it ways to draw there and read the
// result back. SetUp builds on the scene fixture and points the global folders and window handles
// at this test's own. A test prepares its records and camera, calls RenderNow, and then reads
// pixels or saves a picture. The two free functions at the end work on raw pixel buffers and touch
// no window.
void RegisterRenderClassForTests() {
    static bool registered = false;
    if (registered) {
        return;
    }
    WNDCLASSA wc = {};
    wc.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS | CS_OWNDC;
    wc.lpfnWndProc = RenderClassWndProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = "RenderClass";
    RegisterClassA(&wc);
    registered = true;
}

void FrameTest::SetUp() {
    SceneTest::SetUp();
    // TearDown puts this copy back, so a frame flag left set by one test does not reach the next.
    savedFrame_ = g_Frame;
    shared_ = InstalledSharedFolder();
    g_App.sharedDataFolder = &shared_[0];
    documents_ = MakeTempFolder("docs");
    g_App.documentsFolder = &documents_[0];
    RegisterRenderClassForTests();
    parent_ = CreateWindowExA(0, "STATIC", "3D pane", WS_POPUP | WS_VISIBLE, 0, 0, kWidth, kHeight, nullptr, nullptr,
                              nullptr, nullptr);
    ASSERT_NE(nullptr, parent_);
    render_ = CreateWindowExA(0, "RenderClass", "", WS_CHILD | WS_VISIBLE, 0, 0, kWidth, kHeight, parent_,
                              reinterpret_cast<HMENU>((INT_PTR)kView3DControlId), GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(nullptr, render_);
    ASSERT_NE(nullptr, g_View3D.context);
    // The scene tests' own view stays: it is replaced as the 3D view by the real one.
    g_Windows.view3DWindow = render_;
    g_Windows.planViewWindow = parent_;
    g_Windows.pane3DWindow = parent_;
    g_Windows.frameWindow = parent_;
    // These frames show the records alone: a site of no depth has no ground (the ground's own
    // tests give it a size).
    doc_.settings->BoundsMaxZ = doc_.settings->BoundsMinZ;
}

void FrameTest::TearDown() {
    FreeScene3D();
    // The child goes first: destroying the parent would destroy it too and leave render_ a dead
    // handle.
    DestroyWindow(render_);
    DestroyWindow(parent_);
    g_Frame = savedFrame_;
    SceneTest::TearDown();
    RemoveFolderTree(documents_);
}

void FrameTest::RenderNow() {
    g_App.view3DFrameStale = 1;
    // RDW_UPDATENOW paints before the call returns, so the caller can read pixels at once;
    // RDW_INVALIDATE makes sure there is an area to paint.
    RedrawWindow(render_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

RGBPixel FrameTest::WindowPixel(int x, int y) const {
    HDC dc = GetDC(render_);
    // A point outside the visible part of the window gives CLR_INVALID, which comes out as 255,
    // 255, 255, the same as white.
    const COLORREF c = GetPixel(dc, x, y);
    ReleaseDC(render_, dc);
    return {GetRValue(c), GetGValue(c), GetBValue(c)};
}

RGBPixel FrameTest::PresentedPixel(int x, int y) const {
    // Rows are stored bottom up: in a 160 x 120 frame, point (80, 60) is row 59, at byte (59 * 160
    // + 80) * 4 = 38080. The point must lie inside the frame.
    const int row = g_View3D.presentedHeight - 1 - y;
    const uint8_t* p = g_View3D.presented + ((size_t)row * g_View3D.presentedWidth + x) * 4;
    return {p[2], p[1], p[0]};
}

void FrameTest::SaveShown(const char* name) const {
    BITMAPINFOHEADER* header = nullptr;
    uint8_t* pixels = Capture3DFrame(&header);
    if (pixels) {
        WritePictureFile((TestProgramFolder() + "\\" + name).c_str(), header, pixels);
    }
    FreeRecord(pixels);
    FreeRecord(header);
}

PlanObject* FrameTest::TexturedSlab(float x, float z, float size, int32_t texture) {
    PlanObject* slab = Outline(First(), ObjectKind::Floor,
                               {{x, 0, z}, {x + size, 0, z}, {x + size, 0, z + size}, {x, 0, z + size}});
    slab->Material2 = texture;
    slab->Colour2 = {0xFFFF, 0xFFFF, 0xFFFF};
    slab->Material3 = 2213;
    slab->Colour3 = {0xFFFF, 0xFFFF, 0xFFFF};
    slab->Params[2] = 6.0f;
    UpdateTextureProjection(slab);
    return slab;
}

void FrameTest::LookAtOrigin(float distance, float pitch) {
    DesignSettings* s = doc_.settings;
    s->NavigationMode = 2;
    s->CameraTilt = pitch;
    s->CameraHeading = 270.0f;
    s->FlyAroundDistance = distance;
    s->CameraOffset[0] = 0.0f;
    s->CameraOffset[1] = 0.0f;
}

size_t DifferingPixels(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    size_t count = 0;
    // Only the common length is compared: 8 bytes against 12 compares two pixels, and the third is
    // not counted.
    for (size_t i = 0; i + 3 < a.size() && i + 3 < b.size(); i += 4) {
        count += a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2];
    }
    return count;
}

size_t DistinctColours(const std::vector<uint8_t>& pixels) {
    std::set<uint32_t> colours;
    for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
        // Bytes 0x10, 0x20, 0x30 pack to 0x302010; the fourth is left out, so it cannot split one
        // colour into two.
        colours.insert(pixels[i] | pixels[i + 1] << 8 | pixels[i + 2] << 16);
    }
    return colours.size();
}
