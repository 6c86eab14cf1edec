// Input polling of long operations: which click or key a peek takes, ESC, and the modal pump.
#include <gtest/gtest.h>

#include <windows.h>

#include "core/ids/command_ids.h"
#include "shell/input_polling.h"

namespace {

// Messages are posted and peeked on the same thread, so their order in the queue is exactly the
// order of the Post calls.
class InputPollingTest : public testing::Test {
protected:
    void SetUp() override {
        window_ = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
        MSG msg;
        // The null window filter takes messages for every window of the thread, so nothing left
        // from creation or an earlier test is counted.
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        }
    }
    void TearDown() override {
        DestroyWindow(window_);
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        }
    }
    void Post(UINT message, WPARAM wParam = 0) { PostMessageA(window_, message, wParam, 0); }
    // Only looks: PM_NOREMOVE leaves the message in the queue for the next check.
    bool Pending(UINT message) {
        MSG msg;
        return PeekMessageA(&msg, window_, message, message, PM_NOREMOVE) != 0;
    }
    HWND window_ = nullptr;
};

TEST_F(InputPollingTest, LeftClickIsTakenBeforeAPendingRightClick) {
    // The right click is posted first, so plain queue order would return it first; the left one
    // has to win by its kind.
    Post(WM_RBUTTONDOWN);
    Post(WM_LBUTTONDOWN);
    MSG msg;
    ASSERT_TRUE(PeekMouseClick(&msg));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_LBUTTONDOWN));
    EXPECT_TRUE(Pending(WM_RBUTTONDOWN));
    ASSERT_TRUE(PeekMouseClick(&msg));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_RBUTTONDOWN));
    EXPECT_FALSE(PeekMouseClick(&msg));
}

TEST_F(InputPollingTest, TabIsRemovedButDoesNotEndPointEntry) {
    Post(WM_KEYDOWN, VK_TAB);
    MSG msg;
    // False does not mean an untouched message: the Tab is already out of the queue and msg holds
    // it.
    EXPECT_FALSE(PeekMouseClickExceptTab(&msg));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_KEYDOWN));
    EXPECT_EQ(msg.wParam, static_cast<WPARAM>(VK_TAB));
    EXPECT_FALSE(Pending(WM_KEYDOWN));
    Post(WM_KEYDOWN, 'A');
    EXPECT_TRUE(PeekMouseClickExceptTab(&msg));
}

TEST_F(InputPollingTest, EscapeDropsTheKeysBeforeItAndKeepsTheOnesAfter) {
    Post(WM_KEYDOWN, 'A');
    Post(WM_KEYDOWN, 'B');
    Post(WM_KEYDOWN, VK_ESCAPE);
    Post(WM_KEYDOWN, 'C');
    EXPECT_TRUE(CheckEscapePressed());
    MSG msg;
    ASSERT_TRUE(PeekMessageA(&msg, window_, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE));
    EXPECT_EQ(msg.wParam, static_cast<WPARAM>('C'));
    // The peek above took the 'C', so no key is left to find.
    EXPECT_FALSE(CheckEscapePressed());
}

TEST_F(InputPollingTest, PumpDropsInputButKeepsCommandsAndNotices) {
    UINT notice = RegisterWindowMessageA("DOMIVO TEST NOTICE");
    Post(WM_LBUTTONDOWN);
    Post(WM_COMMAND, IDM_TOPOGRAPHY_CHANGED);
    Post(WM_KEYDOWN, 'A');
    Post(notice, 7);
    Post(WM_MOUSEMOVE);
    PumpMessages();
    EXPECT_FALSE(Pending(WM_LBUTTONDOWN));
    EXPECT_FALSE(Pending(WM_KEYDOWN));
    EXPECT_FALSE(Pending(WM_MOUSEMOVE));
    MSG msg;
    // The two kept messages must also come back in the order they were posted, the command before
    // the notice.
    ASSERT_TRUE(PeekMessageA(&msg, window_, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_COMMAND));
    EXPECT_EQ(msg.wParam, 5412u);
    ASSERT_TRUE(PeekMessageA(&msg, window_, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, notice);
    EXPECT_EQ(msg.wParam, 7u);
}

TEST_F(InputPollingTest, PumpKeepsTheQuitMessage) {
    // WM_QUIT belongs to the thread and not to window_, hence the null window below. If the pump
    // swallowed it, an outer message loop would never learn that the program should end.
    PostQuitMessage(3);
    PumpMessages();
    MSG msg;
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 3u);
}

TEST_F(InputPollingTest, FlushesRemoveOnlyTheirOwnKind) {
    Post(WM_KEYDOWN, 'A');
    Post(WM_LBUTTONDOWN);
    FlushKeyMessages();
    EXPECT_FALSE(Pending(WM_KEYDOWN));
    // Each flush has to leave the other kind pending, so the click survives the key flush.
    EXPECT_TRUE(Pending(WM_LBUTTONDOWN));
    FlushMouseMessages();
    EXPECT_FALSE(Pending(WM_LBUTTONDOWN));
}

TEST(Poll3DMouseTest, ClosedDeviceAnswersAtOnce) {
    // No device is opened here, so both calls must return false without waiting for one.
    char event[64] = {};
    EXPECT_FALSE(Poll3DMouseEvent(reinterpret_cast<SiSpwEvent*>(event)));
    EXPECT_FALSE(Is3DMouseMotionEvent(reinterpret_cast<SiSpwEvent*>(event)));
}

} // namespace
