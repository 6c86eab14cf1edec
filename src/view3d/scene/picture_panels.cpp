// Picture panels: the picture object's file on its upright plane, with the shade of the frame
// falling across it like the walls beside it.
#include "view3d/scene/picture_panels.h"

#include <windows.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>
#include <cstdio>
#include <cstring>

#include "content/textures/texture_files.h"
#include "content/textures/texture_paths.h"
#include "content/textures/texture_pixels.h"
#include "core/app/app_state.h"
#include "core/base/colour_conversions.h"
#include "core/base/memory.h"
#include "core/needs/needs_images.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/win32/bitmap_files.h"
#include "io/content_paths.h"
#include "view3d/drawing/record_drawing.h"
#include "view3d/frame/frame_state.h"
#include "view3d/scene/scene_records.h"
#include "view3d/textures/scene_textures.h"
#include "view3d/textures/texture_loading.h"
#include "view3d/textures/texture_tint.h"

namespace {

// TintRgbaForStyle gets the pixels without their size, so the side is tied to the shared constant
// instead of being written as a number here.
constexpr int32_t kPanelSide = kTintedCustomSide;

// Reads the owned record as a C string. An empty string counts as no path, and the pointer still
// belongs to the picture object. Both drawers stop on null before they touch any texture.
const char* PicturePath(const PlanObject* picture) {
    const char* path = picture ? static_cast<const char*>(picture->OwnedRecord) : nullptr;
    return path && path[0] ? path : nullptr;
}

// The texture of the panel: the picture object's own custom id, which slot A carries.
int32_t PanelTexture(const SceneRecord* record) {
    return record->textureA;
}

// Reads the picture into a 512 x 512 RGBA texture under `id`. A picture that cannot be read still
// leaves the name bound, so it is not tried again while the rendering context lives; false (to
// be tried at the next frame) only when memory is short.
bool LoadPanelPicture(int32_t id, const char* picturePath, int16_t style) {
    char path[MAX_PATH] = "";
    TextureImage* image = nullptr;
    // snprintf returns the length it wanted to write, so a path that does not fit is refused
    // rather than cut: with MAX_PATH at 260, 259 characters pass and 260 do not. The steps below
    // work on this local copy, which leaves the picture's own string alone.
    if (IsAcceptedContentPath(picturePath) && snprintf(path, sizeof path, "%s", picturePath) < (int)sizeof path) {
        ResolveContentFile(path, sizeof path);
        // A picture of any format the imaging library reads comes in through the working bitmap;
        // when it cannot be converted, the file itself is read as a bitmap.
        const bool converted = g_App.vistaluxImagePath[0] && SaveImageAs(path, g_App.vistaluxImagePath, kSaveImageBmp);
        image = LoadTextureFile(converted ? g_App.vistaluxImagePath : path);
    }
    // A texture name becomes a texture object at its first glBindTexture. Binding it without an
    // image is enough for glIsTexture in PreparePanelTexture to answer true from then on, and GL
    // draws with such an incomplete texture as if texturing were off.
    if (!image) {
        RecordLoadedTexture((uint32_t)id);
        glBindTexture(GL_TEXTURE_2D, (GLuint)id);
        return true;
    }
    // From here on two buffers are held, the image and this RGBA copy, and each later return has
    // to free both.
    uint8_t* rgba = RgbToRgba(image->Pixels, 1.0f, image->Width, image->Height);
    if (!rgba) {
        FreeTextureImage(image);
        return false;
    }
    if (image->Width != kPanelSide || image->Height != kPanelSide) {
        // Works at the picture's own size, so it must run before the scaling. A picture that
        // already has the panel's side skips this whole block.
        ClearImageBorder(rgba, image->Width, image->Height);
        uint8_t* scaled = static_cast<uint8_t*>(AllocRecord((size_t)kPanelSide * kPanelSide * 4, "PanelPixels"));
        if (!scaled) {
            FreeRecord(rgba);
            FreeTextureImage(image);
            return false;
        }
        // gluScaleImage obeys these context settings for its source and its target. 1 means rows
        // without padding; 4, GL's initial value, is put back afterwards for the uploads that
        // follow elsewhere.
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        gluScaleImage(GL_RGBA, image->Width, image->Height, GL_UNSIGNED_BYTE, rgba, kPanelSide, kPanelSide,
                      GL_UNSIGNED_BYTE, scaled);
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        FreeRecord(rgba);
        rgba = scaled;
    }
    // Has to wait until the pixels have the panel's side, since the call carries no width or
    // height.
    if (style == kStyleFillPass || style == kStyleElevationFill) {
        TintRgbaForStyle(rgba);
    }
    // Black pixels get alpha 0, which the alpha test set in BeginPanelTexture then drops.
    // GL_MODULATE multiplies alphas, so 0 stays 0 whatever the vertex colour is.
    SetAlphaForBlack(rgba, 0.0f, kPanelSide, kPanelSide);
    RecordLoadedTexture((uint32_t)id);
    // glTexImage2D fills whichever texture is bound, so the bind comes first. The 4 asks for four
    // components; with three the alpha just set would be lost.
    glBindTexture(GL_TEXTURE_2D, (GLuint)id);
    glTexImage2D(GL_TEXTURE_2D, 0, 4, kPanelSide, kPanelSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    SetTextureParameters(id);
    FreeRecord(rgba);
    FreeTextureImage(image);
    return true;
}

// The panel's texture made ready; 0 when it has none or it could not be prepared.
int32_t PreparePanelTexture(const SceneRecord* record, const PlanObject* picture, int16_t style) {
    const int32_t id = PanelTexture(record);
    // Ids below the custom range never reach the loader, so a picture's pixels cannot be written
    // over a texture of another kind. The caller takes 0 as "draw the panel untextured".
    if (id < kFirstCustomTexture) {
        return 0;
    }
    // GL itself serves as the cache: the file is read only while no texture object exists under
    // this id. This needs a current rendering context.
    if (!glIsTexture((GLuint)id) && !LoadPanelPicture(id, PicturePath(picture), style)) {
        return 0;
    }
    return id;
}

// The alpha test sees the texture's alpha times the vertex alpha. With a vertex alpha of 255 an
// opaque texel gives 1.0 and passes, while a cut-away one gives 0 and leaves neither colour nor
// depth behind.
void BeginPanelTexture(int32_t id) {
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, (GLuint)id);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, 0.5f);
}

// Both drawers end with this, textured or not, as disabling a state that is already off does no
// harm. Their early returns all lie before BeginPanelTexture.
void EndPanelTexture() {
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_ALPHA_TEST);
}

// The panels of the first floor (or of no floor) darken toward the top of the picture (v = 1),
// those of upper floors toward its foot.
bool DarkensTowardTop(const PlanObject* plane) {
    const Layer* floor = plane ? plane->Layer : nullptr;
    return !floor || strcmp(floor->Name, kFirstFloorName) == 0;
}

// Expects paint.hsv to be filled for the record beforehand. Only the value changes from vertex to
// vertex, hue and saturation stay; the line pass keeps one flat colour.
RGB16 PanelVertexColour(const RecordPaint& paint, bool towardTop, float v) {
    const DesignSettings* s = paint.settings;
    if (paint.style == kStyleLinePass) {
        return paint.colour;
    }
    const double value = paint.hsv.value;
    const double depth = s->ViewDistance / 65535.0 * value;
    // With ViewDistance 13107 (a fifth of 65535) and a value of 50000 the depth is 10000. When
    // darkening toward the top, v = 0 keeps 50000, v = 0.5 gives 45000 and v = 1 gives 40000.
    double k = value - depth * (towardTop ? v : 1.0f - v);
    // Keeps the result within 16 bits for the cast below, also when v lies outside 0 to 1.
    k = k < 0.0 ? 0.0 : k > 65535.0 ? 65535.0 : k;
    if (paint.style == kStyleFillPass || paint.style == kStyleElevationFill) {
        // The tinted styles need only the share of brightness that is left, 40000 / 50000 = 0.8 in
        // the example above. A value of 0 would divide by zero and takes 1.0 instead.
        double ratio = value == 0.0 ? 1.0 : k / value;
        if (ratio == 0.0) {
            ratio = 1.0;
        }
        return TwoColourRamp(s, ratio);
    }
    HSV16 hsv = paint.hsv;
    hsv.value = (uint16_t)k;
    RGB16 rgb;
    HsvToRgb(&hsv, &rgb);
    return rgb;
}

// The texture coordinate has to be sent before glVertex3f, which emits the vertex with the current
// state. In a repeating texture, GL's initial wrap mode, a factor of -1 turns u = 0.25 into -0.25,
// the same place as 0.75, and so mirrors the picture.
void SendPanelVertex(const SceneVertex& vertex, float sFactor, bool textured) {
    if (textured) {
        glTexCoord2f(sFactor * vertex.u, -vertex.v);
    }
    if (g_Frame.reflectionPass) {
        // Heights grow downwards, so the plain y is -height. With mirrorHeight 10 the mirror lies
        // at y = -10: a vertex of height -90, normally at y = 90, goes to -110, as far below the
        // mirror as it was above. A vertex at height 10 stays where it is.
        glVertex3f(vertex.x, vertex.height - 2.0f * g_Frame.mirrorHeight, vertex.z);
    } else {
        glVertex3f(vertex.x, -vertex.height, vertex.z);
    }
}

} // namespace

bool IsPictureFlipped(const PlanObject* picture) {
    return picture && picture->Params[1] != 0.0f;
}

void DrawPicturePanel(SceneRecord* record) {
    RecordPaint paint;
    if (!record || !BeginRecordPaint(&paint, record, 0)) {
        return;
    }
    const DesignSettings* s = paint.settings;
    const int16_t style = paint.style;
    const PlanObject* picture = record->ownerObject;
    // Checked before any GL state changes. The source plane is needed further down for its floor
    // and for the seam record.
    if (style == kStyleWireframe || (s->TrensaMode && style != kStyleElevationFill) || !record->sourceObject ||
        !PicturePath(picture)) {
        return;
    }
    UpdateFinalRenderProgress();
    // The silhouette pass neither loads nor binds the picture, so the panel fills its whole
    // outline, cut-away parts included.
    const int32_t texture = g_Frame.silhouettePass ? 0 : PreparePanelTexture(record, picture, style);
    const float sFactor = IsPictureFlipped(picture) ? -1.0f : 1.0f;
    RGB16 colour;
    if (style == kStyleLinePass) {
        colour = s->ForegroundColor;
    } else if (style == kStyleFillPass) {
        colour = s->BackgroundColor;
    } else if (g_Frame.silhouettePass || style == kStyleElevationFill || texture) {
        // White leaves the picture's own colours unchanged under GL_MODULATE, so the darkening of
        // the vertices is all that is multiplied in. The record's own colour shows only when there
        // is no texture.
        colour = {0xFFFF, 0xFFFF, 0xFFFF};
    } else {
        colour = RecordOwnColour(record);
    }
    paint.colour = colour;
    // These passes need their colour exactly as chosen, so it is only converted to HSV for
    // PanelVertexColour; the others go through the record shading.
    if (style == kStyleLinePass || style == kStyleFillPass || style == kStyleElevationFill || g_Frame.silhouettePass) {
        RgbToHsv(&paint.colour, &paint.hsv);
        paint.value0 = paint.hsv.value;
    } else {
        ShadeRecordColour(&paint);
    }
    if (texture) {
        BeginPanelTexture(texture);
    } else {
        glDisable(GL_TEXTURE_2D);
    }
    const bool towardTop = DarkensTowardTop(record->sourceObject);
    const GLubyte alpha = (GLubyte)s->TextureValue;
    for (const SceneFace* face = record->firstFace; face; face = face->next) {
        glBegin(GL_POLYGON);
        glNormal3fv(face->normal);
        for (int32_t i = 0; i < face->vertexCount; i++) {
            const SceneVertex& vertex = face->vertices[i];
            const RGB16 c = g_Frame.silhouettePass ? paint.colour : PanelVertexColour(paint, towardTop, vertex.v);
            // Dividing by 257 maps 16 bits onto 8 with exact ends: 65535 gives 255 and 0 gives 0.
            glColor4ub((GLubyte)(c.Red / 257), (GLubyte)(c.Green / 257), (GLubyte)(c.Blue / 257), alpha);
            if (style == kStyleLinePass) {
                glEdgeFlag(vertex.flag == 0 ? GL_TRUE : GL_FALSE);
            }
            SendPanelVertex(vertex, sFactor, texture != 0);
        }
        glEnd();
    }
    // The edge flag is context state and the last vertex may have left it false, which would hide
    // edges of whatever is drawn next.
    glEdgeFlag(GL_TRUE);
    // The seam state gets the record's colour without the darkening of single vertices.
    g_Seam.seamObject = record->sourceObject;
    g_Seam.seamColour = paint.colour;
    EndPanelTexture();
}

// Skips BeginRecordPaint and the shading per vertex, and takes the style straight from the design
// settings. It shares its textures with DrawPicturePanel, so whichever of the two first meets a
// picture loads it for both.
void DrawPictureRecordFast(SceneRecord* record) {
    Document* doc = g_App.currentDocument;
    const DesignSettings* s = doc ? doc->settings : nullptr;
    if (!record || !s) {
        return;
    }
    const int16_t style = s->RenderStyle;
    const PlanObject* picture = record->ownerObject;
    if (style == kStyleWireframe || (s->TrensaMode && style != kStyleElevationFill) || !record->sourceObject ||
        !PicturePath(picture)) {
        return;
    }
    const int32_t texture = PreparePanelTexture(record, picture, style);
    const float sFactor = IsPictureFlipped(picture) ? -1.0f : 1.0f;
    if (texture) {
        BeginPanelTexture(texture);
    } else {
        glDisable(GL_TEXTURE_2D);
    }
    const bool edges = style == kStyleTrensa || style == kStyleElevationFill;
    glColor4ub(255, 255, 255, (GLubyte)s->TextureValue);
    for (const SceneFace* face = record->firstFace; face; face = face->next) {
        // One face per glBegin, so a triangle or quad covers the same area as the general polygon
        // would.
        glBegin(face->vertexCount == 3 ? GL_TRIANGLES : face->vertexCount == 4 ? GL_QUADS : GL_POLYGON);
        for (int32_t i = 0; i < face->vertexCount; i++) {
            const SceneVertex& vertex = face->vertices[i];
            if (edges) {
                glEdgeFlag(vertex.flag == 0 ? GL_TRUE : GL_FALSE);
            }
            SendPanelVertex(vertex, sFactor, texture != 0);
        }
        glEnd();
    }
    glEdgeFlag(GL_TRUE);
    EndPanelTexture();
}
