// View operations of the plan view.
#pragma once
#include <windows.h>

#include "core/needs_shell.h"

struct PlanObject;

// Puts the plan view's origin at the design area's corner and fits the view to the design.
void ResetViewToDesign();

// The text object (an embedded window, kind 200) on any floor whose in-place edit control is
// `control`; with `selectedOnly` only a selected one. Null when none.
PlanObject* FindEditTextObject(HWND control, int selectedOnly);
// Grows the in-place edit control of a text object to its lines (their count times the text
// height, plus 5), so typed lines never scroll out of it.
void FitEditTextBox(PlanObject* text);
