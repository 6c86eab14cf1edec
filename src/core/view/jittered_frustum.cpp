// The jittered perspective of the OpenGL view's accumulation passes.
#include "core/view/view_projection.h"

#include <windows.h>

#include <GL/gl.h>

#include <cmath>

#include "core/needs/needs_scene.h"

// Turns a vertical field of view in degrees into a symmetric frustum, then shifts it by a
// sub-pixel offset for antialiasing and an eye offset for depth of field. The frustum shift and
// the opposite modelview translation cancel at the distance focus, so points there stay put
// between passes while nearer and farther ones spread. It needs a current OpenGL context, replaces
// both matrices and leaves modelview mode selected.
void JitteredPerspective(double fieldOfView, double aspect, double nearPlane, double farPlane, double pixelJitterX,
                         double pixelJitterY, double eyeJitterX, double eyeJitterY, double focus) {
    double half = fieldOfView * 3.14159265358979323846 / 180.0 / 2.0;
    double top = nearPlane / (std::cos(half) / std::sin(half));
    double right = top * aspect;
    JitteredFrustum(-right, right, -top, top, nearPlane, farPlane, pixelJitterX, pixelJitterY, eyeJitterX,
                    eyeJitterY, focus);
}

void JitteredFrustum(double left, double right, double bottom, double top, double nearPlane, double farPlane,
                     double pixelJitterX, double pixelJitterY, double eyeJitterX, double eyeJitterY, double focus) {
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    // An empty viewport or a zero focus would divide by zero; that part of the shift is then 0.
    double pixelX = viewport[2] > 0 ? pixelJitterX * (right - left) / viewport[2] : 0.0;
    // Converts pixels to near-plane units: half a pixel in a viewport 800 high with a frustum 2
    // high is 0.00125.
    double pixelY = viewport[3] > 0 ? pixelJitterY * (top - bottom) / viewport[3] : 0.0;
    double eyeX = focus != 0.0 ? eyeJitterX * nearPlane / focus : 0.0;
    double eyeY = focus != 0.0 ? eyeJitterY * nearPlane / focus : 0.0;
    double dx = -(pixelX + eyeX);
    double dy = -(pixelY + eyeY);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Opposite edges move by the same amount, so the frustum shifts without changing size.
    glFrustum(left + dx, right + dx, bottom + dy, top + dy, nearPlane, farPlane);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslated(-eyeJitterX, -eyeJitterY, 0.0);
    SetCameraForPass(1.0, 1.0, 1.0, 1.0, 1.0);
}
