// The 3D surfaces of walls and of the eaves of room roofs, in their least form: no wall segment
// or soffit has surfaces yet.
#include "plan/wall_scene.h"

void BuildWallGroupGeometry(PlanObject*) {}

bool IsRoomRoofOn(PlanObject*) {
    return false;
}

void BuildRoomRoofSoffit(PlanObject*) {}
