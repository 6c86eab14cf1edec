// Pictures placed in a design stand in 3D as upright panels on their plan line showing the
// picture's file, pure black cut away. The panel is the picture object's generated plane; its
// scene records have class 131, the picture object as owner and the plane as source.
#pragma once

struct PlanObject;
struct SceneRecord;

// Whether the picture shows mirrored ("Flip Image Horizontal"); the picture object keeps the flag
// in Params[1] (its height is Params[0]). False for null.
bool IsPictureFlipped(const PlanObject* picture);

// Full quality: one class-131 record. The picture file (a bitmap file; other formats need the
// image conversion) is loaded once per rendering context as a 512 x 512 texture under the
// record's texture id. Nothing in the wireframe style, in the Trensa style outside its elevation
// fill pass, or without a picture path; a path on a network share is refused.
void DrawPicturePanel(SceneRecord* record);

// The interactive frame's twin: plain white, the picture at the design's texture value.
void DrawPictureRecordFast(SceneRecord* record);
