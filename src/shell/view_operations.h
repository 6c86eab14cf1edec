// View operations of the plan view and small helpers the commands and tools share.
#pragma once
#include <windows.h>

#include "core/needs/needs_shell.h"

struct PlanObject;

// ResetViewToDesign: core/needs/needs_shell.h.

// The text object (an embedded window, kind 200) on any floor whose in-place edit control is
// `control`; with `selectedOnly` only a selected one. Null when none.
PlanObject* FindEditTextObject(HWND control, int selectedOnly);
// Grows the in-place edit control of a text object to its lines (their count times the text
// height, plus 5), so typed lines never scroll out of it, and takes the object's box down to the
// control's new bottom edge.
void FitEditTextBox(PlanObject* text);

// Clears the view's height offset and the view point's height.
void ResetViewOffset();

// The text editor keeps the measured size of a text box's text (display units) in these
// RunTimeValues slots of the text object; ResizeRectObject (core/needs/needs_shell.h) reads them.
constexpr int kTextWidthSlot = 0;
constexpr int kTextHeightSlot = 1;

// True when `part` occurs in `text` (case-sensitive; an empty part always does); false for nulls
// or a part longer than the text.
bool ContainsText(const char* text, const char* part);
