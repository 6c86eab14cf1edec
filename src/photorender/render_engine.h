// The photo-realistic rendering engine as the program calls it. The engine is started once before
// the frame exists and terminated once after the message loop; its rendering calls are added with
// the photo-render commands.
#pragma once

// Starts the engine. A second start while running does nothing. Returns true when the engine runs.
bool LumoraStartRenderingEngine();

// Terminates the engine; nothing when it is not running.
void LumoraTerminateRenderingEngine();

// True between a start and its termination.
bool IsRenderingEngineRunning();

// Asks the running render to stop as soon as it can; nothing when none runs.
void LumoraAbortRender();
