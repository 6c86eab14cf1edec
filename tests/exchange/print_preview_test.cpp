// The print preview's pages, built for a memory context standing for the default printer: the tiles
// of a to-scale preview as thumbnails and the page a click on one opens, a one-page plan, and the
// printer's margins around each page.
#include <gtest/gtest.h>

#include <windows.h>

#include "core/app/app_state.h"
#include "core/settings/design_settings.h"
#include "core/view/view_projection.h"
#include "exchange/print_preview.h"
#include "exchange/printing_ids.h"
#include "support/test_design.h"
#include "support/test_windows.h"

namespace {

// A sheet of 8 x 10.67 inches printable at 600 dots per inch, with a quarter inch it cannot print
// on at every edge.
bool LetterSheet(HDC, PrinterSheet* sheet) {
    *sheet = {4800, 6400, 600, 600, 150, 150};
    return true;
}

HDC MemoryPrinter() {
    return CreateCompatibleDC(nullptr);
}

class PrintPreviewTest : public DesignTest {
protected:
    void SetUp() override {
        DesignTest::SetUp();
        AddDefaultFloors();
        savedProjection_ = g_ViewProjection;
        g_ViewProjection = InitialViewProjection();
        g_App.resourceModule = GetModuleHandleA(nullptr);
        previousSheet_ = SetPrinterSheetHook(LetterSheet);
        previousPrinter_ = SetDefaultPrinterHook(MemoryPrinter);
        // An imperial plan at a point a unit (code 10): a page holds 576 x 768 units.
        doc_.settings->UnitSystem = kUnitSystemImperial;
        doc_.settings->PrintScale = 10;
    }
    void TearDown() override {
        FreePreviewPages();
        SetPrinterSheetHook(previousSheet_);
        SetDefaultPrinterHook(previousPrinter_);
        g_ViewProjection = savedProjection_;
        DesignTest::TearDown();
    }

    // An empty design prints its plan area: its size sets the tiles.
    void SetPlanArea(float width, float height) {
        DesignSettings* s = doc_.settings;
        s->BoundsMinX = -width / 2, s->BoundsMaxX = width / 2;
        s->BoundsMinZ = -height / 2, s->BoundsMaxZ = height / 2;
    }

    HWND OpenScalePreview() {
        HWND dialog = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_PRINT_PREVIEW), nullptr,
                                         ScalePreviewDlgProc, 0);
        if (dialog) {
            ShowWindow(dialog, SW_SHOW);
            PumpMessagesUntilIdle(20, 2000);
        }
        return dialog;
    }

    static bool Enabled(HWND dialog, int id) { return IsWindowEnabled(GetDlgItem(dialog, id)) != FALSE; }

    // The dialog point at the middle of page `index`'s thumbnail.
    static LPARAM ThumbnailPoint(HWND dialog, int index) {
        HWND area = GetDlgItem(dialog, IDC_PREVIEW_AREA);
        RECT client;
        GetClientRect(area, &client);
        const PreviewPages& p = g_previewPages;
        const int left = (client.right - (p.pageWidth + 3) * p.columns - 3) / 2;
        const int top = (client.bottom - (p.pageHeight + 3) * p.rows - 3) / 2;
        POINT point = {left + 3 + (index % p.columns) * (p.pageWidth + 3) + p.pageWidth / 2,
                       top + 3 + (index / p.columns) * (p.pageHeight + 3) + p.pageHeight / 2};
        MapWindowPoints(area, dialog, &point, 1);
        return MAKELPARAM(point.x, point.y);
    }

    ViewProjection savedProjection_ = {};
    PrinterSheetHook previousSheet_ = nullptr;
    DefaultPrinterHook previousPrinter_ = nullptr;
};

TEST_F(PrintPreviewTest, ThreeByTwoTilesOpenAsThumbnailsAndAClickShowsThePage) {
    SetPlanArea(1500, 1200);
    HWND dialog = OpenScalePreview();
    ASSERT_NE(nullptr, dialog);
    EXPECT_EQ(kPreviewAllPages, g_previewPages.viewMode);
    ASSERT_EQ(6, g_previewPages.count);
    EXPECT_EQ(3, g_previewPages.columns);
    EXPECT_EQ(2, g_previewPages.rows);
    for (int i = 0; i < 6; i++) {
        EXPECT_NE(nullptr, g_previewPages.pages[i]) << i;
    }
    EXPECT_TRUE(Enabled(dialog, IDC_PREVIEW_ONE_PAGE));
    EXPECT_TRUE(Enabled(dialog, IDC_PREVIEW_ALL_PAGES));
    EXPECT_FALSE(Enabled(dialog, IDC_PREVIEW_PREVIOUS_PAGE));

    // Row 1, column 2: the sixth page, the last, in the one-page view.
    const int thumbnailWidth = g_previewPages.pageWidth;
    SendMessageA(dialog, WM_LBUTTONUP, 0, ThumbnailPoint(dialog, 5));
    EXPECT_EQ(kPreviewOnePage, g_previewPages.viewMode);
    EXPECT_EQ(5, g_previewPages.current);
    EXPECT_GT(g_previewPages.pageWidth, thumbnailWidth) << "one page is rendered at the whole area's size";
    EXPECT_FALSE(Enabled(dialog, IDC_PREVIEW_NEXT_PAGE));
    EXPECT_TRUE(Enabled(dialog, IDC_PREVIEW_PREVIOUS_PAGE));

    SendMessageA(dialog, WM_COMMAND, IDC_PREVIEW_PREVIOUS_PAGE, 0);
    EXPECT_EQ(4, g_previewPages.current);
    EXPECT_TRUE(Enabled(dialog, IDC_PREVIEW_NEXT_PAGE));

    // A click anywhere in the one-page view goes back to all pages.
    SendMessageA(dialog, WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
    EXPECT_EQ(kPreviewAllPages, g_previewPages.viewMode);
    EXPECT_EQ(0, g_previewPages.current);
    EXPECT_FALSE(Enabled(dialog, IDC_PREVIEW_NEXT_PAGE));
    EXPECT_FALSE(Enabled(dialog, IDC_PREVIEW_PREVIOUS_PAGE));
    DestroyWindow(dialog);
    EXPECT_EQ(0, g_previewPages.count) << "closing frees the pages";
}

TEST_F(PrintPreviewTest, APlanOnOnePageHasNothingToStepOrSwitch) {
    SetPlanArea(400, 300);
    HWND dialog = OpenScalePreview();
    ASSERT_NE(nullptr, dialog);
    EXPECT_EQ(1, g_previewPages.count);
    EXPECT_EQ(kPreviewOnePage, g_previewPages.viewMode);
    EXPECT_FALSE(Enabled(dialog, IDC_PREVIEW_NEXT_PAGE));
    EXPECT_FALSE(Enabled(dialog, IDC_PREVIEW_PREVIOUS_PAGE));
    EXPECT_FALSE(Enabled(dialog, IDC_PREVIEW_ONE_PAGE));
    EXPECT_FALSE(Enabled(dialog, IDC_PREVIEW_ALL_PAGES));
    SendMessageA(dialog, WM_COMMAND, IDC_PREVIEW_PREVIOUS_PAGE, 0);
    EXPECT_EQ(0, g_previewPages.current) << "no page before the first";
    DestroyWindow(dialog);
}

TEST_F(PrintPreviewTest, PageBitmapsCarryThePrintersMarginsInWhite) {
    SetPlanArea(400, 300);
    doc_.settings->GridVisible = doc_.settings->GridEnabled = 1;
    doc_.settings->GridStyle = 1;
    doc_.settings->GridSpacingX = doc_.settings->GridSpacingZ = 24;
    HWND window = CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 300, 300, nullptr, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(nullptr, window);
    HDC printer = MemoryPrinter();
    // The whole sheet, 5100 x 6700, fits 300 pixels high: a ratio of 300 / 6700.
    const RECT area = {0, 0, 300, 300};
    const float ratio = 300.0f / 6700.0f;
    const int width = (int)(4800 * ratio), height = (int)(6400 * ratio), border = (int)(150 * ratio);
    for (bool toScale : {false, true}) {
        if (toScale) {
            BuildScalePreview(printer, window, &area);
        } else {
            BuildFitPreview(printer, window, &area);
        }
        ASSERT_EQ(1, g_previewPages.count) << toScale;
        EXPECT_NEAR(width + 2 * border, g_previewPages.pageWidth, 1) << toScale;
        EXPECT_NEAR(height + 2 * border, g_previewPages.pageHeight, 1) << toScale;
        BITMAP info = {};
        ASSERT_TRUE(GetObjectA(g_previewPages.pages[0], sizeof info, &info));
        EXPECT_EQ(g_previewPages.pageWidth, info.bmWidth) << toScale;
        EXPECT_EQ(g_previewPages.pageHeight, info.bmHeight) << toScale;
        // The border is white all round; the grid inks the printable part.
        HDC dc = CreateCompatibleDC(nullptr);
        HGDIOBJ previous = SelectObject(dc, g_previewPages.pages[0]);
        int inkedInside = 0, inkedBorder = 0;
        for (int y = 0; y < info.bmHeight; y++) {
            for (int x = 0; x < info.bmWidth; x++) {
                const bool inBorder = x < border || y < border || x >= info.bmWidth - border ||
                                      y >= info.bmHeight - border;
                if ((GetPixel(dc, x, y) & 0xFFFFFF) != 0xFFFFFF) {
                    (inBorder ? inkedBorder : inkedInside)++;
                }
            }
        }
        SelectObject(dc, previous);
        DeleteDC(dc);
        EXPECT_EQ(0, inkedBorder) << toScale;
        EXPECT_GT(inkedInside, 0) << toScale;
    }
    DeleteDC(printer);
    DestroyWindow(window);
}

} // namespace
