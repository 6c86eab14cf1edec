// The Options menu's settings dialogs in the running frame, filled by a script as a user types:
// the grid spacing with its refusals and what a saved object file then holds, the zoom's limits,
// the undo levels, the arrows of the spin fields that wrap round, and the 3D lighting.
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "core/app/app_state.h"
#include "core/win32/common_choosers.h"
#include "support/dialog_script.h"
#include "support/message_box_script.h"
#include "support/test_files.h"
#include "workshop/app/workshop_ids.h"
#include "workshop/app/workshop_state.h"
#include "workshop/commands/edit_dialogs.h"
#include "workshop/commands/settings_dialogs.h"
#include "workshop/files/undo_ring.h"
#include "workshop/model/document.h"
#include "workshop/settings/settings_record.h"
#include "workshop_run_fixture.h"

using namespace workshop;

namespace workshop_test {

namespace {

// Checks dialogs from the outside: most tests queue answers in a DialogScript, send menu commands
// through Post, and then read what the dialog left in the design's settings, the undo caption or
// the global state. The script has to exist before Post, because the dialog is filled and closed
// while Post runs. A MessageBoxScript records refusals and questions alongside it, and its list
// grows over the whole test while each DialogScript starts empty. The range check and the scroll
// messages skip the menu: they call the function directly or send messages to a dialog created
// without a modal loop.
constexpr size_t kSettingsInFile = 4 + 2 + 4; // version, sub-version, block length

// Copies the bytes instead of casting the pointer, since the offset need not be aligned for a
// float. A file too short to hold the value gives 0, which fails a comparison with 20 rather than
// reading past the end.
float FloatAt(const std::string& bytes, size_t offset) {
    float value = 0.0f;
    if (offset + sizeof value <= bytes.size()) {
        memcpy(&value, bytes.data() + offset, sizeof value);
    }
    return value;
}

} // namespace

// Runs the same command twice, first refused and then accepted, so the values read after the save
// can only come from the second dialog.
TEST_F(WorkshopRunTest, GridSpacingRefusesA300FootGridThenTakes20AndTheSavedFileHoldsIt) {
    CurrentSettings()->displayPrecision = kPrecisionTwoDecimals; // lengths typed in decimal feet
    const std::string path = folder_ + "\\grid.qob";
    // The document gets its path before the save, so that the save command writes the file that is
    // read back below.
    SetDocumentPath(CurrentDocument, path.c_str());
    MessageBoxScript boxes;
    boxes.AnswerAllWith(IDOK);
    {
        // The script lives in its own block: it is gone before the second one is set up, and the
        // counts below belong to one dialog.
        DialogScript dialogs;
        dialogs.Fill({{IDC_WS_GRID_WIDTH, "300"}});
        Post({IDM_WS_GRID_PROPERTIES});
        ASSERT_EQ(dialogs.Opened().size(), 1u);
        EXPECT_EQ(dialogs.Opened()[0], "Grid Spacing");
        EXPECT_EQ(dialogs.StayedOpen(), 1) << "the refused width keeps the dialog open";
    }
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text,
              "Please re-enter the values for Grid Size (value must be no less than 1', and may not exceed 250').");
    EXPECT_EQ(boxes.Shown()[0].type, static_cast<UINT>(MB_TASKMODAL | MB_ICONINFORMATION));

    {
        DialogScript dialogs;
        dialogs.Fill({{IDC_WS_GRID_WIDTH, "20"}});
        boxes.AnswerAllWith(IDNO); // no 2D profile made on saving
        Post({IDM_WS_GRID_PROPERTIES});
        EXPECT_EQ(dialogs.StayedOpen(), 0);
    }
    Post({IDM_WS_SAVE});
    const DesignSettings* s = CurrentSettings();
    ASSERT_NE(s, nullptr);
    EXPECT_FLOAT_EQ(s->gridWidth, 20.0f);
    // The bounds are in points at 72 to the foot: 20 feet wide, half is 10 feet, and 10 * 72 = 720
    // on either side of the origin.
    EXPECT_FLOAT_EQ(s->workspaceBounds[1], -720.0f) << "the left edge, half of 20 feet in points";
    EXPECT_FLOAT_EQ(s->workspaceBounds[4], 720.0f);
    EXPECT_FLOAT_EQ(s->gridPlanePosition[0], 720.0f) << "the side grid at the right edge";
    const std::string saved = ReadFileBytes(path);
    // The width lies 732 bytes into the settings block, which follows 10 bytes of header, so bytes
    // 742 to 745 of the file are read. A change to the layout of the settings record ahead of the
    // width breaks this check.
    EXPECT_FLOAT_EQ(FloatAt(saved, kSettingsInFile + 732), 20.0f);
    char caption[80];
    UndoMenuText(caption, sizeof caption);
    EXPECT_STREQ(caption, "&Undo Grid Properties\tCtrl+Z");
}

// Separates two treatments of bad input: zero or negative values bring a message and keep the
// dialog open, while spacings that are too large are replaced by a default without a message.
TEST_F(WorkshopRunTest, GridSpacingRefusesSpacingsAndNudgesOfZeroAndFallsBackFromOversizedOnes) {
    MessageBoxScript boxes;
    boxes.AnswerAllWith(IDOK);
    DesignSettings* s = CurrentSettings();
    ASSERT_NE(s, nullptr);
    s->displayPrecision = kPrecisionTwoDecimals; // lengths typed in decimal feet
    const float keptGridline = s->gridlineSpacingH;
    {
        DialogScript dialogs;
        // Each Fill serves one dialog, in order, so the three commands posted together meet the
        // three bad values one at a time and the messages come in the same order.
        dialogs.Fill({{IDC_WS_GRID_GRIDLINE_H, "0"}});
        dialogs.Fill({{IDC_WS_GRID_SNAP_V, "0"}});
        dialogs.Fill({{IDC_WS_GRID_NUDGE_DISTANCE_2, "-1"}});
        Post({IDM_WS_GRID_PROPERTIES, IDM_WS_GRID_PROPERTIES, IDM_WS_GRID_PROPERTIES});
        EXPECT_EQ(dialogs.StayedOpen(), 3);
    }
    ASSERT_EQ(boxes.Shown().size(), 3u);
    EXPECT_EQ(boxes.Shown()[0].text, "Please re-enter the values for Gridline Spacing (value must be greater than 0).");
    EXPECT_EQ(boxes.Shown()[1].text, "Please re-enter the values for Snap Grid Spacing (value must be greater than 0).");
    EXPECT_EQ(boxes.Shown()[2].text, "Please re-enter the values for Nudge Distance (value must be greater than 0).");
    // Compared exactly, not as a near float: a refused dialog must leave the setting untouched.
    EXPECT_EQ(s->gridlineSpacingH, keptGridline);

    {
        DialogScript dialogs;
        // The first list types into fields and the second clicks controls. Here 600 and 501 are
        // too large and fall back to 1 and 0.25, while the third nudge distance is both typed and
        // selected.
        dialogs.Fill({{IDC_WS_GRID_GRIDLINE_H, "600"},
                      {IDC_WS_GRID_SNAP_H, "501"},
                      {IDC_WS_GRID_NUDGE_DISTANCE_3, "2"}},
                     {IDC_WS_GRID_NUDGE_3});
        Post({IDM_WS_GRID_PROPERTIES});
    }
    // Still the three messages from the first block, so the oversized spacings were replaced
    // silently.
    EXPECT_EQ(boxes.Shown().size(), 3u);
    EXPECT_FLOAT_EQ(s->gridlineSpacingH, 1.0f);
    EXPECT_FLOAT_EQ(s->snapSpacingH, 0.25f);
    EXPECT_EQ(s->activeNudge, 3);
    EXPECT_FLOAT_EQ(s->nudgeDistance3, 2.0f);
    EXPECT_FLOAT_EQ(s->nudgeDistance, 2.0f) << "the nudge follows the chosen distance";
}

// Calls the range check without a dialog. Feet must lie within 1 to 250; metric sizes are in
// decimetres, so 10 to 250 stands for 1 to 25 metres, and 251 (25.1 m) is refused.
TEST(WorkshopGridSize, RangeFollowsTheUnitsAndThePrecision) {
    struct Case {
        bool metric;
        int16_t precision;
        float size; // display units: feet, or decimetres in metric designs
        // True when a message comes back. A size turned down without a word has this false and the
        // next field true, as in the last row.
        bool refused;
        bool silent;
    } const cases[] = {
        {false, kPrecisionTwoDecimals, 300.0f, true, false},
        {false, kPrecisionTwoDecimals, 250.0f, false, false},
        {false, kPrecisionFeetInches, 0.5f, true, false},
        {false, kPrecisionWhole, 1.0f, false, false},
        {true, kPrecisionOneDecimal, 9.0f, true, false},    // 0.9 m
        {true, kPrecisionOneDecimal, 10.0f, false, false},  // 1 m
        {true, kPrecisionFourDecimals, 251.0f, true, false},
        {true, kPrecisionDecimalInches, 300.0f, true, false}, // an inch precision takes the feet range
        {true, kPrecisionWhole, 300.0f, false, false},        // no range for whole metric units
        {true, kPrecisionWhole, 0.5f, false, true},           // below one unit: refused without a word
    };
    // The unit choice is global, so it is kept here and put back after the loop for the tests that
    // follow.
    const bool keptMetric = g_Workshop.UseMetricUnits;
    for (const Case& c : cases) {
        g_Workshop.UseMetricUnits = c.metric;
        DesignSettings* s = CreateViewSettings();
        ASSERT_NE(s, nullptr);
        s->displayPrecision = c.precision;
        // Only the middle size varies. The outer two are 10 feet or 100 decimetres (10 m), well
        // inside either range, so a refusal can only be due to the size under test.
        const float sizes[3] = {c.metric ? 100.0f : 10.0f, c.size, c.metric ? 100.0f : 10.0f};
        bool silent = false;
        const char* refusal = GridSizeRefusal(s, sizes, &silent);
        EXPECT_EQ(refusal != nullptr, c.refused) << c.metric << " " << c.precision << " " << c.size;
        EXPECT_EQ(silent, c.silent) << c.metric << " " << c.precision << " " << c.size;
        if (refusal) {
            // Relies on the order of the precision constants: those up to four decimals name the
            // metric limit, while inch precisions after them name the feet limit even in a metric
            // design.
            EXPECT_NE(strstr(refusal, c.metric && c.precision <= kPrecisionFourDecimals ? "25 meters" : "250'"), nullptr)
                << refusal;
        }
        FreeViewSettings(s);
    }
    g_Workshop.UseMetricUnits = keptMetric;
}

// The typed percentage is divided by 100 and then clamped: 3 would be 0.03 and becomes 0.05, 2000
// would be 20 and becomes 10, and 150 passes as 1.5.
TEST_F(WorkshopRunTest, SetZoomKeepsTheZoomWithinATwentiethAndTenTimes) {
    DesignSettings* s = CurrentSettings();
    ASSERT_NE(s, nullptr);
    struct Case {
        const char* typed;
        float zoom;
    } const cases[] = {{"3", 0.05f}, {"2000", 10.0f}, {"150", 1.5f}};
    // The order of the cases matters: the last one leaves the zoom at 1.5, which the dialog opened
    // after the loop must show.
    for (const Case& c : cases) {
        DialogScript dialogs;
        dialogs.Fill({{IDC_WS_ZOOM_PERCENT, c.typed}});
        Post({IDM_WS_SET_ZOOM});
        ASSERT_EQ(dialogs.Opened().size(), 1u);
        EXPECT_EQ(dialogs.Opened()[0], "Set Zoom");
        EXPECT_FLOAT_EQ(s->zoom, c.zoom) << c.typed;
    }
    DialogScript dialogs;
    dialogs.Fill({{IDC_WS_ZOOM_PERCENT, "40"}});
    Post({IDM_WS_SET_ZOOM});
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    // Shown holds the text a field had before the script typed over it: first dialog, first filled
    // field. That is why it reads 150 and not 40.
    EXPECT_EQ(dialogs.Shown()[0][0].second, "150") << "the zoom is shown as a whole percentage";
}

// Out-of-range counts are clamped without a refusal: 0 and -5 become 1, and 80 becomes 50.
TEST_F(WorkshopRunTest, UndoPreferencesKeepTheLevelsWithin1To50AndRestartTheRing) {
    MessageBoxScript boxes;
    boxes.AnswerAllWith(IDYES);
    struct Case {
        const char* typed;
        int levels;
    } const cases[] = {{"0", 1}, {"-5", 1}, {"80", 50}, {"12", 12}};
    for (const Case& c : cases) {
        DialogScript dialogs;
        dialogs.Fill({{IDC_WS_UNDO_LEVELS, c.typed}});
        Post({IDM_WS_UNDO_PREFERENCES});
        EXPECT_EQ(g_App.undoLevels, c.levels) << c.typed;
        // Checked after every case, including -5, where the count stays at 1 and no question is
        // asked.
        EXPECT_EQ(g_Undo.undoOldest, 1) << "the ring starts again";
        EXPECT_EQ(g_Undo.undoCurrent, 1);
    }
    EXPECT_EQ(boxes.Shown().size(), 3u) << "each change of the levels while undo stays on asks first (-5 after 0 is none)";

    // Undo turned off: the new count is taken without a question.
    DialogScript dialogs;
    // The second list clicks the control that turns undo off in the same dialog as the new count,
    // so the count of questions must stay at 3.
    dialogs.Fill({{IDC_WS_UNDO_LEVELS, "30"}}, {IDC_WS_UNDO_OFF});
    Post({IDM_WS_UNDO_PREFERENCES});
    EXPECT_EQ(boxes.Shown().size(), 3u);
    EXPECT_EQ(g_App.undoLevels, 30);
    EXPECT_EQ(g_App.undoDisabled, 1);
    // The flag is global, so undo is turned on again for later tests.
    g_App.undoDisabled = 0;
}

// SB_LINEUP raises the number and SB_LINEDOWN lowers it, the reverse of a scroll bar's position.
// Tension runs from 1 to 50 and the scroll step from 1 to 500; the case from 7 to 8 shows a plain
// step away from the ends.
TEST_F(WorkshopRunTest, SpinArrowsWrapRoundAtBothEnds) {
    struct Case {
        // Holds either a resource name or an integer id wrapped by MAKEINTRESOURCEA; the table
        // uses both kinds.
        LPCSTR dialog;
        DLGPROC procedure;
        int field;
        const char* start;
        int code;
        const char* shown;
    } const cases[] = {
        {IDD_WS_CURVE_TENSION, CurveTensionDialogProc, IDC_WS_TENSION_VALUE, "50", SB_LINEUP, "1"},
        {IDD_WS_CURVE_TENSION, CurveTensionDialogProc, IDC_WS_TENSION_VALUE, "1", SB_LINEDOWN, "50"},
        {IDD_WS_CURVE_TENSION, CurveTensionDialogProc, IDC_WS_TENSION_VALUE, "7", SB_LINEUP, "8"},
        {MAKEINTRESOURCEA(IDD_WS_SCROLL_STEP), ScrollStepDialogProc, IDC_WS_SCROLL_STEP_VALUE, "500", SB_LINEUP, "1"},
        {MAKEINTRESOURCEA(IDD_WS_SCROLL_STEP), ScrollStepDialogProc, IDC_WS_SCROLL_STEP_VALUE, "1", SB_LINEDOWN,
         "500"},
    };
    for (const Case& c : cases) {
        HWND dialog = CreateDialogParamA(g_App.resourceModule, c.dialog, frame_, c.procedure, 0);
        ASSERT_NE(dialog, nullptr);
        SetDlgItemTextA(dialog, c.field, c.start);
        // SendMessage returns only after the procedure has handled the arrow, so the field can be
        // read at once.
        SendMessageA(dialog, WM_VSCROLL, c.code, 0);
        char shown[16] = {};
        GetDlgItemTextA(dialog, c.field, shown, sizeof shown);
        EXPECT_STREQ(shown, c.shown) << c.start;
        // The dialog was created modeless, so it is ended with DestroyWindow and not EndDialog.
        DestroyWindow(dialog);
    }
}

// Uses the menu command for what OK stores, then a second dialog, never confirmed, for the
// movement of the brightness bar.
TEST_F(WorkshopRunTest, LightingSetsTheAnglesByTheDirectionAndTheBrightnessFromItsBar) {
    DesignSettings* s = CurrentSettings();
    ASSERT_NE(s, nullptr);
    s->lightBrightness = 1.5f;
    {
        DialogScript dialogs;
        // Nothing is typed; the control with id 12 is clicked, and the same number is then
        // expected as the stored direction.
        dialogs.Fill({}, {12});
        Post({IDM_WS_LIGHTING});
        ASSERT_EQ(dialogs.Opened().size(), 1u);
        EXPECT_EQ(dialogs.Opened()[0], "3D Lighting");
    }
    EXPECT_EQ(s->lightDirection, 12);
    EXPECT_FLOAT_EQ(s->lightAngleA, 90.0f);
    EXPECT_FLOAT_EQ(s->lightAngleB, 30.0f);
    // The brightness passes through a whole-number bar position on its way back, so this catches a
    // conversion that drifts each time the dialog is confirmed.
    EXPECT_FLOAT_EQ(s->lightBrightness, 1.5f) << "the untouched bar gives the brightness back";
    char caption[80];
    UndoMenuText(caption, sizeof caption);
    EXPECT_STREQ(caption, "&Undo Light Properties\tCtrl+Z");

    // The bar: arrows and pages step by one within 1..100, the thumb sets it.
    HWND dialog = CreateDialogParamA(g_App.resourceModule, MAKEINTRESOURCEA(IDD_WS_LIGHTING), frame_,
                                     LightingDialogProc, 0);
    ASSERT_NE(dialog, nullptr);
    HWND bar = GetDlgItem(dialog, IDC_WS_LIGHT_BRIGHTNESS);
    // The brightness is still 1.5 from the first part, which the bar shows as 50; the moves below
    // start from there.
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), 50);
    // Each move starts where the previous one ended: 50, 51, 50, 100, 100, 1, 1. The page right at
    // 100 and the arrow left at 1 show that the bar stops at its ends and does not wrap. For thumb
    // codes the high word carries the position.
    struct Move {
        WPARAM code;
        int position;
    } const moves[] = {{SB_LINERIGHT, 51},        {SB_PAGELEFT, 50},         {MAKEWPARAM(SB_THUMBTRACK, 100), 100},
                       {SB_PAGERIGHT, 100},       {MAKEWPARAM(SB_THUMBPOSITION, 1), 1}, {SB_LINELEFT, 1}};
    for (const Move& m : moves) {
        SendMessageA(dialog, WM_HSCROLL, m.code, reinterpret_cast<LPARAM>(bar));
        EXPECT_EQ(GetScrollPos(bar, SB_CTL), m.position) << LOWORD(m.code);
    }
    DestroyWindow(dialog);
}

// Counts are in cells, but the object stores points: 4 columns by 3 rows give (4 + 1) * (3 + 1) =
// 20 points.
TEST_F(WorkshopRunTest, GridPatchRefusesAnEmptyCountThenMakesThePatchAsOneUndoStep) {
    // The drawing plane decides which way the patch lies; the floor is chosen so that every point
    // can be checked for a height of 0.
    CurrentSettings()->drawingPlane = kFloorPlane;
    MessageBoxScript boxes;
    boxes.AnswerAllWith(IDOK);
    {
        DialogScript dialogs;
        dialogs.Fill({{IDC_WS_PATCH_COLUMNS, "0"}});
        Post({IDM_WS_GRID_PATCH});
        ASSERT_EQ(dialogs.Opened().size(), 1u);
        EXPECT_EQ(dialogs.Opened()[0], "Grid Patch");
        EXPECT_EQ(dialogs.StayedOpen(), 1);
    }
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, "Please re-enter the values for Size (value must be be greate than 0).");
    // The refused count must leave the layer empty, which also means the shape found further down
    // comes from the second dialog.
    EXPECT_EQ(CurrentDocument->CurrentLayer->firstShape, nullptr);
    {
        DialogScript dialogs;
        dialogs.Fill({{IDC_WS_PATCH_COLUMNS, "4"}, {IDC_WS_PATCH_ROWS, "3"}});
        Post({IDM_WS_GRID_PATCH});
        EXPECT_EQ(dialogs.StayedOpen(), 0);
        ASSERT_EQ(dialogs.Shown().size(), 1u);
        // The dialog starts from 5 by 5 cells.
        EXPECT_EQ(dialogs.Shown()[0][0].second, "5");
    }
    const workshop::PlanObject* patch = CurrentDocument->CurrentLayer->firstShape;
    ASSERT_NE(patch, nullptr);
    EXPECT_EQ(patch->pointRows, 4) << "three rows of cells, four rows of points";
    EXPECT_EQ(patch->pointCount, 20);
    // The limits start inverted, so the first point sets both of them.
    float lowest = 1e9f, highest = -1e9f;
    for (const workshop::PathPoint* p = patch->firstPoint; p; p = p->next) {
        EXPECT_FLOAT_EQ(p->y, 0.0f) << "flat on the floor grid";
        lowest = std::min(lowest, p->x);
        highest = std::max(highest, p->x);
    }
    EXPECT_FLOAT_EQ(lowest, -highest) << "centred on the origin";
    // A single undo has to remove the whole patch, which proves that its points were not recorded
    // as separate steps.
    Post({IDM_WS_UNDO});
    EXPECT_EQ(CurrentDocument->CurrentLayer->firstShape, nullptr);
}

namespace {

// Kept at namespace scope because the chooser hook is a plain function with nowhere to carry the
// test's own data; the test resets the count before use.
int g_colourChoices = 0;
COLORREF g_colourOffered = 0;

// Stands in for the system colour dialog. On entry rgbResult holds the colour offered, on return
// the one chosen, and TRUE reports that the user accepted it.
BOOL ChooseDarkBlue(CHOOSECOLORA* request) {
    g_colourChoices++;
    g_colourOffered = request->rgbResult;
    request->rgbResult = RGB(10, 20, 30);
    return TRUE;
}

} // namespace

TEST_F(WorkshopRunTest, CustomOptionsTakesItsChoicesAndCancelPutsBackAColourChangedAtOnce) {
    DesignSettings* s = CurrentSettings();
    ASSERT_NE(s, nullptr);
    // Set below the track bar's least value on purpose, to see it raised when the dialog opens.
    // The other settings start at values that the second dialog changes.
    s->curveSmoothness2D = 0;
    s->multigonSides = 6;
    s->pointHandles = 1;
    s->autoResetTools = 0;
    // A copy, not a reference, so it still holds the old colour after the dialog has changed the
    // setting.
    const RGB16 background = s->backgroundColour;
    g_colourChoices = 0;
    ColourChooserHook kept = SetColourChooserHook(ChooseDarkBlue);
    {
        // A click on the background swatch, then Cancel.
        DialogScript dialogs;
        // The third argument is the control clicked in place of OK. The swatch opens the chooser
        // but leaves the dialog open, to be cancelled afterwards.
        dialogs.Fill({}, {}, IDC_WS_OPTIONS_FIRST_SWATCH + 2);
        Post({IDM_WS_CUSTOM_OPTIONS});
        ASSERT_EQ(dialogs.Opened().size(), 1u);
        EXPECT_EQ(dialogs.Opened()[0], "Custom Options");
        EXPECT_EQ(dialogs.StayedOpen(), 1);
    }
    SetColourChooserHook(kept);
    EXPECT_EQ(g_colourChoices, 1);
    // Settings keep 16 bits per channel and the chooser takes 8. Dividing by 257 maps the full
    // range exactly, since 65535 / 257 = 255.
    EXPECT_EQ(g_colourOffered, RGB(background.Red / 257, background.Green / 257, background.Blue / 257));
    EXPECT_EQ(s->backgroundColour.Blue, background.Blue) << "Cancel puts the colour back";
    // This holds even though the dialog was cancelled: Cancel restores the colour but not the
    // raised smoothness.
    EXPECT_EQ(s->curveSmoothness2D, 2) << "raised to the track bar's least on opening";
    {
        DialogScript dialogs;
        // The auto-reset control toggles, so the click gives 1 only because the setting was put to
        // 0 at the start.
        dialogs.Fill({{IDC_WS_OPTIONS_MULTIGON_SIDES, "7"}}, {IDC_WS_OPTIONS_HANDLES_LARGE, IDC_WS_OPTIONS_AUTO_RESET});
        Post({IDM_WS_CUSTOM_OPTIONS});
        EXPECT_EQ(dialogs.StayedOpen(), 0);
        ASSERT_EQ(dialogs.Shown().size(), 1u);
        EXPECT_EQ(dialogs.Shown()[0][0].second, "6");
    }
    EXPECT_EQ(s->multigonSides, 7);
    EXPECT_EQ(s->pointHandles, 2);
    EXPECT_EQ(s->autoResetTools, 1);
    EXPECT_EQ(s->curveSmoothness2D, 2);
    char caption[80];
    UndoMenuText(caption, sizeof caption);
    EXPECT_STREQ(caption, "&Undo Custom Options\tCtrl+Z");
}

} // namespace workshop_test
