// What a stairway keeps where: its lengths (inches), its handrail switches and the options of its
// side panels, read by the stair generators by name.
#pragma once
#include <cstdint>

#include "core/records/plan_object.h"

inline float StaircaseWidth(const PlanObject* stairway) {
    return stairway->Params[0];
}
// The nominal riser; while a curved stairway is rebuilt, the riser of that run.
inline float StairStepHeight(const PlanObject* stairway) {
    return stairway->Params[1];
}
inline void SetStairStepHeight(PlanObject* stairway, float inches) {
    stairway->Params[1] = inches;
}
// The tread run, the spacing of the steps along the path.
inline float StairStepDepth(const PlanObject* stairway) {
    return stairway->Params[2];
}
inline float StairHandrailHeight(const PlanObject* stairway) {
    return stairway->Params[3];
}
// The total rise.
inline float StaircaseHeight(const PlanObject* stairway) {
    return stairway->Params[4];
}
// A handrail on the left or right of the walking direction when its word is exactly 1.
inline bool HasLeftHandrail(const PlanObject* stairway) {
    return stairway->IntParams[0] == 1;
}
inline bool HasRightHandrail(const PlanObject* stairway) {
    return stairway->IntParams[1] == 1;
}
// "Staircase Stringers" (in the line style): the side panels rise along the slope of the stairs.
inline bool HasSlopedStringers(const PlanObject* stairway) {
    return stairway->LineStyle != 0;
}
// "Long Staircase Stringer Base" (in the option): the side panels stand on the floor under the
// first two steps.
inline bool HasLongStringerBase(const PlanObject* stairway) {
    return stairway->Option != 0;
}
// "Skirt Walls": the side panels reach down to the floor.
inline bool HasSkirtWalls(const PlanObject* stairway) {
    return stairway->RowsClosed != 0;
}
// 1.0 for closed steps, 0.0 for open ones.
inline float ClosedSteps(const PlanObject* stairway) {
    return stairway->Age;
}
