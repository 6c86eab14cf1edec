// The 3D model of the open design: scene records, each one surface set of one plan object (a
// chain of polygon faces with their vertices, two material slots that keep references back into
// the design fields the materials came from, links to the records that cut holes into it or are
// drawn with it), their creation and release, their attachment to the scene with the placement
// of their heights on floors and terrain.
#pragma once
#include <cstdint>

#include "core/base/rgb16.h"
#include "core/geometry/scene_faces.h"
#include "core/geometry/scene_vertices.h"
#include "core/needs/needs_scene.h"

struct PathPoint;
struct PlanObject;

// Record classes with a fixed meaning; other classes are free for the builders.
constexpr int16_t kSceneClassSecondMaterial = 0;  // shows material slot B
constexpr int16_t kSceneClassOrdinary = 6;        // shows material slot A
constexpr int16_t kSceneClassCurvedStrip = 7;
constexpr int16_t kSceneClassPlant = 8;
constexpr int16_t kSceneClassCustomPlant = 9;     // plants of Subkind 153
constexpr int16_t kSceneClassFraming = 37;
constexpr int16_t kSceneClassWallCap = 126;       // heights relative to the wall (with kind 10)
constexpr int16_t kSceneClassPicturePlane = 131;

// Part codes of records that are no object kind.
constexpr int16_t kSceneKindGridSurface = 173;    // kind-10 objects of Subkind 173, faces kept whole
constexpr int16_t kSceneKindImportedMesh = 194;

// The vertex flag builders write for an edge that outline drawing hides.
constexpr int16_t kHiddenEdgeFlag = 10000;

struct SceneRecord {
    SceneRecord* prev;
    int16_t recordClass;         // kSceneClass...: which slot shows, and special drawers
    int16_t objectKind;          // the kind (or temporary kind, or part code) the faces were built for
    SceneFace* firstFace;        // owned chain
    RGB16 colourB;               // the object's fill colour (slot B)
    RGB16 colourA;               // the object's line colour (slot A)
    // Material slot A. A reference, when set, points into the design field the value came from,
    // so that a material applied in 3D is written straight back and a colour edit shows at once.
    int32_t textureA;            // 0 none, library or custom texture id, or palette reference
    int16_t scaleA[2];           // percent in u and v; -1 counts as 100
    int16_t* scaleRefA;
    float tileA[2];              // repeats of the texture over the surface in u and v
    int32_t* textureRefA;
    RGB16* colourRefA;
    // Material slot B, the same fields.
    int32_t textureB;
    int16_t scaleB[2];
    int16_t* scaleRefB;
    float tileB[2];
    int32_t* textureRefB;
    RGB16* colourRefB;
    int32_t overlayTexture;      // drawn over the first texture on the same pixels; 0 none
    PlanObject* sourceObject;    // the object the faces were attached to
    PlanObject* ownerObject;     // the top-level object whose rebuild made the record
    PlanObject* subjectObject;   // the part of the owner being built (door, window, child, owner)
    int16_t subjectKind;         // the subject's kind when attached, or a builder's code
    float billboardHalfWidth;    // plants, display units
    float billboardHeight;
    SceneRecord* cutters;        // owned chain of records that cut holes into this one
    SceneRecord* children;       // owned chain of records drawn right after this one
    float baseElevation;         // inches above the floor (wall builders)
    void* trimRef;               // where a moulding's profile choice lives, or null
    int16_t alpha;               // 255 opaque; below 255 translucent
    PathPoint* wallPoint;        // the wall's own point that starts the segment built, or null
    void* sourceData;            // builder's source record, e.g. the mesh part drawn; not owned
    int32_t effectsA[2];         // effect A and effect B ids of slot A
    int32_t effectsB[2];
    int32_t* effectRefsA[2];
    int32_t* effectRefsB[2];
    // Kept in memory only, never stored.
    int16_t sidedness;           // 2: both faces drawn; 1: front faces only
    int32_t extraMaterial;       // a further material id of wall openings and wall caps
    float textureTransform[8];   // texture placement values of the source material
    SceneRecord* next;
};

// Gives slot A (`slotA` true) or slot B of the record a material: its texture id, and references
// to where the texture, the colour and the two percentages live in the design (the percentages
// are copied too). Null sources leave the texture 0 and the references null.
void SetRecordMaterial(SceneRecord* record, bool slotA, int32_t* texture, RGB16* colour, int16_t* scales);

// A new record with the defaults: every field zero or null, but both percentage pairs 100, both
// tile pairs and the billboard size 1.0, alpha 255 and sidedness 1. Null when memory is short.
// The caller attaches it or frees it.
SceneRecord* CreateSceneRecord();

// Frees the record's faces, then every record of its cutters and children (each with its faces;
// their own cutters and children are not followed), then the record. Does not unlink it. Null is
// ignored.
void FreeSceneRecord(SceneRecord* record);

// Creates a face (CreateSceneFace) and appends it to the record's face chain; null when the vertices or
// the record are null or memory is short (the vertices then stay the caller's).
SceneFace* AppendSceneFace(SceneVertex* vertices, int32_t count, float nx, float ny, float nz, SceneRecord* record);


// Binds the record to the object (its source), to the object being rebuilt and its part, decides
// its sidedness, moves its vertices to their elevation, triangulates its large faces (not for
// plants, picture planes or roofs) and appends it to the main scene list. Does nothing when the
// record or the object is missing or no design with settings is open (the caller still owns the
// record then).
void AttachFaceToObject(SceneRecord* record, PlanObject* obj);

// Moves the record to its elevation and appends it to the host's cutters.
void AppendFaceToObjectList(SceneRecord* record, SceneRecord* host);

// Binds the record to the object being rebuilt, moves it to its elevation, triangulates it and
// appends it to the host's children.
void AttachFaceAsChild(SceneRecord* record, SceneRecord* host);

// Moves the record's vertices to the elevation of the object's outermost group on its floor or
// on the terrain. Vertex heights are final afterwards. Nothing when a design, the record or the
// object is missing.
void ComputeFaceElevation(SceneRecord* record, PlanObject* obj);

// The terrain at plan point (x, z) as the height of a vertex lying on it (the height negated);
// 0 without terrain, on a flat terrain, or on a grid without rows or columns.
float AdjustFaceForTerrain(float x, float z);

// True when there is no design or terrain grid, or every height of the grid is 0.
bool IsTerrainFlat();

// Appends a finished record at the tail of the main scene list and marks the scene changed. For
// builders that link records without attaching them (imported meshes); attached records come here
// too.
void LinkSceneRecord(SceneRecord* record);
// Makes a linked record's pick target `subject`, keeping the scene's index of records by object
// right.
void SetLinkedRecordSubject(SceneRecord* record, PlanObject* subject);
