// The plan's drawing context for tool feedback: what the panes ask of it.
#pragma once

// Copies the plan's presentation buffer to the plan view, so a part of the view that a closing
// pane uncovers shows the plan again without a repaint.
void FlushPlanBackBuffer();
