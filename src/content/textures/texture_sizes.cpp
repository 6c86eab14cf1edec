// Texture sizes and repeat counts from the information files of the texture library.
#include "content/textures/texture_sizes.h"

#include <windows.h>

#include <cstring>
#include <string>
#include <unordered_map>

#include "content/textures/texture_paths.h"
#include "core/app/app_state.h"
#include "core/needs/needs_materials.h"
#include "core/records/document.h"
#include "core/units/plan_units.h"
#include "io/content_files.h"

namespace {

constexpr int32_t kLibraryDefaultSize = 100;
constexpr int32_t kCustomDefaultSize = 12;
// As long as the longest path the workshop or the design program names.
constexpr size_t kInfoPathSize = 512;

int32_t ResolveTextureId(int32_t textureId) {
    return IsPaletteRef(textureId) ? ResolvePaletteTexture(textureId) : textureId;
}

// The sizes read so far, with the library folder they were read from. A wall alone asks for the
// sizes of its few finishes a dozen times.
KnownTextureSizes g_knownSizes;

// The resolved information file of a custom texture into `path`; left empty when it cannot be
// named (no name in the design's table, or a name that would leave the custom textures folder).
void CustomInformationFile(int32_t id, char* path, size_t size) {
    if (!GetCustomTexturePath(id, path, size)) {
        path[0] = '\0';
        return;
    }
    ResolveContentFile(path, size);
}

const DesignSettings* CurrentSettings() {
    return g_App.currentDocument ? g_App.currentDocument->settings : nullptr;
}

} // namespace

void GetTextureSize(int32_t textureId, int32_t* width, int32_t* height) {
    const int32_t id = ResolveTextureId(textureId);
    if (id < kFirstLibraryTextureId || id > kLastLibraryTextureId || !width || !height) {
        return;
    }
    g_knownSizes.Read(id, LibraryRootFolder(), GetTextureQtiPath, kLibraryDefaultSize, width, height);
}

void GetCustomTextureSize(int32_t textureId, int32_t* width, int32_t* height) {
    const int32_t id = ResolveTextureId(textureId);
    if (id < kFirstCustomTexture || !width || !height) {
        return;
    }
    g_knownSizes.Read(id, LibraryRootFolder(), CustomInformationFile, kCustomDefaultSize, width, height);
}

void KnownTextureSizes::Read(int32_t id, const char* folder, InfoFileOf infoFileOf, int32_t fallback, int32_t* width,
                             int32_t* height) {
    folder = folder ? folder : "";
    const auto found = known_.find(id);
    if (found != known_.end() && found->second.folder == folder) {
        *width = found->second.width;
        *height = found->second.height;
        return;
    }
    char path[kInfoPathSize] = "";
    infoFileOf(id, path, sizeof path);
    *width = *height = fallback;
    if (path[0]) {
        *width = (int32_t)GetPrivateProfileIntA("Size", "Width", fallback, path);
        *height = (int32_t)GetPrivateProfileIntA("Size", "Height", fallback, path);
    }
    known_[id] = Known{folder, *width, *height};
}

void ForgetTextureSizes() {
    g_knownSizes.Forget();
}

bool IsCustomTextureKeyed(int32_t textureId) {
    const int32_t id = ResolveTextureId(textureId);
    if (id < kFirstCustomTexture) {
        return true;
    }
    char path[MAX_PATH];
    CustomInformationFile(id, path, sizeof path);
    return path[0] && GetPrivateProfileIntA("Opacity", "Alpha", 0, path) != 0;
}

void GetTextureScale(int32_t textureId, float uExtent, float vExtent, float* scaleU, float* scaleV) {
    if (!scaleU || !scaleV) {
        return;
    }
    *scaleU = *scaleV = 1.0f;
    const int32_t id = ResolveTextureId(textureId);
    const DesignSettings* settings = CurrentSettings();
    if (!settings) {
        return;
    }
    if (id >= kFirstLibraryTextureId && id <= kLastLibraryTextureId) {
        int32_t width = 0, height = 0;
        GetTextureSize(id, &width, &height);
        if (width == -1 && height == -1) {
            return;
        }
        const float w = PlanUnitsToDisplay((float)width, settings, false);
        const float h = PlanUnitsToDisplay((float)height, settings, false);
        if (w != 0.0f) {
            *scaleU = uExtent / w;
        }
        if (h != 0.0f) {
            *scaleV = -vExtent / h;
        }
    } else if (id >= kFirstCustomTexture) {
        *scaleV = -1.0f;
        int32_t width = 0, height = 0;
        GetCustomTextureSize(id, &width, &height);
        const float w = PlanUnitsToDisplay((float)width, settings, false);
        if (width != -1 && w != 0.0f) {
            *scaleU = uExtent / w;
        }
        const float h = PlanUnitsToDisplay((float)height, settings, false);
        if (height != -1 && h != 0.0f) {
            *scaleV = -vExtent / h;
        }
    }
}
