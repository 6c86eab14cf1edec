// The shape of a wainscot on a wall face in 3D: a panel between the bottom and top rails, rails
// spread evenly up to the chair-rail height and stiles spread evenly along the face, each rail
// and stile a front standing out of the face with its two edges back to it.
#pragma once
#include <vector>

#include "core/geometry/scene_vertices.h"

struct WainscotMember {
    SceneQuad front;
    SceneQuad edges[2];  // a rail's bottom and top, a stile's near and far side
};

struct WainscotShape {
    float member = 0.0f;  // display units: how high a rail is and how wide a stile
    float height = 0.0f;  // display units: the chair-rail height
    SceneQuad panel = {};
    std::vector<WainscotMember> rails;  // from the bottom up
    std::vector<WainscotMember> stiles;  // from p0 towards p3
};

// The wainscot of the face whose foot runs from p3 to p0 (x, height, y: its lower start and end)
// along `angle` for `faceLength` display units, standing on `bandBase` (display units above the
// foot), `chairRail` inches high. The panel maps its texture once across; members are unmapped.
// No rails and no stiles when the face has no length.
WainscotShape MakeWainscotShape(const float* p3, const float* p0, float angle, float faceLength, float bandBase,
                                float chairRail);
