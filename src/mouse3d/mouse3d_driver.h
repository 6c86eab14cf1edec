// The 3D-mouse driver as the program calls it. This layer stands in for the device driver: it
// speaks the driver's calls and records, and since no device is ever present here, SiOpen fails
// and every message is reported as "not an event", so the message loop consumes nothing.
#pragma once
#include <windows.h>

#include <cstdint>

// Results of the driver's calls.
enum SiResult : int32_t {
    kSiOk = 0,
    kSiError = 1,
    kSiIsEvent = 5,      // SiGetEvent: the message was a device event; the event record is filled
    kSiNotEvent = 7,     // SiGetEvent: an ordinary message; the caller goes on with it
    kSiBadHandle = 8,
};

constexpr int32_t kSiAnyDevice = -1;
constexpr int32_t kSiEventMode = 1;

// Event types (the first field of SiSpwEvent).
enum SiEventType : int32_t {
    kSiButtonEvent = 1,
    kSiMotionEvent = 2,
};

// Handle of an open device; null when no device is open.
using SiHdl = void*;

// What SiOpenWinInit prepares for SiOpen: the window that receives the device's messages.
struct SiOpenData {
    HWND window;
    void* transportData;
};

// One window message wrapped for SiGetEvent.
struct SiGetEventData {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// A device event: its type, then the six axes (x, y, z, rx, ry, rz), the period and the buttons.
struct SiSpwEvent {
    int32_t type;
    int32_t motion[6];
    int32_t period;
    uint32_t buttons;
    int32_t buttonNumber;        // the button a button event is about
};

// Starts the driver library; kSiOk.
int32_t SiInitialize();
// Ends the driver library.
void SiTerminate();
// Prepares an open-data record for the window.
void SiOpenWinInit(SiOpenData* data, HWND window);
// Opens a device for the application. Null when no device is present (always, in this layer).
SiHdl SiOpen(const char* applicationName, int32_t deviceId, void* typeMask, int32_t mode, SiOpenData* data);
// Sets the driver's user-interface mode of an open device.
int32_t SiSetUiMode(SiHdl device, uint32_t mode);
// Wraps a window message for SiGetEvent.
void SiGetEventWinInit(SiGetEventData* data, UINT message, WPARAM wParam, LPARAM lParam);
// Asks whether a message is a device event: kSiIsEvent (event filled), kSiNotEvent, or
// kSiBadHandle for a null device or record.
int32_t SiGetEvent(SiHdl device, uint32_t flags, const SiGetEventData* data, SiSpwEvent* event);
// The button a button event pressed, 0 for none.
int32_t SiButtonPressed(const SiSpwEvent* event);
// Closes an open device; kSiBadHandle for null.
int32_t SiClose(SiHdl device);
