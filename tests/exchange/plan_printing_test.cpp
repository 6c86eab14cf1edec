// Printing the plan: the tiles of a to-scale print, the sample house fitted and centred on a page
// per copy, every tile of a to-scale print, and an empty design's plan area. The printer is a
// memory bitmap or a metafile behind the print dialog, and a stand-in spooler records the pages.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/app/app_state.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "core/view/view_projection.h"
#include "exchange/plan_printing.h"
#include "content/printing/print_dialog.h"
#include "sample_plans/sample_plans.h"
#include "support/test_design.h"

namespace {

TEST(PrintFactors, EachScaleCodeGivesItsPointsPerUnitInEachUnitSystem) {
    const struct {
        int16_t code;
        float imperial, metric;
    } cases[] = {
        {8, 0.375f, 0.36f}, {9, 0.75f, 0.72f}, {10, 1.0f, 1.8f}, {11, 1.5f, 3.6f}, {7, 1.0f, 1.0f}, {12, 1.0f, 1.0f},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(c.imperial, PrintFactorOfScaleCode(c.code, kUnitSystemImperial)) << c.code;
        EXPECT_FLOAT_EQ(c.metric, PrintFactorOfScaleCode(c.code, kUnitSystemMetric)) << c.code;
    }
}

class PrintTilesTest : public DesignTest {
protected:
    void SetUp() override {
        DesignTest::SetUp();
        saved_ = g_printerPage;
        g_printerPage.dpiX = g_printerPage.dpiY = 600;
    }
    void TearDown() override {
        g_printerPage = saved_;
        DesignTest::TearDown();
    }
    PrinterPageState saved_ = {};
};

TEST_F(PrintTilesTest, WholePagesAcrossAndDownAnyFractionOneMore) {
    // Pages of 7.5 x 10 inches in points; extents top, left, bottom, right.
    const float page[4] = {0, 0, 720, 540};
    const struct {
        int16_t units, code;
        float extent[4];
        int32_t columns, rows;
        float scale;  // device pixels per unit at 600 dots per inch
    } cases[] = {
        // Imperial 1/4" = 1' (0.75 points a unit): exactly one page wide, then a hair wider.
        {kUnitSystemImperial, 9, {0, 0, 960, 720}, 1, 1, 6.25f},
        {kUnitSystemImperial, 9, {0, 0, 960, 720.1f}, 2, 1, 6.25f},
        {kUnitSystemImperial, 9, {0, 0, 960.1f, 720}, 1, 2, 6.25f},
        // Metric 1:50 prints 0.72 points a unit.
        {kUnitSystemMetric, 9, {-100, -100, 900, 650}, 1, 1, 6.0f},
        {kUnitSystemMetric, 11, {-100, -100, 900, 650}, 5, 5, 30.0f},
        // A code no dialog gives prints at a point a unit.
        {kUnitSystemMetric, 3, {0, 0, 1000, 1000}, 2, 2, 600.0f / 72.0f},
    };
    for (const auto& c : cases) {
        doc_.settings->UnitSystem = c.units;
        doc_.settings->PrintScale = c.code;
        float extent[4] = {c.extent[0], c.extent[1], c.extent[2], c.extent[3]};
        int32_t columns = 0, rows = 0;
        float scaleX = 0, scaleY = 0;
        ComputePrintTiles(extent, page, &columns, &rows, &scaleX, &scaleY);
        EXPECT_EQ(c.columns, columns) << c.units << " code " << c.code << " right " << c.extent[3];
        EXPECT_EQ(c.rows, rows) << c.units << " code " << c.code << " bottom " << c.extent[2];
        EXPECT_FLOAT_EQ(c.scale, scaleX) << c.code;
        EXPECT_FLOAT_EQ(c.scale, scaleY) << c.code;
    }
}

TEST_F(PrintTilesTest, AnEmptyExtentBecomesThePlanAreaForTheCallerToo) {
    DesignSettings* s = doc_.settings;
    s->UnitSystem = kUnitSystemMetric;
    s->PrintScale = 9;
    s->BoundsMinZ = -2400, s->BoundsMinX = -2400, s->BoundsMaxZ = 2400, s->BoundsMaxX = 2400;
    float extent[4];
    MeasurePrintExtent(extent);
    ASSERT_TRUE(IsEmptyPrintExtent(extent)) << "a design without objects measures nothing";
    const float page[4] = {0, 0, 720, 540};
    int32_t columns = 0, rows = 0;
    float scaleX = 0, scaleY = 0;
    ComputePrintTiles(extent, page, &columns, &rows, &scaleX, &scaleY);
    EXPECT_EQ((std::vector<float>{-2400, -2400, 2400, 2400}), std::vector<float>(extent, extent + 4));
    // 4800 units at 0.72 points: 3456 points, 6.4 pages across and 4.8 down.
    EXPECT_EQ(7, columns);
    EXPECT_EQ(5, rows);
}

// The pages a print gave: the inked box of each page in device pixels (empty when nothing was
// drawn) and the window origin it was drawn at.
struct PrintedPage {
    RECT inked;
    POINT origin;
};

// The printer behind the print dialog: a 32-bit memory bitmap of the screen's size, or a metafile;
// the spooler stand-in takes the document and pages a real spooler would and records each page.
class PlanPrintTest : public DesignTest {
protected:
    void SetUp() override {
        DesignTest::SetUp();
        AddDefaultFloors();
        savedProjection_ = g_ViewProjection;
        g_ViewProjection = InitialViewProjection();
        g_App.programInstance = GetModuleHandleA(nullptr);
        previousDialog_ = SetPrintDialogHook(Dialog);
        previousSpooler_ = SetPrintSpooler(&kSpooler);
        pages_.clear();
        documents_.clear();
        copies_ = 1;
        metafile_ = false;
        bits_ = nullptr;
    }
    void TearDown() override {
        SetPrintDialogHook(previousDialog_);
        SetPrintSpooler(previousSpooler_);
        if (bitmap_) {
            DeleteObject(bitmap_);
            bitmap_ = nullptr;
        }
        if (drawn_) {
            DeleteEnhMetaFile(drawn_);
            drawn_ = nullptr;
        }
        InitPrintDialog();
        g_ViewProjection = savedProjection_;
        DesignTest::TearDown();
        EXPECT_EQ(0, g_App.printMode) << "the printing flag is never left set";
    }

    static BOOL Dialog(PRINTDLGA* record) {
        record->nCopies = (WORD)copies_;
        // Both stand-ins take the screen's page: a metafile refers to it, a memory context reports it.
        HDC screen = GetDC(nullptr);
        width_ = GetDeviceCaps(screen, HORZRES);
        height_ = GetDeviceCaps(screen, VERTRES);
        ReleaseDC(nullptr, screen);
        if (metafile_) {
            record->hDC = CreateEnhMetaFileA(nullptr, nullptr, nullptr, nullptr);
        } else {
            BITMAPINFO info = {};
            info.bmiHeader = {sizeof(BITMAPINFOHEADER), width_, -height_, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
            bitmap_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_), nullptr, 0);
            record->hDC = CreateCompatibleDC(nullptr);
            SelectObject(record->hDC, bitmap_);
        }
        return TRUE;
    }

    static int StartDocument(HDC, const DOCINFOA* info) {
        documents_.push_back(info->lpszDocName);
        return 1;
    }
    static int StartPage(HDC) {
        if (bits_) {
            memset(bits_, 0xFF, (size_t)width_ * height_ * 4);
        }
        return 1;
    }
    static int EndPage(HDC dc) {
        PrintedPage page = {{width_, height_, -1, -1}, {0, 0}};
        GetWindowOrgEx(dc, &page.origin);
        for (int y = 0; bits_ && y < height_; y++) {
            for (int x = 0; x < width_; x++) {
                if ((bits_[(size_t)y * width_ + x] & 0xFFFFFF) != 0xFFFFFF) {
                    page.inked.left = std::min<LONG>(page.inked.left, x);
                    page.inked.top = std::min<LONG>(page.inked.top, y);
                    page.inked.right = std::max<LONG>(page.inked.right, x + 1);
                    page.inked.bottom = std::max<LONG>(page.inked.bottom, y + 1);
                }
            }
        }
        pages_.push_back(page);
        return 1;
    }
    // A spooler takes the job at its end: the metafile is closed here, so the print's own delete
    // of the context finds nothing left to free.
    static int EndDocument(HDC dc) {
        if (metafile_) {
            drawn_ = CloseEnhMetaFile(dc);
        }
        return 1;
    }
    static constexpr PrintSpooler kSpooler = {StartDocument, StartPage, EndPage, EndDocument};

    static int copies_;
    static bool metafile_;
    static int width_, height_;
    static HBITMAP bitmap_;
    static uint32_t* bits_;
    static HENHMETAFILE drawn_;
    static std::vector<PrintedPage> pages_;
    static std::vector<std::string> documents_;
    ViewProjection savedProjection_ = {};
    PrintDialogHook previousDialog_ = nullptr;
    const PrintSpooler* previousSpooler_ = nullptr;
};

int PlanPrintTest::copies_ = 1;
bool PlanPrintTest::metafile_ = false;
int PlanPrintTest::width_ = 0;
int PlanPrintTest::height_ = 0;
HBITMAP PlanPrintTest::bitmap_ = nullptr;
uint32_t* PlanPrintTest::bits_ = nullptr;
HENHMETAFILE PlanPrintTest::drawn_ = nullptr;
std::vector<PrintedPage> PlanPrintTest::pages_;
std::vector<std::string> PlanPrintTest::documents_;

TEST_F(PlanPrintTest, FitToPageCentresTheHouseOnOnePagePerCopy) {
    BuildSampleHouse();
    SetSampleView(1.0f);
    copies_ = 2;
    EXPECT_EQ(0, PrintPlanFitToPage(g_App.programInstance, nullptr));
    EXPECT_EQ((std::vector<std::string>{"Quarn Design"}), documents_);
    ASSERT_EQ(2u, pages_.size());
    for (const PrintedPage& page : pages_) {
        const RECT& r = page.inked;
        ASSERT_LT(r.left, r.right) << "the house is drawn";
        // Centred both ways, and as large as the page allows one way (less the 20-unit margin
        // and the rooms' annotations).
        EXPECT_NEAR(r.left, width_ - r.right, 8);
        EXPECT_NEAR(r.top, height_ - r.bottom, 8);
        EXPECT_TRUE(r.right - r.left > width_ * 6 / 10 || r.bottom - r.top > height_ * 6 / 10)
            << r.left << "," << r.top << " " << r.right << "," << r.bottom;
    }
    EXPECT_EQ(pages_[0].origin.x, pages_[1].origin.x);
    EXPECT_EQ(pages_[0].origin.y, pages_[1].origin.y);
    EXPECT_EQ(pages_[0].inked.left, pages_[1].inked.left);
    EXPECT_EQ(pages_[0].inked.bottom, pages_[1].inked.bottom);
}

TEST_F(PlanPrintTest, AnEmptyDesignPrintsItsPlanAreaFittedOrToScale) {
    DesignSettings* s = doc_.settings;
    s->BoundsMinZ = -1000, s->BoundsMinX = -2000, s->BoundsMaxZ = 1000, s->BoundsMaxX = 2000;
    s->GridVisible = s->GridEnabled = 1;
    s->GridStyle = 1;
    // Grid lines 100 drawing units apart (the spacing is kept in display units).
    s->GridSpacingX = s->GridSpacingZ = 100.0f / PlanUnitsToDisplay(1.0f, s, false);
    // The frame resets the zoom before a print; here there is no frame.
    s->PlanZoom = 1.0f;
    EXPECT_EQ(0, PrintPlanFitToPage(g_App.programInstance, nullptr));
    ASSERT_EQ(1u, pages_.size());
    // The grid covers the plan area: 4000 x 2000 units across the page's width, centred.
    const RECT& r = pages_[0].inked;
    const int expectedHeight = width_ / 2;
    EXPECT_NEAR(0, r.left, 2);
    EXPECT_NEAR(width_, r.right, 2);
    EXPECT_NEAR((height_ - expectedHeight) / 2, r.top, 2);
    EXPECT_NEAR((height_ + expectedHeight) / 2, r.bottom, 2);
}

TEST_F(PlanPrintTest, ToScalePrintsEveryTileRowByRowForEachCopy) {
    // A metafile as the printer: the screen's 1600 x 1200 pixels at 96 dots per inch, a page of
    // 1200 x 900 points. The house with its rooms' annotations at 1:10 (3.6 points a unit) takes
    // pages across and down.
    BuildSampleHouse();
    SetSampleView(1.0f);
    doc_.settings->UnitSystem = kUnitSystemMetric;
    doc_.settings->PrintScale = 11;
    metafile_ = true;
    copies_ = 2;
    EXPECT_EQ(0, PrintPlanToScale(g_App.programInstance, nullptr));
    ASSERT_NE(nullptr, drawn_);
    float extent[4];
    MeasurePrintExtent(extent);
    const float page[4] = {0, 0, (float)g_printerPage.pageHeightPoints, (float)g_printerPage.pageWidthPoints};
    int32_t columns = 0, rows = 0;
    float scaleX = 0, scaleY = 0;
    ComputePrintTiles(extent, page, &columns, &rows, &scaleX, &scaleY);
    EXPECT_FLOAT_EQ(96.0f / 72.0f * 3.6f, scaleX);
    ASSERT_GE(columns, 2);
    ASSERT_GE(rows, 2);
    const int width = width_, height = height_;
    ASSERT_EQ((size_t)(2 * columns * rows), pages_.size());
    const int left = (int)(extent[kPrintLeft] * scaleX + 0.5f), top = (int)(extent[kPrintTop] * scaleY + 0.5f);
    for (size_t i = 0; i < pages_.size(); i++) {
        const int tile = (int)i % (columns * rows);
        EXPECT_EQ(left + (tile % columns) * width, pages_[i].origin.x) << "page " << i;
        EXPECT_EQ(top + (tile / columns) * height, pages_[i].origin.y) << "page " << i;
    }
}

} // namespace
