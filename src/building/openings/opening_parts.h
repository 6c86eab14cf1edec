// What every builder of a door's, window's or accessory's parts shares: the item on its wall with
// its two span ends P and Q and its sill reference, how a part is made, given its points, finished
// and listed in the opening record.
//
// Heights grow downward: a point e above a reference h has the height h - e. Lengths are display
// units; plan lengths (the wall's thickness, floor depths, trim widths) are converted first.
#pragma once
#include <cstdint>

#include "core/base/rgb16.h"

struct DesignSettings;
struct Layer;
struct OpeningRecord;
struct PathPoint;
struct PlanObject;

// The item being built and what its builders read of it. P and Q are the item's first two outline
// points; `base` = floorDepth + the record's elevation, so a point of height h has its sill at
// h - base and its head at h - base - height.
struct OpeningBuild {
    PlanObject* item;
    OpeningRecord* record;
    PlanObject* wall;
    const DesignSettings* settings;
    Layer* layer;
    PathPoint* p;
    PathPoint* q;
    float floorDepth;
    float base;
};

// True, with `build` filled, when the item has a wall (its parent), a record, its two span ends,
// and a design with settings and a current floor is open; false and nothing else otherwise.
bool BeginOpeningBuild(PlanObject* item, OpeningBuild* build);

// The floor depth under the item in display units: the depth of the room beside the side its
// section starts on, when the wall's floor has rooms and the record names that side; else 0.
float OpeningFloorDepth(const PlanObject* wall, const OpeningRecord* record, const DesignSettings* settings);

// The wall's thickness in display units: its line width for a wall, 4 inches for any other host.
float HostThickness(const PlanObject* host, const DesignSettings* settings);

// What a part's points show on both faces.
struct PartSurface {
    int32_t texture;
    RGB16 colour;
    int16_t scale[2];
    int32_t reflectance;
    int32_t displacement;
};

// The surface the item's leaves, bars and window cut-outs take: its texture, fill colour, the
// scale pair of that texture (the last pair) and the effects of its first material.
PartSurface ItemSurface(const PlanObject* item);

// The plain grey of the cut-outs of rectangular openings and arched doors.
PartSurface CutoutGrey();

// A new part of `kind` for the item: selectable, the item's colours, line width 1 and the inside
// frame pen, `rows` point rows, parent the item, on its floor; not yet listed. Null when it cannot
// be made.
PlanObject* NewOpeningPart(const OpeningBuild& build, int16_t kind, bool closed, int16_t rows);

// Appends a point (x, height, y) to the part with the surface on both faces; false when the point
// cannot be made (the part is left as it was).
bool AddPartPoint(PlanObject* part, float x, float height, float y, const PartSurface& surface);

// The same after `last`, the part's last point (null while it has none), for builders that keep
// it rather than have the list walked to its end at every point: the new point, or null.
PathPoint* AppendPartPoint(PlanObject* part, PathPoint* last, float x, float height, float y,
                           const PartSurface& surface);

// Gives every point of the object the surface on both faces.
void PaintPartPoints(PlanObject* part, const PartSurface& surface);

// Bounds, 3D extent, texture projection and row lengths of a part whose points are complete.
void FinishOpeningPart(PlanObject* part);

// Frees every part of the record and makes `first` (which may be null) the whole list.
void ReplaceOpeningParts(OpeningRecord* record, PlanObject* first);

// Appends a part after the record's last one.
void AppendOpeningPart(OpeningRecord* record, PlanObject* part);

// The point moved by `length` along `angle` (PolarOffset), as (x, y).
struct PlanXYPoint {
    float x, y;
};
PlanXYPoint Toward(float x, float y, float angle, float length);

// Where the placement frame of wall symbols and wall cabinets puts an item: `offset` along its
// section from the section's start, then `setOff` off the wall line on the side its flip chooses;
// the item is turned by `rotation` (the section's direction, or its reverse on the flipped side).
// False, with nothing written, when the record names no section.
bool WallPlacement(const OpeningRecord* record, float setOff, float* x, float* y, float* rotation);
