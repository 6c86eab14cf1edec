// Editing services of the workshop whose own code is still to come (2D-profile editing), and the
// refresh of the side bar's property pane. Each stand-in does the least its callers need (listed in
// PENDING.md); the callers are written against them as they will stay.
#pragma once
#include <windows.h>

#include <cstdint>

namespace workshop {

// 2D-profile editing: never on while it stands in.
bool ProfileEditing();
void LeaveProfileEditMode(bool resetView);
void EnterProfileMode(int command);
void GenerateProfile(bool force);
void FitLayerToReferenceLayer(bool flag);

// The side bar's property pane follows the selection and the shapes' properties; its own code is
// workshop/panes/object_pane.cpp.
void UpdateObjectPanes(int refresh);

} // namespace workshop
