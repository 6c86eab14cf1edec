// The guards that hold the design while an add-on, the object workshop or the content updater
// works on it: each offers to force the other program to close.
#pragma once

// While an add-on is open (or else the workshop) and a design is current: asks whether to force it
// closed without its changes; on Yes posts its close request and forgets it. Nothing otherwise.
void ConfirmCloseOpenAddon();

// While the content updater runs and the plan view exists: asks whether to force it closed; on Yes
// posts its force-close message and clears updaterRunning.
void ConfirmCloseUpdater();
