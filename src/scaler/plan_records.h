// The scaler's design records: plan objects with their outline points on floors, in the older
// and smaller layout that the scaler's own code reads and writes. No record here is ever written
// to a file or handed to another program, so the layout is free; the fields and their defaults
// are what matter.
#pragma once
#include <windows.h>

#include <cstdint>

#include "core/base/rgb16.h"

namespace scaler {

struct Layer;
struct PlanObject;

// Object kinds the scaler's code tells apart.
namespace Kind {
constexpr int16_t Wall = 12;
constexpr int16_t Deck = 51;
constexpr int16_t DetailObject = 29;
constexpr int16_t Ground = 58;
constexpr int16_t VistaluxImage = 130;       // the picture being scaled
constexpr int16_t VistaluxImagePlane = 131;  // the picture's upright panel, generated from it
constexpr int16_t TextBox = 144;
constexpr int16_t TextLabel = 145;
constexpr int16_t ChildWindow = 200;
constexpr int16_t Dimension = 201;
constexpr int16_t Metafile = 302;
constexpr int16_t Group = 1000;
} // namespace Kind

// One outline point. Curve controls are relative tangents (x, height, y); all zero on both sides
// of a span make it straight.
struct PathPoint {
    PathPoint* prev;
    int16_t segmentKind;       // kind of the segment that starts here; 1 for an ordinary point
    uint8_t selected;          // the point's selection mark
    uint8_t flag7;             // 1: the point can be selected point by point
    uint8_t flag8;
    float curveA[3];           // tangent of the span that ends here
    float x;
    float height;
    float y;
    float curveB[3];           // tangent of the span that starts here
    float curveC[3];
    PlanObject* owner;         // set by AppendPathPoint
    int32_t materialRefs[2];   // texture ids of the two sides of the segment; 0: the side takes its colour
    float textureOffsets[2];
    float textureScaleU;       // texture start offset along the segment
    float textureScaleV;       // texture repeat length of the segment
    RGB16 sideColourA;         // colour of the first side; all channels 0xFFFF: unset
    RGB16 sideColourB;
    float segmentHeight;
    uint8_t segmentData[40];
    uint8_t spareBytes[6];     // not copied with the point
    int16_t pointScales[4];    // percent scales: front u, front v, back u, back v
    int32_t pointId;           // from the program-wide point counter
    PathPoint* next;
};

struct PlanObject {
    PlanObject* prev;
    int16_t kind;
    uint8_t closed;
    uint8_t selectable;
    RGB16 lineColour;
    RGB16 spareColour;
    RGB16 fillColour;
    float lineWidth;
    int16_t lineStyle;
    int16_t option;
    float bounds2D[4];         // two minima, then two maxima
    float extent3D[6];         // three minima, then three maxima
    PathPoint* firstPoint;     // owned
    PlanObject* firstChild;    // owned: a group's members, a wall's attached objects
    PlanObject* parent;        // the group holding the object, null at top level
    PlanObject* secondChildren;  // owned
    Layer* layer;
    // Owned kind-specific data: the picture (130) holds its generated panel (131) here; a child
    // window object (200) its window; text objects their text; linked pairs their link record.
    void* extra;
    int16_t pointRows;         // the points hold this many rows of equal length, one after another
    int32_t pointCount;
    uint8_t capped;            // on the picture: draw it mirrored left to right
    int16_t spareShort;
    int32_t regionKind;
    float textureBounds[4];
    float textureBoundsCopy[4];
    int16_t textureAxis;
    uint8_t rebuildFlag;       // the object's 3D is to be rebuilt
    float ageFactor;
    // On a generated part: the object whose material it shows (not owned). On the picture: the
    // path of the source picture (owned text).
    void* ownedData;
    int32_t spareWords[2];
    void* plantInfo;           // owned
    int32_t subkind;
    int32_t materialIds[2];
    RGB16 surfaceColours[2];
    float elevation;           // base height of the object
    uint8_t followsTerrain;
    int32_t thirdMaterialId;
    RGB16 thirdColour;
    int32_t fourthMaterialId;
    RGB16 fourthColour;
    int16_t percentScales[10];
    int32_t planBits;
    float params[7];           // kind-specific; the picture keeps its height in params[0]
    // What the older code kept in its last parameter slot, pointer-sized here: a second owned
    // buffer of text objects, or the attached record of a detail object.
    void* paramRecord;
    void* ownedBuffer;         // owned; freeing it also clears ownedData
    int32_t spareTail;
    int32_t serial;            // from the program-wide object counter
    PlanObject* next;
};

// A floor (or a view layer) of the design.
struct Layer {
    Layer* prev;
    char name[256];
    uint8_t visible;
    uint8_t active;
    PlanObject* firstObject;   // owned list
    float height;              // inches
    Layer* next;
};

// The link record of an object of kinds 100 to 108 that a dimension measures: the dimension sits
// in its second field.
struct LinkedObjectRecord {
    int32_t reserved;
    PlanObject* dimension;
};

// The link record of a dimension (kind 201): the object it measures.
struct DimensionLinkRecord {
    PlanObject* object;
};

// The picture record of a metafile object (kind 302).
struct MetafileRecord {
    HENHMETAFILE metafile;
};

} // namespace scaler
