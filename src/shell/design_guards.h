// The guards in front of what acts on the open design: a tab press first needs a design, and a
// tab press or a close is refused while another program holds the design.
#pragma once

// True when a design and its plan view are open and no add-on, object workshop or content updater
// holds the design. Otherwise it has already spoken to the user and answers false: with no design
// it offers to create one (Yes sends New to the frame); with a holder it offers to force it closed.
bool DesignFreeForTabPress();

// True when an add-on, the object workshop or the content updater holds the design; each holder
// has then been offered to be forced closed. False when nothing holds it.
bool DesignHeldByAnotherProgram();
