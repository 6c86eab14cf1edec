// The add-on return reader in its least form: exchange files cannot be read yet, so every return
// fails and leaves the design as it was, and an exchange object record ends the data it is in.
#include "exchange/addon_return.h"

#include "core/app_state.h"
#include "core/needs_exchange.h"
#include "io/byte_stream.h"

bool LoadAddonReturnFile(const char*) {
    g_App.addonRecentred = 0;
    return false;
}

PlanObject* ReadExchangeObject(Layer*, bool) {
    // The record has no stored length to pass it over by: the rest of the data is given up.
    g_Stream.EndOfData = true;
    return nullptr;
}
