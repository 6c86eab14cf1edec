// The template labels of the paper model on its 3D surfaces: each wall side and each roof's upper
// planes show their template's label picture once, in a square in their middle, upright as seen
// from outside. Beyond the square the coordinates leave 0..1, where the clamped picture gives its
// white rim; the record's tiles pass u and v through to the drawers unchanged.
#pragma once
#include <cstdint>

struct PathPoint;
struct SceneRecord;

// The coordinates of a piece of the wall side p-p1 (band points, the whole segment), whatever
// piece of the side the record is. `bottom` is the side's lower height, `cap` its height
// (positive when heights grow downwards).
void MapTemplateLabel(SceneRecord* record, const PathPoint* p, const PathPoint* p1, float bottom, float cap);

// Gives the upper face of a roof plane the label of template `number`: its textures become the
// number and its coordinates the label's square, upright with its top towards the ridge.
void ShowRoofTemplateLabel(SceneRecord* record, int32_t number);
