// The shape of a door's or window's opening in its wall's 3D model: the outline cut out of each
// face, the reveal lining the opening across the wall and the casing framing it on each face. All
// are quads or rings of scene vertices in the scene's coordinates (plan x, height, plan y as z;
// display units); the 3D view turns them into its records and gives them their materials.
#pragma once
#include <cstdint>
#include <vector>

#include "core/geometry/scene_vertices.h"

struct OpeningRecord;
struct PlanObject;

// Whether the style is a door 500-513 or a window 600-626 (custom ones included).
bool IsWallOpeningStyle(int16_t style);

// Whether the style is the custom door (512) or the custom window (626).
bool IsCustomOpeningStyle(int16_t style);

// The ring cut out of the face whose base line starts at `firstCorner` (x, height, y) and runs
// along `angle`: the opening's outline (for the custom styles their box, which stands in while
// their file outlines are not read) with its centre `position` along the face, standing on its sill (`floorDepth` plus the elevation). `sideFlag` 1
// for the face that runs against the wall's points. Vertices map to (1, 1). Empty when the style
// has no outline.
std::vector<SceneVertex> OpeningCutoutVertices(const OpeningRecord* opening, float angle, float position,
                                               const float* firstCorner, int sideFlag, float floorDepth);

// The rings cut out of the face for a custom door or window (512, 626): one per object of its file
// outline list (customParts[kOutlinePartList], in the opening's frame: x across its width, plan y
// across the wall, height the scene's), its curves flattened and scaled about the origin to the
// opening's width and height (GetAttachmentSize; an axis of no extent keeps its scale of 1), set
// on this face of the wall (`sideFlag` 1: the face against the wall's points), turned to the wall
// segment and moved to the opening's centre, on its sill. Vertices map to (1, 1). Empty for the
// standard styles, without the opening's wall or without outlines.
std::vector<std::vector<SceneVertex>> CustomOpeningCutouts(const OpeningRecord* opening, int sideFlag,
                                                          float floorDepth);

// The outline of an opening cut out of a face, from the cut-out's vertices, in the wall's frame:
// x along the wall from the opening's centre (centreX, centreZ on the face), z across it, the
// height that of the vertex raised by the sill (`elevation` plus `floorDepth`, display units).
// `angle` is the face's and `sideFlag` 1 for the face that runs against the wall's points. A
// closed outline of plain points, unlinked, that the caller frees; null when it cannot be made.
PlanObject* CreateOpeningOutlineObject(const SceneVertex* vertices, int32_t count, float angle, float floorDepth,
                                       float elevation, float centreX, float centreZ, int sideFlag);

// The reveal: one quad across the wall's thickness along every edge of the outlines (a list, in
// the wall's frame as CreateOpeningOutlineObject makes them, or a custom opening's file outlines,
// which are flattened and scaled as its cut-outs are and raised by the wall's base elevation),
// none across a door's threshold. Empty without the opening's wall.
std::vector<SceneQuad> OpeningRevealQuads(const OpeningRecord* opening, const PlanObject* outlines, float angle,
                                            float floorDepth);

// The casing of side `sideFlag` (0: side A's block, on the face that runs with the wall's points;
// 1: side B's) swept around every outline of `outlines`: the side's own moulding when the block
// has one and is enabled, else the default profile (trim width wide, 2.5 proud of the face). The
// sweep offsets the whole outline once per profile point and joins consecutive loops with bands
// of quads, so the casing follows any outline shape; a custom opening's file outlines are
// flattened, scaled and raised as for its reveal. Empty while the design shows framing or is in
// paper-model mode, or without the opening's wall.
std::vector<SceneQuad> OpeningCasingQuads(OpeningRecord* opening, const PlanObject* outlines, int sideFlag,
                                            float floorDepth);

// How far the side's moulding reaches across the casing: its smallest minus its largest plan y
// (negative or 0), with the profile's stored extent brought up to date. 0 without a profile.
float GetCasingProfileDepth(OpeningRecord* opening, int sideFlag);
