// What the paper model asks of the application shell (shell module): the frame's panes around it.
#pragma once

// Shown, the 3D pane takes the window with the paper model's bar while the library, palette, plan
// tool and plant bars give way; hidden, the plan tool pane comes back and the 3D pane is laid out
// for its ordinary bars.
void LayOutPaperModelPanes(bool shown);
