// The 3D window: the one OpenGL view of the program (class RenderClass, a child of the 3D pane
// with control id 3). It owns the rendering context, renders a new frame on a paint only when the
// frame is stale and otherwise shows the last frame again, and routes the mouse to picking, the
// eyedropper or navigation.
//
// The context draws into a hidden top-level window of the same size, never into the child itself:
// OpenGL in a child window does not reach the screen on every platform we run on. A presented
// frame is read back from the back buffer before the swap into the last-frame store, and the child
// shows that store; so GDI (GetPixel, BitBlt) sees in the child exactly what was rendered.
#pragma once
#include <windows.h>

#include <cstdint>

struct GLUquadric;

constexpr int kView3DControlId = 3;

struct View3DWindowState {
    HGLRC context;               // null when creation failed
    GLUquadric* quadric;
    HWND contextWindow;          // hidden top-level window whose buffers the context draws into
    HDC contextDC;               // its own device context
    int contextWidth, contextHeight;
    // The last presented frame: width x height pixels of four bytes (blue, green, red, unused),
    // bottom row first, as the back buffer held it before the swap.
    uint8_t* presented;
    int presentedWidth, presentedHeight;
    // The depth buffer of the last presented elevation frame (one float per pixel, bottom row
    // first), read with it before the swap: the elevation dimensions test what the frame shows.
    // Null outside the elevation view.
    float* presentedDepth;
    // The frame snapshot the window repaints from: a memory context with its bitmap, made for a
    // view of snapshotWidth x snapshotHeight.
    HDC snapshotDC;
    HBITMAP snapshotOldBitmap;
    int snapshotWidth, snapshotHeight;
    uint32_t framesRendered;     // frames rendered since the program started (tests read it)
    uint32_t interactiveFrames;  // fast frames shown while the user navigates (tests read it)
};

extern View3DWindowState g_View3D;

LRESULT CALLBACK RenderClassWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Makes the 3D view's rendering context current on its drawing window; false without one.
bool MakeViewContextCurrent();

// Sizes the hidden drawing window like the 3D view's client area.
void SizeContextToView(HWND view);

// Reads the back buffer (the viewport's size) into the last-frame store.
void ReadBackPresentedFrame();

// Swaps the buffers of the drawing window.
void SwapViewBuffers();
