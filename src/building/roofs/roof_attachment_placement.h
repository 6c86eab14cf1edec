// Skylights and dormer cut-outs put on a roof: a new skylight of the design's style dropped at a
// plan point, a custom skylight from the library, a drawn dormer cut-out, and one skylight built
// again after its size or style changed. The plan's tools call these and say why nothing was made.
#pragma once
#include <cstdint>

struct PlanObject;
struct RoofOpeningRecord;

// Room for the largest standard outline, in (x, height, y) triples.
constexpr int32_t kMostSkylightOutlinePoints = 36;

// The outline of `style` (800 rectangle, 801 octagon, 802 round) about (cx, cy) into `points`,
// sized as the record says with `useRecord`, else by the design's skylight size; the number of
// points, 0 for a style without an outline of its own.
int32_t MakeSkylightOutline(int16_t style, float cx, float cy, float* points, bool useRecord,
                            const RoofOpeningRecord* record);

// A skylight of the design's style and size centred on (x, y), on the roof of the current floor
// whose plane holds it clear of other skylights, appended to the roof's members with its two
// cut-outs. Null, with nothing made, when no roof holds it or the style has no outline.
PlanObject* PlaceSkylight(float x, float y);

// The custom skylight highlighted in the library, placed about (x, y). Null when nothing was
// made; *noRoof tells that the file was read but no roof holds it.
PlanObject* PlaceCustomSkylight(float x, float y, bool* noRoof);

// Hands a drawn outline to the roof as a dormer cut-out on `face` (a plane part of a roof of kind
// 14, or the freehand roof itself): true when the face holds the outline, which then leaves its
// layer, becomes the roof's member with its record and lies on the plane. False, with the outline
// untouched, when it reaches outside the face.
bool PlaceDormerCutout(PlanObject* outline, PlanObject* roof, PlanObject* face);

// Builds the skylight's outline again from its record about the centre of its extent, on
// `roofOrFace`, and selects it; a custom one reads its file again unless `keepLoaded`. A skylight
// of a style without an outline of its own keeps the outline it has. The caller fits the roof's
// attachments (FitRoofAttachments) and refreshes the roof in 3D.
void RefitRoofAttachment(PlanObject* skylight, PlanObject* roofOrFace, bool keepLoaded);
