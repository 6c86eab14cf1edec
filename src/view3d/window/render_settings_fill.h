// The description of a photo-realistic render, filled from the active design, the program's
// folders and windows, and an optional output request.
#pragma once

struct RenderSettings;
struct PhotoRenderRequest;

// Fills the record (zeroed first) for a final or a preview render. False, leaving the record
// zeroed, without a record, while the installation, library or documents folder is unknown,
// without the 3D view or the frame, or without an active design with settings: no render may start
// from such a record. A terrain grid copied into it becomes the renderer's once it is handed to
// LumoraInitialize. The progress callback is left for the caller that runs the render.
bool FillRenderSettings(RenderSettings* settings, const PhotoRenderRequest* request, bool final);
