// Render Options and Photo 3D Lighting on the running program: the pages each rendering mode
// shows, the slider places of stored values, the limits of the effect's fields, the effect
// controls that follow the chosen effect, and Cancel, which changes nothing of the saved design.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <cstring>
#include <functional>
#include <string>

#include "core/app/app_state.h"
#include "core/ids/command_ids.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "design_run_test.h"
#include "shell/settings_dialog_ids.h"
#include "support/test_files.h"

namespace {

// A timer callback takes no user data, so the pending action and the caption to look for travel
// through these two globals. An empty g_action means that no action is waiting, either because
// none was set or because it has already been taken.
std::function<void(HWND)> g_action;
std::string g_caption;

// Polls for the dialog: #32770 is the window class of Windows dialogs and the caption tells them
// apart. Until a visible match turns up the timer keeps ticking, so a dialog that opens slowly
// only costs more ticks.
void CALLBACK ActOnWindow(HWND, UINT, UINT_PTR timer, DWORD) {
    HWND window = FindWindowA("#32770", g_caption.c_str());
    if (window && IsWindowVisible(window) && g_action) {
        // The timer is stopped and g_action emptied before the action runs. The action sends
        // messages to the dialog, and a further tick during that work would otherwise start it a
        // second time. The local copy keeps the callable alive meanwhile.
        KillTimer(nullptr, timer);
        auto action = g_action;
        g_action = nullptr;
        action(window);
    }
}

class RenderOptionsTest : public DesignRunTest {
protected:
    void SetUp() override {
        DesignRunTest::SetUp();
        LeaveQuickStart();
    }
    void TearDown() override {
        // The rendering mode is global and outlives the test, so it goes back to 3D rendering
        // before the base class tears down.
        g_App.renderMode = IDM_3D_RENDERING_MODE_3D_RENDERING;
        DesignRunTest::TearDown();
    }

    // Looked up through the current document on each call, so no settings pointer is held across a
    // command.
    DesignSettings* Settings() { return g_App.currentDocument->settings; }

    // Runs the command, and `action` on the window captioned `caption` once it shows.
    void Run(WORD command, const char* caption, std::function<void(HWND)> action) {
        // Caption, action and timer have to be in place before Command, because the check after it
        // expects the action to have run by the time Command returns. Lambdas may therefore
        // capture the caller's locals by reference.
        g_caption = caption;
        g_action = std::move(action);
        const UINT_PTR timer = SetTimer(nullptr, 0, 50, ActOnWindow);
        Command(command);
        // ActOnWindow empties g_action when it finds the window, so one that is still set means no
        // tick ever saw it. The two lines below then clear what is left, so that a stale action
        // cannot fire on a later dialog.
        EXPECT_EQ(nullptr, g_action) << caption << " never showed";
        g_action = nullptr;
        KillTimer(nullptr, timer);
    }

    // The page at the zero-based index is selected first, since a property sheet normally creates
    // a page's window only when the page is first shown, and the second message returns the window
    // of the current page only.
    static HWND Page(HWND sheet, int index) {
        SendMessageA(sheet, PSM_SETCURSEL, index, 0);
        return reinterpret_cast<HWND>(SendMessageA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
    }
    static int PageCount(HWND sheet) {
        HWND tabs = reinterpret_cast<HWND>(SendMessageA(sheet, PSM_GETTABCONTROL, 0, 0));
        return (int)SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0);
    }
    static int Slider(HWND page, int control) { return (int)SendDlgItemMessageA(page, control, TBM_GETPOS, 0, 0); }
    static std::string Text(HWND dialog, int item) {
        char text[64] = "";
        GetDlgItemTextA(dialog, item, text, sizeof text);
        return text;
    }
    // CB_SETCURSEL changes the selection without notifying the parent, so CBN_SELCHANGE is sent by
    // hand. Without it the page would not learn of the new effect and its controls would stay as
    // they were.
    static void ChooseEffect(HWND page, int kind) {
        SendDlgItemMessageA(page, IDC_EFFECT_KIND, CB_SETCURSEL, kind, 0);
        SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_EFFECT_KIND, CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(GetDlgItem(page, IDC_EFFECT_KIND)));
    }
};

TEST_F(RenderOptionsTest, ThePhotoModeAddsTheEffectsPageAndTheOpacityShowsOnItsStep) {
    Settings()->TextureValue = 236; // between the steps 235 and 255
    int pages = 0, opacity = 0;
    bool opacityEnabled = true;
    g_App.renderMode = IDM_3D_RENDERING_MODE_3D_RENDERING;
    Run(IDM_3D_RENDERING_OPTIONS, "Render Options", [&](HWND sheet) {
        pages = PageCount(sheet);
        opacity = Slider(Page(sheet, 0), IDC_RENDER_TRENSA_OPACITY);
        // Posted, not sent, so that the sheet closes from its message loop after this action has
        // returned.
        PostMessageA(sheet, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
    });
    EXPECT_EQ(2, pages);
    EXPECT_EQ(4, opacity);
    g_App.renderMode = IDM_3D_RENDERING_MODE_PHOTO_REALISTIC_RENDERING;
    Run(IDM_3D_RENDERING_OPTIONS, "Photo Render Options", [&](HWND sheet) {
        pages = PageCount(sheet);
        opacityEnabled = IsWindowEnabled(GetDlgItem(Page(sheet, 0), IDC_RENDER_TRENSA_OPACITY)) != 0;
        PostMessageA(sheet, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
    });
    EXPECT_EQ(3, pages);
    EXPECT_FALSE(opacityEnabled) << "the photo render has no see-through view";
}

TEST_F(RenderOptionsTest, FogDistancesAreKeptWithinTheirRangeAndTheControlsFollowTheEffect) {
    g_App.renderMode = IDM_3D_RENDERING_MODE_PHOTO_REALISTIC_RENDERING;
    // One entry above the upper limit, one that is no number and one below zero: 300000 is stored
    // as 240000, and the other two both as 0.
    const struct {
        const char* typed;
        float stored;
    } cases[] = {{"300000", 240000.0f}, {"fog", 0.0f}, {"-12", 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Reset in every pass, because the OK of the pass before stored effect 1. The distance
        // starts at 100, which no case expects, so a field that was never stored fails the
        // comparison.
        Settings()->PhotoRenderSettings.ValueG = 0;
        Settings()->PhotoRenderSettings.ValueI = 100.0f;
        bool hidden = false, shownAgain = false;
        std::string colourLabel;
        Run(IDM_3D_RENDERING_OPTIONS, "Photo Render Options", [&](HWND sheet) {
            HWND page = Page(sheet, 2);
            hidden = true;
            // Relies on the control ids from the colour label to the high density label being
            // consecutive. A single visible control turns the result false for good.
            for (int id = IDC_EFFECT_COLOUR_LABEL; id <= IDC_EFFECT_DENSITY_HIGH; ++id) {
                hidden = hidden && !IsWindowVisible(GetDlgItem(page, id));
            }
            ChooseEffect(page, 3);
            colourLabel = Text(page, IDC_EFFECT_COLOUR_LABEL);
            // Effect 1 is chosen last, so it is the one OK stores; effect 3 is chosen only to read
            // its label.
            ChooseEffect(page, 1);
            shownAgain = IsWindowVisible(GetDlgItem(page, IDC_EFFECT_FIRST)) &&
                         !IsWindowVisible(GetDlgItem(page, IDC_EFFECT_SECOND));
            SetDlgItemTextA(page, IDC_EFFECT_FIRST, c.typed);
            PostMessageA(sheet, PSM_PRESSBUTTON, PSBTN_OK, 0);
        });
        EXPECT_TRUE(hidden) << "no effect shows none of its controls";
        EXPECT_EQ("Flake Color:", colourLabel);
        EXPECT_TRUE(shownAgain) << "fog has a distance and no height";
        EXPECT_EQ(1, Settings()->PhotoRenderSettings.ValueG);
        EXPECT_FLOAT_EQ(c.stored, Settings()->PhotoRenderSettings.ValueI);
        EXPECT_EQ("Photo Rendering Options", LastStepCaption());
    }
}

TEST_F(RenderOptionsTest, CancelLeavesTheSavedDesignAsItWasAndOkStoresTheLighting) {
    FileDialogScript files;
    const std::string path = folder_ + "\\house.QRO";
    files.Choose(path);
    Command(IDM_FILE_SAVE_AS);
    const std::string before = ReadFileBytes(path);
    ASSERT_FALSE(before.empty());
    g_App.renderMode = IDM_3D_RENDERING_MODE_PHOTO_REALISTIC_RENDERING;
    // Both dialogs are changed before they are cancelled, so a control that wrote straight to the
    // settings would show up in the second save.
    Run(IDM_3D_RENDERING_OPTIONS, "Photo Render Options", [&](HWND sheet) {
        HWND page = Page(sheet, 0);
        SendDlgItemMessageA(page, IDC_RENDER_NAVIGATION_SPEED, TBM_SETPOS, TRUE, 1);
        CheckDlgButton(page, IDC_RENDER_SHOW_FIRST + 2, BST_UNCHECKED);
        PostMessageA(sheet, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
    });
    Run(IDM_3D_PHOTO_REALISTIC_RENDERING_LIGHTING, "Photo 3D Lighting", [&](HWND dialog) {
        CheckDlgButton(dialog, IDC_PHOTO_SUNLIGHT_ON, BST_UNCHECKED);
        SendDlgItemMessageA(dialog, IDC_PHOTO_SUN_INTENSITY, TBM_SETPOS, TRUE, 100);
        PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    files.Choose(path);
    Command(IDM_FILE_SAVE_AS);
    // Compared inside EXPECT_TRUE, so a mismatch prints the message and not the bytes of both
    // files.
    EXPECT_TRUE(before == ReadFileBytes(path)) << "the design saved again is not byte for byte the same";

    // OK: the intensity slider runs against the stored level.
    Run(IDM_3D_PHOTO_REALISTIC_RENDERING_LIGHTING, "Photo 3D Lighting", [&](HWND dialog) {
        SendDlgItemMessageA(dialog, IDC_PHOTO_SUN_INTENSITY, TBM_SETPOS, TRUE, 55);
        PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    });
    // Slider position 55 is stored as 200, which is 255 - 55.
    EXPECT_EQ(200, Settings()->PhotoRenderSettings.ValueA);
    EXPECT_EQ("3D Lighting", LastStepCaption());
}

} // namespace
