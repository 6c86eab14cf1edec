// The trace pictures in the running frame: each grid's picture shows in its own 2D view only and is
// read once while it stays the picture in use; a picture gone from its folder switches its grid
// off and offers the dialog; the dialog refuses a size of 0 and Cancel puts back a chosen path.
#include <windows.h>
#include <commdlg.h>

#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "core/app/app_state.h"
#include "io/file_dialogs.h"
#include "support/dialog_script.h"
#include "support/message_box_script.h"
#include "support/test_files.h"
#include "support/test_windows.h"
#include "workshop/app/workshop_ids.h"
#include "workshop/draw2d/trace_images.h"
#include "workshop/model/document.h"
#include "workshop/settings/settings_record.h"
#include "workshop_run_fixture.h"

using namespace workshop;

namespace workshop_test {

namespace {

constexpr COLORREF kFloorColour = RGB(200, 30, 170);
constexpr COLORREF kFrontColour = RGB(30, 170, 60);

// A 24-bit bitmap file of one colour.
bool WriteSolidBitmap(const std::string& path, int width, int height, COLORREF colour) {
    const int stride = (width * 3 + 3) & ~3;
    std::string rows(static_cast<size_t>(stride) * height, '\0');
    for (int y = 0; y < height; y++) {
        for (int x = 0; x < width; x++) {
            rows[y * stride + x * 3 + 0] = static_cast<char>(GetBValue(colour));
            rows[y * stride + x * 3 + 1] = static_cast<char>(GetGValue(colour));
            rows[y * stride + x * 3 + 2] = static_cast<char>(GetRValue(colour));
        }
    }
    return WriteBitmapFile(path, width, height, rows);
}

class TraceImageTest : public WorkshopRunTest {
  protected:
    void SetUp() override {
        WorkshopRunTest::SetUp();
        ForgetTracePicture();
        floorPicture_ = folder_ + "\\floor plan.bmp";
        frontPicture_ = folder_ + "\\front.bmp";
        ASSERT_TRUE(WriteSolidBitmap(floorPicture_, 16, 16, kFloorColour));
        ASSERT_TRUE(WriteSolidBitmap(frontPicture_, 8, 12, kFrontColour));
    }
    void TearDown() override {
        ForgetTracePicture();
        WorkshopRunTest::TearDown();
    }

    // The surface repainted now; its pixels of the colour.
    int Shown(COLORREF colour, const char* name = "workshop_trace.bmp") {
        RedrawWindow(Surface(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        // The picture reaches the screen once the window's surface is flushed.
        PumpMessagesUntilIdle(20, 2000);
        const std::string picture = std::string(getenv("TEMP") ? getenv("TEMP") : ".") + "\\" + name;
        return CaptureSurface(Surface(), picture, colour);
    }

    // The picture's box of the draw type in the surface's device units.
    RECT PictureBox(const DesignSettings* s, int drawType) {
        RECT r = {};
        EXPECT_TRUE(TracePictureRect(s, drawType, &r));
        HDC dc = GetDC(Surface());
        LPtoDP(dc, reinterpret_cast<POINT*>(&r), 2);
        ReleaseDC(Surface(), dc);
        return r;
    }

    std::string floorPicture_;
    std::string frontPicture_;
};

} // namespace

TEST_F(TraceImageTest, EachPictureShowsOnlyInItsOwnTwoDViewAndIsReadOncePerSwitch) {
    DesignSettings* s = CurrentSettings();
    ASSERT_NE(s, nullptr);
    lstrcpynA(s->traceImagePathFloor, floorPicture_.c_str(), kTraceImagePathSize);
    s->traceImageVisible[0] = 1;
    s->traceImageSize[0] = 4.0f; // feet
    s->traceImageSize[1] = 3.0f;
    Post({IDM_WS_WIREFRAME, IDM_WS_VIEW_TOP});
    const int floorPixels = Shown(kFloorColour, "workshop_trace_top.bmp");
    EXPECT_GT(floorPixels, 2000);
    const int reads = TracePictureReads();
    EXPECT_EQ(Shown(kFloorColour), floorPixels) << "the same picture again";
    EXPECT_EQ(TracePictureReads(), reads) << "a repaint reads nothing again";

    // Centred on the origin, 4 by 3 feet: its box of window points.
    RECT r = PictureBox(s, kTraceFloor);
    const POINT centre = ClientOf(0.0f, 0.0f, 0.0f);
    EXPECT_NEAR((r.left + r.right) / 2.0, centre.x, 1.5);
    EXPECT_NEAR((r.top + r.bottom) / 2.0, centre.y, 1.5);
    EXPECT_NEAR(static_cast<double>(r.right - r.left) / (r.bottom - r.top), 4.0 / 3.0, 0.02);

    // The front view shows the front grid's picture, standing on the floor, and not the floor's.
    lstrcpynA(s->traceImagePathFront, frontPicture_.c_str(), kTraceImagePathSize);
    s->traceImageVisible[1] = 1;
    Post({IDM_WS_VIEW_FRONT});
    EXPECT_EQ(Shown(kFloorColour), 0);
    EXPECT_GT(Shown(kFrontColour, "workshop_trace_front.bmp"), 1000);
    r = PictureBox(s, kTraceFront);
    EXPECT_NEAR(r.bottom, ClientOf(0.0f, 0.0f, 0.0f).y, 1.5) << "its lower edge on the floor";
    Post({IDM_WS_VIEW_TOP});
    EXPECT_GT(Shown(kFloorColour), 2000);
    EXPECT_EQ(TracePictureReads(), reads + 2) << "two pictures in turn: each switch reads anew";

    // The left view has no picture of its own; the free 3D view and the pictures' switch show none.
    Post({IDM_WS_VIEW_LEFT});
    EXPECT_EQ(Shown(kFloorColour) + Shown(kFrontColour), 0);
    Post({IDM_WS_RESET_VIEW});
    EXPECT_EQ(Shown(kFloorColour) + Shown(kFrontColour), 0);
    Post({IDM_WS_VIEW_TOP});
    s->traceImageVisible[0] = 0;
    EXPECT_EQ(Shown(kFloorColour), 0);
}

TEST_F(TraceImageTest, APictureGoneFromItsFolderSwitchesItsGridOffAndOffersTheDialog) {
    DesignSettings* s = CurrentSettings();
    ASSERT_NE(s, nullptr);
    const std::string gone = folder_ + "\\gone.bmp";
    lstrcpynA(s->traceImagePathFloor, gone.c_str(), kTraceImagePathSize);
    s->traceImageVisible[0] = 1;
    MessageBoxScript boxes;
    boxes.AnswerAllWith(IDNO);
    Post({IDM_WS_WIREFRAME, IDM_WS_VIEW_TOP});
    Shown(kFloorColour);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text,
              "The Drevel image file associated with this design was not found.  The file was either deleted or has "
              "been moved to a different directory location.  Would you like to load a new Trace image file?");
    EXPECT_EQ(boxes.Shown()[0].type, static_cast<UINT>(MB_TASKMODAL | MB_ICONQUESTION | MB_YESNO));
    EXPECT_EQ(s->traceImageVisible[0], 0) << "switched off before asking";
    Shown(kFloorColour);
    EXPECT_EQ(boxes.Shown().size(), 1u) << "asked once";

    // Yes opens the dialog.
    s->traceImageVisible[0] = 1;
    boxes.AnswerAllWith(IDYES);
    DialogScript dialogs;
    dialogs.Fill({}, {}, IDCANCEL);
    Shown(kFloorColour);
    PumpMessagesUntilIdle(20, 2000);
    ASSERT_EQ(dialogs.Opened().size(), 1u);
    EXPECT_EQ(dialogs.Opened()[0], "Image Trace Properties");
}

namespace {

std::string g_chosen;
int g_choices = 0;
std::string g_filter;

bool ChoosePicture(bool, OPENFILENAMEA* record) {
    g_choices++;
    g_filter = record->lpstrFilter ? record->lpstrFilter + strlen(record->lpstrFilter) + 1 : "";
    lstrcpynA(record->lpstrFile, g_chosen.c_str(), record->nMaxFile);
    return true;
}

} // namespace

TEST_F(TraceImageTest, TheDialogRefusesASizeOfZeroAndCancelPutsBackAChosenPath) {
    DesignSettings* s = CurrentSettings();
    ASSERT_NE(s, nullptr);
    char* keptShared = g_App.sharedDataFolder;
    std::string shared = folder_;
    g_App.sharedDataFolder = &shared[0];
    lstrcpynA(s->traceImagePathFloor, floorPicture_.c_str(), kTraceImagePathSize);
    s->displayPrecision = kPrecisionTwoDecimals; // sizes typed in decimal feet
    MessageBoxScript boxes;
    boxes.AnswerAllWith(IDOK);
    g_chosen = frontPicture_;
    g_choices = 0;
    FileDialogHook keptHook = SetFileDialogHook(ChoosePicture);
    {
        // "Set Image..." on the floor grid, then Cancel.
        DialogScript dialogs;
        dialogs.Fill({}, {}, IDC_WS_TRACE_FLOOR_SET);
        Post({IDM_WS_IMAGE_TRACE_PROPERTIES});
        ASSERT_EQ(dialogs.Opened().size(), 1u);
        EXPECT_EQ(dialogs.StayedOpen(), 1);
    }
    EXPECT_EQ(g_choices, 1);
    EXPECT_EQ(g_filter, "*.BMP;*.QTX");
    EXPECT_STREQ(s->traceImagePathFloor, floorPicture_.c_str()) << "Cancel puts the path back";
    {
        DialogScript dialogs;
        dialogs.Fill({{IDC_WS_TRACE_FRONT_WIDTH, "0"}});
        Post({IDM_WS_IMAGE_TRACE_PROPERTIES});
        EXPECT_EQ(dialogs.StayedOpen(), 1);
    }
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, "Please re-enter the values for Size (value must be be greate than 0).");
    {
        DialogScript dialogs;
        // The refused size stays stored, as the dialog leaves what it took: it is typed again.
        dialogs.Fill({{IDC_WS_TRACE_FRONT_WIDTH, "6"}, {IDC_WS_TRACE_SIDE_WIDTH, "12"}, {IDC_WS_TRACE_SIDE_HEIGHT, "7.5"}},
                     {IDC_WS_TRACE_SIDE_VISIBLE});
        Post({IDM_WS_IMAGE_TRACE_PROPERTIES});
        EXPECT_EQ(dialogs.StayedOpen(), 0);
        ASSERT_EQ(dialogs.Shown().size(), 1u);
        EXPECT_EQ(dialogs.Shown()[0][0].second, "0.00'");
    }
    EXPECT_FLOAT_EQ(s->traceImageSize[2], 6.0f);
    EXPECT_FLOAT_EQ(s->traceImageSize[4], 12.0f);
    EXPECT_FLOAT_EQ(s->traceImageSize[5], 7.5f);
    EXPECT_EQ(s->traceImageVisible[2], 1);
    EXPECT_EQ(s->traceImageVisible[0], 0);

    // Without the shared data folder the dialog edits nothing but still closes.
    g_App.sharedDataFolder = nullptr;
    {
        DialogScript dialogs;
        dialogs.Fill({{IDC_WS_TRACE_SIDE_WIDTH, "0"}});
        Post({IDM_WS_IMAGE_TRACE_PROPERTIES});
        EXPECT_EQ(dialogs.StayedOpen(), 0);
    }
    EXPECT_FLOAT_EQ(s->traceImageSize[4], 12.0f);
    SetFileDialogHook(keptHook);
    g_App.sharedDataFolder = keptShared;
}

} // namespace workshop_test
