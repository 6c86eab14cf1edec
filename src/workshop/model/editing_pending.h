// The refresh of the side bar's property pane, and (through profile_mode.h) the 2D profile's
// editing that the commands and panes ask about.
#pragma once
#include <windows.h>

#include <cstdint>

// ProfileEditing and the rest of the 2D profile's editing.
#include "workshop/output/profile_mode.h"

namespace workshop {

// The side bar's property pane follows the selection and the shapes' properties; its own code is
// workshop/panes/object_pane.cpp.
void UpdateObjectPanes(int refresh);

} // namespace workshop
