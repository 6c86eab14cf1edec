// The generated design the benchmarks of the 3D scene and view run on: a mix of what designs
// hold (slabs with side strips, plants, shapes, library objects, railings, walls with doors, decks)
// spread over a grid of 60 columns, half on the first floor and half on the second.
#pragma once

#include <cstdint>

struct Document;
struct PathPoint;
struct PlanObject;

// Creates `doc`'s settings and three floors, makes it the current design and adds `objectCount`
// generated objects; returns a slab among them (for edit benchmarks), or null when there is none.
PlanObject* CreateBenchDesign(Document* doc, int objectCount);

// Frees the design's floors and settings and leaves no design current.
void FreeBenchDesign(Document* doc);

// A door (16) or window (17) of `style`, 72 units wide, hung on the wall's section from `start` to
// the next point (`length` long), its centre `offset` along it, `height` high with its sill `sill`
// above the floor. Null, with nothing hung, when out of memory.
PlanObject* HangBenchOpening(PlanObject* wall, PathPoint* start, int16_t kind, int16_t style, float offset,
                             float length, float height, float sill);
