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

// While a gathering runs (record_gathering.h), it sends nothing to OpenGL and gathers its faces.
// The interactive frame's drawers of records whose texture is projected by plane: the faces of
// doors, windows and skylights (record kinds 1 to 5; the texture sized by the side of the opening
// they belong to) in their flat shade, and edgings, roof faces and library objects that ask for a
// projection (kinds 24, 100, 15; sized by the texture's information or fitted to the object),
// darkened toward their foot. Their rules are DrawSceneRecordFast's without the seam colours of
// neighbouring pieces; `pass` matters only for kind 134, which is drawn in the decal pass alone.
void DrawSceneRecordOpeningFast(SceneRecord* record, int16_t pass);
void DrawSceneRecordProjectedFast(SceneRecord* record, int16_t pass);
