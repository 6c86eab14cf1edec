// What the design model asks of the wall tools (plan module).
#pragma once
#include <cstdint>

struct PathPoint;
struct PlanObject;

// Regeneration of the generated geometry of wall-tool objects after they changed or were read:
// a wall with its attachments, the side strips of floors, cut-outs and cabinets, pathways, decks,
// the attachments of freehand roofs, and the outline and mesh children of pictures and generated
// meshes.
void RegenerateWall(PlanObject* wall);
void RegenerateSideStrips(PlanObject* obj);
void RegeneratePathway(PlanObject* pathway);
void RegenerateDeck(PlanObject* deck);
void RegenerateRoofAttachments(PlanObject* roof);
void RegenerateChildOutline(PlanObject* obj);
void RegenerateChildMesh(PlanObject* obj);

// Regenerates a symbol member that owns generated parts, by its kind.
void RegenerateByKind(PlanObject* obj);
// Fits every door, window and other attachment of a wall to its section again, removing (with a
// message) those that no longer fit; returns the number removed. 0 for anything but a wall.
int16_t FitWallAttachments(PlanObject* wall);

// Fits one attachment to its section again; false when it no longer fit and was removed. With
// `refresh` the wall (after a removal) or the attachment is refreshed in 3D.
bool FitWallAttachment(PlanObject* attachment, uint8_t refresh);

// Bracket a run that fits the attachments of many walls (a room rebuild, a room set read, a
// snapshot or a paste): inside it FitWallAttachments leaves the wall dimensions of the floor to
// EndWallFitBatch, which measures them once for the whole run instead of once per wall. Batches
// nest; every begin needs its end.
void BeginWallFitBatch();
void EndWallFitBatch();

// Places an attached member (door, window, wall symbol, accessory, wall cabinet) along its host
// section again, rebuilding it, or removes it when it no longer fits; returns the number removed
// (0 or 1).
int16_t LayoutWallAttachments(PlanObject* attachment);

// Joins the wall at its end point `end` with the wall whose end meets it on the current floor,
// merging the two; returns the wall that results (the same wall when nothing was joined). A
// shape converted to a wall joins the walls it was drawn against.
PlanObject* JoinCurvedWallEnd(PlanObject* wall, PathPoint* end);
