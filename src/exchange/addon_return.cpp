// The add-on return reader in its least form: exchange files cannot be read back yet, so every
// return fails and leaves the design as it was.
#include "exchange/addon_return.h"

#include "core/app_state.h"

bool LoadAddonReturnFile(const char*) {
    g_App.addonRecentred = 0;
    return false;
}
