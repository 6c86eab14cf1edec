// Plants placed in the design: a plan object of kind Plant whose square outline is the plant's
// current spread and whose PlantInfo describes the species. The plant bar and the library make
// them; they move the new plant to the drop point, store the undo step and redraw.
#pragma once
#include <cstdint>
#include "core/ids/object_subkinds.h"

struct Layer;
struct PlanObject;

// The outline's side when the plant's description could not be read.
constexpr float kPlantSizeWithoutInfo = 200.0f;

// A plant of the installed plant library, linked at the end of `layer` with its four outline
// points at the layer's base elevation, each point's materials the plant id. The design pen or
// the fixed pen as `useDesignPen` says, then Option 0. Null without a layer or a design with
// settings, or when the object or one of its points cannot be made (nothing is left behind).
PlanObject* CreatePlantObject(Layer* layer, uint8_t useDesignPen, int32_t plantId);

// The same for a plant read from the plant file at `path`: Subkind 153, a copy of the path in
// KindData, and a custom texture id of its own (the next one, which advances the counter) as its
// materials 2 to 4 and every point's materials. Null also for a null path.
PlanObject* CreatePlantObjectFromFile(Layer* layer, uint8_t useDesignPen, const char* path);
