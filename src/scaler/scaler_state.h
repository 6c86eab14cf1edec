// The scaler's process-wide state: the run's command line and files, the frame's windows, the
// document and view that are current, and the pan of the view. One thread reads and writes it.
#pragma once
#include <windows.h>

#include <cstdint>

struct DesignSettings;

namespace scaler {

struct Document;
struct Layer;

constexpr int kScalerPathSize = 512;
constexpr int kScalerCaptionSize = 64;
constexpr int kPaneKindLimit = 36;       // pane kinds run from 1 to 35

// The run, from the command line to the report of its end.
struct RunState {
    HINSTANCE instance;
    char sourcePath[kScalerPathSize];
    char targetPath[kScalerPathSize];
    // A copy of the command line while it is parsed; afterwards the path of the exchange file.
    char commandLine[kScalerPathSize];
    uint8_t pathTooLong;           // the source or the target did not fit its buffer
    int16_t imageSize;             // N: 0 for none, else 50, 128, 256 or 512
    uint8_t replaceBlack;          // turn pure black into light blue
    int32_t outputWidth;
    int32_t outputHeight;
    UINT doneMessage;              // "SCALER DONE"
    UINT errorMessage;             // "SCALER ERROR"
    uint8_t runFailed;             // no target was written; closing the document reports it
    uint8_t pictureNotDrawn;       // the picture surface could not load or convert the source
    char imagePath[kScalerPathSize];  // the file the document shows: the source, then the target
    char colourListPath[kScalerPathSize];
    char overlayMaskPath[kScalerPathSize];
    float savedPanX;
    float savedPanY;
    char caption[kScalerCaptionSize];  // "Quarn BMP Scaler", the caption of question boxes
    char workingFolder[MAX_PATH];  // the current folder at start, no trailing backslash
    char helpPath[MAX_PATH];
    int16_t screenWidth;
    int16_t screenHeight;
    LOGFONTA smallTextFont;        // Arial 16 pixels, italic
    LOGFONTA largeTextFont;        // Arial 28 pixels, italic
    // Receives every text of the tile progress window (tests watch the run through it).
    void (*tileProgressHook)(const char* text);
};

// The frame, its children and the tool state.
struct FrameState {
    HWND frame;
    HWND mdiClient;
    HWND toolTip;
    HWND toolBar;
    HWND paneHosts[kPaneKindLimit];  // pane host windows by pane kind
    HWND pane3D;                   // the Ombrel window that holds the render window
    HWND statusBar;
    int16_t libraryCategory;
    int16_t libraryViewMode;
    int16_t planState;             // index of the plan view shown; always 0 here
    int16_t currentTool;           // 3402 until the first tool pane exists, then 200
    HWND currentToolButton;
    HWND hotButton;                // the tool button under the mouse
    uint8_t appActive;
    uint8_t swallowNextClick;      // the next press in the render window is ignored
    int16_t cascade;               // placement of the next document window, 0 to 4
    int32_t documentCounter;       // numbers the "Untitled" titles, from 1
    // A highlight that waits to be taken off: a window to redraw, or a rectangle of one.
    HWND pendingRedrawWindow;
    HWND pendingRectWindow;
    RECT pendingRect;
    // The animated status text.
    int16_t animationFrame;
    DWORD animationTick;
};

// The open design and its view, and the pan the OpenGL view shares with the scaling run.
struct ViewState {
    Document* document;            // current document, null when none
    HWND view;                     // current view window (class MainClass)
    float panX;                    // view pixels
    float panY;
    float depthPan;                // the third pan value; -96 at start
    uint8_t needsRedraw;
    // The view projection as the plan view command sets it.
    float firstAngle;              // degrees; 90 looks straight down
    float secondAngle;             // degrees
    float projectionScale;
    int16_t viewPlane;
    uint8_t perspective;
    float eyeDistance;
    float workingPlane[4];         // A, B, C, D of the plane the window points fall on, in view space
};

extern RunState g_Run;
extern FrameState g_Frame;
extern ViewState g_View;

// Sets every field of the three records to its value at program start.
void ResetScalerState();

// Makes the document current (null: none) and lets the shared unit, zoom, projection and
// memory-context helpers of the design model see its settings as the open design's.
void SetCurrentDocument(Document* document);

// The settings of the current document, null without one.
DesignSettings* CurrentSettings();

} // namespace scaler
