// The design window's button strip: which button a click hits, what it toggles or sends, and the
// viewing-options popup with its checks.
#include <windows.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/win32/popup_menus.h"
#include "workshop/app/workshop_ids.h"
#include "workshop/app/workshop_state.h"
#include "workshop/document/button_strip.h"
#include "workshop/model/document.h"
#include "workshop/settings/settings_record.h"
#include "workshop_run_fixture.h"

using namespace workshop;

namespace workshop_test {
namespace {

// Sends a left press straight to the strip window at height 5, so only x picks the button.
// SendMessageA returns after the press is handled, which lets a test read the settings on its next
// line.
void ClickStrip(int x) {
    HWND strip = CurrentDocument->MiscWindow;
    SendMessageA(strip, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, 5));
}

TEST(WorkshopStrip, ZonesSplitTheStripAt26_52_76And102) {
    struct Case {
        int x, zone;
    };
    // Each border is tried from both sides. The last x of a zone still belongs to it, so 26 is
    // zone 1 and 27 is zone 2, and from 103 on the answer is 0, meaning no button.
    for (const Case c : {Case{0, 1}, Case{26, 1}, Case{27, 2}, Case{52, 2}, Case{53, 3}, Case{76, 3}, Case{77, 4},
                         Case{102, 4}, Case{103, 0}, Case{400, 0}}) {
        EXPECT_EQ(StripZoneAt(c.x), c.zone) << c.x;
    }
}

TEST_F(WorkshopRunTest, StripButtonsToggleCentreDrawingPointSelectionAndTheStyle) {
    DesignSettings* s = CurrentSettings();
    ASSERT_NE(s, nullptr);
    ASSERT_NE(CurrentDocument->MiscWindow, nullptr);
    // Both flags start at 0, so each click below has a known result and a click that reached the
    // wrong button would show.
    s->drawFromCenter = 0;
    s->pointSelection = 0;
    ClickStrip(26);
    EXPECT_EQ(s->drawFromCenter, 1);
    EXPECT_EQ(s->pointSelection, 0);
    ClickStrip(27);
    EXPECT_EQ(s->pointSelection, 1);
    EXPECT_EQ(s->drawFromCenter, 1);
    // 52 is the far end of the second button's zone, so this second press there takes point
    // selection from 1 back to 0.
    ClickStrip(52);
    EXPECT_EQ(s->pointSelection, 0);
    ClickStrip(103);  // right of the strip
    EXPECT_EQ(s->drawFromCenter, 1);
    EXPECT_EQ(s->pointSelection, 0);
    ClickStrip(0);
    EXPECT_EQ(s->drawFromCenter, 0);
}

// What ReadMenu saw of the last popup, in menu order, and the command it returns as the user's
// choice. An answer of 0 means the menu was closed without a choice.
struct SeenMenu {
    std::vector<int> ids;
    std::vector<int> checked;
    int answer = 0;
};
SeenMenu g_seen;

// Takes the place of tracking the popup: records the items and returns the prepared answer at
// once, so no menu waits for a real mouse.
int ReadMenu(HMENU menu, UINT flags, int, int, HWND) {
    EXPECT_TRUE(flags & TPM_BOTTOMALIGN);
    g_seen.ids.clear();
    g_seen.checked.clear();
    for (int i = 0; i < GetMenuItemCount(menu); i++) {
        const int id = static_cast<int>(GetMenuItemID(menu, i));
        // GetMenuItemID gives 0 for a separator and -1 for a submenu, so this test keeps the plain
        // commands alone.
        if (id > 0) {
            g_seen.ids.push_back(id);
            if (GetMenuState(menu, i, MF_BYPOSITION) & MF_CHECKED) {
                g_seen.checked.push_back(id);
            }
        }
    }
    return g_seen.answer;
}

TEST_F(WorkshopRunTest, ViewingOptionsPopupChecksTheViewAndSendsTheChoice) {
    PopupMenuHook previous = SetPopupMenuHook(ReadMenu);
    Command(IDM_WS_VIEW_LEFT);
    g_Workshop.rotationOriginVisible = false;
    // The flag is false beforehand, so choosing this item has to turn it to true.
    g_seen.answer = IDM_WS_ROTATION_ORIGIN_VISIBLE;
    ClickStrip(80);
    EXPECT_EQ(g_seen.ids, (std::vector<int>{IDM_WS_RESET_VIEW, IDM_WS_RESET_SCROLL, IDM_WS_ORTHOGRAPHIC,
                                            IDM_WS_PERSPECTIVE, IDM_WS_VIEW_TOP, IDM_WS_VIEW_BOTTOM,
                                            IDM_WS_VIEW_FRONT, IDM_WS_VIEW_BACK, IDM_WS_VIEW_LEFT,
                                            IDM_WS_VIEW_RIGHT, IDM_WS_EDIT_PROFILE,
                                            IDM_WS_ROTATION_ORIGIN_VISIBLE}));
    EXPECT_EQ(g_seen.checked, (std::vector<int>{IDM_WS_ORTHOGRAPHIC, IDM_WS_VIEW_LEFT}));
    EXPECT_TRUE(g_Workshop.rotationOriginVisible);

    // In perspective no 2D view is checked; closing the menu sends nothing.
    Command(IDM_WS_PERSPECTIVE);
    g_seen.answer = 0;
    ClickStrip(102);
    // The rotation origin item is checked now because the first popup's choice left its flag on.
    EXPECT_EQ(g_seen.checked, (std::vector<int>{IDM_WS_PERSPECTIVE, IDM_WS_ROTATION_ORIGIN_VISIBLE}));
    EXPECT_TRUE(g_Workshop.rotationOriginVisible);
    SetPopupMenuHook(previous);
}

} // namespace
} // namespace workshop_test
