// The object menus and the plan view's menus: what each kind's menu holds (read from the menu the
// popup seam receives), what a chosen item does, and the double-click actions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../press_fixture.h"
#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/edits/selection.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/records/document.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/win32/popup_menus.h"
#include "exchange/animation_keys.h"
#include "io/byte_stream.h"
#include "plan/menus/context_menus.h"
#include "plan/menus/plan_view_menus.h"
#include "plan/selection/hit_testing.h"
#include "support/dialog_script.h"

namespace {

struct ShownItem {
    std::string text;   // empty for a separator
    UINT id;
    bool checked, greyed, bitmap;
    std::vector<ShownItem> submenu;
};

std::vector<ShownItem> ReadMenu(HMENU menu) {
    std::vector<ShownItem> items;
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        char text[256] = {};
        MENUITEMINFOA info = {};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STATE | MIIM_STRING | MIIM_SUBMENU | MIIM_CHECKMARKS;
        info.dwTypeData = text;
        info.cch = sizeof text;
        GetMenuItemInfoA(menu, i, TRUE, &info);
        ShownItem item = {(info.fType & MFT_SEPARATOR) ? "" : text, info.wID, (info.fState & MFS_CHECKED) != 0,
                          (info.fState & MFS_GRAYED) != 0, info.hbmpUnchecked != nullptr, {}};
        if (info.hSubMenu) {
            item.submenu = ReadMenu(info.hSubMenu);
        }
        items.push_back(item);
    }
    return items;
}

std::vector<ShownItem> g_shown;
UINT g_shownFlags = 0;
int g_menusShown = 0;
int g_choice = 0;
std::vector<UINT> g_commands;
WNDPROC g_hostProc = nullptr;

int ScriptedMenu(HMENU menu, UINT flags, int, int, HWND) {
    g_shown = ReadMenu(menu);
    g_shownFlags = flags;
    ++g_menusShown;
    return g_choice;
}

LRESULT CALLBACK RecordingFrame(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND) {
        g_commands.push_back(LOWORD(wParam));
        return 0;
    }
    return CallWindowProcA(g_hostProc, window, message, wParam, lParam);
}

// The texts of the shown menu, separators as "-", a check as a leading "*".
std::string Texts(const std::vector<ShownItem>& items) {
    std::string out;
    for (const ShownItem& item : items) {
        if (!out.empty()) {
            out += "|";
        }
        out += item.text.empty() ? "-" : (item.checked ? "*" : "") + item.text;
    }
    return out;
}

const ShownItem* FindItem(const char* text) {
    for (const ShownItem& item : g_shown) {
        if (item.text == text) {
            return &item;
        }
    }
    return nullptr;
}

class ContextMenuTest : public PressTest {
protected:
    void SetUp() override {
        PressTest::SetUp();
        previousHook_ = SetPopupMenuHook(ScriptedMenu);
        g_hostProc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(host_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(RecordingFrame)));
        g_shown.clear();
        g_commands.clear();
        g_choice = 0;
        g_menusShown = 0;
        savedToolGuides_ = g_App.toolGuides;
        savedHelp_ = g_App.rightClickHelp;
        g_App.toolGuides = 0;
        g_App.rightClickHelp = 1;
    }
    void TearDown() override {
        SetWindowLongPtrA(host_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_hostProc));
        SetPopupMenuHook(previousHook_);
        g_App.toolGuides = savedToolGuides_;
        g_App.rightClickHelp = savedHelp_;
        PressTest::TearDown();
    }

    // The menu of `obj` opened as a right press would, on the hit given.
    void OpenMenu(PlanObject* obj, int16_t mode = kRightPressMenu, HitRecord hit = {}) {
        hit.object = obj;
        const POINT at = {10, 10};
        BuildObjectContextMenu(&hit, &at, mode);
    }

    PopupMenuHook previousHook_ = nullptr;
    uint8_t savedToolGuides_ = 0, savedHelp_ = 1;
};

TEST_F(ContextMenuTest, EachKindGetsItsTopicAndBlocks) {
    const struct {
        int16_t kind;
        int32_t subkind;
        int32_t planBits;
        const char* menu;
    } cases[] = {
        {ObjectKind::Wall, kSubkindExteriorWall, 2,
         "Wall Tips...|Wall Help...|-|Move To Plan|-|Framing Properties..."},
        {ObjectKind::Wall, 0, 128, "Retaining Wall Tips...|Retaining Wall Help...|-|Move To Plan|-|Framing Properties..."},
        {ObjectKind::Roof, 0, 16, "Hip Roof Tips...|Hip Roof Help...|-|Move To Plan|-|Framing Properties..."},
        {ObjectKind::Stairway, kSubkindCurvedStair, 64,
         "Curved Stairway Tips...|Curved Stairway Help...|-|Reverse Staircase Direction|-|Move To Plan|-|"
         "Framing Properties..."},
        {ObjectKind::FramingBeam, 0, 512, "Framing Beam Tips...|Framing Beam Help...|-|Move To Plan|-|Set Elevation..."},
        {ObjectKind::Plant, 0, 128,
         "Plant Library Tips...|Plant Library Help...|-|Locate Plant|Plant Details...|-|Move To Plan|-|"
         "Set Elevation...|Float Above Topography"},
        {ObjectKind::PropertyLine, 0, 128,
         "Property Line Tips...|Property Line Help...|-|Plant Fill...|-|Edit Survey Coordinates...|-|Move To Plan"},
        {ObjectKind::DetailObject, 2, 256, "Circle/Oval Tips...|Circle/Oval Help...|-|Plant Fill...|-|Move To Plan"},
        {ObjectKind::DetailObject, 112, 256, "Switch Connector Tips...|Switch Connector Help...|-|Move To Plan"},
        {ObjectKind::WallSymbol, 303, 4, ""},
        {ObjectKind::Group, 0, 2, "-|Move To Plan"},
    };
    for (const auto& c : cases) {
        PlanObject* obj = Outline(c.kind, false, {{0, 0, 0}, {100, 0, 0}});
        obj->Subkind = c.subkind;
        obj->PlanBits = c.planBits;
        g_menusShown = 0;
        OpenMenu(obj);
        EXPECT_EQ(1, g_menusShown) << c.kind;
        EXPECT_EQ(c.menu, Texts(g_shown)) << c.kind << " " << c.subkind;
        EXPECT_EQ(UINT(TPM_RETURNCMD | TPM_RIGHTBUTTON), g_shownFlags);
    }
}

TEST_F(ContextMenuTest, KindsWithoutAMenuShowNone) {
    PlanObject* lot = Outline(ObjectKind::SlopeLot, false, {{0, 0, 0}, {100, 0, 0}});
    OpenMenu(lot);
    EXPECT_EQ(0, g_menusShown);

    // A deck's menu opens only on one of its edges; a railing on an edge makes the deck topic 7600.
    PlanObject* deck = Outline(ObjectKind::Deck, true, {{0, 0, 0}, {100, 0, 0}, {100, 0, 100}});
    OpenMenu(deck);
    EXPECT_EQ(0, g_menusShown);
    HitRecord edge = {};
    edge.onSegment = 1;
    edge.point = deck->FirstPoint;
    edge.nextPoint = deck->FirstPoint->Next;
    OpenMenu(deck, kRightPressMenu, edge);
    EXPECT_EQ(1, g_menusShown);
    const char* topic = nullptr;
    int16_t id = 0;
    ASSERT_TRUE(ObjectMenuTopic(deck, nullptr, &topic, &id));
    EXPECT_EQ(7601, id);
    deck->FirstPoint->Next->SegmentFlags = kDeckSideRailing;
    ASSERT_TRUE(ObjectMenuTopic(deck, nullptr, &topic, &id));
    EXPECT_EQ(7600, id);
}

TEST_F(ContextMenuTest, ToolGuidesHelpAndMoveToPlanChecks) {
    PlanObject* wall = Outline(ObjectKind::Wall, false, {{0, 0, 0}, {100, 0, 0}});
    wall->Subkind = kSubkindExteriorWall;
    wall->PlanBits = 512;
    // A right press never offers the tool guides item and leaves the preference as it was.
    g_App.toolGuides = 1;
    OpenMenu(wall);
    EXPECT_EQ(nullptr, FindItem("(Turn-Off Tool Guides)"));
    EXPECT_EQ(1, g_App.toolGuides);
    const ShownItem* move = FindItem("Move To Plan");
    ASSERT_NE(nullptr, move);
    ASSERT_EQ(10u, move->submenu.size());
    EXPECT_EQ("*Framing", Texts({move->submenu[9]}));
    EXPECT_EQ(5523u, move->submenu[9].id);
    // The menu after a press (mode 1) shows it; two plans checked shows no check.
    wall->PlanBits = 3;
    OpenMenu(wall, kToolGuidesMenu);
    ASSERT_NE(nullptr, FindItem("(Turn-Off Tool Guides)"));
    EXPECT_EQ(5385u, FindItem("(Turn-Off Tool Guides)")->id);
    for (const ShownItem& plan : FindItem("Move To Plan")->submenu) {
        EXPECT_FALSE(plan.checked) << plan.text;
    }
    // With the preference off, the press menu shows nothing at all.
    g_App.toolGuides = 0;
    g_menusShown = 0;
    OpenMenu(wall, kToolGuidesMenu);
    EXPECT_EQ(0, g_menusShown);
    // Without RightClickHelp the Tips item is followed straight by the next block.
    g_App.rightClickHelp = 0;
    OpenMenu(wall);
    EXPECT_EQ("Wall Tips...|-|Move To Plan|-|Framing Properties...", Texts(g_shown));
    // The empty box menu: one greyed line whose choice does nothing.
    g_choice = 5336;
    OpenMenu(nullptr, kEmptyBoxMenu);
    ASSERT_EQ(1u, g_shown.size());
    EXPECT_EQ("(Select an Object)", g_shown[0].text);
    EXPECT_TRUE(g_shown[0].greyed);
    EXPECT_TRUE(g_commands.empty());
}

TEST_F(ContextMenuTest, ChosenItemsReachTheFrameOrRunHere) {
    PlanObject* roof = Outline(ObjectKind::Roof, true, {{0, 0, 0}, {100, 0, 0}, {100, 0, 100}});
    roof->Material = 2;
    // Tips: the topic's tool is current while the frame shows its tips, then the old one again.
    g_App.currentToolId = kSelectObjectsTool;
    g_choice = 10;
    OpenMenu(roof);
    ASSERT_EQ(1u, g_commands.size());
    EXPECT_EQ(5383u, g_commands[0]);
    EXPECT_EQ(200, g_App.currentToolId);
    // A plan of the submenu goes to the frame as it is.
    g_commands.clear();
    g_choice = 5341;
    OpenMenu(roof);
    EXPECT_EQ(std::vector<UINT>{5341}, g_commands);
    // The framing item opens the kind's framing dialog.
    g_choice = 30;
    {
        DialogScript script;
        script.Fill({}, {}, IDCANCEL);
        const HMODULE savedResources = g_App.resourceModule;
        g_App.resourceModule = GetModuleHandleA(nullptr);
        OpenMenu(roof);
        g_App.resourceModule = savedResources;
        EXPECT_EQ(std::vector<std::string>{"Roof Framing"}, script.Opened());
    }
    // Dismissed: nothing.
    g_commands.clear();
    g_choice = 0;
    OpenMenu(roof);
    EXPECT_TRUE(g_commands.empty());
}

TEST_F(ContextMenuTest, KindCommandsStoreTheirUndoSteps) {
    PlanObject* stair = Outline(ObjectKind::Stairway, false, {{0, 0, 0}, {100, 0, 0}});
    g_choice = 10001;
    OpenMenu(stair);
    EXPECT_FLOAT_EQ(100.0f, stair->FirstPoint->X);
    EXPECT_EQ("Reverse Staircase Direction", LastUndoCaption());

    PlanObject* path = Outline(ObjectKind::AnimationPath, false, {{0, 0, 0}, {50, 0, 0}, {100, 0, 0}});
    OpenMenu(path);
    EXPECT_FLOAT_EQ(100.0f, path->FirstPoint->X);
    EXPECT_EQ("Reverse Animation Path", LastUndoCaption());

    // Right-clicking a point of a path makes it the path's only selected point, chosen or not.
    SetObjectSelected(path, kSelectObjects, 0);
    HitRecord onPoint = {};
    onPoint.onPoint = 1;
    onPoint.point = path->FirstPoint->Next;
    g_choice = 0;
    OpenMenu(path, kRightPressMenu, onPoint);
    EXPECT_NE(nullptr, FindItem("Update 3D From Animation Segment"));
    for (PathPoint* p = path->FirstPoint; p; p = p->Next) {
        EXPECT_EQ(p == onPoint.point, p->Selected != 0);
    }

    // Cast Shadows and Set Slope To Edge are changes like any other: one step each.
    PlanObject* image = Outline(ObjectKind::VistaluxImage, true, {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}});
    g_choice = 10001;
    OpenMenu(image);
    EXPECT_EQ(1, image->AccentColour.Green);
    EXPECT_EQ("Cast Shadows", LastUndoCaption());
    PlanObject* freehand = Outline(ObjectKind::FreehandRoof, true, {{0, 0, 0}, {100, 0, 0}, {100, 0, 100}});
    HitRecord edge = {};
    edge.onSegment = 1;
    edge.point = freehand->FirstPoint;
    edge.nextPoint = freehand->FirstPoint->Next;
    g_choice = 29;
    OpenMenu(freehand, kRightPressMenu, edge);
    EXPECT_EQ("Set Slope To Edge", LastUndoCaption());
}

// "Snap Path Views" turns the path's selected keys along the path and leaves the others; with no
// key selected it is greyed.
TEST_F(ContextMenuTest, SnapPathViewsTurnsOnlyTheSelectedKeysAlongThePath) {
    PlanObject* path = Outline(ObjectKind::AnimationPath, false, {{0, 0, 0}, {100, 0, 0}, {100, 0, 100}});
    for (PathPoint* p = path->FirstPoint; p; p = p->Next) {
        p->SegmentParams[0] = 0.25f;
    }
    OpenMenu(path);
    const ShownItem* snap = FindItem("Snap Path Views");
    ASSERT_NE(nullptr, snap);
    EXPECT_TRUE(snap->greyed);

    // A right press on the middle key selects it alone; the item then snaps it.
    HitRecord onPoint = {};
    onPoint.onPoint = 1;
    onPoint.point = path->FirstPoint->Next;
    g_choice = 10000;
    OpenMenu(path, kRightPressMenu, onPoint);
    snap = FindItem("Snap Path Views");
    ASSERT_NE(nullptr, snap);
    EXPECT_FALSE(snap->greyed);
    EXPECT_FLOAT_EQ(0.25f, path->FirstPoint->SegmentParams[0]);
    EXPECT_NEAR(HeadingAlong(100, 0, 100, 100), path->FirstPoint->Next->SegmentParams[0], 1e-6f);
    EXPECT_FLOAT_EQ(0.25f, path->FirstPoint->Next->Next->SegmentParams[0]);
    EXPECT_EQ("Snap Path Views", LastUndoCaption());
    EXPECT_TRUE(g_commands.empty());
}

TEST_F(ContextMenuTest, PlanViewMenusCheckGreyAndSend) {
    doc_.settings->GridVisible = 1;
    doc_.settings->SnapToGrid = 0;
    const int32_t savedClipboard = g_Stream.ClipboardSize;
    g_Stream.ClipboardSize = 0;
    g_choice = 5046;
    ShowPlanViewMenu(nullptr, {10, 10});
    EXPECT_EQ(21u, g_shown.size());
    EXPECT_TRUE(FindItem("Grid Visible")->checked);
    EXPECT_FALSE(FindItem("Snap to Grid\tCtrl+R")->checked);
    EXPECT_TRUE(FindItem("Paste")->greyed);
    EXPECT_EQ(nullptr, FindItem("Focus Selected Animation Views"));
    EXPECT_EQ(std::vector<UINT>{5046}, g_commands);

    // A selected animation path adds the focus item, which aims the views itself.
    PlanObject* path = Outline(ObjectKind::AnimationPath, false, {{0, 0, 0}, {100, 0, 0}});
    SetObjectSelected(path, kSelectObjects, 0);
    g_commands.clear();
    g_choice = 5527;
    ShowPlanViewMenu(nullptr, {10, 10});
    EXPECT_NE(nullptr, FindItem("Focus Selected Animation Views"));
    EXPECT_EQ("Animation Viewing Angles", LastUndoCaption());
    EXPECT_TRUE(g_commands.empty());

    // The quick-start screen: two items.
    doc_.viewModeFlag = 1;
    g_choice = 0;
    ShowPlanViewMenu(nullptr, {10, 10});
    EXPECT_EQ("Reset Plan View\tCtrl+E|Fit to Window\tCtrl+F", Texts(g_shown));
    doc_.viewModeFlag = 0;

    // A hit without an object: the short menu, whose two plan view items send one id.
    HitRecord hit = {};
    hit.hit = 1;
    g_choice = 5257;
    ShowPressObjectMenu(&hit, {10, 10});
    EXPECT_EQ(17u, g_shown.size());
    EXPECT_EQ(5257u, FindItem("Plan Full View")->id);
    EXPECT_EQ(5257u, FindItem("2D Plan View")->id);
    g_Stream.ClipboardSize = savedClipboard;
}

int g_editorsOpened = 0;

// Answers a text editor with Cancel as soon as it shows, counting its activations.
LRESULT CALLBACK CancelEditor(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE) {
        ++g_editorsOpened;
        PostMessageA((HWND)wParam, WM_COMMAND, IDCANCEL, 0);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

TEST_F(ContextMenuTest, DoubleClickActionsByKind) {
    PlanObject* wall = Outline(ObjectKind::Wall, false, {{0, 0, 0}, {100, 0, 0}, {100, 0, 100}});
    HitRecord hit = {};
    hit.object = wall;
    EXPECT_FALSE(RunPlanDoubleClickAction(&hit, {0, 0}));
    EXPECT_TRUE(AllPointsSelected(wall));

    // Texts open their editors (answered Cancel here).
    g_editorsOpened = 0;
    HHOOK hook = SetWindowsHookExA(WH_CBT, CancelEditor, nullptr, GetCurrentThreadId());
    PlanObject* text = Outline(ObjectKind::RotatedText, false, {{0, 0, 0}, {10, 0, 0}});
    hit.object = text;
    RunPlanDoubleClickAction(&hit, {0, 0});
    const int turnedTextEditor = g_editorsOpened;
    EXPECT_GT(turnedTextEditor, 0);
    EXPECT_EQ("Edit Text", LastUndoCaption());
    PlanObject* lines = Outline(ObjectKind::MultiLineText, false, {{0, 0, 0}, {10, 0, 0}});
    lines->KindData = CopyText("Hall", "TextObject.Text");
    hit.object = lines;
    const int steps = UndoSteps();
    RunPlanDoubleClickAction(&hit, {0, 0});
    UnhookWindowsHookEx(hook);
    EXPECT_GT(g_editorsOpened, turnedTextEditor);
    EXPECT_EQ(steps + 1, UndoSteps());

    // A plant ends the press and shows the plant library.
    PlanObject* plant = Outline(ObjectKind::Plant, false, {{0, 0, 0}});
    plant->FirstPoint->Material = 7005;
    hit.object = plant;
    g_App.libraryBar.plantGroupFirst = 5000;
    EXPECT_TRUE(RunPlanDoubleClickAction(&hit, {0, 0}));
    EXPECT_EQ(7000, g_App.libraryBar.plantGroupFirst);

    // A fence is selected whole; a cabinet does nothing.
    PlanObject* fence = Outline(ObjectKind::Fence, false, {{0, 0, 0}, {10, 0, 0}});
    hit.object = fence;
    RunPlanDoubleClickAction(&hit, {0, 0});
    EXPECT_TRUE(IsObjectSelected(fence));
    PlanObject* cabinet = Outline(ObjectKind::Cabinet, true, {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}});
    hit.object = cabinet;
    RunPlanDoubleClickAction(&hit, {0, 0});
    EXPECT_FALSE(IsObjectSelected(cabinet));
}

} // namespace

TEST_F(ContextMenuTest, ElevateItemsSetTheObjectAgainstTheSelectedFloor) {
    PlanObject* floor = Outline(ObjectKind::Floor, true, {{0, 0, 0}, {200, 0, 0}, {200, 0, 200}, {0, 0, 200}});
    floor->Elevation = 10;
    floor->Params[2] = 4.5f;
    floor->PlanBits = 2;
    SetObjectSelected(floor, kSelectObjects, 0);
    PlanObject* group = Outline(ObjectKind::Group, true, {{20, 0, 20}, {40, 0, 20}, {40, 0, 40}});
    group->Material = 79;
    PlanObject* light = Member(group, 79, true, {{20, 0, 20}, {40, 0, 20}, {40, 0, 40}});
    g_choice = 21;
    OpenMenu(light);
    EXPECT_NE(nullptr, FindItem("Elevate to selected floor's base"));
    EXPECT_FLOAT_EQ(9.9f, group->Elevation) << "a fixture light hangs just under the floor";
    EXPECT_EQ("Auto-Elevate", LastUndoCaption());
    EXPECT_FALSE(IsObjectSelected(floor)) << "the support is let go";
}
