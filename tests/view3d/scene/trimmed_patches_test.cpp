// Trimmed bilinear patches drawn in the 3D view's context and read back: holes, kept insides,
// interpolated colours and outlines.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include "../frame_fixture.h"
#include "view3d/scene/trimmed_patches.h"
#include "view3d/window/view_window.h"

namespace {

struct Pixel {
    int r, g, b;
};

class TrimmedPatchTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        ASSERT_TRUE(MakeViewContextCurrent());
        renderer_ = NewTrimmedPatchRenderer();
        ASSERT_NE(nullptr, renderer_);
        // The patch's square fills the window: u to the right, v upward.
        glViewport(0, 0, kWidth, kHeight);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(0.0, 1.0, 0.0, 1.0, -1.0, 1.0);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_TEXTURE_2D);
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glColor3f(1, 1, 1);
    }
    void TearDown() override {
        DeleteTrimmedPatchRenderer(renderer_);
        FrameTest::TearDown();
    }

    void BeginSquare() {
        BeginTrimmedSurface(renderer_);
        const float corners[4][3] = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}};
        PatchCorners(renderer_, corners);
    }
    void Trim(std::initializer_list<float> uv) {
        BeginPatchTrim(renderer_);
        AddPatchTrimCurve(renderer_, uv.begin(), (int32_t)uv.size() / 2, 2);
        EndPatchTrim(renderer_);
    }
    // The colour at parameter (u, v) of the drawn square.
    Pixel At(float u, float v) const {
        unsigned char rgba[4] = {};
        glReadBuffer(GL_BACK);
        glReadPixels((int)(u * kWidth), (int)(v * kHeight), 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        return {rgba[0], rgba[1], rgba[2]};
    }
    int LitPixels() const {
        std::vector<unsigned char> rgba((size_t)kWidth * kHeight * 4);
        glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        int lit = 0;
        for (size_t i = 0; i < rgba.size(); i += 4) {
            lit += rgba[i] > 128;
        }
        return lit;
    }

    TrimmedPatchRenderer* renderer_ = nullptr;
};

TEST_F(TrimmedPatchTest, HoleLoopCutsTheSquareAndOuterLoopKeepsTheRest) {
    BeginSquare();
    // A large counter-clockwise outer loop, then a clockwise hole crossing four sample pieces.
    Trim({-10, -10, 10, -10, 10, 10, -10, 10, -10, -10});
    Trim({0.25f, 0.25f, 0.25f, 0.75f, 0.75f, 0.75f, 0.75f, 0.25f, 0.25f, 0.25f});
    EndTrimmedSurface(renderer_);
    EXPECT_EQ(0, At(0.5f, 0.5f).r);
    EXPECT_EQ(0, At(0.3f, 0.7f).r);
    EXPECT_EQ(255, At(0.1f, 0.1f).r);
    EXPECT_EQ(255, At(0.9f, 0.5f).r);
    EXPECT_EQ(255, At(0.5f, 0.2f).r);
    const double kept = (double)LitPixels() / (kWidth * kHeight);
    EXPECT_NEAR(0.75, kept, 0.02);
    EXPECT_GT(LastPatchTriangleCount(renderer_), 0);
}

TEST_F(TrimmedPatchTest, SingleCounterClockwiseLoopKeepsOnlyItsInside) {
    // The draped-region case: a triangle reaching beyond the square keeps only its inside.
    BeginSquare();
    Trim({0.1f, 0.1f, 1.5f, 0.1f, 0.1f, 1.5f, 0.1f, 0.1f});
    EndTrimmedSurface(renderer_);
    EXPECT_EQ(255, At(0.2f, 0.2f).r);
    EXPECT_EQ(0, At(0.05f, 0.5f).r);
    EXPECT_EQ(0, At(0.9f, 0.9f).r);
    EXPECT_EQ(255, At(0.2f, 0.95f).r);
}

TEST_F(TrimmedPatchTest, NoLoopKeepsTheWholeSquareWithBilinearColours) {
    BeginSquare();
    // Red at u 0, green at u 1: the middle is the half mix.
    const float colours[4][4] = {{1, 0, 0, 1}, {1, 0, 0, 1}, {0, 1, 0, 1}, {0, 1, 0, 1}};
    PatchColours(renderer_, colours);
    EndTrimmedSurface(renderer_);
    EXPECT_EQ(200, LastPatchTriangleCount(renderer_));
    const Pixel left = At(0.02f, 0.5f), middle = At(0.5f, 0.5f), right = At(0.98f, 0.5f);
    EXPECT_GT(left.r, 240);
    EXPECT_LT(left.g, 15);
    EXPECT_NEAR(128, middle.r, 12);
    EXPECT_NEAR(128, middle.g, 12);
    EXPECT_GT(right.g, 240);
}

TEST_F(TrimmedPatchTest, OutlineDisplayDrawsTheSquareEdgeAndTheHoleEdge) {
    SetPatchDisplay(renderer_, PatchDisplay::kOutline);
    BeginSquare();
    Trim({-10, -10, 10, -10, 10, 10, -10, 10, -10, -10});
    Trim({0.25f, 0.25f, 0.25f, 0.75f, 0.75f, 0.75f, 0.75f, 0.25f, 0.25f, 0.25f});
    EndTrimmedSurface(renderer_);
    EXPECT_EQ(2, LastPatchLoopCount(renderer_));
    EXPECT_EQ(0, LastPatchTriangleCount(renderer_));
    EXPECT_EQ(0, At(0.5f, 0.5f).r);
    EXPECT_EQ(0, At(0.1f, 0.1f).r);
    // The hole's left edge runs along u 0.25.
    int lit = 0;
    for (int dx = -1; dx <= 1; dx++) {
        unsigned char rgba[4] = {};
        glReadPixels(kWidth / 4 + dx, kHeight / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        lit += rgba[0] > 128;
    }
    EXPECT_GE(lit, 1);
}

} // namespace
