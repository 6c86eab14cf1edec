// An open design for tests of the design model, and checks of the model's list invariants.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/app/app_state.h"
#include "core/records/document.h"

struct Layer;
struct PlanObject;

// Makes a design with its settings current (no floors) and, at the end, frees whatever layers the
// test left in it, its settings, and puts the application state back.
class DesignTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Appends the three floors of a new design.
    void AddDefaultFloors();

    // A top-level object of `kind` with `points` points at (10 * i, 5 * i), appended to `layer`
    // (not linked when layer is null).
    PlanObject* AddObject(Layer* layer, int16_t kind, int points);

    // A member of `parent` with `points` points, appended after the parent's last member.
    PlanObject* AddMember(PlanObject* parent, int16_t kind, int points);

    Document doc_ = {};
    AppState savedApp_ = {};
};

// Empty when every object of the layer, recursively through the three child lists, is consistently
// linked (Prev mirrors Next, Layer and Parent point back, point lists and PointCount agree);
// otherwise a description of the first fault found.
std::string CheckLayerLinks(const Layer* layer);
std::string CheckObjectLinks(const PlanObject* obj, const Layer* layer);

// Number of objects in a list linked through Next.
int CountList(const PlanObject* first);

// The area the object's outline encloses, in square plan units, its spans taken straight.
double PlanOutlineArea(const PlanObject* obj);
