// A frame of the 3D view: its camera, clear colour, backdrop and ground, the scene drawn by the
// passes of the render style, antialiased over jittered passes into the accumulation buffer when
// asked, then presented and kept as the last frame the window shows until the next change.
#pragma once

// Renders, decorates and presents one frame of the current design and keeps it as the last frame.
// An aborted frame is neither presented nor kept. Nothing without a design with settings.
void Redraw3DView();

// Renders the scene into the back buffer, antialiased while the frame state asks for it.
void RenderFrame3D();

// Frame set-up: viewport, clear colour, projection and camera, backdrop, cut-away plane, ground.
void Begin3DFrame();

// The camera and ground of one antialiasing pass; in perspective after JitteredPerspective.
// (Declared for the model in core/needs/needs_scene.h.)

// Presents the frame unless it was aborted: the back buffer is kept as the last presented frame and
// the buffers are swapped.
void Present3DFrame();
