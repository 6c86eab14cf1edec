// A design shown in a real 3D view window: the view (RenderClass) inside a visible parent, with
// the texture library installed for the test run, and helpers that render a frame and read the
// pixels the window shows.
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "scene_fixture.h"
#include "view3d/frame/frame_state.h"

struct RGBPixel {
    int r, g, b;
};

class FrameTest : public SceneTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A frame of the view's size: marks the frame stale and repaints the view at once.
    void RenderNow();
    // The colour GDI reads at a client point of the 3D view.
    RGBPixel WindowPixel(int x, int y) const;
    // The colour of the last presented frame at a client point (y down from the top).
    RGBPixel PresentedPixel(int x, int y) const;
    // Writes what the view shows to a bitmap file beside the test program (for a look at it).
    void SaveShown(const char* name) const;

    // A slab of `size` units at `elevation` inches with a library texture on its top.
    PlanObject* TexturedSlab(float x, float z, float size, int32_t texture);

    // The camera looking at the origin from the front, a little above.
    void LookAtOrigin(float distance, float pitch);

    static constexpr int kWidth = 160;
    static constexpr int kHeight = 120;

    HWND parent_ = nullptr;
    HWND render_ = nullptr;
    std::string shared_;
    std::string documents_;
    FrameState savedFrame_ = {};
};

// Registers the view's window class for the test program (once).
void RegisterRenderClassForTests();

// Pixels of four bytes (blue, green, red, unused) as glReadPixels gives them with GL_BGRA_EXT:
// how many of two pictures differ in colour, and how many colours one shows.
size_t DifferingPixels(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b);
size_t DistinctColours(const std::vector<uint8_t>& pixels);
