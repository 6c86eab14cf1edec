// The design program's side of the drawing exchange: the writers the plan drawers report to, the
// reader that brings an exchange file in as detail objects and texts, and the temporary names and
// command lines the converter is started with. Files are checked with the converter's own decoder
// and made with its encoder, so both sides are held to one layout.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "core/app/app_state.h"
#include "core/ids/object_kinds.h"
#include "core/ids/object_subkinds.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "dxf_converter/exchange_entities.h"
#include "exchange/dxf_exchange_file.h"
#include "exchange/dxf_export_sink.h"
#include "exchange/dxf_import.h"
#include "support/message_box_script.h"
#include "support/test_design.h"
#include "support/test_files.h"

namespace dc = dxf_converter;

namespace {

// Runs the exchange writers and the reader against real files in a temporary folder. Written opens
// a file, puts the caller's writes between header and end tag, closes it and decodes the bytes
// into entities. Import goes the other way: it encodes entities, saves them and lets
// ImportExchangeFile turn them into objects on the active floor, which Objects then lists. The
// writers share state outside the fixture, namely the open file, the pending polyline points and
// g_App.exportCurrentObject, so TearDown has to clear up what a test leaves behind.
class DxfExchangeTest : public DesignTest {
protected:
    void SetUp() override {
        DesignTest::SetUp();
        AddDefaultFloors();
        // Objects reads the active floor without a null check, so there must be one.
        if (!doc_.activeLayer) {
            doc_.activeLayer = doc_.firstLayer;
        }
        folder_ = MakeTempFolder("dxe");
        path_ = folder_ + "\\QND7.bin";
    }
    void TearDown() override {
        // The file has to be closed before its folder can be removed, and an open one would carry
        // over into the next test.
        if (DxfExchangeFileOpen()) {
            CloseDxfExchangeFile();
        }
        // Points at an object of this design, so it must be cleared before the design goes.
        g_App.exportCurrentObject = nullptr;
        RemoveFolderTree(folder_);
        DesignTest::TearDown();
    }

    // What the writers put into a file between the header and the end tag.
    template <typename Write> std::vector<dc::ExchangeEntity> Written(Write write) {
        // Checks here are EXPECT and not ASSERT, because a function that returns a value cannot
        // use the latter.
        EXPECT_TRUE(OpenDxfExchangeForWriting(path_.c_str()));
        WriteDxfExchangeHeader();
        write();
        WriteDxfExchangeEnd();
        EXPECT_TRUE(CloseDxfExchangeFile());
        // Kept in the fixture for tests that look at the raw bytes after decoding.
        bytes_ = ReadFileBytes(path_);
        std::vector<dc::ExchangeEntity> entities;
        EXPECT_TRUE(dc::DecodeExchangeFile(reinterpret_cast<const uint8_t*>(bytes_.data()), bytes_.size(), &entities));
        return entities;
    }

    // Gives back the reader's own count of the objects it made; compare it with Objects to see
    // that they also reached the floor.
    int Import(const std::vector<dc::ExchangeEntity>& entities) {
        const std::vector<uint8_t> bytes = dc::EncodeExchangeFile(entities);
        EXPECT_TRUE(WriteFileBytes(path_, bytes.data(), bytes.size()));
        return ImportExchangeFile(path_.c_str());
    }

    // Lists the objects in floor order, which the reader keeps equal to the order of the records.
    std::vector<PlanObject*> Objects() {
        std::vector<PlanObject*> list;
        for (PlanObject* obj = doc_.activeLayer->FirstObject; obj; obj = obj->Next) {
            list.push_back(obj);
        }
        return list;
    }

    std::string folder_, path_, bytes_;
};

dc::ExchangeEntity Entity(int32_t code, std::vector<dc::ExchangePoint> points) {
    // Starts all fields at zero, so an entity is black, unfilled and not marked closed unless a
    // test says otherwise.
    dc::ExchangeEntity e = {};
    e.code = code;
    e.points = std::move(points);
    return e;
}

dc::ExchangeEntity Text(const char* text, float angle) {
    // One point at (100, -50) is enough for a text. The angle chooses the kind of object the
    // reader makes.
    dc::ExchangeEntity e = Entity(dc::kTextEntity, {{100, -50, 0}});
    e.text = text;
    e.textHeight = 12;
    e.textAngle = angle;
    return e;
}

// ---- The writers ----

TEST_F(DxfExchangeTest, AnEmptyDrawingIsTheHeaderAndTheEndTag) {
    EXPECT_TRUE(Written([] {}).empty());
    ASSERT_EQ(bytes_.size(), 20u);
    // The length 16 is given because the bytes contain zeros, at which a plain C string would end.
    EXPECT_EQ(bytes_.substr(0, 16), std::string("\0\0\0\0\1\0\0\0\0\0\0\0\x09\0\0\0", 16));
    EXPECT_EQ(bytes_.substr(16), std::string("\x10\x27\0\0", 4));
}

TEST_F(DxfExchangeTest, AClosedLoopOfSegmentsIsOnePolylineWithTheDepthNegated) {
    const auto e = Written([] {
        const float loop[5][2] = {{0, 0}, {10, 0}, {10, 20}, {0, 20}, {0, 0}};
        // Each call passes both ends of a segment. A start equal to the last pending point is not
        // stored twice, so four segments leave five points, not eight.
        for (int i = 1; i < 5; ++i) {
            AddExportPolylinePoint(loop[i - 1][0], loop[i - 1][1], loop[i][0], loop[i][1]);
        }
        const ExportPolylineRecord record = {dc::kPolylineEntity, 0, 0xFFFFFF, 1, 0.0f, 13, 0};
        WriteExportPolyline(&record);
        // With nothing pending a polyline writes nothing.
        WriteExportPolyline(&record);
    });
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].code, dc::kPolylineEntity);
    EXPECT_EQ(e[0].points.size(), 5u);
    // The corner (10, 20) comes out as (10, -20): y grows downwards on the plan and upwards in the
    // file.
    EXPECT_FLOAT_EQ(e[0].points[2].y, -20.0f);
    EXPECT_EQ(e[0].lineColour, 0xFFFFFFu);
    // Line style 13 is written as its file code 2.
    EXPECT_EQ(e[0].styleCode, 2);
    EXPECT_EQ(e[0].closed, 1);
    EXPECT_EQ(PendingExportPointCount(), 0);
}

TEST_F(DxfExchangeTest, MapsLineStylesToFileCodesAndBack) {
    // Eight styles have a code of their own and come back unchanged. Others, such as 11, 0 and 15,
    // are written as 0 and read back as 6, so for them the way there and back loses the style.
    const struct {
        int32_t style, code;
        int16_t back;
    } cases[] = {{6, 0, 6}, {9, 1, 9}, {13, 2, 13}, {14, 3, 14}, {8, 4, 8}, {10, 5, 10},
                 {12, 6, 12}, {7, 7, 7}, {11, 0, 6}, {0, 0, 6}, {15, 0, 6}};
    for (const auto& c : cases) {
        EXPECT_EQ(ExportStyleCode(c.style), c.code) << c.style;
        EXPECT_EQ(LineStyleOfExportCode(c.code), c.back) << c.style;
    }
    EXPECT_EQ(LineStyleOfExportCode(9), 6);  // the fences' own code reads back solid
}

TEST_F(DxfExchangeTest, TextsGetABlankAfterASingleCharacter) {
    LOGFONTA font = {};
    font.lfHeight = -14;
    // Four calls but two records: an empty text and a missing font each write nothing.
    const auto e = Written([&] {
        WriteExportText("A", 5, -6, 0, &font);
        WriteExportText("Hall", 1, 2, 45, &font);
        WriteExportText("", 1, 2, 0, &font);
        WriteExportText("No font", 1, 2, 0, nullptr);
    });
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].text, "A ");
    // Windows gives a character height as a negative lfHeight; the file holds it as a positive
    // number, -14 as 14.
    EXPECT_FLOAT_EQ(e[0].textHeight, 14.0f);
    EXPECT_FLOAT_EQ(e[0].points[0].y, -6.0f);  // as the caller passed it
    EXPECT_EQ(e[1].text, "Hall");
    EXPECT_FLOAT_EQ(e[1].textAngle, 45.0f);
    EXPECT_EQ(e[1].justification, 0);
}

TEST_F(DxfExchangeTest, ObjectRecordsTakeTheObjectsColoursWidthAndStyle) {
    PlanObject* fence = AddObject(doc_.firstLayer, ObjectKind::Fence, 2);
    PlanObject* shape = AddObject(doc_.firstLayer, ObjectKind::DetailObject, 2);
    // File colours hold red in the lowest byte: (255, 128, 0) becomes 0x0080FF, and the blue fill
    // 0xFF0000.
    shape->LineColour = Rgb16FromBytes(255, 128, 0);
    shape->FillColour = Rgb16FromBytes(0, 0, 255);
    shape->LineStyle = 9;
    shape->Option = 2;
    shape->LineWidth = 3.0f;
    PlanObject* floor = AddObject(doc_.firstLayer, ObjectKind::Floor, 2);
    const auto e = Written([&] {
        // The writers take their attributes from this global object, so it has to be set before
        // each group of calls.
        g_App.exportCurrentObject = fence;
        WriteExportStyledSegment(0, 0, 10, 5);
        WriteExportObjectLine(0, 0, 10, 5);
        g_App.exportCurrentObject = shape;
        WriteExportCircle(0, 0, 10, 10);
        WriteExportObjectLine(0, 0, 10, 5);
        g_App.exportCurrentObject = floor;
        WriteExportObjectLine(0, 0, 10, 5);
        WriteExportLineRecord(1, 2, 3, 4);
        // Without a current object the two calls below write nothing, which is why eight calls
        // give six records.
        g_App.exportCurrentObject = nullptr;
        WriteExportStyledSegment(0, 0, 1, 1);
        WriteExportCircle(0, 0, 1, 1);
    });
    ASSERT_EQ(e.size(), 6u);
    EXPECT_EQ(e[0].code, dc::kPolylineEntity);
    EXPECT_FLOAT_EQ(e[0].lineWidth, 12.0f);
    // The styled segment of a fence carries code 9, while its plain object line carries 0.
    EXPECT_EQ(e[0].styleCode, 9);
    EXPECT_FLOAT_EQ(e[0].points[1].y, -5.0f);
    EXPECT_EQ(e[1].code, dc::kLineEntity);
    EXPECT_FLOAT_EQ(e[1].lineWidth, 12.0f);
    EXPECT_EQ(e[1].styleCode, 0);
    EXPECT_EQ(e[2].code, dc::kCircleEntity);
    EXPECT_EQ(e[2].lineColour, 0x0080FFu);
    EXPECT_EQ(e[2].fillColour, 0xFF0000u);
    // The object's Option 2 becomes fill option 1 in the file; the reader turns it back into 2.
    EXPECT_EQ(e[2].fillOption, 1);
    EXPECT_EQ(e[2].styleCode, 1);
    EXPECT_FLOAT_EQ(e[2].lineWidth, 3.0f);  // as stored
    EXPECT_EQ(e[3].lineColour, 0x0080FFu);
    EXPECT_FLOAT_EQ(e[4].lineWidth, 0.0f);  // floors are drawn thinnest
    EXPECT_EQ(e[5].code, dc::kLineEntity);
    // A plain line record takes no colour from the current object, though the floor is still set
    // here.
    EXPECT_EQ(e[5].lineColour, 0u);
    EXPECT_FLOAT_EQ(e[5].points[1].y, -4.0f);
}

TEST_F(DxfExchangeTest, WritersWithoutAnOpenFileWriteNothing) {
    AddExportPolylinePoint(0, 0, 1, 1);
    const ExportPolylineRecord record = {dc::kPolylineEntity, 0, 0, 0, 0.0f, 6, 0};
    WriteExportPolyline(&record);
    WriteExportLineRecord(0, 0, 1, 1);
    EXPECT_FALSE(DxfExchangeFileOpen());
    // Points must not stay pending after calls without a file, or they would lead the first
    // polyline of the next file.
    EXPECT_EQ(PendingExportPointCount(), 0);
}

// ---- The reader ----

TEST_F(DxfExchangeTest, BringsEachCodeInAsItsObjectDeselected) {
    // The entity is not marked closed. The reader sees the loop because the last point repeats the
    // first, drops that point and makes a closed polygon of four.
    dc::ExchangeEntity square = Entity(dc::kPolylineEntity, {{0, 0, 0}, {96, 0, 0}, {96, 96, 0}, {0, 96, 0}, {0, 0, 0}});
    dc::ExchangeEntity arc = Entity(dc::kArcEntity, {{0, 0, 0}, {20, 20, 0}, {0, 90, 0}});
    dc::ExchangeEntity fill = Entity(dc::kFilledAreaEntity, {{0, 0, 0}, {5, 0, 0}, {5, 5, 0}});
    // A filled area of three points whose ends differ still becomes a polygon, but an open one.
    fill.fillOption = 1;
    fill.fillColour = 0x0000FF;
    // Nine entities give eight objects, as the ignored one makes none. A text at 30 degrees
    // becomes rotated text, one at 0 multi-line text. The last polyline has two equal points and
    // stays an open line: two points are too few to close a loop.
    const int made = Import({Entity(dc::kLineEntity, {{0, 0, 0}, {240, 0, 0}}), square,
                             Entity(dc::kCircleEntity, {{-12, -12, 0}, {12, 12, 0}}), arc,
                             Entity(dc::kIgnoredEntity, {{0, 0, 0}, {1, 1, 0}}), fill, Text("Kitchen", 30),
                             Text("Hall", 0), Entity(dc::kPolylineEntity, {{3, 3, 0}, {3, 3, 0}})});
    const auto objects = Objects();
    ASSERT_EQ(made, 8);
    // The loop below indexes the expected rows by object, so the counts must match before it
    // starts.
    ASSERT_EQ(objects.size(), 8u);
    const struct {
        int16_t kind;
        int32_t subkind;
        int32_t points;
        uint8_t closed;
    } expected[] = {{ObjectKind::DetailObject, kSubkindDetailLine, 2, 0},
                    {ObjectKind::DetailObject, kSubkindDetailPolygon, 4, 1},
                    {ObjectKind::DetailObject, kSubkindDetailCircle, 4, 1},
                    {ObjectKind::DetailObject, kSubkindDetailArc, 2, 0},
                    {ObjectKind::DetailObject, kSubkindDetailPolygon, 3, 0},
                    {ObjectKind::RotatedText, 0, 4, 1},
                    {ObjectKind::MultiLineText, 0, 4, 1},
                    {ObjectKind::DetailObject, kSubkindDetailLine, 2, 0}};
    for (size_t i = 0; i < objects.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(objects[i]->Kind, expected[i].kind);
        if (expected[i].kind == ObjectKind::DetailObject) {
            EXPECT_EQ(objects[i]->Subkind, expected[i].subkind);
        }
        EXPECT_EQ(objects[i]->PointCount, expected[i].points);
        EXPECT_EQ(objects[i]->Closed, expected[i].closed);
        EXPECT_EQ(objects[i]->PlanBits, (int32_t)doc_.settings->CurrentPlanBits);
        for (PathPoint* p = objects[i]->FirstPoint; p; p = p->Next) {
            EXPECT_FALSE(p->Selected);
        }
    }
    EXPECT_EQ(objects[0]->IntParams[1], 1);
    // The length is checked, not the position, so 240 in the file must be 240 on the plan.
    EXPECT_FLOAT_EQ(LastPathPoint(objects[0])->X - objects[0]->FirstPoint->X, 240.0f);
    EXPECT_EQ(objects[4]->FillColour.Blue, 0u);
    // Each colour byte is widened to 16 bits: red 0xFF becomes 0xFFFF.
    EXPECT_EQ(objects[4]->FillColour.Red, 0xFFFFu);
    EXPECT_EQ(objects[4]->Option, 2);
    EXPECT_STREQ(static_cast<const char*>(objects[5]->KindData), "Kitchen");
    EXPECT_FLOAT_EQ(objects[5]->Params[0], 30.0f);
    ASSERT_NE(objects[5]->FontRecord, nullptr);
    EXPECT_EQ(objects[5]->FontRecord->lfHeight, -12);
}

TEST_F(DxfExchangeTest, RefusesHeadersOfOtherVersionsWithAMessage) {
    // Versions 1 to 9 are read; 0 and 10 lie just outside either end.
    const struct {
        uint8_t version;
        bool taken;
    } cases[] = {{0, false}, {1, true}, {9, true}, {10, false}};
    for (const auto& c : cases) {
        std::vector<uint8_t> bytes = dc::EncodeExchangeFile({Entity(dc::kLineEntity, {{0, 0, 0}, {10, 0, 0}})});
        // The version sits at byte 4 of the header, so one valid file serves all cases.
        bytes[4] = c.version;
        ASSERT_TRUE(WriteFileBytes(path_, bytes.data(), bytes.size()));
        // Made anew for each case, so that Shown counts the boxes of this import alone, and
        // answered by script so that no real box waits for a click.
        MessageBoxScript boxes;
        boxes.AnswerAllWith(IDOK);
        EXPECT_EQ(ImportExchangeFile(path_.c_str()), c.taken ? 1 : 0) << (int)c.version;
        ASSERT_EQ(boxes.Shown().size(), c.taken ? 0u : 1u) << (int)c.version;
        if (!c.taken) {
            EXPECT_EQ(boxes.Shown()[0].text, "The version of the selected design is not supported.");
        }
    }
}

TEST_F(DxfExchangeTest, AnEmptyTextBecomesABlankAndAMissingFileNothing) {
    // The text still counts as an object, but holds a single blank in place of nothing.
    EXPECT_EQ(Import({Text("", 0)}), 1);
    ASSERT_EQ(Objects().size(), 1u);
    EXPECT_STREQ(static_cast<const char*>(Objects()[0]->KindData), " ");
    EXPECT_EQ(ImportExchangeFile((folder_ + "\\none.bin").c_str()), 0);
}

TEST_F(DxfExchangeTest, ADamagedFileBringsInItsCompleteRecordsOnly) {
    std::vector<uint8_t> bytes = dc::EncodeExchangeFile({Entity(dc::kLineEntity, {{0, 0, 0}, {10, 0, 0}}),
                                                         Entity(dc::kLineEntity, {{0, 5, 0}, {10, 5, 0}}),
                                                         Entity(dc::kLineEntity, {{0, 9, 0}, {10, 9, 0}})});
    // A 16-byte header and a first record of 68 bytes put the second record at 84.
    const size_t second = 16 + 68;
    // The count takes four bytes from 36, lowest first. With 0xFF in the first and 0x10 in the
    // last, the 2 becomes 0x100000FF, over 268 million points.
    bytes[second + 36] = 0xFF;  // the second record's point count runs past the end
    bytes[second + 39] = 0x10;
    ASSERT_TRUE(WriteFileBytes(path_, bytes.data(), bytes.size()));
    // The third record is intact and still does not come in: a record's length depends on its
    // point count, so after a bad count the next start is unknown.
    EXPECT_EQ(ImportExchangeFile(path_.c_str()), 1);
    EXPECT_EQ(Objects().size(), 1u);
}

TEST_F(DxfExchangeTest, CirclesAndArcsWithTooFewPointsAreDropped) {
    // Each entity is one point short: a circle needs two, an arc three and a line two.
    EXPECT_EQ(Import({Entity(dc::kCircleEntity, {{0, 0, 0}}), Entity(dc::kArcEntity, {{0, 0, 0}, {4, 4, 0}}),
                      Entity(dc::kLineEntity, {{0, 0, 0}})}),
              0);
    EXPECT_TRUE(Objects().empty());
}

// ---- Names and command lines ----

TEST_F(DxfExchangeTest, MakesANewBinFileInTheTemporaryFolder) {
    char path[MAX_PATH], folder[MAX_PATH];
    ASSERT_TRUE(MakeDxfExchangePath(path, folder));
    const std::string name = path;
    EXPECT_EQ(name.substr(name.size() - 4), ".bin");
    EXPECT_NE(name.find("\\QND"), std::string::npos);
    // The file must lie in the folder that is handed back, and that folder must end in a
    // backslash, so a name can be added to it directly.
    EXPECT_EQ(name.compare(0, std::strlen(folder), folder), 0);
    EXPECT_EQ(folder[std::strlen(folder) - 1], '\\');
    EXPECT_NE(GetFileAttributesA(path), INVALID_FILE_ATTRIBUTES);
    // No file with the same name and the extension tmp may be left beside the new one.
    std::string tmp = name;
    tmp.replace(tmp.size() - 3, 3, "tmp");
    EXPECT_EQ(GetFileAttributesA(tmp.c_str()), INVALID_FILE_ATTRIBUTES);
    // It lies in the system's temporary folder and not in folder_, so TearDown would not remove
    // it.
    DeleteFileA(path);
    // A name too short to hold an extension is left as it is, as replacing its last three
    // characters would write before its start.
    char short_[] = "ab";
    UseBinExtension(short_);
    EXPECT_STREQ(short_, "ab");
}

TEST_F(DxfExchangeTest, BuildsBothCommandLinesWithAPointWhateverTheLocale) {
    char folder[] = "C:\\Program Files\\Domivo";
    g_App.programFolder = folder;
    char line[1024];
    ASSERT_TRUE(BuildDxfImportCommandLine("C:\\in\\plan.dxf", "C:\\tmp\\QND1.bin", 2.0, "C:\\tmp\\", line, sizeof line));
    EXPECT_STREQ(line, "\"C:\\Program Files\\Domivo\\QuarnDXF.exe\" C:\\in\\plan.dxf*C:\\tmp\\QND1.bin*2.0000*C:\\tmp\\\\*0");
    ASSERT_TRUE(BuildDxfImportCommandLine("a.dxf", "b.bin", 78.74, "T\\", line, sizeof line));
    EXPECT_NE(std::string(line).find("*78.7400*"), std::string::npos);
    // DWG and 2000: format 1, version 2.
    ASSERT_TRUE(BuildDxfExportCommandLine("b.bin", "D:\\out.dwg", 0.7874, "T\\", 1, 2, line, sizeof line));
    // The export line ends in three numbers: the same 0 as an import, then the format and the
    // version.
    EXPECT_STREQ(line, "\"C:\\Program Files\\Domivo\\QuarnDXF.exe\" b.bin*D:\\out.dwg*0.7874*T\\\\*0*1*2");
    // A line that does not fit in the 20 bytes makes the call fail instead of being cut short.
    EXPECT_FALSE(BuildDxfImportCommandLine("a.dxf", "b.bin", 2.0, "T\\", line, 20));
    // The global points at an array on this test's stack, so it must be reset before the test
    // ends. Without a program folder no command line can be built.
    g_App.programFolder = nullptr;
    EXPECT_FALSE(BuildDxfImportCommandLine("a.dxf", "b.bin", 2.0, "T\\", line, sizeof line));
}

} // namespace
