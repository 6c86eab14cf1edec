// A test design with three floors in which objects are made from outlines given point by point,
// seen through the plan projection at zoom 1 (screen x is plan x, screen y plan y).
#pragma once
#include <array>
#include <initializer_list>

#include "core/view/view_projection.h"
#include "support/test_design.h"

struct Layer;
struct PlanObject;

using Point3 = std::array<float, 3>;  // x, height, y

class OutlineTest : public DesignTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // An object of `kind` with one unselected point per entry, appended to `layer`; with a null
    // layer it stays unlinked and the test frees it.
    PlanObject* Outline(Layer* layer, int16_t kind, bool closed, std::initializer_list<Point3> points);
    // The same on the first floor.
    PlanObject* Outline(int16_t kind, bool closed, std::initializer_list<Point3> points);
    // A member of `parent` with the given outline, appended after its last member.
    PlanObject* Member(PlanObject* parent, int16_t kind, bool closed, std::initializer_list<Point3> points);

    Layer* Floor(int index);

private:
    ViewProjection savedProjection_ = {};
};
