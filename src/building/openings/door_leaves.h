// The leaves of the doors, appended behind the door's cut-out. Every leaf is centred on the line
// through the door's span ends and stands on the sill; its members are boxes of two rows of four
// points, its panels surfaces in its centre plane. The wall's thickness and the trim width play no
// part.
#pragma once
#include <cstdint>

struct OpeningRecord;
struct PlanObject;

// The six-panel leaf: hinged at Q (at P when flipped) and turned by the swing angle (501), or
// half as thick, never turned and slid half its width into the wall beyond the hinge end (510,
// whose swing angle is set to 0). Nothing for other styles.
void BuildPanelledDoorLeaf(PlanObject* door, OpeningRecord* record);

// Two three-panel leaves of half the width each folded into a V from P, the first at 45 degrees
// to the opening line on the side the flip chooses; the swing angle is set to pi/4. Nothing for
// other styles.
void BuildBiFoldDoorLeaves(PlanObject* door, OpeningRecord* record);

// One plain slab the size of the opening, hinged and turned like the Hinged Door, with texture
// run lengths of its own on its first three lower points (face, edge, face). Nothing for other
// styles.
void BuildStyleDoorLeaf(PlanObject* door, OpeningRecord* record);

// The French Door's leaf (508): stiles, rails and flat bars dividing fifteen lights, no glass
// surface. Nothing for other styles.
void BuildFrenchDoorLeaf(PlanObject* door, OpeningRecord* record);

// The 9-Light Door's leaf (509): nine lights over two panels. Nothing for other styles.
void BuildNineLightDoorLeaf(PlanObject* door, OpeningRecord* record);

// The Garage Door's body (503): a grid of sections of about 24 by 21 inches in the opening line,
// never swung. Nothing for other styles.
void BuildGarageDoorLeaf(PlanObject* door, OpeningRecord* record);

// The arched leaf of the Arch (506) and Elliptical Arch (507) doors: rails and muntins, a panel
// surface over the whole arched outline and one frame of both stiles and the arched head. The outer
// arch takes the record's width, the stiles and the inner arch the span's. Nothing for other
// styles.
void BuildArchDoorLeaf(PlanObject* door, OpeningRecord* record);

// How making a leaf member went: made and listed, its part could not be made (the builder goes on
// with the next part), or a point could not be made (the builder stops).
enum class LeafMemberResult { Made, PartFailed, PointFailed };

// A member box of a leaf running in direction `theta` from its hinge: from centre-line point S
// to T (x, y), `halfThickness` to either side, between levels `lower` and `upper` (0 the sill, 1
// the head), appended to the door's parts.
LeafMemberResult AddLeafMember(PlanObject* door, OpeningRecord* record, const float* s, const float* t,
                               float theta, float halfThickness, float lower, float upper);
