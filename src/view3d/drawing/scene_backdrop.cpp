// The scene backdrop.
#include "view3d/drawing/scene_backdrop.h"

#include <windows.h>

#include <GL/gl.h>

#include "content/rendering/jitter_tables.h"
#include "content/textures/texture_paths.h"
#include "core/app/app_state.h"
#include "core/needs/needs_materials.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "view3d/drawing/colour_shading.h"
#include "view3d/drawing/record_drawing.h"
#include "view3d/frame/frame_state.h"
#include "view3d/scene/scene_state.h"
#include "view3d/textures/texture_loading.h"

namespace {

constexpr int16_t kAerialView = 3;
constexpr float kBoxHalf = 100.0f;

// Styles in this group take the design's BackgroundColor as it is and get no picture, in
// BackdropTexture and BackdropColour alike.
bool IsPlainStyle(int16_t style) {
    return style == kStyleWireframe || style == kStyleLinePass || style == kStyleFillPass;
}

// The backdrop's texture id, or 0 when it shows none.
int32_t BackdropTexture(const DesignSettings* s) {
    // An id of 0 or below counts as no picture unless it is a palette reference, which has to be
    // resolved before its sign means anything.
    if (IsPlainStyle(s->RenderStyle) || (s->ViewFlags & kTexturesOff) || s->NavigationMode == kAerialView ||
        (s->DefaultTextureId <= 0 && !IsPaletteRef(s->DefaultTextureId))) {
        return 0;
    }
    // The resolved id is tested again because a palette entry may yield no texture. PrepareTexture
    // is called for positive ids alone, and a failure there falls back to the plain colour.
    const int32_t id = IsPaletteRef(s->DefaultTextureId) ? ResolvePaletteTexture(s->DefaultTextureId) : s->DefaultTextureId;
    return id > 0 && PrepareTexture(id) ? id : 0;
}

} // namespace

// Leaves the colour untouched when there is no design with settings, so a caller that cannot rule
// this out must fill it beforehand.
void BackdropColour(RGB16* colour) {
    const Document* doc = g_App.currentDocument;
    const DesignSettings* s = doc ? doc->settings : nullptr;
    if (!s || !colour) {
        return;
    }
    if (IsPlainStyle(s->RenderStyle)) {
        *colour = s->BackgroundColor;
        return;
    }
    *colour = s->SkyColor;
    // A palette reference replaces the sky colour with its own; the daylight step below then works
    // on that colour.
    if (IsPaletteRef(s->DefaultTextureId)) {
        const COLORREF rgb = ResolvePaletteColor(s->DefaultTextureId);
        *colour = Rgb16FromBytes(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
    }
    if (s->AutoAdjustLight && s->RenderStyle == kStyleTextured) {
        // The sky follows the daylight: the brighter of the sun's intensity and the design's light.
        const float k = (s->AmbientLight - 0.5f) / 2.0f;
        // The two branches meet at k = 0.25, where both give 0.75, so the sky does not jump as the
        // light is moved. AmbientLight 1.5 gives k = 0.5 and lit = 0.5 + 0.5 / 1.5, about 0.83.
        const float lit = k > 0.25f ? k + (1.0f - k) / 1.5f : 3.0f * k;
        const float sun = s->SunlightOn ? s->LightIntensity / 100.0f : 0.0f;
        float level = sun > lit ? sun : lit;
        // AmbientLight below 0.5 makes k negative and a value above 2.5 takes lit past 1;
        // unclamped, the conversion to 16 bits below would go out of range.
        level = level < 0.0f ? 0.0f : level > 1.0f ? 1.0f : level;
        HSV16 hsv;
        RgbToHsv(colour, &hsv);
        // The brightness is replaced, not scaled: hue and saturation stay, while the value the sky
        // colour had before no longer matters.
        hsv.value = (uint16_t)(65535.0f * level);
        HsvToRgb(&hsv, colour);
    }
}

void LoadBackdropProjection() {
    // With the depth test off OpenGL writes no depth either, so whatever is drawn later covers the
    // backdrop wherever it lies. The caller has to switch the test on again.
    glDisable(GL_DEPTH_TEST);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-kBoxHalf, kBoxHalf, -kBoxHalf, kBoxHalf, -kBoxHalf, kBoxHalf);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void DrawBackdropQuad(float hx, float hy, bool textured) {
    const float* u = g_Scene.backdropU;
    // Corners run round the quad from top left, as backdropU does; the last two numbers are the
    // texture coordinates, 1 at the top edge and 0.01 at the bottom.
    const float corners[4][4] = {{-hx, hy, u[0], 1.0f}, {hx, hy, u[1], 1.0f}, {hx, -hy, u[2], 0.01f},
                                 {-hx, -hy, u[3], 0.01f}};
    glBegin(GL_POLYGON);
    for (const auto& corner : corners) {
        if (textured) {
            glTexCoord2f(corner[2], corner[3]);
        }
        glVertex3f(corner[0], corner[1], 0.0f);
    }
    glEnd();
}

void DrawSceneBackdrop(bool jittered, int32_t pass) {
    const Document* doc = g_App.currentDocument;
    const DesignSettings* s = doc ? doc->settings : nullptr;
    HWND view = View3DWindow();
    if (!s || !view || s->FoldariMode || g_Frame.silhouettePass) {
        return;
    }
    RECT client;
    GetClientRect(view, &client);
    const float w = (float)(client.right - client.left);
    const float h = client.bottom > client.top ? (float)(client.bottom - client.top) : 1.0f;
    // The picture covers the window as a square in pixels, its overflow cut off.
    float hx = kBoxHalf, hy = kBoxHalf;
    if (w > h) {
        // In a window of 800 by 400 pixels hy becomes 200: the box is 200 units high for 400
        // pixels, so the quad's 400 units make 800 pixels, equal to its width, and 200 pixels are
        // cut off above and below.
        hy = kBoxHalf * w / h;
    } else if (w < h) {
        hx = kBoxHalf * h / (w > 0.0f ? w : 1.0f);
    }
    const int32_t texture = BackdropTexture(s);
    RGB16 colour;
    BackdropColour(&colour);

    LoadBackdropProjection();
    if (jittered) {
        GLint viewport[4] = {};
        glGetIntegerv(GL_VIEWPORT, viewport);
        double jx, jy;
        JitterOffset(s->ImageQuality, pass, &jx, &jy);
        if (viewport[2] > 0 && viewport[3] > 0) {
            // The box is 200 units wide over viewport[2] pixels, so this turns pixels into units:
            // half a pixel in a viewport 800 wide is 0.125. It must follow LoadBackdropProjection,
            // which resets the model-view.
            glTranslated(jx * 200.0 / viewport[2], jy * 200.0 / viewport[3], 0.0);
        }
    }
    if (g_Frame.reflectionPass) {
        // Swaps the top and bottom edges while the texture coordinates keep their corners, so the
        // picture stands upside down in a reflection.
        hy = -hy;
    }
    const bool custom = texture >= kFirstCustomTexture;
    if (texture) {
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, (GLuint)texture);
        const GLint filter = custom ? GL_NEAREST : GL_LINEAR;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        // The picture is multiplied by the colour set below, so the daylight level darkens the
        // picture as well as a plain sky.
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
        if (custom) {
            glEnable(GL_ALPHA_TEST);
            glAlphaFunc(GL_GREATER, 0.5f);
        }
    } else {
        glDisable(GL_TEXTURE_2D);
    }
    // 65535 / 257 is exactly 255, so the full 16-bit range maps onto the full byte range.
    glColor4ub((GLubyte)(colour.Red / 257), (GLubyte)(colour.Green / 257), (GLubyte)(colour.Blue / 257), 255);
    DrawBackdropQuad(hx, hy, texture != 0);
    glEnable(GL_DEPTH_TEST);
    if (texture) {
        glDisable(GL_TEXTURE_2D);
        if (custom) {
            glDisable(GL_ALPHA_TEST);
        }
    }
}
