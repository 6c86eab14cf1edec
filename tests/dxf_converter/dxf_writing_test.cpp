// Exchange records into drawings of the four versions, and back through the converter's own
// reader: what each version must hold, and every code surviving the round.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "dxf_converter/dxf_reading.h"
#include "dxf_converter/dxf_writing.h"
#include "dxf_converter/exchange_entities.h"

namespace dxf_converter {
namespace {

// The record starts value-initialised, so fields a caller leaves alone are zero or empty and each
// entry in Plan() need set just what it is about.
ExchangeEntity Record(int32_t code, std::vector<ExchangePoint> points) {
    ExchangeEntity e = {};
    e.code = code;
    e.points = std::move(points);
    return e;
}

// A bit of everything the design program writes, in plan units (half inches), file y up.
std::vector<ExchangeEntity> Plan() {
    // The order matters: the round-trip test finds its records by position, from back[0], the
    // line, to back[4], the text.
    std::vector<ExchangeEntity> plan;
    plan.push_back(Record(kLineEntity, {{0, 0, 0}, {288, 0, 0}}));
    // The fifth point repeats the first although closed is set as well; the reader is expected to
    // hand back four points.
    ExchangeEntity wall = Record(kPolylineEntity, {{0, 0, 0}, {288, 0, 0}, {288, 240, 0}, {0, 240, 0}, {0, 0, 0}});
    wall.closed = 1;
    wall.styleCode = 1;
    wall.lineWidth = 5.0f;
    wall.lineColour = 0x0000FF;
    plan.push_back(wall);
    plan.push_back(Record(kCircleEntity, {{10, 10, 0}, {34, 34, 0}}));
    ExchangeEntity fill = Record(kFilledAreaEntity, {{100, 100, 0}, {120, 100, 0}, {120, 120, 0}, {100, 120, 0}});
    fill.fillOption = 1;
    fill.fillColour = 0x00336699;
    fill.closed = 1;
    plan.push_back(fill);
    ExchangeEntity text = Record(kTextEntity, {{50, 60, 0}});
    text.text = "Kitchen";
    text.textHeight = 12;
    text.textAngle = 30;
    plan.push_back(text);
    return plan;
}

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(DxfWriting, GivesEachVersionWhatItNeeds) {
    // One row per version, with flags saying which parts its drawing must hold. A false flag is
    // checked too: the part must then be absent.
    const struct {
        DxfVersion version;
        const char* name;
        bool handles, lightPolylines, lineWeights, trueColour;
    } cases[] = {
        {DxfVersion::R12, "AC1009", false, false, false, false},
        {DxfVersion::R14, "AC1014", true, true, false, false},
        {DxfVersion::R2000, "AC1015", true, true, true, false},
        {DxfVersion::R2004, "AC1018", true, true, true, true},
    };
    for (const auto& c : cases) {
        // The scale is plan units per drawing unit. At 2.0 the 288 unit line is 144 inches long.
        const std::string dxf = WriteDxfText(Plan(), 2.0, c.version);
        SCOPED_TRACE(c.name);
        // Group code 1 and its value follow the variable's name on lines of their own, so the
        // match ties the version to $ACADVER and not to some other text.
        EXPECT_TRUE(Has(dxf, std::string("$ACADVER\r\n  1\r\n") + c.name));
        EXPECT_EQ(Has(dxf, "$HANDSEED"), c.handles);
        EXPECT_EQ(Has(dxf, "BLOCK_RECORD"), c.handles);
        EXPECT_EQ(Has(dxf, "*Model_Space"), c.handles);
        EXPECT_EQ(Has(dxf, "OBJECTS"), c.handles);
        EXPECT_EQ(Has(dxf, "LWPOLYLINE"), c.lightPolylines);
        EXPECT_EQ(Has(dxf, "\r\nHATCH\r\n"), c.lightPolylines);
        // The group code before SOLID belongs to the match: it picks out the entity, where a solid
        // HATCH can hold the same word as its pattern name under another code.
        EXPECT_EQ(Has(dxf, "  0\r\nSOLID\r\n"), !c.lightPolylines);
        EXPECT_EQ(Has(dxf, "\r\nVERTEX\r\n"), !c.lightPolylines);
        // This finds the digits at the end of any line, not just as a group code. A coordinate or
        // size in Plan() written so that it ends in 370 would upset the versions that expect none;
        // the same goes for 420 below.
        EXPECT_EQ(Has(dxf, "370\r\n"), c.lineWeights);
        EXPECT_EQ(Has(dxf, "$INSUNITS"), c.lineWeights);
        EXPECT_EQ(Has(dxf, "420\r\n"), c.trueColour);
        EXPECT_TRUE(Has(dxf, "\r\nDASHED\r\n"));
        // The last ten characters are the closing pair: three for the code, three for EOF and two
        // line ends of two each.
        EXPECT_EQ(dxf.substr(dxf.size() - 10), "  0\r\nEOF\r\n");
        // The handle seed lies beyond every handle given out.
        if (c.handles) {
            // What is looked for is the marker text, which must not remain in the finished
            // drawing.
            EXPECT_FALSE(Has(dxf, "@SEED@"));
        }
    }
}

TEST(DxfWriting, EveryRecordComesBackThroughTheReader) {
    for (DxfVersion version : {DxfVersion::R12, DxfVersion::R14, DxfVersion::R2000, DxfVersion::R2004}) {
        SCOPED_TRACE(VersionName(version));
        std::vector<ExchangeEntity> back;
        // Writing and reading take the same scale, so the plan units come back as they went in.
        // The assertion on the size guards the indexing that follows.
        ASSERT_TRUE(ReadDxfText(WriteDxfText(Plan(), 2.0, version), 2.0, &back));
        ASSERT_EQ(back.size(), 5u);
        EXPECT_EQ(back[0].code, kLineEntity);
        EXPECT_FLOAT_EQ(back[0].points[1].x, 288.0f);
        // The closed wall loses the point that repeated its first, keeps its type and colour.
        EXPECT_EQ(back[1].code, kPolylineEntity);
        EXPECT_EQ(back[1].closed, 1);
        EXPECT_EQ(back[1].points.size(), 4u);
        EXPECT_EQ(back[1].styleCode, 1);
        EXPECT_EQ(back[1].lineColour, 0x0000FFu);
        EXPECT_EQ(back[2].code, kCircleEntity);
        EXPECT_FLOAT_EQ(back[2].points[0].x, 10.0f);
        EXPECT_FLOAT_EQ(back[2].points[1].y, 34.0f);
        EXPECT_EQ(back[3].code, kFilledAreaEntity);
        EXPECT_EQ(back[3].fillOption, 1);
        EXPECT_EQ(back[3].points.size(), 4u);
        EXPECT_EQ(back[4].code, kTextEntity);
        EXPECT_EQ(back[4].text, "Kitchen");
        EXPECT_FLOAT_EQ(back[4].textHeight, 12.0f);
        EXPECT_NEAR(back[4].textAngle, 30.0f, 1e-4);
        // A colour such as 0x00336699 comes back exactly just where the drawing carries true
        // colour; the older versions are not held to it.
        if (version >= DxfVersion::R2004) {
            EXPECT_EQ(back[3].fillColour, 0x00336699u);  // true colour
        }
        // Line weights come from a fixed list in hundredths of a millimetre. 5 points are 1.76 mm,
        // the nearest entry is 1.58 mm, and that reads back as about 4.48 points, hence the
        // tolerance of 0.6.
        if (version >= DxfVersion::R2000) {
            EXPECT_NEAR(back[1].lineWidth, 5.0f, 0.6f);  // the standard line weight nearest 5 points
        }
    }
}

TEST(DxfWriting, WritesMetresForTheMetricScale) {
    // 78.74 is two units to the inch times 39.37 inches to the metre, so drawing units become
    // metres: $INSUNITS 6 and $MEASUREMENT 1.
    const std::string dxf = WriteDxfText(Plan(), 78.74, DxfVersion::R2000);
    EXPECT_TRUE(Has(dxf, "$INSUNITS\r\n 70\r\n6\r\n"));
    EXPECT_TRUE(Has(dxf, "$MEASUREMENT\r\n 70\r\n1\r\n"));
    std::vector<ExchangeEntity> back;
    ASSERT_TRUE(ReadDxfText(dxf, 1.0, &back));
    // Read with a scale of 1.0, the points stay in drawing units: 288 / 78.74 is about 3.658
    // metres, the same 12 feet as above.
    EXPECT_NEAR(back[0].points[1].x, 288.0 / 78.74, 1e-6);
    EXPECT_TRUE(Has(WriteDxfText(Plan(), 2.0, DxfVersion::R2000), "$INSUNITS\r\n 70\r\n1\r\n"));
}

TEST(DxfWriting, WritesAnEmptyPlanAsAValidDrawing) {
    // The oldest and the newest version stand for the two ways of building the file, without
    // handles and with them.
    for (DxfVersion version : {DxfVersion::R12, DxfVersion::R2004}) {
        std::vector<ExchangeEntity> back;
        ASSERT_TRUE(ReadDxfText(WriteDxfText({}, 2.0, version), 2.0, &back));
        EXPECT_TRUE(back.empty());
    }
}

} // namespace
} // namespace dxf_converter
