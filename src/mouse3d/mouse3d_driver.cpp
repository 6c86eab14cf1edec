// The 3D-mouse driver layer: no device can be opened, so the program runs without one.
#include "mouse3d/mouse3d_driver.h"

int32_t SiInitialize() {
    return kSiOk;
}

void SiTerminate() {}

void SiOpenWinInit(SiOpenData* data, HWND window) {
    if (!data) {
        return;
    }
    data->window = window;
    data->transportData = nullptr;
}

SiHdl SiOpen(const char*, int32_t, void*, int32_t, SiOpenData*) {
    return nullptr;
}

int32_t SiSetUiMode(SiHdl device, uint32_t) {
    return device ? kSiOk : kSiBadHandle;
}

void SiGetEventWinInit(SiGetEventData* data, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!data) {
        return;
    }
    data->message = message;
    data->wParam = wParam;
    data->lParam = lParam;
}

int32_t SiGetEvent(SiHdl device, uint32_t, const SiGetEventData* data, SiSpwEvent* event) {
    if (!device || !data || !event) {
        return kSiBadHandle;
    }
    // No device ever sends messages through this layer: every message is an ordinary one.
    return kSiNotEvent;
}

int32_t SiButtonPressed(const SiSpwEvent* event) {
    if (!event || event->type != kSiButtonEvent) {
        return 0;
    }
    return event->buttonNumber;
}

int32_t SiClose(SiHdl device) {
    return device ? kSiOk : kSiBadHandle;
}
