// The reflections over a 3D frame and the filters of their passes, as the frame drawing reaches
// them. They stand in with the least behaviour until the reflections pass is built (see
// PENDING.md).
#pragma once

#include <cstdint>

struct SceneFace;
struct SceneRecord;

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
