// Drawers of the 3D scene that the full-quality frame calls and that are not built yet: the
// display-list twins of the record drawers. Each stands in with the least behaviour (see
// PENDING.md).
#pragma once
#include <cstdint>

#include "view3d/fast_drawers.h"

struct PlanObject;
struct SceneFace;
struct SceneRecord;

// The display-list twins of the opening parts' and the projected records' drawers.
void DrawSceneRecordOpeningFast(SceneRecord* record, int16_t mode);
void DrawSceneRecordProjectedFast(SceneRecord* record, int16_t mode);
