// Flying the 3D camera with a six-axis 3D mouse, or panning and zooming the plan with it while the
// 3D view is hidden. The message loop hands every device event to Handle3DMouseEvent; a motion
// event starts a loop that takes the device's following motion events until it reports something
// else or a key goes down. The event that started a loop is not applied itself.
#pragma once
#include <cstdint>

struct DesignSettings;
struct SiSpwEvent;

// The camera the motion loop of the 3D view works on, taken from the settings when it starts.
struct Mouse3DCamera {
    float eyeX, eyeZ, heading, walkPitch;   // walk-through
    float pitch, azimuth, distance;         // fly-around; the aerial view's azimuth and altitude
    float targetX, targetZ;                 // the orbit target
};
Mouse3DCamera TakeMouse3DCamera(const DesignSettings* settings);

// One motion event on the camera of the design's navigation mode: the camera's fields are written
// back (the plan's camera marker follows). False when every amount of the event was 0.
bool Apply3DMouseMotion(DesignSettings* settings, Mouse3DCamera* camera, const SiSpwEvent& event);

// One motion event on the plan while the 3D view is hidden: TY zooms (the top view's zoom follows),
// TX and TZ scroll. False when it neither zoomed nor scrolled.
bool Apply3DMousePanZoom(DesignSettings* settings, const SiSpwEvent& event);

// The two motion loops.
void Navigate3DWith3DMouse();
void PanZoom2DWith3DMouse();

// Where the motion loops take their next event: true with a motion event. Null puts back the
// message loop's poll of the device (tests give scripted events).
using Mouse3DMotionSource = bool (*)(SiSpwEvent* event);
void SetMouse3DMotionSource(Mouse3DMotionSource source);
