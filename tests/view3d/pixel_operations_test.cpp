// The pixel operations applied to pictures before they become textures, and scene faces.
#include <gtest/gtest.h>

#include <cstring>

#include "core/memory.h"
#include "view3d/pixel_operations.h"
#include "view3d/scene_faces.h"

namespace {

TEST(PixelOperationsTest, RgbToRgbaCopiesColoursAndSetsTheAlpha) {
    const uint8_t rgb[2 * 3] = {10, 20, 30, 0, 0, 0};
    struct Case {
        float alpha;
        // The alpha fraction is scaled to a byte and truncated, not rounded: 0.5 x 255 = 127.5
        // gives 127.
        uint8_t expected;
    } cases[] = {{1.0f, 255}, {0.0f, 0}, {0.5f, 127}};
    for (const Case& c : cases) {
        // The result is a new picture of four bytes per pixel that the caller owns, so each case
        // hands it back with FreeRecord before the next.
        uint8_t* rgba = RgbToRgba(rgb, c.alpha, 2, 1);
        ASSERT_NE(nullptr, rgba);
        const uint8_t expected[8] = {10, 20, 30, c.expected, 0, 0, 0, c.expected};
        EXPECT_EQ(0, memcmp(expected, rgba, sizeof expected)) << "alpha " << c.alpha;
        FreeRecord(rgba);
    }
    // A missing source and a width of zero both give a null result instead of an empty picture.
    EXPECT_EQ(nullptr, RgbToRgba(nullptr, 1.0f, 2, 1));
    EXPECT_EQ(nullptr, RgbToRgba(rgb, 1.0f, 0, 1));
}

TEST(PixelOperationsTest, SetAlphaForBlackTouchesOnlyPureBlack) {
    uint8_t rgba[3 * 4] = {0, 0, 0, 255, 0, 0, 1, 255, 1, 0, 0, 255};
    SetAlphaForBlack(rgba, 0.0f, 3, 1);
    EXPECT_EQ(0, rgba[3]);
    EXPECT_EQ(255, rgba[7]);   // (0, 0, 1) is not black
    EXPECT_EQ(255, rgba[11]);  // (1, 0, 0) neither
}

TEST(SceneFaceTest, CreateKeepsNormalsBelowOne) {
    // A normal whose largest component reaches 1 is scaled as a whole, so that component becomes
    // 0.99 and the direction stays: (0, 2, -1) times 0.495 is (0, 0.99, -0.495). A shorter one
    // such as (0, 0.5, 0) is kept, not lengthened.
    struct Case {
        float n[3];
        float expected[3];
    } cases[] = {
        {{0.0f, 0.5f, 0.0f}, {0.0f, 0.5f, 0.0f}},
        {{0.0f, 2.0f, -1.0f}, {0.0f, 0.99f, -0.495f}},
        {{1.0f, 0.0f, 0.0f}, {0.99f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        auto* vertices = static_cast<SceneVertex*>(AllocRecord(3 * sizeof(SceneVertex), "SceneVertex"));
        SceneFace* face = CreateSceneFace(vertices, 3, c.n[0], c.n[1], c.n[2]);
        ASSERT_NE(nullptr, face);
        for (int i = 0; i < 3; i++) {
            EXPECT_FLOAT_EQ(c.expected[i], face->normal[i]);
        }
        // The face keeps the caller's vertex array itself, not a copy, which is why the array
        // comes from AllocRecord and not from the stack.
        EXPECT_EQ(vertices, face->vertices);
        EXPECT_EQ(3, face->vertexCount);
        FreeNodeList(face);
    }
    EXPECT_EQ(nullptr, CreateSceneFace(nullptr, 3, 0, 1, 0));
}

} // namespace
