// The surfaces lying on a sloped terrain: pathways, fill regions and ground fills that follow the
// ground. The terrain leaves out the cells wholly under one of them, and the surfaces themselves
// are draped over the cells they meet.
#pragma once

struct OutlinePolygon;
struct PlanObject;

// The object whose outline a surface lying on the terrain covers: a pathway's generated walking
// surface (its first generated part, which must be of kind 23), else the fill region or ground
// fill itself. Null when the object is no such surface, does not follow the terrain, the terrain
// is flat, or the outline has two points or fewer, crosses itself or closes across itself.
const PlanObject* TerrainCutSurface(const PlanObject* object);
// Whether the object is a surface lying on the sloped terrain (TerrainCutSurface finds one).
bool IsTerrainCutObject(const PlanObject* object);

// The outlines of every surface lying on the terrain of "First Floor" and the floors after it
// (objects and their members), curved spans flattened, each oriented negative; with
// `dropOverlapped` an outline that a larger one overlaps is left out. Null without a design or
// settings, in the wire-frame style, or when no surface qualifies. The caller frees the list with
// FreeOutlineList.
OutlinePolygon* BuildTerrainSurfaceOutlines(bool dropOverlapped);
