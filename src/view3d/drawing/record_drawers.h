// The drawers of the full-quality 3D pass: each takes one scene record, sets the texture state it
// needs, works out the colour of every vertex and sends the record's polygons in immediate mode.
// They differ in where their texture coordinates come from: the vertices' own u and v (textured),
// or a planar projection sized by the opening record (opening) or by the texture's information
// (projected). Each needs the current design with its settings and the 3D view's rendering context
// current, draws nothing for a missing record, design or settings, and may be called any number of
// times a frame.
#pragma once
#include <cstdint>

struct SceneRecord;

// The pass of DrawSceneRecordTextured: the ordinary drawing, or the overlay, which multiplies the
// record's overlay texture onto what the ordinary pass left on the same pixels.
constexpr int16_t kOrdinaryPass = 0;
constexpr int16_t kOverlayPass = 2;

// Faces with the vertices' texture coordinates scaled by the material slot; pass 2 draws the
// overlay texture.
void DrawSceneRecordTextured(SceneRecord* record, int16_t pass);

// Faces of things set into walls and roofs (record kinds 1 to 5), the texture projected at the
// size chosen for the door's or window's side or the skylight's. Writes the size of a palette
// texture back into the door's or window's opening record.
void DrawSceneRecordOpening(SceneRecord* record, int16_t pass);

// Faces with the texture projected at the size its information file gives; a size of -1 fits the
// texture to the object.
void DrawSceneRecordProjected(SceneRecord* record, int16_t pass);

// Draws a record (and nothing of its children) by the drawer its kind asks for: 1 to 5 opening;
// 15 projected when the source object asks for projection, else textured; 24 and 100 projected;
// 185 projected for custom ceilings of subkind 181, else textured; 194 one of the mesh drawers;
// every other kind textured (ordinary pass).
void DrawSceneRecordByKind(SceneRecord* record);
