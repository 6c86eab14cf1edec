// The OpenGL textures of the current design's 3D scene.
#include "core/needs_scene.h"

void ReleaseTextures() {
    // No OpenGL textures are loaded yet; the 3D view releases its own when it exists.
}
