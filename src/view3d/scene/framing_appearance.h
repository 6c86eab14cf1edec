// The framing look of ordinary surfaces in the 3D view while the design is shown as framing.
#pragma once

struct PathPoint;
struct PlanObject;
struct SceneRecord;

// Gives the record the framing colours of its object's kind instead of its materials.
void SetFramingAppearance(SceneRecord* record, PlanObject* owner, PathPoint* point, bool alternate);
