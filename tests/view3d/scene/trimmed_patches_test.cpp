// Trimmed bilinear patches drawn in the 3D view's context and read back: holes, kept insides,
// interpolated colours and outlines.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <vector>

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
    std::vector<unsigned char> Picture() const {
        std::vector<unsigned char> rgba((size_t)kWidth * kHeight * 4);
        glReadBuffer(GL_BACK);
        glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        return rgba;
    }
    int LitPixels() const {
        const std::vector<unsigned char> rgba = Picture();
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

// The sampling counts samples per unit length of the square, as a NURBS renderer sampling by
// domain distance does: fewer than one (the 0.1 the terrain and the draped regions set) leave the
// square one piece, its two triangles; ten cut it into ten by ten.
TEST_F(TrimmedPatchTest, NoLoopKeepsTheWholeSquareInThePiecesItsSamplingAsks) {
    const struct {
        float samples;   // 0: the new renderer's own sampling
        int32_t triangles;
    } cases[] = {{0.0f, 2}, {0.1f, 2}, {1.0f, 2}, {-3.0f, 2}, {10.0f, 200}, {4.0f, 32}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.samples);
        glClear(GL_COLOR_BUFFER_BIT);
        if (c.samples != 0.0f) {
            SetPatchSampling(renderer_, c.samples, c.samples);
        }
        BeginSquare();
        // Red at u 0, green at u 1: the middle is the half mix.
        const float colours[4][4] = {{1, 0, 0, 1}, {1, 0, 0, 1}, {0, 1, 0, 1}, {0, 1, 0, 1}};
        PatchColours(renderer_, colours);
        EndTrimmedSurface(renderer_);
        EXPECT_EQ(c.triangles, LastPatchTriangleCount(renderer_));
        const Pixel left = At(0.02f, 0.5f), middle = At(0.5f, 0.5f), right = At(0.98f, 0.5f);
        EXPECT_GT(left.r, 240);
        EXPECT_LT(left.g, 15);
        EXPECT_NEAR(128, middle.r, 12);
        EXPECT_NEAR(128, middle.g, 12);
        EXPECT_GT(right.g, 240);
        const std::vector<unsigned char> rgba = Picture();
        int drawn = 0;
        for (size_t p = 0; p < rgba.size(); p += 4) {
            drawn += rgba[p] || rgba[p + 1];
        }
        EXPECT_EQ(kWidth * kHeight, drawn) << "the whole square is drawn";
    }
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

// Gathered into triangles and drawn in one call, a patch gives the picture it gives drawn
// primitive by primitive: strips keep their facing (back faces are culled here), tessellated
// pieces and the points the tessellator adds where loops cross keep their colours, and the
// colour the last vertex leaves current is the same.
TEST_F(TrimmedPatchTest, GatheredTrianglesDrawTheSamePictureAsThePrimitives) {
    const std::vector<std::vector<float>> trims[] = {
        {},
        {{-10, -10, 10, -10, 10, 10, -10, 10, -10, -10},
         {0.25f, 0.25f, 0.25f, 0.75f, 0.75f, 0.75f, 0.75f, 0.25f, 0.25f, 0.25f}},
        {{0.1f, 0.1f, 1.5f, 0.1f, 0.1f, 1.5f, 0.1f, 0.1f}},
        // A loop crossing itself: the tessellator makes points where its edges meet.
        {{0.13f, 0.17f, 0.87f, 0.81f, 0.87f, 0.13f, 0.11f, 0.83f, 0.13f, 0.17f}},
    };
    const float colours[4][4] = {{1, 0, 0, 1}, {0, 0, 1, 1}, {0, 1, 0, 1}, {1, 1, 1, 1}};
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    for (size_t i = 0; i < sizeof trims / sizeof trims[0]; i++) {
        SCOPED_TRACE(i);
        auto draw = [&](PatchTriangles* target) {
            glClear(GL_COLOR_BUFFER_BIT);
            glColor3f(0.5f, 0.5f, 0.5f);
            SetPatchTarget(renderer_, target);
            BeginSquare();
            PatchColours(renderer_, colours);
            for (const std::vector<float>& loop : trims[i]) {
                BeginPatchTrim(renderer_);
                AddPatchTrimCurve(renderer_, loop.data(), (int32_t)loop.size() / 2, 2);
                EndPatchTrim(renderer_);
            }
            EndTrimmedSurface(renderer_);
            if (target) {
                EXPECT_FALSE(target->indices.empty());
                DrawPatchTriangles(*target);
                EXPECT_TRUE(target->indices.empty());
            }
        };
        draw(nullptr);
        const std::vector<unsigned char> primitives = Picture();
        size_t drawn = 0;
        for (size_t p = 0; p < primitives.size(); p += 4) {
            drawn += primitives[p] || primitives[p + 1] || primitives[p + 2];
        }
        EXPECT_GT(drawn, primitives.size() / 4 / 10);
        const int32_t primitiveTriangles = LastPatchTriangleCount(renderer_);
        float primitiveColour[4];
        glGetFloatv(GL_CURRENT_COLOR, primitiveColour);
        PatchTriangles triangles;
        draw(&triangles);
        EXPECT_EQ(primitiveTriangles, LastPatchTriangleCount(renderer_));
        EXPECT_TRUE(Picture() == primitives);
        float gatheredColour[4];
        glGetFloatv(GL_CURRENT_COLOR, gatheredColour);
        for (int k = 0; k < 4; k++) {
            EXPECT_FLOAT_EQ(primitiveColour[k], gatheredColour[k]);
        }
    }
    glDisable(GL_CULL_FACE);
}

} // namespace
