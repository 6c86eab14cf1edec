// The crown moulding run along the top of a cabinet that sits in a wall: the cabinet's own
// moulding profile (its second casing block) swept along each free edge of the cabinet part's top
// outline, mitred where two runs meet and capped where a run meets the wall.
#pragma once
#include <vector>

#include "core/geometry/scene_vertices.h"

struct PlanObject;

// One run of the moulding along one edge of the part's outline: a band per profile edge (the
// closing one included), and the profile moved to each end that is not mitred, closing it.
struct CabinetCrownRun {
    std::vector<SceneQuad> bands;
    std::vector<SceneVertex> startCap;  // empty where the start is mitred
    std::vector<SceneVertex> endCap;    // empty where the end is mitred
};

struct CabinetCrown {
    std::vector<CabinetCrownRun> runs;
    float profileHeight = 0.0f;  // the profile's height, the unit of its running texture
};

// The crown of cabinet part `part` (of kind 211, 213 or 215): for wall cabinet styles 4001 and
// 4002 on their box (part 4026), for styles 4005-4007, 4015, 4016 and 4019 on their carcass (part
// 4020). The cabinet (the part's parent, of subkind 136) must sit in a wall and have a moulding
// profile of its own in its second casing block. The runs follow the outline's edges from its
// second point on: the first edge lies against the wall. The profile stands on the cabinet's
// top, turned out of each edge. Empty for any other part, cabinet or style.
CabinetCrown CabinetCrownMoulding(const PlanObject* part);
