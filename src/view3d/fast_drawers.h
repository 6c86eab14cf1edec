// The record drawers of the interactive frame, whose drawing is recorded into the scene's display
// lists and replayed at every step of a drag.
#pragma once
#include <cstdint>

struct SceneRecord;

// Draws a record for the interactive frame in pass 0 (normal) or 2 (its decal multiplied onto the
// pixels the caller's stencil marked): the record's material with its flat face shade and the
// vertical or depth gradient of its kind, by the render style. No lighting: everything is
// computed here, so that the recorded list replays without state changes beyond textures. Draws
// nothing for a null record, without a current design and settings or without a build part, for
// kind 134 outside the decal pass, for door and window faces while only roofs show them, and for
// the terrain (kind 135) while the ground is flat. The faster navigation speeds drop textures
// (above 9), filter decals by nearest texel (above 7) and lay them over instead of multiplying
// (above 8).
void DrawSceneRecordFast(SceneRecord* record, int16_t pass);
