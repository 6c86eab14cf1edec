// The dimension tools of the plan: zero-offset (209, 8241), offset (210), length (211), diameter
// (212), leader (213) and angle (7809) dimensions, drawn by dragging; the offset, length, leader
// and angle tools then follow the cursor in a step of their own until a left click fixes the
// offset, the tail or the angle's rays.
#pragma once
#include <windows.h>

#include <cstdint>

// The point (x, y) turned about (fromX, fromY) to the nearest multiple of 15 degrees (halves
// rounded up), keeping its distance. A point on the origin stays.
void StepTo15Degrees(float fromX, float fromY, float* x, float* y);

// The orientation of an offset dimension between the window points A and B for the mouse at
// (mouseX, mouseY): true when its dimension line runs vertically (kind 141), false when
// horizontally (142). Vertical when A and B share their x, or when the mouse lies further to the
// side of A-B's middle than above or below it and A and B differ in y.
bool OffsetDimensionRunsVertically(float ax, float ay, float bx, float by, float mouseX, float mouseY);

// Which side of the line A-B the offset of an aligned dimension lies on for the point p: true for
// the side at +90 degrees of A-B's direction (the side whose point 100 units out from A is nearer
// p), false for -90. The distance from p to the line goes to *offset.
bool LengthDimensionSide(float ax, float ay, float bx, float by, float px, float py, float* offset);

// A circle shape's diameter: the two diameters (first to third point, second to fourth) rounded
// half up must be equal (an oval gives false). The centre (middle of the first and third point)
// and the first diameter are written on success. Needs at least four points.
bool CircleShapeDiameter(const float* xs, const float* ys, int32_t count, float* centreX, float* centreY,
                         float* diameter);

// The sweep from compass angle `start` to compass angle `end`, brought into -180 to 180.
int32_t AngleDimensionSweep(int32_t start, int32_t end);

// The handlers, phase 1 press, 2 drag sample, 3 release; (x, height, y) is the snapped point and
// the press record (plan/tools/tool_track.h) holds the rest. Each use makes at most one dimension on
// the current floor; the drag loop stores the undo step.
void DimensionTool(int32_t windowX, int32_t windowY, float x, float height, float y, int16_t phase);
void LengthDimensionTool(float x, float height, float y, int16_t phase);
void DiameterDimensionTool(float x, float height, float y, int16_t phase);
void LeaderDimensionTool(float x, float height, float y, int16_t phase);
void AngleDimensionTool(float x, float height, float y, int16_t phase);

// One step that follows the cursor until a left click: each time the cursor moves (or TAB changes
// the snap mode, or with `followKeys` Shift or Ctrl changes) the feedback frame is restored, the
// cursor snapped, the view scrolled when the cursor leaves it, `draw` called with the snapped
// point (x, height, y) and the cursor (window units), the snap mark drawn and the frame shown.
// TAB cycles the snap mode; other keys and presses are ignored. The last snapped point goes to
// `point` and the cursor to `mouse`; the feedback is erased at the end.
using ModalStepDrawer = void (*)(void* context, const float* point, POINT mouse);
void RunModalToolStep(HWND view, ModalStepDrawer draw, void* context, bool followKeys, float* point, POINT* mouse);
