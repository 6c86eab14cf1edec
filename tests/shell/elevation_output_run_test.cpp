// The elevation view printed and exported in the running program: the picture the window shows
// written as a bitmap of the window's size, an export given up with ESC in the middle of its
// passes, the print options reached from the File menu by the mouse and keyboard ending in the
// no-printer message, and prints on metafiles and a memory page.
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "core/app/app_state.h"
#include "core/ids/command_ids.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "design_run_test.h"
#include "dialog_driver.h"
#include "example_designs/design_builder.h"
#include "exchange/elevation_output.h"
#include "exchange/image_export_3d.h"
#include "content/printing/print_dialog.h"
#include "exchange/printing_ids.h"
#include "plan_run_test.h"
#include "sample_plans/sample_plans.h"
#include "shell/shell_windows.h"
#include "support/message_box_script.h"
#include "support/test_files.h"
#include "support/test_windows.h"
#include "tool_test_support.h"
#include "view3d/window/view_window.h"

namespace {

class ElevationOutputRunTest : public DesignRunTest {
protected:
    void SetUp() override {
        DesignRunTest::SetUp();
        g_image3d = {IDC_IMAGE_FORMAT_BMP, IDC_IMAGE_QUALITY_CURRENT, IDC_IMAGE_SIZE_CURRENT, 10000, 10000, 800, 600,
                     false};
    }

    // The sample house shown in its front elevation.
    void ShowHouseElevation() {
        LeaveQuickStart();
        BuildSampleHouse();
        RegenerateAsDrawn();
        Command(IDM_WINDOW_ELEVATION_VIEW);
        PumpMessagesUntilIdle();
        ASSERT_EQ(1, g_App.currentDocument->settings->ElevationViewShown);
        SaveScreenshot(g_Windows.frameWindow, "house_elevation");
    }

    // Chooses the export options as a user clicks them, then OK.
    static void ChooseExport(HWND dialog, int format, int quality) {
        CheckRadioButton(dialog, IDC_IMAGE_FORMAT_BMP, IDC_IMAGE_FORMAT_TIFF, format);
        CheckRadioButton(dialog, IDC_IMAGE_QUALITY_CURRENT, IDC_IMAGE_QUALITY_EXCELLENT, quality);
        PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    }
};

TEST_F(ElevationOutputRunTest, TheCurrentPictureExportsAsA24BitBitmapOfTheWindowsSize) {
    ShowHouseElevation();
    RECT client = {};
    GetClientRect(g_Windows.view3DWindow, &client);
    const std::string path = folder_ + "\\front.bmp";
    FileDialogScript files;
    files.Choose(path);
    DialogDriver dialogs;
    bool offered = false;
    dialogs.Expect("Export 3D Elevation Options", [&offered](HWND dialog) {
        // The 3D picture's choices are offered again: BMP, the picture shown.
        offered = IsDlgButtonChecked(dialog, IDC_IMAGE_FORMAT_BMP) == BST_CHECKED &&
                  IsDlgButtonChecked(dialog, IDC_IMAGE_QUALITY_CURRENT) == BST_CHECKED;
        ActWhenShown(dialog, [](HWND shown) {
            SaveScreenshot(shown, "export_elevation_options");
            ChooseExport(shown, IDC_IMAGE_FORMAT_BMP, IDC_IMAGE_QUALITY_CURRENT);
        });
    });
    Command(IDM_FILE_EXPORT_3D_IMAGE);
    PumpMessagesUntilIdle();
    EXPECT_TRUE(offered);
    ASSERT_EQ(1u, files.Dialogs().size());
    EXPECT_TRUE(files.Dialogs()[0].save);

    const std::string bytes = ReadFileBytes(path);
    ASSERT_GE(bytes.size(), 54u);
    BITMAPFILEHEADER file;
    BITMAPINFOHEADER info;
    memcpy(&file, bytes.data(), sizeof file);
    memcpy(&info, bytes.data() + sizeof file, sizeof info);
    EXPECT_EQ(0x4D42, file.bfType);
    EXPECT_EQ(24, info.biBitCount);
    EXPECT_EQ(client.right, info.biWidth);
    EXPECT_EQ(client.bottom, info.biHeight);
    const size_t row = ((size_t)info.biWidth * 24 + 31) / 32 * 4;
    ASSERT_EQ(file.bfOffBits + row * info.biHeight, bytes.size());
    // The house is drawn on the white ground: the picture is not of one colour.
    size_t differing = 0;
    for (size_t i = file.bfOffBits; i < bytes.size(); i++) {
        differing += bytes[i] != bytes[file.bfOffBits] ? 1 : 0;
    }
    EXPECT_GT(differing, row) << "a blank picture";
    if (const char* shots = getenv("DOMIVO_SCREENSHOT_DIR")) {
        const std::string folder = shots[0] == '/' ? std::string("Z:") + shots : std::string(shots);
        CopyFileA(path.c_str(), (folder + "\\exported_elevation.bmp").c_str(), FALSE);
    }
    EXPECT_EQ(IDC_IMAGE_SIZE_CURRENT, g_image3d.size);
}

TEST_F(ElevationOutputRunTest, EscapeDuringAnExcellentExportSavesNothing) {
    ShowHouseElevation();
    const std::string path = folder_ + "\\interrupted.png";
    FileDialogScript files;
    files.Choose(path);
    MessageBoxScript boxes;
    boxes.AnswerAllWith(IDOK);
    // ESC keeps coming from the moment the options are confirmed, as a user who holds it down;
    // keys reach the running render as thread messages, which no dialog on the way acts on.
    std::atomic<bool> stop(false);
    std::thread presser;
    const DWORD uiThread = GetCurrentThreadId();
    DialogDriver dialogs;
    dialogs.Expect("Export 3D Elevation Options", [&](HWND dialog) {
        ChooseExport(dialog, IDC_IMAGE_FORMAT_PNG, IDC_IMAGE_QUALITY_EXCELLENT);
        presser = std::thread([&stop, uiThread] {
            while (!stop) {
                PostThreadMessageA(uiThread, WM_KEYDOWN, VK_ESCAPE, 0);
                Sleep(5);
            }
        });
    });
    const uint32_t frames = g_View3D.framesRendered;
    Command(IDM_FILE_EXPORT_3D_IMAGE);
    stop = true;
    if (presser.joinable()) {
        presser.join();
    }
    PumpMessagesUntilIdle();
    ASSERT_EQ(1u, boxes.Shown().size());
    EXPECT_EQ("Rendering Interrupted, no image will be saved.", boxes.Shown()[0].text);
    EXPECT_EQ("Rendering Interrupted", boxes.Shown()[0].caption);
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(path.c_str()));
    EXPECT_GT(g_View3D.framesRendered, frames) << "the view was drawn again before the render";
    EXPECT_EQ(IDC_IMAGE_QUALITY_EXCELLENT, g_image3d.quality);
}

TEST_F(ElevationOutputRunTest, PrintFromTheFileMenuShowsItsOptionsThenTheNoPrinterMessage) {
    ShowHouseElevation();
    // The elevation's print and picture items are live in the menu as it opens.
    SendMessageA(frame_, WM_INITMENU, reinterpret_cast<WPARAM>(g_Windows.mainMenu), 0);
    for (UINT id : {IDM_FILE_PRINT_3D_VIEW, IDM_FILE_EXPORT_3D_IMAGE}) {
        EXPECT_EQ(0u, GetMenuState(g_Windows.mainMenu, id, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED)) << id;
    }
    MessageBoxScript boxes;
    boxes.AnswerAllWith(IDOK);
    DialogDriver dialogs;
    bool lowAndFitted = false;
    dialogs.Expect("Print Elevation Options", [&lowAndFitted](HWND dialog) {
        lowAndFitted = IsDlgButtonChecked(dialog, IDC_ELEV_PRINT_LOW) == BST_CHECKED &&
                       IsDlgButtonChecked(dialog, IDC_ELEV_PRINT_FIT) == BST_CHECKED &&
                       IsDlgButtonChecked(dialog, IDC_ELEV_PRINT_TO_SCALE) != BST_CHECKED;
        ActWhenShown(dialog, [](HWND shown) {
            SaveScreenshot(shown, "print_elevation_options");
            PostMessageA(shown, WM_COMMAND, IDOK, 0);
        });
    });
    // The File menu opened with a click on the bar; the last item but one ("Print 3D View...")
    // reached from the bottom with the arrow keys and chosen with Enter.
    const int offset = GetMenuItemCount(g_Windows.mainMenu) > 7 ? 1 : 0;
    RECT file = {};
    ASSERT_TRUE(GetMenuItemRect(frame_, g_Windows.mainMenu, offset, &file));
    SetForegroundWindow(frame_);
    const POINT at = {(file.left + file.right) / 2, (file.top + file.bottom) / 2};
    ASSERT_TRUE(RunXdotoolToTheEnd("sleep 0.5 mousemove " + At(at) +
                                   " sleep 0.3 click 1 sleep 0.6 key Up sleep 0.2 key Up sleep 0.2 key Return "
                                   "sleep 0.5"));
    PumpUntil([&boxes] { return !boxes.Shown().empty(); }, 5000);
    PumpMessagesUntilIdle();
    EXPECT_TRUE(lowAndFitted);
    ASSERT_EQ(1u, dialogs.Seen().size());
    ASSERT_EQ(1u, boxes.Shown().size());
    EXPECT_EQ("No printer is installed, so the elevation cannot be printed.", boxes.Shown()[0].text);
    EXPECT_FLOAT_EQ(5.0f, g_elevationPrintQuality);
}

// A spooler that takes every page, as the metafile behind it takes no document; and one that
// refuses the first page.
int g_pagesStarted = 0;
int TakeDocument(HDC, const DOCINFOA*) {
    return 1;
}
int StartPage(HDC) {
    g_pagesStarted++;
    return 1;
}
int TakeCall(HDC) {
    return 1;
}
int RefusePage(HDC) {
    return 0;
}
const PrintSpooler kTakingSpooler = {TakeDocument, StartPage, TakeCall, TakeCall};
const PrintSpooler kRefusingSpooler = {TakeDocument, RefusePage, TakeCall, TakeCall};

TEST_F(ElevationOutputRunTest, PrintsFitOnOneMetafilePageAndToScaleOnWholePagesAndPutsTheViewBack) {
    ShowHouseElevation();
    DesignSettings* s = g_App.currentDocument->settings;
    float view[4];
    memcpy(view, s->ElevationView, sizeof view);
    const PrintSpooler* previous = SetPrintSpooler(&kTakingSpooler);
    g_pagesStarted = 0;
    for (float quality : {5.0f, 1.0f}) {
        SCOPED_TRACE(quality);
        g_elevationPrintQuality = quality;
        const uint32_t frames = g_View3D.framesRendered;
        HDC metafile = CreateEnhMetaFileA(nullptr, nullptr, nullptr, nullptr);
        EXPECT_TRUE(PrintElevationCopy(metafile, kElevationFitToPage));
        HENHMETAFILE done = CloseEnhMetaFile(metafile);
        ENHMETAHEADER header = {};
        GetEnhMetaFileHeader(done, sizeof header, &header);
        DeleteEnhMetaFile(done);
        // One frame per tile, each copied onto the page.
        EXPECT_GE(g_View3D.framesRendered - frames, 1u);
        EXPECT_GT(header.nRecords, 2u + (g_View3D.framesRendered - frames));
        EXPECT_EQ(0, memcmp(view, s->ElevationView, sizeof view)) << "the view's zoom and pans are back";
    }
    EXPECT_EQ(2, g_pagesStarted) << "one page per copy";
    // To scale at 1/2 inch to the foot the house takes whole pages of its own.
    g_pagesStarted = 0;
    s->PrintScale = 11;
    HDC scaled = CreateEnhMetaFileA(nullptr, nullptr, nullptr, nullptr);
    EXPECT_TRUE(PrintElevationCopy(scaled, kElevationToScale));
    DeleteEnhMetaFile(CloseEnhMetaFile(scaled));
    EXPECT_GE(g_pagesStarted, 1);
    EXPECT_EQ(0, memcmp(view, s->ElevationView, sizeof view));

    // On a page of the screen's size the house shows in its middle, the page's edges left white.
    HDC page = CreateCompatibleDC(nullptr);
    const int width = GetDeviceCaps(page, HORZRES), height = GetDeviceCaps(page, VERTRES);
    BITMAPINFO info = {};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    uint32_t* pixels = nullptr;
    HBITMAP sheet = CreateDIBSection(page, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&pixels), nullptr, 0);
    ASSERT_TRUE(sheet);
    HGDIOBJ old = SelectObject(page, sheet);
    PatBlt(page, 0, 0, width, height, WHITENESS);
    g_elevationPrintQuality = 5.0f;
    EXPECT_TRUE(PrintElevationCopy(page, kElevationFitToPage));
    GdiFlush();
    size_t drawn = 0, onEdges = 0;
    for (int y = 0; y < height; y++) {
        for (int x = 0; x < width; x++) {
            const bool white = (pixels[(size_t)y * width + x] & 0xFFFFFF) == 0xFFFFFF;
            drawn += white ? 0 : 1;
            onEdges += !white && (x == 0 || y == 0 || x == width - 1 || y == height - 1) ? 1 : 0;
        }
    }
    EXPECT_GT(drawn, (size_t)width * height / 50) << "the house is on the page";
    EXPECT_LT(onEdges, (size_t)(width + height)) << "and fitted inside it";
    if (const char* shots = getenv("DOMIVO_SCREENSHOT_DIR")) {
        const std::string folder = shots[0] == '/' ? std::string("Z:") + shots : std::string(shots);
        BITMAPFILEHEADER file = {0x4D42, (DWORD)(54 + (size_t)width * height * 4), 0, 0, 54};
        info.bmiHeader.biSizeImage = (DWORD)((size_t)width * height * 4);
        std::string bytes(reinterpret_cast<const char*>(&file), sizeof file);
        bytes.append(reinterpret_cast<const char*>(&info.bmiHeader), sizeof info.bmiHeader);
        bytes.append(reinterpret_cast<const char*>(pixels), (size_t)width * height * 4);
        WriteFileBytes(folder + "\\printed_elevation.bmp", bytes);
    }
    SelectObject(page, old);
    DeleteObject(sheet);
    DeleteDC(page);
    SetPrintSpooler(&kRefusingSpooler);
    HDC metafile = CreateEnhMetaFileA(nullptr, nullptr, nullptr, nullptr);
    EXPECT_FALSE(PrintElevationCopy(metafile, kElevationFitToPage));
    DeleteEnhMetaFile(CloseEnhMetaFile(metafile));
    SetPrintSpooler(previous);
    g_elevationPrintQuality = 4.0f;
}

} // namespace
