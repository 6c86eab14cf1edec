// The rules the record drawers share, step by step: which material slot and texture a record
// shows, how its colour follows the render style and the palette, the face shading, the texture
// state, the planar projection, the shade ramp that darkens a surface along its span, the vertex
// stream, the seam colour and the clean-up. Private to the drawers.
#pragma once
#include <cstdint>

#include "core/base/rgb16.h"
#include "view3d/drawing/colour_shading.h"

struct BatchArrays;
struct DesignSettings;
struct PlanObject;
struct SceneFace;
struct SceneRecord;
struct SceneVertex;

// Render styles the drawers tell apart.
constexpr int16_t kStyleWireframe = 1;
constexpr int16_t kStyleLinePass = 2;    // the line pass of the Trensa style
constexpr int16_t kStyleFillPass = 4;    // the fill pass of the Trensa style
constexpr int16_t kStyleTextured = 5;
constexpr int16_t kStyleTrensa = 6;
constexpr int16_t kStyleFlat = 11;       // plain colour passes of the final renderer
constexpr int16_t kStyleElevationFill = 12;

// Option bits of the design's 3D view flags.
constexpr uint32_t kHideFreehandRoofFaces = 0x8;
constexpr uint32_t kTexturesOff = 0x10;
constexpr uint32_t kRoofOnlyOpeningFaces = 0x400;

// The grey of untextured surfaces in the paper-model view.
constexpr uint16_t kPaperModelGrey = 57568;

// Everything one drawer call works out about its record before it sends vertices.
struct RecordPaint {
    SceneRecord* record;
    DesignSettings* settings;
    int16_t style;               // the render style in force for this call
    int16_t pass;
    int32_t reference;           // the texture reference of the slot shown, before resolution
    bool paletteReference;
    RGB16 paletteColour;         // the entry's colour, 16-bit channels
    int32_t texture;             // the texture id drawn; 0 none
    RGB16 colour;                // the record colour, after face shading
    HSV16 hsv;                   // of the record colour
    uint16_t value0;             // the value before face shading
};

// How a drawer darkens a vertex along the surface: K = V - I t with the ramp parameter t, or
// K = factor x V, or K = V (no ramp).
struct ShadeRamp {
    enum Mode { kNone, kParameter, kValueFactor };
    Mode mode;
    float factor;
};

// Steps shared in order: guards (kind 134 is not drawn in the ordinary pass), unset percentages.
bool PassesKindGuard(const SceneRecord* record, int16_t pass);
void FixUnsetPercentages(SceneRecord* record);

// Starts a paint: the settings of the current design and its style; false without them.
bool BeginRecordPaint(RecordPaint* paint, SceneRecord* record, int16_t pass);

// The palette reference, the paper-model limit (face drawers), the suppression by style and
// options, and the loading of `reference`; leaves paint->texture at the id drawn or 0.
void ResolveRecordTexture(RecordPaint* paint, int32_t reference, bool paperModelLimit);

// The record's own colour: the colour its shown slot refers to in the design, else its own.
RGB16 RecordOwnColour(const SceneRecord* record);

// How the paper-model view colours a record that keeps or loses its texture.
enum class PaperModelColour { kWhiteOrGrey, kGreyWhenUntextured, kUnchanged };

// The base colour by style (the category colour of `categoryObject` in the wireframe style), then
// the palette colour, the textured wireframe's own colour, white in the flat passes and the paper
// model's colour.
void ChooseBaseColour(RecordPaint* paint, const PlanObject* categoryObject, PaperModelColour paper);

// The HSV of the base colour, lowered by the face shading of the record's first face in the
// shaded styles; the record colour becomes the shaded colour.
void ShadeRecordColour(RecordPaint* paint);

// The texture state of the paint (texturing, filters, the alpha test of custom textures, object-
// linear generation for the projecting drawers) and its undoing.
void BeginTextureState(const RecordPaint& paint, bool projecting, bool opaqueAlphaReference);
void EndTextureState(const RecordPaint& paint, bool projecting);

// A run of records drawn one after the other (a pass over the scene list). Inside a run a drawer
// that ends with texturing on leaves it on for the next record instead of switching it off, so
// that records in a row are not each switched off and on again: every switch makes the renderer
// settle its state anew. The run switches texturing off when it closes; outside a run each drawer
// leaves texturing off as it ends. Runs nest; the outermost one settles.
class TexturingRun {
public:
    TexturingRun();
    ~TexturingRun();
    TexturingRun(const TexturingRun&) = delete;
    TexturingRun& operator=(const TexturingRun&) = delete;
};

// Switches texturing off now when a run left it on: before drawing anything that is no record.
void SettleTexturing();

// Loads the object planes of a planar projection along `axis` for a texture of width x height; a
// size of 0 counts as 1.
void LoadProjectionPlanes(int16_t axis, int32_t width, int32_t height);

// The colour of vertex `position` of a face: flat, seam, plain or ramped (with `t` of the drawer;
// `ramp` kNone keeps the record colour).
RGB16 VertexColour(const RecordPaint& paint, int32_t position, const ShadeRamp& ramp, float t);

// The two-colour styles' ramp: from the design's Trensa colour (ratio 0) to its background colour
// (ratio 1), each channel truncated.
RGB16 TwoColourRamp(const DesignSettings* s, double ratio);

// A texture's size by the reader its id range asks for (custom ids from 20000), and the size one
// coordinate of an extent box (1 height, 2 x, 3 depth) gives a texture fitted to an object, in
// the design's units, truncated.
void ReadTextureSize(int32_t id, int32_t* width, int32_t* height);
int32_t FittedTextureSize(const float* box, int coordinate, const DesignSettings* s);

// Whether the paint sends edge flags (the line styles, outside the flat passes).
bool SendsEdgeFlags(const RecordPaint& paint);

// Sends faces as fans of triangles, many faces in one draw from vertex arrays. This draws the
// picture that one polygon per face draws (faces are convex; the edge flags keep the fans' inner
// edges out of the line styles) at a fraction of the cost of sending each vertex by itself.
// Each vertex goes out with its colour (8 bits a channel; the alpha by the record's rules), its
// face's normal, its texture coordinate when given, and its position (x, -height, z), mirrored in
// the reflection pass. The overlay pass sends one constant colour instead.
class TriangleBatch {
public:
    // With `gathered`, the faces are added to those arrays and nothing is drawn (SceneBatches).
    explicit TriangleBatch(const RecordPaint& paint, BatchArrays* gathered = nullptr);
    ~TriangleBatch();
    TriangleBatch(const TriangleBatch&) = delete;
    TriangleBatch& operator=(const TriangleBatch&) = delete;

    // One face with a colour per vertex and, when given, two texture coordinates per vertex.
    void AddFace(const SceneFace* face, const RGB16* colours, const float* texCoords);
    // Draws what was added, so that state can change before the next faces.
    void Break();

private:
    void AddSharedFace(const SceneFace* face, const RGB16* colours, const float* texCoords);

    const RecordPaint& paint_;
    bool edges_;
    bool textured_;
    BatchArrays* arrays_;
    bool gathered_;
    // The vertices the face before added to the gathered arrays.
    uint32_t previousStart_ = 0, previousEnd_ = 0;
};

// Merging of records drawn in a row. While it is on, records that follow each other with the same
// texture state (the same texture or none, the same alpha test) are gathered and sent as one draw
// when the state changes, merging is turned off or the gathered vertices grow large: the renderer
// pays for every draw and every state switch, far more than for the vertices themselves. Faces keep
// their order, so the picture is the one record-by-record drawing gives. Only the general record
// drawer's ordinary pass may run while it is on (no picking: each record needs its own name; no
// stencil or other state set between records by anyone but the texture steps above).
// Turning it off draws what was held back and leaves the last record's texture state ended.
void SetRecordMerging(bool on);
// Draws what merging held back (before a texture upload, which rebinds the texture unit).
void FlushMergedRecords();

// Scratch arrays the drawers fill per face (reused; at least `count` entries).
RGB16* FaceColours(int32_t count);
float* FaceTexCoords(int32_t count);

// After the last face: a seam record leaves its colour to the next one of its source object.
void UpdateSeamMemory(const RecordPaint& paint);

// The three 16-bit words between an object's fill and line colours, and the object fields the
// drawers read by meaning.
bool AsksForProjection(const PlanObject* obj);     // the first word is 1
bool CastsNoShadow(const PlanObject* obj);         // the second word is 1
int32_t CountertopCutWord(const PlanObject* obj);  // the third word
bool IsCustomObjectSource(const PlanObject* obj);  // set by the custom-object readers and the ceiling builder
// The value factor of a door surface of record kind 128; 0 (unset) while no object field keeps it.
float DoorValueFactor(const PlanObject* obj);
// The selector of an edging's elevation (0: the owner's); no object field keeps one yet.
uint8_t EdgingElevationSelector(const PlanObject* obj);

// What a drawer's shade ramp runs along, chosen once per record: the vertex's own texture
// coordinates, its depth or height within a span [f, e], the rise of a stair, or a fixed factor.
struct RampRule {
    enum Mode {
        kKeepValue,          // K = V
        kAlongV,             // t = v
        kAgainstV,           // t = 1 - v
        kAlongU,             // t = u
        kAgainstU,           // t = 1 - u
        kDepthSpan,          // t = (z - f) / (e - f)
        kHeightSpan,         // t = (height - f) / (e - f)
        kStairRise,          // t = 1 - d / L, d the rise from the neighbouring vertex
        kValueFactor,        // K = factor x V
    };
    Mode mode;
    float f, e;              // the span
    float riseLength;        // L of the stair rule
    float factor;
};

// The ramp of vertex `i` of `face` under the rule: the mode for VertexColour and its t. A span of
// no size gives t = 0.
void RampAt(const RampRule& rule, const SceneFace* face, int32_t i, ShadeRamp* ramp, float* t);

// Doors, windows, wall symbols and accessories: the records of these show their own category colour
// in the wireframe style, not their group's.
bool IsOpeningOnWall(int16_t kind);
// A material slot's tile factor: tile / (percentage / 100); a percentage of 0 leaves it at 1.
float TileScale(float tile, int16_t percentage);

// The span [f, e] a record's depth or height ramp runs along: the design's depth, the span of the
// room a wall or room surface belongs to, or a library object's height (0, 0 without a source).
void RecordRampSpan(const SceneRecord* record, const DesignSettings* s, float* f, float* e);
// The ramp rule of a record in the textured styles, by the kind of the part it was built for (kind
// 0 for most parts off the first and third floors) and the owner's subkind; K = V for translucent
// records.
RampRule RecordRampRule(const SceneRecord* record, const DesignSettings* s, float f, float e);

// The material slot a record shows in the pass (pass 2 its decal) and the slot's two tile factors.
void RecordSlot(const SceneRecord* record, int16_t pass, int32_t* reference, float* sx, float* sy);
// Sends every face of the paint's record with its ramped vertex colours and, when textured, its
// texture coordinates (scaled by the slot, or the decal's own, flipped); with `reflectionFilter`
// the reflection pass's face filter decides which faces go.
// With `gathered`, the faces are added to those arrays instead of being drawn.
void DrawRampedFaces(const RecordPaint& paint, const RampRule& rule, float sx, float sy, bool reflectionFilter,
                     BatchArrays* gathered = nullptr);

// The ramp by the owner object's subkind (30000 t = v, 30001 t = 1 - v, 30002 t = u, 30003
// t = 1 - u); `otherwise` for any other subkind and for no owner.
RampRule RampByOwnerSubkind(const PlanObject* owner, RampRule::Mode otherwise);

// Which frame a projecting drawer serves. The interactive frame draws openings' faces in their flat
// shade without a ramp, shares no seam colours, drops textures at the fastest navigation speeds
// and whitens textured surfaces in the paper-model view; the full-quality frame follows the
// final renderer's passes.
enum class ProjectingFrame { kFull, kInteractive };
// The opening and projected drawers (DrawSceneRecordOpening, DrawSceneRecordProjected) for either
// frame.
void DrawOpeningRecordFor(SceneRecord* record, int16_t pass, ProjectingFrame frame);
void DrawProjectedRecordFor(SceneRecord* record, int16_t pass, ProjectingFrame frame);
