// How shiny the selected shapes are: the Object Reflectivity dialog of the object pane, its start
// value read from the selection and the value written into the usable shapes.
#pragma once
#include <windows.h>

#include <cstdint>

namespace workshop {

struct DesignSettings;
struct PlanObject;

// The next opening puts the dialog's lower right corner at the cursor instead of the screen's
// centre (each opening centres again afterwards).
void SetReflectivityAtCursor();

// The dialog over the frame: 1 after OK, 0 after Cancel; 0 and nothing shown without settings.
int16_t ShowReflectivityDialog(const DesignSettings* settings);
INT_PTR CALLBACK ReflectivityDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The whole-number value of the first selected shape of a visible layer that has one, or -1 (also
// for a selection holding a group within a group).
float GetSelectionReflectivity();
float GetShapeReflectivity(const PlanObject* shape);

// Writes the value into every usable selected shape of every layer, hidden layers included.
void SetSelectionReflectivity(float value);
void SetShapeReflectivity(float value, PlanObject* shape);

} // namespace workshop
