// The colour and font choosers with their test hooks.
#include "core/win32/common_choosers.h"

#include "core/app/app_state.h"

namespace {
// Each chooser call goes to an installed hook if there is one, else to the system dialog, and
// ChooseColourFullOpen builds its request on top of that.
ColourChooserHook g_colourHook = nullptr;
FontChooserHook g_fontHook = nullptr;
} // namespace

BOOL RunColourChooser(CHOOSECOLORA* request) {
    if (!request) {
        return FALSE;
    }
    return g_colourHook ? g_colourHook(request) : ChooseColorA(request);
}

BOOL RunFontChooser(CHOOSEFONTA* request) {
    if (!request) {
        return FALSE;
    }
    return g_fontHook ? g_fontHook(request) : ChooseFontA(request);
}

bool ChooseColourFullOpen(HWND owner, COLORREF* colour) {
    if (!colour) {
        return false;
    }
    CHOOSECOLORA request = {};
    request.lStructSize = sizeof request;
    request.hwndOwner = owner;
    // The structure declares this member as HWND, hence the cast.
    request.hInstance = reinterpret_cast<HWND>(g_App.programInstance);
    request.rgbResult = *colour;
    // The dialog updates this array in place, so edited custom colours carry over to the next
    // opening.
    request.lpCustColors = g_App.customColors;
    request.Flags = CC_RGBINIT | CC_FULLOPEN;
    // A dialog that fails to open also returns zero and looks like a cancel here.
    if (!RunColourChooser(&request)) {
        return false;
    }
    *colour = request.rgbResult;
    return true;
}

ColourChooserHook SetColourChooserHook(ColourChooserHook hook) {
    ColourChooserHook previous = g_colourHook;
    g_colourHook = hook;
    return previous;
}

FontChooserHook SetFontChooserHook(FontChooserHook hook) {
    FontChooserHook previous = g_fontHook;
    g_fontHook = hook;
    return previous;
}
