// Where skylights and dormer cut-outs may lie: GDI regions of their outlines and of the roof
// planes, the containment and overlap tests on them, and the searches for the roof and plane under
// an outline or a point.
// Regions are made in whole display units (each coordinate v + 0.5 truncated toward zero) with the
// winding fill, from the plan x and y of outline points; the caller deletes a region it is given.
// Every function works on the current design and returns null, false or nothing without one.
#pragma once
#include <windows.h>

#include <cstdint>

struct PlanObject;

// The polygon of the object's outline points; null for an object without points.
HRGN ObjectOutlineToRegion(const PlanObject* obj);
// The polygon of `n` (x, height, y) triples; null for n <= 0 or a null array.
HRGN PointsToRegion(const float* points, int32_t n);
// One poly-polygon of every outline part (kind 61) of the chain that starts at `first`; null when
// there is none.
HRGN CustomOutlineRegion(const PlanObject* first);
// What an attachment covers: the outline parts among a custom skylight's placed parts, else its
// own outline.
HRGN AttachmentRegion(const PlanObject* attachment);

// `inner` lies inside `outer` when their union is `outer`; `a` overlaps `b` when `a` less `b` is
// not `a`. False when either region is missing.
bool RegionLiesInside(HRGN inner, HRGN outer);
bool RegionOverlaps(HRGN a, HRGN b);

// True when the region overlaps a skylight of the roof (dormer cut-outs do not count), leaving out
// the one with `serial` when `exclude` is set.
bool SkylightRegionOverlaps(const PlanObject* roof, HRGN region, bool exclude, uint32_t serial);

// The roof of the current floor on which the outline (`n` (x, height, y) triples), respectively a
// custom skylight's placed outline parts, may lie: a freehand roof that holds it, or a roof of
// kind 14 one of whose planes holds it (that plane into *plane), with no skylight of the roof
// overlapping it. The last such roof in the floor's order wins. Null when none.
PlanObject* FindRoofForOutline(const float* points, int32_t n, PlanObject** plane);
PlanObject* FindRoofForCustomSkylight(const PlanObject* firstPart, PlanObject** plane);

// The plane part (kind 32) among the roof's generated parts whose number is the attachment's plane
// number; null when none.
PlanObject* FindRoofOpeningPart(const PlanObject* attachment, const PlanObject* roof);

// True when the face (a plane part of the roof, or a freehand roof itself) holds the attachment's
// region and, for a skylight, no other skylight of the roof overlaps it.
bool FaceHoldsOpening(const PlanObject* roof, const PlanObject* face, const PlanObject* attachment);

// For a roof of kind 14: the first other plane that holds the attachment (and, for a skylight,
// where no other skylight overlaps it) becomes its plane; true with that plane in *plane.
bool MoveOpeningToContainingPlane(PlanObject* roof, PlanObject* attachment, PlanObject** plane);

// The roof of the current floor under the plan point (x, y), rounded like the regions, with the
// plane part under it for a roof of kind 14; the last hit in the floor's order wins.
PlanObject* FindRoofAtPoint(float x, float y, PlanObject** plane);
