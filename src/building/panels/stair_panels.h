// The stairway and railing panels (templates 3003 and 3004), and the reflectivity slider the
// stairway and floor panels share. Their create and fill operations are in
// building/panels/panel_entries.h.
#pragma once
#include <windows.h>

#include <cstdint>

#include "building/panels/panel_ids.h"

// The reflectivity the slider shows, 0 to 100, or -1 while the selected objects differ; kept for
// the program's life and shared by the stairway and floor panels.
int32_t& ShownReflectivity();

// The value a scroll request gives from the shown one (-1 counts as 0): line left -1, line right
// +1, page left -10, page right +10, the thumb's position; clamped to 0-100. -2 for a request
// that changes nothing.
int32_t ScrolledReflectivity(int32_t shown, int code, int thumb);

// The reflectivity group of a fill: the first object sets it, a further one that differs shows
// position 0 and an empty value. The room panel has a bar and number of its own ids.
void ShowReflectivity(HWND panel, float reflectivity, bool first, int16_t bar = IDC_REFLECTIVITY,
                      int16_t number = IDC_REFLECTIVITY_VALUE);
// Shows or hides the reflectivity group.
void ShowReflectivityGroup(HWND panel, bool show);
// A scroll request of the slider: the slider moves, the value is clamped and shown, and handed
// back for the panel to write to its objects; -1 when the request changes nothing.
int32_t ScrollReflectivity(HWND panel, WPARAM request, int16_t bar = IDC_REFLECTIVITY,
                           int16_t number = IDC_REFLECTIVITY_VALUE);

// "Adjust..." and "Straighten" of the railing and floor panels: the frame's curve-smoothing
// dialog, or the selected points made straight again; then the focus goes back to the plan.
void SendCurveCommand(int16_t button);
