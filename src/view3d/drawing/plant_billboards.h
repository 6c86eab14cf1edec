// Plants in 3D: a plant is not modelled but shown as its picture on a quad that stands upright on
// the screen and faces the viewer from every direction, the picture's black background cut away;
// in the aerial view as a picture lying flat, seen from above; in the wire-frame style as a line
// drawing of its category.
#pragma once
#include <cstdint>

struct SceneRecord;

// Full quality: one plant record (class 8 or 9) in the current OpenGL state of the pass. The
// aerial view (navigation mode 3) draws the top view instead. Nothing without a design, an owner
// object, a picture (texture id 0), or in the design's transparency mode outside styles 1 and 12.
void DrawPlantBillboard(SceneRecord* record);
// The aerial variant; DrawPlantBillboard calls it.
void DrawPlantTopView(SceneRecord* record);

// The interactive frame's twins (drawn after the scene display list on every frame).
void DrawPlantBillboardFast(SceneRecord* record);
void DrawPlantTopDownFast(SceneRecord* record);

// Between these two the interactive frame's upright billboards are gathered and then drawn in one
// draw per picture, each plant's quad as the two triangles its polygon is drawn as, with the
// colours a polygon's vertices are given: the same picture, without a change of state and a draw
// for every plant. Not for a pick (each plant needs its name) or the wire-frame style.
void BeginPlantBatch();
void EndPlantBatch();

// The OpenGL name a top-view picture file is loaded under: names from the range of ids that name
// no texture (15000 to 19999), one per file, so the picture never enters the design's texture
// table (which is saved with the design). 0 when the range is used up.
int32_t TopViewPictureName(const char* path);
