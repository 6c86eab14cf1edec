// The working state of one final-quality frame, shared by its driver, the fixture lights and the
// sun map: the frame's buffers (W·H pixels, row 0 at the bottom as glReadPixels gives them), the
// camera and light views' matrices, the display list the light views replay, the progress count
// and the light views' flags. Valid from the start of FinalRender to its end; user-interface
// thread only.
#pragma once
#include <windows.h>

#include <GL/gl.h>

#include <cstdint>

// The matrices and viewport of one view, as gluProject and gluUnProject take them, with their
// product and its inverse made once when read, so that the per-pixel loops project a point with
// one matrix product instead of a product and an inversion per call.
struct ViewMatrices {
    GLint viewport[4];
    GLdouble model[16];
    GLdouble projection[16];
    GLdouble combined[16];
    GLdouble inverse[16];
    bool invertible;

    // Reads the current view's viewport and matrices.
    void Read();
    // Window coordinates (x, y, depth) of a world point, as gluProject gives them; false when the
    // point lies in the eye's plane.
    bool Project(double x, double y, double z, double out[3]) const;
    // The world point at window (x, y) and depth, as gluUnProject gives it.
    bool UnProject(double x, double y, double depth, double out[3]) const;
};

struct FinalFrameState {
    int32_t width, height;        // of the camera viewport when the frame started
    uint8_t* mask;                // RGB: the scene plain white on white
    uint8_t* base;                // RGB: at the design's brightness; becomes the picture
    uint8_t* bright;              // RGB: at brightness 2.5
    float* cameraDepth;
    float* lightDepth;
    float* lightIntensity;        // 0..1, the light each pixel gets
    float* sampleSum;             // soft samples of one light
    float* ringSum;               // ring views of one ring light
    float* sunFactor;             // the sun's share per pixel
    float* worldPosition;         // 3 per pixel, from the camera view once per camera view
    // The unlit pictures of the current pass over the 3D window's client area: the base one is
    // shown in the window while the lights are computed.
    HDC baseDC, brightDC;
    HBITMAP baseOldBitmap, brightOldBitmap;
    bool memoryErrorShown;        // the copy's memory error is told once a frame
    ViewMatrices camera;
    ViewMatrices light;
    RECT client;                  // of the 3D window, for the falloff of a light view
    GLuint sceneList;             // the scene as the light views draw it; 0 = none yet
    int32_t progressTotal, progressCurrent;
    bool recomputePositions;      // the next light fills worldPosition instead of reading it

    // Light view flags.
    bool ringDown, ringUp, ringBoth, ringUpViews;
    bool pointFirstPass;          // the downward first pass of a light shining both ways
    bool drawScene;               // cleared only to set up a view's matrices
    bool sunMapMode;              // the sun map's tiles: render and read depth only

    // The sun map.
    float* sunMap;
    int32_t sunMapWidth, sunMapHeight;
    double mapLeft, mapRight, mapBottom, mapTop;
    float lift;                   // vertical shift after the orthographic projection
    float centreX, centreZ;       // the negated centre of the sun's region
    ViewMatrices sun;
    bool sunMapBuilt;
    bool steepSun;                // a sun at 80 degrees or more: plants keep their top views
};

extern FinalFrameState g_Final;

// Pixels of the frame (W·H).
inline size_t FramePixels() {
    return (size_t)g_Final.width * (size_t)g_Final.height;
}
