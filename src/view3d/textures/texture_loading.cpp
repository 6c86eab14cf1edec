// Uploading library and custom texture pictures into OpenGL under their ids.
#include "view3d/textures/texture_loading.h"

#include <windows.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <cstdio>
#include <unordered_map>
#include <unordered_set>

#include "content/textures/texture_files.h"
#include "content/textures/texture_paths.h"
#include "content/textures/texture_pixels.h"
#include "content/textures/texture_sizes.h"
#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/records/document.h"
#include "core/records/texture_names.h"
#include "core/settings/design_settings.h"
#include "core/win32/bitmap_files.h"
#include "view3d/drawing/record_drawing.h"
#include "view3d/textures/scene_textures.h"
#include "view3d/textures/texture_tint.h"

namespace {

// Loads texture pictures into OpenGL, with the texture id itself serving as the OpenGL name.
// PrepareTexture is the entry for drawing by id: it accepts what is already loaded, skips ids that
// failed before, and otherwise picks the library or custom loader by range. The loaders read the
// picture, adapt its pixels, record the id for a later release, then bind, upload and set
// parameters. The failed ids and the known filters are shared state, which ForgetFailedTextures
// clears together. A rendering context must be current for the OpenGL calls.
constexpr int16_t kTintedFillStyle = 12;

// Ids whose load has failed, so that a missing picture is not searched for on disk at every draw.
std::unordered_set<int32_t> g_failedTextures;
// The filter each loaded texture has now; forgotten with the textures.
std::unordered_map<int32_t, int32_t> g_textureFilters;

const DesignSettings* CurrentSettings() {
    const Document* doc = g_App.currentDocument;
    return doc ? doc->settings : nullptr;
}

} // namespace

// The OpenGL calls act on the texture bound at the moment, so the caller must bind `id` first; the
// id itself only selects the wrap mode and the filter entry.
void SetTextureParameters(int32_t id) {
    // Must agree with the filters set below, because BindTextureFiltered trusts this entry and
    // skips its own calls when it matches.
    g_textureFilters[id] = GL_LINEAR;
    // A template's label shows once on its side of the paper model: beyond the picture the
    // side takes the picture's white rim.
    const GLint wrap = id >= kFirstTemplateLabelTexture && id <= kLastTemplateLabelTexture ? GL_CLAMP : GL_REPEAT;
    if (wrap == GL_CLAMP) {
        const GLfloat white[4] = {1.0f, 1.0f, 1.0f, 1.0f};
        glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, white);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    // Only level 0 is uploaded. The default minifying filter expects mipmaps, and without this
    // line the texture would count as incomplete and not be applied.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
}

// Returns nothing on failure; PrepareTexture learns the outcome by asking OpenGL whether the name
// now exists.
void LoadLibraryTexture(int32_t id) {
    const DesignSettings* settings = CurrentSettings();
    const char* shared = LibraryRootFolder();
    if (!settings || id < kFirstLibraryTextureId || id > kLastLibraryTextureId || !shared) {
        return;
    }
    char name[MAX_PATH] = "";
    GetTextureQtxPath(id, name, sizeof name);
    if (!name[0]) {
        return;
    }
    char path[MAX_PATH];
    // snprintf returns the length it needed, so a value at or above the buffer size means a cut
    // path, which is not tried.
    if (snprintf(path, sizeof path, "%s%s%s", shared, kTextureFolder, name) >= (int)sizeof path) {
        return;
    }
    TextureImage* image = LoadTextureFile(path);
    if (!image) {
        return;
    }
    // The tint function receives no dimensions, so only pictures of the expected side may reach
    // it.
    if (settings->RenderStyle == kTintedFillStyle && image->Width == kTintedLibrarySide &&
        image->Height == kTintedLibrarySide) {
        TintRgbForStyle(image->Pixels);
    }
    RecordLoadedTexture((uint32_t)id);
    glBindTexture(GL_TEXTURE_2D, (GLuint)id);
    // The RGB rows are packed without padding: a width of 5 makes 15 bytes, where the default
    // alignment of 4 would step 16 and skew the picture.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, 3, image->Width, image->Height, 0, GL_RGB, GL_UNSIGNED_BYTE, image->Pixels);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    SetTextureParameters(id);
    // OpenGL has taken its own copy of the pixels by now.
    FreeTextureImage(image);
}

void LoadCustomTexture(int32_t id, const char* fileName) {
    const DesignSettings* settings = CurrentSettings();
    if (!settings || id < kFirstCustomTexture || !fileName || !fileName[0] || !LibraryRootFolder()) {
        return;
    }
    char path[MAX_PATH];
    if (!GetCustomTexturePicturePath(fileName, path, sizeof path)) {
        return;
    }
    TextureImage* image = LoadTextureFile(path);
    if (!image) {
        return;
    }
    // A separate four-channel copy, fully opaque at first; from here each exit must free both this
    // and the image.
    uint8_t* rgba = RgbToRgba(image->Pixels, 1.0f, image->Width, image->Height);
    if (!rgba) {
        FreeTextureImage(image);
        return;
    }
    if (image->Width != kTintedCustomSide || image->Height != kTintedCustomSide) {
        // Every custom texture is 512 x 512 in OpenGL; a transparent rim keeps its clamped edge clean.
        ClearImageBorder(rgba, image->Width, image->Height);
        uint8_t* scaled = static_cast<uint8_t*>(
            AllocRecord((size_t)kTintedCustomSide * kTintedCustomSide * 4, "TexturePixels"));
        if (!scaled) {
            FreeRecord(rgba);
            FreeTextureImage(image);
            return;
        }
        // gluScaleImage reads its source by the unpack alignment and writes its result by the pack
        // alignment, so both are set and then restored.
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        gluScaleImage(GL_RGBA, image->Width, image->Height, GL_UNSIGNED_BYTE, rgba, kTintedCustomSide,
                      kTintedCustomSide, GL_UNSIGNED_BYTE, scaled);
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        FreeRecord(rgba);
        // `rgba` now owns the scaled buffer, so the steps below work on one size and free one
        // pointer in either case.
        rgba = scaled;
    }
    // Keying precedes the tint, so black is judged on the untinted colours.
    if (IsCustomTextureKeyed(id)) {
        SetAlphaForBlack(rgba, 0.0f, kTintedCustomSide, kTintedCustomSide);
    }
    if (settings->RenderStyle == kTintedFillStyle) {
        TintRgbaForStyle(rgba);
    }
    RecordLoadedTexture((uint32_t)id);
    glBindTexture(GL_TEXTURE_2D, (GLuint)id);
    // The default alignment suits these rows, as four bytes per pixel always give a multiple of 4.
    glTexImage2D(GL_TEXTURE_2D, 0, 4, kTintedCustomSide, kTintedCustomSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    SetTextureParameters(id);
    FreeRecord(rgba);
    FreeTextureImage(image);
}

bool PrepareTexture(int32_t id) {
    if (id == 0) {
        return false;
    }
    // True only once a name has been bound, so a texture deleted by a release is loaded again on
    // its next use.
    if (glIsTexture((GLuint)id)) {
        return true;
    }
    if (g_failedTextures.count(id)) {
        return false;
    }
    // Loading binds the new texture: vertices held back for the texture bound before go out first.
    FlushMergedRecords();
    if (id < kFirstCustomTexture) {
        LoadLibraryTexture(id);
    } else if (const char* name = GetTextureNameById(id)) {
        LoadCustomTexture(id, name);
    }
    if (glIsTexture((GLuint)id)) {
        return true;
    }
    // Also reached by a custom id without a name in the design's table. The id stays refused until
    // ForgetFailedTextures runs, even if its file appears meanwhile.
    g_failedTextures.insert(id);
    return false;
}

void ForgetFailedTextures() {
    g_failedTextures.clear();
    // Filters belong to the deleted textures; an old entry could make a new texture under the same
    // id miss its filter calls.
    g_textureFilters.clear();
}

void BindTextureFiltered(int32_t id, int32_t filter) {
    glBindTexture(GL_TEXTURE_2D, (GLuint)id);
    auto known = g_textureFilters.find(id);
    // Filters are stored with each texture, so they are sent only on a change: after loading, a
    // first bind with GL_NEAREST sets both, and a second one sends neither.
    if (known == g_textureFilters.end() || known->second != filter) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        g_textureFilters[id] = filter;
    }
    // The environment mode belongs to the texture unit rather than the texture, so it is set at
    // every bind.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
}

int32_t FailedTextureCount() {
    return (int32_t)g_failedTextures.size();
}

// Uploads on every call, without consulting the failed ids or existing textures; that decision is
// the caller's.
bool LoadKeyedPicture(int32_t name, const char* path, bool tintPlant) {
    TextureImage* image = path ? LoadTextureFile(path) : nullptr;
    if (!image) {
        return false;
    }
    // The tint runs before keying here, so it has to be the variant that keeps black, or the
    // background would no longer be found.
    if (tintPlant && image->Width == kTintedLibrarySide && image->Height == kTintedLibrarySide) {
        TintRgbForStyleKeepBlack(image->Pixels);
    }
    // Pictures come at any size (a user's own plant or picture): they are uploaded as they are,
    // never read as a fixed size.
    uint8_t* rgba = RgbToRgba(image->Pixels, 1.0f, image->Width, image->Height);
    if (!rgba) {
        FreeTextureImage(image);
        return false;
    }
    SetAlphaForBlack(rgba, 0.0f, image->Width, image->Height);
    RecordLoadedTexture((uint32_t)name);
    glBindTexture(GL_TEXTURE_2D, (GLuint)name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, 4, image->Width, image->Height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    SetTextureParameters(name);
    FreeRecord(rgba);
    FreeTextureImage(image);
    return true;
}
