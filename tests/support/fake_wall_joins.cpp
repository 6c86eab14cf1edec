// JoinCurvedWallEnd of core/needs/needs_walls.h for the model's test programs: it notes the call and
// lets a test play the wall tools' join (merging the wall into another, freeing it).
#include "support/fake_wall_joins.h"

#include "core/needs/needs_selection.h"
#include "support/needs_calls.h"

FakeWallJoin g_FakeWallJoin = nullptr;

PlanObject* JoinCurvedWallEnd(PlanObject* wall, PathPoint* end) {
    RecordNeedsCall("JoinCurvedWallEnd", wall);
    return g_FakeWallJoin ? g_FakeWallJoin(wall, end) : wall;
}
