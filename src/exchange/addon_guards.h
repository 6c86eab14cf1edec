// The guards that hold the design while an add-on, the object workshop or the content updater
// works on it: each offers to force the other program to close.
#pragma once

// ConfirmCloseOpenAddon
#include "core/needs/needs_exchange.h"

// While the content updater runs and the plan view exists: asks whether to force it closed; on Yes
// posts its force-close message and clears updaterRunning.
void ConfirmCloseUpdater();
