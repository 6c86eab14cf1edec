// What the model and the plan drawing ask of the exchange code (exchange module).
#pragma once
#include <windows.h>

#include <cstdint>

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
