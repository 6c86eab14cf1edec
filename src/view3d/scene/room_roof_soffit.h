// The soffit of an automatic roof in 3D: the flat underside of its overhang.
#pragma once

struct PlanObject;

// The parts of the roof object's outline outside its perimeter's loop, as level faces at the
// roof's base with the perimeter's soffit finish, attached to the roof's first plane. Nothing for
// a roof that no perimeter lists, a perimeter without overhang or loop, or a roof without planes.
void BuildRoomRoofSoffit(PlanObject* roof);
