// What the design's windows do after the design's content was replaced or changed as a whole
// (an undo step read back, a file read): the views, panes and colours follow the new content.
#pragma once

namespace workshop {

struct DesignSettings;

// Drops the 3D view's meshes, refreshes the selection-dependent panes, gives the design window and
// the 3D view the design's background colour and redraws the views. Nothing without a design.
void DesignReplaced();

// Gives the active design window and the 3D view the settings' background colour and repaints the
// panes that show it.
void ApplyBackgroundColour(const DesignSettings* s);

} // namespace workshop
