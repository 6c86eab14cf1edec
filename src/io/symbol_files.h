// The 2D and 3D symbol prototypes read from the shared data folder at start-up.
#pragma once

// Read the prototype files into AppState::symbolPrototypes2D and symbolPrototypes3D.
void LoadSymbols2D();
void LoadSymbols3D();
