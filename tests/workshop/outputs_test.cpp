// The workshop's outputs: bitmap files field by field, the side files of library objects, the DXF
// line export, the wire-frame print's page layout and its pages on a metafile, and the picture
// export's quality choice.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "content/printing/print_dialog.h"
#include "support/test_files.h"
#include "workshop/model/bounds.h"
#include "workshop/output/image_export.h"
#include "workshop/output/line_export.h"
#include "workshop/output/object_previews.h"
#include "workshop/output/picture_files.h"
#include "workshop/output/wire_frame_printing.h"
#include "workshop/settings/settings_record.h"
#include "workshop/view/camera.h"
#include "workshop_fixture.h"

using namespace workshop;

namespace workshop_test {

namespace {

// Reads four bytes as a little-endian number, so 36 00 00 00 in hex gives 54. The top byte is made
// unsigned before its shift, because a value of 0x80 or more moved up 24 places would not fit a
// signed int. The index is not checked, so callers assert the size of the vector first.
uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}
uint16_t U16(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}

std::string IniValue(const std::string& path, const char* section, const char* key) {
    char value[256] = "";
    GetPrivateProfileStringA(section, key, "<none>", value, sizeof value, path.c_str());
    return value;
}

// The group code / value pairs of a DXF text.
std::vector<std::pair<std::string, std::string>> DxfPairs(const std::string& text) {
    std::vector<std::pair<std::string, std::string>> pairs;
    std::istringstream in(text);
    std::string code, value;
    // Lines are taken two at a time, so a lost or extra line would shift codes into the place of
    // values from there on. A last code without a value is dropped.
    while (std::getline(in, code) && std::getline(in, value)) {
        // getline splits at the line feed and leaves the carriage return of a CR LF ending on the
        // string; without this, comparisons such as code "0" would fail.
        if (!code.empty() && code.back() == '\r') {
            code.pop_back();
        }
        if (!value.empty() && value.back() == '\r') {
            value.pop_back();
        }
        pairs.emplace_back(code, value);
    }
    return pairs;
}

} // namespace

TEST(PreviewBitmapTest, FileHeaderAndRowsFollowTheBitmapLayout) {
    struct Case {
        int32_t side;
        size_t fileSize;
        int32_t rowSize;
    };
    // 128 pixels take 384 bytes, already a multiple of four, and 128 rows plus 54 header bytes
    // give 49206. The small picture has 50 rows of 150 bytes padded to 152: 7600 + 54 = 7654. So
    // one case has padding and the other has none.
    for (const Case& c : {Case{kPreviewSize, 49206, 384}, Case{kSmallPreviewSize, 7654, 152}}) {
        BitmapPicture picture;
        picture.width = picture.height = c.side;
        picture.rows.assign(static_cast<size_t>(BitmapRowSize(c.side)) * c.side, 0x7F);
        // The padding of a row stays zero as the file requires.
        for (int32_t y = 0; y < c.side; y++) {
            // The fill above also covered the padding. For the small picture this clears bytes 150
            // and 151 of each row; for the large one the loop does not run.
            for (int32_t x = c.side * 3; x < c.rowSize; x++) {
                picture.rows[static_cast<size_t>(y) * c.rowSize + x] = 0;
            }
        }
        const std::vector<uint8_t> b = BitmapFileBytes(picture);
        // Asserted before the fields are read, since the reads below index the vector without a
        // check. A failure ends the test, so a later case is not tried.
        ASSERT_EQ(b.size(), c.fileSize) << c.side;
        EXPECT_EQ(BitmapRowSize(c.side), c.rowSize);
        EXPECT_EQ(b[0], 'B');
        EXPECT_EQ(b[1], 'M');
        EXPECT_EQ(U32(b, 2), c.fileSize);
        EXPECT_EQ(U32(b, 6), 0u);
        // Pixels start after a 14 byte file header and a 40 byte information header.
        EXPECT_EQ(U32(b, 10), 54u);
        EXPECT_EQ(U32(b, 14), 40u);
        EXPECT_EQ(U32(b, 18), static_cast<uint32_t>(c.side));
        // A positive height means the rows are stored from the bottom up.
        EXPECT_EQ(U32(b, 22), static_cast<uint32_t>(c.side));
        EXPECT_EQ(U16(b, 26), 1);
        EXPECT_EQ(U16(b, 28), 24);
        EXPECT_EQ(U32(b, 30), 0u);
        EXPECT_EQ(U32(b, 34), c.fileSize - 54);
        // Resolution and colour counts stay zero, as this picture was given no pixelsPerMetre.
        for (size_t at = 38; at < 54; at++) {
            EXPECT_EQ(b[at], 0) << at;
        }
        EXPECT_EQ(b[54], 0x7F);
        // Without padding, the byte at 54 + 384 is already the first pixel of the second row and
        // holds 0x7F, so the check is made just for the padded size.
        if (c.rowSize > c.side * 3) {
            EXPECT_EQ(b[54 + c.side * 3], 0);
            EXPECT_EQ(b[54 + c.rowSize - 1], 0);
        }
    }
}

TEST(PreviewBitmapTest, ViewPicturesCarryTheirResolution) {
    BitmapPicture picture;
    picture.width = 3;
    picture.height = 2;
    picture.pixelsPerMetre = kViewPicturePixelsPerMetre;
    // Three pixels take 9 bytes, padded to 12, and there are two rows: the 24 bytes expected after
    // the headers.
    picture.rows.assign(2 * 12, 0);
    const std::vector<uint8_t> b = BitmapFileBytes(picture);
    // 2952 pixels per metre is about 75 dots per inch, written for both directions.
    EXPECT_EQ(U32(b, 38), 2952u);
    EXPECT_EQ(U32(b, 42), 2952u);
    EXPECT_EQ(b.size(), 54u + 24u);
}

TEST(PreviewBitmapTest, TheCentreSquareOfAWideOrTallView) {
    struct Case {
        RECT view;
        int32_t x, y, side;
    };
    // The side is the shorter edge and the rest is split evenly: (400 - 300) / 2 = 50. An odd
    // remainder is rounded down, 101 / 2 = 50, and a view that does not start at zero keeps its
    // own origin.
    const Case cases[] = {
        {{0, 0, 400, 300}, 50, 0, 300},
        {{0, 0, 300, 401}, 0, 50, 300},
        {{10, 20, 110, 120}, 10, 20, 100},
    };
    for (const Case& c : cases) {
        int32_t x = -1, y = -1, side = -1;
        PreviewSquare(c.view.left, c.view.top, c.view.right, c.view.bottom, &x, &y, &side);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
        EXPECT_EQ(side, c.side);
    }
}

TEST(PreviewBitmapTest, AFailedWriteLeavesNoFile) {
    BitmapPicture picture;
    picture.width = picture.height = 2;
    // Two pixels are 6 bytes padded to 8, times two rows. The picture is well formed, so the path
    // is what makes each write fail.
    picture.rows.assign(16, 0);
    EXPECT_FALSE(WriteBitmapPicture("Z:\\no\\such\\folder\\x.bmp", picture));
    EXPECT_FALSE(WriteBitmapPicture(nullptr, picture));
}

TEST(SideFileTest, PathsReplaceTheLastFourCharacters) {
    EXPECT_EQ(SideFilePath("C:\\Lib\\Chair.QOB", ".qpv"), "C:\\Lib\\Chair.qpv");
    EXPECT_EQ(SideFilePath("C:\\Lib\\Chair.QOB", ".qod"), "C:\\Lib\\Chair.qod");
    // A path of just four characters comes back unchanged, as does an empty one: there has to be a
    // name in front of the extension.
    EXPECT_EQ(SideFilePath(".QOB", ".qod"), ".QOB");
    EXPECT_EQ(SideFilePath("", ".qod"), "");
}

class InfoFileTest : public WorkshopTest {};

TEST_F(InfoFileTest, ObjectAndComponentSavesWriteTheirOwnKeys) {
    DesignSettings* s = CurrentSettings();
    ASSERT_NE(s, nullptr);
    strcpy(s->objectName, "Chair");
    strcpy(s->objectDescription, "A kitchen chair");
    s->scaleRatio = 12.0f;
    // Points are given as x, y, z triples. The box is 144 by 72 by 36 units, three different
    // sizes, so a mix-up of width, height and depth would show.
    AddShape({0, 0, 0, 144, 0, 0, 144, -72, 0, 0, -72, 36});

    const std::string object = TempPath("object.qod");
    EXPECT_TRUE(WriteObjectInfoFile(object.c_str(), false, "Keywords", "seat wood"));
    EXPECT_EQ(IniValue(object, "Description", "ObjectName"), "Chair");
    EXPECT_EQ(IniValue(object, "Description", "ObjectDescription"), "A kitchen chair");
    EXPECT_EQ(IniValue(object, "Description", "Keywords"), "seat wood");
    EXPECT_EQ(IniValue(object, "Custom", "Option"), "1");
    EXPECT_EQ(IniValue(object, "Description", "Width"), "<none>");

    const std::string component = TempPath("component.qod");
    // The second argument selects the component form: the sizes are written, while the keywords
    // passed in and the Custom section are left out.
    EXPECT_TRUE(WriteObjectInfoFile(component.c_str(), true, "Keywords", "seat wood"));
    EXPECT_EQ(IniValue(component, "Description", "ObjectName"), "Chair");
    // 144 units of 72 to the inch at 12 inches an inch: 24 inches wide, 12 high, 6 deep.
    EXPECT_EQ(IniValue(component, "Description", "Width"), "24");
    EXPECT_EQ(IniValue(component, "Description", "Height"), "12");
    EXPECT_EQ(IniValue(component, "Description", "Depth"), "6");
    EXPECT_EQ(IniValue(component, "Description", "Keywords"), "<none>");
    EXPECT_EQ(IniValue(component, "Custom", "Option"), "<none>");

    // The batch conversion's spelling of the key, beside the keys the file already had.
    EXPECT_TRUE(WriteObjectInfoFile(component.c_str(), false, "KeyWords", "seat wood"));
    EXPECT_EQ(IniValue(component, "Description", "Width"), "24");
    char keyword[64] = "";
    GetPrivateProfileStringA("Description", "KeyWords", "", keyword, sizeof keyword, component.c_str());
    EXPECT_STREQ(keyword, "seat wood");

    // Read back whichever spelling of the keywords' key the file has; nothing without a file.
    for (const std::string& written : {object, component}) {
        const ObjectInfoTexts texts = ReadObjectInfoTexts(written.c_str());
        EXPECT_EQ(texts.name, "Chair");
        EXPECT_EQ(texts.description, "A kitchen chair");
        EXPECT_EQ(texts.keywords, "seat wood");
    }
    const ObjectInfoTexts none = ReadObjectInfoTexts(TempPath("missing.qod").c_str());
    EXPECT_TRUE(none.name.empty() && none.description.empty() && none.keywords.empty());
    // A folder that is not there takes no information file, and the caller is told.
    EXPECT_FALSE(WriteObjectInfoFile(TempPath("gone\\object.qod").c_str(), false, "Keywords", ""));
}

TEST_F(InfoFileTest, AnEmptyComponentIsTwelveDisplayUnitsEachWay) {
    const DesignSettings* s = CurrentSettings();
    // An extent box that nothing has widened: the minimums lie above the maximums. Plain
    // subtraction would give sizes of -64000 units, so this state needs its own answer.
    const float empty[6] = {32000, 32000, 32000, -32000, -32000, -32000};
    float sizes[3] = {};
    ComponentSizesInches(s, empty, sizes);
    // Twelve display units are turned into plan units, then into inches at 72 units each, then
    // scaled up by the design's ratio, the same path that makes 144 units 24 inches at a ratio of
    // 12.
    const float twelve = DisplayUnitsToPlan(12.0f, s, false) / 72.0f * s->scaleRatio;
    for (float size : sizes) {
        EXPECT_FLOAT_EQ(size, twelve);
    }
}

class LineExportTest : public WorkshopTest {
  protected:
    void SetUp() override {
        WorkshopTest::SetUp();
        // The front view at zoom 1: x to the right, y downwards as the design has them.
        g_Camera.ViewTilt = 0.0f;
        g_Camera.ViewTurn = 0.0f;
        g_Camera.PerspectiveView = false;
        // With the origin at zero and the zoom at 1, design coordinates reach the file unshifted
        // and unscaled, so the tests can expect exact numbers.
        g_Camera.RotationOrigin[0] = g_Camera.RotationOrigin[1] = g_Camera.RotationOrigin[2] = 0.0f;
        CurrentSettings()->zoom = 1.0f;
        SetupViewRotation();
    }
    // Exports the current design in one of the two DXF modes and returns its pairs; the raw text
    // stays in text_ for checks on line endings and order. The mode flags are global, so both are
    // cleared before anything is checked. A failed write is reported with EXPECT, as ASSERT cannot
    // be used in a function that returns a value.
    std::vector<std::pair<std::string, std::string>> Export(bool threeD) {
        const std::string path = TempPath(threeD ? "front3d.dxf" : "front2d.dxf");
        g_LineExport.dxf3dMode = threeD;
        g_LineExport.dxf2dMode = !threeD;
        const bool written = ExportLineFile(kLineFormatDxf, path.c_str());
        g_LineExport.dxf2dMode = g_LineExport.dxf3dMode = false;
        EXPECT_TRUE(written);
        text_ = ReadFileBytes(path);
        return DxfPairs(text_);
    }
    // The values of one group code in the LINE entities.
    static std::vector<std::string> Values(const std::vector<std::pair<std::string, std::string>>& pairs,
                                           const char* code) {
        std::vector<std::string> values;
        bool inLine = false;
        for (const auto& p : pairs) {
            // Each code 0 starts a new entity or section mark, so the flag is set anew there.
            // Values with the same code in header sections are thereby not counted.
            if (p.first == "0") {
                inLine = p.second == "LINE";
            } else if (inLine && p.first == code) {
                values.push_back(p.second);
            }
        }
        return values;
    }
    std::string text_;
};

TEST_F(LineExportTest, TheFrontViewGivesOneLinePerSegmentWithYUpward) {
    // Four points of a closed shape give four segments. All lie at depth 10, yet the flat export
    // is expected to write zero for z.
    AddShape({0, 0, 10, 100, 0, 10, 100, -50, 10, 0, -50, 10});
    const auto pairs = Export(false);
    // Header sections, then the entities, then the trailer closing them and the file.
    ASSERT_GE(pairs.size(), 4u);
    EXPECT_EQ(pairs.front(), std::make_pair(std::string("0"), std::string("SECTION")));
    // The trailer is 19 characters long with its CR LF endings.
    EXPECT_EQ(text_.substr(text_.size() - 19), "0\r\nENDSEC\r\n0\r\nEOF\r\n");
    EXPECT_NE(text_.find("0\r\nSECTION\r\n2\r\nENTITIES\r\n"), std::string::npos);
    EXPECT_NE(text_.find("2\r\nBLOCKS\r\n0\r\nENDSEC\r\n"), std::string::npos);
    std::set<std::string> kinds;
    bool entities = false;
    for (const auto& p : pairs) {
        if (p.first == "2" && p.second == "ENTITIES") {
            entities = true;
        } else if (entities && p.first == "0" && p.second != "ENDSEC" && p.second != "EOF") {
            kinds.insert(p.second);
        }
    }
    EXPECT_EQ(kinds, std::set<std::string>{"LINE"});
    EXPECT_EQ(Values(pairs, "10").size(), 4u);
    for (const char* code : {"30", "31"}) {
        for (const std::string& z : Values(pairs, code)) {
            EXPECT_EQ(z, "0.0000");
        }
    }
    std::set<std::string> ys;
    for (const char* code : {"20", "21"}) {
        for (const std::string& y : Values(pairs, code)) {
            ys.insert(y);
        }
    }
    // Eight y values fall together into two in the set. The design's -50 comes out as 50, and a
    // zero that was negated and written as "-0.0000" would show up as a third value.
    EXPECT_EQ(ys, (std::set<std::string>{"0.0000", "50.0000"}));
    EXPECT_EQ(Values(pairs, "8").size(), 0u);
}

TEST_F(LineExportTest, TheThreeDExportWritesDepthsAndHiddenLayersAreLeftOut) {
    AddShape({0, 0, 0, 100, 0, 40}, false);
    Layer* hidden = CreateLayer("Hidden", 0, 1, nullptr);
    AppendFloor(hidden);
    AddShape({0, 0, 0, 0, -300, 0}, false, 1, hidden);
    const auto pairs = Export(true);
    // One open shape of two points gives one line; the line on the hidden layer would make it two.
    // The assert also guards the [0] reads below.
    ASSERT_EQ(Values(pairs, "10").size(), 1u);
    const std::string first = Values(pairs, "30")[0];
    const std::string second = Values(pairs, "31")[0];
    // The ends lie at depths 0 and 40. Just their difference is checked, which leaves sign and
    // scale of the depth open.
    EXPECT_NE(first, second);
}

TEST_F(LineExportTest, ADesignWithoutLayersGivesAnEmptyFileAndAFailedFileLeavesNone) {
    const std::string path = TempPath("empty.dxf");
    Layer* first = doc()->FirstLayer;
    doc()->FirstLayer = nullptr;
    EXPECT_TRUE(ExportLineFile(kLineFormatDxf, path.c_str()));
    // The layers are put back at once, because the shape added further down and the fixture's
    // cleanup work on the same document.
    doc()->FirstLayer = first;
    EXPECT_EQ(ReadFileBytes(path), "");

    // A longer file is replaced whole.
    const std::string longer(5000, '~');
    ASSERT_TRUE(WriteWholeFile(path.c_str(), longer.data(), longer.size()));
    AddShape({0, 0, 0, 10, 0, 0}, false);
    EXPECT_TRUE(ExportLineFile(kLineFormatDxf, path.c_str()));
    EXPECT_EQ(ReadFileBytes(path).find('~'), std::string::npos);

    EXPECT_FALSE(ExportLineFile(kLineFormatDxf, "Z:\\no\\such\\folder\\a.dxf"));
}

TEST(PrintLayoutTest, TilesCoverTheWidenedDrawingWithoutAnEmptyRow) {
    struct Case {
        // The third number is the lower edge and the fourth the right one: 577 + 144 = 721 high
        // needs a second row on a 720 point page, and 1000 + 144 = 1144 wide needs a second
        // column.
        PrintBounds bounds;
        int32_t columns, rows;
    };
    // Pages of 8 x 10 inches (576 x 720 points); the drawing widened by an inch each side.
    const Case cases[] = {
        {{0, 0, 100, 100}, 1, 1},
        {{0, 0, 100, 432}, 1, 1},     // 576 wide once widened: one page exactly
        {{0, 0, 100, 433}, 2, 1},     // one unit more: a second column
        {{0, 0, 577, 1000}, 2, 2},    // 1144 wide, 721 high
        {{-500, -500, 500, 500}, 2, 2}     // 1144 by 1144,
    };
    for (const Case& c : cases) {
        // The call widens the bounds in place, so it is given a copy and the case keeps the values
        // to compare with.
        PrintBounds b = c.bounds;
        PrintLayout layout = {};
        ComputePrintTiles(&b, 576, 720, 300, 600, &layout);
        EXPECT_EQ(layout.columns, c.columns);
        EXPECT_EQ(layout.rows, c.rows);
        EXPECT_FLOAT_EQ(b.left, c.bounds.left - 72.0f);
        EXPECT_FLOAT_EQ(b.bottom, c.bounds.bottom + 72.0f);
        EXPECT_FLOAT_EQ(layout.scaleX, 300.0f / 72.0f);
        EXPECT_FLOAT_EQ(layout.scaleY, 600.0f / 72.0f);
    }
}

TEST(PrintLayoutTest, FitScaleIsTheSmallerOfTheTwoDirections) {
    const RECT page = {0, 0, 1000, 500};
    // Ten units are added to each direction before dividing. Here 1000 / 200 and 500 / 100 both
    // give 5; in the next case 1000 / 100 gives 10 but 500 / 500 gives 1, and the smaller wins.
    EXPECT_FLOAT_EQ(ComputeFitScale(PrintBounds{0, 0, 90, 190}, page), 5.0f);
    EXPECT_FLOAT_EQ(ComputeFitScale(PrintBounds{0, 0, 490, 90}, page), 1.0f);
}

// Prints into a metafile with a spooler that counts pages instead of sending them. The spooler
// record holds plain function pointers, so its functions and the state they use are static, and
// SetUp has to reset that state for each test.
class WireFramePrintTest : public WorkshopTest {
  protected:
    static int StartDocument(HDC, const DOCINFOA*) { return refuseDocument_ ? 0 : 1; }
    static int StartPage(HDC) {
        pages_++;
        return 1;
    }
    static int EndPage(HDC) { return 1; }
    static int EndDocument(HDC) { return 1; }
    void SetUp() override {
        WorkshopTest::SetUp();
        pages_ = 0;
        refuseDocument_ = false;
        // Static, because the address is handed over and has to stay valid after SetUp returns.
        static const PrintSpooler spooler = {StartDocument, StartPage, EndPage, EndDocument};
        previous_ = SetPrintSpooler(&spooler);
        g_Camera.ViewTilt = 90.0f;
        g_Camera.ViewTurn = 0.0f;
        g_Camera.PerspectiveView = false;
        CurrentSettings()->zoom = 1.0f;
        SetupViewRotation();
        metafile_ = CreateEnhMetaFileA(nullptr, nullptr, nullptr, nullptr);
    }
    void TearDown() override {
        // Closing ends the device context and yields a metafile handle, which has to be deleted
        // separately.
        HENHMETAFILE done = CloseEnhMetaFile(metafile_);
        if (done) {
            DeleteEnhMetaFile(done);
        }
        // The spooler is shared by the whole program, so the former one is put back for the tests
        // that follow.
        SetPrintSpooler(previous_);
        WorkshopTest::TearDown();
    }
    static int pages_;
    static bool refuseDocument_;
    const PrintSpooler* previous_ = nullptr;
    HDC metafile_ = nullptr;
};
int WireFramePrintTest::pages_ = 0;
bool WireFramePrintTest::refuseDocument_ = false;

TEST_F(WireFramePrintTest, AOnePageDrawingPrintsOnePagePerCopy) {
    AddSquare(0, 0, 144);
    PrintLayout layout = {};
    // 2400 by 3000 dots at 300 to the inch is a page of 8 by 10 inches. The square widened to 288
    // points fits in its 576 by 720.
    ASSERT_TRUE(LayOutDesignPrint(false, 2400, 3000, 300, 300, &layout));
    EXPECT_EQ(layout.columns, 1);
    EXPECT_EQ(layout.rows, 1);
    EXPECT_EQ(PrintDesignPages(metafile_, "Test", false, layout, 2400, 3000, 1), 1);
    EXPECT_EQ(pages_, 1);
    EXPECT_EQ(PrintDesignPages(metafile_, "Test", false, layout, 2400, 3000, 2), 2);
    // The counter runs on over both prints: one page, then two copies of one page.
    EXPECT_EQ(pages_, 3);
}

TEST_F(WireFramePrintTest, AWideDrawingTakesColumnsAndARefusedDocumentPrintsNothing) {
    AddSquare(0, 0, 1000);
    PrintLayout layout = {};
    // 8 x 10 inch pages at 100 dots an inch: 1144 points need two columns, two rows.
    ASSERT_TRUE(LayOutDesignPrint(false, 800, 1000, 100, 100, &layout));
    EXPECT_EQ(layout.columns, 2);
    EXPECT_EQ(layout.rows, 2);
    // Two columns by two rows, one copy.
    EXPECT_EQ(PrintDesignPages(metafile_, "Test", false, layout, 800, 1000, 1), 4);
    refuseDocument_ = true;
    pages_ = 0;
    // A refused document gives -1 and not a count of zero, and no page is started. The counter was
    // cleared first because the print above had left it at four.
    EXPECT_EQ(PrintDesignPages(metafile_, "Test", false, layout, 800, 1000, 1), -1);
    EXPECT_EQ(pages_, 0);
}

TEST(ImageExportTest, PassCountsChooseTheQualityAndOthersExportAtEight) {
    struct Case {
        int32_t passes;
        int command;
    };
    // The pass counts 4, 8, 15 and 24 have commands of their own. Zero, a negative count and 16,
    // just past a known one, fall back to the command for 8.
    const Case cases[] = {{4, 5377}, {8, 5378}, {15, 5379}, {24, 5380}, {0, 5378}, {16, 5378}, {-3, 5378}};
    for (const Case& c : cases) {
        EXPECT_EQ(QualityCommandForPasses(c.passes), c.command) << c.passes;
    }
}

TEST(PrintDialogRecordTest, TheRecordIsSizedForTheCommonDialog) {
    InitPrintDialogRecord();
    // The common dialog rejects a record whose size field is wrong.
    EXPECT_EQ(g_WorkshopPrintDialog.lStructSize, sizeof(PRINTDLGA));
    // PD_RETURNDC makes the dialog hand back a device context for the chosen printer, which the
    // printing needs to draw on.
    EXPECT_EQ(g_WorkshopPrintDialog.Flags, static_cast<DWORD>(PD_RETURNDC | PD_COLLATE));
    EXPECT_EQ(g_WorkshopPrintDialog.nCopies, 1);
    EXPECT_EQ(g_WorkshopPrintDialog.nFromPage, 1);
    EXPECT_EQ(g_WorkshopPrintDialog.nMaxPage, 1);
    EXPECT_EQ(g_WorkshopPrintDialog.hwndOwner, nullptr);
}

} // namespace workshop_test
