// PlanObject: every drawable item of a design (walls, doors, roofs, plants, texts, dimensions,
// shapes, groups and the parts objects generate for themselves), with its creation and release.
// Objects live in singly-owned trees: a layer holds its top-level objects, an object holds its
// outline points and three lists of child objects.
#pragma once
#include <windows.h>

#include <cstdint>

#include "core/base/rgb16.h"
#include "core/ids/object_kinds.h"

struct Layer;
struct PathPoint;
struct PlantInfo;

struct PlanObject {
    PlanObject* Prev;            // previous sibling in the layer's or the parent's list
    int16_t Kind;                // ObjectKind code
    uint8_t Closed;              // the last point joins the first; fill and Option need it
    uint8_t Selectable;          // 0 hides the selection handles
    RGB16 FillColour;
    RGB16 AccentColour;          // walls: first channel 1 for interior and retaining walls
    RGB16 LineColour;
    float LineWidth;             // points
    int16_t LineStyle;           // GDI pen style; 6 (inside frame) for nearly everything
    int16_t Option;              // fill pattern of closed shapes; plants: years added to Age
    float Bounds2D[4];           // top, left, bottom, right in display units
    float Extent3D[6];           // lowest height, min x, min y, highest height, max x, max y
    PathPoint* FirstPoint;       // owned outline
    PlanObject* FirstChild;      // owned members: group members, a wall's doors and windows ...
    PlanObject* Parent;          // the object whose member list holds this one; null at top level
    PlanObject* GeneratedParts;  // owned parts the object generates for itself
    ::Layer* Layer;              // layer holding the object or its outermost parent
    void* KindData;              // owned kind record (OpeningRecord, text, SkylightRecord ...)
    int16_t PointRows;           // rows the point list is divided into
    int32_t PointCount;          // points in the list, kept by the point operations
    uint8_t RowsClosed;          // each row is a closed loop
    int16_t SubOption;
    int32_t Material;            // texture id or palette reference -(1000 + n); symbol code of a symbol group
    float TextureFrame[8];       // planar projection placement, two blocks of four
    int16_t TextureProjection;   // 1 to 3
    uint8_t Needs3DRebuild;
    float Age;                   // plants: growth position in growth steps
    void* OwnedRecord;           // owned: a cabinet's CabinetRecord, a picture object's image data
    PlanObject* LinkedObject;    // owned: a cabinet's linked object; never in any list (SetLinkedObject)
    int32_t GroupCode;           // groups: what the group stands for; non-zero protects an outermost group
    ::PlantInfo* PlantInfo;      // owned plant description
    int32_t Subkind;             // wall type, cabinet group, imported mesh, patio, stair type ...
    int32_t Material2;
    int32_t Material3;
    RGB16 Colour2;
    RGB16 Colour3;
    float Elevation;
    uint8_t FloatAboveTerrain;
    int32_t Material4;
    RGB16 Colour4;
    int32_t Material5;
    RGB16 Colour5;
    int16_t TextureScales[5][2]; // percent (u, v) of Material2 .. Material5, then Material
    int32_t PlanBits;            // bit n: the object belongs to plan n (0 Foundation ... 9 Framing)
    float Params[5];
    int32_t IntParams[2];
    // Owned font of a text (RotatedText, MultiLineText). The 32-bit layout kept this pointer in
    // IntParams[1], where a pointer does not fit; it has a field of its own here.
    LOGFONTA* FontRecord;
    char* Text1;                 // owned
    char* Text2;                 // owned
    void* OwnedBuffer;           // owned; freeing it clears OwnedRecord too
    uint32_t Serial;             // from the design's object counter, never reused
    uint8_t Reflective;
    float Reflectivity;
    int32_t ReflectionRef;
    int32_t ViewLink;            // dimensions, texts and the elevation tool
    float RunTimeValues[4];      // kept while the program runs, never saved
    PlanObject* ComponentParts;  // owned attached components (custom components, edging blocks)
    int32_t PartGroup;           // generated parts sharing a non-zero value are painted together
    int32_t SpareValue;          // saved and copied, read by nothing
    int32_t FramingFlags;        // FramingFlag bits
    float Framing[6];            // framing values 1 to 6 by kind
    float FramingSizes[2];       // framing values 7 and 8 by kind
    int32_t SurfaceMaterials[10];
    PlanObject* Next;            // next sibling
};

// The pen style nearly every creator passes: the inside-frame style.
constexpr int16_t kInsideFrameLineStyle = 6;

// Allocates an object with the creation defaults, its argument values and the next object serial
// of the current design. The object is not linked anywhere: the caller adds it to a layer
// (AddObjectToLayer) or to a parent's member list and appends its points. Null colours or bounds
// give zeros. Returns null when out of memory, when no design is open, or (after the message
// "Cannot create the object - this document is not initialized.") when the design has no
// settings block; the serial counter moves only for an object that is returned.
PlanObject* CreatePlanObject(int16_t kind, uint8_t closed, uint8_t selectable, const RGB16* fillColour,
                             const RGB16* lineColour, float lineWidth, int16_t lineStyle, int16_t option,
                             const float* bounds, PathPoint* firstPoint, PlanObject* firstChild,
                             PlanObject* parent, ::Layer* layer, void* kindData);

// Takes the object off the list that holds it (a layer's objects or one of the parent's three
// child lists) and releases it with everything it owns, depth first: 3D scene records, owned
// buffer, kind record, linked object, points, plant description, texts, picture data, then every
// member, generated part and component part the same way. Clears the workshop's reference when it
// was the object the workshop was started on. Null is ignored.
void FreePlanObject(PlanObject* obj);

// Frees every object of the list that starts at `*head` as FreePlanObject does, and clears the
// head. Each object is taken off the list and detached (Prev, Next, Parent and Layer cleared)
// before it is freed, so its release never reaches through a Parent or Layer that may be stale or
// whose lists do not hold it (parts kept in a kind record). Nothing for a null head.
void FreePlanObjectList(PlanObject** head);

// Removes the object from the list that holds it and clears Prev, Next and Layer. Parent stays.
// When the object heads a list, the head moves to its successor: the parent's list that starts
// with it, else its layer's object list. Null is ignored.
void UnlinkPlanObject(PlanObject* obj);

// Links a detached object after the last object of the list that starts at `*head` (Prev and Next
// set; Parent and Layer left to the caller). Nothing when either is null.
void AppendObjectToList(PlanObject** head, PlanObject* obj);

// Hands `linked` to `holder` as its LinkedObject: it is first taken off any list and out of any
// parent, so that it is freed once, by its holder. A linked object the holder had before is freed.
// Null holder: nothing (the caller keeps `linked`).
void SetLinkedObject(PlanObject* holder, PlanObject* linked);
