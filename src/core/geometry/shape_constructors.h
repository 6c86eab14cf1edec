// The constructors every tool and generator builds its geometry with: polygons and polylines from
// point arrays, rectangles, regular polygons, circular and elliptical arcs, polylines built point
// by point as the user clicks, and the outlines of the dimension objects. Each makes one
// PlanObject with its points; the callers add the undo step and redraw.
//
// The design pen (useDesignPen with a design with settings open): fill ForegroundColor, line
// ShapeLineColor, LineWeight as the width, the design's LineStyle and the pattern pane's current
// pattern as Option. Otherwise, and for the arcs, the fixed pen: white fill, black line, width 1,
// the inside-frame style, Option 0.
#pragma once
#include <cstdint>

struct Layer;
struct PlanObject;

// A new object of `kind` without points or bounds, selectable, with the design pen or the fixed
// pen, recorded on `layer` but not linked into it. Null when it cannot be made.
PlanObject* CreateObjectWithShapePen(int16_t kind, uint8_t closed, uint8_t useDesignPen, Layer* layer);

// An object of `kind` with one point per element of the arrays (positions and tangents are
// records of three floats x, height, y: ControlA from tangentsIn, ControlB from tangentsOut), all
// selected, and, when positions2, tangentsIn2 and tangentsOut2 are all given, a second row of
// `count` points (PointRows 2). With linkToLayer it is appended to `layer`; a closed linked object
// of two rows is put in the standard row order. Bounds refreshed. Null when layer, positions,
// tangentsIn or tangentsOut is null, or when the object cannot be made. The caller owns an
// unlinked result.
PlanObject* BuildObjectFromPoints(const float* positions, const float* positions2, const float* tangentsIn,
                                  const float* tangentsOut, const float* tangentsIn2, const float* tangentsOut2,
                                  int32_t count, Layer* layer, uint8_t useDesignPen, int16_t kind, uint8_t closed,
                                  uint8_t linkToLayer);
// BuildObjectFromPoints unlinked, for a part only the 3D views show (a post, baluster or rail):
// the bounds are refreshed with UpdateObjectExtentOnly, the screen box left empty.
PlanObject* BuildPartFromPoints3D(const float* positions, const float* positions2, const float* tangentsIn,
                                  const float* tangentsOut, const float* tangentsIn2, const float* tangentsOut2,
                                  int32_t count, Layer* layer, uint8_t useDesignPen, int16_t kind, uint8_t closed);

// A closed polygon (kind 8) or open polyline (kind 9) from the arrays, appended to the layer; the
// polygon's facing, texture projection and row lengths, the polyline's row lengths are set.
PlanObject* CreatePolygonObject(const float* positions, const float* positions2, const float* tangentsIn,
                                const float* tangentsOut, const float* tangentsIn2, const float* tangentsOut2,
                                int32_t count, Layer* layer, uint8_t useDesignPen);
PlanObject* CreatePolylineObject(const float* positions, const float* positions2, const float* tangentsIn,
                                 const float* tangentsOut, const float* tangentsIn2, const float* tangentsOut2,
                                 int32_t count, Layer* layer, uint8_t useDesignPen);

// A rectangle (kind 1) with corners (x1, y1), (x2, y1), (x2, y2), (x1, y2) in X and Height,
// appended to the layer. Null for a null layer or when the two corners coincide.
PlanObject* CreateRectangleObject(float x1, float y1, float x2, float y2, Layer* layer, uint8_t useDesignPen);

// A regular polygon (kind 4) of `sides` vertices around (cx, cy) in X and Height (Y = depth), its
// last vertex at the given corner (px, py), appended to the layer. Null for a null layer or fewer
// than one side.
PlanObject* CreateRegularPolygonObject(float cx, float cy, float px, float py, Layer* layer, int16_t sides,
                                       uint8_t useDesignPen, float depth);

// One click of a polyline built point by point (kind 9, points unselected): stage 1 makes it with
// the point (x, height, y), appends it to the layer and gives it the design's current plan bits;
// stage 2 adds a point; stage 3 ends it and selects it. Returns the object; null for a null layer,
// a null object in stages 2 and 3, or any other stage. The object is linked from stage 1 on: a
// tool that abandons it deletes it.
PlanObject* BuildPolylineStep(PlanObject* obj, float x, float height, float y, Layer* layer, int16_t stage,
                              uint8_t useDesignPen);
// The same, without the plan bits, whose stage 3 fits smooth tangents through the points in the
// view plane `plane` (1 front, 2 plan, 3 side; another plane fits none).
PlanObject* BuildCurveStep(PlanObject* obj, float x, float height, float y, Layer* layer, int16_t stage,
                           uint8_t useDesignPen, int16_t plane);

// A circular arc (kind 5, open, fixed pen, on no layer) fitting the box (x1, y1) to (x2, y2), from
// `startAngle` through `sweep` degrees (counter-clockwise on screen; a sweep of 360 is a circle),
// in spans of at most `maxStep` degrees: n + 1 points running from startAngle + sweep back to
// startAngle, with Hermite tangents along the way. A box that is not square gives an elliptical
// arc. The points lie in X and Height (Y = depth) and are moved into `plane` (2 plan, 3 side). A
// sweep of 0 gives the object without points. Null without a design with settings, when the
// corners coincide, or for a step that gives no finite span count. The caller owns the result.
PlanObject* CreateArcObject(float x1, float y1, float x2, float y2, float startAngle, float sweep, float depth,
                            int16_t plane, float maxStep);
// CreateArcObject with spans of at most 90 degrees: a full circle has four spans and five points.
PlanObject* CreateArcObjectDefaultStep(float x1, float y1, float x2, float y2, float startAngle, float sweep,
                                       float depth, int16_t plane);

// The dimension objects, appended to the layer with the design's current plan bits and their
// points selected. Each returns null for a null layer, without a design with settings, or when
// the first two points coincide.
// A length dimension (kind 143) between p1 and p2 offset towards (px, py): p2, p2 + offset,
// p1 + offset, p1, laid into the view plane.
PlanObject* CreateKind143Object(float x1, float y1, float x2, float y2, float px, float py, Layer* layer);
// An offset dimension: kind 141 running along y when parallelToY, else 142.
PlanObject* CreateCornerObject(float x1, float y1, float x2, float y2, float x3, float y3, Layer* layer,
                               uint8_t parallelToY);
// A diameter dimension segment (kind and Subkind 104); `unused` is not read.
PlanObject* CreateKind104Segment(float x1, float y1, float x2, float y2, Layer* layer, float unused);
// A leader (kind and Subkind 108) through three points.
PlanObject* CreateKind108Object(float x1, float y1, float x2, float y2, float x3, float y3, Layer* layer);
// A dimension segment (kind 103) through four corner points; the fifth point is not stored.
PlanObject* CreateKind103Object(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4,
                                float x5, float y5, Layer* layer);
