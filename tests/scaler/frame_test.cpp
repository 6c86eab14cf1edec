// The frame and the document window: what the activation of a new document does, closing, the
// title, and commands that need a document.
#include <gtest/gtest.h>

#include <string>

#include "scaler/document.h"
#include "scaler_fixture.h"
#include "scaler/floors.h"
#include "scaler/frame_window.h"
#include "scaler/offscreen_view.h"
#include "scaler/scaler_command_ids.h"
#include "scaler/scaler_state.h"
#include "scaler/scaling_run.h"
#include "support/message_box_script.h"
#include "support/test_windows.h"

using namespace scaler;

namespace {

class FrameTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(BeginScalerRun(GetModuleHandleA(nullptr), "a.bmp*b.bmp*2 1"));
        ASSERT_EQ(1, RegisterPhotrelClasses(g_Run.instance));
        frame_ = CreatePhotrelFrame();
        ASSERT_NE(nullptr, frame_);
    }
    void TearDown() override {
        if (IsWindow(frame_)) {
            DestroyWindow(frame_);
        }
        PumpMessagesUntilIdle(10, 1000);
        MSG message;
        while (PeekMessageA(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
        }
        UnregisterPhotrelClasses(g_Run.instance);
        ResetScalerState();
    }

    // A document window made as command 2 makes it, without the commands that follow.
    HWND OpenDocumentWindow() {
        MDICREATESTRUCTA create = {};
        create.szClass = "DocumentClass";
        create.szTitle = "Untitled";
        create.hOwner = g_Run.instance;
        create.x = create.y = 1;
        create.cx = 400;
        create.cy = 300;
        create.style = WS_VISIBLE | WS_MAXIMIZE | WS_OVERLAPPEDWINDOW;
        return (HWND)SendMessageA(g_Frame.mdiClient, WM_MDICREATE, 0, (LPARAM)&create);
    }

    HWND frame_ = nullptr;
};

TEST_F(FrameTest, ANewDocumentWindowIsActivatedWhileItIsMade) {
    HWND window = OpenDocumentWindow();
    ASSERT_NE(nullptr, window);
    Document* document = g_View.document;
    ASSERT_NE(nullptr, document);
    ASSERT_NE(nullptr, g_View.view);
    // Only the activation sends the plan view command, which finds the top view of the first
    // floor and puts the saved zoom back.
    ASSERT_NE(nullptr, document->viewFloor);
    EXPECT_STREQ("X_TOP_FIRST_FLOOR", document->viewFloor->name);
    EXPECT_FLOAT_EQ(0.6f, document->settings->PlanZoom);
    EXPECT_EQ(2, document->settings->ViewPlane);
    EXPECT_EQ(1, document->settings->WorkingElevationShown.first);
    EXPECT_EQ(window, (HWND)SendMessageA(g_Frame.mdiClient, WM_MDIGETACTIVE, 0, 0));
    EXPECT_FALSE(IsWindowVisible(frame_)) << "the frame is never shown";
}

TEST_F(FrameTest, FloorsAreFoundByTheirExactName) {
    OpenDocumentWindow();
    EXPECT_NE(nullptr, FindFloorByNameOld("Second Floor"));
    EXPECT_EQ(nullptr, FindFloorByNameOld("second floor"));
    EXPECT_EQ(nullptr, FindFloorByNameOld(nullptr));
}

WNDPROC g_DocumentProcedure;

LRESULT CALLBACK RefusingDocument(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_QUERYENDSESSION) {
        return 0;
    }
    return CallWindowProcA(g_DocumentProcedure, window, message, wParam, lParam);
}

TEST_F(FrameTest, TheFrameStaysWhileADocumentRefusesToClose) {
    HWND window = OpenDocumentWindow();
    g_DocumentProcedure = (WNDPROC)SetWindowLongPtrA(window, GWLP_WNDPROC, (LONG_PTR)RefusingDocument);
    SendMessageA(frame_, WM_CLOSE, 0, 0);
    EXPECT_TRUE(IsWindow(frame_));
    EXPECT_TRUE(IsWindow(window));
    SetWindowLongPtrA(window, GWLP_WNDPROC, (LONG_PTR)g_DocumentProcedure);
    SendMessageA(frame_, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(frame_));
}

TEST_F(FrameTest, TheTitleNamesTheFileAfterTheLastBackslash) {
    struct Case {
        const char* path;
        const char* title;
    } cases[] = {
        {"C:\\pictures\\garden.bmp", "Quarn Verdalin - [garden.bmp]"},
        {"garden.bmp", "Quarn Verdalin - [garden.bmp]"},
        {"C:\\pictures\\", "Quarn Verdalin - []"},
    };
    for (const Case& c : cases) {
        SetPhotrelWindowTitle(c.path);
        char title[128] = "";
        GetWindowTextA(frame_, title, sizeof title);
        EXPECT_STREQ(c.title, title);
    }
}

TEST_F(FrameTest, CommandsThatNeedADesignAskForOneFirst) {
    MessageBoxScript boxes;
    boxes.Answer(IDNO);
    EXPECT_FALSE(HandlePhotrelCommand(frame_, IDM_SCALER_RENDER_AND_SAVE, 0));
    ASSERT_EQ(1u, boxes.Shown().size());
    EXPECT_EQ("Quarn BMP Scaler", boxes.Shown()[0].caption);
    EXPECT_EQ(0u, boxes.Shown()[0].text.find("No design windows are open."));
    EXPECT_EQ((UINT)(MB_TASKMODAL | MB_ICONQUESTION | MB_YESNO), boxes.Shown()[0].type);
    PumpMessagesUntilIdle(10, 500);
    EXPECT_EQ(nullptr, GetWindow(g_Frame.mdiClient, GW_CHILD)) << "No makes no design";
    EXPECT_TRUE(HandlePhotrelCommand(frame_, IDM_SCALER_CLOSE_ALL, 0)) << "closing needs no design";
}

TEST_F(FrameTest, ARunWhosePictureCannotBeMadeReportsItsEndAndCloses) {
    BroadcastListener listener;
    OpenDocumentWindow();
    ASSERT_NE(nullptr, g_View.document);
    g_View.document->currentFloor = nullptr;  // no floor to place the picture on
    PlaceSourcePicture(frame_);
    EXPECT_FALSE(IsWindow(frame_)) << "the frame closes instead of waiting hidden";
    PumpMessagesUntilIdle(20, 1000);
    EXPECT_EQ("DE", listener.Heard());
}

TEST_F(FrameTest, ClosingTheOmbrelWindowOnlyHidesIt) {
    ASSERT_NE(nullptr, g_Frame.pane3D);
    HWND render = g_Render.renderWindow;
    ASSERT_NE(nullptr, render);
    SendMessageA(g_Frame.pane3D, WM_CLOSE, 0, 0);
    EXPECT_TRUE(IsWindow(g_Frame.pane3D));
    EXPECT_FALSE(IsWindowVisible(g_Frame.pane3D));
    EXPECT_EQ(render, g_Render.renderWindow);
    EXPECT_NE(nullptr, g_Render.context);
}

} // namespace
