// The program's GDI+ session: started once at start-up, shut down after the message loop.
#pragma once

// Starts GDI+ (version 1) and keeps its token; a second start while running does nothing.
void StartGdiplus();
// Shuts GDI+ down with the kept token; nothing when it was not started.
void StopGdiplus();
// True between a successful start and the stop.
bool IsGdiplusRunning();
