// The hole a skylight makes through its roof, as cut-out objects among its placed parts, and the
// placing of a custom skylight's file parts on its size, position and angle.
// RefitRoofOpening and CreateRoofOpening are declared for the model in core/needs/needs_roofs.h.
#pragma once
#include <cstdint>

struct PlanObject;
struct RoofOpeningRecord;

// The plan extent of the record's file outline parts (lowest height, x, y, highest height, x, y;
// ±32000 when empty) with its width (x) and length (y); all sizes 0 without a record or outline
// parts. Any output may be null.
void GetCustomSkylightSize(const RoofOpeningRecord* record, float* width, float* length, float* extent);

// Makes a cut-out (kind 900, `subkind` kUpperCutout or kLowerCutout) from a copy of `part` and
// appends it to the skylight's placed parts; a lower cut-out lies 12 below the part. It is flipped
// as the record says about the centre of the part's plan extent.
void CreateOpeningCutoutFromPart(PlanObject* skylight, const PlanObject* part, int32_t subkind);

// Frees every part of the record's six lists.
void FreeRoofOpeningParts(RoofOpeningRecord* record);
