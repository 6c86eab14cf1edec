// The one AppState instance; fields that do not start at zero get their start values here.
#include "core/app_state.h"

AppState g_App = [] {
    AppState state = {};
    state.screenColor = {0xCACA, 0xCFCF, 0xDDDD};
    state.themeLightColour = RGB(240, 240, 240);
    return state;
}();
