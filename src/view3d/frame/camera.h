// The camera of the 3D view in its three projections: perspective (walk-through, orbit or aerial
// by the navigation mode), the orthographic side views from four sides, and the orthographic
// elevation view. Private to the frame drawing; each needs the rendering context.
#pragma once

struct DesignSettings;

constexpr double kNearPlane = 1.0;
constexpr double kFarPlane = 40000.0;
constexpr double kOrthoDepth = 30000.0;

// The perspective angle of the current navigation mode (degrees).
float ViewFieldOfView(const DesignSettings* s);

// Multiplies the perspective camera of the navigation mode onto the model-view matrix.
void MultiplyPerspectiveCamera(const DesignSettings* s);

// Loads the projection and model-view of the elevation view, its pan moved by (jx, jy).
void LoadElevationView(const DesignSettings* s, int width, int height, double jx, double jy, bool keepProjection);

// Loads the projection and model-view of side view 1 to 4, its window moved by (dx, dy).
void LoadSideView(const DesignSettings* s, int width, int height, double dx, double dy);

// The ground of the frame set-up or of an antialiasing pass (see the callers).
void DrawGroundForFrame(const DesignSettings* s, bool antialiased);
void DrawGroundForPass(const DesignSettings* s);
