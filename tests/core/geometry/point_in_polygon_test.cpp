// The winding pixel test against the regions the window system itself makes of the same polygons.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <random>
#include <vector>

#include "core/geometry/point_in_polygon.h"

namespace {

// Every pixel of the box from -reach to reach, probed and asked of the window system's region.
void ExpectSameAsTheWindowSystem(const std::vector<int32_t>& vertices, int32_t reach) {
    const int32_t count = (int32_t)vertices.size() / 2;
    std::vector<POINT> points;
    for (int32_t i = 0; i < count; i++) {
        points.push_back(POINT{vertices[2 * i], vertices[2 * i + 1]});
    }
    HRGN region = CreatePolygonRgn(points.data(), count, WINDING);
    ASSERT_NE(nullptr, region);
    int mismatches = 0;
    for (int32_t y = -reach; y <= reach && mismatches < 3; y++) {
        for (int32_t x = -reach; x <= reach && mismatches < 3; x++) {
            const int32_t pixel[2] = {x, y};
            const bool expected = PtInRegion(region, x, y) != 0;
            if (PixelInWindingRegion(pixel, vertices.data(), count) != expected) {
                mismatches++;
                std::string polygon;
                for (int32_t v : vertices) {
                    polygon += std::to_string(v) + " ";
                }
                ADD_FAILURE() << "pixel " << x << ", " << y << " of polygon " << polygon << ": the region says "
                              << expected;
            }
        }
    }
    DeleteObject(region);
}

TEST(WindingPixelTest, HoldsWhatTheWindowSystemsRegionHolds) {
    const std::vector<std::vector<int32_t>> shapes = {
        {0, 0, 4, 0, 4, 4, 0, 4},                          // a square, its edges on the pixels
        {0, 0, 0, 4, 4, 4, 4, 0},                          // the same turning the other way
        {-2, -1, 2, -1, 2, 1, -2, 1},                      // the square a rectangle turns into
        {0, -4, 4, 0, 0, 4, -4, 0},                        // a diamond: every edge sloped
        {-5, 0, 5, 1, 0, 5},                               // shallow and steep edges
        {-5, -5, 5, 5, 5, -5, -5, 5},                      // a bow tie crossing itself
        {-4, -4, 4, -4, 4, 4, -4, 4, -4, -4, 4, -4, 4, 4, -4, 4},  // wound twice
        {-4, -4, 4, -4, 4, 4, -4, 4, -2, -2, -2, 2, 2, 2, 2, -2},  // a hole wound backwards: still filled
        {-4, 0, 4, 0},                                     // two points
        {-3, -3, 3, 3, 0, 0},                              // all on one line
        {1, 1, 1, 1, 1, 1},                                // all one point
        {-4, -4, 4, -4, 4, -4, 4, 4, -4, 4},               // a point repeated
    };
    for (const std::vector<int32_t>& shape : shapes) {
        ExpectSameAsTheWindowSystem(shape, 7);
    }
    // And a few hundred small polygons of every kind the generator deals.
    std::mt19937 random(66);
    std::uniform_int_distribution<int32_t> coordinate(-6, 6);
    std::uniform_int_distribution<int32_t> corners(3, 7);
    for (int n = 0; n < 400; n++) {
        std::vector<int32_t> vertices;
        for (int32_t i = corners(random); i > 0; i--) {
            vertices.push_back(coordinate(random));
            vertices.push_back(coordinate(random));
        }
        ExpectSameAsTheWindowSystem(vertices, 8);
    }
}

TEST(WindingPixelTest, LongEdgesCrossAtTheirTrueAbscissa) {
    // Steep and shallow edges hundreds of units long, where a crossing computed by steps would
    // drift; probed in a band about one of their points.
    std::mt19937 random(67);
    std::uniform_int_distribution<int32_t> coordinate(-3000, 3000);
    for (int n = 0; n < 40; n++) {
        std::vector<int32_t> vertices;
        for (int i = 0; i < 4; i++) {
            vertices.push_back(coordinate(random));
            vertices.push_back(coordinate(random));
        }
        // The first corner moved to the origin, so the probed box holds edges near it.
        const int32_t x0 = vertices[0], y0 = vertices[1];
        for (size_t i = 0; i < vertices.size(); i += 2) {
            vertices[i] -= x0;
            vertices[i + 1] -= y0;
        }
        ExpectSameAsTheWindowSystem(vertices, 12);
    }
    const int32_t pixel[2] = {0, 0};
    EXPECT_FALSE(PixelInWindingRegion(nullptr, pixel, 1));
    EXPECT_FALSE(PixelInWindingRegion(pixel, nullptr, 1));
}

} // namespace
