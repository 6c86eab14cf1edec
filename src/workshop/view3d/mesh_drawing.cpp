// Mesh drawing and the workshop's lighting model.
#include "workshop/view3d/mesh_drawing.h"

#include <windows.h>

#include <GL/gl.h>

#include <cmath>

#include "core/base/colour_conversions.h"
#include "core/geometry/angles.h"
#include "core/records/palettes.h"
#include "workshop/files/object_files.h"
#include "workshop/materials/texture_files.h"
#include "workshop/materials/texture_names.h"
#include "workshop/model/document.h"
#include "workshop/model/records.h"
#include "workshop/view/camera.h"
#include "workshop/view3d/mesh_records.h"
#include "workshop/view3d/render_settings.h"

namespace workshop {

// Turns cached render meshes into OpenGL immediate-mode calls, with all shading worked out on the
// CPU. DrawMeshList picks the meshes of the current pass and hands each to DrawMesh, which settles
// texture and base colour, has ShadeColorByNormal lower the colour's HSV value, then emits the
// faces. The light vector and the last face's colour are kept between calls, so SyncLightDirection
// has to run after the light angles change and ResetDrawContinuity before a pass starts. Without
// current settings nothing is drawn.
bool g_TranslucentPass = false;
float g_SceneScale = 1.0f;

namespace {

// How far the v coordinate darkens a flat face across its height, as a share of the value.
constexpr float kRowDarkening = 40000.0f / 65535.0f;
constexpr float kInitialViewScale = 6.0f;

// Points along the view's z axis until SyncLightDirection first finds settings.
float g_Light[3] = {0.0f, 0.0f, 1.0f};

// The colour of the last face drawn and its shape, so that neighbouring patch pieces join.
struct Continuity {
    RGB16 colour;
    const PlanObject* shape;
};
// A null shape means no face has been drawn yet, so the next patch piece keeps its own colour.
Continuity g_Last = {};

// The factor 257 spreads a byte over the full 16 bits (255 becomes 65535, 128 becomes 32896);
// DrawMesh divides by 257 to get the same byte back.
RGB16 FromColorRef(COLORREF c) {
    return {static_cast<uint16_t>(GetRValue(c) * 257), static_cast<uint16_t>(GetGValue(c) * 257),
            static_cast<uint16_t>(GetBValue(c) * 257)};
}

} // namespace

// The vector is not normalised, and ShadeColorByNormal divides by the normal's length alone, so
// the length of this vector scales the brightness too. Without settings the previous light stays.
void SyncLightDirection() {
    const DesignSettings* s = CurrentSettings();
    if (!s) {
        return;
    }
    float angles[3];
    LightAngles(s, angles);
    for (int i = 0; i < 3; i++) {
        g_Light[i] = (float)std::cos(angles[i] * kRadiansPerDegree);
    }
}

void ResetDrawContinuity() {
    g_Last = {};
}

// Example with brightness 1 and kind 1, outside outline mode and the initial view scale: a value
// of 40000 at a cosine of 0.5 becomes 40000 * 0.5 * 0.85 = 17000.
void ShadeColorByNormal(float threshold, float nx, float ny, float nz, uint16_t* value, int kind) {
    const DesignSettings* s = CurrentSettings();
    if (!value || !s) {
        return;
    }
    float k = s->lightBrightness;
    if (g_Camera.PerspectiveFactor == kInitialViewScale) {
        k *= 0.65f;
    } else if (kind == 1) {
        k *= 0.85f;
    }
    const float length = std::sqrt(nx * nx + ny * ny + nz * nz);
    // The absolute value lights a face the same from front and back, so the winding of its
    // vertices does not matter here.
    const float c = length > 0.0f ? std::fabs(nx * g_Light[0] + ny * g_Light[1] + nz * g_Light[2]) / length : 1.0f;
    float f = c;
    if (DisplayMode(s) == kDisplayOutlines) {
        // Cosines at or above the threshold count as fully lit; with DrawMesh's threshold of 1
        // this just caps the factor at 1.
        f = threshold > 0.0f ? c / threshold : 1.0f;
        f = f > 1.0f ? 1.0f : f;
    }
    const float v = *value;
    // The result is stored only when it is darker, so a high brightness cannot lift a colour above
    // its own value or overflow 16 bits.
    const float lit = std::trunc(v * f * k + 0.5f);
    *value = lit < v ? static_cast<uint16_t>(lit < 0.0f ? 0.0f : lit) : *value;
}

void DrawMesh(const RenderMesh* mesh, const MeshFace* firstFace, RGB16 meshColour) {
    const DesignSettings* s = CurrentSettings();
    if (!mesh || !s) {
        return;
    }
    const int16_t style = s->renderStyle;
    const PlanObject* shape = mesh->shape;
    const bool smooth = shape && (shape->smooth || shape->mappingMode == 1);
    // Path faces show slot A and other meshes slot B, matching the fill or outline colour
    // DrawMeshList passes in.
    const MaterialSlot& slot = mesh->kind == kPathFaceKind ? mesh->slotA : mesh->slotB;
    int32_t texture = slot.texture;
    float repeatU = slot.repeatU, repeatV = slot.repeatV;
    const float factor = TextureRepeatFactor(s);
    // A repeat of exactly 1 or -1 is left out of the scaling: with a factor of 2, a repeat of 3
    // becomes 6 but 1 stays 1.
    if (repeatU != 1.0f && repeatU != -1.0f) {
        repeatU *= factor;
    }
    if (repeatV != 1.0f && repeatV != -1.0f) {
        repeatV *= factor;
    }
    bool palette = false;
    RGB16 paletteColour = {};
    // A palette reference stands for a colour and a texture. It is resolved before the range check
    // below, which has to see the real texture id.
    if (IsPaletteRef(texture)) {
        palette = true;
        paletteColour = FromColorRef(ResolvePaletteColor(texture));
        texture = ResolvePaletteTexture(texture);
    }
    const bool lines = style == kStyleWireFrame || style == kStyleTrensaLines || style == kStyleTrensaFill;
    if (lines || texture < 0 || (texture > kLastLibraryTexture && texture < workshop::kFirstCustomTexture)) {
        texture = 0;
    }
    // A texture that cannot be made resident leaves the mesh drawn in its plain colour.
    const bool textured = texture != 0 && MakeTextureResident(texture);
    RGB16 base = meshColour;
    // White has no hue of its own, so after shading it is a grey that only dims the texture. A
    // palette colour replaces it further down, which is why the lit colour is still turned to grey
    // below.
    if (style == kStyleShaded && textured) {
        base = {0xFFFF, 0xFFFF, 0xFFFF};
    } else if (style == kStyleTrensaFill) {
        base = s->trensaBackground;
    } else if (style == kStyleTrensaLines) {
        base = s->trensaForeground;
    }
    if (!lines && palette) {
        base = paletteColour;
    }
    RGB16 lit = base;
    HSV16 litHsv = {};
    if (style != kStyleTrensaLines && style != kStyleTrensaFill) {
        RgbToHsv(&base, &litHsv);
        // Without a first face the normal is zero, which shades as facing the light.
        const float* n = firstFace ? firstFace->normal : nullptr;
        ShadeColorByNormal(1.0f, n ? n[0] : 0.0f, n ? n[1] : 0.0f, n ? n[2] : 0.0f, &litHsv.value,
                           style == kStyleShaded && textured ? 2 : 1);
        HsvToRgb(&litHsv, &lit);
        if ((style == kStyleShaded && textured) || style == kStyleGrey) {
            ColorToGray(&lit, &lit);
        }
    }
    const bool custom = textured && texture >= workshop::kFirstCustomTexture;
    if (textured) {
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, (GLuint)texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, custom ? GL_NEAREST : GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, custom ? GL_NEAREST : GL_LINEAR);
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
        if (custom) {
            glEnable(GL_ALPHA_TEST);
            // Blended shapes need the low limit because the vertex alpha multiplies the texel's:
            // at translucency 100 alpha reaches at most 0.39, and a limit of 0.5 would discard the
            // whole face.
            const bool opaque = !shape || shape->translucency == kOpaqueTranslucency;
            glAlphaFunc(GL_GREATER, opaque ? 0.5f : 0.05f);
        }
    } else {
        glDisable(GL_TEXTURE_2D);
    }
    const bool plainColour = style == kStyleWireFrame || style == kStyleTrensaLines || mesh->primitive != kPrimitivePolygon;
    const bool perspective = g_Camera.PerspectiveView;
    const float eye = g_Camera.EyeDistance;
    const float sc = g_SceneScale;
    for (const MeshFace* face = mesh->firstFace; face; face = face->next) {
        glBegin(mesh->primitive == kPrimitivePolygon ? GL_POLYGON
                : mesh->primitive == kPrimitiveLineLoop ? GL_LINE_LOOP
                                                        : GL_LINE_STRIP);
        glNormal3f(face->normal[0], face->normal[1], face->normal[2]);
        for (int32_t i = 0; i < face->vertexCount; i++) {
            const MeshVertex& v = face->vertices[i];
            RGB16 colour = lit;
            if (!plainColour) {
                if (style == kStyleTrensaFill) {
                    colour = s->trensaBackground;
                } else if (mesh->kind == kPatchQuadKind) {
                    // The first two vertices take the previous face's colour when it belongs to
                    // the same shape; the others keep this mesh's colour, so the step between
                    // pieces becomes a gradient.
                    if (i < 2 && g_Last.shape && g_Last.shape == shape) {
                        colour = g_Last.colour;
                    }
                } else if (!smooth && face->vertexCount > 3) {
                    HSV16 hsv = litHsv;
                    // At full value 65535 the vertex with v = 1 drops to about 25535, while v = 0
                    // keeps the lit colour. Repeating coordinates can push the result out of
                    // range, hence the clamp before the cast.
                    const float lowered = hsv.value - hsv.value * kRowDarkening * v.v;
                    hsv.value = static_cast<uint16_t>(lowered < 0.0f ? 0.0f : (lowered > 65535.0f ? 65535.0f : lowered));
                    HsvToRgb(&hsv, &colour);
                }
            }
            const GLubyte r = (GLubyte)(colour.Red / 257), g = (GLubyte)(colour.Green / 257),
                          b = (GLubyte)(colour.Blue / 257);
            if (style == kStyleTrensaFill) {
                glColor4ub(r, g, b, TrensaOpacity(s));
            } else if (shape) {
                // Clamped before the cast, as 256 would otherwise wrap to 0 and make the shape
                // vanish.
                glColor4ub(r, g, b, (GLubyte)(shape->translucency < 0 ? 0 : shape->translucency > 255 ? 255 : shape->translucency));
            } else {
                glColor3ub(r, g, b);
            }
            if (textured) {
                glTexCoord2f(repeatU * v.u, repeatV * v.v);
            }
            const bool edges = style == kStyleWireFrame || style == kStyleTrensaLines;
            if (edges) {
                // OpenGL takes the edge flag along with the vertex, so it must be set before
                // glVertex4f. It is also lasting state, so it is set back to true afterwards.
                glEdgeFlag(v.hiddenEdge == 0 ? GL_TRUE : GL_FALSE);
            }
            float w = 1.0f;
            if (perspective) {
                // Depth grows towards the eye: a vertex halfway there gets w = 0.5 and appears
                // twice as far from the centre. At or behind the eye w is held just above zero, so
                // the division neither fails nor mirrors the point.
                w = 1.0f - v.z / eye;
                if (w <= 0.0f) {
                    w = 0.0001f;
                }
            }
            // View y grows downwards and OpenGL's upwards, hence the negation.
            glVertex4f(v.x * sc, -(v.y * sc), v.z * sc, w);
            if (edges) {
                glEdgeFlag(GL_TRUE);
            }
        }
        glEnd();
        // Stores the mesh's lit colour, not the row-darkened colour of the last vertex.
        g_Last.colour = lit;
        g_Last.shape = shape;
    }
    if (textured) {
        glDisable(GL_TEXTURE_2D);
        if (custom) {
            glDisable(GL_ALPHA_TEST);
        }
    }
}

void DrawMeshList(const RenderMesh* meshes) {
    const DesignSettings* s = CurrentSettings();
    if (!s) {
        return;
    }
    const bool trensa = TrensaOn(s);
    for (const RenderMesh* mesh = meshes; mesh; mesh = mesh->next) {
        if (!mesh->visible) {
            continue;
        }
        const bool opaque = mesh->shape && mesh->shape->translucency == kOpaqueTranslucency;
        // A mesh without a shape is drawn in both passes, and with trensa on so is every visible
        // mesh; otherwise the shape's translucency decides the pass.
        if (trensa || !mesh->shape || (!g_TranslucentPass && opaque) || (g_TranslucentPass && !opaque)) {
            DrawMesh(mesh, mesh->firstFace, mesh->kind == kPathFaceKind ? mesh->fillColour : mesh->outlineColour);
        }
    }
}

} // namespace workshop
