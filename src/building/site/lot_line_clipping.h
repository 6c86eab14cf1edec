// Lines of the site plan carried across the whole lot.
#pragma once

// Takes the whole line through `first` and `second` (plan x, y each) to where it meets the lot's
// bounds grown by 150 on each side (by half the lot's width and depth when `wide` is set), the
// points changed in place; false, with the points as they were, when the line does not meet them.
// The plan's slope sections draw their cross lines across the lot with it.
bool ClipLineToLotForDrawing(float* first, float* second, bool wide);
