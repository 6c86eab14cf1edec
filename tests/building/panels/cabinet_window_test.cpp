// The cabinet window on real windows: it follows the selected cabinets, applies typed sizes,
// arrow steps, counts, placement and pulls to every selected cabinet, restyles them in place, and
// offers the parts and styles they share; the hardware catalog's menus.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "building/cabinets/cabinet_part_builders.h"
#include "building/panels/cabinet_window.h"
#include "building/panels/cabinet_window_ids.h"
#include "building/panels/hardware_menus.h"
#include "building/panels/panel_ids.h"
#include "building/panels/property_panel.h"
#include "core/app/app_state.h"
#include "core/ids/object_kinds.h"
#include "core/ids/object_subkinds.h"
#include "core/ids/tool_ids.h"
#include "core/needs/needs_cabinets.h"
#include "core/needs/needs_generation.h"
#include "core/needs/needs_panels.h"
#include "core/records/cabinet_record.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "core/win32/message_box.h"
#include "core/win32/popup_menus.h"
#include "io/undo_ring.h"
#include "panel_fixture.h"
#include "support/test_files.h"

namespace {

// The popup menus the window opens: what they offered and the command chosen for them.
struct MenuItem {
    UINT id;
    bool checked;
    bool popup;
};
// One entry per menu opened, in order, with separators left out; a test clears it when it wants to
// count from the next click.
std::vector<std::vector<MenuItem>> g_menus;
// Commands still to be chosen, used up from the front, one per menu opened.
std::vector<int> g_choices;

// Replaces the real popup, so a click on a menu button returns at once instead of waiting for the
// mouse. It notes what the menu held, then answers with the next queued command, or with 0, as for
// a closed menu, when the queue is empty.
int ScriptedMenu(HMENU menu, UINT, int, int, HWND) {
    std::vector<MenuItem> items;
    for (int i = 0; i < GetMenuItemCount(menu); i++) {
        // Read by position, because separators and submenu items have no command id of their own
        // to look them up by.
        const UINT state = GetMenuState(menu, (UINT)i, MF_BYPOSITION);
        if (state & MF_SEPARATOR) {
            continue;
        }
        items.push_back({GetMenuItemID(menu, i), (state & MF_CHECKED) != 0, GetSubMenu(menu, i) != nullptr});
    }
    g_menus.push_back(items);
    if (g_choices.empty()) {
        return 0;
    }
    const int choice = g_choices.front();
    g_choices.erase(g_choices.begin());
    return choice;
}

// A 2 x 2 picture file in the format of the library's previews.
void WritePreview(const std::string& path) {
    const unsigned char file[] = {'B', 'M', 70, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0,
                                  1, 0, 24, 0, 0, 0, 0, 0, 16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                  0, 0, 255, 0, 0, 255, 0, 0, 0, 0, 0, 255, 0, 0, 255, 0, 0, 0};
    std::ofstream(path, std::ios::binary).write((const char*)file, sizeof file);
}

// The picture's pixels, 32 bits each from the top row down; empty for no picture.
std::vector<uint32_t> Pixels(HBITMAP bitmap) {
    BITMAP info = {};
    if (!bitmap || !GetObjectA(bitmap, sizeof info, &info)) {
        return {};
    }
    BITMAPINFO header = {};
    header.bmiHeader.biSize = sizeof header.bmiHeader;
    header.bmiHeader.biWidth = info.bmWidth;
    // A negative height asks GetDIBits for rows from the top down; a positive one would give them
    // from the bottom up.
    header.bmiHeader.biHeight = -info.bmHeight;
    header.bmiHeader.biPlanes = 1;
    header.bmiHeader.biBitCount = 32;
    header.bmiHeader.biCompression = BI_RGB;
    // At 32 bits a pixel the rows need no padding, so width times height elements hold the whole
    // picture.
    std::vector<uint32_t> pixels((size_t)info.bmWidth * info.bmHeight);
    HDC dc = GetDC(nullptr);
    GetDIBits(dc, bitmap, 0, info.bmHeight, pixels.data(), &header, DIB_RGB_COLORS);
    ReleaseDC(nullptr, dc);
    return pixels;
}

// The pixels of a picture of the program's own.
std::vector<uint32_t> ProgramPicture(int number) {
    HBITMAP bitmap = (HBITMAP)LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(number), IMAGE_BITMAP, 0, 0, 0);
    // A picture that fails to load comes back as an empty vector, which would differ from any real
    // picture; a test that compares for inequality must first check that it is not empty.
    std::vector<uint32_t> pixels = Pixels(bitmap);
    if (bitmap) {
        // Loaded without LR_SHARED, so the bitmap belongs to this function and would leak if it
        // were not deleted.
        DeleteObject(bitmap);
    }
    return pixels;
}

// Keeps the menu's order, so comparing the result with a list checks the order as well as the
// contents.
std::vector<UINT> Ids(const std::vector<MenuItem>& items) {
    std::vector<UINT> ids;
    for (const MenuItem& item : items) {
        ids.push_back(item.id);
    }
    return ids;
}

// Sets up a temporary library folder, imperial units, a fresh window state and the scripted menus.
// Tests place cabinets with Island, open the window with Show, switch pages with OpenPage and act
// through Click and Type.
class CabinetWindowTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        previousResources_ = g_App.resourceModule;
        g_App.resourceModule = GetModuleHandleA(nullptr);
        library_ = MakeTempFolder("cabwindow");
        // This points into library_'s own buffer, so library_ must not be changed or reassigned
        // until TearDown has cleared the pointer.
        g_App.sharedDataFolder = &library_[0];
        // With imperial units a bare typed number is inches: "36" is expected to give a cabLength
        // of 36.
        g_App.currentDocument->settings->UnitSystem = kUnitSystemImperial;
        // The window's state outlives a single test. Without this reset the page, the step or the
        // hardware folder left by one test would carry over into the next.
        CabinetWindow() = CabinetWindowState{0, 0, 0, 1.0f, "", nullptr, 0};
        previousMenu_ = SetPopupMenuHook(ScriptedMenu);
        g_menus.clear();
        g_choices.clear();
    }
    // The library folder and the pointer to it stay valid through the base fixture's teardown;
    // only then is the pointer cleared and the folder deleted.
    void TearDown() override {
        SetPopupMenuHook(previousMenu_);
        PanelTest::TearDown();
        g_App.resourceModule = previousResources_;
        g_App.sharedDataFolder = nullptr;
        RemoveFolderTree(library_);
    }

    // Converts inches to plan units. Cabinet records hold inches while path points and walls are
    // in plan units, so a test that compares the two goes through this.
    float P(float inches) const { return PlanUnitsToDisplay(inches, g_App.currentDocument->settings, false); }

    // An island cabinet of the style (catalog defaults) at (x, z) on the active floor, selected.
    PlanObject* Island(int16_t style = 4004, float x = 0.0f, float z = 0.0f) {
        Document* doc = g_App.currentDocument;
        PlanObject* cabinet = CreatePlanObject(ObjectKind::IslandCabinet, 1, 1, nullptr, nullptr, 1.0f, 6, 0,
                                               nullptr, nullptr, nullptr, nullptr, doc->activeLayer, nullptr);
        cabinet->Subkind = kSubkindCabinetGroup;
        cabinet->PlanBits = 2;
        // Lays out a square of side 10 whose corners run (x, z), (x + 10, z), (x + 10, z + 10),
        // (x, z + 10). It is only a starting outline: the tests find the path at the cabinet's own
        // size afterwards.
        for (int i = 0; i < 4; i++) {
            AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, x + (i == 1 || i == 2 ? 10.0f : 0.0f), 0.0f,
                                            z + (i >= 2 ? 10.0f : 0.0f), nullptr, nullptr, cabinet),
                            cabinet);
        }
        CreateCabinet(cabinet, x, z, 0.0f, style, 0, 0);
        RegenerateCabinet(cabinet);
        AddObjectToLayer(cabinet, doc->activeLayer);
        // Adds to the selection without clearing it, so calling Island twice leaves both cabinets
        // selected. The tests of mixed values depend on that.
        SelectAll(cabinet);
        return cabinet;
    }
    // Looks the record up at each call, so a test reads the one the cabinet has now, even after a
    // restyle or a rebuild of its parts.
    static CabinetRecord* R(PlanObject* cabinet) { return CabinetRecordOf(cabinet); }

    static HWND Page() { return CabinetWindow().pageWindow; }
    static std::vector<uint32_t> StyleButtonPixels() {
        return Pixels((HBITMAP)SendDlgItemMessageA(Panel(), IDC_CABINET_STYLE, BM_GETIMAGE, IMAGE_BITMAP, 0));
    }
    // Sends the notification only and does not press the button, so a check box does not toggle by
    // itself; a test sets its state with CheckDlgButton first.
    static void Click(HWND dialog, int id) {
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), (LPARAM)GetDlgItem(dialog, id));
    }
    // The user clicks into a field of the page, types the text and the field reports it.
    static void Type(int id, const char* text) {
        // Works on the page inside the panel, not on the panel itself. The texts the tests pass
        // end in a tab, the key that finishes an entry.
        HWND field = GetDlgItem(Page(), id);
        SendMessageA(Page(), WM_COMMAND, MAKEWPARAM(id, EN_SETFOCUS), (LPARAM)field);
        SetWindowTextA(field, text);
        SendMessageA(Page(), WM_COMMAND, MAKEWPARAM(id, EN_UPDATE), (LPARAM)field);
    }
    // The part selector's choice of a page by its menu command.
    void OpenPage(int command) {
        // Replaces whatever was still queued. The page template is the menu command plus 26090, so
        // 4052 must open template 30142. A failed ASSERT here ends this helper only, and the
        // calling test goes on.
        g_choices = {command};
        Click(Panel(), IDC_CABINET_PART);
        ASSERT_EQ(command + 26090, CabinetWindow().pageTemplate);
        ASSERT_NE(nullptr, Page());
    }
    void Show() {
        UpdatePropertyPanel(1);
        ASSERT_NE(nullptr, Panel());
        // Islands and wall cabinets share one panel, so the kind shown is WallCabinet even when an
        // island is selected.
        ASSERT_EQ(ObjectKind::WallCabinet, PanelKindShown());
    }

    std::string library_;
    PopupMenuHook previousMenu_ = nullptr;
    HMODULE previousResources_ = nullptr;
};

TEST(CabinetStyles, ChosenStylesMapToTheirBaseStylesAndPartsAsTabled) {
    struct Case {
        // base is what BaseStyleOfChosen returns; toolBase and toolStyle are the two results of
        // ToolDefaultStyles. Style 4008 is a variant of 4000 and gives 4000 with 4008, while 4000
        // itself gives 4000 with 0. Both 0 and -1 pass through the first function unchanged, but
        // the second falls back to 4002.
        int16_t style, base, toolBase, toolStyle;
    } cases[] = {
        {4000, 4000, 4000, 0},    {4008, 4000, 4000, 4008}, {4039, 4000, 4000, 4039}, {4009, 4001, 4001, 4009},
        {4012, 4004, 4004, 4012}, {4016, 4005, 4005, 4016}, {4006, 4006, 4006, 4006}, {4040, 4003, 4040, 0},
        {4035, 4035, 4035, 0},    {0, 0, 4002, 0},          {-1, -1, 4002, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.base, BaseStyleOfChosen(c.style)) << c.style;
        int16_t base = 0, style = 0;
        ToolDefaultStyles(c.style, &base, &style);
        EXPECT_EQ(c.toolBase, base) << c.style;
        EXPECT_EQ(c.toolStyle, style) << c.style;
    }
    struct Mask {
        int16_t base, sub;
        // The sub-style can narrow the base style's parts: 4000 alone has 0x5D, 4038 takes away
        // the bits 0x0C and leaves 0x51, and 4011 takes nothing away.
        uint32_t mask;
    } masks[] = {{4000, 0, 0x5D}, {4000, 4038, 0x51}, {4000, 4011, 0x5D}, {4001, 0, 0x23}, {4002, 0, 0x7F},
                 {4003, 0, 0x51}, {4004, 0, 0x1D},    {4019, 0, 0x05},    {4007, 0, 0x25}, {4033, 0, 0xFFFF}};
    for (const Mask& m : masks) {
        // A zeroed record with just the two styles filled in is enough for the mask; no plan
        // object is needed.
        CabinetRecord r = {};
        r.baseStyle = m.base;
        r.subStyle = m.sub;
        EXPECT_EQ(m.mask, CabinetPartMask(&r)) << m.base << "/" << m.sub;
    }
    int count = 0;
    // The function returns the list for an object kind and writes its length to count, so each
    // length is checked right after its list.
    EXPECT_EQ(4004, StyleMenuStyles(ObjectKind::IslandCabinet, &count)[0]);
    EXPECT_EQ(3, count);
    EXPECT_EQ(4001, StyleMenuStyles(ObjectKind::WallCabinet, &count)[0]);
    EXPECT_EQ(14, count);
    EXPECT_EQ(4039, StyleMenuStyles(227, &count)[11]);
    EXPECT_EQ(12, count);
}

TEST_F(CabinetWindowTest, AnIslandsWidthIsTypedCheckedAndSteppedAndTwoWidthsShowNone) {
    PlanObject* island = Island();
    Show();
    // The base page is open at once, without a choice in the part selector.
    ASSERT_EQ(IDD_CABINET_BASE_PAGE, CabinetWindow().pageTemplate);
    EXPECT_EQ(Length(48.0f), Text(Page(), 4301));
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(Page(), 4301)));

    Type(4301, "36\t");
    EXPECT_FLOAT_EQ(36.0f, R(island)->cabLength);
    const PathPoint* a = island->FirstPoint;
    // The first side of the path follows the typed width, so the outline in the plan is rebuilt
    // along with the record.
    EXPECT_NEAR(P(36.0f), std::fabs(a->Next->X - a->X), 0.01f);

    // Too wide an entry is refused rather than clamped: the record keeps 36 and the field goes
    // back to the old text.
    Type(4301, "480.01\t");
    EXPECT_FLOAT_EQ(36.0f, R(island)->cabLength);
    EXPECT_EQ(Length(36.0f), Text(Page(), 4301));

    Click(Page(), 4101);
    EXPECT_FLOAT_EQ(37.0f, R(island)->cabLength);
    Click(Page(), 4104); // the height's down arrow
    Click(Page(), 4108); // the toe kick's
    // Read after both clicks, so 34 is the joint result of lowering the height and the toe kick.
    EXPECT_FLOAT_EQ(34.0f, R(island)->cabHeight);

    PlanObject* other = Island(4004, 300.0f, 0.0f);
    UpdatePropertyPanel(1);
    // The widths are now 37 and 48 inches, and a field whose value the selected cabinets do not
    // share is left blank.
    EXPECT_EQ("", Text(Page(), 4301));
    Type(4302, "30\t");
    // A blank or shared field still writes to the whole selection, so one entry gives both islands
    // the same height.
    EXPECT_FLOAT_EQ(30.0f, R(island)->cabHeight);
    EXPECT_FLOAT_EQ(30.0f, R(other)->cabHeight);
}

TEST_F(CabinetWindowTest, TheStyleMenuRestylesInPlaceAndMixedStylesShowNoCheck) {
    PlanObject* island = Island();
    // A marker value the restyle would lose if it rebuilt the record from the catalog without
    // carrying the materials over.
    R(island)->countertopMaterial.textureId = 1234;
    const float x = island->FirstPoint->X, z = island->FirstPoint->Y;
    Show();
    EXPECT_EQ(4004, CurrentCabinetStyle());
    const std::vector<uint32_t> mixed = ProgramPicture(299);
    // An empty picture would make the next comparison pass for the wrong reason.
    ASSERT_FALSE(mixed.empty());
    EXPECT_NE(mixed, StyleButtonPixels()) << "one style shows its own picture";
    // Recording starts after the island is set up, so the single step counted below is the restyle
    // alone.
    RecordUndoSteps();

    g_choices = {4012};
    Click(Panel(), IDC_CABINET_STYLE);
    ASSERT_EQ(1u, g_menus.size());
    EXPECT_EQ((std::vector<UINT>{4004, 4012, 4018}), Ids(g_menus[0]));
    EXPECT_TRUE(g_menus[0][0].checked);
    // 4012 is a variant, so the base stays 4004 and the choice goes into the sub-style, the same
    // split as in the style table test.
    EXPECT_EQ(4004, R(island)->baseStyle);
    EXPECT_EQ(4012, R(island)->subStyle);
    EXPECT_EQ(1234, R(island)->countertopMaterial.textureId);
    EXPECT_NEAR(x, island->FirstPoint->X, 0.01f);
    EXPECT_NEAR(z, island->FirstPoint->Y, 0.01f);
    EXPECT_NE(nullptr, island->FirstChild);
    EXPECT_EQ(1, UndoSteps());
    EXPECT_EQ("Cabinet Type Change", LastUndoCaption());

    Island(4004, 300.0f, 0.0f);
    UpdatePropertyPanel(1);
    // One island is now 4012 and the other 4004; -1 stands for no common style.
    EXPECT_EQ(-1, CurrentCabinetStyle());
    EXPECT_EQ(mixed, StyleButtonPixels()) << "two styles show the mixed picture";
    // Drops the first menu so that the count below covers the next click only. No choice is
    // queued, so that click changes no style.
    g_menus.clear();
    Click(Panel(), IDC_CABINET_STYLE);
    ASSERT_EQ(1u, g_menus.size());
    for (const MenuItem& item : g_menus[0]) {
        EXPECT_FALSE(item.checked) << item.id;
    }
}

TEST_F(CabinetWindowTest, ThePartSelectorOffersWhatEveryCabinetHas) {
    Island(4000);
    Show();
    // A choice of 0 closes the menu, leaving the page as it is; the test needs only the list that
    // was offered.
    g_choices = {0};
    Click(Panel(), IDC_CABINET_PART);
    EXPECT_EQ((std::vector<UINT>{4054, 4056, 4057, 4058, 4053, 4052}), Ids(g_menus.back()));
    Island(4001, 300.0f, 0.0f);
    UpdatePropertyPanel(1);
    Click(Panel(), IDC_CABINET_PART);
    // Style 4001 has fewer parts than 4000, and only what both have is offered: six entries shrink
    // to two.
    EXPECT_EQ((std::vector<UINT>{4054, 4052}), Ids(g_menus.back()));
    // The page that is open, 4054, stays checked because both cabinets have it.
    EXPECT_TRUE(g_menus.back()[0].checked);
}

TEST_F(CabinetWindowTest, CountsPlacementAndStackingFollowTheirRules) {
    PlanObject* island = Island(4000);
    Show();
    // Narrows the cabinet first, since the number of drawers the arrow allows is tested at this
    // width.
    Type(4301, "15\t");
    OpenPage(4052);
    R(island)->numOfDrawers = 0;
    for (int i = 0; i < 4; i++) {
        Click(Page(), 2107);
    }
    // Four clicks stop at 2, so the arrow has a limit. A typed count may exceed it, as the 5 below
    // does, and a negative one becomes 0 instead of being refused.
    EXPECT_EQ(2, R(island)->numOfDrawers);
    Type(IDC_CABINET_DRAWERS, "5\t");
    EXPECT_EQ(5, R(island)->numOfDrawers);
    Type(IDC_CABINET_DRAWERS, "-3\t");
    EXPECT_EQ(0, R(island)->numOfDrawers);
    EXPECT_EQ("0", Text(Page(), IDC_CABINET_DRAWERS));

    // The bits add up to 0x1334. The placement choice must clear 0x200, 0x20 and 0x4, set 0x2 and
    // keep the other three, giving 0x1112; 0x400 is left out of the comparison.
    R(island)->layoutFlags = 0x10 | 0x100 | 0x1000 | 0x200 | 0x20 | 0x4;
    // The same number opened a page through the part selector above. Command numbers have meaning
    // only within the menu that offers them.
    g_choices = {4052};
    Click(Page(), IDC_CABINET_DOOR_PLACEMENT);
    EXPECT_EQ(0x10u | 0x100u | 0x1000u | 0x2u, R(island)->layoutFlags & ~0x400u);
    // Set to 0, the doors are then fitted to their lowest place, on the bottom rail.
    EXPECT_FLOAT_EQ(R(island)->toeKickHeight + R(island)->styleHeight, R(island)->baseDoorElev);

    OpenPage(4056);
    // Ticked by hand because Click only reports the press. The 6000 is this page's offset for the
    // front controls; the drawer page uses 7000 with the same base ids.
    CheckDlgButton(Page(), 6000 + IDC_FRONT_STACK, BST_CHECKED);
    Click(Page(), 6000 + IDC_FRONT_STACK);
    const CabinetRecord* r = R(island);
    EXPECT_TRUE(r->layoutFlags & 0x100);
    EXPECT_TRUE(r->layoutFlags & 0x400);
    // The pull's place is packed in one number in sixteenths of an inch, the distance across in
    // the high 16 bits and the height in the low 16. For a door 24 inches high, half is 12 inches,
    // and 12 / 0.0625 gives 192.
    EXPECT_EQ((uint32_t)(int)(r->baseDoorWidth * 0.9f / 0.0625f), r->doorHardwarePos >> 16);
    EXPECT_EQ((uint32_t)(int)(r->baseDoorHeight * 0.5f / 0.0625f), r->doorHardwarePos & 0xFFFF);
}

TEST_F(CabinetWindowTest, ShelvesAreClampedAndTheOpeningRebuildsThePartsKeepingTheRest) {
    PlanObject* cabinet = Island(4002);
    Show();
    OpenPage(4055);
    Type(IDC_CABINET_SHELF_COUNT, "25\t");
    // Unlike a width, a count that is too high is brought down to the limit, and the field shows
    // 20 in place of the typed 25.
    EXPECT_EQ(20, R(cabinet)->numOfShelves);
    EXPECT_EQ("20", Text(Page(), IDC_CABINET_SHELF_COUNT));

    OpenPage(4054);
    // The flag and the height are written straight to the record, so the panel has to be refreshed
    // before the click to show them.
    R(cabinet)->layoutFlags |= 0x10;
    R(cabinet)->cabHeight = 33.0f;
    UpdatePropertyPanel(1);
    CheckDlgButton(Page(), IDC_CABINET_OPENING, BST_UNCHECKED);
    Click(Page(), IDC_CABINET_OPENING);
    EXPECT_FALSE(R(cabinet)->layoutFlags & 0x10);
    // Clearing the opening builds the parts again, but 33 must survive; a reset to the style's
    // defaults would lose it.
    EXPECT_FLOAT_EQ(33.0f, R(cabinet)->cabHeight);
    EXPECT_NE(nullptr, cabinet->FirstChild);
}

// The counter top's shine goes to the selected cabinets only, as no undo step, yet the design
// counts as changed.
TEST_F(CabinetWindowTest, ReflectivityChangesTheSelectedCabinetsWithoutAnUndoStep) {
    PlanObject* island = Island(4000);
    PlanObject* other = Island(4000, 300.0f, 0.0f);
    // Passing false takes the second cabinet out of the selection that Island put it in, so that
    // it can show the change does not spread.
    SelectAll(other, false);
    other->Reflectivity = 10.0f;
    Show();
    OpenPage(4058);
    RecordUndoSteps();
    HWND slider = GetDlgItem(Page(), IDC_REFLECTIVITY);
    ASSERT_NE(nullptr, slider);
    const int32_t changes = g_App.currentDocument->redoCount;
    // The position 40 travels in the high word of the message; the slider itself is not moved.
    SendMessageA(Page(), WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 40), (LPARAM)slider);
    EXPECT_FLOAT_EQ(40.0f, island->Reflectivity);
    EXPECT_FLOAT_EQ(10.0f, other->Reflectivity);
    EXPECT_EQ("40", Text(Page(), IDC_REFLECTIVITY_VALUE));
    EXPECT_EQ(0, UndoSteps());
    // The counter rises by exactly one although no undo step was recorded, which is how the design
    // comes to count as changed.
    EXPECT_EQ(changes + 1, g_App.currentDocument->redoCount) << "closing the design asks to save the shine";
}

// A library with a hardware catalog of a category with two sub-categories (the first without a
// folder), a plain category and a category without a folder; and three pulls with previews.
class HardwareTest : public CabinetWindowTest {
protected:
    void SetUp() override {
        // The base fixture makes the library folder, so it has to run before the catalog can be
        // written there.
        CabinetWindowTest::SetUp();
        std::ofstream(library_ + "\\HardwareCat.ini")
            << "[Cabinet]\r\n1Cabinet=Pulls\r\n1CabinetDirectory=Pulls\r\n2Cabinet=Knobs\r\n"
               "2CabinetDirectory=Knobs\r\n3Cabinet=Hidden\r\n\r\n"
               "[Pulls]\r\n1Pulls=Round\r\n1PullsDirectory=Round\r\n2Pulls=Unfiled\r\n3Pulls=Bar\r\n"
               "3PullsDirectory=Bar\r\n";
    }
};

TEST_F(HardwareTest, TheCatalogMenuHasUniqueIdsAndASubCategorySetsItsFolder) {
    ReadHardwareCatalogEntry();
    EXPECT_STREQ("Round", CabinetWindow().hardwareFolder);
    HMENU menu = BuildHardwareMenu("", -1, ObjectKind::WallCabinet);
    ASSERT_NE(nullptr, menu);
    // Hidden has no directory and is left out, so Pulls and Knobs remain. A sub-category without
    // one, Unfiled, does stay in the submenu.
    ASSERT_EQ(2, GetMenuItemCount(menu));
    HMENU sub = GetSubMenu(menu, 0);
    ASSERT_NE(nullptr, sub);
    EXPECT_EQ(3, GetMenuItemCount(sub));
    // The order is Knobs, then Round, Unfiled and Bar from the submenu; the checks below use these
    // places.
    std::vector<UINT> ids = {GetMenuItemID(menu, 1)};
    for (int i = 0; i < 3; i++) {
        ids.push_back(GetMenuItemID(sub, i));
    }
    // The popup reports only a command number, so an item in the submenu must not share its number
    // with one in the main menu.
    for (size_t i = 0; i < ids.size(); i++) {
        for (size_t j = i + 1; j < ids.size(); j++) {
            EXPECT_NE(ids[i], ids[j]);
        }
    }
    // The folder is asked of the menu that directly holds the item. A sub-category's folder comes
    // with its category's in front, a plain category gives its own, and an item without a folder
    // gives null.
    EXPECT_STREQ("Pulls\\Round", HardwareMenuFolder(sub, (int)ids[1]));
    EXPECT_EQ(nullptr, HardwareMenuFolder(sub, (int)ids[2]));
    EXPECT_STREQ("Knobs", HardwareMenuFolder(menu, (int)ids[0]));
    FreeHardwareMenu(menu);

    Island(4000);
    Show();
    OpenPage(4052);
    // Reuses an id from the menu freed above: the window builds its own menu from the same catalog
    // and must number it the same way.
    g_choices = {(int)ids[1]};
    Click(Page(), IDC_CABINET_HARDWARE_LIBRARY);
    EXPECT_STREQ("Pulls\\Round", CabinetWindow().hardwareFolder);
}

TEST_F(HardwareTest, PullsMoveWithinTheDrawerAndNoHardwareRemovesOnlyDrawerPulls) {
    PlanObject* cabinet = Island(4000);
    CabinetRecord* r = R(cabinet);
    // Two bare objects stand in for the pulls; the test only compares which of them the record
    // still points to.
    PlanObject* doorPulls = CreatePlanObject(ObjectKind::LibraryObject, 1, 1, nullptr, nullptr, 1.0f, 6, 0, nullptr,
                                             nullptr, nullptr, nullptr, nullptr, nullptr);
    PlanObject* drawerPulls = CreatePlanObject(ObjectKind::LibraryObject, 1, 1, nullptr, nullptr, 1.0f, 6, 0,
                                               nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    r->doorHardware = doorPulls;
    r->drawerHardware = drawerPulls;
    r->drawerHardwarePos = 0;
    Show();
    OpenPage(4057);
    // Ten steps of 5 add up to 50, but the place across stops at the drawer's width; 24 inches
    // would give 24 / 0.0625 = 384. The height starts at 0 and must stay there, because a step
    // below zero would wrap in the packed number.
    CabinetWindow().stepIncrement = 5.0f;
    const uint32_t width = (uint32_t)(int)(r->drawerWidth / 0.0625f);
    for (int i = 0; i < 10; i++) {
        Click(Page(), 7000 + IDC_FRONT_PULL_RIGHT);
        Click(Page(), 7000 + IDC_FRONT_PULL_DOWN);
    }
    EXPECT_EQ(width, R(cabinet)->drawerHardwarePos >> 16);
    EXPECT_EQ(0u, R(cabinet)->drawerHardwarePos & 0xFFFF);

    // Objects are listed by name, only those with a preview; "No Hardware" comes last.
    const std::string folder = library_ + "\\Objects\\Hardware\\Cabinet\\Pulls\\";
    for (const char* part : {"\\Objects", "\\Objects\\Hardware", "\\Objects\\Hardware\\Cabinet",
                             "\\Objects\\Hardware\\Cabinet\\Pulls"}) {
        // CreateDirectoryA makes one level at a time, so the list runs from the outermost folder
        // inwards.
        CreateDirectoryA((library_ + part).c_str(), nullptr);
    }
    // Written out of alphabetical order so that the sorting shows, and Bare gets no preview so
    // that it must be missing from the menu.
    for (const char* name : {"Zed", "Alpha", "Bare"}) {
        std::ofstream(folder + name + ".QOB") << "x";
        if (std::string(name) != "Bare") {
            WritePreview(folder + name + ".QPV");
        }
    }
    std::vector<std::string> paths;
    std::vector<HBITMAP> pictures;
    HMENU menu = BuildHardwareObjectMenu(folder, &paths, &pictures);
    ASSERT_NE(nullptr, menu);
    EXPECT_EQ((std::vector<std::string>{folder + "Alpha.QOB", folder + "Zed.QOB"}), paths);
    EXPECT_EQ(3, GetMenuItemCount(menu));
    // The command that removes the hardware follows the last object, so with two objects it is the
    // first command plus 2.
    EXPECT_EQ((UINT)kFirstHardwareObjectCommand + 2, GetMenuItemID(menu, 2));
    // DestroyMenu does not delete the bitmaps its items show, so the pictures are deleted
    // separately, once no menu uses them.
    DestroyMenu(menu);
    DeleteHardwarePictures(&pictures);

    CabinetWindow().hardwareFolder[0] = '\0';
    g_choices = {kFirstHardwareObjectCommand + 2};
    Click(Page(), 7000 + IDC_FRONT_OBJECT);
    // The choice on the drawer page clears the drawer's pointer alone; the door's pulls are still
    // the same object.
    EXPECT_EQ(nullptr, R(cabinet)->drawerHardware);
    EXPECT_EQ(doorPulls, R(cabinet)->doorHardware);
}

} // namespace

namespace {

int g_boxes = 0;
// Counts the message and answers OK, so that a refusal does not stop the run with a real box
// waiting for a click.
int CountBox(HWND, const char*, const char*, UINT) {
    g_boxes++;
    return IDOK;
}

// A wall cabinet 30 inches wide hung in the middle of a wall 32 inches long.
class WallCabinetWindowTest : public CabinetWindowTest {
protected:
    void SetUp() override {
        CabinetWindowTest::SetUp();
        previousBox_ = SetMessageBoxHook(CountBox);
        g_boxes = 0;
        wall_ = Wall(false, {{0, 0}, {P(32.0f), 0}});
        // Centred at 16 inches with a width of 30, the cabinet leaves one inch of wall free at
        // either end.
        cabinet_ = Hang(wall_, ObjectKind::WallCabinet, kSubkindCabinetGroup, 0, P(16.0f), P(30.0f), 4);
        LayoutWallAttachments(cabinet_);
        ASSERT_NE(nullptr, R(cabinet_));
        SelectAll(cabinet_);
    }
    void TearDown() override {
        // The hook goes back first, in the reverse order of SetUp.
        SetMessageBoxHook(previousBox_);
        CabinetWindowTest::TearDown();
    }
    PlanObject* wall_ = nullptr;
    PlanObject* cabinet_ = nullptr;
    MessageBoxHook previousBox_ = nullptr;
};

TEST_F(WallCabinetWindowTest, ARestyleStaysInItsWallOnItsSideAndOneTheWallRefusesKeepsTheOldRecord) {
    Show();
    const int16_t before = R(cabinet_)->baseStyle;
    // Side and offset are read before any restyle, so that the accepted one can be checked against
    // the cabinet's first place.
    const uint8_t side = MemberTest::RecordOf(cabinet_)->flip;
    const float offset = MemberTest::RecordOf(cabinet_)->offset;

    g_choices = {4005}; // a refrigerator, 36 inches wide: more than the wall holds
    Click(Panel(), IDC_CABINET_STYLE);
    EXPECT_EQ(1, g_boxes);
    // The refused restyle must leave the cabinet hanging in its wall with its parts, its style and
    // its 30 inches, after exactly one message.
    ASSERT_EQ(wall_, cabinet_->Parent);
    EXPECT_EQ(before, R(cabinet_)->baseStyle);
    EXPECT_NEAR(30.0f, R(cabinet_)->cabLength, 0.01f);
    EXPECT_NE(nullptr, cabinet_->FirstChild);

    g_choices = {4000};
    Click(Panel(), IDC_CABINET_STYLE);
    // Still 1: style 4000 fits the wall, so no second message appears.
    EXPECT_EQ(1, g_boxes);
    ASSERT_EQ(wall_, cabinet_->Parent);
    EXPECT_EQ(4000, R(cabinet_)->baseStyle);
    EXPECT_EQ(side, MemberTest::RecordOf(cabinet_)->flip);
    EXPECT_NEAR(offset, MemberTest::RecordOf(cabinet_)->offset, 0.01f);
    EXPECT_NE(nullptr, cabinet_->FirstChild);

    // A width the wall cannot take is not written.
    Type(4301, "33\t");
    // 33 inches is less than an island may have, but more than this wall's 32, so here the wall
    // sets the limit.
    EXPECT_NEAR(30.0f, R(cabinet_)->cabLength, 0.01f);
}

} // namespace
