// Walking, flying and looking down on the design in the 3D view with the mouse, the arrow keys and
// the wheel. The camera lives in the design's settings, so it is saved with the design and shown
// in the plan as the camera marker; the drags redraw the view with the fast frame after every
// change and ask for one full-quality frame when the buttons are released.
#pragma once
#include <windows.h>

#include <cstdint>

// Where the drags read the mouse, the keys and the clock. The program reads the devices; tests
// install scripted readings so that a drag runs without real input.
struct NavigationInput {
    bool (*buttonsDown)();          // any of the left, right or middle buttons is down
    bool (*rightHeld)();            // the right button is down (pending right presses are dropped)
    void (*cursor)(POINT* client);  // the cursor in the 3D window's client pixels
    bool (*keyDown)(int virtualKey);
    DWORD (*ticks)();
    DWORD wheelQuietMs;             // the wheel handler ends after this long without a new notch
    DWORD dragTimeoutMs;            // 0: a drag runs until the buttons are up; else it ends after this
};

// Installs readings for the drags and the wheel; null puts the devices back.
void SetNavigationInput(const NavigationInput* input);
// The readings of the devices (a test may take them with a time limit of its own).
NavigationInput DeviceNavigationInput();

// A press in the 3D view that no pick, eye-dropper or elevation tool took: runs the drag of the
// design's navigation mode until every mouse button is up (the caller captures the mouse around
// it), then draws one full-quality frame. Nothing without a design, its settings, a plan view, a
// 3D view, or the layers "First Floor" and "Third Floor".
void Start3DNavigationDrag();

// The walk-through drag: sideways turns the heading by the distance from the press, up and down
// walk forward and back (with the right button: raise and lower the eye); arrow keys step.
void WalkThroughDrag();

// The aerial drag: pans the target under the camera (with the right button: turns the view).
void AerialDrag();

// Moves the orbit target of the fly-around and aerial cameras one key step for each arrow key held
// and draws a fast frame when it moved; nothing in walk-through.
void MoveOrbitTargetByKeys();

// One wheel amount (120 a notch, negative towards the user) over the 3D view: tilts the
// walk-through view, changes the aerial altitude or zooms the elevation view; then takes the
// notches that follow within the quiet time and draws one full-quality frame at the end. Nothing
// in fly-around.
void Handle3DMouseWheel(int16_t delta);

// Headings and azimuths wrap once per change: below 0 add 360, above 359 take 360 away.
float WrapCameraAngle(float angle);

// Writes camera fields between two drawings of the plan's camera marker, so that the marker moves
// with them: the marker is inverted away when the scope opens and drawn at the new camera when it
// closes. Without a plan view the fields are written all the same.
class CameraMarkerUpdate {
public:
    CameraMarkerUpdate();
    ~CameraMarkerUpdate();
    CameraMarkerUpdate(const CameraMarkerUpdate&) = delete;
    CameraMarkerUpdate& operator=(const CameraMarkerUpdate&) = delete;

private:
    HDC dc_;
};
