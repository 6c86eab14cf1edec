// The one parallel projection through which the plan, the elevation views and the 3D-cursor and
// snap code draw and pick 3D points: a tilt (pitch) and a turn (yaw) about an eye point, with an
// optional perspective divide; its inverse; the working plane of a view; and the jittered
// perspective of the OpenGL view's accumulation passes.
// Design points are (x, height, y); view points (horizontal, vertical, depth).
#pragma once
#include <cstdint>

// The design settings' ViewPlane: the plane a view shows and places window points in.
constexpr int16_t kFrontViewPlane = 1;  // upright, x and height
constexpr int16_t kPlanViewPlane = 2;   // level, x and y
constexpr int16_t kSideViewPlane = 3;   // upright, y and height

struct ViewProjection {
    float Pitch;              // degrees: 90 looks straight down, 0 horizontally
    float Yaw;                // degrees about the vertical axis
    float CosPitch, SinPitch, CosYaw, SinYaw;  // filled by SetupViewRotation
    float EyeX, EyeHeight, EyeY;               // the eye point the projection subtracts
    float EyeDistance;        // distance of the perspective divide
    uint8_t Perspective;      // perspective on
    float PerspectiveScale;   // factor on points and eye point while Perspective is on
    float WorkingPlane[4];    // A, B, C, D of A x + B y + C z = D in view space
};

// Shared by all views; callers set Pitch, Yaw and Perspective before they draw or pick in a view
// and then call SetupViewRotation. Starts as the plan seen from above.
extern ViewProjection g_ViewProjection;

// The start values: pitch 90, yaw 0, eye (0, -96, 0), eye distance 600, perspective off with
// scale 6, working plane (1, 1, 1, 1), and the cosines and sines of the angles.
ViewProjection InitialViewProjection();

// Fills the cosines and sines of pitch and yaw (degrees) and, with a current design, the working
// plane of its ViewPlane in g_ViewProjection. Nothing unless the four outputs are given.
void SetupViewRotation(float pitch, float yaw, float* cosPitch, float* sinPitch, float* cosYaw, float* sinYaw,
                       bool perspective);

// A design point to view space in place, and back. Nothing unless all three are given.
void WorldToView(float* x, float* height, float* y, float cosPitch, float sinPitch, float cosYaw, float sinYaw,
                 float eyeX, float eyeHeight, float eyeY);
void ViewToWorld(float* x, float* height, float* y, float cosPitch, float sinPitch, float cosYaw, float sinYaw,
                 float eyeX, float eyeHeight, float eyeY);

// WorldToView, first multiplying the point (not the eye) by the plan zoom when `scale` is set.
void ProjectPoint(float* x, float* height, float* y, float cosPitch, float sinPitch, float cosYaw, float sinYaw,
                  float eyeX, float eyeHeight, float eyeY, bool scale);

// Both points (x, height, y each) through ProjectPoint with g_ViewProjection and the zoom, then
// the perspective divide with its eye distance when `perspective` is set.
void ProjectSegment(float* first, float* second, bool perspective);

// Perspective division: adds the offsets, then divides by w = 1 - depth / eyeDistance (0.0001
// in place of an exact 0). PerspectiveScale is its inverse. Nothing unless all three are given.
void PerspectiveDivide(float* x, float* y, float* z, float eyeDistance, float dx, float dy, float dz);
void PerspectiveScale(float* x, float* y, float* z, float eyeDistance, float ox, float oy, float oz);

// The plane A x + B y + C z = D through three points: the normal (P2 - P1) x (P3 - P1).
// Nothing unless all four outputs are given.
void PlaneFromPoints(float x1, float y1, float z1, float x2, float y2, float z2, float x3, float y3, float z3,
                     float* a, float* b, float* c, float* d);
// z of the plane at (x, y): (D - (A x + B y)) / C, undivided when C is 0.
float PlaneSolveZ(float x, float y, float a, float b, float c, float d);

// The view depth under a view point of the current view plane placed at `level` (display units);
// 0 without a current design with settings.
float PlaneDepthAtViewPoint(float viewX, float viewY, float level);

// Loads the OpenGL projection of one accumulation pass: the frustum of the field of view (degrees)
// shifted by a sub-pixel jitter of the current viewport and an eye offset focused at `focus`;
// resets the model-view matrix to the eye offset and sets the camera for the pass. Needs a
// current OpenGL context.
void JitteredPerspective(double fieldOfView, double aspect, double nearPlane, double farPlane, double pixelJitterX,
                         double pixelJitterY, double eyeJitterX, double eyeJitterY, double focus);
void JitteredFrustum(double left, double right, double bottom, double top, double nearPlane, double farPlane,
                     double pixelJitterX, double pixelJitterY, double eyeJitterX, double eyeJitterY, double focus);

// The menu command of the view's direction: 5149 for the top view, 5151 to 5154 for the left,
// right, front and back views, 5179, 5155 and 5162 for the other projections; 0 without a design
// with settings or for a perspective of another factor.
int GetViewDirectionCommand();
