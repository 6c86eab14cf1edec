// The wire-frame drawing of shapes in the workshop's 2D views: every shape's point rows projected
// by the view camera and drawn as straight or curved pieces, and the XOR feedback drawn over them
// (selection boxes with corner handles, point markers), which a second drawing removes.
#pragma once
#include <windows.h>

#include <cstdint>

namespace workshop {

struct Layer;
struct PathPoint;
struct PlanObject;

// Draw-mode bits, passed down unchanged through the drawers.
constexpr uint32_t kDrawAllShapes = 0x001;
constexpr uint32_t kDrawSelectedOnly = 0x002;
constexpr uint32_t kDrawXor = 0x004;
constexpr uint32_t kDrawBlackPen = 0x008;
constexpr uint32_t kPreviewMove = 0x010;
constexpr uint32_t kPreviewScale = 0x020;
constexpr uint32_t kPreviewSkew = 0x040;
constexpr uint32_t kPreviewRotate = 0x080;
// The transform tools' preview of a large selection: no point discs, whose thousands would make
// every step of the drag slow while hiding the shape they follow.
constexpr uint32_t kDrawWithoutPointHandles = 0x400;

// The preview transform of the transform tools (from and to points, centre, angles, radius).
struct PointTransformParams {
    float fromX, fromY, fromZ;
    float toX, toY, toZ;
    float centreX, centreY, centreZ;
    float startAngle;
    float angle;
    float sweep;
    float radius;
};

// How the drawers draw, set by their callers around a drawing.
struct WireFrameState {
    bool isPrinting;             // lines go to printDC in black
    HDC printDC;
    bool quickRedraw;            // the view is being spun or zoomed: no filter, the caller's pen, half the pieces
    bool drawingProfileUnderlay; // the design's own shapes behind the profile being edited
    float printScaleX;           // while printing: device pixels per drawing unit (0: none)
    float printScaleY;
    // While set, the outline segments go here (projected ends, x, y and depth) instead of the
    // device context: the line export writes them.
    void (*segmentSink)(const float* first, const float* second);
};
extern WireFrameState g_WireFrame;

// Draws every layer of the chain (DrawLayer), the visible ones' shapes only.
void DrawLayers(HDC dc, Layer* first, const RECT* clip, uint32_t mode, const PointTransformParams* preview);
void DrawLayer(HDC dc, Layer* layer, const RECT* clip, uint32_t mode, const PointTransformParams* preview);

// Draws one shape, then each member (whether or not the shape itself passed the filter).
void DrawShape(HDC dc, PlanObject* shape, const RECT* clip, uint32_t mode, const PointTransformParams* preview);

// Whether the mode draws the shape: every shape with kDrawAllShapes, a selected one with
// kDrawSelectedOnly, none otherwise.
bool ShouldDrawShape(const PlanObject* shape, uint32_t mode);

// Projects a segment in points into the view, in place; false when it lies wholly behind the eye.
bool ProjectViewLine(float first[3], float second[3]);

// One line between two design points, projected; both ends must land within +-30000.
void DrawViewLine3D(HDC dc, float x1, float y1, float z1, float x2, float y2, float z2, bool scaled);

// The transform tools' XOR band of the selection: DrawLayers of the visible layers with the mode
// and preview. A band of black lines is kept until ForgetSelectionBand, and drawing the same band
// again (which erases it, as each drag step does before drawing the next) replays its lines
// instead of transforming and projecting every point once more.
void DrawSelectionBandLayers(HDC dc, Layer* first, uint32_t mode, const PointTransformParams& preview);
void ForgetSelectionBand();

// The XOR markers of every selected shape of the visible layers of the chain, on the active drawing
// surface (or on `dc`): a dotted box with corner handles around a shape, small squares on the
// selected points in point selection and on lines. Two calls restore the picture.
void InvertSelectionMarkers(Layer* first, bool enable);
void InvertSelectionMarkersOn(HDC dc, Layer* first, bool enable);

// A dotted XOR box around a 3D box (min y, x, z, max y, x, z): its twelve edges in a free view of
// a solid box, else the one rectangle of its flat side or of the side the 2D view looks at. The
// transform tools' bands.
void DrawExtentBox(HDC dc, const float* extent);

// One point's marker, one shape's box and handles, on the active drawing surface.
void InvertPointMarker(const PathPoint* point);
void InvertShapeHandles(const PlanObject* shape);

// The active drawing surface (the model's).
extern HWND CurrentSurface;

// The active surface's device context for the XOR feedback, released by the destructor.
class SurfaceDC {
  public:
    SurfaceDC() : window_(CurrentSurface), dc_(window_ ? GetDC(window_) : nullptr) {}
    ~SurfaceDC() {
        if (dc_) {
            ReleaseDC(window_, dc_);
        }
    }
    SurfaceDC(const SurfaceDC&) = delete;
    SurfaceDC& operator=(const SurfaceDC&) = delete;
    HDC get() const { return dc_; }

  private:
    HWND window_;
    HDC dc_;
};

// Invalidates the active drawing surface (with erase); the invalidation's result, 0 without one.
BOOL InvalidateDesignView();

// The outline pen width of a shape in device pixels: 1 throughout.
int16_t GetOutlinePenWidth(const PlanObject* shape, bool scaled);

// An RGB16 colour as a screen colour (each channel / 257); all three channels 65535 draw black.
COLORREF ScreenColour(uint16_t red, uint16_t green, uint16_t blue);

} // namespace workshop
