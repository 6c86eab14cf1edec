// The hourly lighting graphs: hour labels, the curve's wrap past midnight, and the handles that
// dragging finds by their red pixels, also found by their boxes alone.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/records/sun_settings.h"
#include "io/sun_position.h"
#include "plan/dialogs/lighting_graphs.h"
#include "support/test_design.h"

namespace {

// Feeds plain tables of hourly values to the graph helpers, then drives the whole lighting dialog
// with posted mouse messages. All the geometry rests on one mapping: hour h stands at x = 46 + 21
// * h, and a value v stands v pixels above the panel's base. The dialog test and its hook share
// g_lightingButton, which has to be set before the dialog opens. The hook queues a drag, checks a
// box and queues the closing button, and the test then reads the design's sun record to see what
// was kept.
TEST(LightingGraphsTest, HourLabelsSitUnderTheirHours) {
    char text[200];
    FormatHourLabels(true, text, sizeof text);
    EXPECT_EQ("12AM  1     2     3      4     5      6     7     8     9     10    11 12PM  1      2     3     4     5"
              "      6     7      8     9     10    11",
              std::string(text));
    FormatHourLabels(false, text, sizeof text);
    EXPECT_EQ("   0     1     2     3      4     5      6     7     8      9    10    11   12    13    14   15    16"
              "    17    18   19    20    21   22    23",
              std::string(text));
    // Ten bytes hold nine characters and the terminator: "12AM", two spaces, "1" and two more
    // spaces.
    char small[10];
    FormatHourLabels(true, small, sizeof small);
    EXPECT_STREQ("12AM  1  ", small) << "cut to the buffer";
}

TEST(LightingGraphsTest, TheTimeFormatsLastHourLetterChoosesTheLabels) {
    struct Case {
        const char* format;
        // With no h or H in the format, as in "mm:ss", the answer is the current setting.
        // Otherwise the last hour letter decides, even one inside quotes: "H 'h' mm" gives
        // twelve-hour labels. The first two cases pass a current setting opposite to the expected
        // answer, so merely returning it would fail.
        bool current, twelveHour;
    } cases[] = {
        {"h:mm:ss tt", false, true}, {"HH:mm:ss", true, false}, {"H 'h' mm", true, true},
        {"h 'H' mm", false, false},  {"mm:ss", true, true},     {"mm:ss", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.twelveHour, TwelveHourLabelsFor(c.format, c.current)) << c.format;
    }
}

TEST(LightingGraphsTest, TheCurveWrapsHalfwayTowardsMidnight) {
    int16_t table[kSunHours] = {};
    const int base = GetLightingPanel(1).base;
    table[0] = 20;
    EXPECT_EQ(base - 10, GraphWrapY(base, table));
    table[0] = 0;
    table[23] = 15;
    // The height is hour 23's value plus half the step to hour 0, and the half loses its fraction:
    // (0 - 15) / 2 is -7, so the curve stands 8 above the base. A plain average, (0 + 15) / 2,
    // would give 7.
    EXPECT_EQ(base - 15 + 7, GraphWrapY(base, table)) << "truncated toward zero";
    table[0] = 30;
    // Here the step is upward: (30 - 15) / 2 is 7, so the height is 22.
    EXPECT_EQ(base - 15 - 7, GraphWrapY(base, table));
}

// The red pixels a painted panel holds are exactly the handle boxes, and a point finds the hour
// of the box it lies in at any screen depth.
TEST(LightingGraphsTest, HandlesArePaintedWhereTheirBoxesLie) {
    int16_t table[kSunHours];
    SetDefaultDaylightCurve(table);
    table[12] = 100;
    table[13] = 99;   // neighbouring handles one pixel apart in height
    const LightingPanel& panel = GetLightingPanel(0);

    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    BITMAPINFO info = {};
    // The negative height makes the bitmap top-down, so row 0 is the top row as in the panel's
    // coordinates. At 32 bits a pixel the rows have no padding, which lets a pixel be read at y *
    // 560 + x.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), 560, -440, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    ReleaseDC(nullptr, screen);
    ASSERT_NE(nullptr, bitmap);
    HGDIOBJ old = SelectObject(dc, bitmap);
    DrawLightingGraph(dc, table, panel.box, panel.base, "Scene Brightness", "Bright", "Dark", true);
    // GDI may batch its drawing, so the batch must be flushed before the bitmap's memory is read
    // directly.
    GdiFlush();

    int red = 0;
    for (int y = panel.box.top; y < panel.box.bottom; y++) {
        for (int x = panel.box.left; x < panel.box.right; x++) {
            // The mask drops the unused top byte. Blue is the lowest byte in this layout, so pure
            // red reads as 0xFF0000.
            const uint32_t pixel = static_cast<const uint32_t*>(bits)[y * 560 + x] & 0xFFFFFF;
            const int hour = GraphHandleAt(panel.base, table, {x, y});
            if (pixel == 0xFF0000) {
                red++;
                ASSERT_GE(hour, 0) << x << "," << y;
            } else {
                ASSERT_EQ(-1, hour) << x << "," << y;
            }
        }
    }
    // Each handle is a 3 by 3 box. The total would fall short if a handle were cut off by the
    // panel or painted over by the curve.
    EXPECT_EQ(kSunHours * 9, red);
    EXPECT_EQ(12, GraphHandleAt(panel.base, table, {46 + 21 * 12, panel.base - 100}));
    // Hour 13 is centred on x = 319, so one pixel off the centre is still inside its box and two
    // pixels off is outside.
    EXPECT_EQ(13, GraphHandleAt(panel.base, table, {46 + 21 * 13 + 1, panel.base - 99 + 1}));
    EXPECT_EQ(-1, GraphHandleAt(panel.base, table, {46 + 21 * 13 + 2, panel.base - 99}));
    // A bitmap cannot be deleted while it is selected into a device context, so the old one goes
    // back first.
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
}

class LightingDialogTest : public DesignTest {};

LRESULT CALLBACK DragAndConfirm(int code, WPARAM wParam, LPARAM lParam);
int g_lightingButton;

TEST_F(LightingDialogTest, OkKeepsTheDraggedGraphsAndMarksTheDesignChanged) {
    for (int button : {IDCANCEL, IDOK}) {
        // Each pass starts from the same curves and cleared flags, so the OK pass owes nothing to
        // the Cancel pass before it.
        SetDefaultDaylightCurve(doc_.sun.hourlyBrightness);
        SetDefaultDaylightCurve(doc_.sun.hourlyContrast);
        SetDefaultShadingCurve(doc_.sun.hourlyShading);
        doc_.sun.lightingFollowsGraphs = 0;
        g_App.designModified = 0;
        g_lightingButton = button;
        // This hook type runs after the window procedure has handled a message, so the dialog has
        // finished its own setup when the hook acts.
        HHOOK hook = SetWindowsHookExA(WH_CALLWNDPROCRET, DragAndConfirm, nullptr, GetCurrentThreadId());
        const INT_PTR result = DialogBoxParamA(GetModuleHandleA(nullptr), "GSP_LIGHTING", nullptr, SunLightingDlgProc, 0);
        UnhookWindowsHookEx(hook);
        EXPECT_EQ(button, result);
        // Hour 6 of the shading graph dragged above the top: held to 100.
        EXPECT_EQ(button == IDOK ? 100 : 50, doc_.sun.hourlyShading[6]) << button;
        // The next hour keeps its 50, which shows that the drag moves a single handle.
        EXPECT_EQ(50, doc_.sun.hourlyShading[7]) << button;
        EXPECT_EQ(button == IDOK ? 1 : 0, doc_.sun.lightingFollowsGraphs) << button;
        EXPECT_EQ(button == IDOK ? 1 : 0, g_App.designModified) << button;
    }
}

LRESULT CALLBACK DragAndConfirm(int code, WPARAM wParam, LPARAM lParam) {
    const auto* call = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (code == HC_ACTION && call->message == WM_INITDIALOG) {
        HWND dialog = call->hwnd;
        const LightingPanel& panel = GetLightingPanel(2);
        ShowWindow(dialog, SW_SHOW);
        // Paints the graphs at once, before any of the mouse messages queued below is handled.
        UpdateWindow(dialog);
        const LPARAM handle = MAKELPARAM(46 + 21 * 6, panel.base - 50);
        // 140 above the base is 40 past the graph's top value of 100.
        const LPARAM above = MAKELPARAM(46 + 21 * 6, panel.base - 140);
        // Posted messages wait until the dialog's own message loop runs and then arrive in this
        // order, so the drag is complete before the button closes the dialog.
        PostMessageA(dialog, WM_LBUTTONDOWN, MK_LBUTTON, handle);
        PostMessageA(dialog, WM_MOUSEMOVE, MK_LBUTTON, above);
        PostMessageA(dialog, WM_LBUTTONUP, 0, above);
        // Sent rather than posted, so the box is checked before the queued button arrives.
        // BM_SETCHECK raises no click notification, so the dialog has to read the state from the
        // control.
        SendDlgItemMessageA(dialog, 11, BM_SETCHECK, BST_CHECKED, 0);
        PostMessageA(dialog, WM_COMMAND, g_lightingButton, 0);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

} // namespace
