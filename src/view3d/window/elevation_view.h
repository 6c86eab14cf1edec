// The elevation view's picture: its orthographic projection, the overlay that composes the last
// rendered frame with the selection boxes, the automatic dimensions and the annotations, and the
// mapping of a scene point to an overlay pixel that all of them share.
#pragma once
#include <windows.h>

#include <cstdint>

#include "core/needs/needs_elevation_view.h"

struct DesignSettings;
struct Layer;
struct PlanObject;
struct SceneRecord;

// The three matrices of the elevation projection as OpenGL holds them once it is set up.
struct ElevationMatrices {
    double modelView[16];
    double projection[16];
    int viewport[4];           // 0, 0, width, height of the 3D window
    float panY;                // the vertical pan the overlay rows are measured against
};

// A scene point (heights growing downward) on the overlay: its pixel from the window's top-left
// corner and its window depth (0 near .. 1 far).
struct OverlayPoint {
    float x, y;
    double depth;
};

// A rectangle of overlay pixels widened by projected points. It starts inside out, so that one no
// point widened says so; such a rectangle is then taken as all zeros.
constexpr float kElevationRectStart = 1000000.0f;
struct ElevationRect {
    float left = kElevationRectStart, top = kElevationRectStart;
    float right = -kElevationRectStart, bottom = -kElevationRectStart;
    void Add(float x, float y) {
        left = x < left ? x : left;
        right = x > right ? x : right;
        top = y < top ? y : top;
        bottom = y > bottom ? y : bottom;
    }
    bool Grown() const {
        return left != kElevationRectStart && top != kElevationRectStart && right != -kElevationRectStart &&
               bottom != -kElevationRectStart;
    }
    // All zeros unless grown.
    void Settle() {
        if (!Grown()) {
            left = top = right = bottom = 0.0f;
        }
    }
    bool Empty() const { return left == 0.0f && top == 0.0f && right == 0.0f && bottom == 0.0f; }
};

// Widens the rectangle by the record's faces on the overlay; a plant's record by its billboard,
// measured from its trunk's centre at every angle (a turned plant keeps its box); a group's
// record adds nothing.
void ExtendRectByRecord(const ElevationMatrices& m, const SceneRecord* record, float angle, ElevationRect* rect);

// The object a record counts to when the box of `obj` is measured (`asGroup`: the record's
// outermost group); null when the record belongs to no box of that kind (an opening's cut-out).
const PlanObject* RecordBoxOwner(const SceneRecord* record, const PlanObject* obj, bool asGroup);

// True when a point of the object or of any member at any depth is selected.
bool HasSelectedPointAtAnyDepth(const PlanObject* obj);

// While a tile of a printed elevation is drawn, the projection is shifted to the tile's origin
// instead of the view's pan.
struct ElevationPrintTile {
    uint8_t active;
    float originX, originY;
};
extern ElevationPrintTile g_ElevationPrintTile;

// Set by the elevation tools while they drag a placement: the selection boxes are then not drawn
// over the restored frame.
extern uint8_t g_ElevationDragging;

// Loads the elevation projection of a `width` x `height` window: viewport, orthographic projection
// centred on the window, and the view's turn, zoom and pan (the print tile's origin while one is
// printed, no pan while the program prints); `m` receives the matrices. The current rendering
// context takes them.
void LoadElevationProjection(const DesignSettings* s, int width, int height, ElevationMatrices* m);

// The same for the 3D window's client size; false (m untouched) without the 3D window, a design
// or the rendering context.
bool SetupElevationProjection(ElevationMatrices* m);

// The overlay pixel of a scene point: projected as it is, then moved up by twice the vertical pan,
// which lands on the row where the frame shows the point (the frame draws heights negated).
OverlayPoint ProjectToOverlay(const ElevationMatrices& m, float x, float height, float z);

// The depth the last elevation frame holds at an overlay pixel; false outside the frame or
// without one.
bool FrameDepthAt(int x, int overlayY, float* depth);

// The overlay's end (the next BeginElevationOverlay also ends the previous one).
void DeleteElevationOverlay();

// Composes the elevation's picture in the overlay as the 3D window shows it: the last rendered
// frame, the selection boxes when asked for, the automatic dimensions and the annotations of the
// view's angle. The overlay is returned (it lasts until DeleteElevationOverlay or the next
// composition); null without the elevation view or its window.
HDC ComposeElevationPicture(bool selectionBoxes);

// The 3D window's paint in elevation mode: the frame, the selection boxes and the automatic
// dimensions, then the annotations of the view's angle, all through the overlay in one copy.
void PaintElevationView();

// The selection boxes of every selected object of the visible floors from `firstFloor` on.
void DrawElevationSelectionBoxes(Layer* firstFloor);

// The plan drawing state the elevation view lends the plan's drawing and tools: the plan zoom
// and origin take the elevation's zoom and pan, the 3D window stands in for the plan view.
struct BorrowedPlanState {
    float planZoom;
    float origin[3];
    HWND planView;
};
BorrowedPlanState BorrowPlanState(DesignSettings* s);
void ReturnPlanState(DesignSettings* s, const BorrowedPlanState& saved);

// Draws the annotations of the current angle into `dc` (its origin at the window's middle), then
// their highlights.
void DrawElevationAnnotations(HDC dc);
