// Regeneration of the generated geometry of walls and the other wall-tool objects.
#include "core/needs_walls.h"

#include "core/plan_object.h"

// The wall geometry is not built yet: each object keeps the parts it has.
void RegenerateWall(PlanObject* wall) {
    (void)wall;
}

void RegenerateSideStrips(PlanObject* obj) {
    (void)obj;
}

void RegeneratePathway(PlanObject* pathway) {
    (void)pathway;
}

void RegenerateDeck(PlanObject* deck) {
    (void)deck;
}

void RegenerateChildOutline(PlanObject* obj) {
    (void)obj;
}

void RegenerateChildMesh(PlanObject* obj) {
    (void)obj;
}

void RegenerateByKind(PlanObject* obj) {
    (void)obj;
}

// Walls are not joined yet: every wall stays as it is.
PlanObject* JoinCurvedWallEnd(PlanObject* wall, PathPoint* end) {
    (void)end;
    return wall;
}
