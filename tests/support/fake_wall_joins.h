// The wall join the model's test programs see: the recording fake of JoinCurvedWallEnd returns
// what the function a test sets here returns, or the wall itself when none is set.
#pragma once

struct PathPoint;
struct PlanObject;

using FakeWallJoin = PlanObject* (*)(PlanObject* wall, PathPoint* end);

extern FakeWallJoin g_FakeWallJoin;
