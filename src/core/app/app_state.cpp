// The one AppState instance; fields that do not start at zero get their start values here.
#include "core/app/app_state.h"

#include "core/ids/command_ids.h"
#include "core/ids/snap_modes.h"
#include "core/ids/tool_ids.h"

// Built by a lambda that runs once during static initialisation. Initialisers of globals in other
// source files may run earlier and would still see zeros, so they must not rely on these values.
AppState g_App = [] {
    AppState state = {};
    state.currentToolId = -1;
    state.snapMode = kNoSnap;
    state.currentPlan = 1;
    state.toolCategory = 1;
    state.libraryCategory = kWallTool;
    state.objectRowChoice = 1;
    state.textureRowChoice = 1;
    state.plantRowChoice = 1;
    state.renderMode = IDM_3D_RENDERING_MODE_3D_RENDERING;
    state.undoLevels = 25;
    state.themeColor1 = RGB(242, 242, 242);
    state.themeColor2 = RGB(150, 150, 150);
    state.toolSelectionColor = RGB(255, 192, 0);
    state.crossHairColour = {57054, 58339, 61937};
    state.rightClickHelp = 1;
    state.colorRampMode = 2;
    state.propertiesNoteRemind = 1;
    state.plantBarForce = 1;
    state.taskBarHeight = 95;
    // Taken by reference; a plain copy would leave the flags in the array at 0.
    for (uint8_t& flag : state.alertFlags) {
        flag = 1;
    }
    state.lotExtend = 1;
    state.showQuickStartOnStartup = 1;
    state.selectRadius = 12.0f;
    state.untitledCounter = 1;
    state.designNameCounter = 1;
    state.planTabCount = 10;
    state.printScaleX = 1.0f;
    state.printScaleY = 1.0f;
    state.viewOffset = -96.0f;
    // 0 would be a valid index, so "none" needs -1.
    state.roomHoverIndex = -1;
    state.screenColor = {0xCACA, 0xCFCF, 0xDDDD};
    state.themeLightColour = RGB(240, 240, 240);
    state.libraryBar = StartLibraryBarState();
    // PlantGrowthText shows stage 23 as 23 - 3 = 20 years.
    state.plantGrowthMaxStage = 23;
    return state;
}();

// The initialiser of g_App leaves these colours at 0, which is black, so this has to run before a
// colour chooser uses them.
void InitCustomColors() {
    static const COLORREF kColors[kCustomColorCount] = {
        RGB(192, 0, 0),   RGB(0, 64, 136),    RGB(255, 128, 0),   RGB(0, 192, 192),
        RGB(0, 0, 192),   RGB(192, 0, 192),   RGB(192, 124, 32),  RGB(0, 192, 0),
        RGB(0, 64, 136),  RGB(242, 242, 255), RGB(248, 248, 255), RGB(208, 232, 255),
        RGB(0, 64, 136),  RGB(0, 64, 136),    RGB(0, 64, 136),    RGB(0, 64, 136),
    };
    for (int i = 0; i < kCustomColorCount; ++i) {
        g_App.customColors[i] = kColors[i];
    }
}

const char* LibraryRootFolder() {
    // An empty folder name counts as unknown, just like null. The pointer is AppState's own
    // buffer, not a copy, so callers must not free it.
    return g_App.sharedDataFolder && g_App.sharedDataFolder[0] ? g_App.sharedDataFolder : nullptr;
}
