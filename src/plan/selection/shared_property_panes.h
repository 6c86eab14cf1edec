// The panes that show what the selected objects have in common: the line-weight and pattern pane
// and the working-elevation slider (ShowElevationMarker, core/needs/needs_selection.h).
#pragma once

struct SharedAttributes;

// Redraws the line-weight and pattern pane at once, with its children; the pane reads the
// design's shared attributes when it paints. Nothing without the record, an open design with
// settings or the pane.
void RedrawPatternPane(const SharedAttributes* record);
