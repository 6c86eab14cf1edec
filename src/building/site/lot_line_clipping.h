// Lines of the site plan carried across the whole lot.
#pragma once

// Takes the whole line through `first` and `second` (plan x, y each) to where it meets the lot's
// bounds grown by 150 on each side (by half the lot's width and depth when `wide` is set), the
// points changed in place: the meeting point nearest the first point becomes the first, the
// farthest the second. False, with the points as they were, when the line does not meet them.
// The plan's slope sections draw their cross lines across the lot with it.
bool ClipLineToLotForDrawing(float* first, float* second, bool wide);

// Cuts the segment between the two points (plan x, y each) to the lot grown by half its width on
// the left and right and half its depth at top and bottom: of the places where it crosses those
// sides, the one nearest the first point becomes the first point and the farthest the second.
// False, with the points unchanged, when it crosses no side (a segment wholly inside stays whole,
// and so does one that misses).
bool ClipLineToLotMargin(float* first, float* second);
