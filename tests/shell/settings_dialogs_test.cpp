// The settings, colour, tracing picture, alert and tool option dialogs on the running program:
// what each stores after OK, what Cancel keeps, their checks and limits.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>
#include <prsht.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/app/app_state.h"
#include "core/ids/command_ids.h"
#include "core/geometry/object_bounds.h"
#include "core/ids/object_kinds.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/measurement.h"
#include "core/units/plan_units.h"
#include "core/win32/common_choosers.h"
#include "design_run_test.h"
#include "dialog_driver.h"
#include "shell/address_commands.h"
#include "shell/alert_box_ids.h"
#include "shell/command_families.h"
#include "shell/preferences.h"
#include "shell/settings_dialog_ids.h"
#include "shell/settings_dialogs.h"
#include "shell/shell_windows.h"
#include "support/message_box_script.h"
#include "support/test_files.h"
#include "support/test_windows.h"
#include "tool_test_support.h"
#include "view3d/frame/frame_state.h"

namespace {

// Drives the settings dialogs of a running frame and compares what they leave in the design, the
// application globals and the undo step caption. Most tests create a dialog without its modal
// loop, fill and click its controls by message, then read the settings after OK or Cancel. The
// Grid Properties sheet and the alert box run modally, so their actions are queued beforehand and
// run from a timer or a dialog driver inside the modal loop. Hooks and scripts answer the colour,
// font, file and message boxes. The saved-settings tests also write the design to disk and read it
// back.
constexpr char kNegativeHeight[] =
    "Negative ceiling heights are not allowed.  The negative ceiling height will be converted to positive.";
constexpr char kInvalidHeight[] =
    "The ceiling height is not valid.  The ceiling height will be set to a reasonable value.";

// The colour chooser's answer: a colour, or a cancel when none is queued.
std::vector<COLORREF> g_colourAnswers;
// Takes the oldest answer off the queue, so a test that clicks two colour buttons queues two
// colours in click order. FALSE is what the system chooser returns for a cancel, and it leaves
// rgbResult untouched.
BOOL AnswerColour(CHOOSECOLORA* request) {
    if (g_colourAnswers.empty()) {
        return FALSE;
    }
    request->rgbResult = g_colourAnswers.front();
    g_colourAnswers.erase(g_colourAnswers.begin());
    return TRUE;
}

// The design's tension while the frame smooths, seen from a spy on the frame's procedure.
WNDPROC g_frameProc = nullptr;
// -1 means the smooth command has not reached the frame; a tension seen by the spy replaces it.
int g_tensionWhileSmoothing = -1;
// Reads the tension before passing the message on, because the dialog lends its value just for the
// length of the command. Forwarding through CallWindowProcA keeps the frame working while it is
// subclassed, and the command itself still runs.
LRESULT CALLBACK SpyOnSmoothing(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND && LOWORD(wParam) == IDM_SMOOTH_SELECTED_POINTS) {
        g_tensionWhileSmoothing = CurrentDesignSettings()->SmoothTension;
    }
    return CallWindowProcA(g_frameProc, window, message, wParam, lParam);
}

// A modal window found by a timer of its modal loop once it shows, by its caption: the Grid
// Properties sheet takes its caption only after it is activated, and a window is painted only
// after its activation.
std::function<void(HWND)> g_sheetAction;
// Set by ActWhenShown together with the action; an empty action means there is nothing left to do.
std::string g_sheetCaption;
// Runs from the message loop of the modal window, because the timer belongs to the thread and not
// to a window. "#32770" is the system's window class for dialogs. A tick that finds no visible
// window with the caption does nothing, and the next tick tries again.
void CALLBACK ActOnSheet(HWND, UINT, UINT_PTR timer, DWORD) {
    HWND sheet = FindWindowA("#32770", g_sheetCaption.c_str());
    if (sheet && IsWindowVisible(sheet) && g_sheetAction) {
        // The timer stops and the global action is emptied before the action runs. The action may
        // pump messages itself, and a further tick would otherwise run it a second time on the
        // same window. The emptied global also tells ActWhenShown that the action ran.
        KillTimer(nullptr, timer);
        auto action = g_sheetAction;
        g_sheetAction = nullptr;
        action(sheet);
    }
}

// Gives the tests a frame with a design, a scripted colour chooser and helpers that act on dialog
// controls by message. The hook is process-wide, so it is put back after each test.
class SettingsDialogsTest : public DesignRunTest {
protected:
    void SetUp() override {
        DesignRunTest::SetUp();
        LeaveQuickStart();
        previousChooser_ = SetColourChooserHook(AnswerColour);
        // The queue is a global and outlives a test, so answers left unused by an earlier one are
        // dropped here.
        g_colourAnswers.clear();
    }
    void TearDown() override {
        SetColourChooserHook(previousChooser_);
        DesignRunTest::TearDown();
    }

    // Looks the settings up through the current document at each call. A pointer kept from before
    // a close and reopen belongs to the old document and has to be fetched again.
    DesignSettings* Settings() { return g_App.currentDocument->settings; }

    // The dialog without its modal loop, over the frame.
    HWND Open(LPCSTR name, DLGPROC proc) {
        // CreateDialogParamA returns once WM_INITDIALOG has been handled, so the fields are
        // already filled when the caller reads them. The failure is an EXPECT because a fatal
        // assertion cannot be used in a function that returns a value.
        HWND dialog = CreateDialogParamA(GetModuleHandleA(nullptr), name, frame_, proc, 0);
        EXPECT_NE(nullptr, dialog);
        return dialog;
    }
    static std::string Text(HWND dialog, int item) {
        // Holds 255 characters and the terminator; a longer text is cut. A missing item leaves the
        // empty string.
        char text[256] = "";
        GetDlgItemTextA(dialog, item, text, sizeof text);
        return text;
    }
    // Setting the text of an edit field makes it notify the dialog of the change during the call,
    // so a handler that reacts to typing has run when this returns. It also works on a disabled
    // field.
    static void Type(HWND dialog, int item, const char* text) { SetDlgItemTextA(dialog, item, text); }
    static void Click(HWND dialog, int item) {
        // The notification goes straight to the dialog procedure and the button itself is not
        // pressed. A check mark therefore changes only if the procedure sets it, and even a
        // disabled button can be "clicked" this way.
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(item, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, item)));
    }
    // OK or Cancel; the dialog is then destroyed.
    static void Close(HWND dialog, int button) {
        // The message is sent, not posted, so the procedure has finished with the button before
        // the window is destroyed. The window goes even when the procedure refused an OK.
        Click(dialog, button);
        DestroyWindow(dialog);
    }
    static void Spin(HWND dialog, int code) {
        // The spin bar reports like a scroll bar: the code in the low word and its own handle as
        // lParam, by which the dialog can tell which control moved.
        SendMessageA(dialog, WM_VSCROLL, MAKEWPARAM(code, 0), reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDC_NUMBER_SPIN)));
    }
    static std::string Length(float inches) {
        char text[kMeasureTextSize] = "";
        // Expected texts come from the program's own formatter, so the comparisons do not depend
        // on one way of writing a length.
        FormatLength(inches, text);
        return text;
    }

    // A top-level rectangle on the working floor, selected or not, floating above the terrain or not.
    PlanObject* AddRectangle(bool selected, bool floats) {
        Layer* floor = g_App.currentDocument->activeLayer;
        float bounds[4] = {0, 0, 10, 10};
        PlanObject* obj = CreatePlanObject(ObjectKind::Rectangle, 1, 1, nullptr, nullptr, 1.0f, 6, 0, bounds, nullptr,
                                           nullptr, nullptr, floor, nullptr);
        // Two points, (0, 0) and (10, 10), both selected or both not. Selection is kept in the
        // points, so this is what makes the object count as selected.
        for (int i = 0; i < 2; ++i) {
            AppendPathPoint(CreatePathPoint(1, selected ? 1 : 0, 0, nullptr, 10.0f * i, 0, 10.0f * i, nullptr, nullptr, obj),
                            obj);
        }
        obj->FloatAboveTerrain = floats ? 1 : 0;
        AddObjectToLayer(obj, floor);
        return obj;
    }

    // Runs `open`, and `action` on the modal window captioned `caption` once it shows.
    static void ActWhenShown(const char* caption, std::function<void(HWND)> action, std::function<void()> open) {
        // Caption, action and timer must be in place before `open`, which does not return until
        // the modal window has closed. The action therefore has to close the window, or the test
        // waits forever.
        g_sheetCaption = caption;
        g_sheetAction = std::move(action);
        const UINT_PTR timer = SetTimer(nullptr, 0, 50, ActOnSheet);
        open();
        // An action that is still set was never run, which means that no window of that caption
        // became visible before `open` returned. Emptying it and killing the timer then keep a
        // late tick from acting on a window of a later test.
        EXPECT_EQ(nullptr, g_sheetAction) << caption << " never showed";
        g_sheetAction = nullptr;
        KillTimer(nullptr, timer);
    }
    // Grid Properties from its menu item.
    void RunGridProperties(std::function<void(HWND)> action) {
        // Goes through the menu command and not the sheet function, so the undo step recorded by
        // the command can be checked as well.
        ActWhenShown("Grid Properties", std::move(action), [this] { Command(IDM_2D_GRID_PROPERTIES); });
    }

    ColourChooserHook previousChooser_ = nullptr;
};

TEST_F(SettingsDialogsTest, TheMenuItemsOfTheDialogsCanBeChosen) {
    for (WORD id : {IDM_2D_GRID_PROPERTIES, IDM_2D_DIMENSION_PROPERTIES, IDM_DESIGN_DEFAULT_CEILING_HEIGHTS,
                    IDM_2D_SET_ZOOM, IDM_DESIGN_PLAN_SCALE, IDM_DESIGN_DREVEL_PROPERTIES, IDM_2D_SCREEN_COLORS,
                    IDM_WINDOW_THEME_COLOR, IDM_3D_WALK_THROUGH_ELEVATION, IDM_3D_FLY_AROUND_ALTITUDE}) {
        EXPECT_FALSE(IsStandInCommand(id)) << id;
    }
}

TEST_F(SettingsDialogsTest, GridSpacingsAreKeptBetweenTheSmallestStepAnd500) {
    // The limits at work: 600 comes down to 500, and 2' is 24 inches. In metres, 0.001 is about
    // 0.039 inch and is raised to 0.3937 inch, which is one centimetre.
    const struct {
        int16_t units;
        const char* typed;
        float stored;
    } cases[] = {
        // At the 1/4 step the smallest spacing, 1/16, rounds up to 1/4.
        {kUnitSystemImperial, "0.01", 0.25f},
        {kUnitSystemImperial, "600", 500.0f},
        {kUnitSystemImperial, "2'", 24.0f},
        {kUnitSystemMetric, "0.001", 0.3937f},
    };
    for (const auto& c : cases) {
        DesignSettings* s = Settings();
        s->UnitSystem = c.units;
        s->ImperialFormat = kImperialQuarters | kImperialFeetInches | kImperialFractions;
        s->MetricFormat = kMetricMetres;
        // Both start at values the test does not expect, so the 1 found later for style and minor
        // lines can come only from the sheet.
        s->GridStyle = 2;
        s->ShowMinorGridLines = 0;
        RunGridProperties([&](HWND sheet) {
            // The page shown first is the spacing page. Its controls are children of the page, not
            // of the sheet, so the page's handle is needed to reach them.
            HWND page = reinterpret_cast<HWND>(SendMessageA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
            for (int item : {IDC_GRID_DOTS_H, IDC_GRID_DOTS_V, IDC_SNAP_GRID_H, IDC_SNAP_GRID_V}) {
                Type(page, item, c.typed);
            }
            CheckDlgButton(page, IDC_SHOW_MINOR_GRID_LINES, BST_CHECKED);
            // The style page: lines.
            SendMessageA(sheet, PSM_SETCURSEL, 1, 0);
            // Asked for again after the switch: a property page is normally created on its first
            // visit, and the handle from before still names the spacing page.
            HWND style = reinterpret_cast<HWND>(SendMessageA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
            Click(style, IDC_GRID_STYLE_LINES);
            // Pressing the sheet's OK applies both visited pages, so the spacings typed on the
            // first page are stored although the second one is showing.
            SendMessageA(sheet, PSM_PRESSBUTTON, PSBTN_OK, 0);
        });
        SCOPED_TRACE(c.typed);
        // One typed text went into four fields, and all four stored spacings must be limited
        // alike. The small tolerance covers the conversion from metres.
        for (float spacing : {s->GridSpacingX, s->GridSpacingZ, s->SnapGridX, s->SnapGridZ}) {
            EXPECT_NEAR(c.stored, spacing, 1e-4f);
        }
        EXPECT_EQ(1, s->ShowMinorGridLines);
        EXPECT_EQ(1, s->GridStyle);
        EXPECT_EQ("Grid Properties", LastStepCaption());
    }
}

TEST_F(SettingsDialogsTest, PlanZoomIsShownAtTheScaleAndTypedBackThroughIt) {
    // At code 8 one percent is 0.00375 of zoom: 1 / 0.00375 is 266.67, shown as 267, and 267 typed
    // back gives 1.00125, not 1. At code 10 one percent is 0.01, and at metric code 11 it is
    // 0.036, so 0.9 shows 25 and 50 stores 1.8.
    const struct {
        int16_t units, code;
        float zoom;
        const char* shown;
        const char* typed;
        float stored;
    } cases[] = {
        {kUnitSystemImperial, 8, 1.0f, "267", "267", 1.00125f},
        {kUnitSystemImperial, 10, 1.5f, "150", "80", 0.8f},
        {kUnitSystemMetric, 11, 0.9f, "25", "50", 1.8f},
    };
    for (const auto& c : cases) {
        DesignSettings* s = Settings();
        s->UnitSystem = c.units;
        s->PrintScale = c.code;
        s->PrintZoom = s->PlanZoom = c.zoom;
        HWND dialog = Open(MAKEINTRESOURCEA(IDD_PLAN_ZOOM), PlanZoomDlgProc);
        EXPECT_EQ(c.shown, Text(dialog, IDC_NUMBER_FIELD)) << c.shown;
        Type(dialog, IDC_NUMBER_FIELD, c.typed);
        Close(dialog, IDOK);
        EXPECT_NEAR(c.stored, s->PrintZoom, 1e-5f) << c.typed;
        // One field sets both zooms, so the printed and the shown plan have to agree afterwards.
        EXPECT_FLOAT_EQ(s->PrintZoom, s->PlanZoom) << c.typed;
    }
}

TEST_F(SettingsDialogsTest, ANewPlanScaleKeepsTheDesignsSizeOnTheScreen) {
    // The factor is the ratio of the new scale to the old one. From 9 to 8 it is 0.5, so zooms of
    // 0.8, 0.6 and 1.2 become 0.4, 0.3 and 0.6. Choosing the scale already in use must leave the
    // three as they were.
    const struct {
        int16_t units, from, to;
        float factor;
    } cases[] = {
        {kUnitSystemMetric, 9, 11, 5.0f},
        {kUnitSystemImperial, 9, 8, 0.5f},
        {kUnitSystemImperial, 10, 10, 1.0f},
    };
    for (const auto& c : cases) {
        DesignSettings* s = Settings();
        s->UnitSystem = c.units;
        s->PrintScale = c.from;
        // Three different zooms show that each is multiplied by itself; copying one over the
        // others would fail.
        s->PrintZoom = 0.8f;
        s->PlanZoom = 0.6f;
        g_Frame.sideViewScale = 1.2f;
        HWND dialog = Open(MAKEINTRESOURCEA(c.units == kUnitSystemMetric ? IDD_PLAN_SCALE_METRIC : IDD_PLAN_SCALE_IMPERIAL),
                           PlanScaleDlgProc);
        // The radio buttons' item ids are the scale codes themselves, which is why a code can be
        // used to check and to click a button.
        EXPECT_EQ(BST_CHECKED, IsDlgButtonChecked(dialog, c.from)) << c.from;
        Click(dialog, c.to);
        Close(dialog, IDOK);
        SCOPED_TRACE(c.to);
        EXPECT_EQ(c.to, s->PrintScale);
        EXPECT_FLOAT_EQ(0.8f * c.factor, s->PrintZoom);
        EXPECT_FLOAT_EQ(0.6f * c.factor, s->PlanZoom);
        EXPECT_FLOAT_EQ(1.2f * c.factor, g_Frame.sideViewScale);
    }
    // The side view's scale belongs to the frame and not to the design, so it would carry over
    // into later tests.
    g_Frame.sideViewScale = 1.0f;
}

TEST_F(SettingsDialogsTest, ElevationZoomIsKeptFrom5To500Percent) {
    // A stored zoom of 0 counts as not set and shows 100. Typed values are limited, not refused: 1
    // percent becomes 0.05 and 900 percent becomes 5.
    const struct {
        float before;
        const char* shown;
        const char* typed;
        float stored;
    } cases[] = {
        {0.0f, "100", "1", 0.05f},
        {2.0f, "200", "900", 5.0f},
        {1.0f, "100", "150", 1.5f},
    };
    for (const auto& c : cases) {
        Settings()->ElevationZoom = c.before;
        HWND dialog = Open(MAKEINTRESOURCEA(IDD_ELEVATION_ZOOM), ElevationZoomDlgProc);
        EXPECT_EQ(c.shown, Text(dialog, IDC_NUMBER_FIELD)) << c.typed;
        Type(dialog, IDC_NUMBER_FIELD, c.typed);
        Close(dialog, IDOK);
        EXPECT_FLOAT_EQ(c.stored, Settings()->ElevationZoom) << c.typed;
    }
}

TEST_F(SettingsDialogsTest, SetElevationShowsWhetherTheSelectionFloatsAboveTheTopography) {
    // Each case: the selected objects' floating flags (plus one unselected floating object), the
    // state shown, whether the elevation can be typed, and the state after one click and OK.
    const struct {
        std::vector<bool> selected;
        int state;
        UINT box;
        bool typing;
        int afterClick;
    } cases[] = {
        {{}, -1, BST_UNCHECKED, true, 0},
        {{false, false}, 0, BST_UNCHECKED, true, 1},
        {{true, true}, 1, BST_CHECKED, false, 0},
        {{true, false}, 2, BST_INDETERMINATE, false, 1},
    };
    for (const auto& c : cases) {
        Layer* floor = g_App.currentDocument->activeLayer;
        // Floating but not selected: if it were counted, the empty selection would not give -1 and
        // the two grounded objects would look mixed.
        AddRectangle(false, true);
        for (bool floats : c.selected) {
            AddRectangle(true, floats);
        }
        g_PendingElevation = 30.0f;
        g_FloatAboveTopographyState = ComputeFloatAboveTopographyState();
        EXPECT_EQ(c.state, g_FloatAboveTopographyState);
        HWND dialog = Open(MAKEINTRESOURCEA(IDD_SET_ELEVATION), SetElevationDlgProc);
        EXPECT_EQ(c.box, IsDlgButtonChecked(dialog, IDC_FLOAT_ABOVE_TOPOGRAPHY)) << c.state;
        EXPECT_EQ(c.state != -1, IsWindowEnabled(GetDlgItem(dialog, IDC_FLOAT_ABOVE_TOPOGRAPHY)) != 0) << c.state;
        EXPECT_EQ(c.typing, IsWindowEnabled(GetDlgItem(dialog, IDC_LENGTH_FIELD)) != 0) << c.state;
        EXPECT_EQ(Length(30.0f), Text(dialog, IDC_LENGTH_FIELD));
        // The text is set even where the field is disabled, and OK still stores 48 in all four
        // cases.
        Type(dialog, IDC_LENGTH_FIELD, "48");
        Close(dialog, IDOK);
        // OK alone answers "no" for mixed and impossible floating.
        EXPECT_EQ(c.state == 1 ? 1 : 0, g_FloatAboveTopographyState) << c.state;
        EXPECT_FLOAT_EQ(48.0f, g_PendingElevation);

        // The OK just above replaced the state, so the case's own state is put back before the
        // second dialog reads it. For -1 and 2 the two differ.
        g_FloatAboveTopographyState = c.state;
        dialog = Open(MAKEINTRESOURCEA(IDD_SET_ELEVATION), SetElevationDlgProc);
        Click(dialog, IDC_FLOAT_ABOVE_TOPOGRAPHY);
        // Read before Close, because the field no longer exists afterwards.
        const bool typingAfter = IsWindowEnabled(GetDlgItem(dialog, IDC_LENGTH_FIELD)) != 0;
        Close(dialog, IDOK);
        EXPECT_EQ(c.afterClick, g_FloatAboveTopographyState) << c.state;
        EXPECT_EQ(c.afterClick != 1, typingAfter) << c.state;
        // Empties the floor, so the next case computes its state from its own objects alone.
        FreePlanObjectList(&floor->FirstObject);
    }
}

TEST_F(SettingsDialogsTest, SetElevationOffersTheSurfacesUnderTheSelection) {
    Layer* floor = g_App.currentDocument->activeLayer;
    // Builds a square outline with its corners at `from` and `to`. A child is hung on the parent's
    // FirstChild directly and is not added to the layer; a second child given to the same parent
    // would replace the first.
    const auto square = [&](int16_t kind, float from, float to, PlanObject* parent, bool selected) {
        PlanObject* obj = CreatePlanObject(kind, 1, 1, nullptr, nullptr, 1.0f, 6, 0, nullptr, nullptr, nullptr, nullptr,
                                           floor, nullptr);
        const float corners[4][2] = {{from, from}, {to, from}, {to, to}, {from, to}};
        for (const auto& c : corners) {
            AppendPathPoint(CreatePathPoint(1, selected ? 1 : 0, 0, nullptr, c[0], 0, c[1], nullptr, nullptr, obj), obj);
        }
        obj->PlanBits = 2;
        if (parent) {
            parent->FirstChild = obj;
            obj->Parent = parent;
        } else {
            AddObjectToLayer(obj, floor);
        }
        // Bounds follow the points, so they are worked out after the corners are in place.
        UpdateObjectBoundsAll(obj);
        return obj;
    };
    // A floor 4.5 inches thick and a floor receptacle on it: the receptacle's plate stands a
    // quarter inch proud of the surface.
    square(ObjectKind::Floor, 0, 200, nullptr, false)->Params[2] = 4.5f;
    PlanObject* receptacle = square(ObjectKind::Group, 20, 30, nullptr, false);
    receptacle->Material = 68;
    // Only the child's points are selected, so the dialog has to find the selection inside the
    // group.
    square(ObjectKind::Polygon, 20, 30, receptacle, true);
    // The group's bounds were computed before it had a child and are brought up to date here.
    UpdateObjectBoundsAll(receptacle);
    g_PendingElevation = 0.0f;
    // State 0 leaves the length field open for typing, which is the state in which a surface can
    // be picked.
    g_FloatAboveTopographyState = 0;
    HWND dialog = Open(MAKEINTRESOURCEA(IDD_SET_ELEVATION), SetElevationDlgProc);
    HWND list = GetDlgItem(dialog, IDC_DETECTED_LIST);
    ASSERT_EQ(1, ListView_GetItemCount(list));
    EXPECT_TRUE(IsWindowEnabled(list));
    // Column 1 of the row holds the surface's name.
    char name[128] = "";
    ListView_GetItemText(list, 0, 1, name, sizeof name);
    EXPECT_STREQ("Floor - Surface", name);
    // The list tells the dialog of the selection during this call, and the dialog writes the
    // height into the field: 4.5 for the floor's thickness plus 0.25 for the plate, 4.75 in all.
    ListView_SetItemState(list, 0, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_EQ(Length(4.75f), Text(dialog, IDC_LENGTH_FIELD));
    Close(dialog, IDOK);
    EXPECT_FLOAT_EQ(4.75f, g_PendingElevation);
    FreePlanObjectList(&floor->FirstObject);
}

TEST_F(SettingsDialogsTest, TheAltitudeDialogStoresTheAltitudeOfTheNavigationMode) {
    // Typing 240 view units changes the distance in mode 2 and the radius in mode 3. In mode 1 the
    // distance is shown but the typed value is not stored, so both keep their values.
    const struct {
        int16_t mode;
        const char* caption;
        float shownDistance;   // view units
        float distance, radius;
    } cases[] = {
        {1, "Fly-Around Altitude", 2000.0f, 2000.0f, 2400.0f},
        {2, "Fly-Around Altitude", 2000.0f, 240.0f, 2400.0f},
        {3, "Aerial Altitude", 2400.0f, 2000.0f, 240.0f},
    };
    for (const auto& c : cases) {
        DesignSettings* s = Settings();
        s->NavigationMode = c.mode;
        s->FlyAroundDistance = 2000.0f;
        s->FlyAroundRadius = 2400.0f;
        HWND dialog = Open(MAKEINTRESOURCEA(IDD_FLY_AROUND_ALTITUDE), FlyAroundAltitudeDlgProc);
        char caption[64] = "";
        GetWindowTextA(dialog, caption, sizeof caption);
        EXPECT_STREQ(c.caption, caption);
        EXPECT_EQ(Length(DisplayUnitsToPlan(c.shownDistance, s, false)), Text(dialog, IDC_LENGTH_FIELD)) << c.mode;
        // The value goes from view units to plan units and through text before it comes back, so
        // the stored results are compared within 0.01.
        Type(dialog, IDC_LENGTH_FIELD, Length(DisplayUnitsToPlan(240.0f, s, false)).c_str());
        Close(dialog, IDOK);
        EXPECT_NEAR(c.distance, s->FlyAroundDistance, 0.01f) << c.mode;
        EXPECT_NEAR(c.radius, s->FlyAroundRadius, 0.01f) << c.mode;
    }
}

TEST_F(SettingsDialogsTest, CeilingHeightsAreCheckedFloorByFloor) {
    MessageBoxScript boxes;
    // The answer is set up before OK is clicked, because the message boxes appear while that click
    // is still being handled.
    boxes.AnswerAllWith(IDOK);
    Layer* third = FindLayerByName(kThirdFloorName);
    ASSERT_NE(nullptr, third);
    third->Height = 100.0f;
    HWND dialog = Open(MAKEINTRESOURCEA(IDD_CEILING_HEIGHTS), CeilingHeightsDlgProc);
    EXPECT_EQ(Length(100.0f), Text(dialog, IDC_CEILING_THIRD_FLOOR));
    Type(dialog, IDC_CEILING_FIRST_FLOOR, "10'");
    // Gives two messages in turn: the minus sign is dropped, and the remaining 8 is too low to be
    // a ceiling height, so the floor gets 96. The valid 10' on the first floor gives none.
    Type(dialog, IDC_CEILING_SECOND_FLOOR, "-8");
    Close(dialog, IDOK);
    ASSERT_EQ(2u, boxes.Shown().size());
    EXPECT_EQ(kNegativeHeight, boxes.Shown()[0].text);
    EXPECT_EQ(kInvalidHeight, boxes.Shown()[1].text);
    EXPECT_EQ(UINT(MB_OK | MB_ICONINFORMATION | MB_TASKMODAL), boxes.Shown()[0].type);
    EXPECT_FLOAT_EQ(120.0f, FindLayerByName(kFirstFloorName)->Height);
    EXPECT_FLOAT_EQ(96.0f, FindLayerByName(kSecondFloorName)->Height);
    // The third floor's field was not touched, so its shown text is read back to the same 100.
    EXPECT_FLOAT_EQ(100.0f, third->Height);
    // The working elevation stands on the working floor, the first.
    EXPECT_FLOAT_EQ(0.0f, Settings()->WorkingElevation);
}

TEST_F(SettingsDialogsTest, AMissingFloorShowsTheUsualHeightAndIgnoresWhatIsTyped) {
    MessageBoxScript boxes;
    boxes.AnswerAllWith(IDOK);
    // A design of one floor: the upper floors go by other names for the test.
    Layer* second = FindLayerByName(kSecondFloorName);
    Layer* third = FindLayerByName(kThirdFloorName);
    ASSERT_NE(nullptr, second);
    ASSERT_NE(nullptr, third);
    // 100 differs from the usual 96, so the texts below show that the dialog did not find these
    // floors, and the last checks show that it did not write to them.
    second->Height = third->Height = 100.0f;
    lstrcpynA(second->Name, "Loft", sizeof second->Name);
    lstrcpynA(third->Name, "Attic", sizeof third->Name);
    HWND dialog = Open(MAKEINTRESOURCEA(IDD_CEILING_HEIGHTS), CeilingHeightsDlgProc);
    EXPECT_EQ(Length(96.0f), Text(dialog, IDC_CEILING_SECOND_FLOOR));
    EXPECT_EQ(Length(96.0f), Text(dialog, IDC_CEILING_THIRD_FLOOR));
    Type(dialog, IDC_CEILING_FIRST_FLOOR, "110");
    Type(dialog, IDC_CEILING_SECOND_FLOOR, "-8");
    Type(dialog, IDC_CEILING_THIRD_FLOOR, "130");
    Close(dialog, IDOK);
    // The names are put back before the checks, so the document has its usual floors again
    // whatever the checks find. The pointers stay good, because only the text of the names
    // changed.
    lstrcpynA(second->Name, kSecondFloorName, sizeof second->Name);
    lstrcpynA(third->Name, kThirdFloorName, sizeof third->Name);
    // The -8 typed for the missing second floor brings no message: a floor that is not there is
    // not checked at all.
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_FLOAT_EQ(110.0f, FindLayerByName(kFirstFloorName)->Height);
    EXPECT_FLOAT_EQ(100.0f, second->Height);
    EXPECT_FLOAT_EQ(100.0f, third->Height);
}

TEST_F(SettingsDialogsTest, AWorkingElevationOutsideTheLimitsIsIgnored) {
    // The cases build on each other and must stay in this order. 1300 is outside and leaves the
    // 100 of the case before; -1200 is still allowed, and -1201 leaves it in place.
    const struct {
        const char* typed;
        float stored;
    } cases[] = {{"100", 100.0f}, {"1300", 100.0f}, {"-1200", -1200.0f}, {"-1201", -1200.0f}};
    Settings()->WorkingElevation = 0.0f;
    for (const auto& c : cases) {
        HWND dialog = Open(MAKEINTRESOURCEA(IDD_WORKING_ELEVATION), WorkingElevationDlgProc);
        Type(dialog, IDC_LENGTH_FIELD, c.typed);
        Close(dialog, IDOK);
        EXPECT_FLOAT_EQ(c.stored, Settings()->WorkingElevation) << c.typed;
    }
}

// The font chooser's answer: the face it picks.
BOOL AnswerCourier(CHOOSEFONTA* request) {
    // Changes the face alone and leaves the size and weight of the request. Returning TRUE reports
    // the font as chosen.
    lstrcpynA(request->lpLogFont->lfFaceName, "Courier New", LF_FACESIZE);
    return TRUE;
}

// The style follows the clicked button even with Cancel, while the option and the colour wait for
// OK. In the table the style is 5078 plus the button: 8 gives 5086 and 14 gives 5092.
TEST_F(SettingsDialogsTest, DimensionArrowsChangeAtOnceAndTheColourOnlyWithOk) {
    DesignSettings* s = Settings();
    s->DimensionOption = 11;
    s->DimensionStyle = 5089;
    s->DimensionColor = {0, 0, 0};
    lstrcpynA(s->TextFont.lfFaceName, "Arial", LF_FACESIZE);
    const struct {
        int button;
        int closeWith;
        int16_t style, option;
        RGB16 colour;
    } cases[] = {
        {8, IDCANCEL, 5086, 11, {0, 0, 0}},
        {14, IDOK, 5092, 14, {0xFFFF, 0, 0}},
    };
    for (const auto& c : cases) {
        // Refilled for each case, because the chooser hook uses up the answer.
        g_colourAnswers = {RGB(255, 0, 0)};
        HWND dialog = Open(MAKEINTRESOURCEA(IDD_DIMENSION_PROPERTIES), DimensionPropertiesDlgProc);
        Click(dialog, IDC_DIMENSION_COLOUR);
        Click(dialog, c.button);
        EXPECT_EQ(BST_CHECKED, IsDlgButtonChecked(dialog, c.button));
        // The font is picked in the first case alone. The second case finds it still there, which
        // shows that neither Cancel nor a later OK took it back.
        if (c.closeWith == IDCANCEL) {
            // A font chosen is the design's at once: Cancel keeps it.
            const FontChooserHook previous = SetFontChooserHook(AnswerCourier);
            Click(dialog, IDC_DIMENSION_FONT);
            SetFontChooserHook(previous);
        }
        Close(dialog, c.closeWith);
        SCOPED_TRACE(c.button);
        EXPECT_STREQ("Courier New", s->TextFont.lfFaceName);
        EXPECT_EQ(c.style, s->DimensionStyle);
        EXPECT_EQ(c.option, s->DimensionOption);
        EXPECT_EQ(c.colour.Red, s->DimensionColor.Red);
        EXPECT_EQ(c.colour.Green, s->DimensionColor.Green);
    }
    // The arrow style's one bit among the low seven.
    EXPECT_EQ(1u << 6, s->OptionFlags & 0x7F);
}

TEST_F(SettingsDialogsTest, ThemeColoursLightenAndCancelPutsThemBack) {
    // A colour normally moves halfway to white, so a channel of 0 becomes 127. White and 242 grey
    // would end up lighter than 240 and are given 240 instead; pure red keeps its 255.
    const struct {
        COLORREF start, light;
    } cases[] = {
        {RGB(255, 255, 255), RGB(240, 240, 240)},
        {RGB(242, 242, 242), RGB(240, 240, 240)},
        {RGB(255, 0, 0), RGB(255, 127, 127)},
        {RGB(0, 0, 0), RGB(127, 127, 127)},
    };
    for (const auto& c : cases) {
        const COLORREF light = ThemeLightColour(c.start);
        // One step of difference per channel is allowed for rounding.
        EXPECT_NEAR(GetRValue(c.light), GetRValue(light), 1) << std::hex << c.start;
        EXPECT_NEAR(GetGValue(c.light), GetGValue(light), 1) << std::hex << c.start;
        EXPECT_NEAR(GetBValue(c.light), GetBValue(light), 1) << std::hex << c.start;
    }

    // Four different colours, so that a Cancel that mixed them up or missed one would be noticed.
    g_App.themeColor1 = RGB(200, 210, 220);
    g_App.themeColor2 = RGB(90, 80, 70);
    g_App.toolSelectionColor = RGB(1, 2, 3);
    g_App.themeLightColour = RGB(230, 230, 230);
    HWND dialog = Open("SCREEN_THEMES", ThemeColorDlgProc);
    g_colourAnswers = {RGB(10, 20, 30)};
    // The picked end colour and then the restored defaults take effect while the dialog is open.
    // Cancel must therefore return to the colours from before it opened, not to those before the
    // last click.
    Click(dialog, IDC_THEME_END);
    EXPECT_EQ(RGB(10, 20, 30), g_App.themeColor2);
    Click(dialog, IDC_THEME_RESTORE);
    EXPECT_EQ(RGB(242, 242, 242), g_App.themeColor1);
    EXPECT_EQ(RGB(255, 192, 0), g_App.toolSelectionColor);
    Close(dialog, IDCANCEL);
    EXPECT_EQ(RGB(200, 210, 220), g_App.themeColor1);
    EXPECT_EQ(RGB(90, 80, 70), g_App.themeColor2);
    EXPECT_EQ(RGB(1, 2, 3), g_App.toolSelectionColor);
    EXPECT_EQ(RGB(230, 230, 230), g_App.themeLightColour);
}

TEST_F(SettingsDialogsTest, APlacedColourChooserStaysAboveTheWorkAreasBottom) {
    // The chooser's right edge is put at the anchor: 1200 - 450 = 750. Its top may be at most 1160
    // - 330 = 830, so 1000 is moved up to 830, while 830 itself just fits.
    const RECT work = {0, 0, 1600, 1160};
    const SIZE chooser = {450, 330};
    const struct {
        POINT anchor, place;
    } cases[] = {
        {{1200, 100}, {750, 100}},
        {{1200, 1000}, {750, 830}},
        {{1200, 830}, {750, 830}},
    };
    for (const auto& c : cases) {
        const POINT place = ColourChooserPlace(c.anchor, chooser, work);
        EXPECT_EQ(c.place.x, place.x) << c.anchor.y;
        EXPECT_EQ(c.place.y, place.y) << c.anchor.y;
    }
}

TEST_F(SettingsDialogsTest, AnAlertTickedTwiceKeepsShowing) {
    // The second tick takes the first one back, so the alert goes on showing. A tick followed by
    // Cancel does not count either: the result is 0 and the flag stays 1.
    const struct {
        int ticks;
        int button;
        int result;
        uint8_t showAgain;
    } cases[] = {
        {2, IDOK, 1, 1},
        {1, IDOK, 1, 0},
        {1, IDCANCEL, 0, 1},
    };
    for (const auto& c : cases) {
        DialogDriver driver;
        // Set up before the alert opens, since ShowAlertQuestion does not return until the box is
        // closed.
        driver.Expect("Wall Height", [&](HWND dialog) {
            for (int i = 0; i < c.ticks; ++i) {
                Click(dialog, IDC_ALERT_DONT_SHOW);
            }
            // Posted, so the box closes after this callback has returned and not while it is still
            // using the window.
            PostMessageA(dialog, WM_COMMAND, c.button, 0);
        });
        // 7 is neither answer, so a 1 found afterwards was written by the alert and is not a
        // leftover.
        uint8_t showAgain = 7;
        EXPECT_EQ(c.result, ShowAlertQuestion("Wall Height", "Change every wall?", &showAgain)) << c.ticks;
        EXPECT_EQ(c.showAgain, showAgain) << c.ticks << " " << c.button;
    }
}

TEST_F(SettingsDialogsTest, SpinBarsWrapAtTheirEnds) {
    // Line up adds one and line down takes one away. Line weights run from 1 to 20 and tensions
    // from 0 to 10, and a step past either end lands on the other.
    const struct {
        LPCSTR name;
        DLGPROC proc;
        const char* start;
        int code;
        const char* after;
    } cases[] = {
        {MAKEINTRESOURCEA(IDD_LINE_WEIGHT), LineWeightDlgProc, "19", SB_LINEUP, "20"},
        {MAKEINTRESOURCEA(IDD_LINE_WEIGHT), LineWeightDlgProc, "20", SB_LINEUP, "1"},
        {MAKEINTRESOURCEA(IDD_LINE_WEIGHT), LineWeightDlgProc, "1", SB_LINEDOWN, "20"},
        {MAKEINTRESOURCEA(IDD_LINE_WEIGHT), LineWeightDlgProc, "7", SB_LINEDOWN, "6"},
        {MAKEINTRESOURCEA(IDD_SMOOTH), SmoothDlgProc, "10", SB_LINEUP, "0"},
        {MAKEINTRESOURCEA(IDD_SMOOTH), SmoothDlgProc, "0", SB_LINEDOWN, "10"},
        {MAKEINTRESOURCEA(IDD_SMOOTH), SmoothDlgProc, "4", SB_LINEUP, "5"},
    };
    for (const auto& c : cases) {
        HWND dialog = Open(c.name, c.proc);
        // The spin works from the text in the field, so the starting number is typed and not
        // stored in the settings.
        Type(dialog, IDC_NUMBER_FIELD, c.start);
        Spin(dialog, c.code);
        EXPECT_EQ(c.after, Text(dialog, IDC_NUMBER_FIELD)) << c.start << " " << c.code;
        Close(dialog, IDCANCEL);
    }
}

TEST_F(SettingsDialogsTest, ALineWeightOutsideItsRangeIsBroughtBackBeforeItIsStored) {
    DesignSettings* s = Settings();
    // The two weights differ to show which one fills the field: it is the custom weight, 4.
    s->LineWeight = 3;
    s->CustomLineWeight = 4;
    HWND dialog = Open(MAKEINTRESOURCEA(IDD_LINE_WEIGHT), LineWeightDlgProc);
    EXPECT_EQ("4", Text(dialog, IDC_NUMBER_FIELD));
    Type(dialog, IDC_NUMBER_FIELD, "25");
    // Click and not Close, because the dialog must survive this OK. The first OK only corrects 25
    // to 20 in the field and stores nothing; the second one stores 20 in both weights.
    Click(dialog, IDOK);
    EXPECT_EQ("20", Text(dialog, IDC_NUMBER_FIELD));
    EXPECT_EQ(3, s->LineWeight);
    Close(dialog, IDOK);
    EXPECT_EQ(20, s->LineWeight);
    EXPECT_EQ(20, s->CustomLineWeight);
}

TEST_F(SettingsDialogsTest, SmoothLendsTheTypedTensionToTheSmoothCommand) {
    DesignSettings* s = Settings();
    // The dialog opens with the remembered 8 and not with the design's 3, which shows that the two
    // values are kept apart.
    s->SmoothTension = 3;
    g_SmoothTensionShown = 8;
    // Set before the dialog opens, because OK sends the smooth command to the frame. g_frameProc
    // keeps the procedure that was there, both for the spy to call and for putting it back.
    g_frameProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(frame_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SpyOnSmoothing)));
    g_tensionWhileSmoothing = -1;
    HWND dialog = Open(MAKEINTRESOURCEA(IDD_SMOOTH), SmoothDlgProc);
    EXPECT_EQ("8", Text(dialog, IDC_NUMBER_FIELD));
    Type(dialog, IDC_NUMBER_FIELD, "12");
    Close(dialog, IDOK);
    // Put back before the checks, so the frame has its own procedure again for the rest of the
    // test.
    SetWindowLongPtrA(frame_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_frameProc));
    // 12 is limited to 10 for the command. Afterwards the design has its own 3 again, while the
    // limited 10 is what the next dialog shows.
    EXPECT_EQ(10, g_tensionWhileSmoothing);
    EXPECT_EQ(3, s->SmoothTension);
    dialog = Open(MAKEINTRESOURCEA(IDD_SMOOTH), SmoothDlgProc);
    EXPECT_EQ("10", Text(dialog, IDC_NUMBER_FIELD));
    Close(dialog, IDCANCEL);
}

TEST_F(SettingsDialogsTest, NoSoffitTurnsTheSoffitsOffAndKeepsTheSides) {
    DesignSettings* s = Settings();
    // The first three bytes are the sides and the fourth tells whether there are soffits at all.
    // No Soffit clears the fourth alone, so the choice of sides is still there when soffits are
    // turned on again.
    const uint8_t sides[4] = {1, 0, 1, 1};
    memcpy(s->RoofToolSoffits, sides, sizeof sides);
    HWND dialog = Open(MAKEINTRESOURCEA(IDD_FOUR_POINT_ROOF_TOOL), FourPointRoofToolDlgProc);
    EXPECT_EQ(BST_UNCHECKED, IsDlgButtonChecked(dialog, IDC_NO_SOFFIT));
    EXPECT_EQ(BST_UNCHECKED, IsDlgButtonChecked(dialog, IDC_LEFT_SOFFIT));
    Click(dialog, IDC_NO_SOFFIT);
    Type(dialog, IDC_LENGTH_FIELD, "12");
    Close(dialog, IDOK);
    EXPECT_EQ(0, s->RoofToolSoffits[3]);
    EXPECT_EQ(0, memcmp(sides, s->RoofToolSoffits, 3));
    EXPECT_FLOAT_EQ(12.0f, s->SoffitDepth);
    // The three-point tool has no sides; Cancel keeps everything.
    dialog = Open(MAKEINTRESOURCEA(IDD_THREE_POINT_ROOF_TOOL), ThreePointRoofToolDlgProc);
    // Both roof dialogs work on the same settings, so the No Soffit stored by the four-point
    // dialog shows here too.
    EXPECT_EQ(BST_CHECKED, IsDlgButtonChecked(dialog, IDC_NO_SOFFIT));
    Click(dialog, IDC_BASE_SOFFIT);
    Close(dialog, IDCANCEL);
    EXPECT_EQ(1, s->RoofToolSoffits[0]);
}

// A 24-bit picture of `width` x `height` grey pixels.
std::string BitmapBytes(int width, int height) {
    // Rows of a bitmap file are padded to a multiple of 4 bytes: a width of 1 needs 3 bytes and
    // takes 4, while 800 needs 2400 and takes no padding.
    const int row = (width * 3 + 3) / 4 * 4;
    BITMAPINFOHEADER info = {sizeof info, width, height, 1, 24, BI_RGB, DWORD(row * height), 2835, 2835, 0, 0};
    // 0x4D42 is "BM" in the file's byte order, the mark of a bitmap. The pixels start right after
    // both headers, at 14 + 40 = 54.
    BITMAPFILEHEADER file = {0x4D42, DWORD(sizeof file + sizeof info + row * height), 0, 0, sizeof file + sizeof info};
    std::string bytes(reinterpret_cast<const char*>(&file), sizeof file);
    bytes.append(reinterpret_cast<const char*>(&info), sizeof info);
    // Fills the padding with the same byte as the pixels, so the length matches the sizes given in
    // both headers.
    bytes.append(size_t(row) * height, '\x80');
    return bytes;
}

TEST_F(SettingsDialogsTest, TheTracingPictureIsSizedInPercentOrByItsRealSize) {
    const std::string picture = folder_ + "\\plan.bmp";
    ASSERT_TRUE(WriteFileBytes(picture, BitmapBytes(800, 20)));
    DesignSettings* s = Settings();
    lstrcpynA(s->DrevelImagePath, picture.c_str(), sizeof s->DrevelImagePath);
    // Half size gives easy numbers: 800 pixels across become 400 view units, shown as 50 percent.
    s->DrevelImageScale[0] = s->DrevelImageScale[1] = 0.5f;
    s->ShowDrevelImage = 1;

    // 800 pixels at 50 % are 400 view units; typed back as the width, they give 50 % again.
    HWND dialog = Open("IMAGETRACE", ImageTraceDlgProc);
    EXPECT_EQ("50", Text(dialog, IDC_TRACE_PERCENT_H));
    const std::string width = Text(dialog, IDC_TRACE_WIDTH);
    EXPECT_EQ(Length(DisplayUnitsToPlan(400.0f, s, false)), width);
    EXPECT_EQ(BST_CHECKED, IsDlgButtonChecked(dialog, IDC_TRACE_BY_PERCENT));
    // Going into a field picks its sizing, typing in it too.
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_TRACE_HEIGHT, EN_SETFOCUS),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDC_TRACE_HEIGHT)));
    EXPECT_EQ(BST_CHECKED, IsDlgButtonChecked(dialog, IDC_TRACE_BY_SIZE));
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_TRACE_PERCENT_V, EN_SETFOCUS),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDC_TRACE_PERCENT_V)));
    EXPECT_EQ(BST_CHECKED, IsDlgButtonChecked(dialog, IDC_TRACE_BY_PERCENT));
    Type(dialog, IDC_TRACE_WIDTH, width.c_str());
    EXPECT_EQ(BST_CHECKED, IsDlgButtonChecked(dialog, IDC_TRACE_BY_SIZE));
    // Moved away from 0.5, so the 0.5 found after OK has to be worked out from the typed width:
    // 400 / 800.
    s->DrevelImageScale[0] = 1.0f;
    Close(dialog, IDOK);
    EXPECT_NEAR(0.5f, s->DrevelImageScale[0], 1e-4f);
    EXPECT_NEAR(0.5f, s->DrevelImageScale[1], 1e-4f);
    EXPECT_EQ("Resize Drevel Image", LastStepCaption());

    // "Original Size" sets the scales at once, and Cancel keeps them.
    dialog = Open("IMAGETRACE", ImageTraceDlgProc);
    Click(dialog, IDC_TRACE_ORIGINAL_SIZE);
    EXPECT_EQ("100", Text(dialog, IDC_TRACE_PERCENT_V));
    Close(dialog, IDCANCEL);
    EXPECT_FLOAT_EQ(1.0f, s->DrevelImageScale[0]);
    EXPECT_FLOAT_EQ(1.0f, s->DrevelImageScale[1]);

    // A size of 0 is refused and the dialog stays.
    MessageBoxScript boxes;
    // Stays in force to the end of the test, so the messages are counted together: one for the
    // zero size, and a second for the unreadable file.
    boxes.AnswerAllWith(IDOK);
    dialog = Open("IMAGETRACE", ImageTraceDlgProc);
    Type(dialog, IDC_TRACE_PERCENT_H, "0");
    // OK is refused here and the dialog is still open, so the next line has to close it with
    // Cancel.
    Click(dialog, IDOK);
    Close(dialog, IDCANCEL);
    ASSERT_EQ(1u, boxes.Shown().size());
    EXPECT_EQ("The size must be greater than 0.", boxes.Shown()[0].text);
    EXPECT_FLOAT_EQ(1.0f, s->DrevelImageScale[0]);

    // A file that is no picture, while the design has none: not shown, and said so.
    const std::string text = folder_ + "\\notes.bmp";
    ASSERT_TRUE(WriteFileBytes(text, std::string("no picture here")));
    // With no earlier picture to fall back on, the failed choice must leave the path empty and the
    // picture hidden.
    s->DrevelImagePath[0] = '\0';
    dialog = Open("IMAGETRACE", ImageTraceDlgProc);
    {
        // The script lives just for the click that opens the file dialog.
        FileDialogScript files;
        files.Choose(text);
        Click(dialog, IDC_TRACE_SET_IMAGE);
    }
    EXPECT_EQ(BST_UNCHECKED, IsDlgButtonChecked(dialog, IDC_TRACE_VISIBLE));
    Close(dialog, IDCANCEL);
    EXPECT_EQ(0, s->ShowDrevelImage);
    ASSERT_EQ(2u, boxes.Shown().size());
    EXPECT_EQ("Image could not be opened.", boxes.Shown()[1].text);
    EXPECT_STREQ("", s->DrevelImagePath);
}

// Saves the design under `name` in the test folder, closes it and opens it again.
class SavedSettingsTest : public SettingsDialogsTest {
protected:
    void SaveAndReopen(const char* name) {
        const std::string path = folder_ + "\\" + name;
        {
            // The block ends the file dialog script as soon as the save is done, before the other
            // commands run.
            FileDialogScript dialogs;
            dialogs.Choose(path);
            Command(IDM_FILE_SAVE);
        }
        Command(IDM_FILE_CLOSE);
        Command(IDM_FILE_NEW);
        char named[MAX_PATH];
        lstrcpynA(named, path.c_str(), sizeof named);
        // The command carries the address of `named`, which stays in scope until the messages it
        // causes have been handled.
        SendFrameCommandWithAddress(frame_, IDM_OPEN_NAMED_DESIGN, named);
        PumpMessagesUntilIdle();
        // Ends this helper alone if it fails, not the calling test. Settings and floors fetched
        // before the call belonged to the closed document and must be looked up again.
        ASSERT_NE(nullptr, g_App.currentDocument);
    }
};

TEST_F(SavedSettingsTest, CeilingHeightsAndThePlanScaleAreSavedWithTheDesign) {
    FindLayerByName(kThirdFloorName)->Height = 100.0f;
    // Taken before the dialogs change them; the expected values below are worked out from these.
    const float zoom = Settings()->PrintZoom, planZoom = Settings()->PlanZoom, sideZoom = g_Frame.sideViewScale;
    // The factor 48 / 96 used below holds only when the design starts at code 9, so another
    // starting scale stops the test here.
    ASSERT_EQ(9, Settings()->PrintScale);
    MessageBoxScript boxes;
    boxes.AnswerAllWith(IDOK);
    DialogDriver driver;
    // Each expectation is set before its command, because the command runs the dialog modally and
    // returns after it has closed.
    driver.Expect("Default Ceiling Heights", [](HWND dialog) {
        Type(dialog, IDC_CEILING_FIRST_FLOOR, "10'");
        Type(dialog, IDC_CEILING_SECOND_FLOOR, "-8");
        PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    });
    Command(IDM_DESIGN_DEFAULT_CEILING_HEIGHTS);
    driver.Expect("Plan Scale", [](HWND dialog) {
        Click(dialog, 8);
        PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    });
    Command(IDM_DESIGN_PLAN_SCALE);
    EXPECT_EQ("Plan Scale", LastStepCaption());
    // Every zoom of the plan at 1/8 inch to the foot: the design keeps its size on the screen.
    EXPECT_FLOAT_EQ(planZoom * 48.0f / 96.0f, Settings()->PlanZoom);
    // A side view scale of 0 or less counts as 1 before it is halved.
    EXPECT_FLOAT_EQ((sideZoom > 0.0f ? sideZoom : 1.0f) * 48.0f / 96.0f, g_Frame.sideViewScale);
    // The frame's scale is not part of the design, so it is put back here and not compared after
    // reopening.
    g_Frame.sideViewScale = sideZoom;
    ASSERT_EQ(2u, boxes.Shown().size());
    EXPECT_EQ(kNegativeHeight, boxes.Shown()[0].text);
    EXPECT_EQ(kInvalidHeight, boxes.Shown()[1].text);

    SaveAndReopen("Heights.QRO");
    EXPECT_FLOAT_EQ(120.0f, FindLayerByName(kFirstFloorName)->Height);
    EXPECT_FLOAT_EQ(96.0f, FindLayerByName(kSecondFloorName)->Height);
    EXPECT_FLOAT_EQ(100.0f, FindLayerByName(kThirdFloorName)->Height);
    EXPECT_EQ(8, Settings()->PrintScale);
    EXPECT_FLOAT_EQ(zoom * 48.0f / 96.0f, Settings()->PrintZoom);
}

TEST_F(SavedSettingsTest, CancelledScreenColoursLeaveTheDesignAndThePreferencesAsTheyWere) {
    DesignSettings* s = Settings();
    // Different values in each channel would reveal channels that were swapped on the way through
    // the dialog or the file.
    s->PlanColors[1] = {0x1111, 0x2222, 0x3333};
    s->GridColor = {0x4444, 0x5555, 0x6666};
    // Writes the preferences file, so there are bytes from before the dialog to compare with those
    // after it.
    WriteScreenColorSettings();
    const std::string preferences = ReadFileBytes(PreferencesPath());
    ASSERT_FALSE(preferences.empty());
    // Copies, not pointers: the dialog changes the settings while it is open, and reopening the
    // design replaces them.
    const RGB16 floorColour = s->PlanColors[1], gridColour = s->GridColor;
    g_colourAnswers = {RGB(255, 0, 0)};
    bool pickedShowsAtOnce = false;
    DialogDriver driver;
    driver.Expect("Screen Colors", [&](HWND dialog) {
        Click(dialog, IDC_SCREEN_LABEL_FIRST + 1);
        // Recorded inside the dialog, because Cancel takes the colour back before the command
        // returns.
        pickedShowsAtOnce = s->PlanColors[1].Red == 0xFFFF && s->PlanColors[1].Green == 0;
        // The reset comes on top of the pick, so Cancel has to undo both and return to the colours
        // from before the dialog.
        Click(dialog, IDC_SCREEN_RESET);
        PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    const std::string before = LastStepCaption();
    Command(IDM_2D_SCREEN_COLORS);
    EXPECT_TRUE(pickedShowsAtOnce);
    // The same caption as before means that the cancelled dialog added no undo step.
    EXPECT_EQ(before, LastStepCaption());
    EXPECT_EQ(preferences, ReadFileBytes(PreferencesPath()));

    SaveAndReopen("Colours.QRO");
    s = Settings();
    EXPECT_EQ(0, memcmp(&floorColour, &s->PlanColors[1], sizeof floorColour));
    EXPECT_EQ(0, memcmp(&gridColour, &s->GridColor, sizeof gridColour));
}

// Every dialog as a person sees it, kept where DOMIVO_SCREENSHOT_DIR names (nothing without it).
TEST_F(SettingsDialogsTest, EveryDialogIsLaidOutOnItsGrid) {
    const std::string picture = folder_ + "\\plan.bmp";
    ASSERT_TRUE(WriteFileBytes(picture, BitmapBytes(200, 120)));
    // Gives the tracing dialog a picture to show; without a path it would be drawn empty.
    lstrcpynA(Settings()->DrevelImagePath, picture.c_str(), sizeof Settings()->DrevelImagePath);
    const struct {
        LPCSTR name;
        DLGPROC proc;
        const char* file;
    } dialogs[] = {
        {MAKEINTRESOURCEA(IDD_LINE_WEIGHT), LineWeightDlgProc, "line_weight"},
        {MAKEINTRESOURCEA(IDD_DIMENSION_PROPERTIES), DimensionPropertiesDlgProc, "dimension_properties"},
        {MAKEINTRESOURCEA(IDD_CEILING_HEIGHTS), CeilingHeightsDlgProc, "ceiling_heights"},
        {MAKEINTRESOURCEA(IDD_PLAN_ZOOM), PlanZoomDlgProc, "plan_zoom"},
        {MAKEINTRESOURCEA(IDD_PLAN_SCALE_IMPERIAL), PlanScaleDlgProc, "plan_scale_imperial"},
        {MAKEINTRESOURCEA(IDD_PLAN_SCALE_METRIC), PlanScaleDlgProc, "plan_scale_metric"},
        {MAKEINTRESOURCEA(IDD_WALKTHROUGH_ELEVATION), WalkthroughElevationDlgProc, "walkthrough_elevation"},
        {MAKEINTRESOURCEA(IDD_FLY_AROUND_ALTITUDE), FlyAroundAltitudeDlgProc, "fly_around_altitude"},
        {MAKEINTRESOURCEA(IDD_SET_ELEVATION), SetElevationDlgProc, "set_elevation"},
        {MAKEINTRESOURCEA(IDD_WORKING_ELEVATION), WorkingElevationDlgProc, "working_elevation"},
        {MAKEINTRESOURCEA(IDD_ELEVATION_ZOOM), ElevationZoomDlgProc, "elevation_zoom"},
        {MAKEINTRESOURCEA(IDD_FOUR_POINT_ROOF_TOOL), FourPointRoofToolDlgProc, "four_point_roof_tool"},
        {MAKEINTRESOURCEA(IDD_THREE_POINT_ROOF_TOOL), ThreePointRoofToolDlgProc, "three_point_roof_tool"},
        {MAKEINTRESOURCEA(IDD_SMOOTH), SmoothDlgProc, "smooth"},
        {MAKEINTRESOURCEA(IDD_SNAP_OFFSET), SnapOffsetDlgProc, "snap_offset"},
        {"IMAGETRACE", ImageTraceDlgProc, "image_trace"},
        {"SCREEN_THEMES", ThemeColorDlgProc, "theme_color"},
        {"SCREEN_COLORS", ScreenColorsDlgProc, "screen_colors"},
    };
    for (const auto& d : dialogs) {
        HWND dialog = Open(d.name, d.proc);
        ASSERT_NE(nullptr, dialog) << d.file;
        ShowWindow(dialog, SW_SHOW);
        // No message loop runs here to deliver paint messages, so the dialog and its controls are
        // painted at once, before the picture is taken.
        RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        SaveScreenshot(dialog, d.file);
        // Destroyed without OK or Cancel, so neither answer is carried out on the design.
        DestroyWindow(dialog);
    }
    RunGridProperties([](HWND sheet) {
        SaveScreenshot(sheet, "grid_spacing");
        SendMessageA(sheet, PSM_SETCURSEL, 1, 0);
        // The new page is painted now, because the picture is taken within the same callback and
        // no paint message would be handled in between.
        RedrawWindow(sheet, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        SaveScreenshot(sheet, "grid_style");
        // Posted, so the callback ends before the sheet closes.
        PostMessageA(sheet, WM_COMMAND, IDCANCEL, 0);
    });
    DialogDriver driver;
    // The driver's own step does nothing. The picture and the closing are left to the timer's
    // action, which waits until the box is visible.
    driver.Expect("Alert", [](HWND) {});
    uint8_t showAgain = 1;
    ActWhenShown(
        "Alert",
        [](HWND box) {
            SaveScreenshot(box, "alert_question");
            PostMessageA(box, WM_COMMAND, IDCANCEL, 0);
        },
        [&] { ShowAlertQuestion("Alert", "Every wall of the floor will take the new height.  Go on?", &showAgain); });
}

} // namespace
