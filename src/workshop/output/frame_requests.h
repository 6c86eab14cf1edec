// What the outputs ask of the frame and the design window while they set a view up for a
// picture, a print or a trace: a frame command, and a redraw that happens at once.
#pragma once

namespace workshop {

// Sends the command to the frame as its menu would; nothing without a frame.
void SendOutputFrameCommand(int command);

// Repaints the active design window and its children now.
void RedrawDesignWindowNow();

} // namespace workshop
