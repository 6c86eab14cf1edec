#include "content/rendering/jitter_tables.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(AntialiasPasses, CountsWithoutAJitterTableDrawEightPasses) {
    const struct {
        int32_t asked, drawn;
    } cases[] = {{1, 1}, {4, 4}, {8, 8}, {15, 15}, {24, 24}, {0, 8}, {-3, 8}, {9, 8}, {14, 8}, {16, 8}, {23, 8}, {25, 8}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.drawn, AntialiasPassCount(c.asked)) << c.asked;
    }
    // Every pass of a table moves the camera by less than a pixel, no two passes alike; past the
    // table's end there is no offset.
    for (int32_t passes : {4, 8, 15, 24}) {
        double sx = 0, sy = 0;
        for (int32_t i = 0; i < passes; i++) {
            double x, y, x2, y2;
            JitterOffset(passes, i, &x, &y);
            EXPECT_LT(std::abs(x) + std::abs(y), 1.0) << passes << ":" << i;
            for (int32_t j = 0; j < i; j++) {
                JitterOffset(passes, j, &x2, &y2);
                EXPECT_FALSE(x == x2 && y == y2) << passes << ":" << i << "," << j;
            }
            sx += x, sy += y;
        }
        double x = 1, y = 1;
        JitterOffset(passes, passes, &x, &y);
        EXPECT_EQ(0.0, x + y);
    }
}
