// The menu bar as it opens: an item whose command has no work behind it yet is greyed, so that no
// live item silently does nothing.
#include <gtest/gtest.h>

#include <windows.h>

#include "core/command_ids.h"
#include "design_run_test.h"
#include "shell/command_families.h"
#include "shell/shell_windows.h"

namespace {

using MenuStateTest = DesignRunTest;

bool Greyed(UINT id) {
    return (GetMenuState(g_Windows.mainMenu, id, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED)) != 0;
}

TEST_F(MenuStateTest, ItemsOfCommandsStillStandingInAreGreyed) {
    LeaveQuickStart();
    SendMessageA(frame_, WM_INITMENU, reinterpret_cast<WPARAM>(g_Windows.mainMenu), 0);
    const struct {
        UINT id;
        bool greyed;
    } items[] = {
        {IDM_FILE_IMPORT_OBJECT_FILE, true},    // import and export
        {IDM_2D_GRID_VISIBLE, true},             // the plan view's display
        {IDM_3D_WALK_THROUGH, true},             // 3D navigation
        {IDM_HELP_ABOUT, false},                // the help commands
        {IDM_FILE_SAVE_AS, false},               // the design files
        {IDM_EDIT_SELECT_ALL, false},            // editing
    };
    for (const auto& item : items) {
        EXPECT_EQ(item.greyed, Greyed(item.id)) << item.id;
        EXPECT_EQ(item.greyed, IsStandInFamily(CommandFamilyOf((WORD)item.id))) << item.id;
    }
}

} // namespace
