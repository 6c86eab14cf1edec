// The system's double-click time, as every program's point-entry loops wait it out.
#pragma once

// The DoubleClickSpeed value of the [windows] section of the system profile, in milliseconds;
// 550 when it is missing.
int GetDoubleClickSpeed();
