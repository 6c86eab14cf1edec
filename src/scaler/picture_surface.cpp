// The picture surface of the scaling run: every output pixel comes from this texture.
#include "scaler/picture_surface.h"

#include <windows.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <cstring>

#include "content/textures/texture_pixels.h"
#include "core/base/memory.h"
#include "core/geometry/scene_faces.h"
#include "core/win32/bitmap_files.h"
#include "scaler/scaler_state.h"
#include "scaler/scene_nodes.h"

namespace scaler {

namespace {

constexpr int32_t kLastPictureTextureId = 13999;

void SetTextureParameters() {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
}

// The whole factor by which a picture can be averaged down and still be at least twice the
// texture's size in both directions; 1 for pictures that are not that large.
int ReductionFactor(int width, int height) {
    const int across = width / (2 * kPictureTextureSize);
    const int down = height / (2 * kPictureTextureSize);
    const int factor = across < down ? across : down;
    return factor > 1 ? factor : 1;
}

// The picture averaged over blocks of factor x factor pixels (the blocks along the right and the
// top edge may be smaller, so that every pixel counts). A new RGB block, or null.
uint8_t* ReduceByWholeFactor(const uint8_t* rgb, int width, int height, int factor, int* reducedWidth,
                             int* reducedHeight) {
    const int outWidth = (width + factor - 1) / factor;
    const int outHeight = (height + factor - 1) / factor;
    auto* out = static_cast<uint8_t*>(AllocRecord((size_t)outWidth * outHeight * 3, "RGB pixels"));
    auto* sums = static_cast<uint32_t*>(AllocRecord((size_t)outWidth * 3 * sizeof(uint32_t), "RGB sums"));
    if (!out || !sums) {
        FreeRecord(out);
        FreeRecord(sums);
        return nullptr;
    }
    for (int block = 0; block < outHeight; block++) {
        const int firstRow = block * factor;
        const int rows = height - firstRow < factor ? height - firstRow : factor;
        memset(sums, 0, (size_t)outWidth * 3 * sizeof(uint32_t));
        for (int row = firstRow; row < firstRow + rows; row++) {
            const uint8_t* line = rgb + (size_t)row * width * 3;
            for (int x = 0; x < width; x++) {
                uint32_t* sum = sums + (x / factor) * 3;
                sum[0] += line[x * 3];
                sum[1] += line[x * 3 + 1];
                sum[2] += line[x * 3 + 2];
            }
        }
        uint8_t* target = out + (size_t)block * outWidth * 3;
        for (int column = 0; column < outWidth; column++) {
            const int columns = width - column * factor < factor ? width - column * factor : factor;
            const uint32_t count = (uint32_t)(columns * rows);
            for (int channel = 0; channel < 3; channel++) {
                target[column * 3 + channel] = (uint8_t)((sums[column * 3 + channel] + count / 2) / count);
            }
        }
    }
    FreeRecord(sums);
    *reducedWidth = outWidth;
    *reducedHeight = outHeight;
    return out;
}

enum class PictureLoad { Loaded, Unreadable, OutOfMemory };

// Makes the texture object of the id from the picture file.
PictureLoad LoadPictureTexture(GLuint id, const char* path) {
    TextureImage* image = LoadDibSectionAnsi(path);
    if (!image) {
        return PictureLoad::Unreadable;
    }
    unsigned char* pixels = PreparePictureTexture(image->Pixels, image->Width, image->Height);
    FreeTextureImage(image);
    if (!pixels) {
        return PictureLoad::OutOfMemory;
    }
    glBindTexture(GL_TEXTURE_2D, id);
    glTexImage2D(GL_TEXTURE_2D, 0, 4, kPictureTextureSize, kPictureTextureSize, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    SetTextureParameters();
    FreeRecord(pixels);
    return PictureLoad::Loaded;
}

} // namespace

unsigned char* PreparePictureTexture(const unsigned char* rgb, int width, int height) {
    // A photograph of some thousand pixels a side would keep the image scaling busy for a second
    // or more; averaged down by a whole factor first, it reaches the texture the same.
    uint8_t* reduced = nullptr;
    const int factor = ReductionFactor(width, height);
    if (factor > 1) {
        reduced = ReduceByWholeFactor(rgb, width, height, factor, &width, &height);
        if (!reduced) {
            return nullptr;
        }
        rgb = reduced;
    }
    uint8_t* rgba = RgbToRgba(rgb, 1.0f, width, height);
    FreeRecord(reduced);
    if (!rgba) {
        return nullptr;
    }
    if (width != kPictureTextureSize || height != kPictureTextureSize) {
        const size_t bytes = (size_t)kPictureTextureSize * kPictureTextureSize * 4;
        auto* scaled = static_cast<uint8_t*>(AllocRecord(bytes, "RGBA pixels"));
        if (!scaled) {
            FreeRecord(rgba);
            return nullptr;
        }
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        gluScaleImage(GL_RGBA, width, height, GL_UNSIGNED_BYTE, rgba, kPictureTextureSize, kPictureTextureSize,
                      GL_UNSIGNED_BYTE, scaled);
        FreeRecord(rgba);
        rgba = scaled;
    }
    SetAlphaForBlack(rgba, 0.0f, kPictureTextureSize, kPictureTextureSize);
    return rgba;
}

void DrawPictureSurface(SceneNode* node) {
    if (!node || !g_View.document || !node->topObject || !node->topObject->ownedData) {
        return;
    }
    const PlanObject* picture = node->topObject;
    const GLuint id = (GLuint)node->frontTexture;
    const float uFactor = picture->capped ? -1.0f : 1.0f;
    const float vFactor = -1.0f;
    if (id != 0 && !glIsTexture(id) && (int32_t)id <= kLastPictureTextureId && g_Run.workingFolder[0]) {
        const PictureLoad load = LoadPictureTexture(id, static_cast<const char*>(picture->ownedData));
        if (load != PictureLoad::Loaded) {
            // Nothing of the source reaches the picture: the run must not write what is drawn.
            g_Run.pictureNotDrawn = 1;
        }
        if (load == PictureLoad::OutOfMemory) {
            return;
        }
        // An unreadable file leaves the texture without an image; bound all the same, it is not
        // tried again while the context lives and the panel shows plain white.
    }
    if (id != 0) {
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, id);
        SetTextureParameters();
    } else {
        glDisable(GL_TEXTURE_2D);
    }
    for (const SceneFace* face = node->firstFace; face; face = face->next) {
        glBegin(GL_POLYGON);
        glColor3f(1.0f, 1.0f, 1.0f);
        for (int32_t i = 0; i < face->vertexCount; i++) {
            const SceneVertex& vertex = face->vertices[i];
            if (id != 0) {
                glTexCoord2f(uFactor * vertex.u, vFactor * vertex.v);
            }
            glVertex3f(vertex.x, -vertex.height, vertex.z);
        }
        glEnd();
    }
    if (id != 0) {
        glDisable(GL_TEXTURE_2D);
    }
}

} // namespace scaler
