// A scaler design held in memory without its windows: the document with its three floors and
// settings, current for the test, and helpers that build objects on it.
#pragma once
#include <gtest/gtest.h>

#include <windows.h>

#include "scaler/document.h"
#include "scaler/plan_records.h"

class ScalerDesignTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The floors: 0 "First Floor", 1 "Second Floor", 2 "Third Floor".
    scaler::Layer* Floor(int index) const;

    // A plain object of the kind on the floor (linked) with points at the given (x, height, y).
    scaler::PlanObject* AddObject(scaler::Layer* floor, int16_t kind, std::initializer_list<float> xyz);
    // The same, held as a member of `group` instead of a floor.
    scaler::PlanObject* AddMember(scaler::PlanObject* group, int16_t kind, std::initializer_list<float> xyz);

    // A window that stands for the plan view (the selection needs one).
    void GiveViewWindow();

    scaler::Document* doc_ = nullptr;

private:
    HWND view_ = nullptr;
};
