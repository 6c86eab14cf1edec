// The 3D pane's final-quality rendering as the frame drawing reaches it: the final-quality frame,
// the reflections over a frame and the filters of their passes. They stand
// in with the least behaviour until the final renderer is built (see PENDING.md).
#pragma once

#include <cstdint>

struct SceneFace;
struct SceneRecord;

// Renders a final-quality frame of the current design; for now the ordinary full-quality frame.
void RenderFinalFrame3D();

// Adds the reflections of reflective surfaces to the frame just drawn; nothing yet.
void ApplyReflections3D();

// Whether a record, and one of its faces, belong to the pass being drawn; true outside the
// reflection passes, so true always for now.
bool ReflectionPassFilter(const SceneRecord* record);
bool ReflectionFaceFilter(const SceneRecord* record, const SceneFace* face);

// What a photo-realistic render is asked to produce (frame command 5546 carries its address): the
// picture's format (100 BMP, 101 JPEG, 102 PNG, 103 TIFF), its size in pixels and where it goes.
// With g_App.printAfterRender set the picture is printed instead of kept.
struct PhotoRenderRequest {
    int16_t format;
    int32_t width, height;
    char path[260];
};
