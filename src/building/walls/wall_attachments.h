// The fitting of a wall's doors, windows, accessories, wall symbols and wall cabinets to their
// sections after the wall or the item changed, and the trimming of a wall end against the face
// of the wall it runs into. LayoutWallAttachments, FitWallAttachments and FitWallAttachment are
// in core/needs/needs_generation.h.
#pragma once
#include <cstdint>

struct Layer;
struct PathPoint;
struct PlanObject;

// The message shown once when a fit removed attachments.
extern const char kAttachmentsRemovedText[];

// FitWallAttachments on every object of every visible floor of the chain from `first`, the wall
// dimensions of the floor measured once at the end.
void FitWallAttachmentsOnLayers(Layer* first);

// Whether the attachment, at its width and offset, still fits its section: the test by which a fit
// would remove it, asked before a change is kept. True for an object that lies in no section.
bool WallAttachmentFits(const PlanObject* attachment);

// Adds `delta` to the offset of every member of the wall whose section starts at `point`, so that
// the items measured from a point that moved keep their places. Nothing unless the object is a
// wall.
void ShiftSectionAttachments(PlanObject* wall, PathPoint* point, float delta);

// Trims or extends the end segment from `previous` to `end` to the face of the wall it points at
// on the layer: the nearest crossing of its line with a wall's centre line that lies within the
// segment's length of the end (or up to 20 beyond it), found as FindNearestWallCrossing does. The
// end moves to the crossing less half that wall's thickness, but never nearer than 10 to
// `previous`, and not at all when the crossing is less than 24 from `previous`. A coordinate that
// would differ from previous's by less than 1 takes previous's, so a nearly square wall stays
// square. The wall's own segments are searched like any other. True when the end moved.
bool SnapWallEndToWall(PathPoint* previous, PathPoint* end, Layer* layer);
