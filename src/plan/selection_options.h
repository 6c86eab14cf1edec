// The placing of the on-screen ruler.
#pragma once
#include <windows.h>

struct DesignSettings;

// Puts the on-screen ruler in the middle of the plan view, keeping its angle and length, and
// shows it.
void CenterMezura();
