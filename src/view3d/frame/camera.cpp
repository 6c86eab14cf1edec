// The camera of the 3D view for each frame and accumulation pass.
#include "view3d/frame/camera.h"

#include <windows.h>

#include <GL/gl.h>

#include <cmath>

#include "core/app/app_state.h"
#include "core/geometry/extents.h"
#include "core/needs/needs_scene.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "view3d/drawing/record_drawing.h"
#include "view3d/drawing/scene_draw_passes.h"
#include "view3d/drawing/terrain_drawing.h"
#include "view3d/frame/frame_state.h"

namespace {

// Values of NavigationMode. The camera treats every other value as flying around the model.
constexpr int16_t kWalkThrough = 1;
constexpr int16_t kAerial = 3;
// For std::sin and std::cos, which take radians; glRotated takes the angles in degrees.
constexpr double kDegreesToRadians = 0.017453292;

// The terrain drawn in the render style: lines in the wireframe style, the hidden-line styles with
// an optional line pass and a filled pass pushed back so the lines stay on top.
void DrawTerrainByStyle(DesignSettings* s, bool linePass) {
    // The style is kept because the hidden-line branch overwrites RenderStyle in the shared
    // settings for its passes and must put it back before returning.
    const int16_t style = s->RenderStyle;
    if (style == kStyleWireframe) {
        glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
        DrawTerrain();
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    } else if (style == kStyleTrensa || style == kStyleElevationFill) {
        if (linePass) {
            s->RenderStyle = kStyleLinePass;
            glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
            DrawTerrain();
            glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
        }
        s->RenderStyle = kStyleFillPass;
        glEnable(GL_POLYGON_OFFSET_FILL);
        // A positive offset raises the depth of the filled faces, so lines already drawn at the
        // same place stay visible instead of flickering through.
        glPolygonOffset(1.0f, 1.0f);
        DrawTerrain();
        glDisable(GL_POLYGON_OFFSET_FILL);
        s->RenderStyle = style;
    } else {
        DrawTerrain();
    }
}

bool IsHiddenLineStyle(int16_t style) {
    return style == kStyleTrensa || style == kStyleElevationFill;
}

} // namespace

// Walking through has its own angle; all other navigation modes share ViewAngle.
float ViewFieldOfView(const DesignSettings* s) {
    return s->NavigationMode == kWalkThrough ? s->FieldOfView : s->ViewAngle;
}

// Multiplies onto the current matrix without loading or selecting one, so the caller must have
// prepared the modelview matrix.
void MultiplyPerspectiveCamera(const DesignSettings* s) {
    if (s->NavigationMode == kWalkThrough) {
        // OpenGL applies the last call to the points first: the eye is moved to the origin, then
        // the heading is turned, then the tilt.
        glRotated(s->EyeTilt, 1.0, 0.0, 0.0);
        glRotated(s->EyePosition[0], 0.0, -1.0, 0.0);
        glTranslated(-s->EyePosition[1], -s->WalkthroughElevation, -s->EyePosition[2]);
        return;
    }
    double pitch = s->CameraTilt, yaw = s->CameraHeading, distance = s->FlyAroundDistance;
    // Looking straight down: with pitch 90 and radius 50 the cosine is almost 0 and the sine 1, so
    // the translation below is about (0, -50, 0), which the pitch turns into 50 units ahead of the
    // eye.
    if (s->NavigationMode == kAerial) {
        pitch = 90.0;
        yaw = s->ViewHeading;
        distance = s->FlyAroundRadius;
    }
    const double p = pitch * kDegreesToRadians, y = yaw * kDegreesToRadians;
    glRotated(pitch, 1.0, 0.0, 0.0);
    glRotated(yaw + 90.0, 0.0, 1.0, 0.0);
    // Moves the model away from the eye along the viewing direction. With pitch 0, yaw 0 and
    // distance 10 this is (10, 0, 0), and the 90 degree turn above brings it to (0, 0, -10),
    // straight ahead.
    glTranslated(std::cos(y) * std::cos(p) * distance, -std::sin(p) * distance, std::sin(y) * std::cos(p) * distance);
    glTranslated(-s->CameraOffset[0], 0.0, -s->CameraOffset[1]);
}

// With keepProjection the projection stays as the caller set it; otherwise one unit is one pixel,
// so a width of 800 spans -400 to 400.
void LoadElevationView(const DesignSettings* s, int width, int height, double jx, double jy, bool keepProjection) {
    if (!keepProjection) {
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-(width / 2), width / 2, -(height / 2), height / 2, -kOrthoDepth, kOrthoDepth);
    }
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnable(GL_DEPTH_TEST);
    const float* e = s->ElevationView;
    // The pan precedes the scale in the call order, so it isn't scaled: a pan of 10 moves the
    // picture by 10 units at any zoom.
    glTranslated(-e[1] + jx, e[2] + jy, 0.0);
    glScaled(e[3], e[3], e[3]);
    glRotated(e[0], 0.0, -1.0, 0.0);
}

void LoadSideView(const DesignSettings* s, int width, int height, double dx, double dy) {
    const Document* doc = g_App.currentDocument;
    float box[6];
    SetEmptyExtentBox(box);
    ExtendExtentsByFloors3D(doc ? doc->firstLayer : nullptr, 0, box, 0);
    if (IsEmptyExtentBox(box)) {
        for (float& value : box) {
            value = 0.0f;
        }
    }
    // The box holds the vertical range in 0 and 3, and the two horizontal ranges in 1 and 4 and in
    // 2 and 5. Views 3 and 4 look from the opposite side, so the limits are negated and swapped:
    // -5 to 20 becomes -20 to 5.
    double low = box[1], high = box[4];
    switch (s->ViewStateB) {
    case 2: low = box[2], high = box[5]; break;
    case 3: low = -box[4], high = -box[1]; break;
    case 4: low = -box[5], high = -box[2]; break;
    default: break;
    }
    const double r = std::fabs(high - low) / 2.0;
    // Keeps both axes at the same scale. For limits -10 and 30 in a 1000 by 500 window, r is 20
    // and h is 10.
    const double h = width > 0 ? (double)height / width * r : r;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(low + dx, high + dx, -h + dy, h + dy, -kOrthoDepth, kOrthoDepth);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnable(GL_DEPTH_TEST);
    static const double kTurn[5] = {0.0, 0.0, 270.0, 180.0, 90.0};
    // Views outside 1 to 4 become view 1, matching the switch's default limits. Slot 0 of the
    // table is never read.
    const int view = s->ViewStateB >= 1 && s->ViewStateB <= 4 ? s->ViewStateB : 1;
    glRotated(kTurn[view], 0.0, -1.0, 0.0);
    // Lowers the model by half its height: a box from 0 to 8 comes to lie from -4 to 4 around the
    // middle of the window.
    glTranslated(0.0, -(box[3] - box[0]) / 2.0, 0.0);
    // A scale of zero or less is replaced by 1 in the shared frame state, so later frames see the
    // corrected value too.
    if (g_Frame.sideViewScale <= 0.0f) {
        g_Frame.sideViewScale = 1.0f;
    }
    if (g_Frame.sideViewScale != 1.0f) {
        glScaled(g_Frame.sideViewScale, g_Frame.sideViewScale, g_Frame.sideViewScale);
    }
}

void DrawGroundForFrame(const DesignSettings* settings, bool antialiased) {
    // DrawTerrainByStyle changes RenderStyle for a moment, so the settings passed in must not be a
    // truly constant object.
    DesignSettings* s = const_cast<DesignSettings*>(settings);
    if (g_Frame.reflectionsApplying) {
        return;
    }
    const bool flatGround = (s->ViewFlags & kFlatGround) != 0;
    const bool blend = s->TrensaMode != 0;
    // Ground that isn't flat is drawn here only in the perspective view without antialiasing. With
    // antialiasing, SetCameraForPass draws it through DrawGroundForPass instead.
    if (s->ViewStateB == 0 && !flatGround && !s->FoldariMode && !antialiased) {
        if (blend) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        }
        if (!IsHiddenLineStyle(s->RenderStyle)) {
            DrawTerrainSkirt();
        }
        DrawTerrainByStyle(s, !s->ElevationViewShown && s->RenderPatchLines);
    } else if (flatGround) {
        if (blend) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        }
        DrawTerrainByStyle(s, s->RenderPatchLines != 0);
    }
    if (blend) {
        glDisable(GL_BLEND);
    }
}

void DrawGroundForPass(const DesignSettings* settings) {
    DesignSettings* s = const_cast<DesignSettings*>(settings);
    if (g_Frame.reflectionsApplying) {
        return;
    }
    // Tested before the view checks, so flat ground is drawn in side and elevation views as well,
    // without blending.
    if (s->ViewFlags & kFlatGround) {
        DrawTerrainByStyle(s, s->RenderPatchLines != 0);
        return;
    }
    if (s->ViewStateB != 0 || s->ElevationViewShown) {
        return;
    }
    const bool blend = s->TrensaMode != 0;
    if (blend) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
    if (!IsHiddenLineStyle(s->RenderStyle)) {
        // The skirt is drawn without regard to the stencil, the terrain after it with the test on.
        // The test is left enabled whatever its state on entry.
        glDisable(GL_STENCIL_TEST);
        DrawTerrainSkirt();
        glEnable(GL_STENCIL_TEST);
    }
    DrawTerrainByStyle(s, s->RenderPatchLines != 0);
    if (blend) {
        glDisable(GL_BLEND);
    }
}

// Sets the viewport and the camera of the view shown, then draws the ground, which needs that
// camera in place. The perspective branch uses no jitter and loads no matrix, so the caller must
// have prepared both matrices.
void SetCameraForPass(double fieldOfView, double aspect, double jitterX, double jitterY, double) {
    const Document* doc = g_App.currentDocument;
    const DesignSettings* s = doc ? doc->settings : nullptr;
    HWND view = View3DWindow();
    if (!s || !view) {
        return;
    }
    RECT client;
    GetClientRect(view, &client);
    const int width = client.right - client.left;
    // At least 1, because the height is a divisor below.
    const int height = client.bottom - client.top > 0 ? client.bottom - client.top : 1;
    glViewport(0, 0, width, height);
    if (s->ElevationViewShown) {
        LoadElevationView(s, width, height, jitterX, jitterY, true);
    } else if (s->ViewStateB != 0) {
        // Turns jitter into units of the side view. A 90 degree field makes the tangent 1, so
        // width 800 gives t = 2400; with aspect 1 and jitterX 1 the window shifts by -6. The sign
        // is reversed because moving the window left moves the picture right.
        const double t = 3.0 * width * std::tan(fieldOfView * 3.14159265358979323846 / 360.0);
        const double a = t * aspect;
        LoadSideView(s, width, height, width > 0 ? -jitterX * 2.0 * a / width : 0.0, -jitterY * 2.0 * t / height);
    } else {
        MultiplyPerspectiveCamera(s);
    }
    DrawGroundForPass(s);
}
