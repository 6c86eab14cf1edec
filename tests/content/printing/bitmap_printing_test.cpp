// Printing a bitmap file: where the picture lands on the page, the page drawn into a metafile, and
// what a print does when the dialog finds no printer, the printer refuses or the file is gone.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "core/app/app_state.h"
#include "content/printing/bitmap_printing.h"
#include "content/printing/print_dialog.h"
#include "support/message_box_script.h"
#include "support/test_files.h"

namespace {

TEST(BitmapPage, ThePictureGrowsByWholeStepsToFillOneSideOfThePageCentred) {
    const struct {
        int32_t width, height, pageWidth, pageHeight;
        RECT placed;
    } cases[] = {
        // Six widths fit across and twelve heights down: the width fills the page, the height
        // grows six times.
        {700, 500, 4800, 6400, {0, 1700, 4800, 4700}},
        {500, 700, 6400, 4800, {1700, 0, 4700, 4800}},
        {100, 100, 300, 300, {0, 0, 300, 300}},
        {100, 100, 350, 300, {25, 0, 325, 300}},
        // Larger than the page: scaled down to fit, its proportions kept.
        {2000, 1000, 1600, 1200, {0, 200, 1600, 1000}},
        {1000, 3000, 1600, 1200, {600, 0, 1000, 1200}},
        {0, 100, 4800, 6400, {0, 0, 0, 0}},
        {100, 100, 0, 6400, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        const RECT r = FitBitmapOnPage(c.width, c.height, c.pageWidth, c.pageHeight);
        EXPECT_EQ(c.placed.left, r.left) << c.width << "x" << c.height;
        EXPECT_EQ(c.placed.top, r.top) << c.width << "x" << c.height;
        EXPECT_EQ(c.placed.right, r.right) << c.width << "x" << c.height;
        EXPECT_EQ(c.placed.bottom, r.bottom) << c.width << "x" << c.height;
    }
}

// The stretch records a metafile holds.
int CALLBACK CollectStretches(HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM data) {
    if (record->iType == EMR_STRETCHDIBITS) {
        const auto* r = reinterpret_cast<const EMRSTRETCHDIBITS*>(record);
        const auto* header = reinterpret_cast<const BITMAPINFOHEADER*>(reinterpret_cast<const uint8_t*>(r) +
                                                                       r->offBmiSrc);
        const uint8_t* bits = reinterpret_cast<const uint8_t*>(r) + r->offBitsSrc;
        auto* out = reinterpret_cast<std::vector<std::vector<int>>*>(data);
        out->push_back({r->xDest, r->yDest, r->cxDest, r->cyDest, r->cxSrc, r->cySrc, (int)header->biWidth,
                        (int)header->biHeight, bits[0], bits[1], bits[2]});
    }
    return 1;
}

TEST(BitmapPage, APageIsOneStretchOfTheWholePictureIntoItsPlace) {
    // A 20 x 10 picture whose first (bottom-left) pixel is blue-green-red 10, 20, 30.
    std::vector<uint8_t> pixels(20 * 10 * 4, 200);
    pixels[0] = 10, pixels[1] = 20, pixels[2] = 30;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = 20;
    info.bmiHeader.biHeight = 10;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;

    HDC page = CreateEnhMetaFileA(nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, page);
    const int pageWidth = GetDeviceCaps(page, HORZRES), pageHeight = GetDeviceCaps(page, VERTRES);
    ASSERT_TRUE(DrawBitmapOnPage(page, &info, pixels.data()));
    HENHMETAFILE drawn = CloseEnhMetaFile(page);
    ASSERT_NE(nullptr, drawn);
    std::vector<std::vector<int>> stretches;
    EnumEnhMetaFile(nullptr, drawn, CollectStretches, &stretches, nullptr);
    DeleteEnhMetaFile(drawn);

    const RECT placed = FitBitmapOnPage(20, 10, pageWidth, pageHeight);
    ASSERT_EQ(1u, stretches.size());
    EXPECT_EQ((std::vector<int>{placed.left, placed.top, placed.right - placed.left, placed.bottom - placed.top, 20, 10,
                                20, 10, 10, 20, 30}),
              stretches[0]);
    EXPECT_EQ(pageWidth, placed.right - placed.left) << "the page is wider than high: the width fills it";

    EXPECT_FALSE(DrawBitmapOnPage(nullptr, &info, pixels.data()));
    info.bmiHeader.biWidth = 0;
    HDC empty = CreateEnhMetaFileA(nullptr, nullptr, nullptr, nullptr);
    EXPECT_FALSE(DrawBitmapOnPage(empty, &info, pixels.data())) << "an empty picture is never divided by";
    DeleteEnhMetaFile(CloseEnhMetaFile(empty));
}

class PrintBitmapFileTest : public testing::Test {
protected:
    void SetUp() override {
        savedInstance_ = g_App.programInstance;
        g_App.programInstance = GetModuleHandleA(nullptr);
        folder_ = MakeTempFolder("print");
        picture_ = folder_ + "\\PRINT3D.BMP";
        WritePicture(picture_);
        previousHook_ = SetPrintDialogHook(Dialog);
        asked_ = 0;
        printer_ = kNoPrinter;
    }
    void TearDown() override {
        SetPrintDialogHook(previousHook_);
        g_App.programInstance = savedInstance_;
        RemoveFolderTree(folder_);
        InitPrintDialog();
    }

    // A 24-bit picture of 8 x 4 pixels.
    static void WritePicture(const std::string& path) {
        const int stride = 24;
        std::string bytes(54 + stride * 4, '\x7f');
        BITMAPFILEHEADER file = {};
        file.bfType = 0x4D42;
        file.bfSize = (DWORD)bytes.size();
        file.bfOffBits = 54;
        BITMAPINFOHEADER info = {};
        info.biSize = sizeof info;
        info.biWidth = 8;
        info.biHeight = 4;
        info.biPlanes = 1;
        info.biBitCount = 24;
        info.biSizeImage = stride * 4;
        memcpy(&bytes[0], &file, sizeof file);
        memcpy(&bytes[14], &info, sizeof info);
        WriteFileBytes(path, bytes);
    }

    enum Printer { kNoPrinter, kNoSpooler };

    // The print dialog as the user would answer it: no printer installed (the platform says so and
    // the dialog returns nothing), or a device context no spooler stands behind (a memory context).
    static BOOL Dialog(PRINTDLGA* record) {
        asked_++;
        flags_ = record->Flags;
        copies_ = record->nCopies;
        if (printer_ == kNoPrinter) {
            return FALSE;
        }
        record->hDC = CreateCompatibleDC(nullptr);
        return TRUE;
    }

    static int asked_;
    static DWORD flags_;
    static WORD copies_;
    static Printer printer_;
    HINSTANCE savedInstance_ = nullptr;
    PrintDialogHook previousHook_ = nullptr;
    std::string folder_;
    std::string picture_;
};

int PrintBitmapFileTest::asked_ = 0;
DWORD PrintBitmapFileTest::flags_ = 0;
WORD PrintBitmapFileTest::copies_ = 0;
PrintBitmapFileTest::Printer PrintBitmapFileTest::printer_ = kNoPrinter;

TEST_F(PrintBitmapFileTest, WithoutAPrinterNothingIsPrintedAndTheCallerIsTold) {
    // The dialog starts from the default printer and one copy whatever an earlier print chose.
    g_printDialog.nCopies = 3;
    EXPECT_EQ(0, PrintBitmapFile(picture_.c_str()));
    EXPECT_EQ(1, asked_);
    EXPECT_EQ((DWORD)(PD_RETURNDC | PD_COLLATE | PD_NOSELECTION), flags_);
    EXPECT_EQ(1, copies_);
}

TEST_F(PrintBitmapFileTest, WithNoPrinterInstalledThePlatformDialogIsNeverShown) {
    // The platform's own dialog: it would show a box of its own (closed as a stray one, failing the
    // test) before returning nothing.
    SetPrintDialogHook(nullptr);
    if (PrinterAvailable()) {
        GTEST_SKIP() << "a printer is installed";
    }
    EXPECT_EQ(0, PrintBitmapFile(picture_.c_str()));
}

TEST_F(PrintBitmapFileTest, NoPathOrNoProgramAsksNothing) {
    EXPECT_EQ(0, PrintBitmapFile(nullptr));
    EXPECT_EQ(0, PrintBitmapFile(""));
    g_App.programInstance = nullptr;
    EXPECT_EQ(0, PrintBitmapFile(picture_.c_str()));
    EXPECT_EQ(0, asked_);
}

TEST_F(PrintBitmapFileTest, APrinterThatRefusesTheDocumentPrintsNothing) {
    // The device takes no document: printing reports the failure instead of success.
    printer_ = kNoSpooler;
    EXPECT_EQ(0, PrintBitmapFile(picture_.c_str()));
    EXPECT_EQ(1, asked_);
}

TEST_F(PrintBitmapFileTest, AFileThatCannotBeReadIsReportedByTheReaderAndNotPrinted) {
    printer_ = kNoSpooler;
    MessageBoxScript boxes;
    boxes.AnswerAllWith(IDOK);
    EXPECT_EQ(0, PrintBitmapFile((folder_ + "\\missing.bmp").c_str()));
    ASSERT_EQ(1u, boxes.Shown().size());
    EXPECT_EQ("Error", boxes.Shown()[0].caption);
}

} // namespace
