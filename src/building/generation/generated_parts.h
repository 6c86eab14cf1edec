// The generated parts of the objects whose 3D form follows from their outline (floors, cut-outs,
// cabinets, decks, pathways, pictures, excavations): where their list lives, how it is emptied and
// extended, and the detached polylines and polygons the regenerators build them from.
//
// The list is owned by the object's GeneratedParts and KindData names its first part, which is
// where the 3D scene looks for it. Island and wall cabinets that are not cabinet groups keep their
// parts in KindData alone, a chain the cabinet owns; their side strips join that chain.
#pragma once
#include <cstdint>

struct Layer;
struct PathPoint;
struct PlanObject;

// The first generated part (lent), or null.
PlanObject* GeneratedPartsOf(const PlanObject* obj);

// Frees every generated part; the list is empty afterwards. Nothing for null.
void FreeGeneratedParts(PlanObject* obj);

// Appends a detached part at the end of the list; the part takes the object as its Parent and the
// object's floor as its Layer. Nothing when either is null.
void AppendGeneratedPart(PlanObject* obj, PlanObject* part);

// While one lives, AppendGeneratedPart adds the parts of its owner after the part it added last
// instead of walking the list to its end: a railing, stairway or deck gets hundreds of parts in one
// rebuild. FreeGeneratedParts of the owner meanwhile starts the count again. Scopes nest; the
// inner one's owner is served until it ends. Cabinets keeping their parts in KindData walk as before.
class GeneratedPartsAppendScope {
public:
    explicit GeneratedPartsAppendScope(PlanObject* owner);
    ~GeneratedPartsAppendScope();
    GeneratedPartsAppendScope(const GeneratedPartsAppendScope&) = delete;
    GeneratedPartsAppendScope& operator=(const GeneratedPartsAppendScope&) = delete;

private:
    PlanObject* outerOwner_;
    PlanObject* outerLast_;
};

// The floor a regenerator builds on: the object's own, else the current design's active floor;
// null when neither exists.
Layer* LayerForParts(const PlanObject* obj);

// A new open polyline (kind 9) or closed polygon (kind 8) of one or two rows of `count` points,
// built on `layer` with the design pen but never linked to it. Positions and tangents are records
// of (x, height, y); the second row needs all three of its arrays. The polygon gets its facing,
// row order, texture projection and row lengths, the polyline its row lengths. The caller owns
// the result; null when the object cannot be made.
PlanObject* CreateDetachedPolyline(const float* positions, const float* positions2, const float* tangentsIn,
                                   const float* tangentsOut, int32_t count, Layer* layer);
PlanObject* CreateDetachedPolygon(const float* positions, const float* positions2, const float* tangentsIn,
                                  const float* tangentsOut, int32_t count, Layer* layer);
// CreateDetachedPolygon for a part only the 3D views show (the plan draws no post, baluster or
// rail): its screen box is left empty rather than projected point by point.
PlanObject* CreateDetachedPolygon3D(const float* positions, const float* positions2, const float* tangentsIn,
                                    const float* tangentsOut, int32_t count, Layer* layer);

// Copies the material data of the segment that starts at `from` (both texture ids, both colours,
// both texture scale pairs and the four effect ids) to `to`. Nothing for nulls.
void CopyPointMaterials(PathPoint* to, const PathPoint* from);

// Copies the framing block (flags and the eight values) of `from` to `to`.
void CopyFramingBlock(PlanObject* to, const PlanObject* from);

// Moves every generated part of `from` to the end of the generated parts of `to`, in order.
// Nothing when either is null.
void MoveGeneratedParts(PlanObject* from, PlanObject* to);
