// The generated design the benchmarks of the 3D scene and view run on: a mix of what designs
// hold (slabs with side strips, plants, shapes, library objects, railings, walls with doors, decks)
// spread over a grid of 60 columns, half on the first floor and half on the second.
#pragma once

struct Document;
struct PlanObject;

// Creates `doc`'s settings and three floors, makes it the current design and adds `objectCount`
// generated objects; returns a slab among them (for edit benchmarks), or null when there is none.
PlanObject* CreateBenchDesign(Document* doc, int objectCount);

// Frees the design's floors and settings and leaves no design current.
void FreeBenchDesign(Document* doc);
