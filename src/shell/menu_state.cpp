// Menu state; the checks, grays and captions come with the menu-state work.
#include "shell/menu_state.h"

void UpdateMainMenuState() {}
