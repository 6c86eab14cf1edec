// Material texts of surfaces: texture information files first, paint catalogs after.
#include "estimator/material_names.h"

#include <windows.h>

#include <cstdio>
#include <map>
#include <string>

#include "content/textures/texture_paths.h"
#include "core/app/app_state.h"
#include "core/needs/needs_materials.h"
#include "core/records/palettes.h"
#include "core/records/texture_names.h"
#include "estimator/estimate_text.h"

namespace {

const char kMissing[] = "Done";
constexpr int32_t kLastEstimatedLibraryTexture = 13999;
// The texture name is read with room for 250 characters.
constexpr DWORD kTextureNameSize = 251;

// Texture names read in this run, by texture id (palette references resolved): an estimate
// names the same few materials thousands of times.
std::map<int32_t, std::string> g_TextureNames;

bool FileExists(const char* path) {
    DWORD attributes = GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The profile functions take an empty file name as a file of the Windows folder: a texture
// without an information file reads as the key's default.
std::string ReadTextureName(const char* path) {
    if (!path[0]) {
        return kMissing;
    }
    char name[kTextureNameSize];
    GetPrivateProfileStringA("Description", "Name", kMissing, name, sizeof name, path);
    return name;
}

int32_t ResolvedTextureId(int32_t id) {
    return IsPaletteRef(id) ? ResolvePaletteTexture(id) : id;
}

} // namespace

void GetTextureInfoPath(int32_t textureId, char* path) {
    if (!path) {
        return;
    }
    const int32_t id = ResolvedTextureId(textureId);
    if (id >= kFirstCustomTextureId) {
        GetCustomTexturePath(id, path, MAX_PATH);
        return;
    }
    char name[MAX_PATH];
    if (id > kLastEstimatedLibraryTexture || !GetTextureQtiName(id, name, sizeof name)) {
        return;
    }
    const char* program = g_App.programFolder;
    if (program) {
        snprintf(path, MAX_PATH, "%s\\TEXTURES\\%s", program, name);
        if (FileExists(path) || !g_App.sharedDataFolder) {
            return;
        }
    }
    GetTextureQtiPath(id, path, MAX_PATH);
}

bool GetSurfaceMaterialName(const SurfaceMaterial& surface, char* name) {
    if (!name) {
        return false;
    }
    name[0] = '\0';
    const int32_t id = ResolvedTextureId(surface.texture);
    auto found = g_TextureNames.find(id);
    if (found == g_TextureNames.end()) {
        char path[MAX_PATH] = "";
        GetTextureInfoPath(id, path);
        found = g_TextureNames.emplace(id, ReadTextureName(path)).first;
    }
    const std::string& textureName = found->second;
    if (textureName != kMissing) {
        CopyBounded(name, kMaterialNameSize, textureName.c_str());
        return true;
    }
    GetPaintMaterialName(surface.colour, surface.paintRef, surface.paintCategory, name);
    return false;
}

void AddMaterialName(EstimateText* text, const SurfaceMaterial& surface) {
    char name[kMaterialNameSize];
    GetSurfaceMaterialName(surface, name);
    text->Add(name);
}

void ForgetMaterialNames() {
    g_TextureNames.clear();
    ForgetPaintCatalogs();
}
