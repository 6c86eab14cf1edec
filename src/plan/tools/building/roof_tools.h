// The roof tools of the plan: the rectangular roofs of seven shapes dragged out from a corner, and
// the freehand roof sections dragged outward from a wall segment (four corners, or three with the
// apex out in front). Their geometry and the roofs they make are plain functions here; the tool
// handlers at the end run them with the press record.
#pragma once
#include <windows.h>

#include <cstdint>

struct DesignSettings;
struct Layer;
struct PathPoint;
struct PlanObject;

// A press and release closer than this (window pixels for the roof tools, logical units for the
// others) is a click: the drag tools then make nothing.
constexpr float kMinimumDragDistance = 20.0f;

// True when the press and release window points lie at least the minimum drag distance apart.
bool IsLongEnoughDrag(int32_t pressX, int32_t pressY, int32_t releaseX, int32_t releaseY);

// Roof shapes of the drag roof tools.
enum DragRoofShape : int16_t {
    kHipRoof = 1,
    kGableRoof = 2,
    kHipGableRoof = 3,
    kGableConnectorRoof = 4,
    kHipConnectorRoof = 5,
    kCrossConnectorRoof = 6,
    kShedRoof = 7,
};

// The rectangle of a drag from the press point to the current point (x, height, y each), at the
// press height, named L, O, T, U with the long sides L-O and T-U (a square counts as longer along
// y), and the ridge ends E1, E2 of the shape with the end sides it shows.
struct DragRoofOutline {
    float corners[4][3];  // L, O, T, U
    float ridge[2][3];    // E1, E2
    bool endSideLU;       // L to U is drawn
    bool endSideOT;       // O to T is drawn
    bool ridgeLine;       // E1 to E2 is drawn (every shape but the shed)
};
DragRoofOutline DragRoofGeometry(const float* press, const float* current, int16_t shape);

// Draws the rubber band of a drag roof into `dc`: with `liveDimensions` the two dimensions of the
// drag, then the long sides, the shape's end sides, the hip or gable lines to the ridge ends and
// the ridge.
void DrawDragRoofFeedback(HDC dc, const float* press, const float* current, int16_t shape, bool liveDimensions);

// The roof a drag makes: a closed 4-point polygon L, O, T, U on `layer`, kind 14, in the roofing
// plan, of the given shape, the design's roof pitch and roof option, standing at the floor's top,
// with the roof tool's materials and the roofs' framing defaults; then its planes are made and its
// 3D records built. Null without a layer or settings, or when it cannot be made.
PlanObject* CreateDragRoof(const DragRoofOutline& outline, int16_t shape, Layer* layer, DesignSettings* settings);

// One phase of the drag roof tools, as their handler runs it with the press record: the press
// and current plan points (x, height, y) and window points. Every phase draws the rubber band
// into the plan view's feedback context (with the two drag dimensions when the design's automatic
// dimensioning is on). The release makes the roof on the active floor, or, for a drag shorter
// than the minimum, makes nothing and makes the Select tool current again. Returns the roof made
// by a release; null otherwise and without a design with settings and an active floor.
PlanObject* RunDragRoofPhase(const float* press, const int32_t* pressWindow, const float* current,
                             const int32_t* currentWindow, int16_t shape, int16_t phase);

// Why a wall-assist roof cannot start from the press: nothing or not a wall segment was hit, or
// the segment's top is a gable.
enum class WallRoofRefusal { None, NotOnWallSegment, GableSegment };
WallRoofRefusal CheckWallRoofPick(const PlanObject* obj, const PathPoint* start, const PathPoint* end);
// The message of a refusal for the four-point (false) or three-point tool; null for None.
const char* WallRoofRefusalText(WallRoofRefusal refusal, bool threePoint);

// The soffits of the wall-assist roof tools: the design's choices, each only while soffits are
// on at all, and the depth D in display units.
struct WallRoofSoffits {
    bool base, left, right;
    float depth;
};
WallRoofSoffits WallRoofSoffitsOf(const DesignSettings* settings);

// The section a wall-assist roof tool makes against the wall segment S to E (plan x, y) for the
// cursor C: its outline in plan points (G2, G1, N1, N2, or A, N1, N2 for the three-point tool),
// the level the section's wall side follows (display units, from the segment's top line), the
// slope direction in degrees (from the dragged point F back to the segment's reference midpoint),
// and the points the preview draws. Heights and pitches as the wall point stores them, the heights
// already in display units. A pitch of 0 gives a level run instead of a corner at infinity, so the
// corners stay finite.
struct WallRoofInput {
    float start[2], end[2], cursor[2];
    int32_t topStyle;
    float height1, height2, height3;
    float pitch1, pitch2;
    WallRoofSoffits soffits;
    bool threePoint;
};
struct WallRoofSection {
    float points[4][2];
    int32_t count;
    float level;
    float slopeDegrees;
    float dragged[2];     // F
    float midpoint[2];    // M, the segment's own middle
    float reference[2];   // M'
};
WallRoofSection ComputeWallRoofSection(const WallRoofInput& input);

// The input of the wall segment that starts at `start` (ends at `end`) for the cursor (x, y).
WallRoofInput WallRoofInputOf(const PathPoint* start, const PathPoint* end, float cursorX, float cursorY,
                              bool threePoint, const DesignSettings* settings);

// Draws the preview of a section: the line from F to M, the arrowhead at F, the section's outline
// and the dimension from M to F.
void DrawWallRoofFeedback(HDC dc, const WallRoofSection& section);

// The freehand roof (kind 57) of a section on `layer`: its points at height 0, standing at the
// section's level above the wall's elevation, sloping along the section's direction at the design's
// pitch, in the roof tools' materials, with its framing defaults, its plane and slope arrow
// (RegenerateRoofAttachments) and its 3D records. Null without a layer or settings or when it
// cannot be made.
PlanObject* CreateWallRoof(const WallRoofSection& section, const PlanObject* wall, Layer* layer,
                           DesignSettings* settings);

// One phase of the four-point or three-point roof tool, as their handler runs it with the press
// record: the object and wall segment (start and end point) the press hit, any of them null when
// it hit none, the current plan point (x, height, y), the press and current window points, and
// `active`, the tool's own flag, which a press sets. A phase without the flag does nothing. A press
// off a wall segment, or on a gable-topped one, is refused with its message and clears the flag.
// Otherwise every phase draws the section's preview into the plan view's feedback context, and
// the release makes the section's roof on the active floor, or, for a drag shorter than the
// minimum, makes nothing and makes the Select tool current again. Returns the roof made by a
// release; null otherwise and without a design with settings and an active floor.
PlanObject* RunWallRoofPhase(const PlanObject* hit, const PathPoint* start, const PathPoint* end, const float* current,
                             const int32_t* pressWindow, const int32_t* currentWindow, bool threePoint,
                             int16_t phase, bool* active);

// The tool handlers the dispatcher runs, each given the window point and the plan point (x,
// height, y) of the phase (1 press, 2 drag, 3 release); the press's points come from the press
// record. DragRoofTool draws the shape the dispatcher put in the press state (the
// Gable, Hip, Hip/Gable, connector and Shed Roof tools); the other two make a section against
// the wall segment the press hit. A use that makes nothing stores no undo step; the release gives
// up the mouse capture, and the wall-assist tools give it up at every phase, as the drag loop
// polls the mouse itself.
void DragRoofTool(int32_t windowX, int32_t windowY, float x, float height, float y, int16_t phase);
void FourPointRoofTool(int32_t windowX, int32_t windowY, float x, float height, float y, int16_t phase);
void ThreePointRoofTool(int32_t windowX, int32_t windowY, float x, float height, float y, int16_t phase);
