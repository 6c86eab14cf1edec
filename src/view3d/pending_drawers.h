// Drawers of the 3D scene that the full-quality frame calls and that are not built yet: regions
// draped on the terrain and the display-list twins of the record drawers. Each stands in with the
// least behaviour (see PENDING.md).
#pragma once
#include <cstdint>

struct PlanObject;
struct SceneFace;
struct SceneRecord;

// Draws a record of a pathway, fill region or ground fill draped over the terrain and answers
// true; false (nothing drawn) for every other record.
bool DrawDrapedRegionRecord(PlanObject* owner, SceneRecord* record);

// The display-list twins of the record drawers.
void DrawSceneRecordFast(SceneRecord* record, int16_t mode);
void DrawSceneRecordOpeningFast(SceneRecord* record, int16_t mode);
void DrawSceneRecordProjectedFast(SceneRecord* record, int16_t mode);
