// Printing and pictures in the running program: the print preview's dialog, and the 3D view
// exported through the options dialog and the real "Export Image" dialog, at the pane's size and at
// a custom size, with the window arrangement as it was.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "core/app/app_state.h"
#include "core/ids/command_ids.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "design_run_test.h"
#include "dialog_driver.h"
#include "content/images/gdiplus_images.h"
#include "exchange/image_export_3d.h"
#include "exchange/print_preview.h"
#include "exchange/printing_ids.h"
#include "io/file_dialogs.h"
#include "sample_plans/sample_plans.h"
#include "shell/shell_windows.h"
#include "support/test_windows.h"
#include "tool_test_support.h"

namespace {

// The controls of the save dialog the tests fill: the file name and the list of file types.
constexpr int kFileNameCombo = 1148;
// Used when the dialog has no control 1148: TypeAndSave tries the combo first and this plain edit
// field second.
constexpr int kFileNameEdit = 1152;
constexpr int kFileTypeCombo = 1136;

// Reads up to 63 characters of a control's text. A missing control gives an empty string, so a
// test comparing labels fails rather than crashes.
std::string Text(HWND dialog, int id) {
    char text[64] = "";
    GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
}

// Chooses the options as a user clicks them, then OK.
void ChooseOptions(HWND dialog, int format, int quality, int size, const char* width, const char* height) {
    // A format of 0 leaves the dialog's own choice of format as it stands.
    if (format) {
        CheckRadioButton(dialog, IDC_IMAGE_FORMAT_BMP, IDC_IMAGE_FORMAT_TIFF, format);
    }
    CheckRadioButton(dialog, IDC_IMAGE_QUALITY_CURRENT, IDC_IMAGE_QUALITY_PHOTO, quality);
    // CheckRadioButton only moves the mark and sends no notice, so the click is sent by hand for
    // the dialog to react to the choice. The size buttons below need the same.
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(quality, BN_CLICKED), 0);
    CheckRadioButton(dialog, IDC_IMAGE_SIZE_CURRENT, IDC_IMAGE_SIZE_CUSTOM, size);
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(size, BN_CLICKED), 0);
    if (width) {
        SetDlgItemTextA(dialog, IDC_IMAGE_WIDTH, width);
        SetDlgItemTextA(dialog, IDC_IMAGE_HEIGHT, height);
    }
    // Posted, not sent: the dialog handles OK only after the caller's step has returned.
    // ATooNarrowCustomWidthKeepsTheDialogOpenWithTheMaximum relies on this to start its timer
    // before OK is judged.
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
}

// Types `name` into the save dialog and saves, once the dialog has filled its lists; the list of
// file types is kept for the test.
int g_fileTypes = 0;
// These are globals because a timer procedure gets no parameter of the caller's; they serve one
// save dialog at a time.
std::string g_fileType;
std::string g_typedName;
VOID CALLBACK TypeAndSave(HWND dialog, UINT, UINT_PTR timer, DWORD) {
    // A window timer repeats until killed; without this the name would be typed and OK pressed
    // again every 200 ms.
    KillTimer(dialog, timer);
    HWND types = GetDlgItem(dialog, kFileTypeCombo);
    // -1 marks a dialog without the list, as distinct from 0 for an empty one.
    g_fileTypes = types ? (int)SendMessageA(types, CB_GETCOUNT, 0, 0) : -1;
    char text[128] = "";
    if (types) {
        SendMessageA(types, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
    }
    g_fileType = text;
    // SetDlgItemTextA fails when the dialog has no such control, which is the cue to try the edit
    // field.
    if (!SetDlgItemTextA(dialog, kFileNameCombo, g_typedName.c_str())) {
        SetDlgItemTextA(dialog, kFileNameEdit, g_typedName.c_str());
    }
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
}
void SaveAs(HWND dialog, const char* name) {
    g_typedName = name;
    SetTimer(dialog, 1, 200, TypeAndSave);
}

class PictureOutputTest : public DesignRunTest {
protected:
    void SetUp() override {
        DesignRunTest::SetUp();
        // With no hook in place the export opens the real save dialog; the earlier hook is kept
        // for TearDown.
        previousHook_ = SetFileDialogHook(nullptr);
        GetCurrentDirectoryA(sizeof current_, current_);
        // The tests type bare names such as "out", which are saved relative to the current
        // directory and looked for in folder_ afterwards.
        SetCurrentDirectoryA(folder_.c_str());
        // The export keeps the last choices in g_image3d, so every test starts from the same ones,
        // whatever ran before it.
        g_image3d = {IDC_IMAGE_FORMAT_BMP, IDC_IMAGE_QUALITY_CURRENT, IDC_IMAGE_SIZE_CURRENT, 10000, 10000, 800, 600,
                     false};
    }
    void TearDown() override {
        // Undoes SetUp in reverse order, the base class last.
        SetCurrentDirectoryA(current_);
        SetFileDialogHook(previousHook_);
        DesignRunTest::TearDown();
    }

    // Both sizes are 0 unless the file could be read, so a picture that was never written fails
    // the size checks.
    static void PictureSize(const std::string& path, uint32_t* width, uint32_t* height) {
        *width = *height = 0;
        GetImageFileSize(path.c_str(), width, height);
    }

    FileDialogHook previousHook_ = nullptr;
    char current_[MAX_PATH] = "";
};

// Saves the dialog's picture once it has painted, then closes it.
std::string g_shotName;
VOID CALLBACK ShootAndClose(HWND dialog, UINT, UINT_PTR timer, DWORD) {
    // One shot only: the timer would otherwise fire again while the dialog closes.
    KillTimer(dialog, timer);
    SaveScreenshot(dialog, g_shotName.c_str());
    PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
}
void ShootLater(HWND dialog, const char* name) {
    g_shotName = name;
    // The 300 ms let the dialog's own message loop paint it first. Cancelling afterwards is what
    // lets the command that opened the dialog return.
    SetTimer(dialog, 4, 300, ShootAndClose);
}

// A printer for the preview where the machine has none: a memory context with a letter sheet at
// 600 dots per inch, a quarter inch unprintable all round.
HDC MemoryPrinter() {
    return CreateCompatibleDC(nullptr);
}
// Ignores the context and reports fixed figures: 4800 dots at 600 per inch are 8 inches, and 150
// dots on either side bring the width to 8.5.
bool LetterSheet(HDC, PrinterSheet* sheet) {
    *sheet = {4800, 6400, 600, 600, 150, 150};
    return true;
}

TEST_F(PictureOutputTest, PrintPreviewOpensWithItsSixButtons) {
    LeaveQuickStart();
    DialogDriver dialogs;
    // Filled by the handler while Command runs, so it must be registered before the command and
    // can be compared right after it.
    std::string texts;
    // Without a printer (as here) the page area stays empty.
    dialogs.Expect("Print Preview", [&](HWND dialog) {
        for (int id : {IDC_PREVIEW_PRINT, IDC_PREVIEW_NEXT_PAGE, IDC_PREVIEW_PREVIOUS_PAGE, IDC_PREVIEW_ONE_PAGE,
                       IDC_PREVIEW_ALL_PAGES, IDCANCEL}) {
            texts += Text(dialog, id) + "|";
        }
        EXPECT_EQ(0, g_previewPages.count);
        PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    Command(IDM_FILE_PRINT_PREVIEW);
    EXPECT_EQ("Print|Next Page|Previous Page|One Page|All Pages|Cancel|", texts);

    // With one, the house's tiles show side by side at 1/2" = 1'.
    BuildSampleHouse();
    // At this scale 8 printable inches cover 16 feet of plan, so the house needs more than one
    // sheet.
    g_App.currentDocument->settings->PrintScale = 11;
    DefaultPrinterHook previousPrinter = SetDefaultPrinterHook(MemoryPrinter);
    PrinterSheetHook previousSheet = SetPrinterSheetHook(LetterSheet);
    int pages = 0;
    dialogs.Expect("Print Preview", [&](HWND dialog) {
        pages = g_previewPages.count;
        ShootLater(dialog, "print_preview_tiles");
    });
    Command(IDM_FILE_PRINT_PREVIEW);
    dialogs.Expect("Print Preview", [&](HWND dialog) {
        ShootLater(dialog, "print_preview_fitted");
    });
    Command(IDM_PRINT_PREVIEW_FIT_TO_PAGE);
    // Both hooks go back before the last check, so a failure there cannot leave the fake printer
    // to later tests.
    SetDefaultPrinterHook(previousPrinter);
    SetPrinterSheetHook(previousSheet);
    EXPECT_GT(pages, 1);
}

TEST_F(PictureOutputTest, TheCurrentImageExportsAsPngOfThePanesSize) {
    ShowFromTheSouth(0, 0, 900);
    RECT view = {};
    // A client rectangle starts at 0, 0, so right and bottom are the width and height expected of
    // the picture.
    GetClientRect(g_Windows.view3DWindow, &view);
    DialogDriver dialogs;
    dialogs.Expect("Export Options", [](HWND dialog) {
        ChooseOptions(dialog, IDC_IMAGE_FORMAT_PNG, IDC_IMAGE_QUALITY_CURRENT, IDC_IMAGE_SIZE_CURRENT, nullptr,
                      nullptr);
    });
    dialogs.Expect("Export Image", [](HWND dialog) { SaveAs(dialog, "out"); });
    Command(IDM_FILE_EXPORT_3D_IMAGE);
    PumpMessagesUntilIdle();
    EXPECT_EQ(IDC_IMAGE_FORMAT_PNG, g_image3d.format) << "kept for the next export";
    // This dialog and the next are opened just for their screenshots and cancelled, so g_fileTypes
    // and g_fileType still hold what the first export's save dialog showed.
    dialogs.Expect("Export Options", [](HWND dialog) { ShootLater(dialog, "export_options"); });
    Command(IDM_FILE_EXPORT_3D_IMAGE);
    dialogs.Expect("Print 3D Options", [](HWND dialog) { ShootLater(dialog, "print_3d_options"); });
    Command(IDM_FILE_PRINT_3D_VIEW);
    EXPECT_EQ(1, g_fileTypes);
    EXPECT_EQ("Portable Network Graphics (*.png)", g_fileType);
    uint32_t width = 0, height = 0;
    // Only "out" was typed: the extension comes from the chosen format.
    PictureSize(folder_ + "\\out.PNG", &width, &height);
    EXPECT_EQ((uint32_t)view.right, width);
    EXPECT_EQ((uint32_t)view.bottom, height);
}

TEST_F(PictureOutputTest, ACustomSizeRendersTiffAtThatSizeAndKeepsTheArrangement) {
    ShowFromTheSouth(0, 0, 900);
    Command(IDM_WINDOW_SPLIT_2D_3D_VIEW);
    PumpMessagesUntilIdle();
    // Without the split there would be no arrangement to lose, and the comparisons below would
    // prove nothing.
    ASSERT_TRUE(g_App.splitLayout);
    RECT paneBefore = {}, viewBefore = {};
    // Both the pane and the view inside it are measured in screen coordinates, so a shift of
    // either shows as well as a change of size.
    GetWindowRect(g_Windows.pane3DWindow, &paneBefore);
    GetWindowRect(g_Windows.view3DWindow, &viewBefore);
    DialogDriver dialogs;
    dialogs.Expect("Export Options", [](HWND dialog) {
        ChooseOptions(dialog, IDC_IMAGE_FORMAT_TIFF, IDC_IMAGE_QUALITY_LOW, IDC_IMAGE_SIZE_CUSTOM, "640", "480");
    });
    dialogs.Expect("Export Image", [](HWND dialog) { SaveAs(dialog, "custom"); });
    Command(IDM_FILE_EXPORT_3D_IMAGE);
    PumpMessagesUntilIdle();
    uint32_t width = 0, height = 0;
    PictureSize(folder_ + "\\custom.TIF", &width, &height);
    EXPECT_EQ(640u, width);
    EXPECT_EQ(480u, height);
    EXPECT_TRUE(g_App.splitLayout) << "the split view is back";
    EXPECT_TRUE(IsWindowVisible(g_Windows.pane3DWindow));
    RECT paneAfter = {}, viewAfter = {};
    GetWindowRect(g_Windows.pane3DWindow, &paneAfter);
    GetWindowRect(g_Windows.view3DWindow, &viewAfter);
    EXPECT_TRUE(EqualRect(&paneBefore, &paneAfter));
    EXPECT_TRUE(EqualRect(&viewBefore, &viewAfter));
    EXPECT_EQ(0, g_App.animationExportRunning);
}

// What the dialog showed after an OK it refused.
std::string g_widthAfterOk;
// Stays false if OK closes the dialog, since its timer dies with the window and ReadRefusedOk
// never runs.
bool g_openAfterOk = false;
VOID CALLBACK ReadRefusedOk(HWND dialog, UINT, UINT_PTR timer, DWORD) {
    KillTimer(dialog, timer);
    g_openAfterOk = IsWindow(dialog) && IsWindowVisible(dialog);
    g_widthAfterOk = Text(dialog, IDC_IMAGE_WIDTH);
    PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
}

// A width of 5 is refused and replaced by the largest allowed, the frame's client width less 4: a
// frame 1000 wide gives "Max: 996" and leaves 996 in the field.
TEST_F(PictureOutputTest, ATooNarrowCustomWidthKeepsTheDialogOpenWithTheMaximum) {
    ShowFromTheSouth(0, 0, 900);
    RECT frame = {};
    GetClientRect(frame_, &frame);
    DialogDriver dialogs;
    std::string maximum;
    dialogs.Expect("Export Options", [&](HWND dialog) {
        // Read before OK is pressed, so the label is checked as the dialog first shows it.
        maximum = Text(dialog, IDC_IMAGE_MAX_WIDTH);
        ChooseOptions(dialog, IDC_IMAGE_FORMAT_BMP, IDC_IMAGE_QUALITY_LOW, IDC_IMAGE_SIZE_CUSTOM, "5", "300");
        SetTimer(dialog, 1, 300, ReadRefusedOk);
    });
    Command(IDM_FILE_EXPORT_3D_IMAGE);
    PumpMessagesUntilIdle();
    EXPECT_EQ("Max: " + std::to_string(frame.right - 4), maximum);
    EXPECT_TRUE(g_openAfterOk);
    EXPECT_EQ(std::to_string(frame.right - 4), g_widthAfterOk);
}

} // namespace
