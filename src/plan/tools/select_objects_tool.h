// The Select Objects tool's drag: a press on the selection moves it, a press on a selected point
// moves only that point, a press on a wall segment reshapes the wall (the free ends of open walls
// that touched the old segment follow), and doors, windows, steps, wall items, slope arrows and
// wall cabinets slide along their hosts through their own drags. The decisions are plain
// functions so they can be checked on their own.
#pragma once
#include <cstdint>

struct DesignSettings;
struct PathPoint;
struct PlanObject;
struct WorkAreaBoundary;

// What the tool keeps from the press to the release. Cleared at every press.
struct SelectDragState {
    PlanObject* object;            // the pressed object; null once a slide took the press
    uint8_t pointDrag;             // a single outline point is dragged
    uint8_t endDrag;               // the dragged point is the first or last point of its outline
    uint8_t endIsFirst;            // the dragged end is the first point
    PlanObject* endObject;
    PathPoint* endPoint;
    PathPoint* endNeighbour;
    float savedEnd[3];             // the end and its neighbour at the press (walls only)
    float savedNeighbour[3];
    float endBefore[2];            // the end's x and y just before the release moved it
    PathPoint* prevPoint;          // the neighbours of the pressed point or segment
    PathPoint* heldPoint;
    PathPoint* nextPoint;
    PathPoint* heldEnd;            // the second point of a pressed segment
    int16_t wrap;                  // -1: prevPoint is the last point of a closed outline; +1: nextPoint the first
    uint8_t prevWasSelected, nextWasSelected;
    uint8_t wallPressed;
    uint8_t wallReshape;           // a wall is reshaped by one of its segments
    float pressBox[6];             // extent of the selection at the press (lowest height, min x, min y, ...)
    uint8_t heightOnly;            // Ctrl outside the top view: the drag moves in height only
    int16_t savedViewPlane;        // the view plane before a height-only drag
    uint8_t tempDimsShown;
    // The guide across a reshaped wall's segment: its foot on the segment, a point 100 along it,
    // its direction, and where it crosses the floor's other walls (x, y pairs; freed at the release).
    float perpBase[2], perpTip[2];
    float segmentAngle;
    float* crossings;
    int32_t crossingCount;
};
extern SelectDragState g_SelectDrag;

// The kinds whose press goes to their own slide along the host: doors, windows, deck steps, wall
// symbols, accessories, roof slope arrows, wall cabinets.
bool IsSlideKind(int16_t kind);
// Whether a press on one of the object's points may drag that point alone: an outline kind, and
// not a detail shape or terrain edited as a whole object, nor a shape inside a custom object.
bool AllowsPointDrag(const PlanObject* obj);
// The kinds whose selection a press on one of their segments leaves as it is.
bool IsSegmentKeptKind(int16_t kind);
// Whether a drag of the object shows the selection's dotted extent box where the drag takes it:
// not for walls, floors, outlines that show themselves as they go and dimensions; a detail shape
// only when edited as a whole object or inside a custom object; terrain only as a whole object.
bool ShowsMovedExtentBox(const PlanObject* obj);

// Limits the drag offset (x, height, y; changed in place) so that the selection's extent `box`
// moved by it stays inside the design's drawing area and does not cross an active boundary it lay
// wholly on one side of. viewPlane 1 (front) limits x and height, 2 (plan) x and y, 3 (side) y
// and height; the height may not fall below the area's first value (its minimum y). Terrain may
// use twice the area and ignores the boundaries; Vistalux pictures are not limited. The tests are
// made on whole units.
void LimitSelectionOffset(const float* box, int16_t viewPlane, int16_t kind, const DesignSettings* settings,
                          const WorkAreaBoundary* boundary, float* offset);

// True when an end dropped at (x, y) lies less than 2 units from its neighbour: it keeps its place.
bool EndDropStaysPut(float x, float y, const PathPoint* neighbour);

// Places the free end `end` of an open wall (its inner neighbour `inner`) that touched the old
// segment (oldA-oldB; tolerance `tolerance`) on the moved segment (newA-newB), keeping its gap to
// the wall face. False, with the end left where it is, when it did not touch or the lines do not
// cross. Points are (x, y) pairs.
bool FollowMovedSegment(const float* oldA, const float* oldB, const float* newA, const float* newB, float tolerance,
                        const PathPoint* inner, PathPoint* end);

// The handler: phase 1 press, 2 drag, 3 release, at the snapped plan point (x, height, y).
void SelectObjectsTool(float x, float height, float y, int16_t phase);
