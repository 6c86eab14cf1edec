// The state of the menu bar, rebuilt each time a menu opens.
#pragma once

void UpdateMainMenuState();
