// What the model and the plan drawing ask of the image and exchange code (exchange module).
#pragma once
#include <windows.h>

#include <cstdint>

// Draws an image file at its own pixel size: placement 0 puts its top-left corner at (x, y),
// placement 1 centres it on (x, y); any other placement draws nothing. With `cache` set the decoded
// picture is kept for later calls (a file that does not load is remembered as empty). A file that
// changes on disk while cached keeps its cached picture for the rest of the run.
void DrawImageFile(HDC dc, int x, int y, const char* file, int placement, int cache);

// Draws an image file into the rectangle of `width` by `height` placed as above, as large as it
// fits with its proportions kept, centred in the rectangle. Nothing when the file does not load.
void DrawImageFileKeepAspect(HDC dc, int x, int y, int width, int height, const char* file, int placement,
                             int cache);

// Draws an image file through GDI+ stretched into the rectangle: at (x, y) for placement 0,
// centred on (x, y) for placement 1. `cache` keeps the decoded picture for the next call.
void DrawImageFileStretched(HDC dc, int x, int y, int width, int height, const char* path, int placement,
                            int cache);

// Loads an image file and saves it in format 0 BMP, 1 JPEG (quality 95), 2 PNG or 3 TIFF. False
// when an argument is missing, the format has no encoder or the load or save fails. The plan
// turns a trace image, and the 3D view a picture object, of any format into the BMP it draws.
constexpr int kSaveImageBmp = 0;
constexpr int kSaveImagePng = 2;
bool SaveImageAs(const char* source, const char* target, int format);

// A polygon through GDI+ (window points; Windows colour values, red in the low byte): its closed
// outline with an opaque pen of the width, and a fill with the alternate rule at the alpha (0
// transparent, 255 opaque). Nothing without a context or with fewer than 3 points. The plan paints
// its translucent room highlights this way.
void DrawPolygonOutline(HDC dc, const POINT* points, int count, COLORREF colour, int16_t penWidth);
void FillPolygonAlpha(HDC dc, const POINT* points, int count, COLORREF colour, uint8_t alpha);
// A rectangle outline with an opaque pen, and a solid fill at the alpha; the plan's marquee is
// drawn with them.
void DrawRectOutline(HDC dc, int x, int y, int width, int height, COLORREF colour, int16_t penWidth);
void FillRectSolid(HDC dc, int x, int y, int width, int height, COLORREF colour, uint8_t alpha);

// Prints a bitmap file on one page, scaled to fit, after the print dialog; non-zero on success.
// The 3D view prints its picture this way once it has written it.
int PrintBitmapFile(const char* path);

// The DXF export's geometry sink. While a drawing pass runs for the DXF export the plan drawers
// hand it their figures instead of drawing them: outline segments gathered into one pending
// polyline, polylines written as entities, and single lines.

// The seven values of a polyline entity as the drawing gives them.
struct ExportPolylineRecord {
    int32_t entityCode;   // 200 polyline, 600 filled area
    int32_t fillColour;   // 0x00BBGGRR
    int32_t lineColour;   // 0x00BBGGRR
    int32_t closed;
    float lineWidth;
    int32_t lineStyle;    // the pen style (6 solid), mapped to the file's style code
    int32_t fillOption;   // 1 filled
};

// Adds a segment to the pending polyline: both ends when none is pending, else its second end.
void AddExportPolylinePoint(float x1, float y1, float x2, float y2);
// Writes the pending polyline as an entity and clears it.
void WriteExportPolyline(const ExportPolylineRecord* record);
// One line entity with default attributes, and one with the colours, width and line type of the
// object being exported.
void WriteExportLineRecord(float x1, float y1, float x2, float y2);
void WriteExportStyledSegment(float x1, float y1, float x2, float y2);
// A text entity at (x, y) as given (the caller has negated y), turned by `degrees`, in the font's
// height; nothing for a missing or empty text or a missing font.
void WriteExportText(const char* text, float x, float y, float degrees, const LOGFONTA* font);
// A circle entity of the object being exported, by its bounding box.
void WriteExportCircle(float x1, float y1, float x2, float y2);
// A line entity in the colours of the object being exported, its width by the object's kind.
void WriteExportObjectLine(float x1, float y1, float x2, float y2);

// The Animation Path tool's handler (phase 1 press, 2 drag, 3 release) at the window point and
// the snapped plan point.
void CreateAnimationPath(int32_t windowX, int32_t windowY, float x, float height, float y, int16_t phase);
// True when a point of an animation path is selected on any floor.
bool AnyPathPointSelected();

// Add-ons by their descriptor id: whether one is installed, and starting it with the current
// design (nothing when no descriptor is found). The plan's menus and double clicks start the
// add-on that made an object this way.
bool IsAddonInstalled(int32_t addonId);
void StartAddonById(int32_t addonId);

struct PathPoint;
struct PlanObject;
// Animation paths on every floor that pass every filter asked for: selected, active (numbered,
// not -1), named exactly `name`. 0 without a design.
int CountAnimationPaths(uint8_t selectedOnly, uint8_t activeOnly, uint8_t byName, const char* name);
// Aims the selected animation points' views at the plan point (x, y).
void AimAnimationViews(float x, float y);
// Sets the walk-through camera from the animation path key `key` (with `selectedOnly`, from the last
// selected key of the first path that has one) at the release (phase 3) of a press, while the split
// 2D/3D view shows the 3D pane.
void JumpCameraToPathKey(const PathPoint* key, int16_t phase, int16_t selectedOnly);
// The modal dialog that edits an animation path's name; 1 after OK, 0 after Cancel or without a path.
int ShowAnimationPathNameDialog(PlanObject* path);
// Turns every selected key of the path to look along the path; one undo step "Snap Path Views" when
// a point was selected. The plan views are redrawn either way.
void SnapPathViews(PlanObject* path);

// The parts of the live 3D camera a control changed; ApplyCameraToPathPoints copies only those.
constexpr uint32_t kCameraHeading = 0x01;
constexpr uint32_t kCameraPitch = 0x02;
constexpr uint32_t kCameraEyeHeight = 0x04;
constexpr uint32_t kCameraRenderStyle = 0x08;
constexpr uint32_t kCameraTrensa = 0x10;
constexpr uint32_t kCameraCutawayDirection = 0x20;
constexpr uint32_t kCameraCutawayDepth = 0x40;
constexpr uint32_t kCameraSunlight = 0x80;
// Copies the named parts of the live camera into every selected key of the selected paths on the
// current floor, so that a path follows what the user sets up in the 3D view: every control that
// changes the camera calls it with the parts it changed. Nothing while the elevation view is open.
// No undo step.
void ApplyCameraToPathPoints(uint32_t parts);

// Fills the rectangle with a linear gradient running from (x1, y1) in colour1 at alpha1 to
// (x2, y2) in colour2 at alpha2, repeated beyond the two points.
void FillGradientRect(HDC dc, int x, int y, int width, int height, int x1, int y1, int x2, int y2, COLORREF colour1,
                      COLORREF colour2, uint8_t alpha1, uint8_t alpha2);

// An add-on holds the design from its start until it ends, whether it has announced itself (open)
// or not yet (pending): its return would overwrite edits made meanwhile. The id is the open
// add-on's, else the pending one's; 0 when none holds it.
bool AddonHoldsDesign();
int32_t AddonHoldingDesign();

// While an add-on holds the design (or else the workshop) and a design is current: asks whether to
// force it closed without its changes; on Yes posts its close request and forgets it. Nothing
// otherwise.
void ConfirmCloseOpenAddon();

struct PlanObject;
// Makes the plan outline of the object's outermost group from its 3D picture; with `replace` an
// outline it has is made again. Library objects placed from the bar and imported ones get theirs.
void GenerateObjectProfile2D(PlanObject* obj, int replace);
