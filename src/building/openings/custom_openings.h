// The parts of a custom door (style 512) or window (626), built from the part lists its library
// file gave it: the file's lines and slabs scaled to the opening, stood in the wall and turned
// about the hinge by the swing; its outlines as the cut-outs through both faces of the wall.
#pragma once

struct PlanObject;

// Rebuilds the opening's generated parts from its custom part lists. The file's origin lands on
// the middle of the opening's span at its sill, file x along the wall and file height as height;
// x scales by width / outline width and height by height / outline height (1 without outlines or
// for an outline of no size). Lines become bands of their pen, and slabs take a shade (their
// depth value) from 0.9 (shallowest) to 1.0 (deepest), 1.0 when all are as deep; a slab of surface
// type 4 becomes an untextured white part of kind 158. Both are turned about the hinge (P when the
// record's flip is set, else Q) by the record's swing. Each outline gives two cut-outs, half the
// wall's thickness plus 3.1 off the wall's line on either side, which do not turn. Nothing without
// the opening's wall, record, two span points, or a design with a current floor.
void BuildCustomOpening(PlanObject* item);
