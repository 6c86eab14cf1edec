// The 3D mouse's navigation. The device's axis values are in its own units; the factors below
// turn them into inches and degrees per event, gentler in the walk-through than around the orbit.
#include "view3d/window/mouse3d_navigation.h"

#include <windows.h>

#include <cmath>
#include <cstdlib>

#include "core/app/app_state.h"
#include "core/geometry/angles.h"
#include "core/ids/command_ids.h"
#include "core/ids/cursor_ids.h"
#include "core/needs/needs_exchange.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/settings/design_settings.h"
#include "core/view/plan_zoom.h"
#include "mouse3d/mouse3d_driver.h"
#include "plan/view/plan_drawing_context.h"
#include "plan/view/plan_painting.h"
#include "view3d/frame/interactive_frame.h"
#include "view3d/scene/scene_state.h"
#include "view3d/scene/scene_upkeep.h"
#include "view3d/window/navigation_3d.h"
#include "view3d/window/render_bridge.h"

namespace {

// Values of NavigationMode. Any other value is handled here as the fly-around.
constexpr int16_t kWalkThrough = 1;
constexpr int16_t kAerial = 3;
constexpr int32_t kResetButton = 31;
constexpr float kLowestPitch = 3.0f, kHighestPitch = 25.0f;
constexpr float kNearest = 200.0f, kFarthest = 10000.0f;
constexpr float kWalkPitchLimit = 35.0f;
constexpr DWORD kRotorStepMs = 150;
constexpr DWORD kFootStepMs = 500;

Mouse3DMotionSource g_source = nullptr;

bool NextMotion(SiSpwEvent* event) {
    return g_source ? g_source(event) : Is3DMouseMotionEvent(event);
}

float Clamped(float value, float low, float high) {
    return value < low ? low : (value > high ? high : value);
}

// The six amounts of an event: sideways, up, forward, tilt, turn of the walk's heading, spin.
struct Amounts {
    float side, lift, forward, tilt, turn, spin;
    bool Any() const {
        return side != 0.0f || lift != 0.0f || forward != 0.0f || tilt != 0.0f || turn != 0.0f || spin != 0.0f;
    }
};

// The same axis serves different amounts by mode: ry turns the heading in the walk-through but
// spins the orbit in the other modes, where rz is ignored and turn stays 0. The signs differ too,
// so the caller has to apply the amounts by the same mode.
Amounts AmountsOf(const SiSpwEvent& e, int16_t mode) {
    const float tx = static_cast<float>(e.motion[0]), ty = static_cast<float>(e.motion[1]);
    const float tz = static_cast<float>(e.motion[2]), rx = static_cast<float>(e.motion[3]);
    const float ry = static_cast<float>(e.motion[4]), rz = static_cast<float>(e.motion[5]);
    if (mode == kWalkThrough) {
        Amounts a = {tx * -0.05f, ty * 0.008f, tz * -0.05f, rx * -0.002f, ry * -0.01f, rz * -0.1f};
        // A twist of the cap steps sideways when it is the stronger push.
        if (std::fabs(a.spin) > std::fabs(a.side)) {
            // The spin replaces the sideways push and is not added to it: with tx 100 and rz -80,
            // side is -5 and spin 8, so the step becomes 8.
            a.side = a.spin;
        }
        return a;
    }
    return {tx * 0.1f, ty * (mode == kAerial ? 0.2f : 0.15f), tz * 0.1f, rx * 0.008f, 0.0f, ry * -0.015f};
}

// The z part is negated: 0 degrees gives (1, 0) and 90 degrees gives (0, -1). The orbit part of
// Apply3DMouseMotion works out its own directions without this negation.
void Direction(float degrees, float* dx, float* dz) {
    const float a = degrees * kRadiansPerDegreeF;
    *dx = std::cos(a);
    *dz = -std::sin(a);
}

void SetProgramCursor(int id) {
    if (HCURSOR cursor = ProgramCursor(id)) {
        SetCursor(cursor);
    }
}

void SendFrame(int command) {
    if (HWND frame = FrameWindow()) {
        SendMessageA(frame, WM_COMMAND, command, 0);
    }
}

} // namespace

void SetMouse3DMotionSource(Mouse3DMotionSource source) {
    g_source = source;
}

// The values meet the fields of Mouse3DCamera by position, so the order here must follow the
// struct. EyePosition holds the heading first, then x and z.
Mouse3DCamera TakeMouse3DCamera(const DesignSettings* s) {
    const bool aerial = s->NavigationMode == kAerial;
    return {s->EyePosition[1],
            s->EyePosition[2],
            s->EyePosition[0],
            s->EyeTilt,
            s->CameraTilt,
            aerial ? s->ViewHeading : s->CameraHeading,
            aerial ? s->FlyAroundRadius : s->FlyAroundDistance,
            s->CameraOffset[0],
            s->CameraOffset[1]};
}

// Moves the camera copy first and then stores it over the settings of the mode, so a change made
// elsewhere to those settings between two events is lost. The walk-through elevation has no field
// in the copy and is added to directly.
bool Apply3DMouseMotion(DesignSettings* s, Mouse3DCamera* c, const SiSpwEvent& event) {
    const int16_t mode = s->NavigationMode;
    const Amounts a = AmountsOf(event, mode);
    if (!a.Any()) {
        return false;
    }
    if (mode == kWalkThrough) {
        if (a.tilt != 0.0f) {
            c->walkPitch = Clamped(c->walkPitch + a.tilt, -kWalkPitchLimit, kWalkPitchLimit);
        }
        if (a.turn != 0.0f) {
            // The turn comes before the steps, so they already follow the new heading. An ry of
            // 100 gives a turn of -1 and takes the heading from 90 to 91.
            c->heading = WrapCameraAngle(c->heading - a.turn);
        }
        float dx, dz;
        if (a.forward != 0.0f) {
            // Forward runs at the heading plus 90. At heading 0 a tz of 100 gives forward -5, and
            // eyeZ falls by 5.
            Direction(c->heading + 90.0f, &dx, &dz);
            c->eyeX -= a.forward * dx;
            c->eyeZ -= a.forward * dz;
        }
        if (a.side != 0.0f) {
            Direction(c->heading, &dx, &dz);
            c->eyeX -= a.side * dx;
            c->eyeZ -= a.side * dz;
        }
        // The constructor inverts the plan's marker at the old camera, which erases it, and the
        // destructor draws it at the new one. The object must therefore stand before the first
        // write to the settings and live until after the last.
        CameraMarkerUpdate marker;
        if (a.lift != 0.0f) {
            s->WalkthroughElevation += a.lift;
        }
        s->EyePosition[1] = c->eyeX;
        s->EyePosition[2] = c->eyeZ;
        s->EyePosition[0] = c->heading;
        s->EyeTilt = c->walkPitch;
        return true;
    }
    if (a.tilt != 0.0f) {
        c->pitch = Clamped(c->pitch - a.tilt, kLowestPitch, kHighestPitch);
    }
    if (a.lift != 0.0f) {
        c->distance = Clamped(c->distance + a.lift, kNearest, kFarthest);
    }
    if (a.side != 0.0f || a.forward != 0.0f) {
        // The azimuth is the one from before this event's spin. At azimuth 0 a forward of 10 adds
        // 10 to targetX, and a side of 10 adds 10 to targetZ.
        const float along = c->azimuth * kRadiansPerDegreeF;
        const float across = (c->azimuth + 90.0f) * kRadiansPerDegreeF;
        c->targetX += a.side * std::cos(across) + a.forward * std::cos(along);
        c->targetZ += a.side * std::sin(across) + a.forward * std::sin(along);
        // The target stays over the design.
        c->targetX = Clamped(c->targetX, s->BoundsMinX, s->BoundsMaxX);
        c->targetZ = Clamped(c->targetZ, s->BoundsMinZ, s->BoundsMaxZ);
    }
    if (a.spin != 0.0f) {
        c->azimuth = WrapCameraAngle(c->azimuth + a.spin);
    }
    CameraMarkerUpdate marker;
    s->CameraOffset[0] = c->targetX;
    s->CameraOffset[1] = c->targetZ;
    // The aerial view stores no tilt: the pitch changes only in the camera copy, though the event
    // still counts as a movement.
    if (mode == kAerial) {
        s->ViewHeading = c->azimuth;
        s->FlyAroundRadius = c->distance;
    } else {
        s->CameraTilt = c->pitch;
        s->CameraHeading = c->azimuth;
        s->FlyAroundDistance = c->distance;
    }
    return true;
}

bool Apply3DMousePanZoom(DesignSettings* s, const SiSpwEvent& event) {
    Document* doc = g_App.currentDocument;
    // Adding a half before the cast rounds a positive amount: 26 gives 3 and 4 gives 0, so a light
    // push does not scroll.
    const int panX = static_cast<int>(event.motion[0] * 0.1 + 0.5);
    const int panY = static_cast<int>(event.motion[2] * -0.1 + 0.5);
    const double zoom = event.motion[1] * -0.0001;
    if (zoom != 0.0) {
        const float smallest = GetMinimumZoom(), largest = GetMaximumZoom();
        s->PlanZoom = Clamped(static_cast<float>(s->PlanZoom + zoom), smallest, largest);
        s->PrintZoom = s->PlanZoom;
    }
    HWND plan = PlanViewWindow();
    if (panX != 0 && doc) {
        ScrollPlanViewBy(doc->scrollBars[0], plan, 0, static_cast<int16_t>(panX), 0, false);
    }
    if (panY != 0 && doc) {
        ScrollPlanViewBy(doc->scrollBars[1], plan, 1, static_cast<int16_t>(panY), 0, false);
    }
    // Reports what the event asked for, not what moved: a zoom already at its limit still returns
    // true, and the plan is repainted.
    return zoom != 0.0 || panX != 0 || panY != 0;
}

void Navigate3DWith3DMouse() {
    Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings || !PlanViewWindow() || !View3DWindow() || !FindLayerByName(kFirstFloorName) ||
        !FindLayerByName(kThirdFloorName)) {
        return;
    }
    DesignSettings* s = doc->settings;
    const bool walk = s->NavigationMode == kWalkThrough;
    if (walk) {
        SetProgramCursor(s->ViewOptionC ? kCursorFootCursorRightScroll : kCursorFootCursorRight);
    }
    // The flag stays up for the whole loop and is cleared after it. A return added in between
    // would leave it set.
    g_App.outlineOnlyPass = 1;
    Reset3DView();
    Mouse3DCamera camera = TakeMouse3DCamera(s);
    // The ticks are unsigned, so their differences stay right when GetTickCount wraps to 0.
    DWORD cursorTick = GetTickCount();
    bool second = false;
    SiSpwEvent event = {};
    while (NextMotion(&event)) {
        // The cursor turns its rotor or steps its feet while the device is pushed.
        if (GetTickCount() - cursorTick >= (walk ? kFootStepMs : kRotorStepMs)) {
            cursorTick = GetTickCount();
            second = !second;
            if (walk) {
                SetProgramCursor(second ? kCursorFootCursorLeft : kCursorFootCursorRight);
            } else {
                SetProgramCursor(second ? kCursorChopper2 : kCursorChopper1);
            }
        }
        if (!Apply3DMouseMotion(s, &camera, event)) {
            continue;
        }
        if (g_Scene.backdropShown) {
            UpdateBackdropScroll(s);
        }
        DrawScene3DFast(s);
        DrawSceneStyled(g_Scene.firstRecord);
        SwapBuffers3D();
    }
    if (walk) {
        SetProgramCursor(kCursorFootCursorLeft);
    }
    // Cleared before RedrawWindow, which paints at once, so that this last frame is drawn without
    // the flag.
    g_App.outlineOnlyPass = 0;
    g_App.view3DFrameStale = 1;
    RedrawWindow(View3DWindow(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    ApplyCameraToPathPoints(kCameraHeading | kCameraPitch | kCameraEyeHeight);
}

void PanZoom2DWith3DMouse() {
    Document* doc = g_App.currentDocument;
    // The back buffer and both scroll bars are tested once here and not again for each event.
    if (!doc || !doc->settings || !PlanViewWindow() || !g_App.planBackBufferDC || !View3DWindow() ||
        !doc->scrollBars[0] || !doc->scrollBars[1] || !doc->firstLayer) {
        return;
    }
    SiSpwEvent event = {};
    while (NextMotion(&event)) {
        if (Apply3DMousePanZoom(doc->settings, event)) {
            PaintPlanBackground(nullptr, 1, true);
            FlushPlanBackBuffer();
        }
    }
}

// With a motion event the call does not return until the loop's event source reports something
// other than motion.
void Handle3DMouseEvent(const SiSpwEvent* event) {
    HWND view = View3DWindow();
    if (!event || !g_App.mouse3DDevice || !view) {
        return;
    }
    // Visibility picks the target for both kinds of event: a shown 3D view is flown or reset, a
    // hidden one leaves them to the plan.
    const bool shown = IsWindowVisible(view) != FALSE;
    if (event->type == kSiMotionEvent) {
        if (shown) {
            Navigate3DWith3DMouse();
        } else {
            PanZoom2DWith3DMouse();
        }
    } else if (event->type == kSiButtonEvent && SiButtonPressed(event) == kResetButton) {
        SendFrame(shown ? IDM_3D_RESET_3D_VIEW : IDM_2D_RESET_2D_VIEW);
    }
}
