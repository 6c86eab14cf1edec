// PathPoint: one outline point of a plan object with the segment that starts at it, and the
// operations on an object's point list (create, append, insert, free all, copy all).
#pragma once
#include <cstdint>

#include "core/base/rgb16.h"

struct PlanObject;

struct PathPoint {
    PathPoint* Prev;
    int16_t SegmentKind;         // 1 for an ordinary point; curve and arc forms have their own codes
    uint8_t Selected;
    uint8_t Selectable;          // 0: the point cannot be selected (deselecting always works)
    uint8_t Locked;              // Cut and Clear leave an object with a locked point alone
    uint8_t Flag8;               // marker of selection modes 7 and 8: the point sits out selection-based transforms
    float ControlA[3];           // tangent (x, height, y) of the span ending here, relative
    float X;                     // plan x
    float Height;
    float Y;                     // plan y
    float ControlB[3];           // tangent of the span starting here; all zero: a straight span
    float ControlC[3];           // third vector of curve and arc data
    PlanObject* Owner;           // the object whose list holds the point
    int32_t Material;            // first side of the segment
    int32_t Material2;           // second side of the segment
    float TextureCoords[2];
    float DistanceAlongRow;
    float RowLength;
    RGB16 Colour;                // colour of Material
    RGB16 Colour2;               // colour of Material2
    float Elevation;             // walls: base elevation at this point
    int32_t SegmentInt;
    int16_t SegmentOption;
    int16_t SegmentOption2;
    int32_t SegmentFlags;        // set by curve flattening, railings and decks
    int32_t Link1;               // walls: key of the segment's wall side
    int32_t Link2;
    float SegmentParams[5];      // stairs, animation cameras, cabinets
    float SegmentScratch;        // used while parts are generated; never saved or copied
    int16_t SegmentScratchCode;  // likewise
    int16_t ResizeEndSign;       // +1 or -1 on the two ends of a segment marked for resizing; never saved
    int16_t TextureScales[2][2]; // percent (u, v) of Material and Material2
    uint32_t Serial;             // from the design's point counter, never reused
    float RunTimeValues[8];      // snapping values; never saved
    int32_t FramingFlags;        // FramingFlag bits of the segment
    float TextureBounds[4];      // copy of the owner's texture frame for the projection
    int16_t ProjectionCode;
    int32_t PartMaterials[4];    // materials of the door and window parts made for the segment
    PathPoint* Next;
};

// Axis numbers of a point's position and of its control vectors (x, height, y).
constexpr int kAxisX = 0;
constexpr int kAxisHeight = 1;
constexpr int kAxisY = 2;

// Decks: the flags of the side that starts at a point (a railing along it, skirting under it) and
// of the point itself (a post), and the side's railing height in inches.
constexpr int32_t kDeckSideRailing = 0x1;
constexpr int32_t kDeckSideSkirting = 0x4;
constexpr int32_t kDeckPointPost = 0x20;
inline float DeckRailingHeight(const PathPoint* p) {
    return p->SegmentParams[0];
}
inline void SetDeckRailingHeight(PathPoint* p, float inches) {
    p->SegmentParams[0] = inches;
}

// The point's coordinate on an axis (kAxisX, kAxisHeight or kAxisY), and where it is kept.
float PointCoordinate(const PathPoint* point, int axis);
float* PointCoordinatePtr(PathPoint* point, int axis);

// The two axes of a view plane code (DesignSettings ViewPlane): 1 front (x, height), 2 plan (x, y),
// 3 side (y, height). False, with nothing written, for any other code.
bool ViewPlaneAxes(int16_t viewPlane, int* first, int* second);

// The last point of the object's outline (lent); null for an object without points or null.
PathPoint* LastPathPoint(const PlanObject* obj);

// Makes a detached point with the defaults, the next point serial of the current design and the
// framing flags of its owner (which may be null). Null tangents give zeros. The caller links it
// with one of the operations below or frees it with FreeRecord. Null when no design with settings
// is open or when out of memory; no message.
PathPoint* CreatePathPoint(int16_t segmentKind, uint8_t selected, uint8_t locked, const float* controlA,
                           float x, float height, float y, const float* controlB, const float* controlC,
                           PlanObject* owner);

// Links the point after the object's last point and makes the object its owner. Returns the new
// PointCount; 0 (nothing linked) when either is null.
int32_t AppendPathPoint(PathPoint* point, PlanObject* obj);

// Links the point after `after`, or first when `after` is null; the object becomes its owner.
// Nothing when the point or the object is null.
void InsertPathPointAfter(PathPoint* point, PlanObject* obj, PathPoint* after);

// As InsertPathPointAfter, then the point takes the segment attributes of its neighbour (the point
// now after it, or the first point when it is last). Walls refuse: nothing is linked and false is
// returned, so the point stays the caller's to free. True when the point was linked.
bool InsertPointLikeNeighbour(PathPoint* point, PlanObject* obj, PathPoint* after);

// Copies the attributes of the segment that starts at `from` (materials, colours, texture and
// row values, elevation, segment values, links, framing flags, projection and part materials)
// into `to`. Position, tangents, selection, scratch values and serial stay. Nothing for nulls.
void CopySegmentAttributes(PathPoint* to, const PathPoint* from);

// Frees every point of the object; its list is empty and PointCount 0 afterwards.
void FreePathPoints(PlanObject* obj);

// Appends to `target` a copy of each point of `source`, moved by offset (x, y), with `selected`
// as its selection and a new serial. A point that cannot be made is left out. Nothing when any
// argument is null.
void CopyPathPoints(const PlanObject* source, PlanObject* target, const float* offset, uint8_t selected);
