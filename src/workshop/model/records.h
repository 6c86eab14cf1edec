// The workshop's design records: layers of shapes, shapes made of rows of points, groups that hold
// member shapes. Records are allocated zero-filled one at a time (AllocRecord, so tests can count
// what is still alive) and linked through prev/next pointers kept in them. Lengths are points
// (72 a drawing inch); y is the height and grows downward, so the floor is y = 0.
#pragma once
#include <cstdint>

#include "core/base/rgb16.h"

namespace workshop {

struct Layer;
struct PlanObject;

// Kinds of shapes (the `kind` field).
enum ShapeKind : int16_t {
    kShapeRectangle = 1,
    kShapeOval = 2,
    kShapeMultigon = 4,
    kShapeArc = 5,
    kShapeLine = 6,
    kShapeClosedPath = 8,
    kShapeOpenPath = 9,
    kShapeClosedCurve = 10,
    kShapeOpenCurve = 11,
    kShapePicture = 302,
    kShapeGroup = 1000,
};

// Segment kinds of a point.
constexpr int16_t kOrdinaryPoint = 1;
constexpr int16_t kArcCentrePoint = 4;
constexpr int16_t kRowEndPoint = 6;      // starts no row segment; the handles stop at it

constexpr int16_t kOpaqueTranslucency = 255;
constexpr int kLayerNameSize = 256;

// "Unset" value of boxes and readouts.
constexpr float kUnsetCoordinate = 32000.0f;

constexpr char kProfileLayerName[] = "@@-X1-2DProfileLayer-X1-@@";
constexpr char kUntitledLayerName[] = "Untitled Layer";

struct PathPoint {
    PathPoint* prev;
    int16_t segmentKind;         // kOrdinaryPoint, kArcCentrePoint
    uint8_t selected;            // a shape counts as selected when any of its points is
    uint8_t detectable;          // clicks can detect the point
    uint8_t locked;
    float curveA[3];             // tangent arriving at the point, relative to it; all 0: straight
    float x, y, z;               // position, points
    float curveB[3];             // tangent leaving the point towards the next of its row
    float curveC[3];             // tangent to the point of the same column in the next row
    PlanObject* owner;           // back-pointer, set by the list functions
    int32_t materialA;           // side A (fill side): texture id or palette reference
    int32_t materialB;           // side B (outline side)
    float u, v;                  // texture coordinates, 0..1
    float pathDistance;          // length along the row up to the point
    float pathLength;            // length of the row
    RGB16 colourA;
    RGB16 colourB;
    int16_t percentA[2];         // texture scale of side A in percent, U then V
    int16_t percentB[2];
    int32_t spareInt;
    float spareFloat;
    int32_t effectA1, effectA2, effectB1, effectB2;
    PathPoint* next;
};

struct PlanObject {
    PlanObject* prev;
    int16_t kind;                // ShapeKind
    uint8_t closed;
    uint8_t selectable;
    RGB16 lineColour;
    int16_t mappingMode;         // 0 planar (own outline), 1 surface (extent of the whole design)
    int16_t spareWord;
    uint16_t cutout;             // 1: a cabinet cutout (uncapped inside the workshop)
    RGB16 fillColour;
    float lineWidth;
    int16_t lineStyle;
    int16_t translucency;        // 255 opaque
    float bounds2D[4];           // projected bounds: top, left, bottom, right
    float extent3D[6];           // min y, min x, min z, max y, max x, max z
    PathPoint* firstPoint;       // owned list
    PlanObject* firstChild;      // owned members of a group
    PlanObject* parent;          // back-pointer: the group holding the shape, or null
    Layer* layer;                // back-pointer: the layer holding the shape or its top group
    void* extra;                 // owned picture record of a Picture shape; null otherwise
    int16_t pointRows;           // rows of pointCount / pointRows points each, row after row
    int32_t pointCount;
    uint8_t capped;
    int16_t facing;              // 1 or -1
    int32_t materialId;          // texture id of the whole shape
    float textureBounds[4];      // min second axis, min first axis, max second, max first
    float savedTextureBounds[4];
    int16_t projection;          // mapping plane: 1 X-Y, 2 X-Z, 3 Z-Y
    uint8_t smooth;
    float reflectivity;          // percent
    int32_t groupNumber;         // the top-level shape it belongs to, numbered before each write
    int32_t spareInt;
    float spareFloatA, spareFloatB;
    int32_t spareIntA, spareIntB;
    char* nameText;              // owned
    char* noteText;              // owned
    int32_t reserved[10];
    PlanObject* next;
};

struct Layer {
    Layer* prev;
    char name[kLayerNameSize];
    uint8_t visible;
    uint8_t selectable;
    PlanObject* firstShape;      // owned top-level shapes
    float height;                // stored in files; nothing reads it
    Layer* next;
};

// A new shape, not linked: the two colours and the four bounds copied, the pointers taken as they
// are, every other field its default (translucency 255, capped, projection 2). Null when memory is
// exhausted. The caller owns it until it is linked.
PlanObject* CreateShape(int16_t kind, uint8_t closed, uint8_t selectable, const RGB16* lineColour,
                        const RGB16* fillColour, float lineWidth, int16_t lineStyle, const float* bounds2D,
                        PathPoint* firstPoint, PlanObject* firstChild, PlanObject* parent, Layer* layer, void* extra);

// A new point, not linked, its colours the current design's newObjectColour. Null without a
// current document with settings, or when memory is exhausted.
PathPoint* CreateShapePoint(int16_t segmentKind, uint8_t selected, uint8_t locked, const float* curveA, float x,
                            float y, float z, const float* curveB, const float* curveC, PlanObject* owner);

// The last point of the shape's list; null for none.
PathPoint* LastShapePoint(const PlanObject* shape);

// Appends the point at the end of the shape's list, sets its owner and counts it. Nothing for nulls.
void AppendPathPoint(PathPoint* point, PlanObject* shape);

// Appends an unlinked shape at the end of the group's member list; it takes the group's layer.
void AppendMember(PlanObject* group, PlanObject* member);

// Links the point after `after` (or first without it), sets its owner and counts it.
void InsertShapePointAfter(PathPoint* point, PlanObject* shape, PathPoint* after);

// Frees every point of the shape; its pointCount becomes 0.
void FreeShapePoints(PlanObject* shape);

// Appends to `target` a copy of every point of `source`, moved by `offset` in the drawing plane
// (X-Y: x, y; X-Z: x, z; Z-Y: z, y) with the given selection, detectable.
void CopyShapePointsShifted(const PlanObject* source, PlanObject* target, const float offset[2], uint8_t selected,
                            int16_t drawingPlane);

// Unlinks the shape and frees it with its points, texts, picture record and members. Null is ignored.
void FreeShape(PlanObject* shape);

// Centre of the shape's extent over its points (curves not sampled).
void GetShapeCenter(const PlanObject* shape, float* x, float* y, float* z);

// A new layer, not linked (name copied, height 96). Null when memory is exhausted.
Layer* CreateLayer(const char* name, uint8_t visible, uint8_t selectable, PlanObject* firstShape);

// Joins the layer's neighbours and clears its links.
void UnlinkLayer(Layer* layer);

// Frees every top-level shape of the layer.
void FreeLayerShapes(Layer* layer);

// Frees the layer with its shapes; the current document's first or current layer, when it was
// this one, passes to its neighbour (prev, else next).
void FreeLayer(Layer* layer);

// The layer of the current document's list named exactly `name`, or null.
Layer* FindLayerByName(const char* name);

// Hides the view layers "X_TOP" ... "X_RIGHT" and shows the given one (none: only hides).
void ShowViewLayer(Layer* layer);

// Appends the layer at the end of the current document's list; the first becomes current.
void AppendFloor(Layer* layer);

// Appends the shape at the end of the layer's list and sets its layer. Returns the previous last
// shape, or the shape itself when the list was empty; null for a null argument.
PlanObject* AddObjectToLayer(PlanObject* shape, Layer* layer);

// Takes the shape out of its sibling list, repairing its group's or layer's head, and clears its
// links and layer.
void UnlinkPlanObject(PlanObject* shape);

// The outermost group holding the shape (the shape itself at top level); null for null.
PlanObject* GetRootObject(PlanObject* shape);

// True when `test` holds for a point of the shape or of any member, at any depth.
template <typename Test>
bool AnyPointDeep(const PlanObject* shape, Test test) {
    if (!shape) {
        return false;
    }
    for (const PathPoint* p = shape->firstPoint; p; p = p->next) {
        if (test(p)) {
            return true;
        }
    }
    for (const PlanObject* member = shape->firstChild; member; member = member->next) {
        if (AnyPointDeep(member, test)) {
            return true;
        }
    }
    return false;
}

// True when a point of the shape or of any member is selected.
bool HasSelectedPointDeep(const PlanObject* shape);

// Closed, capped and with a flat lowest row.
bool IsShapeUsable(const PlanObject* shape);
bool CheckShapePoints(const PlanObject* shape);

// Counts over the current document: points of all shapes at any depth, top-level shapes of every
// layer; and whether any layer holds a shape. 0 / false without a document.
int32_t CountDesignPoints();
int32_t CountDocumentShapes();
bool DesignHasShapes();

// Frees every top-level group without members, on every layer of the current document.
void DeleteEmptyGroups();

// Dissolves a group: its members go to the group's layer, deselected, and the group is freed.
void UngroupObject(PlanObject* group);

// Replaces an owned text by a copy of `text` (null or empty: none).
void SetShapeText(char** field, const char* text);

} // namespace workshop
