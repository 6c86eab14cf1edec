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

int32_t ResolveTextureId(int32_t textureId) {
    return IsPaletteRef(textureId) ? ResolvePaletteTexture(textureId) : textureId;
}

// Width and Height of section "Size" of an information file, each `fallback` when missing.
void ReadSizeSection(const char* path, int32_t fallback, int32_t* width, int32_t* height) {
    *width = (int32_t)GetPrivateProfileIntA("Size", "Width", fallback, path);
    *height = (int32_t)GetPrivateProfileIntA("Size", "Height", fallback, path);
}

// The sizes read so far, with the library folder they were read from. A wall alone asks for the
// sizes of its few finishes a dozen times.
KnownTextureSizes g_knownSizes;

const char* FolderKey() {
    const char* folder = LibraryRootFolder();
    return folder ? folder : "";
}

bool KnownSizeOf(int32_t id, int32_t* width, int32_t* height) {
    return g_knownSizes.Find(id, FolderKey(), width, height);
}

void KeepSize(int32_t id, int32_t width, int32_t height) {
    g_knownSizes.Keep(id, FolderKey(), width, height);
}

// The resolved information file of a custom texture into `path`; false when it cannot be named
// (no name in the design's table, or a name that would leave the custom textures folder).
bool CustomInformationFile(int32_t id, char* path, size_t size) {
    if (!GetCustomTexturePath(id, path, size)) {
        return false;
    }
    ResolveContentFile(path, size);
    return true;
}

const DesignSettings* CurrentSettings() {
    return g_App.currentDocument ? g_App.currentDocument->settings : nullptr;
}

} // namespace

void GetTextureSize(int32_t textureId, int32_t* width, int32_t* height) {
    const int32_t id = ResolveTextureId(textureId);
    if (id < kFirstLibraryTextureId || id > kLastLibraryTextureId || !width || !height ||
        KnownSizeOf(id, width, height)) {
        return;
    }
    *width = *height = kLibraryDefaultSize;
    char path[MAX_PATH] = "";
    GetTextureQtiPath(id, path, sizeof path);
    if (path[0]) {
        ReadSizeSection(path, kLibraryDefaultSize, width, height);
    }
    KeepSize(id, *width, *height);
}

void GetCustomTextureSize(int32_t textureId, int32_t* width, int32_t* height) {
    const int32_t id = ResolveTextureId(textureId);
    if (id < kFirstCustomTexture || !width || !height || KnownSizeOf(id, width, height)) {
        return;
    }
    *width = *height = kCustomDefaultSize;
    char path[MAX_PATH];
    if (CustomInformationFile(id, path, sizeof path)) {
        ReadSizeSection(path, kCustomDefaultSize, width, height);
    }
    KeepSize(id, *width, *height);
}

bool KnownTextureSizes::Find(int32_t id, const char* folder, int32_t* width, int32_t* height) const {
    const auto found = known_.find(id);
    if (found == known_.end() || found->second.folder != (folder ? folder : "")) {
        return false;
    }
    *width = found->second.width;
    *height = found->second.height;
    return true;
}

void KnownTextureSizes::Keep(int32_t id, const char* folder, int32_t width, int32_t height) {
    known_[id] = Known{folder ? folder : "", width, height};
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
    return CustomInformationFile(id, path, sizeof path) && GetPrivateProfileIntA("Opacity", "Alpha", 0, path) != 0;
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
