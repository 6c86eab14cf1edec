// The palette bar of the running program beside its 3D view: shown from its menu command with the
// active palette's sections and swatches, an entry dragged with the real mouse onto a slab that
// then refers to it in the saved file (one undo step, undone), a drop on the bar that changes
// nothing, and the palette menu of the pane's button switching palettes (the printed slab
// follows) and importing and exporting palette files. Every wait is bounded.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "content/palette_bar.h"
#include "content/palette_bar_window.h"
#include "core/app/app_state.h"
#include "core/edits/selection.h"
#include "core/ids/command_ids.h"
#include "core/ids/object_kinds.h"
#include "core/ids/selection_modes.h"
#include "core/records/document.h"
#include "core/records/palettes.h"
#include "core/win32/popup_menus.h"
#include "dialog_driver.h"
#include "io/shape_conversion.h"
#include "plan_run_test.h"
#include "shell/palette_menu.h"
#include "shell/shell_windows.h"
#include "support/message_box_script.h"
#include "support/test_windows.h"
#include "tool_test_support.h"
#include "view3d/drops/palette_reapplication.h"
#include "view_capture.h"

namespace {

int g_menuChoice = 0;
std::vector<std::string> g_menuTexts;
std::vector<bool> g_menuChecks;
int ChooseFromMenu(HMENU menu, UINT, int, int, HWND) {
    g_menuTexts.clear();
    g_menuChecks.clear();
    for (int i = 0; i < GetMenuItemCount(menu); i++) {
        char text[128] = "";
        GetMenuStringA(menu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
        g_menuTexts.push_back(text);
        g_menuChecks.push_back((GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION) & MF_CHECKED) != 0);
    }
    return g_menuChoice;
}

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class PaletteBarRunTest : public PlanRunTest {
  protected:
    void TearDown() override {
        SetPopupMenuHook(nullptr);
        PlanRunTest::TearDown();
    }

    static void SetColourEntry(int32_t id, int red, int green, int blue) {
        PaletteEntry colour = {};
        colour.kind = kPaletteEntryColour;
        colour.red = static_cast<int16_t>(red);
        colour.green = static_cast<int16_t>(green);
        colour.blue = static_cast<int16_t>(blue);
        colour.scaleX = colour.scaleY = 100;
        SetPaletteEntry(id, &colour);
    }

    // A saved design of one slab, 480 by 360, made from a rectangle as "Convert To" makes it,
    // with palette entry 1 red; opened again, seen from above with the slab under the 3D view's
    // centre, and the bar shown beside the view.
    const PlanObject* ShowSlabWithBar() {
        PlanObject* outline = AddRectangle(120, 120, 600, 480);
        SetObjectSelected(outline, kSelectObjects, 0);
        ConvertSelectedShapes(IDM_CONVERT_TO_FLOOR);
        SetColourEntry(1, 200, 30, 30);
        SaveAndStartOn(folder_ + "\\Slab.QRO");
        ShowFrom(360.0f, 300.0f, 900.0f, 270.0f, 60.0f);
        EXPECT_EQ(0, g_App.paletteBarShown);
        Command(IDM_3D_PALETTE_VISIBLE);
        PumpMessagesUntilIdle();
        return FirstOfKind(Floor(), ObjectKind::Floor);
    }

    // Drags entry 1 with the real mouse onto the 3D view's centre, and waits until `slab` refers
    // to it.
    bool DropEntryOneOnTheSlab(const PlanObject* slab) {
        SetForegroundWindow(frame_);
        HWND entry = FindPaletteEntryWindow(1);
        return entry && Drag(CentreOf(entry), CentreOf(g_Windows.view3DWindow)) &&
               PumpUntil([slab] { return ObjectUsesPaletteEntry(slab, 1); }, 5000);
    }

    static int Red(uint32_t pixel) { return (int)((pixel >> 16) & 0xFF); }
    static int Blue(uint32_t pixel) { return (int)(pixel & 0xFF); }
    static uint32_t Centre(const Picture& picture) { return picture.At(picture.width / 2, picture.height / 2); }

    // The 3D view printed; without a printer the program says so, and the picture is written.
    static Picture Print() {
        MessageBoxScript noPrinter;
        noPrinter.AnswerAllWith(IDOK);
        return PrintView3D();
    }

    static POINT CentreOf(HWND window) {
        RECT r = {};
        GetWindowRect(window, &r);
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }

    static int Dividers() {
        int count = 0;
        for (HWND c = GetWindow(g_Windows.paletteBarWindow, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
            char name[32] = "";
            GetClassNameA(c, name, sizeof name);
            count += strcmp(name, "PaletteDividerClass") == 0 && IsWindowVisible(c) ? 1 : 0;
        }
        return count;
    }

    // Clicks the palette button at the 3D pane's top right with the real mouse.
    bool ClickPaletteButton() {
        RECT bar = {};
        GetWindowRect(g_Windows.paletteBarWindow, &bar);
        return Click({(bar.left + bar.right) / 2, bar.top - 10});
    }
};

TEST_F(PaletteBarRunTest, TheBarShowsThePaletteAndADraggedEntryGivesTheSlabUnderTheDropItsMaterial) {
    const PlanObject* slab = ShowSlabWithBar();
    ASSERT_NE(nullptr, slab);
    HWND bar = g_Windows.paletteBarWindow;
    ASSERT_TRUE(bar && IsWindowVisible(bar));
    EXPECT_EQ(1, g_App.paletteBarShown);
    EXPECT_EQ(15, Dividers());
    HWND red = FindPaletteEntryWindow(1);
    ASSERT_NE(nullptr, red);
    ASSERT_TRUE(IsWindowVisible(red));
    // The view makes room for the bar at its right.
    RECT view = {}, barPlace = {};
    GetWindowRect(g_Windows.view3DWindow, &view);
    GetWindowRect(bar, &barPlace);
    EXPECT_LE(view.right, barPlace.left);
    {
        HDC dc = GetDC(red);
        EXPECT_EQ(RGB(200, 30, 30), GetPixel(dc, 20, 20));
        ReleaseDC(red, dc);
    }
    SaveScreenshot(g_Windows.pane3DWindow, "palette_bar");

    // A drop anywhere but on the 3D view (here the bar itself) changes nothing and stores nothing.
    const std::string before = LastStepCaption();
    SetForegroundWindow(frame_);
    ASSERT_TRUE(Drag(CentreOf(red), CentreOf(FindPaletteEntryWindow(4))));
    PumpMessagesUntilIdle();
    EXPECT_EQ(before, LastStepCaption());
    EXPECT_FALSE(ObjectUsesPaletteEntry(slab, 1));

    // Onto the slab at the view's centre: the slab, and the file saved, refer to entry 1.
    ASSERT_TRUE(DropEntryOneOnTheSlab(slab));
    EXPECT_EQ("Assign Palette Color", LastStepCaption());
    CheckSavedFloor("Dropped.QRO", [](const Layer* floor) {
        const PlanObject* saved = FirstOfKind(floor, ObjectKind::Floor);
        ASSERT_NE(nullptr, saved);
        EXPECT_TRUE(ObjectUsesPaletteEntry(saved, 1)) << "the saved slab takes material -1001";
    });
    Command(IDM_EDIT_UNDO);
    PumpMessagesUntilIdle();
    CheckSavedFloor("Undone.QRO", [](const Layer* floor) {
        const PlanObject* saved = FirstOfKind(floor, ObjectKind::Floor);
        ASSERT_NE(nullptr, saved);
        EXPECT_FALSE(ObjectUsesPaletteEntry(saved, 1)) << "Undo gives the slab its material back";
    });
    // The saved files were opened in windows of their own: the 3D view again, with its bar.
    Command(IDM_WINDOW_3D_VIEW);
    PumpMessagesUntilIdle();
    ASSERT_TRUE(IsWindowVisible(bar));
    GetWindowRect(bar, &barPlace);

    // The menu command hides the bar again and gives the view its width.
    Command(IDM_3D_PALETTE_VISIBLE);
    PumpMessagesUntilIdle();
    EXPECT_FALSE(IsWindowVisible(bar));
    GetWindowRect(g_Windows.view3DWindow, &view);
    EXPECT_GT(view.right, barPlace.left);
}

TEST_F(PaletteBarRunTest, ThePaletteMenuSwitchesPalettesAndImportsWhatItExports) {
    const PlanObject* slab = ShowSlabWithBar();
    ASSERT_NE(nullptr, slab);
    ASSERT_TRUE(DropEntryOneOnTheSlab(slab));
    const Picture redPrint = Print();
    ASSERT_FALSE(redPrint.pixels.empty()) << "no PRINT3D.BMP";
    EXPECT_GT(Red(Centre(redPrint)), Blue(Centre(redPrint))) << "the slab prints red";
    Palette* first = GetCurrentPalette();
    ASSERT_NE(nullptr, first);
    // A second palette whose entry 1 is blue.
    Palette* blue = CreateDefaultPalette();
    ASSERT_NE(nullptr, blue);
    strcpy(blue->name, "Blue");
    PaletteEntry* blueOne = FindEntryOfPalette(blue, 1);
    ASSERT_NE(nullptr, blueOne);
    blueOne->kind = kPaletteEntryColour;
    blueOne->red = blueOne->green = 30;
    blueOne->blue = 200;
    blueOne->scaleX = blueOne->scaleY = 100;
    SetPopupMenuHook(ChooseFromMenu);
    SetForegroundWindow(frame_);

    // The active palette chosen again changes nothing; the second one becomes active.
    g_menuChoice = 10000;
    ASSERT_TRUE(ClickPaletteButton());
    PumpUntil([] { return !g_menuTexts.empty(); }, 3000);
    ASSERT_GE(g_menuTexts.size(), 9u);
    EXPECT_EQ("Default Palette", g_menuTexts[0]);
    EXPECT_EQ("Blue", g_menuTexts[1]);
    EXPECT_EQ((std::vector<bool>{true, false}), std::vector<bool>(g_menuChecks.begin(), g_menuChecks.begin() + 2));
    EXPECT_EQ(first, GetCurrentPalette());
    g_menuChoice = 10001;
    g_menuTexts.clear();
    ASSERT_TRUE(ClickPaletteButton());
    PumpUntil([blue] { return GetCurrentPalette() == blue; }, 3000);
    EXPECT_EQ(blue, GetCurrentPalette());
    EXPECT_EQ(0, first->active);
    const Picture bluePrint = Print();
    ASSERT_FALSE(bluePrint.pixels.empty()) << "no PRINT3D.BMP";
    EXPECT_GT(Blue(Centre(bluePrint)), Red(Centre(bluePrint))) << "the slab follows its palette entry";
    CheckSavedFloor("BlueActive.QRO", [](const Layer*) {
        ASSERT_NE(nullptr, GetCurrentPalette());
        EXPECT_STREQ("Blue", GetCurrentPalette()->name) << "the file keeps the chosen palette active";
    });

    // Export, then import under the proposed name: the same bytes again.
    FileDialogScript files;
    const std::string kitchen = folder_ + "\\Kitchen.QNPAL";
    files.Choose(kitchen);
    ASSERT_TRUE(ExportPalette());
    const std::string exported = ReadBytes(kitchen);
    ASSERT_FALSE(exported.empty());
    std::string proposed;
    DialogDriver dialogs;
    dialogs.Expect("Palette Name", [&proposed](HWND dialog) {
        char text[128] = "";
        GetDlgItemTextA(dialog, 10, text, sizeof text);
        proposed = text;
        PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    });
    files.Choose(kitchen);
    ASSERT_TRUE(ImportPalette());
    EXPECT_EQ("Kitchen", proposed);
    Palette* imported = GetCurrentPalette();
    ASSERT_NE(nullptr, imported);
    EXPECT_STREQ("Kitchen", imported->name);
    EXPECT_EQ(200, FindPaletteEntry(1)->blue);
    const std::string again = folder_ + "\\Again.QNPAL";
    files.Choose(again);
    ASSERT_TRUE(ExportPalette());
    EXPECT_EQ(exported, ReadBytes(again));

    const auto count = [] {
        int n = 0;
        for (const Palette* p = g_App.currentDocument->palettes; p; p = p->next) {
            n++;
        }
        return n;
    };
    const int palettes = count();
    // The same file again under the name of the palette it made: the replace question, and Yes
    // keeps one palette of that name.
    {
        dialogs.Expect("Palette Name", [](HWND dialog) { PostMessageA(dialog, WM_COMMAND, IDOK, 0); });
        MessageBoxScript boxes;
        boxes.AnswerAllWith(IDYES);
        files.Choose(kitchen);
        EXPECT_TRUE(ImportPalette());
        ASSERT_EQ(1u, boxes.Shown().size());
        EXPECT_EQ("A palette already exists with that name. Replace it?", boxes.Shown()[0].text);
        EXPECT_EQ(palettes, count());
    }

    // A file of version 9999 or one cut inside its version: the format message, and the palettes
    // and their flags stay as they were. (A file cut after its version gives the sections and
    // entries it holds whole.)
    struct Bad {
        const char* name;
        std::string bytes;
    };
    const Bad bad[] = {{"Later.QNPAL", std::string("\x0F\x27\0\0", 4) + exported.substr(4)},
                       {"Short.QNPAL", exported.substr(0, 3)}};
    Palette* active = GetCurrentPalette();
    for (const Bad& b : bad) {
        const std::string path = folder_ + "\\" + b.name;
        {
            std::ofstream out(path, std::ios::binary);
            out << b.bytes;
        }
        dialogs.Expect("Palette Name", [](HWND dialog) { PostMessageA(dialog, WM_COMMAND, IDOK, 0); });
        MessageBoxScript boxes;
        boxes.AnswerAllWith(IDOK);
        files.Choose(path);
        EXPECT_FALSE(ImportPalette()) << b.name;
        ASSERT_FALSE(boxes.Shown().empty()) << b.name;
        EXPECT_EQ("File Error - Unrecognized Format", boxes.Shown().back().caption) << b.name;
        EXPECT_EQ(palettes, count()) << b.name;
        EXPECT_EQ(active, GetCurrentPalette()) << b.name;
    }
}

} // namespace
