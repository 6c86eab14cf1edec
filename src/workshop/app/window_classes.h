// The workshop's 21 window classes and the procedures of the panes that stand in until their own.
#pragma once
#include <windows.h>

namespace workshop {

constexpr int kWindowClassCount = 21;

// Builds the help file path, then registers the classes in their order; false as soon as one
// registration fails.
bool RegisterWindowClasses(HINSTANCE instance);

// The class names in registration order.
extern const char* const kWindowClassNames[kWindowClassCount];

// The cursor of a loaded workshop cursor by name ("Finger", "FingerDrag", ...), or null.
HCURSOR WorkshopCursor(const char* name);

} // namespace workshop
