// What the design model asks of the application shell (shell module).
#pragma once
#include <cstdint>

// Clears the status bar's progress text and resets its animated dots; harmless when none shows.
void EndStatusProgress();

// Reads the screen colours of the preferences into the current design's settings.
void ReadScreenColorSettings();

// Makes `plan` (0 Foundation ... 9 Framing) the current plan and lays the panes out for it;
// nothing when it already is current.
void SetCurrentPlan(int16_t plan);
