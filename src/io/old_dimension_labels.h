// The dimension labels of design files before 11500, which stored a dimension's label after the
// dimension's record; files written by this program never contain one.
#pragma once
#include <cstdint>

struct Layer;
struct PlanObject;

constexpr int16_t kOldDimensionLabelTag = 300;

// Reads the label entry of a dimension part whose Subkind differs from its Kind: a tag, the label
// text object when the tag is 300 (grouped with the dimension on its floor), then an int32 and two
// floats. The dimension then keeps no kind record and takes its Kind as its Subkind.
void ReadOldDimensionLabel(PlanObject* dimension, Layer* layer);
