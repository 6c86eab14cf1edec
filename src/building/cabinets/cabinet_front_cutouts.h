// The door and drawer openings a cabinet shows cut out of its faces in 3D, for the cabinets whose
// fronts are set in (inset doors or drawers): the carcass (part 4020) is cut where its base doors
// (4021) and drawer fronts (4022) sit, a wall cabinet's box (4026) where its top doors (4027) and
// shelf cells (4028) do.
#pragma once
#include <vector>

#include "core/geometry/scene_vertices.h"

struct PlanObject;

// The quads cut out of the faces built from `source` (a panel of the part, kind 52, whose subkind
// 0 or 2 tells an island's face) of cabinet part `part`: one per generated part of subkind 0 of
// each front the part takes, through the part's first point, the point after it, the point half
// way round and the one after that. An island's first numOfDoors base doors and numOfDrawers
// drawers are cut from the face of subkind 0, the others from the face of subkind 2; other
// cabinets cut every front from subkind 2 only. Empty when the cabinet's layout flags ask for no
// inset fronts (0x2000, 0x200, 0x20, 0x40), or for any other part.
std::vector<SceneQuad> CabinetFrontCutouts(const PlanObject* part, const PlanObject* source);
