// The menu bar's state on a generated design of 1,000 objects: it is rebuilt every time a menu
// opens, so it must stay well under what a person notices (10 ms).
#include <windows.h>

#include "bench_harness.h"
#include "core/app/app_state.h"
#include "design_generator.h"
#include "shell/menu_state.h"
#include "shell/shell_windows.h"

namespace {

constexpr int kDesignObjects = 1000;
constexpr int kMainMenuId = 128;

void MenuStateRow(BenchRun& run) {
    GeneratedDesign design(kDesignObjects);
    HMENU menu = LoadMenuA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(kMainMenuId));
    if (!menu) {
        run.Fail("the menu resource is missing");
        return;
    }
    HMENU previous = g_Windows.mainMenu;
    g_Windows.mainMenu = menu;
    run.Note("1000 objects, the whole menu bar");
    run.Time([] { UpdateMainMenuState(); });
    g_Windows.mainMenu = previous;
    g_Windows.rendering3DMenu = g_Windows.photoRenderingMenu = nullptr;
    DestroyMenu(menu);
}
BENCH_ROW("menu state on opening", MenuStateRow);

} // namespace
