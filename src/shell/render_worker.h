// The photo-realistic render runs on one worker thread (g_Windows.renderThread) while renderRunning is
// set. What closes a design or the program must not free what the worker still reads.
#pragma once

// When a render runs: asks the rendering library to abort and waits until the worker thread has
// ended, handling the messages the worker sends meanwhile (its progress is a sent command, so the
// wait must not block them). Nothing when no render runs.
void StopRenderWorker();
