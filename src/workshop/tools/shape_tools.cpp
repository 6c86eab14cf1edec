// The one-drag shape tools.
#include "workshop/tools/shape_tools.h"

#include <cmath>

#include "core/geometry/plane_geometry.h"
#include "workshop/draw2d/wire_frame.h"
#include "workshop/model/bounds.h"
#include "workshop/model/document.h"
#include "workshop/model/input_checks.h"
#include "workshop/model/records.h"
#include "workshop/model/shape_builders.h"
#include "workshop/settings/settings_record.h"
#include "workshop/tools/shape_completion.h"
#include "workshop/tools/tool_framework.h"

namespace workshop {

namespace {

// Turns one mouse drag into a rectangle, oval, regular polygon or line on the drawing plane. Each
// handler draws a preview from the point it is given; at kToolRelease it also builds the outline
// from g_ToolDrag.end and hands it to CompleteShape. The press point, modifiers and settings are
// read from shared state on each call, so g_ToolDrag.start must be set before a handler runs.
// PlaneOfDrag supplies the mapping from in-plane u and v to design coordinates, so the same code
// serves whichever plane is current.
constexpr float kPi = 3.14159265f;

// A point of the drawing plane as design x, y, z.
struct PlanePoints {
    PlaneAxes axes;
    float level;
    // The three axis indices must be a permutation of 0, 1 and 2, or a coordinate stays unset.
    // With u = 0, v = 2, normal = 1 and level 3, Append(out, 5, 7) adds 5, 3, 7.
    void Append(std::vector<float>* out, float u, float v) const {
        float p[3];
        p[axes.u] = u;
        p[axes.v] = v;
        p[axes.normal] = level;
        out->insert(out->end(), p, p + 3);
    }
};

PlanePoints PlaneOfDrag() {
    const DesignSettings* s = CurrentSettings();
    PlanePoints plane = {AxesOfPlane(s ? s->drawingPlane : kFloorPlane), 0.0f};
    // The press fixes the level, so an outline stays flat even if the cursor's point has another
    // coordinate along the normal.
    plane.level = g_ToolDrag.start[plane.axes.normal];
    return plane;
}

void DrawPolyline(HDC dc, const std::vector<float>& points, bool closed) {
    DrawOutline(dc, points.data(), static_cast<int32_t>(points.size() / 3), closed);
}

// Draws a curved piece as short straight pieces, at the design's curve smoothness.
void DrawCurvePiece(HDC dc, const PathPoint* from, const PathPoint* to) {
    const DesignSettings* s = CurrentSettings();
    // Smoothness 3 gives 12 pieces; without settings, or with a value of 0 or less, it is 20, so
    // the division below never has a zero divisor.
    const int pieces = 4 * (s && s->curveSmoothness2D > 0 ? s->curveSmoothness2D : 5);
    float previous[3] = {from->x, from->y, from->z};
    for (int i = 1; i <= pieces; i++) {
        float p[3];
        EvaluateSegmentPoint(from, to, static_cast<float>(i) / static_cast<float>(pieces), p);
        DrawViewLine3D(dc, previous[0], previous[1], previous[2], p[0], p[1], p[2], false);
        previous[0] = p[0], previous[1] = p[1], previous[2] = p[2];
    }
}

// The outline of a rectangle from the start point to `given` on the drawing plane.
std::vector<float> RectanglePoints(const float given[3]) {
    const PlanePoints plane = PlaneOfDrag();
    const float su = g_ToolDrag.start[plane.axes.u], sv = g_ToolDrag.start[plane.axes.v];
    const float eu = given[plane.axes.u], ev = given[plane.axes.v];
    std::vector<float> points;
    // No corner is sorted, so the winding follows the drag's direction. From (0, 0) to (4, 3) the
    // corners are (4, 3), (4, 0), (0, 0), (0, 3); the closing side comes from the closed flag, not
    // a fifth point.
    plane.Append(&points, eu, ev);
    plane.Append(&points, eu, sv);
    plane.Append(&points, su, sv);
    plane.Append(&points, su, ev);
    return points;
}

// The oval's box (top v, left u, bottom v, right u): the dragged box, or with Shift the square
// around the press point through the given point.
void OvalBox(const float given[3], float box[4]) {
    const PlanePoints plane = PlaneOfDrag();
    const float su = g_ToolDrag.start[plane.axes.u], sv = g_ToolDrag.start[plane.axes.v];
    const float pu = given[plane.axes.u], pv = given[plane.axes.v];
    if (g_ToolModifiers & kShiftModifier) {
        // The distance is a radius: a press at (10, 10) and a point at (13, 14) give r = 5 and the
        // box 5, 5, 15, 15.
        const float r = Distance2D(su, sv, pu, pv);
        box[0] = sv - r, box[1] = su - r, box[2] = sv + r, box[3] = su + r;
    } else {
        // The edges keep the drag's order, so top may exceed bottom and left may exceed right.
        box[0] = sv, box[1] = su, box[2] = pv, box[3] = pu;
    }
}

// The regular polygon around the start point whose last corner is `given`, as the preview draws it.
std::vector<float> MultigonPreview(const float given[3], int32_t sides) {
    const PlanePoints plane = PlaneOfDrag();
    const float su = g_ToolDrag.start[plane.axes.u], sv = g_ToolDrag.start[plane.axes.v];
    float length = 0.0f;
    const float a0 = VectorAngleAndLength(su, sv, given[plane.axes.u], given[plane.axes.v], &length);
    std::vector<float> points;
    // Counting from 1 to sides puts the corners of a 4-sided figure a quarter, half, three
    // quarters and a full turn past a0; the full turn lands on the given point.
    for (int32_t k = 1; k <= sides; k++) {
        float du = 0.0f, dv = 0.0f;
        PolarOffset(a0 + static_cast<float>(k) * 2.0f * kPi / static_cast<float>(sides), length, &du, &dv);
        plane.Append(&points, su + du, sv + dv);
    }
    return points;
}

// The number of sides: the design's count, at least 3 (fewer would make no area or no angle step).
int32_t MultigonSides() {
    const DesignSettings* s = CurrentSettings();
    const int32_t sides = s ? s->multigonSides : 6;
    return sides < 3 ? 3 : sides;
}

// The line's two ends after the Shift constraint and the centre option.
void LineEnds(const float given[3], float start[3], float end[3]) {
    const DesignSettings* s = CurrentSettings();
    const PlanePoints plane = PlaneOfDrag();
    const int u = plane.axes.u, v = plane.axes.v;
    for (int i = 0; i < 3; i++) {
        start[i] = g_ToolDrag.start[i];
        end[i] = given[i];
    }
    end[plane.axes.normal] = plane.level;
    if (g_ToolModifiers & kShiftModifier) {
        // The longer component wins and a tie keeps v: from (0, 0), (5, 2) becomes (5, 0) and (5,
        // 5) becomes (0, 5).
        if (std::fabs(end[u] - start[u]) > std::fabs(end[v] - start[v])) {
            end[v] = start[v];
        } else {
            end[u] = start[u];
        }
    }
    if (s && s->drawFromCenter) {
        // The press point becomes the midpoint: start (10, 10) and end (14, 13) move start to (6,
        // 7). This follows the Shift step so that the mirrored end keeps the same constraint.
        start[u] -= end[u] - start[u];
        start[v] -= end[v] - start[v];
    }
}

} // namespace

int32_t TraceEllipsePoints(HDC dc, const float box[4], float startAngle, float sweep, int16_t drawingPlane,
                           float level, std::vector<float>* points, std::vector<float>* curveA,
                           std::vector<float>* curveB, bool draw, bool closed) {
    Document* doc = CurrentDocument;
    if (!dc || !box || !doc || !doc->CurrentLayer) {
        return 0;
    }
    const float builderBox[4] = {box[1], box[0], box[3], box[2]};  // left, top, right, bottom
    PlanObject* arc = EllipseArcBuilder(builderBox, startAngle, sweep, level, drawingPlane, doc->CurrentLayer);
    if (!arc) {
        return 0;
    }
    // A closed arc of 5 points reports 4. The vectors get those 4, but the fourth still has a
    // next, so the piece to the repeated point is drawn and the curve closes on screen.
    const int32_t count = arc->pointCount - (closed ? 1 : 0);
    int32_t i = 0;
    for (PathPoint* p = arc->firstPoint; p && i < count; p = p->next, i++) {
        if (points) {
            points->insert(points->end(), {p->x, p->y, p->z});
        }
        if (curveA) {
            curveA->insert(curveA->end(), p->curveA, p->curveA + 3);
        }
        if (curveB) {
            curveB->insert(curveB->end(), p->curveB, p->curveB + 3);
        }
        if (draw && p->next) {
            DrawCurvePiece(dc, p, p->next);
        }
    }
    FreeShape(arc);
    return count;
}

int RectangleTool(int, int, float x, float y, float z, int phase) {
    const float given[3] = {x, y, z};
    const std::vector<float> points = RectanglePoints(given);
    DrawPolyline(SurfaceDC().get(), points, true);
    if (phase == kToolRelease) {
        // The initializer stops at the caption, which leaves kind 0 and pointByPoint false.
        CompleteShape(ToolOutline{RectanglePoints(g_ToolDrag.end), {}, {}, true, "Rectangle"});
    }
    return 0;
}

int OvalTool(int, int, float x, float y, float z, int phase) {
    const DesignSettings* s = CurrentSettings();
    const int16_t plane = s ? s->drawingPlane : kFloorPlane;
    const float level = PlaneOfDrag().level;
    const float given[3] = {x, y, z};
    float box[4];
    OvalBox(given, box);
    const int32_t n = TraceEllipsePoints(SurfaceDC().get(), box, 0.0f, 360.0f, plane, level, nullptr, nullptr, nullptr,
                                         true, true);
    if (phase == kToolRelease) {
        ToolOutline outline = {{}, {}, {}, true, "Oval/Circle"};
        OvalBox(g_ToolDrag.end, box);
        if (n > 0) {
            TraceEllipsePoints(SurfaceDC().get(), box, 0.0f, 360.0f, plane, level, &outline.points, &outline.curveA,
                               &outline.curveB, false, true);
        }
        // The outline is passed on even when nothing could be traced, because CompleteShape also
        // ends the press's capture.
        CompleteShape(outline);
    }
    return 0;
}

int MultigonTool(int, int, float x, float y, float z, int phase) {
    const int32_t sides = MultigonSides();
    const float given[3] = {x, y, z};
    DrawPolyline(SurfaceDC().get(), MultigonPreview(given, sides), true);
    if (phase != kToolRelease) {
        return 0;
    }
    Document* doc = CurrentDocument;
    const PlanePoints plane = PlaneOfDrag();
    const int u = plane.axes.u, v = plane.axes.v;
    PlanObject* polygon = doc ? RegularPolygonBuilder(g_ToolDrag.start[u], g_ToolDrag.start[v], g_ToolDrag.end[u],
                                                      g_ToolDrag.end[v], doc->CurrentLayer, sides, plane.level)
                              : nullptr;
    ToolOutline outline = {{}, {}, {}, true, "Multigon"};
    for (PathPoint* p = polygon ? polygon->firstPoint : nullptr; p; p = p->next) {
        // The builder was given the plane's u and v as its x and y; Append puts them back on the
        // right design axes at the press's level.
        plane.Append(&outline.points, p->x, p->y);
    }
    // The builder's polygon is only a pattern: it goes whether or not the shape could be made.
    FreeShape(polygon);
    CompleteShape(outline);
    return 0;
}

int LineTool(int, int, float x, float y, float z, int phase) {
    const float given[3] = {x, y, z};
    float start[3], end[3];
    LineEnds(given, start, end);
    DrawViewLine3D(SurfaceDC().get(), start[0], start[1], start[2], end[0], end[1], end[2], false);
    if (phase == kToolRelease) {
        // The constraints are applied anew to the drag's end point, so Shift and the centre option
        // as they stand at the release shape the line.
        LineEnds(g_ToolDrag.end, start, end);
        ToolOutline outline = {{start[0], start[1], start[2], end[0], end[1], end[2]}, {}, {}, false, "Line"};
        CompleteShape(outline);
    }
    return 0;
}

} // namespace workshop
