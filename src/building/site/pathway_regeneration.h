// The generated form of a pathway: a surface band of its width along the path and, for the edged
// style, the blocks of an edging along both sides. RegeneratePathway rebuilds it after every
// change.
#pragma once
#include <cstdint>

struct PlanObject;

// The pathway style (Option) whose sides are edged.
constexpr int16_t kEdgedPathwayStyle = 2;

// The surface band of the pathway: a closed outline of its width (LineWidth) along the path, laid
// by its justification (IntParams[0]: 0 centred, 1 and 2 wholly on one side), smoothed with the
// path unless it is straight (IntParams[1]) with square ends, 2 above the path, in the first path
// point's colour and materials, kind 23, its OwnedRecord naming the pathway. The path's own curve
// controls are cleared first (and smoothed again unless straight). Not linked anywhere; the caller
// owns it. Null without points, a design with settings or a floor, or when it cannot be made.
PlanObject* BuildPathwaySurface(PlanObject* pathway);

// Rebuilds the pathway's surface and edging from its path and values.
void RegeneratePathway(PlanObject* pathway);
