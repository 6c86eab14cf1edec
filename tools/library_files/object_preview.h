// The preview picture of a library object, drawn from its pieces: the object seen from the front
// right and a little above, its faces shaded by one light, on a light ground with a soft shadow.
#pragma once
#include <vector>

#include "object_models.h"
#include "texture_canvas.h"

constexpr int kPreviewSide = 96;

// A picture drawn at `factor` times `side` (rows from the top) averaged down to `side` x `side`,
// so that its edges are smooth.
std::vector<Rgb> AveragedDown(const std::vector<Rgb>& samples, int side, int factor);

// The preview's pixels, rows from the top (`side` x `side`).
std::vector<Rgb> RenderObjectPreview(const ObjectModel& model, int side = kPreviewSide);
