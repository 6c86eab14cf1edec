// Services of the design model that other modules already call but whose own work is not in yet.
// Each stands in with the least behaviour its callers need (listed in PENDING.md); the work that
// builds one moves it to the file of its topic and removes it here.
#pragma once

// Normalises the current design's nine plan flag words of the settings.
void NormalizeLayerFlags();
