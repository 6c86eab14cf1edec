// The site dialogs the frame opens: the lot properties (the global sun position has its own
// dialogs, plan/dialogs/sun_position_dialogs.h).
#pragma once
#include <windows.h>

#include <cstdint>

struct DesignSettings;

// "Lot Properties" (template LOT_PROPERTIES) on the design's settings; true when confirmed, after
// the settings took the new values, the lot was grown around the design where it had become too
// small, the contours were scaled with it when asked and the terrain rebuilt. Nothing without
// settings.
bool ShowLotPropertiesDialog(DesignSettings* settings);
INT_PTR CALLBACK LotPropertiesDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Whether contours are scaled with the lot: the dialog's choice, kept while the program runs.
extern bool g_ScaleContoursWithLot;

// What OK makes of the typed lot size and patch resolution.
enum class LotEntryCheck {
    kAccepted,
    kLotTooLarge,       // wider or deeper than 1000 feet or 305 metres
    kPatchAboveLimit,   // the patch resolution was brought down to the limit
    kPatchBelowMinimum, // the patch resolution was brought up to the lot's minimum
};

// Checks the size (`lotUnits` 1 feet, 2 metres) and the patch resolution in inches, which is
// corrected in place when it is refused; `minimumPatch` receives the lot's least patch resolution
// in inches.
LotEntryCheck CheckLotEntry(int16_t lotUnits, float width, float depth, float* patchInches, float* minimumPatch);
