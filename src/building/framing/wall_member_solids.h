// The boxes wall framing members are built of in the framing view: four long faces without end
// caps (the members butt against each other, so their ends never show), owned by the wall and
// coloured by the segment's material. A member spans the wall's line width to each side of the
// segment line. Points are scene points (x, vertical, y), the vertical growing downward; they are
// read, not kept.
#pragma once

struct PathPoint;
struct PlanObject;

// A plate whose lower edge line runs from p1 to p2, one member thickness deep above it.
void BuildPlateMember(const float* p1, const float* p2, PlanObject* wall, PathPoint* segment);

// A stud standing at `bottom` up to `top` (one plan position), one thickness along `theta`.
void BuildStudMember(float theta, const float* bottom, const float* top, PlanObject* wall, PathPoint* segment);

// A header from p1 to p2 (points on the framing base) lying from elevation `low` up by `depth`, in
// the wall's second framing look.
void BuildHeaderMember(const float* p1, const float* p2, float low, float depth, PlanObject* wall, PathPoint* segment);
