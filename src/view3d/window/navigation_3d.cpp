// The camera drags of the 3D view and its wheel. The loops poll the mouse and keys without
// dispatching messages, so nothing else repaints while the user drags; each change of the camera
// is shown with the fast frame, and the plan's camera marker follows by inversion.
#include "view3d/window/navigation_3d.h"

#include <cmath>
#include <cstdlib>

#include "core/app/app_state.h"
#include "core/geometry/angles.h"
#include "core/ids/cursor_ids.h"
#include "core/needs/needs_exchange.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/settings/design_settings.h"
#include "plan/view/plan_grid.h"
#include "view3d/frame/interactive_frame.h"
#include "view3d/scene/scene_state.h"
#include "view3d/scene/scene_upkeep.h"
#include "view3d/window/elevation_mouse.h"

namespace {

constexpr int16_t kWalkThrough = 1;
constexpr int16_t kFlyAround = 2;
constexpr int16_t kAerial = 3;
constexpr float kLargestDistance = 50000.0f;
constexpr float kWalkPitchLimit = 35.0f;
constexpr DWORD kFootStepMs = 500;
constexpr DWORD kRotorStepMs = 150;
constexpr DWORD kWheelQuietMs = 500;

// How fast the camera moves at a movement speed (6 slowest to 10 fastest; any other value has a
// row of its own).
struct SpeedRow {
    float walkBase;
    float walkAcceleration;
    float flyDivisor;       // degrees per pixel are 1 / this
    int flySmoothing;       // the reference point follows the cursor by 1 / this of the way a pass
    float keyStep;          // orbit-target step of an arrow key
    float tiltStep;         // walk-through tilt of a wheel notch
    float altitudeStep;     // aerial altitude of a wheel notch
    float walkKeyDivisor;
};

const SpeedRow kSpeedRows[5] = {
    {0.5f, 0.01f, 10.0f, 10, 0.5f, 0.5f, 24.0f, 1.0f},
    {1.0f, 0.05f, 6.0f, 6, 1.0f, 1.0f, 36.0f, 1.0f},
    {6.0f, 0.25f, 3.0f, 2, 2.0f, 1.0f, 48.0f, 1.0f},
    {8.0f, 0.5f, 3.0f, 1, 3.0f, 1.5f, 60.0f, 1.0f},
    {10.0f, 1.0f, 3.0f, 1, 4.0f, 2.0f, 72.0f, 1.0f},
};
const SpeedRow kOtherSpeed = {1.0f, 0.0001f, 3.0f, 3, 0.5f, 1.0f, 48.0f, 3.0f};

const SpeedRow& SpeedOf(const DesignSettings* s) {
    const int speed = s->MovementSpeed;
    return speed >= 6 && speed <= 10 ? kSpeedRows[speed - 6] : kOtherSpeed;
}

// ---- The devices, or what a test scripted -------------------------------------------------------

bool DeviceButtonsDown() {
    return GetMouseButtonState();
}

bool DeviceRightHeld() {
    return IsRightButtonHeld();
}

void DeviceCursor(POINT* client) {
    GetCursorPos(client);
    if (View3DWindow()) {
        ScreenToClient(View3DWindow(), client);
    }
}

bool DeviceKeyDown(int key) {
    return (GetAsyncKeyState(key) & 0x8000) != 0;
}

DWORD DeviceTicks() {
    return GetTickCount();
}

const NavigationInput kDevices = {DeviceButtonsDown, DeviceRightHeld, DeviceCursor, DeviceKeyDown, DeviceTicks,
                                  kWheelQuietMs, 0};
NavigationInput g_input = kDevices;

// ---- Shared steps ---------------------------------------------------------------------------------

DesignSettings* NavigationSettings() {
    Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings || !PlanViewWindow() || !View3DWindow()) {
        return nullptr;
    }
    if (!FindLayerByName(kFirstFloorName) || !FindLayerByName(kThirdFloorName)) {
        return nullptr;
    }
    return doc->settings;
}

// How far a mouse move of m pixels carries: 1, 2 or 3 times.
int MoveFactor(int m) {
    return m < 2 ? 1 : (m < 5 ? 2 : 3);
}

// The pixels of sideways movement that turn the walk-through heading by one degree.
int TurnDivisor(int m) {
    return m < 2 ? 7 : (m < 4 ? 6 : 5);
}

// dir(a) = (cos a, -sin a) in the plan's (x, z).
void Direction(float degrees, float* dx, float* dz) {
    const float a = degrees * kRadiansPerDegreeF;
    *dx = std::cos(a);
    *dz = -std::sin(a);
}

void DrawFastFrame(DesignSettings* s) {
    DrawScene3DFast(s);
    DrawSceneStyled(g_Scene.firstRecord);
    SwapBuffers3D();
}

void SetProgramCursor(int id) {
    if (HCURSOR cursor = ProgramCursor(id)) {
        SetCursor(cursor);
    }
}

// The common start of the drags and the wheel: the interaction flag, and a fresh fast frame.
void BeginInteraction() {
    g_App.outlineOnlyPass = 1;
    Reset3DView();
}

// The common end: the plan shows the new camera and one full-quality frame follows.
void EndInteraction() {
    g_App.outlineOnlyPass = 0;
    RedrawDesignViews();
    g_App.view3DFrameStale = 1;
    if (View3DWindow()) {
        RedrawWindow(View3DWindow(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
}

// Loops while a button is down, within the scripted time limit when there is one.
class DragLoop {
public:
    DragLoop() : start_(g_input.ticks()) {}
    bool Continues() const {
        if (g_input.dragTimeoutMs && g_input.ticks() - start_ > g_input.dragTimeoutMs) {
            return false;
        }
        return g_input.buttonsDown();
    }

private:
    DWORD start_;
};

// The fly-around drag: sideways turns the camera around the target, up and down tilt it (with the
// right button: nearer and farther). The cursor is followed through a reference point that closes
// in on it by a part of the way each pass, which smooths the motion.
void FlyAroundDrag() {
    DesignSettings* s = g_App.currentDocument->settings;
    const SpeedRow& speed = SpeedOf(s);
    float pitch = s->CameraTilt, azimuth = s->CameraHeading;
    POINT reference;
    g_input.cursor(&reference);
    POINT smoothed = reference;
    DWORD rotorTick = g_input.ticks();
    bool rotor = false;
    SetProgramCursor(kCursorChopper1);
    for (DragLoop loop; loop.Continues();) {
        MoveOrbitTargetByKeys();
        const bool right = g_input.rightHeld();
        if (g_input.ticks() - rotorTick >= kRotorStepMs) {
            rotorTick = g_input.ticks();
            rotor = !rotor;
            SetProgramCursor(rotor ? kCursorChopper2 : kCursorChopper1);
        }
        POINT at;
        g_input.cursor(&at);
        if (at.x == smoothed.x && at.y == smoothed.y) {
            continue;
        }
        smoothed.x = reference.x + (at.x - reference.x) / speed.flySmoothing;
        smoothed.y = reference.y + (at.y - reference.y) / speed.flySmoothing;
        const int dx = smoothed.x - reference.x, dy = smoothed.y - reference.y;
        bool changed = false;
        if (dy != 0) {
            if (right) {
                CameraMarkerUpdate marker;
                const float distance = s->FlyAroundDistance + (float)(dy * MoveFactor(std::abs(dy)));
                s->FlyAroundDistance = distance > kLargestDistance ? kLargestDistance : distance;
            } else {
                const float highest = s->FoldariMode ? 90.0f : 25.0f;
                pitch += dy / speed.flyDivisor;
                pitch = pitch < 5.0f ? 5.0f : (pitch > highest ? highest : pitch);
            }
            changed = true;
        }
        if (dx != 0 && !right) {
            azimuth = WrapCameraAngle(azimuth + dx / speed.flyDivisor);
            changed = true;
        }
        if (changed) {
            {
                CameraMarkerUpdate marker;
                s->CameraTilt = pitch;
                s->CameraHeading = azimuth;
            }
            if (g_Scene.backdropShown) {
                UpdateBackdropScroll(s);
            }
            DrawFastFrame(s);
        }
        reference = smoothed;
    }
}

void MoveOrbitTarget(DesignSettings* s, float along, float degrees) {
    const float a = degrees * kRadiansPerDegreeF;
    CameraMarkerUpdate marker;
    s->CameraOffset[0] += along * std::cos(a);
    s->CameraOffset[1] += along * std::sin(a);
}

} // namespace

float WrapCameraAngle(float angle) {
    if (angle < 0.0f) {
        return angle + 360.0f;
    }
    if (angle > 359.0f) {
        return angle - 360.0f;
    }
    return angle;
}

CameraMarkerUpdate::CameraMarkerUpdate() : dc_(PlanViewWindow() ? GetDC(PlanViewWindow()) : nullptr) {
    if (dc_) {
        DrawXorFeedback(dc_);
    }
}

CameraMarkerUpdate::~CameraMarkerUpdate() {
    if (dc_) {
        DrawXorFeedback(dc_);
        ReleaseDC(PlanViewWindow(), dc_);
    }
}

void SetNavigationInput(const NavigationInput* input) {
    g_input = input ? *input : kDevices;
}

NavigationInput DeviceNavigationInput() {
    return kDevices;
}

void Start3DNavigationDrag() {
    DesignSettings* s = NavigationSettings();
    if (!s) {
        return;
    }
    BeginInteraction();
    if (s->NavigationMode == kAerial) {
        AerialDrag();
    } else {
        s->ViewOptionC = 1;
        if (s->NavigationMode == kFlyAround) {
            FlyAroundDrag();
        } else {
            WalkThroughDrag();
        }
    }
    EndInteraction();
    if (s->NavigationMode != kAerial && s->NavigationMode != kFlyAround) {
        SetProgramCursor(kCursorFootCursorLeft);
        // Selected animation keys take the walk's new heading and eye height: a path is set up by
        // standing at a key and looking around.
        ApplyCameraToPathPoints(kCameraHeading | kCameraEyeHeight);
    }
}

void WalkThroughDrag() {
    DesignSettings* s = NavigationSettings();
    if (!s) {
        return;
    }
    const SpeedRow& speed = SpeedOf(s);
    float x = s->EyePosition[1], z = s->EyePosition[2];
    float heading = s->EyePosition[0];
    const float startHeading = heading;
    float acceleration = 0.0f;
    POINT anchor;
    g_input.cursor(&anchor);
    bool rightBefore = false, turned = false, leftFoot = false;
    DWORD footTick = g_input.ticks();
    SetProgramCursor(kCursorFootCursorRight);
    for (DragLoop loop; loop.Continues();) {
        if (g_input.ticks() - footTick >= kFootStepMs) {
            footTick = g_input.ticks();
            leftFoot = !leftFoot;
            SetProgramCursor(leftFoot ? kCursorFootCursorLeft : kCursorFootCursorRight);
        }
        acceleration += speed.walkAcceleration;
        const bool right = g_input.rightHeld();
        POINT at;
        g_input.cursor(&at);
        if (rightBefore && !right) {
            // Letting go of the right button starts the turn afresh from where the cursor is.
            anchor = at;
        }
        rightBefore = right;
        bool acted = false;

        // Arrow keys step; several may act in one pass. Holding one accelerates.
        const float step = speed.walkBase + acceleration;
        struct KeyStep {
            int key;
            float sign;       // + moves along the direction, - against it
            float turn;       // degrees from the heading
        };
        static const KeyStep kKeys[4] = {
            {VK_LEFT, 1.0f, -180.0f}, {VK_RIGHT, 1.0f, 0.0f}, {VK_UP, 1.0f, 90.0f}, {VK_DOWN, -1.0f, 90.0f}};
        for (const KeyStep& k : kKeys) {
            if (!g_input.keyDown(k.key)) {
                continue;
            }
            float dx, dz;
            Direction(heading + k.turn, &dx, &dz);
            const float along = k.sign * step / speed.walkKeyDivisor;
            x += along * dx;
            z += along * dz;
            if (right && (k.key == VK_UP || k.key == VK_DOWN)) {
                // With the right button the step reaches further, the less the view is tilted.
                const float ex = x - s->EyePosition[1], ez = z - s->EyePosition[2];
                const float further = std::sqrt(ex * ex + ez * ez) *
                                      std::fabs(std::cos(2.0f * s->EyeTilt * kRadiansPerDegreeF));
                Direction(heading + 90.0f, &dx, &dz);
                x += k.sign * further * dx;
                z += k.sign * further * dz;
            }
            acted = true;
        }

        if (at.x != anchor.x && !right) {
            const int dx = at.x - anchor.x;
            heading = WrapCameraAngle(startHeading - (float)dx / TurnDivisor(std::abs(dx)));
            CameraMarkerUpdate marker;
            s->EyePosition[0] = heading;
            turned = acted = true;
        }
        if (at.y != anchor.y) {
            const int dy = at.y - anchor.y;
            const float moved = (float)(dy * MoveFactor(std::abs(dy)));
            if (right) {
                CameraMarkerUpdate marker;
                s->WalkthroughElevation -= moved;
            } else {
                float dx, dz;
                Direction(heading + 90.0f, &dx, &dz);
                x -= moved * dx;
                z -= moved * dz;
            }
            anchor.y = at.y;
            acted = true;
        }
        if (acted) {
            {
                CameraMarkerUpdate marker;
                s->EyePosition[1] = x;
                s->EyePosition[2] = z;
            }
            if (turned && g_Scene.backdropShown) {
                UpdateBackdropScroll(s);
            }
            DrawFastFrame(s);
        } else {
            acceleration = 0.0f;
        }
        FlushKeyMessages();
    }
}

void AerialDrag() {
    DesignSettings* s = NavigationSettings();
    if (!s) {
        return;
    }
    POINT last;
    g_input.cursor(&last);
    for (DragLoop loop; loop.Continues();) {
        SetProgramCursor(kCursorAerialscroll1);
        MoveOrbitTargetByKeys();
        const bool right = g_input.rightHeld();
        POINT at;
        g_input.cursor(&at);
        bool changed = false;
        const int dx = at.x - last.x;
        const int sideways = dx * MoveFactor(std::abs(dx));
        if (sideways != 0) {
            if (right) {
                CameraMarkerUpdate marker;
                s->ViewHeading = WrapCameraAngle(s->ViewHeading + dx / 2.0f);
            } else {
                MoveOrbitTarget(s, (float)sideways, s->ViewHeading - 90.0f);
            }
            changed = true;
        }
        last.x = at.x;
        const int dy = at.y - last.y;
        const int forward = dy * MoveFactor(std::abs(dy));
        if (forward != 0 && !right) {
            MoveOrbitTarget(s, (float)forward, s->ViewHeading);
            changed = true;
        }
        last.y = at.y;
        if (changed) {
            DrawFastFrame(s);
        }
        FlushKeyMessages();
    }
}

void MoveOrbitTargetByKeys() {
    DesignSettings* s = NavigationSettings();
    if (!s || (s->NavigationMode != kFlyAround && s->NavigationMode != kAerial)) {
        return;
    }
    const float step = SpeedOf(s).keyStep;
    const float a = s->NavigationMode == kFlyAround ? s->CameraHeading : s->ViewHeading;
    bool moved = false;
    if (g_input.keyDown(VK_UP)) {
        MoveOrbitTarget(s, step, a);
        moved = true;
    }
    if (g_input.keyDown(VK_DOWN)) {
        MoveOrbitTarget(s, -step, a);
        moved = true;
    }
    if (g_input.keyDown(VK_LEFT)) {
        MoveOrbitTarget(s, step, a - 90.0f);
        moved = true;
    }
    if (g_input.keyDown(VK_RIGHT)) {
        MoveOrbitTarget(s, step, a + 90.0f);
        moved = true;
    }
    if (moved) {
        if (g_Scene.backdropShown && s->NavigationMode == kFlyAround) {
            UpdateBackdropScroll(s);
        }
        DrawFastFrame(s);
        FlushKeyMessages();
    }
}

namespace {

// One wheel amount in the walk-through (tilt) or the aerial view (altitude).
void ApplyWheel(DesignSettings* s, int delta) {
    const SpeedRow& speed = SpeedOf(s);
    CameraMarkerUpdate marker;
    if (s->NavigationMode == kWalkThrough) {
        const float pitch = s->EyeTilt + (delta < 0 ? -speed.tiltStep : speed.tiltStep);
        s->EyeTilt = pitch < -kWalkPitchLimit ? -kWalkPitchLimit : (pitch > kWalkPitchLimit ? kWalkPitchLimit : pitch);
    } else {
        const float altitude = s->FlyAroundRadius + (delta < 0 ? speed.altitudeStep : -speed.altitudeStep);
        s->FlyAroundRadius = altitude > kLargestDistance ? kLargestDistance : altitude;
    }
}

} // namespace

void Handle3DMouseWheel(int16_t delta) {
    DesignSettings* s = NavigationSettings();
    if (s && s->ElevationViewShown) {
        // The elevation zooms about the point under the cursor, which comes to the middle.
        HWND view = View3DWindow();
        if (!view) {
            return;
        }
        POINT cursor;
        GetCursorPos(&cursor);
        ScreenToClient(view, &cursor);
        RECT client;
        GetClientRect(view, &client);
        WheelZoomElevation(delta, cursor.x, cursor.y, client.right, client.bottom);
        g_App.view3DFrameStale = 1;
        RedrawWindow(view, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        return;
    }
    if (!s || (s->NavigationMode != kWalkThrough && s->NavigationMode != kAerial)) {
        return;
    }
    BeginInteraction();
    int amount = delta;
    for (;;) {
        ApplyWheel(s, amount);
        DrawFastFrame(s);
        // Notches that follow within the quiet time belong to this turn of the wheel; those
        // already queued together count as one.
        bool more = false;
        for (DWORD quietStart = g_input.ticks();;) {
            MSG msg;
            int taken = 0;
            while (PeekMessageA(&msg, nullptr, WM_MOUSEWHEEL, WM_MOUSEWHEEL, PM_REMOVE)) {
                amount = (short)HIWORD(msg.wParam);
                taken++;
            }
            if (taken) {
                more = true;
                break;
            }
            if (g_input.ticks() - quietStart >= g_input.wheelQuietMs) {
                break;
            }
            Sleep(10);
        }
        if (!more) {
            break;
        }
    }
    MSG msg;
    while (PeekMessageA(&msg, nullptr, WM_MOUSEWHEEL, WM_MOUSEWHEEL, PM_REMOVE)) {
    }
    EndInteraction();
    if (s->NavigationMode == kWalkThrough) {
        // The aerial altitude is no part of a key; the walk's tilt is.
        ApplyCameraToPathPoints(kCameraPitch);
    }
}
