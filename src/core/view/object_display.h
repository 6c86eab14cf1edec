// How an object shows in the plans: which plans it belongs to, how wide its pen draws, and the
// end style of a dimension part.
#pragma once
#include <cstdint>

struct PlanObject;

// True when the object shows in one of the plans of the mask (bit n: plan n): walls show in the
// Floor plan (exterior walls also in the Foundation plan), doors, windows and wall cabinets in
// the Floor plan, every object in the plans its PlanBits name. False for null.
bool IsObjectInPlanMask(const PlanObject* obj, uint32_t planMask);

// The object's pen width in device pixels: its LineWidth (times the plan zoom with
// applyLineScale, times the print scale while printing) plus 0.5 truncated, at least 1; for a
// width of 0 or less, 0 (the cosmetic pen) down to -0.1 and 1 below. 1 for null.
int16_t GetObjectPenWidth(const PlanObject* obj, uint8_t applyLineScale);

// Records an end-style command on a dimension part (kinds 100 to 108): of the seven end-style
// flags (bits 0 to 6 of the first word of its kind record, one per command 5086 to 5092) only the
// command's is left set; any other command clears all seven. The record's other bits stay. Returns
// the object's kind, 0 for null; a part without a record is left as it is. The plan draws every
// dimension with the design's end style whatever these flags say.
int16_t SetDimensionEndStyle(PlanObject* obj, int32_t command);
