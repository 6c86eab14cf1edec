// Regions draped on the terrain: pathways, fill regions and ground fills that follow a sloped
// terrain are laid over it as a patchwork of bilinear patches, one per terrain cell the region
// touches, each trimmed by the region's outline and lifted a little above the ground (a pathway
// by 3, so that it stays visible over a fill region or a ground fill, lifted by 2).
#pragma once
#include <cstdint>

struct PlanObject;
struct SceneRecord;

// The lift of a draped region's patches above the terrain, by its kind; 0 for other kinds.
float DrapedRegionLift(const PlanObject* region);

// Draws the record of `region` (its owner; the record's source gives the outline, the record the
// material) draped on the terrain and answers true; true also in the wire-frame style, where
// draped regions are not drawn. False, drawing nothing, when the region does not follow a sloped
// terrain (the caller then draws the record flat), has no sound outline, or meets no cell.
bool DrawDrapedRegion(PlanObject* region, SceneRecord* record);

// The interactive frame's twin, which its record drawer asks first: 1 when the record is a region
// lying on a sloped terrain and was handled here (drawn draped; in a pick as bare patches, without
// material; in the wire-frame style not at all), so that the drawer leaves it; 0 when the drawer
// must draw the record itself.
uint8_t DrawDrapedObjectForPick(PlanObject* region, SceneRecord* record);
