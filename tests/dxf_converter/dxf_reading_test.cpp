// Drawings into exchange records: files an outside library wrote, and small drawings written here
// for one rule each.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "drawing_files.h"
#include "dxf_converter/dxf_reading.h"
#include "dxf_converter/exchange_entities.h"

namespace dxf_converter {
namespace {

std::vector<ExchangeEntity> Read(const std::string& text, double scale = 1.0) {
    std::vector<ExchangeEntity> entities;
    EXPECT_TRUE(ReadDxfText(text, scale, &entities));
    return entities;
}

// A drawing of the entities given as group code and value lines.
std::string Drawing(const std::string& entities, const std::string& blocks = "") {
    std::string text = "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n0\nLAYER\n2\nWALLS\n62\n5\n6\nHIDDEN\n0\nENDTAB\n0\n"
                       "ENDSEC\n";
    if (!blocks.empty()) {
        text += "0\nSECTION\n2\nBLOCKS\n" + blocks + "0\nENDSEC\n";
    }
    return text + "0\nSECTION\n2\nENTITIES\n" + entities + "0\nENDSEC\n0\nEOF\n";
}

TEST(DxfReading, TurnsAnOutsideDrawingIntoTheGoldenExchangeFile) {
    std::vector<ExchangeEntity> entities;
    ASSERT_TRUE(ReadDxfText(ReadFileBytes(DrawingFile("room_2000.dxf")), 2.0, &entities));
    const std::vector<uint8_t> bytes = EncodeExchangeFile(entities);
    const std::string golden = ReadFileBytes(DrawingFile("room_2000.bin"));
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), golden);
    // What the golden file holds, in plan units of half an inch.
    ASSERT_EQ(entities.size(), 4u);
    EXPECT_EQ(entities[0].code, kLineEntity);
    EXPECT_FLOAT_EQ(entities[0].points[1].x - entities[0].points[0].x, 240.0f);
    EXPECT_EQ(entities[1].code, kPolylineEntity);
    EXPECT_EQ(entities[1].closed, 1);
    EXPECT_EQ(entities[1].points.size(), 4u);
    EXPECT_EQ(entities[2].code, kCircleEntity);
    EXPECT_FLOAT_EQ(entities[2].points[1].x - entities[2].points[0].x, 48.0f);
    EXPECT_EQ(entities[3].code, kTextEntity);
    EXPECT_EQ(entities[3].text, "Kitchen");
    EXPECT_FLOAT_EQ(entities[3].textAngle, 30.0f);
    EXPECT_FLOAT_EQ(entities[3].textHeight, 12.0f);
}

TEST(DxfReading, ReadsEveryKindOfEntityOfAnOutsideDrawing) {
    std::vector<ExchangeEntity> e;
    ASSERT_TRUE(ReadDxfText(ReadFileBytes(DrawingFile("mixed_2004.dxf")), 1.0, &e));
    const int32_t codes[] = {kPolylineEntity, kArcEntity,        kPolylineEntity, kPolylineEntity,
                             kParagraphTextEntity, kFilledAreaEntity, kFilledAreaEntity, kLineEntity,
                             kLineEntity,     kCircleEntity,     kLineEntity};
    ASSERT_EQ(e.size(), sizeof codes / sizeof codes[0]);
    for (size_t i = 0; i < e.size(); ++i) {
        EXPECT_EQ(e[i].code, codes[i]) << i;
    }
    // The square's top edge bulges into a half circle around (5, 10): every point of it lies on
    // the circle, and the layer gives its colour (red, 0x00BBGGRR).
    EXPECT_EQ(e[0].closed, 1);
    EXPECT_EQ(e[0].lineColour, 0x0000FFu);
    for (const ExchangePoint& p : e[0].points) {
        if (p.y > 10.001f) {
            EXPECT_NEAR(std::hypot(p.x - 5.0f, p.y - 10.0f), 5.0f, 1e-4);
        }
    }
    // The arc: its circle's box and the start and sweep angles; colour 3 is green.
    EXPECT_FLOAT_EQ(e[1].points[0].x, 45.0f);
    EXPECT_FLOAT_EQ(e[1].points[1].y, 5.0f);
    EXPECT_FLOAT_EQ(e[1].points[2].x, 0.0f);
    EXPECT_FLOAT_EQ(e[1].points[2].y, 90.0f);
    EXPECT_EQ(e[1].lineColour, 0x00FF00u);
    // The full ellipse is a closed polyline through the ends of both axes.
    EXPECT_EQ(e[2].closed, 1);
    EXPECT_FLOAT_EQ(e[2].points[0].x, 10.0f);
    // Paragraph text without its formatting, moved from its top to its base line.
    EXPECT_EQ(e[4].text, "First second");
    EXPECT_FLOAT_EQ(e[4].points[0].y, 96.0f);
    // A solid's true colour and its crosswise corners in outline order; a solid hatch is filled.
    EXPECT_EQ(e[5].fillColour, 0x996633u);
    EXPECT_EQ(e[5].fillOption, 1);
    EXPECT_FLOAT_EQ(e[5].points[2].x, 110.0f);
    EXPECT_FLOAT_EQ(e[5].points[2].y, 10.0f);
    EXPECT_EQ(e[6].fillColour, 0xFF0000u);
    EXPECT_EQ(e[6].points.size(), 4u);
    EXPECT_EQ(e[7].styleCode, 1);  // DASHED
    // The nested insert turned by 90 degrees: the inner block's base point taken off, the outer
    // insert's colour for the entities of colour by block.
    EXPECT_NEAR(e[8].points[0].x, 301.0f, 1e-4);
    EXPECT_NEAR(e[8].points[0].y, -1.0f, 1e-4);
    EXPECT_NEAR(e[8].points[1].x, 299.0f, 1e-4);
    EXPECT_NEAR(e[8].points[1].y, 1.0f, 1e-4);
    EXPECT_EQ(e[9].lineColour, 0xFF00FFu);
    EXPECT_NEAR(e[9].points[0].x, 299.0f, 1e-4);
    EXPECT_NEAR(e[9].points[1].y, 6.0f, 1e-4);
    // Scaled twice: (0, 0)-(2, 2) about the base point (1, 1), at (400, 0).
    EXPECT_NEAR(e[10].points[0].x, 398.0f, 1e-4);
    EXPECT_NEAR(e[10].points[1].y, 2.0f, 1e-4);
}

TEST(DxfReading, ScalesCoordinatesAndTextHeights) {
    const auto e = Read(Drawing("0\nLINE\n8\n0\n10\n1.5\n20\n-2\n11\n3\n21\n4.25\n"
                                "0\nTEXT\n8\n0\n10\n1\n20\n1\n40\n0.25\n1\nA\n"),
                        78.74);
    ASSERT_EQ(e.size(), 2u);
    EXPECT_FLOAT_EQ(e[0].points[0].x, (float)(1.5 * 78.74));
    EXPECT_FLOAT_EQ(e[0].points[0].y, (float)(-2 * 78.74));
    EXPECT_FLOAT_EQ(e[0].points[1].y, (float)(4.25 * 78.74));
    EXPECT_FLOAT_EQ(e[1].textHeight, (float)(0.25 * 78.74));
}

TEST(DxfReading, PlacesTextsByTheirJustification) {
    const struct {
        const char* pairs;
        float x;
        int32_t justification;
    } cases[] = {
        {"72\n0\n", 1, kJustifyLeft},
        {"72\n1\n", 9, kJustifyCentre},
        {"72\n2\n", 9, kJustifyRight},
        {"72\n4\n", 9, kJustifyCentre},
        {"72\n5\n", 1, kJustifyLeft},  // fitted: the first point
    };
    for (const auto& c : cases) {
        const auto e = Read(Drawing(std::string("0\nTEXT\n8\n0\n10\n1\n20\n2\n11\n9\n21\n2\n40\n3\n1\n%%dAB\n") + c.pairs));
        ASSERT_EQ(e.size(), 1u) << c.pairs;
        EXPECT_FLOAT_EQ(e[0].points[0].x, c.x) << c.pairs;
        EXPECT_EQ(e[0].justification, c.justification) << c.pairs;
        EXPECT_EQ(e[0].text, "\xB0"
                             "AB");
    }
}

TEST(DxfReading, TakesColourAndLineTypeFromTheLayerUnlessTheEntityHasItsOwn) {
    const auto e = Read(Drawing("0\nLINE\n8\nWALLS\n10\n0\n20\n0\n11\n1\n21\n0\n"
                                "0\nLINE\n8\nWALLS\n62\n1\n6\nCONTINUOUS\n10\n0\n20\n0\n11\n1\n21\n0\n"
                                "0\nLINE\n8\nWALLS\n420\n1193046\n10\n0\n20\n0\n11\n1\n21\n0\n"));
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].lineColour, 0xFF0000u);  // blue layer
    EXPECT_EQ(e[0].styleCode, 6);           // HIDDEN
    EXPECT_EQ(e[1].lineColour, 0x0000FFu);
    EXPECT_EQ(e[1].styleCode, 0);
    EXPECT_EQ(e[2].lineColour, 0x563412u);  // true colour 0x123456
}

TEST(DxfReading, MirrorsEntitiesSeenFromBelow) {
    // An arc in a plane whose normal points down runs the other way round in the drawing.
    const auto e = Read(Drawing("0\nARC\n8\n0\n10\n10\n20\n0\n40\n2\n50\n0\n51\n90\n230\n-1\n"));
    ASSERT_EQ(e.size(), 1u);
    EXPECT_FLOAT_EQ(e[0].points[0].x, -12.0f);
    EXPECT_FLOAT_EQ(e[0].points[1].x, -8.0f);
    EXPECT_NEAR(e[0].points[2].x, 90.0f, 1e-3);  // from the top round to the left
    EXPECT_FLOAT_EQ(e[0].points[2].y, 90.0f);
}

TEST(DxfReading, StopsABlockThatInsertsItself) {
    const std::string block = "0\nBLOCK\n2\nLOOP\n10\n0\n20\n0\n0\nLINE\n8\n0\n10\n0\n20\n0\n11\n1\n21\n0\n"
                              "0\nINSERT\n8\n0\n2\nLOOP\n10\n1\n20\n0\n0\nENDBLK\n";
    const auto e = Read(Drawing("0\nINSERT\n8\n0\n2\nLOOP\n10\n0\n20\n0\n", block));
    EXPECT_EQ(e.size(), (size_t)kMostInsertDepth);
    EXPECT_FLOAT_EQ(e.back().points[0].x, kMostInsertDepth - 1.0f);
}

TEST(DxfReading, FlattensSplinesAndKeepsTheirEnds) {
    // A cubic with clamped knots starts and ends on its first and last control points.
    const auto e = Read(Drawing("0\nSPLINE\n8\n0\n71\n3\n40\n0\n40\n0\n40\n0\n40\n0\n40\n1\n40\n1\n40\n1\n40\n1\n"
                                "10\n0\n20\n0\n10\n1\n20\n2\n10\n3\n20\n2\n10\n4\n20\n0\n"));
    ASSERT_EQ(e.size(), 1u);
    ASSERT_GT(e[0].points.size(), 4u);
    EXPECT_FLOAT_EQ(e[0].points.front().x, 0.0f);
    EXPECT_FLOAT_EQ(e[0].points.back().x, 4.0f);
    EXPECT_NEAR(e[0].points[e[0].points.size() / 2].y, 1.5f, 1e-3);
}

TEST(DxfReading, RefusesWhatIsNoDrawingInTextForm) {
    std::vector<ExchangeEntity> e;
    EXPECT_FALSE(ReadDxfText(std::string("AutoCAD Binary DXF\r\n\x1a\0", 22), 1.0, &e));
    EXPECT_FALSE(ReadDxfText("hello", 1.0, &e));
    EXPECT_FALSE(ReadDxfText("", 1.0, &e));
}

} // namespace
} // namespace dxf_converter
