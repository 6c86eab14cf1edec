// The generic builder of the 3D scene: the outline rows of a plan object turned into scene
// records. A single row is one flat polygon (a slab outline, a plant's footprint); several rows are
// a surface swept between consecutive rows, closed with a polygon at each end when the object asks
// for it.
#pragma once
#include <cstdint>

struct PathPoint;
struct PlanObject;
struct RGB16;

// Builds the records of the object and then, recursively, of its children (island and wall
// cabinets excepted: their own rebuild builds them). Nothing without a design with settings, or
// while the surface gate is on and the 3D view is hidden.
void BuildObjectSurfaces(PlanObject* obj);

// Makes one polygon face from `count` points starting at `first` (curved spans subdivided), gives
// the record in progress its materials from the object, and appends the face to it. `orientation`
// 1 is the face that starts an object (its first row), 0 the one that ends it; their normals point
// opposite ways.
void BuildCapFace(PathPoint* first, int32_t count, const RGB16* colour, int orientation, PlanObject* obj);

// The fields of the plan object that the scene builders read under their own meaning.
PlanObject* SceneHostOf(PlanObject* obj);           // the object a part's records attach to
bool IsCapped(const PlanObject* obj);               // end faces close a swept object
float SlabThickness(const PlanObject* obj);         // inches: slabs, cut-outs, cabinets
float DeckStepDown(const PlanObject* obj);          // inches: a deck's height parameter
int16_t GlassOpacity(const PlanObject* obj);        // alpha of glass kinds; 255 when never set
float AccessoryTransparency(const PlanObject* obj); // 0 to 255
