// The photo-realistic render run of the frame: its start, the progress the worker reports, its end.
#pragma once
#include <cstdint>

struct PhotoRenderRequest;
struct RenderProgressRecord;

// Render Preview (final false) and Render Final: nothing without a design, with the 3D view hidden
// or replaced by the elevation view or the paper model, while a render runs, or when the settings
// cannot be filled or the renderer refuses them. Otherwise the scene and its lights are handed over
// and the worker starts; the request, when given, names the file the picture goes to.
void StartPhotoRender(const PhotoRenderRequest* request, bool final);

// The renderer's progress callback (on the worker): fills g_App.renderProgress with the stage and
// its text and sends it to the frame, waiting until the frame has shown it.
void RenderProgressCallback(int16_t stage);

// Shows one progress report in the status bars; stages outside 0 to 5 change nothing.
void ShowRenderProgress(const RenderProgressRecord* progress);

// The worker has ended: collects the thread, reports a cancellation, prints the picture when the
// render was for printing, restores the scene's normal detail and shows a kept picture in the
// 3D view.
void FinishPhotoRender();
