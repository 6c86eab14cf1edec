// The areas in which a feedback frame differs from the kept plan picture: whatever differs lies
// inside them, they stay small for thin feedback, and they are given in the pictures' own units.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <vector>

#include "plan/view/feedback_areas.h"

namespace {

constexpr int32_t kWidth = 200;
constexpr int32_t kHeight = 120;

// A picture of the view size whose first pixel shows the logical point `origin`.
struct Picture {
    std::vector<uint32_t> bits = std::vector<uint32_t>((size_t)kWidth * kHeight, 0xFFFFFFu);
    POINT origin = {0, 0};
    ViewPixels Pixels() { return ViewPixels{bits.data(), kWidth, kHeight, origin}; }
    // Sets the pixel that shows logical point (x, y).
    void Set(int32_t x, int32_t y) { bits[(size_t)(y - origin.y) * kWidth + (x - origin.x)] = 0; }
};

bool Inside(const std::vector<RECT>& areas, int32_t x, int32_t y) {
    for (const RECT& r : areas) {
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) {
            return true;
        }
    }
    return false;
}

int64_t Covered(const std::vector<RECT>& areas) {
    int64_t pixels = 0;
    for (const RECT& r : areas) {
        pixels += (int64_t)(r.right - r.left) * (r.bottom - r.top);
    }
    return pixels;
}

struct Mark {
    int32_t x, y;
};

TEST(FeedbackAreas, EveryDifferingPixelIsCoveredAndThinFeedbackCoversLittle) {
    struct Case {
        const char* what;
        POINT origin;                 // the pictures' logical origin (the view's scroll)
        std::vector<Mark> marks;      // pixels the frame drew (logical units)
        RECT area;                    // where the frame drew
        size_t rectangles;            // how many rectangles come out
        int64_t mostCovered;          // at most this many pixels are covered
    } cases[] = {
        {"nothing drawn", {0, 0}, {}, {0, 0, kWidth, kHeight}, 0, 0},
        {"one pixel", {0, 0}, {{70, 50}}, {0, 0, kWidth, kHeight}, 1, 32 * 16},
        {"a row of pixels along the view", {0, 0}, {}, {0, 0, kWidth, kHeight}, 1, kWidth * 16},
        {"a column down the view", {0, 0}, {}, {0, 0, kWidth, kHeight}, 1, 32 * kHeight},
        {"two apart in one tile row", {0, 0}, {{5, 3}, {150, 3}}, {0, 0, kWidth, kHeight}, 2, 2 * 32 * 16},
        {"a scrolled view", {-40, 300}, {{-40, 300}, {159, 419}}, {-40, 300, 160, 420}, 2, 2 * 32 * 16},
        {"a drawn area smaller than a tile row", {0, 0}, {{33, 20}}, {30, 18, 40, 25}, 1, 10 * 7},
    };
    for (int i = 0; i < kWidth; ++i) {
        cases[2].marks.push_back({i, 60});
    }
    for (int i = 0; i < kHeight; ++i) {
        cases[3].marks.push_back({100, i});
    }
    for (const Case& c : cases) {
        Picture base, frame;
        base.origin = frame.origin = c.origin;
        for (const Mark& m : c.marks) {
            frame.Set(m.x, m.y);
        }
        std::vector<RECT> areas = {{1, 2, 3, 4}};
        FindDifferingAreas(frame.Pixels(), base.Pixels(), c.area, &areas);
        EXPECT_EQ(c.rectangles, areas.size()) << c.what;
        EXPECT_LE(Covered(areas), c.mostCovered) << c.what;
        for (const Mark& m : c.marks) {
            EXPECT_TRUE(Inside(areas, m.x, m.y)) << c.what << ": " << m.x << ", " << m.y;
        }
        for (const RECT& r : areas) {
            RECT inside;
            EXPECT_TRUE(IntersectRect(&inside, &r, &c.area) && EqualRect(&inside, &r)) << c.what << ": within the area";
        }
    }
}

TEST(FeedbackAreas, PicturesOfAnotherLayoutDifferInTheWholeArea) {
    Picture base, frame;
    frame.origin = {10, 0};
    std::vector<RECT> areas;
    const RECT area = {20, 10, 90, 60};
    FindDifferingAreas(frame.Pixels(), base.Pixels(), area, &areas);
    ASSERT_EQ(1u, areas.size());
    EXPECT_TRUE(EqualRect(&area, &areas[0]));
    // An area outside the pictures gives nothing.
    FindDifferingAreas(frame.Pixels(), frame.Pixels(), RECT{500, 500, 600, 600}, &areas);
    EXPECT_TRUE(areas.empty());
}

} // namespace
