// The OpenGL textures of the current design's 3D scene.
#include "view3d/textures/scene_textures.h"

#include <windows.h>

#include <GL/gl.h>

#include "content/textures/texture_sizes.h"
#include "core/app/app_state.h"
#include "core/records/document.h"
#include "core/records/texture_names.h"
#include "view3d/textures/texture_loading.h"

std::vector<uint32_t> loadedTextureIds;

void RecordLoadedTexture(uint32_t id) {
    if (id != 0) {
        loadedTextureIds.push_back(id);
    }
}

// Nothing without a current design; the loaded table is emptied even without a rendering context,
// whose textures went with it.
void ReleaseTextures() {
    Document* doc = g_App.currentDocument;
    if (!doc) {
        return;
    }
    // The custom textures of the design are bound under their ids whether or not a loader recorded
    // them; deleting a name that was never bound does nothing.
    std::vector<GLuint> names;
    for (TextureName* node = doc->textureNames; node; node = node->Next) {
        if (node->Id > 0) {
            names.push_back((GLuint)node->Id);
        }
    }
    names.insert(names.end(), loadedTextureIds.begin(), loadedTextureIds.end());
    if (!names.empty() && wglGetCurrentContext()) {
        glDeleteTextures((GLsizei)names.size(), names.data());
    }
    loadedTextureIds.clear();
    ForgetFailedTextures();
    ForgetTextureSizes();
}
