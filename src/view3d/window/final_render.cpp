// The reflections pass in its least form.
#include "view3d/window/final_render.h"

#include "view3d/frame/frame_render.h"
#include "view3d/frame/frame_state.h"

void ApplyReflections3D() {}

bool ReflectionPassFilter(const SceneRecord*) {
    return true;
}

bool ReflectionFaceFilter(const SceneRecord*, const SceneFace*) {
    return true;
}
