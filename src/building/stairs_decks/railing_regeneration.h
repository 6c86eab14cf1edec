// Free-standing railings: posts at the points that ask for one, balusters spaced along every
// segment and two rails, straight (subkind 802) or following the segments' curves (803).
#pragma once

struct PlanObject;

// Rebuilds the railing's parts from its points and settings, after deciding its subkind: straight
// when no point has a curve handle. Nothing without an open design with settings; a railing that
// is not of one row of at least two points keeps its parts. The caller refreshes its 3D records.
void RegenerateRailing(PlanObject* railing);
