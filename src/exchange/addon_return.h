// Reading back the exchange file an add-on wrote for the design.
#pragma once

// Reads the exchange file at `path` into the current design (the returned objects selected).
// Sets g_App.addonRecentred when the objects had been moved to the centre for the add-on. True on
// success; false after its own message.
bool LoadAddonReturnFile(const char* path);
