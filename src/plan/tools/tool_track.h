// The state of the current plan press that the tool phases, the handlers, the snapping and the
// selection feedback share: the press record ToolTrack with its points, angles and modifier
// bookkeeping, the press's hit record, and the flags of the drag loop. User-interface thread only.
// Whether the press drags is g_App.toolDragging (the selection reads it); the press's modifier
// word is g_ToolModifiers (plan/tools/tool_modifiers.h).
#pragma once
#include <cstdint>

#include "plan/selection/hit_testing.h"

// The application-wide record of the current tool press. pressPoint, currentPoint, pivot,
// startAngle and currentAngle lie together in this order: the select, resize and rotate handlers
// copy them as one block (PressGeometry).
struct ToolTrack {
    int32_t pressWindowPoint[2];   // window point of the press, logical units
    int32_t releaseWindowPoint[2]; // window point given to the release phase
    float startPoint[3];           // snapped point of the press (x, height, y); multi-point tools move it
    float pressPoint[3];           // copy of the start point taken at the press; never moved
    float currentPoint[3];         // point of the latest phase
    float pivot[2];                // centre of the pressed object's extent; 0, 0 when nothing was hit
    float startAngle, currentAngle;// radians from the pivot to the press point and to the latest point
    float endPoint[3];             // snapped point of the release
    uint16_t previousModifiers;    // the modifier word before the latest drag sample
    uint8_t moved;                 // a drag sample changed the point during this press
    uint8_t firstSamplePending;    // set at the press, cleared by the first drag sample
    uint8_t autoScrolled;          // the previous drag sample scrolled the view
};
extern ToolTrack g_ToolTrack;

// The block of ToolTrack the select, resize and rotate handlers copy whole at each phase.
struct PressGeometry {
    float pressPoint[3];
    float currentPoint[3];
    float pivot[2];
    float startAngle, currentAngle;
};
PressGeometry CopyPressGeometry();

// The hit record of the current press, copied from the press's own record just before the drag
// loop starts; the phases read it and the wall tools' snapping refreshes it during a drag.
extern HitRecord g_PressHit;
// TAB may cycle the snap mode: set while no press runs and around the drag loop's TAB check.
extern uint8_t g_TabCyclingEnabled;
// The tool drag loop runs.
extern uint8_t g_DragLoopActive;
// The anchor of the last angle-step rule (x, height, y): the wall snap and the select tool's
// alignment measure from it.
extern float g_AngleAnchor[3];

// What else the press handling, the phases and the handlers share.
struct ToolPressState {
    float selectionBox[4];         // 2D box of the selection at the press (top, left, bottom, right)
    float selectionExtent[6];      // 3D extent of the selection at the press
    uint8_t cameraMarkerDragActive;// the 3D camera marker of the plan is being dragged
    uint8_t perpendicularSnap;     // the wall tool chains a wall: snapping runs in perpendicular mode
    uint8_t restoreToolPending;    // a handler asks that restoreToolId be current after the drag
    int16_t restoreToolId;
    uint8_t filletApplied;         // a fillet or chamfer was made during the press
    uint8_t threeDToolMode;        // one of the 3D view's tools is chosen
    uint8_t invertedFillet;        // the fillet being made is an inverted one
    uint8_t deckTraceActive;       // the custom deck wall trace traces walls
    int16_t topographyShapeTool;   // shape sub-tool (7700 to 7707) of the Topography tool
    int32_t selectedObjectCount;   // selected objects as the property panel last counted them
    int16_t dragRoofShape;         // roof shape code 1 to 7 the drag roof tool draws
    uint8_t nothingMade;           // the tool's use ended without a change: no undo step is stored
};
extern ToolPressState g_ToolPress;

// The pivot-relative angle of a plan point (x, y) as the phases record it.
float AngleFromPivot(float x, float y);
