// The test harness itself: windows get their messages, and no message box can block a run.
#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include <windows.h>

#include "core/win32/message_box.h"
#include "support/message_box_script.h"
#include "support/test_windows.h"

namespace {

// Counts the WM_USER + 1 messages that reach CountingProc. It is shared by the whole process, so a
// test sets it to zero before it posts.
int g_timerTicks = 0;

LRESULT CALLBACK CountingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_USER + 1) {
        g_timerTicks++;
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

TEST(HarnessTest, PumpDeliversPostedMessagesToARealWindow) {
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = CountingProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "HarnessTestClass";
    RegisterClassA(&windowClass);
    HWND window = CreateWindowA("HarnessTestClass", "Harness", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 200,
                                100, nullptr, nullptr, windowClass.hInstance, nullptr);
    ASSERT_NE(nullptr, window);
    g_timerTicks = 0;
    for (int i = 0; i < 3; i++) {
        PostMessageA(window, WM_USER + 1, 0, 0);
    }
    // Posted messages wait in the thread's queue until they are pumped. Windows does not merge
    // messages of this kind, so three posts give three ticks.
    EXPECT_TRUE(PumpMessagesUntilIdle());
    EXPECT_EQ(3, g_timerTicks);
    // The window goes first, because a window class cannot be unregistered while a window of it
    // exists.
    DestroyWindow(window);
    UnregisterClassA("HarnessTestClass", windowClass.hInstance);
}

TEST(HarnessTest, UnscriptedMessageBoxFailsTheTestInsteadOfBlocking) {
    // The macro accepts exactly one non-fatal failure with the given text. The inner EXPECT_EQ
    // must therefore hold, since an answer other than IDCANCEL would add a second failure.
    EXPECT_NONFATAL_FAILURE(
        EXPECT_EQ(IDCANCEL, ShowMessageBox(nullptr, "Save changes before closing?", "Untitled 1",
                                           MB_YESNOCANCEL | MB_ICONQUESTION)),
        "unexpected message box");
}

TEST(HarnessTest, SystemMessageBoxIsClosedAndReported) {
    EXPECT_NONFATAL_FAILURE(MessageBoxA(nullptr, "raised directly", "Stray", MB_OK), "bypassed ShowMessageBox");
}

TEST(HarnessTest, ScriptAnswersInOrderThenWithItsDefault) {
    MessageBoxScript script;
    script.Answer(IDYES);
    // The queued IDYES is used up by the first box, and the default answers from the second one
    // on. Both boxes are recorded in the order shown.
    script.AnswerAllWith(IDNO);
    EXPECT_EQ(IDYES, ShowMessageBox(nullptr, "first", "Question", MB_YESNO));
    EXPECT_EQ(IDNO, ShowMessageBox(nullptr, "second", "Question", MB_YESNO));
    ASSERT_EQ(2u, script.Shown().size());
    EXPECT_EQ("second", script.Shown()[1].text);
}

} // namespace
