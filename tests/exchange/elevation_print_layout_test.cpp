// The tiles a printed elevation is made of: fitted, window-sized tiles overlapping by 2 pixels that
// cover the whole drawing on one page, centred; to scale, pages side by side with tiles that do not
// overlap; and the zoom and scale factor that decide how large the drawing prints.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "exchange/elevation_output.h"

namespace {

// A letter page at 600 dots per inch with the 3D window of a 1024 x 768 screen.
ElevationPrintSheet Sheet(float quality) {
    ElevationPrintSheet sheet = {};
    sheet.clientWidth = 800;
    sheet.clientHeight = 560;
    sheet.pageWidth = 4800;
    sheet.pageHeight = 6400;
    sheet.dpiX = sheet.dpiY = 600;
    sheet.quality = quality;
    sheet.scaleFactor = 1.0f;
    return sheet;
}

// The drawing of `width` x `height` window pixels at zoom 1, fitted: its extents at the print zoom
// about the window's middle, as the view measures them again.
ElevationPrintSheet Fitted(float quality, float width, float height) {
    ElevationPrintSheet sheet = Sheet(quality);
    sheet.zoom = ElevationPrintZoom(kElevationFitToPage, width + 10.0f, height + 10.0f, sheet);
    const float cx = sheet.clientWidth / 2.0f, cy = sheet.clientHeight / 2.0f;
    sheet.minX = cx - width / 2.0f * sheet.zoom;
    sheet.maxX = cx + width / 2.0f * sheet.zoom;
    sheet.minY = cy - height / 2.0f * sheet.zoom;
    sheet.maxY = cy + height / 2.0f * sheet.zoom;
    return sheet;
}

// True when the inner parts of the tiles (each frame without its outer pixel ring) cover every
// window pixel of the drawing, along one axis.
bool Covers(const std::vector<ElevationPageTile>& tiles, bool across, float from, float to, int clientSide) {
    std::vector<std::pair<float, float>> spans;
    for (const ElevationPageTile& t : tiles) {
        const float origin = across ? t.originX : t.originY;
        spans.push_back({origin + 1.0f, origin + clientSide - 1.0f});
    }
    std::sort(spans.begin(), spans.end());
    float reached = from;
    for (const auto& span : spans) {
        if (span.first > reached) {
            break;
        }
        reached = std::max(reached, span.second);
    }
    return reached >= to;
}

TEST(ElevationPrintLayoutTest, FittedTilesOverlapByTwoPixelsAndFillOnePageCentred) {
    struct Case {
        const char* name;
        float quality;
        float width, height;  // the drawing at zoom 1, window pixels
    };
    const Case cases[] = {
        {"narrower than the window, Low", 5.0f, 300.0f, 120.0f},
        {"a long street front, Low", 5.0f, 2600.0f, 300.0f},
        {"tall, High", 4.0f, 500.0f, 900.0f},
        {"wide, Ultra-High", 2.0f, 1800.0f, 700.0f},
        {"wide, Excellent", 1.0f, 1800.0f, 700.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ElevationPrintSheet sheet = Fitted(c.quality, c.width, c.height);
        int pages = 0;
        long total = 0;
        const std::vector<ElevationPageTile> tiles = LayOutElevationTiles(kElevationFitToPage, sheet, &pages, &total);
        ASSERT_FALSE(tiles.empty());
        EXPECT_EQ(1, pages);
        EXPECT_GE(total, (long)tiles.size());
        const float q = sheet.quality;
        const int stepX = sheet.clientWidth - 2, stepY = sheet.clientHeight - 2;
        for (size_t i = 0; i < tiles.size(); i++) {
            const ElevationPageTile& t = tiles[i];
            EXPECT_EQ(0, t.page);
            EXPECT_EQ((int)(q * stepX + 0.5f), t.width);
            EXPECT_EQ((int)(q * stepY + 0.5f), t.height);
            if (i == 0) {
                continue;
            }
            const ElevationPageTile& p = tiles[i - 1];
            if (t.originY == p.originY) {
                // Next along the row: 2 window pixels shared, the pages' pieces edge to edge.
                EXPECT_FLOAT_EQ(p.originX + stepX, t.originX);
                EXPECT_EQ(p.x + p.width, t.x);
                EXPECT_EQ(p.y, t.y);
            } else {
                EXPECT_FLOAT_EQ(p.originY + stepY, t.originY);
                EXPECT_EQ(tiles[0].y + (int)((t.originY - tiles[0].originY) * q), t.y);
            }
        }
        EXPECT_TRUE(Covers(tiles, true, sheet.minX, sheet.maxX, sheet.clientWidth));
        EXPECT_TRUE(Covers(tiles, false, sheet.minY, sheet.maxY, sheet.clientHeight));

        // Where the drawing lands: window pixel X goes to the first tile's x plus (X - its inner
        // origin) x q. It stays on the page, fills it along the side that limits it, and sits in
        // the middle of the other.
        const float left = tiles[0].x + (sheet.minX - (tiles[0].originX + 1.0f)) * q;
        const float right = tiles[0].x + (sheet.maxX - (tiles[0].originX + 1.0f)) * q;
        const float top = tiles[0].y + (sheet.minY - (tiles[0].originY + 1.0f)) * q;
        const float bottom = tiles[0].y + (sheet.maxY - (tiles[0].originY + 1.0f)) * q;
        EXPECT_GE(left, 0.0f);
        EXPECT_GE(top, 0.0f);
        EXPECT_LE(right, (float)sheet.pageWidth);
        EXPECT_LE(bottom, (float)sheet.pageHeight);
        const float acrossShare = (right - left) / sheet.pageWidth, downShare = (bottom - top) / sheet.pageHeight;
        EXPECT_GT(std::max(acrossShare, downShare), 0.95f) << "the drawing fills the page";
        EXPECT_NEAR(left, sheet.pageWidth - right, 2.0f * q + 2.0f);
        EXPECT_NEAR(top, sheet.pageHeight - bottom, 2.0f * q + 2.0f);
    }
}

TEST(ElevationPrintLayoutTest, ToScaleFillsPagesWithTilesSideBySide) {
    ElevationPrintSheet sheet = Sheet(4.0f);
    sheet.scaleFactor = ElevationScaleFactor(9);
    sheet.zoom = ElevationPrintZoom(kElevationToScale, 0.0f, 0.0f, sheet);
    EXPECT_FLOAT_EQ(600.0f / 72.0f * 0.75f / 4.0f, sheet.zoom);
    // Printer pixels per window pixel: the quality divisor itself.
    const float sx = 4.0f;
    // Two and a half pages across, one and a half down.
    sheet.minX = -100.0f;
    sheet.maxX = sheet.minX + 2.5f * sheet.pageWidth / sx;
    sheet.minY = 50.0f;
    sheet.maxY = sheet.minY + 1.5f * sheet.pageHeight / sx;
    int pages = 0;
    long total = 0;
    const std::vector<ElevationPageTile> tiles = LayOutElevationTiles(kElevationToScale, sheet, &pages, &total);
    ASSERT_EQ(6, pages);
    EXPECT_EQ((long)tiles.size(), total);
    const int width = (int)(sheet.clientWidth * sx), height = (int)(sheet.clientHeight * sx);
    std::vector<int> perPage(pages, 0);
    for (size_t i = 0; i < tiles.size(); i++) {
        const ElevationPageTile& t = tiles[i];
        ASSERT_GE(t.page, 0);
        ASSERT_LT(t.page, pages);
        perPage[t.page]++;
        EXPECT_EQ(width, t.width);
        EXPECT_EQ(height, t.height);
        EXPECT_EQ(0, t.x % width);
        EXPECT_EQ(0, t.y % height);
        EXPECT_LT(t.x, sheet.pageWidth);
        EXPECT_LT(t.y, sheet.pageHeight);
        EXPECT_LE(t.originX, sheet.maxX);
        EXPECT_LE(t.originY, sheet.maxY);
        if (i > 0 && tiles[i - 1].page == t.page && tiles[i - 1].originY == t.originY) {
            EXPECT_FLOAT_EQ(tiles[i - 1].originX + sheet.clientWidth, t.originX) << "no overlap to scale";
        }
    }
    // A whole page holds ceil(4800 / 3200) x ceil(6400 / 2240) tiles; the last column and row of
    // pages only what the drawing reaches.
    EXPECT_EQ(2 * 3, perPage[0]);
    EXPECT_GT(perPage[0], perPage[pages - 1]);
    EXPECT_TRUE(Covers(tiles, true, sheet.minX, sheet.maxX, sheet.clientWidth + 2));
    EXPECT_TRUE(Covers(tiles, false, sheet.minY, sheet.maxY, sheet.clientHeight + 2));
}

TEST(ElevationPrintLayoutTest, ScaleFactorsOfTheDrawingScales) {
    const struct {
        int16_t code;
        float factor;
    } cases[] = {{8, 0.375f}, {9, 0.75f}, {10, 1.0f}, {11, 1.5f}, {7, 1.0f}, {12, 1.0f}, {0, 1.0f}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(c.factor, ElevationScaleFactor(c.code)) << c.code;
    }
}

TEST(ElevationPrintLayoutTest, NothingIsLaidOutForAWindowTooSmallForATile) {
    ElevationPrintSheet sheet = Fitted(5.0f, 300.0f, 100.0f);
    sheet.clientWidth = 2;
    int pages = -1;
    long total = -1;
    EXPECT_TRUE(LayOutElevationTiles(kElevationFitToPage, sheet, &pages, &total).empty());
    EXPECT_EQ(0, pages);
    EXPECT_EQ(0, total);
}

} // namespace
