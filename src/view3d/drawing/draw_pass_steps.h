// Small steps the scene passes share: naming a record while picking, the progress text between
// records, and switching the colour and depth writes around stencil cuts. Private to the passes.
#pragma once
#include <cstdint>

struct DesignSettings;
struct Layer;
struct PlanObject;
struct SceneRecord;

// The current design's settings; null without a design.
DesignSettings* PassSettings();

// Loads the record's selection name while picking.
void NameIfPicking(SceneRecord* record);

// The "Rendering" progress text after a record, unless an antialiased or final frame runs.
void ShowPassProgress();

// Colour and depth writes off for writing cutters into the stencil (depth stays on in the
// reflection-mask pass), and back on (colour unless the style leaves the colour mask off).
void WritesOffForStencil();
void WritesOnAfterStencil(const DesignSettings* s);

// The first cutter written for a record: optionally clears the stencil, turns the stencil test on
// with the function always at `reference`, replacing, and turns the writes off.
void BeginStencilCut(bool clear, uint32_t reference);

// The floors "First Floor", "Second Floor", "Third Floor" in that order (null where missing).
void FloorsInOrder(Layer* floors[3]);

// True when the object is missing or lies on the floor; true when the object's outermost group
// lies on the floor.
bool OnFloorOrMissing(const PlanObject* obj, const Layer* floor);
bool RootOnFloor(const PlanObject* obj, const Layer* floor);

// Draws a child record by its kind: 1 to 5 opening, 15, 24 and 100 by the drawer table, every
// other kind textured.
void DrawChildRecord(SceneRecord* child);

// Moves every vertex of the record by `dy` in height and puts the heights back exactly as they
// were, so drawing changes no scene geometry.
class LoweredRecord {
public:
    LoweredRecord(SceneRecord* record, float dy);
    ~LoweredRecord();
    LoweredRecord(const LoweredRecord&) = delete;
    LoweredRecord& operator=(const LoweredRecord&) = delete;

private:
    SceneRecord* record_;
    float* saved_;
    int32_t count_;
};

// The same for a cutter whose vertices are all moved to one height while it is written into the
// stencil of a cabinet top.
class RaisedToHeight {
public:
    RaisedToHeight(SceneRecord* record, float height);
    ~RaisedToHeight();
    RaisedToHeight(const RaisedToHeight&) = delete;
    RaisedToHeight& operator=(const RaisedToHeight&) = delete;

private:
    SceneRecord* record_;
    float* saved_;
    int32_t count_;
};
