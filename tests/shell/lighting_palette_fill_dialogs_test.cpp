// "3D Lighting", the palette organiser with its name dialogs, and "Plant Fill" on the running
// program: what their bars and boxes store, what they refuse, and which entries the organiser
// moves, renames and deletes.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "core/app/app_state.h"
#include "core/ids/command_ids.h"
#include "core/needs/needs_library_shell.h"
#include "core/records/document.h"
#include "core/records/palettes.h"
#include "core/settings/design_settings.h"
#include "core/units/measurement.h"
#include "design_run_test.h"
#include "dialog_driver.h"
#include "plan/dialogs/object_name_dialog_ids.h"
#include "plan/dialogs/plant_fill_dialog.h"
#include "shell/command_families.h"
#include "shell/settings_dialog_ids.h"
#include "shell/settings_dialogs.h"
#include "support/message_box_script.h"
#include "support/test_windows.h"
#include "tool_test_support.h"

namespace {

// Drives the lighting, palette and plant fill dialogs through window messages and compares their
// controls with the design and the globals they write. Two routes are used. Where a test works a
// dialog step by step, Open creates it modeless, Click, Scroll and Select send it messages, and
// the test destroys it. Where a call or menu command opens a modal dialog, that call blocks, so a
// DialogDriver handler is registered first and does the work from inside. The settings and palette
// list of the current document are shared state, as are the plant fill globals, so tests set the
// values they depend on before opening a dialog.
constexpr char kPaletteNameTaken[] = "A palette already exists with that name. Please type another.";

class LightingPaletteFillDialogsTest : public DesignRunTest {
  protected:
    void SetUp() override {
        DesignRunTest::SetUp();
        LeaveQuickStart();
    }

    DesignSettings* Settings() { return g_App.currentDocument->settings; }

    // The dialog is modeless and owned by the frame, so no modal loop runs and the test can send
    // messages and read results in between. The caller must destroy the window. A failed creation
    // is only recorded here and null is returned; a test that cannot go on with null has to assert
    // it itself.
    HWND Open(UINT id, DLGPROC proc) {
        HWND dialog = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id), frame_, proc, 0);
        EXPECT_NE(nullptr, dialog);
        return dialog;
    }
    // Reads at most 255 characters; longer text is cut.
    static std::string Text(HWND dialog, int item) {
        char text[256] = "";
        GetDlgItemTextA(dialog, item, text, sizeof text);
        return text;
    }
    // Sends the notification a button gives when clicked, straight to the dialog, and returns once
    // it is handled. The button itself gets no click, so a check box does not change state: tests
    // set it with CheckDlgButton first and then call this to let the dialog react.
    static void Click(HWND dialog, int item) {
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(item, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(dialog, item)));
    }
    // Sends the dialog the message a scroll bar would send its parent. The position travels in the
    // high word and matters only for the two thumb codes; line and page codes leave it 0. It is a
    // 16-bit value, so it must stay small.
    static void Scroll(HWND dialog, int bar, int code, int position = 0) {
        // These two controls are vertical, and the rest send horizontal messages. A further
        // vertical bar has to be added here, or its dialog gets the wrong message.
        const UINT message = bar == IDC_SUN_BRIGHTNESS || bar == IDC_ORGANISER_ARROWS ? WM_VSCROLL : WM_HSCROLL;
        SendMessageA(dialog, message, MAKEWPARAM(code, position), reinterpret_cast<LPARAM>(GetDlgItem(dialog, bar)));
    }
    // Reads the pixel from the control's own device context, in client coordinates. The dialog
    // must be visible and already painted, otherwise GetPixel does not return what the control
    // draws.
    static COLORREF PixelOf(HWND dialog, int item, int x, int y) {
        HWND control = GetDlgItem(dialog, item);
        HDC dc = GetDC(control);
        const COLORREF colour = GetPixel(dc, x, y);
        ReleaseDC(control, dc);
        return colour;
    }

    // The design's palettes, replaced by palettes with these names in this order; the first is
    // the one in use.
    std::vector<Palette*> MakePalettes(const std::vector<const char*>& names) {
        // Frees the palettes the document had, so pointers returned by an earlier call are dead
        // after the next one.
        FreeAllPalettes();
        std::vector<Palette*> palettes;
        for (const char* name : names) {
            Palette* palette = CreateDefaultPalette();
            // Cuts a name that does not fit the field and still ends it with a null.
            lstrcpynA(palette->name, name, sizeof palette->name);
            palettes.push_back(palette);
        }
        // Needs at least one name, as front() of an empty vector is undefined.
        palettes.front()->active = 1;
        return palettes;
    }
    // Walks the document's list forwards and checks at each step that the next palette points
    // back, so a move or delete that mends only one direction fails here too. The prev of the
    // first palette is not covered.
    static std::vector<std::string> PaletteNames() {
        std::vector<std::string> names;
        for (Palette* p = g_App.currentDocument->palettes; p; p = p->next) {
            names.push_back(p->name);
            if (p->next) {
                EXPECT_EQ(p, p->next->prev) << p->name;
            }
        }
        return names;
    }
    static void Select(HWND dialog, const std::vector<int>& places) {
        HWND list = GetDlgItem(dialog, IDC_ORGANISER_LIST);
        // An index of -1 addresses the whole list. Clearing first makes the selection exactly the
        // given places, whatever an earlier step left selected; an empty vector leaves nothing
        // selected.
        SendMessageA(list, LB_SETSEL, FALSE, -1);
        for (int place : places) {
            SendMessageA(list, LB_SETSEL, TRUE, place);
        }
    }
};

// Brightness runs from 0.5 to 2.5 over 100 positions: 0.5 + 2 * 31 / 100 = 1.12. Intensity runs
// the other way, 65535 * (1 - position / 100), so position 100 is 0. The lowest position is 1,
// which is why 0.5 gives 1 and not 0, and values outside the range go to the nearer end.
TEST_F(LightingPaletteFillDialogsTest, AmbientBarsConvertBothWaysAndKeepToTheirEnds) {
    const struct {
        float brightness;
        int position;
    } brightness[] = {{1.12f, 31}, {0.5f, 1}, {0.3f, 1}, {2.5f, 100}, {3.0f, 100}, {1.5f, 50}};
    for (const auto& c : brightness) {
        EXPECT_EQ(c.position, AmbientBrightnessPosition(c.brightness)) << c.brightness;
    }
    const struct {
        float intensity;
        int position;
    } intensity[] = {{65535.0f, 1}, {0.0f, 100}, {32767.5f, 50}, {40000.0f, 39}};
    for (const auto& c : intensity) {
        EXPECT_EQ(c.position, AmbientIntensityPosition(c.intensity)) << c.intensity;
    }
    EXPECT_FLOAT_EQ(1.12f, AmbientBrightnessFromPosition(31));
    EXPECT_FLOAT_EQ(2.5f, AmbientBrightnessFromPosition(100));
    EXPECT_FLOAT_EQ(0.0f, AmbientIntensityFromPosition(100));
    // Position 1 is 99 percent of 65535. The full 65535 therefore cannot be reached from the bar,
    // although it is shown at position 1.
    EXPECT_NEAR(64879.65f, AmbientIntensityFromPosition(1), 0.01f);
    // A position read back gives itself again.
    for (int position : {1, 17, 50, 99, 100}) {
        EXPECT_EQ(position, AmbientBrightnessPosition(AmbientBrightnessFromPosition(position)));
        EXPECT_EQ(position, AmbientIntensityPosition(AmbientIntensityFromPosition(position)));
    }
}

// The same moves are made twice, ended once by Cancel and once by OK. Cancel has to come first:
// the second pass expects the starting values 135, 5 and 100 again, which holds only if the first
// pass wrote nothing.
TEST_F(LightingPaletteFillDialogsTest, LightingBarsStayInRangeAndOnlyOkWritesTheDesign) {
    DesignSettings* s = Settings();
    s->SunlightOn = 1;
    s->SunAzimuth = 135.0f;
    s->SunAltitude = 5.0f;
    s->LightIntensity = 100;
    // -1 stands for the optimal shadows; the quality bar stores 1 to 6 in the same field.
    s->SunOption = -1;
    s->AmbientLight = 1.12f;
    // This field holds the ambient intensity: 40000 is shown at position 39, and bar position 100
    // writes 0 back.
    s->ViewDistance = 40000.0f;
    s->AutoAdjustLight = 1;
    const LightingValues before = ReadLightingValues(s);

    for (int ending : {IDCANCEL, IDOK}) {
        SCOPED_TRACE(ending);
        HWND dialog = Open(IDD_LIGHTING, LightingDlgProc);
        EXPECT_EQ("135", Text(dialog, IDC_SUN_DIRECTION_VALUE));
        EXPECT_EQ("5", Text(dialog, IDC_SUN_ANGLE_VALUE));
        EXPECT_EQ("100", Text(dialog, IDC_SUN_BRIGHTNESS_VALUE));
        // Bright is at the top of the brightness bar.
        EXPECT_EQ(0, GetScrollPos(GetDlgItem(dialog, IDC_SUN_BRIGHTNESS), SB_CTL));
        EXPECT_EQ(31, GetScrollPos(GetDlgItem(dialog, IDC_AMBIENT_BRIGHTNESS), SB_CTL));
        EXPECT_EQ(39, GetScrollPos(GetDlgItem(dialog, IDC_AMBIENT_INTENSITY), SB_CTL));
        // The optimal shadows grey the quality bar and its labels.
        EXPECT_EQ(BST_CHECKED, IsDlgButtonChecked(dialog, IDC_SHADOW_OPTIMAL));
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, IDC_SHADOW_QUALITY)));
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, IDC_SHADOW_LABEL_FIRST + 3)));

        Scroll(dialog, IDC_SUN_DIRECTION, SB_LINEDOWN);
        EXPECT_EQ("136", Text(dialog, IDC_SUN_DIRECTION_VALUE));
        // A thumb position past the end is held at 360.
        Scroll(dialog, IDC_SUN_DIRECTION, SB_THUMBTRACK, 400);
        EXPECT_EQ("360", Text(dialog, IDC_SUN_DIRECTION_VALUE));
        // 5 is the lowest sun angle, so a page up from there changes nothing.
        Scroll(dialog, IDC_SUN_ANGLE, SB_PAGEUP);
        EXPECT_EQ("5", Text(dialog, IDC_SUN_ANGLE_VALUE));
        Scroll(dialog, IDC_SUN_ANGLE, SB_THUMBPOSITION, 45);
        // The end-of-scroll code carries position 0. If the dialog took it as a move, the 45 just
        // set would be lost.
        Scroll(dialog, IDC_SUN_ANGLE, SB_ENDSCROLL);
        EXPECT_EQ("45", Text(dialog, IDC_SUN_ANGLE_VALUE));
        // The bar is upside down, with 100 at its top, so a line up from 100 has nowhere to go.
        Scroll(dialog, IDC_SUN_BRIGHTNESS, SB_LINEUP);
        EXPECT_EQ("100", Text(dialog, IDC_SUN_BRIGHTNESS_VALUE));
        Scroll(dialog, IDC_SUN_BRIGHTNESS, SB_LINEDOWN);
        // A page moves by one, like a line: 100 goes to 99 with the line and to 98 with the page.
        Scroll(dialog, IDC_SUN_BRIGHTNESS, SB_PAGEDOWN);
        EXPECT_EQ("98", Text(dialog, IDC_SUN_BRIGHTNESS_VALUE));
        // Leaving the optimal shadows starts from the lowest quality.
        CheckDlgButton(dialog, IDC_SHADOW_OPTIMAL, BST_UNCHECKED);
        Click(dialog, IDC_SHADOW_OPTIMAL);
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, IDC_SHADOW_QUALITY)));
        EXPECT_EQ("1", Text(dialog, IDC_SHADOW_QUALITY_VALUE));
        // 9 is past the end of the quality bar and is held at 6.
        Scroll(dialog, IDC_SHADOW_QUALITY, SB_THUMBTRACK, 9);
        EXPECT_EQ("6", Text(dialog, IDC_SHADOW_QUALITY_VALUE));
        Scroll(dialog, IDC_AMBIENT_BRIGHTNESS, SB_THUMBTRACK, 100);
        Scroll(dialog, IDC_AMBIENT_INTENSITY, SB_THUMBTRACK, 100);
        CheckDlgButton(dialog, IDC_SUNLIGHT_ON, BST_UNCHECKED);
        Click(dialog, IDC_SUNLIGHT_ON);
        CheckDlgButton(dialog, IDC_ADJUST_BACKGROUND, BST_UNCHECKED);
        Click(dialog, IDC_ADJUST_BACKGROUND);
        Click(dialog, ending);
        DestroyWindow(dialog);
        // Compares a sample of the values the dialog moved; the OK pass then checks the design's
        // fields one by one.
        if (ending == IDCANCEL) {
            const LightingValues after = ReadLightingValues(s);
            EXPECT_EQ(before.direction, after.direction);
            EXPECT_EQ(before.brightness, after.brightness);
            EXPECT_EQ(before.shadowQuality, after.shadowQuality);
            EXPECT_EQ(before.sunOn, after.sunOn);
            continue;
        }
        EXPECT_EQ(0, s->SunlightOn);
        EXPECT_FLOAT_EQ(360.0f, s->SunAzimuth);
        EXPECT_FLOAT_EQ(45.0f, s->SunAltitude);
        EXPECT_EQ(98, s->LightIntensity);
        EXPECT_EQ(6, s->SunOption);
        EXPECT_FLOAT_EQ(2.5f, s->AmbientLight);
        EXPECT_FLOAT_EQ(0.0f, s->ViewDistance);
        EXPECT_EQ(0, s->AutoAdjustLight);
    }
}

// The sun's ray points from where the sun stands: north at the top of the direction picture,
// east at its right; the angle picture's ray rises from the house at the sun's height.
TEST_F(LightingPaletteFillDialogsTest, TheSunsRayIsDrawnWhereTheSunStands) {
    const COLORREF yellow = RGB(255, 255, 0);
    // The pictures are 128 by 119 pixels, so the centre is near (64, 60). With the sun at 0
    // degrees the ray passes (64, 22), straight above it; at 90 degrees it passes (104, 60), to
    // the right. Each case's offRay is the other's onRay, so a ray that ignores the direction, or
    // is drawn both ways, fails.
    const struct {
        float direction;
        POINT onRay, offRay;
    } cases[] = {{0.0f, {64, 22}, {104, 60}}, {90.0f, {104, 60}, {64, 22}}};
    Settings()->SunAltitude = 45.0f;
    for (const auto& c : cases) {
        Settings()->SunAzimuth = c.direction;
        HWND dialog = Open(IDD_LIGHTING, LightingDlgProc);
        ShowWindow(dialog, SW_SHOW);
        // Paints the dialog and its child controls before returning, so that the pixels read below
        // are there.
        RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        RECT r;
        GetWindowRect(GetDlgItem(dialog, IDC_SUN_DIRECTION_PICTURE), &r);
        EXPECT_EQ(128, r.right - r.left);
        EXPECT_EQ(119, r.bottom - r.top);
        EXPECT_EQ(yellow, PixelOf(dialog, IDC_SUN_DIRECTION_PICTURE, c.onRay.x, c.onRay.y)) << c.direction;
        EXPECT_NE(yellow, PixelOf(dialog, IDC_SUN_DIRECTION_PICTURE, c.offRay.x, c.offRay.y)) << c.direction;
        // The altitude is 45 degrees in both cases, so this point must be yellow whichever way the
        // sun's direction points.
        EXPECT_EQ(yellow, PixelOf(dialog, IDC_SUN_ANGLE_PICTURE, 64, 55));
        if (c.direction == 0.0f) {
            SaveScreenshot(dialog, "lighting");
        }
        DestroyWindow(dialog);
    }
}

// Each case starts from fresh palettes with the first in use. Deleting all of them is refused
// before any question is asked, answering No changes nothing, and an empty selection shows no box
// at all. When the palette in use goes, the first one left takes over and g_CurrentPaletteDeleted
// becomes 1: with A and B deleted from A, B, C, that is C.
TEST_F(LightingPaletteFillDialogsTest, TheOrganiserDeletesPalettesByPlaceAndKeepsOne) {
    const struct {
        std::vector<const char*> names;
        std::vector<int> selected;
        int answer;          // to the question; 0: no question
        const char* message; // an information instead of the question
        std::vector<std::string> left;
        const char* inUse;
        uint8_t useDeleted;
    } cases[] = {
        {{"A", "B", "C"}, {1, 2}, IDYES, nullptr, {"A"}, "A", 0},
        {{"A", "B", "C"}, {0, 1, 2}, 0, "One palette must remain.", {"A", "B", "C"}, "A", 0},
        {{"A"}, {0}, 0, "One palette must remain.", {"A"}, "A", 0},
        {{"A", "B", "C"}, {0}, IDYES, nullptr, {"B", "C"}, "B", 1},
        {{"A", "B", "C"}, {0, 1}, IDYES, nullptr, {"C"}, "C", 1},
        {{"A", "B", "C"}, {0}, IDNO, nullptr, {"A", "B", "C"}, "A", 0},
        {{"A", "B"}, {}, 0, nullptr, {"A", "B"}, "A", 0},
        // Of two palettes of one name the one selected goes.
        {{"Same", "Same", "Other"}, {1}, IDYES, nullptr, {"Same", "Other"}, "Same", 0},
    };
    for (const auto& c : cases) {
        // Marks a failure with palettes times ten plus selected, for example 32 for three palettes
        // with two selected. Cases with the same counts share a number.
        SCOPED_TRACE(c.names.size() * 10 + c.selected.size());
        const std::vector<Palette*> palettes = MakePalettes(c.names);
        // Cleared for each case, so that a 1 left by the case before cannot pass for this one's
        // result.
        g_CurrentPaletteDeleted = 0;
        MessageBoxScript boxes;
        if (c.answer || c.message) {
            // The information box needs an answer too; its cases have answer 0 and so get IDOK.
            boxes.Answer(c.answer ? c.answer : IDOK);
        }
        HWND dialog = Open(IDD_PALETTES, PalettesDlgProc);
        Select(dialog, c.selected);
        Click(dialog, IDC_ORGANISER_DELETE);
        if (c.answer) {
            ASSERT_EQ(1u, boxes.Shown().size());
            EXPECT_EQ("Are you sure you want to delete the selected palette?", boxes.Shown()[0].text);
        } else if (c.message) {
            ASSERT_EQ(1u, boxes.Shown().size());
            EXPECT_EQ(c.message, boxes.Shown()[0].text);
        } else {
            EXPECT_TRUE(boxes.Shown().empty());
        }
        EXPECT_EQ(c.left, PaletteNames());
        // The list box must have lost the same entries as the document's list.
        EXPECT_EQ(static_cast<int>(c.left.size()), SendDlgItemMessageA(dialog, IDC_ORGANISER_LIST, LB_GETCOUNT, 0, 0));
        ASSERT_NE(nullptr, GetCurrentPalette());
        EXPECT_EQ(c.inUse, std::string(GetCurrentPalette()->name));
        EXPECT_EQ(c.useDeleted, g_CurrentPaletteDeleted);
        if (c.names[0] == std::string("Same")) {
            // Names cannot tell which of the two went, so the pointer does: the first palette must
            // still head the list. It may be compared because only the second was selected for
            // deletion.
            EXPECT_EQ(palettes[0], g_App.currentDocument->palettes);
        }
        DestroyWindow(dialog);
    }
    // Without being asked to, the organiser does not open, and it reports nothing deleted.
    g_CurrentPaletteDeleted = 1;
    EXPECT_EQ(0, ShowPalettesDialog(false));
    EXPECT_EQ(0, g_CurrentPaletteDeleted);
}

// Covers moving by the arrows and renaming. Moved palettes are relinked and not copied, which the
// pointer checks show, and the selection travels with them.
TEST_F(LightingPaletteFillDialogsTest, TheOrganiserMovesAndRenamesThePalettesSelected) {
    const std::vector<Palette*> palettes = MakePalettes({"A", "B", "C", "D", "E"});
    HWND dialog = Open(IDD_PALETTES, PalettesDlgProc);
    Select(dialog, {1, 2});
    Scroll(dialog, IDC_ORGANISER_ARROWS, SB_LINEUP);
    EXPECT_EQ((std::vector<std::string>{"B", "C", "A", "D", "E"}), PaletteNames());
    EXPECT_EQ(palettes[1], g_App.currentDocument->palettes);
    EXPECT_EQ(nullptr, palettes[1]->prev);
    // Both palettes stay selected after the move, so a further click on the arrow would carry on
    // with the same block.
    EXPECT_EQ(2, SendDlgItemMessageA(dialog, IDC_ORGANISER_LIST, LB_GETSELCOUNT, 0, 0));
    // At the top the block cannot move, and loses its selection.
    Scroll(dialog, IDC_ORGANISER_ARROWS, SB_LINEUP);
    EXPECT_EQ((std::vector<std::string>{"B", "C", "A", "D", "E"}), PaletteNames());
    Select(dialog, {0, 4});
    Scroll(dialog, IDC_ORGANISER_ARROWS, SB_LINEDOWN);
    // The selected palettes move independently: B at place 0 goes below C, while E is already last
    // and stays. One that cannot move does not hold back the other.
    EXPECT_EQ((std::vector<std::string>{"C", "B", "A", "D", "E"}), PaletteNames());
    EXPECT_EQ(nullptr, palettes[4]->next);
    DestroyWindow(dialog);

    // Renaming the second of two of one name renames that one; a taken name is refused.
    MakePalettes({"Same", "Same", "Other"});
    DialogDriver driver;
    // Focused at its opening, the organiser is active from then on.
    driver.Expect("Palettes", [](HWND) {});
    dialog = Open(IDD_PALETTES, PalettesDlgProc);
    ShowWindow(dialog, SW_SHOW);
    SetActiveWindow(dialog);
    PumpMessagesUntilIdle();
    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    // Three tries in one dialog: the taken name brings up the message, the empty name is refused
    // without one, and Kitchen is accepted. The single box counted below proves the empty name
    // stays silent.
    driver.Expect("Palette Name", [](HWND name) {
        EXPECT_EQ("Same", Text(name, IDC_NAME_FIELD));
        SetDlgItemTextA(name, IDC_NAME_FIELD, "Other");
        SendMessageA(name, WM_COMMAND, IDOK, 0);
        SetDlgItemTextA(name, IDC_NAME_FIELD, "");
        SendMessageA(name, WM_COMMAND, IDOK, 0);
        SetDlgItemTextA(name, IDC_NAME_FIELD, "Kitchen");
        // Posted and not sent, so that this handler has returned before the dialog closes.
        PostMessageA(name, WM_COMMAND, IDOK, 0);
    });
    // The organiser becomes active again once the name dialog closes, and the driver counts that
    // as a separate sighting.
    driver.ExpectBack("Palettes", [](HWND) {});
    Select(dialog, {1});
    Click(dialog, IDC_ORGANISER_RENAME);
    PumpMessagesUntilIdle();
    ASSERT_EQ(1u, boxes.Shown().size());
    EXPECT_EQ(kPaletteNameTaken, boxes.Shown()[0].text);
    EXPECT_EQ((std::vector<std::string>{"Same", "Kitchen", "Other"}), PaletteNames());
    char listed[64] = "";
    // Place 1 of the list box must show the new name as well, not only the palette itself.
    SendDlgItemMessageA(dialog, IDC_ORGANISER_LIST, LB_GETTEXT, 1, reinterpret_cast<LPARAM>(listed));
    EXPECT_STREQ("Kitchen", listed);
    // Two selected: nothing is renamed, and no dialog opens.
    Select(dialog, {0, 1});
    Click(dialog, IDC_ORGANISER_RENAME);
    // The three are the organiser at its opening, the name dialog, and the organiser coming back.
    // A name dialog for the double selection would make a fourth.
    EXPECT_EQ(3u, driver.Seen().size());
    DestroyWindow(dialog);
}

TEST_F(LightingPaletteFillDialogsTest, ASectionIsNamedOnlyInThePaletteInUse) {
    const std::vector<Palette*> palettes = MakePalettes({"A", "B"});
    // The second palette is put in use, so a title written to the first palette in the list,
    // instead of the one in use, is caught.
    palettes[0]->active = 0;
    palettes[1]->active = 1;
    DialogDriver driver;
    driver.Expect("Palette Section Name", [](HWND dialog) {
        // Sections count from 0 but their default titles from 1, so index 3 is Group 4.
        EXPECT_EQ("Group 4", Text(dialog, IDC_NAME_FIELD));
        // An empty title is not taken.
        SetDlgItemTextA(dialog, IDC_NAME_FIELD, "");
        SendMessageA(dialog, WM_COMMAND, IDOK, 0);
        SetDlgItemTextA(dialog, IDC_NAME_FIELD, "Trim");
        PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    });
    // The call blocks until the dialog closes, which is why its handler is registered above.
    EXPECT_EQ(1, ShowPaletteSectionNameDialog(frame_, true, 3));
    EXPECT_STREQ("Trim", palettes[1]->sectionNames[3]);
    EXPECT_STREQ("Group 4", palettes[0]->sectionNames[3]);
    // None of these opens a dialog (the driver would fail an unexpected one).
    EXPECT_EQ(0, ShowPaletteSectionNameDialog(frame_, true, 15));
    EXPECT_EQ(0, ShowPaletteSectionNameDialog(frame_, true, -1));
    EXPECT_EQ(0, ShowPaletteSectionNameDialog(frame_, false, 3));
    EXPECT_EQ(0, ShowPaletteSectionNameDialog(nullptr, true, 3));
    palettes[1]->active = 0;
    EXPECT_EQ(0, ShowPaletteSectionNameDialog(frame_, true, 3));
    EXPECT_EQ(1u, driver.Seen().size());
}

// Spacing is in inches. It is read only if the area or the perimeter is to be planted; anything
// under 1 brings up the message and is replaced by 1, both in the box and in the global, even
// though the dialog is then cancelled.
TEST_F(LightingPaletteFillDialogsTest, PlantSpacingUnderAnInchIsRefusedOnlyWhenSomethingIsPlanted) {
    const struct {
        bool closed;
        bool area, perimeter;
        const char* typed;
        bool refused;
        float spacing;
    } cases[] = {
        {true, false, false, "1/2", false, 12.0f}, // nothing to plant: the spacing is not read
        {true, false, true, "1/2", true, 1.0f},    {true, true, false, "0", true, 1.0f},
        {true, true, true, "6", false, 6.0f},      {false, false, true, "30", false, 30.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Reset for each case, because a refused case leaves 1 behind. The area flag starts at 1
        // so that the cleared box of an open outline can only come from the outline and not from
        // the flag.
        g_PlantFillSpacing = 12.0f;
        g_PlantFillArea = 1;
        g_PlantFillPerimeter = 0;
        MessageBoxScript boxes;
        boxes.AnswerAllWith(IDOK);
        DialogDriver driver;
        std::string shownAfter;
        driver.Expect("Plant Fill", [&](HWND dialog) {
            // Only a closed outline has an area; an open one shows the box clear.
            EXPECT_EQ(c.closed, IsWindowEnabled(GetDlgItem(dialog, IDC_PLANT_FILL_AREA)) != FALSE);
            EXPECT_EQ(c.closed ? BST_CHECKED : BST_UNCHECKED, IsDlgButtonChecked(dialog, IDC_PLANT_FILL_AREA));
            CheckDlgButton(dialog, IDC_PLANT_FILL_AREA, c.area ? BST_CHECKED : BST_UNCHECKED);
            CheckDlgButton(dialog, IDC_PLANT_FILL_PERIMETER, c.perimeter ? BST_CHECKED : BST_UNCHECKED);
            SetDlgItemTextA(dialog, IDC_PLANT_FILL_SPACING, c.typed);
            SendMessageA(dialog, WM_COMMAND, IDOK, 0);
            // Read straight after OK, while the box still exists, to catch the text a refusal puts
            // in place of the typed one.
            shownAfter = Text(dialog, IDC_PLANT_FILL_SPACING);
            // After a refusal this is what closes the dialog, and the call returns 0. After an
            // accepted OK the result stays 1.
            PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        });
        EXPECT_EQ(c.refused ? 0 : 1, ShowPlantFillDialog(c.closed));
        EXPECT_FLOAT_EQ(c.spacing, g_PlantFillSpacing);
        // Holds for the refused cases too: the perimeter choice is stored even when the spacing is
        // not accepted.
        EXPECT_EQ(c.perimeter ? 1 : 0, g_PlantFillPerimeter);
        if (c.refused) {
            ASSERT_EQ(1u, boxes.Shown().size());
            EXPECT_EQ("The plant spacing must be at least one inch.", boxes.Shown()[0].text);
            char inch[kMeasureTextSize] = "";
            // The expected text comes from the program's own formatter, so the check does not
            // depend on how it writes one inch.
            FormatLength(1.0f, inch);
            EXPECT_EQ(inch, shownAfter);
        } else {
            EXPECT_TRUE(boxes.Shown().empty());
        }
    }
    // These globals outlive the test, so they are put back for whatever runs next.
    g_PlantFillSpacing = 12.0f;
    g_PlantFillArea = g_PlantFillPerimeter = 0;
}

// A timer procedure gets no argument of the caller's, so the screenshot's name reaches it through
// this global.
std::string g_shotName;
void CALLBACK TakeShotAndCancel(HWND dialog, UINT, UINT_PTR timer, DWORD) {
    // Windows timers repeat until stopped; without this a second tick could take another shot or
    // post another cancel.
    KillTimer(dialog, timer);
    RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    SaveScreenshot(dialog, g_shotName.c_str());
    // Ends the modal loop, so the blocked Show call in the test returns 0.
    PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
}

// The dialogs as a person sees them, kept where DOMIVO_SCREENSHOT_DIR names (nothing without it).
TEST_F(LightingPaletteFillDialogsTest, TheDialogsAreLaidOutOnTheirGrid) {
    MakePalettes({"Default Palette", "Kitchen Woods", "Garden", "Bathroom Tiles"});
    // The name dialog is opened here without the organiser, so its text buffer is filled by hand.
    lstrcpynA(g_PaletteNameBuffer, "Kitchen Woods", sizeof g_PaletteNameBuffer);
    const struct {
        UINT id;
        DLGPROC proc;
        const char* file;
    } dialogs[] = {
        {IDD_PALETTES, PalettesDlgProc, "palettes"},
        {IDD_PALETTE_NAME, PaletteNameDlgProc, "palette_name"},
    };
    for (const auto& d : dialogs) {
        HWND dialog = Open(d.id, d.proc);
        ASSERT_NE(nullptr, dialog) << d.file;
        ShowWindow(dialog, SW_SHOW);
        RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        SaveScreenshot(dialog, d.file);
        DestroyWindow(dialog);
    }
    DialogDriver driver;
    const struct {
        const char* caption;
        const char* file;
    } modal[] = {{"Palette Section Name", "palette_section_name"}, {"Plant Fill", "plant_fill"}};
    // The handlers are queued in the order the two dialogs are opened below; the two lists must
    // stay in step.
    for (const auto& m : modal) {
        // A modal dialog is activated before it shows: it is taken once its loop has painted it.
        driver.Expect(m.caption, [m](HWND dialog) {
            g_shotName = m.file;
            SetTimer(dialog, 1, 300, TakeShotAndCancel);
        });
    }
    // Both calls return 0 because the timer cancels the dialogs.
    EXPECT_EQ(0, ShowPaletteSectionNameDialog(frame_, true, 0));
    EXPECT_EQ(0, ShowPlantFillDialog(false));
    EXPECT_EQ(2u, driver.Seen().size());
}

// The Lighting item opens the dialog: its OK is one undo step.
TEST_F(LightingPaletteFillDialogsTest, TheLightingCommandStoresOneStepAfterOk) {
    EXPECT_FALSE(IsStandInCommand(IDM_3D_LIGHTING));
    Settings()->LightIntensity = 50;
    DialogDriver driver;
    driver.Expect("3D Lighting", [](HWND dialog) {
        // Up is brighter on this bar, so one line takes 50 to the 51 expected below.
        Scroll(dialog, IDC_SUN_BRIGHTNESS, SB_LINEUP);
        // Posted so that the handler finishes before the dialog closes and the command goes on to
        // store its step.
        PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    });
    Command(IDM_3D_LIGHTING);
    PumpMessagesUntilIdle();
    EXPECT_EQ(51, Settings()->LightIntensity);
    EXPECT_EQ("3D Lighting", LastStepCaption());
}

} // namespace
