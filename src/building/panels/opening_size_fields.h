// The four size fields the door and window panels share (the same control ids in both templates):
// width 50, trim 51, height 53 and elevation 54.
#pragma once
#include <windows.h>

#include <cstdint>

struct DesignSettings;

// Applies the committed field `id` of the door (kind 16) or window (17) panel: a width or height
// above 0.01, an elevation above -1201 or a trim of 0 or more, each below 10000, is kept as the
// design's default for the next item of the kind and written to every selected item (trim in
// inches, the others in display units), which is fitted on its wall again; one undo step ("Door
// Width", "Window Elevation" ...), and after an elevation the elevation marker follows. A value out
// of range is refused.
void ApplyOpeningSizeField(HWND panel, int16_t id, int16_t kind, DesignSettings* settings);

// The commit protocol of the four fields for a WM_COMMAND notification of control `id`: false when
// `id` is none of them; otherwise true, with the field applied when the notification commits it.
bool HandleOpeningSizeNotify(HWND panel, int16_t id, int16_t code, int16_t kind, DesignSettings* settings);
