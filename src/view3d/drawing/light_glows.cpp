// Light glows: one pass over the scene list after the frame, each glowing light drawn once as a
// blended picture whose alpha comes from the picture's brightness.
#include "view3d/drawing/light_glows.h"

#include <windows.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>
#include <cstdio>
#include <unordered_set>

#include "content/textures/texture_files.h"
#include "content/textures/texture_paths.h"
#include "content/textures/texture_pixels.h"
#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/geometry/plane_geometry.h"
#include "core/records/document.h"
#include "core/records/groups.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "core/win32/bitmap_files.h"
#include "io/symbol_codes.h"
#include "view3d/drawing/record_drawing.h"
#include "view3d/drawing/scene_draw_passes.h"
#include "view3d/frame/frame_state.h"
#include "view3d/scene/scene_records.h"
#include "view3d/textures/scene_textures.h"
#include "view3d/textures/texture_loading.h"

namespace {

constexpr double kLampSpread = 0.9948377;   // 57 degrees either side of the wall's normal
constexpr float kQuarterTurn = 1.5707963f;

struct GlowView {
    GLdouble model[16];
    GLdouble projection[16];
    GLint viewport[4];

    bool Project(double x, double y, double z, double* wx, double* wy, double* wz) const {
        return gluProject(x, y, z, model, projection, viewport, wx, wy, wz) == GL_TRUE;
    }
    // The depth the frame left at the pixel just below a window point; a point outside the view
    // has no depth of its own there and counts as hidden (0).
    float DepthAt(double wx, double wy) const {
        const GLint x = (GLint)std::lround(wx);
        const GLint y = (GLint)std::lround(wy) - 1;
        if (x < viewport[0] || y < viewport[1] || x >= viewport[0] + viewport[2] || y >= viewport[1] + viewport[3]) {
            return 0.0f;
        }
        GLfloat depth = 0.0f;
        glReadPixels(x, y, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
        return depth;
    }
};

// alpha = L - 3 (255 - L) where positive, L the pixel's luminance: only bright pixels show.
void SetAlphaFromLuminance(uint8_t* rgba, int32_t pixels) {
    for (int32_t i = 0; i < pixels; i++) {
        uint8_t* p = rgba + 4 * (size_t)i;
        const int luminance = (int)(0.3 * p[0] + 0.59 * p[1] + 0.11 * p[2] + 0.5);
        const int alpha = luminance - 3 * (255 - luminance);
        p[3] = (uint8_t)(alpha > 0 ? alpha : 0);
    }
}

// Loads the glow picture once per rendering context. A picture that cannot be read still leaves
// the texture bound (empty), and it is not read again. False when memory is short.
bool PrepareGlowPicture() {
    if (glIsTexture(kGlowPictureId)) {
        return true;
    }
    char name[MAX_PATH] = "", path[MAX_PATH] = "";
    GetTextureQtxPath(kGlowPictureId, name, sizeof name);
    const char* root = LibraryRootFolder();
    TextureImage* image = nullptr;
    if (name[0] && root && snprintf(path, sizeof path, "%s%s%s", root, kTextureFolder, name) < (int)sizeof path) {
        image = LoadTextureFile(path);
    }
    RecordLoadedTexture(kGlowPictureId);
    glBindTexture(GL_TEXTURE_2D, kGlowPictureId);
    if (!image) {
        return true;
    }
    // Widened over the picture's width and its height: a picture need not be square.
    uint8_t* rgba = RgbToRgba(image->Pixels, 1.0f, image->Width, image->Height);
    if (!rgba) {
        FreeTextureImage(image);
        glDeleteTextures(1, (const GLuint*)&kGlowPictureId);
        return false;
    }
    SetAlphaFromLuminance(rgba, image->Width * image->Height);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, 4, image->Width, image->Height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    SetTextureParameters(kGlowPictureId);
    FreeRecord(rgba);
    FreeTextureImage(image);
    return true;
}

double WindowDistance(const GlowView& view, double x, double y, double z, double wx, double wy, double wz) {
    double px, py, pz;
    if (!view.Project(x, y, z, &px, &py, &pz)) {
        return 0.0;
    }
    return std::sqrt((px - wx) * (px - wx) + (py - wy) * (py - wy) + (pz - wz) * (pz - wz));
}

// One halo centred on the scene point (x, y drawn upward, z), sized by the two measures, its
// opacity the given byte. Steps 3 to 9 of every halo.
void DrawHalo(const GlowView& view, double x, double y, double z, double widthMeasure, double heightMeasure,
              GLubyte opacity) {
    double wx, wy, wz;
    if (view.Project(x, y, z, &wx, &wy, &wz) && PrepareGlowPicture()) {
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, kGlowPictureId);
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDisable(GL_STENCIL_TEST);
        const double halfWidth = WindowDistance(view, x, y + widthMeasure, z, wx, wy, wz);
        const double halfHeight = WindowDistance(view, x, y + heightMeasure / 2.0, z, wx, wy, wz);
        static const double kCorners[4][2] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};
        static const GLfloat kCoordinates[4][2] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        glDisable(GL_DEPTH_TEST);
        glColor4ub(255, 255, 255, opacity);
        glBegin(GL_POLYGON);
        for (int i = 0; i < 4; i++) {
            double cx, cy, cz;
            gluUnProject(wx + kCorners[i][0] * halfWidth, wy + kCorners[i][1] * halfHeight, wz, view.model,
                         view.projection, view.viewport, &cx, &cy, &cz);
            glTexCoord2fv(kCoordinates[i]);
            glVertex3d(cx, cy, cz);
        }
        glEnd();
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_STENCIL_TEST);
    }
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
}

bool IsPointLight(int16_t code) {
    return code == SymbolCode::PointLightUp || code == SymbolCode::PointLightDown || code == SymbolCode::PointLight;
}

// A free-standing fixture's halo: centred on its extent, at its outermost group's elevation moved
// to where each kind of fixture has its lamp.
void DrawLightGlowSprite(const GlowView& view, const PlanObject* light, const DesignSettings* s) {
    const PlanObject* root = GetRootObject(light);
    if (!root) {
        return;
    }
    const int16_t code = light->Kind;
    double x = (light->Extent3D[1] + light->Extent3D[4]) / 2.0;
    double z = (light->Extent3D[2] + light->Extent3D[5]) / 2.0;
    double y = PlanUnitsToDisplay(root->Elevation, s, false);
    switch (code) {
    case SymbolCode::FixtureLight: y -= 2.0; break;
    case SymbolCode::HeatVentLight: case SymbolCode::VentLight: y -= 5.0, z += 7.0; break;
    case SymbolCode::RecessedUpLight: y += 2.0; break;
    case SymbolCode::PathLight: y += 19.0; break;
    default: break;
    }
    double wx, wy, wz;
    if (!view.Project(x, y, z, &wx, &wy, &wz)) {
        return;
    }
    if (!IsPointLight(code) && view.DepthAt(wx, wy) <= 0.5f) {
        return;
    }
    const double size = GlowSize(light) / 100.0;
    double w = 220.0, h = 260.0;
    if (code == SymbolCode::PathLight) {
        w = 120.0, h = 180.0;
    } else if (code == SymbolCode::PointLight) {
        w = 130.0, h = 260.0;
    }
    const double dimmer = std::round(GlowDimmer(light));
    DrawHalo(view, x, y, z, 3.0 * size * w, 3.0 * size * h, (GLubyte)(dimmer < 0 ? 0 : dimmer > 255 ? 255 : dimmer));
}

// A flood light on a wall: two lamps 57 degrees to either side of the wall's outward normal, each
// shown or hidden by its own depth probe.
void DrawFloodLightGlows(const GlowView& view, const PlanObject* light, const DesignSettings* s) {
    const PlanObject* wall = GetRootObject(light);
    const OpeningRecord* placement = OpeningRecordOf(light);
    if (!wall || wall->Kind != ObjectKind::Wall || !placement || !placement->segmentStart || !placement->segmentEnd) {
        return;
    }
    const PathPoint* a = placement->segmentStart;
    const PathPoint* b = placement->segmentEnd;
    const double height = placement->elevation + PlanUnitsToDisplay(a->Elevation, s, false) +
                          PlanUnitsToDisplay(wall->Params[3], s, false);
    float length = 0.0f;
    const float angle = VectorAngleAndLength(a->X, a->Y, b->X, b->Y, &length);
    float dx, dy;
    PolarOffset(angle, placement->offset, &dx, &dy);
    const float normal = placement->flip ? angle + kQuarterTurn : angle - kQuarterTurn;
    float nx, ny;
    PolarOffset(normal, PlanUnitsToDisplay(wall->LineWidth, s, false), &nx, &ny);
    const double anchorX = a->X + dx + nx;
    const double anchorZ = a->Y + dy + ny;
    const double size = GlowSize(light) / 100.0;
    const double dimmer = std::trunc(GlowDimmer(light));
    const GLubyte opacity = (GLubyte)(dimmer < 0 ? 0 : dimmer > 255 ? 255 : dimmer);
    for (double spread : {kLampSpread, -kLampSpread}) {
        const float d = normal + (float)spread;
        float lx, lz, px, pz;
        PolarOffset(d, 9.0f, &lx, &lz);
        PolarOffset(d, 21.0f, &px, &pz);
        double wx, wy, wz;
        if (!view.Project(anchorX + px, height - 12.0, anchorZ + pz, &wx, &wy, &wz) || view.DepthAt(wx, wy) <= 0.5f) {
            continue;
        }
        DrawHalo(view, anchorX + lx, height + 5.0, anchorZ + lz, 2.0 * size * 95.0, 2.0 * size * 150.0, opacity);
    }
}

// The light a record shows a part of: the object that carries the light code, or the flood light.
const PlanObject* LightOfRecord(const SceneRecord* record) {
    for (const PlanObject* obj : {record->subjectObject, record->sourceObject, record->ownerObject}) {
        if (obj && (IsGlowingLightCode(obj->Kind) ||
                    (obj->Kind == ObjectKind::WallSymbol && obj->Subkind == SymbolCode::FloodLight))) {
            return obj;
        }
    }
    return nullptr;
}

} // namespace

bool TakeEscapeKeyPress() {
    MSG msg;
    if (PeekMessageA(&msg, nullptr, WM_KEYDOWN, WM_KEYDOWN, PM_NOREMOVE) && msg.wParam == VK_ESCAPE) {
        PeekMessageA(&msg, nullptr, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE);
        return true;
    }
    return false;
}

float GlowSwitch(const PlanObject* light) {
    return light ? light->Age : 1.0f;
}

float GlowSize(const PlanObject* light) {
    return light ? light->Params[4] : 0.0f;
}

float GlowDimmer(const PlanObject* light) {
    return light ? light->Params[3] : 0.0f;
}

bool IsGlowingLightCode(int16_t code) {
    return (code >= SymbolCode::FixtureLight && code <= SymbolCode::VentLight) || code == SymbolCode::RecessedUpLight ||
           (code >= SymbolCode::PathLight && code <= SymbolCode::PointLight);
}

void DrawLightGlows(SceneRecord* list) {
    Document* doc = g_App.currentDocument;
    const DesignSettings* s = doc ? doc->settings : nullptr;
    if (!s || !list || (s->ViewFlags & kHideElectrical) || s->TrensaMode || s->RenderStyle == kStyleWireframe) {
        return;
    }
    GlowView view;
    glGetDoublev(GL_MODELVIEW_MATRIX, view.model);
    glGetDoublev(GL_PROJECTION_MATRIX, view.projection);
    glGetIntegerv(GL_VIEWPORT, view.viewport);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthMask(GL_FALSE);
    // A light made of several records, wherever they lie in the list, glows once.
    std::unordered_set<const PlanObject*> drawn;
    const bool pollEscape = g_Frame.finalFrameRunning && !g_Frame.printCapture && !g_Frame.batchCapture;
    for (SceneRecord* record = list; record; record = record->next) {
        if (pollEscape && TakeEscapeKeyPress()) {
            g_Frame.aborted = 1;
            g_App.escapeAbort = 1;
            break;
        }
        const PlanObject* light = LightOfRecord(record);
        if (!light || GlowSwitch(light) != 0.0f || !drawn.insert(light).second) {
            continue;
        }
        glDisable(GL_DEPTH_TEST);
        glShadeModel(GL_SMOOTH);
        glEnable(GL_DITHER);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glEnable(GL_BLEND);
        if (IsGlowingLightCode(light->Kind)) {
            DrawLightGlowSprite(view, light, s);
        } else {
            DrawFloodLightGlows(view, light, s);
        }
        glEnable(GL_DEPTH_TEST);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glDisable(GL_BLEND);
    }
    glShadeModel(GL_SMOOTH);
    glEnable(GL_DITHER);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_BLEND);
}
