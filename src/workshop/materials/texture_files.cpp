// Texture sizes, information files and uploads of the workshop.
#include "workshop/materials/texture_files.h"

#include <windows.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <cstdio>
#include <cstring>
#include <unordered_set>
#include <vector>

#include "content/textures/texture_files.h"
#include "content/textures/texture_paths.h"
#include "content/textures/texture_pixels.h"
#include "content/textures/texture_sizes.h"
#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/records/document.h"
#include "core/records/palettes.h"
#include "core/records/texture_names.h"
#include "core/win32/bitmap_files.h"
#include "workshop/files/object_files.h"
#include "workshop/materials/texture_names.h"
#include "workshop/model/material_store.h"

namespace workshop {

namespace {

constexpr int kPathSize = 512;
constexpr int32_t kDefaultLibrarySize = 100;
constexpr int32_t kDefaultCustomSize = 12;

int32_t Resolved(int32_t id) {
    return IsPaletteRef(id) ? ResolvePaletteTexture(id) : id;
}

// The sizes read so far, with the shared data folder they were read from: every mesh of a
// textured shape asks for its texture's size when it is made, the backdrop on every frame.
KnownTextureSizes g_KnownSizes;

// Textures whose pictures could not be loaded: a missing picture would otherwise be looked for
// again by every mesh that shows it, on every frame.
std::unordered_set<int32_t> g_FailedTextures;

// The information file of a custom texture as the sizes reader asks for it: empty when unnamed.
void CustomInfoFileOf(int32_t id, char* path, size_t size) {
    if (!CustomTextureInfoPath(id, path, size)) {
        path[0] = '\0';
    }
}

void SetTextureParameters() {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
}

} // namespace

void GetTextureSize(int32_t id, int32_t* width, int32_t* height) {
    if (width && height) {
        g_KnownSizes.Read(id, g_App.sharedDataFolder, GetTextureQtiName, kDefaultLibrarySize, width, height);
    }
}

char* CustomTextureInfoPath(int32_t id, char* out, size_t size) {
    id = Resolved(id);
    if (id < workshop::kFirstCustomTexture || !out || size == 0) {
        return nullptr;
    }
    const char* name = FindTextureRecord(id);
    // The extension is replaced in place: a name shorter than it has none to replace.
    if (!name || std::strlen(name) < 3) {
        return nullptr;
    }
    return GetCustomTexturePath(id, out, size);
}

void ReadCustomTextureSize(int32_t id, int32_t* width, int32_t* height) {
    id = Resolved(id);
    if (id >= workshop::kFirstCustomTexture && width && height) {
        g_KnownSizes.Read(id, g_App.sharedDataFolder, CustomInfoFileOf, kDefaultCustomSize, width, height);
    }
}

bool CustomTextureHasAlpha(int32_t id) {
    if (id < workshop::kFirstCustomTexture) {
        return true;
    }
    char path[kPathSize];
    if (!CustomTextureInfoPath(id, path, sizeof path)) {
        return false;
    }
    ResolveContentFile(path, sizeof path);
    return GetPrivateProfileIntA("Opacity", "Alpha", 0, path) != 0;
}

TextureImage* LoadTextureImage(const char* path) {
    return LoadTextureFile(path);
}

void UploadLibraryTexture(int32_t id) {
    if (id < kFirstLibraryTexture || id > kLastLibraryTexture || !g_App.sharedDataFolder) {
        return;
    }
    char name[kPathSize] = "";
    GetTextureQtxName(id, name, sizeof name);
    if (!name[0]) {
        return;
    }
    char path[kPathSize * 2];
    std::snprintf(path, sizeof path, "%s%s%s", g_App.sharedDataFolder, kTextureFolder, name);
    TextureImage* image = LoadTextureImage(path);
    if (!image) {
        return;
    }
    glBindTexture(GL_TEXTURE_2D, (GLuint)id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, 3, image->Width, image->Height, 0, GL_RGB, GL_UNSIGNED_BYTE, image->Pixels);
    SetTextureParameters();
    FreeTextureImage(image);
}

void UploadTexture(int32_t id, const char* name) {
    if (id < workshop::kFirstCustomTexture || !name || !name[0] || !g_App.sharedDataFolder) {
        return;
    }
    char path[kPathSize];
    char placeholder[kPathSize];
    const char* chosen = GetCustomTexturePicturePath(name, path, sizeof path);
    if (!chosen) {
        // A name that would leave the custom textures folder is never opened: the placeholder.
        std::snprintf(placeholder, sizeof placeholder, "%s%s%s", g_App.sharedDataFolder, kCustomTextureFolder,
                      kStandByTextureName);
        chosen = placeholder;
    }
    TextureImage* image = LoadTextureImage(chosen);
    if (!image) {
        return;
    }
    int32_t width = image->Width, height = image->Height;
    uint8_t* rgba = RgbToRgba(image->Pixels, 1.0f, width, height);
    FreeTextureImage(image);
    if (!rgba) {
        return;
    }
    std::vector<uint8_t> scaled;
    const uint8_t* pixels = rgba;
    if (width != kCustomTextureSide || height != kCustomTextureSide) {
        ClearImageBorder(rgba, width, height);
        scaled.assign((size_t)kCustomTextureSide * kCustomTextureSide * 4, 0);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        gluScaleImage(GL_RGBA, width, height, GL_UNSIGNED_BYTE, rgba, kCustomTextureSide, kCustomTextureSide,
                      GL_UNSIGNED_BYTE, scaled.data());
        pixels = scaled.data();
    }
    if (CustomTextureHasAlpha(id)) {
        SetAlphaForBlack(const_cast<uint8_t*>(pixels), 0.0f, kCustomTextureSide, kCustomTextureSide);
    }
    glBindTexture(GL_TEXTURE_2D, (GLuint)id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, 4, kCustomTextureSide, kCustomTextureSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    SetTextureParameters();
    FreeRecord(rgba);
}

bool MakeTextureResident(int32_t id) {
    if (id <= 0) {
        return false;
    }
    if (glIsTexture((GLuint)id)) {
        return true;
    }
    if (g_FailedTextures.count(id)) {
        return false;
    }
    if (id < workshop::kFirstCustomTexture) {
        UploadLibraryTexture(id);
    } else if (const char* name = FindTextureRecord(id)) {
        UploadTexture(id, name);
    }
    if (glIsTexture((GLuint)id)) {
        return true;
    }
    g_FailedTextures.insert(id);
    return false;
}

void ForgetTextureFiles() {
    g_KnownSizes.Forget();
    g_FailedTextures.clear();
}

void DeleteCustomTextures() {
    // The files may have changed: their sizes are read again and failed pictures tried again.
    ForgetTextureFiles();
    const ::Document* store = g_App.currentDocument;
    if (!store) {
        return;
    }
    std::vector<GLuint> names;
    for (const TextureName* node = store->textureNames; node; node = node->Next) {
        names.push_back((GLuint)node->Id);
    }
    if (!names.empty()) {
        glDeleteTextures((GLsizei)names.size(), names.data());
    }
}

} // namespace workshop
