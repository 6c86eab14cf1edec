// The frame's side of a photo render without a running program: which input the loop drops while
// it draws, progress reports outside the stages, and when the picture of a print request is
// printed at the end.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>

#include "core/app/app_state.h"
#include "content/printing/print_dialog.h"
#include "photorender/render_engine.h"
#include "shell/photo_render_run.h"
#include "support/message_box_script.h"
#include "support/test_files.h"
#include "view3d/window/render_bridge.h"
#include "view3d/window/render_library.h"

namespace {

// Calls the frame's input filter, progress display and end-of-render step directly and checks what
// they leave in g_App, the state all the tests share. The filter and progress tests need no setup
// beyond the fields they touch. The end-of-render tests run on a fixture that swaps in a render
// library with a scripted status, a print dialog that declines, and a temporary folder as both
// program and user folder. Each case there sets status, file and flags first, calls
// FinishPhotoRender, then reads the dialog count, the message boxes and the flags.
TEST(RenderInputFilter, WhileDrawingMouseAndKeyPressesAreDroppedAndTheWheelAndKeyReleasesPass) {
    struct Case {
        UINT message;
        WPARAM key;
        bool dropped;
    } cases[] = {
        {WM_MOUSEMOVE, 0, true},       {WM_LBUTTONDOWN, 0, true},     {WM_RBUTTONUP, 0, true},
        {WM_MBUTTONDBLCLK, 0, true},   {WM_KEYDOWN, 'A', true},       {WM_KEYDOWN, VK_DELETE, true},
        {WM_KEYDOWN, VK_ESCAPE, false}, {WM_KEYUP, 'A', false},       {WM_MOUSEWHEEL, 0, false},
        {WM_CHAR, 'a', false},         {WM_PAINT, 0, false},
    };
    // Both halves of the loop overwrite this global, so it is put back after the last case. EXPECT
    // failures do not leave the test, so the restore is still reached.
    const uint8_t saved = g_App.renderRunning;
    for (const Case& c : cases) {
        g_App.renderRunning = 1;
        EXPECT_EQ(c.dropped, FilterInputWhileRendering(c.message, c.key, 0)) << std::hex << c.message << " " << c.key;
        g_App.renderRunning = 0;
        EXPECT_FALSE(FilterInputWhileRendering(c.message, c.key, 0)) << "nothing is dropped without a render";
    }
    g_App.renderRunning = saved;
}

// Stage 0 sets renderProgressShown to 1, stage 6 leaves it at 1 and stage 5 brings it to 0. The
// null report is followed directly by stage 5, so the last check covers the two together.
TEST(RenderProgress, AStageBeyondTheLastChangesNothing) {
    RenderProgressRecord shown = {0, ""};
    ShowRenderProgress(&shown);
    EXPECT_EQ(1, g_App.renderProgressShown);
    RenderProgressRecord beyond = {6, ""};
    ShowRenderProgress(&beyond);
    EXPECT_EQ(1, g_App.renderProgressShown) << "stage 6 is no end";
    ShowRenderProgress(nullptr);
    RenderProgressRecord end = {5, ""};
    ShowRenderProgress(&end);
    EXPECT_EQ(0, g_App.renderProgressShown);
}

// Kept at namespace level, as is the counter below, because the lambdas installed in SetUp capture
// nothing and can reach only globals.
int16_t g_status = kLumoraFinished;
int g_printDialogs = 0;

class RenderEndTest : public testing::Test {
protected:
    void SetUp() override {
        // Starts from the current call table, so every entry except currentStatus stays as it was.
        calls_ = RenderLibrary();
        calls_.currentStatus = [] { return g_status; };
        SetRenderLibrary(&calls_);
        previousHook_ = SetPrintDialogHook([](PRINTDLGA*) -> BOOL {
            ++g_printDialogs;
            return FALSE; // no printer: the picture cannot be printed
        });
        folder_ = MakeTempFolder("render_end");
        savedProgram_ = g_App.programFolder;
        savedUser_ = g_App.userDataFolder;
        // g_App gets pointers into folder_'s own buffer, so folder_ must not be reassigned or
        // resized until TearDown has put the old pointers back.
        g_App.programFolder = &folder_[0];
        g_App.userDataFolder = &folder_[0];
        savedInstance_ = g_App.programInstance;
        g_App.programInstance = GetModuleHandleA(nullptr);
    }
    void TearDown() override {
        g_App.programInstance = savedInstance_;
        g_App.programFolder = savedProgram_;
        g_App.userDataFolder = savedUser_;
        // The cancelled case ends with the request still set, which would otherwise carry over
        // into later tests.
        g_App.printAfterRender = 0;
        SetPrintDialogHook(previousHook_);
        InitPrintDialog();
        SetRenderLibrary(nullptr);
        RemoveFolderTree(folder_);
    }

    // Writes a one-pixel bitmap: 14 bytes of file header and 40 of info header make the offset 54,
    // and one 24-bit pixel takes 3 bytes padded to a 4-byte row, 58 bytes in all.
    void WritePrintFile() {
        std::string bytes(54 + 4, '\0');
        BITMAPFILEHEADER file = {};
        file.bfType = 0x4D42;
        file.bfSize = (DWORD)bytes.size();
        file.bfOffBits = 54;
        BITMAPINFOHEADER info = {};
        info.biSize = sizeof info;
        info.biWidth = 1;
        info.biHeight = 1;
        info.biPlanes = 1;
        info.biBitCount = 24;
        info.biSizeImage = 4;
        memcpy(&bytes[0], &file, sizeof file);
        memcpy(&bytes[14], &info, sizeof info);
        ASSERT_TRUE(WriteFileBytes(folder_ + "\\PRINT3D.BMP", bytes));
    }

    RenderLibraryCalls calls_;
    PrintDialogHook previousHook_ = nullptr;
    std::string folder_;
    char* savedProgram_ = nullptr;
    char* savedUser_ = nullptr;
    HINSTANCE savedInstance_ = nullptr;
};

TEST_F(RenderEndTest, ThePrintFileIsPrintedOnlyWhenTheRenderWasNotCancelledAndTheFileIsThere) {
    struct Case {
        int16_t status;
        bool file;
        int dialogs;
        const char* box;
    } cases[] = {
        {kLumoraFinished, true, 1, "An error occurred while attempting to print the photo rendered image."},
        {kLumoraFinished, false, 0, nullptr},
        {kLumoraCancelled, true, 0, "Photo rendering was canceled."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.status << " " << c.file);
        // The first case leaves its file behind, and the second needs it absent.
        DeleteFileA((folder_ + "\\PRINT3D.BMP").c_str());
        if (c.file) {
            WritePrintFile();
        }
        g_status = c.status;
        g_printDialogs = 0;
        // Set anew for each case, since a finished render clears it.
        g_App.printAfterRender = 1;
        g_App.renderRunning = 1;
        // Made inside the loop, so the box counts below cover this case alone.
        MessageBoxScript boxes;
        boxes.AnswerAllWith(IDOK);
        FinishPhotoRender();
        EXPECT_EQ(c.dialogs, g_printDialogs);
        EXPECT_EQ(0, g_App.renderRunning);
        if (c.box) {
            ASSERT_EQ(1u, boxes.Shown().size());
            // Position 0 means the text begins with the expected words; anything may follow them.
            EXPECT_EQ(0u, boxes.Shown()[0].text.find(c.box)) << boxes.Shown()[0].text;
        } else {
            EXPECT_TRUE(boxes.Shown().empty());
        }
        EXPECT_EQ(c.status == kLumoraCancelled ? 1 : 0, g_App.printAfterRender)
            << "a cancelled render keeps the request; any other end clears it";
    }
}

} // namespace
