// The true-north dialog: the scroll bar's steps, OK and Cancel, the wheel, and the compass drawn for
// an angle.
#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <string>

#include "core/app/app_state.h"
#include "core/ids/command_ids.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "design_run_test.h"
#include "dialog_driver.h"
#include "shell/true_north.h"
#include "support/test_canvas.h"

namespace {

TEST(TrueNorth, TheScrollBarStepsStayWithinAFullTurn) {
    const struct {
        float angle;
        int code, thumb;
        float after;
    } kCases[] = {
        {357, SB_PAGERIGHT, 0, 360}, {357, SB_LINERIGHT, 0, 358}, {3, SB_PAGELEFT, 0, 0},
        {0, SB_LINELEFT, 0, 0},      {200, SB_THUMBTRACK, 45, 45}, {200, SB_THUMBTRACK, 400, 360},
        {200, SB_ENDSCROLL, 0, 200}, {360, SB_PAGERIGHT, 0, 360},
    };
    for (const auto& c : kCases) {
        EXPECT_FLOAT_EQ(c.after, ScrolledNorthAngle(c.angle, c.code, c.thumb)) << c.angle << ", code " << c.code;
    }
}

bool IsRed(COLORREF c) {
    return GetRValue(c) > 200 && GetGValue(c) < 60 && GetBValue(c) < 60;
}

bool IsBlack(COLORREF c) {
    return GetRValue(c) < 60 && GetGValue(c) < 60 && GetBValue(c) < 60;
}

// A point `radius` from the compass centre in the compass direction (0 right, 90 up).
POINT Along(double degrees, double radius) {
    const double r = degrees * 3.14159265358979323846 / 180.0;
    // Screen rows grow downwards, so the sine is subtracted: 90 degrees and radius 30 give the
    // point 30 pixels above the centre.
    return {static_cast<LONG>(std::lround(kCompassCentre.x + radius * std::cos(r))),
            static_cast<LONG>(std::lround(kCompassCentre.y - radius * std::sin(r)))};
}

TEST(TrueNorth, TheRedNeedlePointsToNorthAsTheAngleTurnsIt) {
    TestCanvas canvas(kCompassAreaWidth, kCompassAreaHeight);
    const struct {
        float angle;
        // The needle turns clockwise as the angle grows, so this is 90 less the angle.
        double north;   // where the red needle points, in compass degrees
    } kCases[] = {{0, 90}, {90, 0}, {45, 45}};
    for (const auto& c : kCases) {
        // All cases draw on the same canvas, so each drawing has to cover the one before. In the
        // second case the side checked below is at 90 degrees, just where the first case had its
        // red needle.
        DrawCompass(canvas.dc(), c.angle);
        for (double r : {30.0, 60.0, 90.0}) {
            const POINT north = Along(c.north, r), south = Along(c.north + 180, r);
            EXPECT_TRUE(IsRed(canvas.At(north.x, north.y))) << c.angle << " at " << r;
            EXPECT_TRUE(IsBlack(canvas.At(south.x, south.y))) << c.angle << " at " << r;
            const POINT side = Along(c.north + 90, r);
            EXPECT_EQ(RGB(255, 255, 255), canvas.At(side.x, side.y)) << c.angle << " at " << r;
        }
    }
    // The rose itself is white inside the button face.
    EXPECT_EQ(RGB(255, 255, 255), canvas.At(140, 200));
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), canvas.At(5, 5));
}

class TrueNorthDialogTest : public DesignRunTest {
protected:
    static void Scroll(HWND dialog, int code) {
        // A scroll bar control reports to its parent with its own handle in lParam. Only the
        // report is sent here, so the dialog itself has to move the bar.
        SendMessageA(dialog, WM_HSCROLL, MAKEWPARAM(code, 0),
                     reinterpret_cast<LPARAM>(GetDlgItem(dialog, kTrueNorthScrollBarId)));
    }
    static std::string Text(HWND dialog) {
        char text[128] = "";
        GetDlgItemTextA(dialog, kTrueNorthTextId, text, sizeof text);
        return text;
    }
};

TEST_F(TrueNorthDialogTest, OkStoresTheAngleAndCancelKeepsIt) {
    DesignSettings* s = g_App.currentDocument->settings;
    s->NorthAngle = 357.0f;
    DialogDriver driver;
    int position = -1;
    std::string shown;
    driver.Expect("True North Angle", [&](HWND dialog) {
        Scroll(dialog, SB_PAGERIGHT);
        position = GetScrollPos(GetDlgItem(dialog, kTrueNorthScrollBarId), SB_CTL);
        // Any pending paint runs now, before the text is read.
        UpdateWindow(dialog);
        shown = Text(dialog);
        // Posted, not sent, so that the callback finishes before the dialog handles OK.
        PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    });
    Command(IDM_3D_SET_TRUE_NORTH_ANGLE);
    EXPECT_EQ(360, position);
    EXPECT_EQ(0u, shown.find("North Angle: 360")) << shown;
    EXPECT_EQ('\xB0', shown.back()) << shown;
    // The full turn is stored as 360 and not turned into 0.
    EXPECT_FLOAT_EQ(360.0f, s->NorthAngle);

    int afterOutside = -1, afterInside = -1;
    driver.Expect("True North Angle", [&](HWND dialog) {
        HWND bar = GetDlgItem(dialog, kTrueNorthScrollBarId);
        Scroll(dialog, SB_PAGELEFT);
        Scroll(dialog, SB_LINELEFT);
        // The dialog opens at the stored 360; a page and a line to the left make 360 - 5 - 1 =
        // 354.
        position = GetScrollPos(bar, SB_CTL);
        // Two wheel notches: with the cursor outside the dialog nothing changes, inside two degrees.
        RECT window;
        GetWindowRect(dialog, &window);
        // A wheel message carries screen coordinates, unlike the other mouse messages, so the
        // window rectangle is used as it is. 240 is twice WHEEL_DELTA.
        SendMessageA(dialog, WM_MOUSEWHEEL, MAKEWPARAM(0, 240), MAKELPARAM(window.right + 20, window.bottom + 20));
        afterOutside = GetScrollPos(bar, SB_CTL);
        SendMessageA(dialog, WM_MOUSEWHEEL, MAKEWPARAM(0, 240), MAKELPARAM(window.left + 20, window.top + 20));
        afterInside = GetScrollPos(bar, SB_CTL);
        PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    Command(IDM_3D_SET_TRUE_NORTH_ANGLE);
    EXPECT_EQ(354, position);
    EXPECT_EQ(354, afterOutside);
    EXPECT_EQ(356, afterInside);
    // The bar stood at 356 when Cancel came, and the 360 from the first run remains.
    EXPECT_FLOAT_EQ(360.0f, s->NorthAngle);
}

} // namespace
