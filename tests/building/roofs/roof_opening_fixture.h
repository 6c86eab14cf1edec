// Roofs with their planes and the skylights and dormer cut-outs on them, made point by point on
// the first floor of the outline test design.
#pragma once
#include <initializer_list>
#include <vector>

#include "outline_fixture.h"

class RoofOpeningTest : public OutlineTest {
protected:
    // A freehand roof on the first floor whose face (kind 59) falls by `slope` per unit of x, its
    // points lying `offset` (E) above the plane.
    PlanObject* FreehandRoof(std::initializer_list<Point3> points, float slope = 0.0f, float offset = 0.0f);
    // A plane part of `kind` and plane number `subkind` among the roof's generated parts, level.
    PlanObject* PlanePart(PlanObject* roof, int16_t kind, int32_t subkind, std::initializer_list<Point3> points);
    // A skylight or dormer cut-out of the roof with its record (rectangular, plane 0) and an outline
    // through the (x, height, y) triples.
    PlanObject* Opening(PlanObject* roof, int16_t kind, const std::vector<float>& points);
    // The rectangle (x0, y0) to (x1, y1) as four (x, 0, y) triples, clockwise on the screen.
    static std::vector<float> Box(float x0, float y0, float x1, float y1);
};
