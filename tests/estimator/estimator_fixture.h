// The fixture of the estimator's tests: an open design (no floors), the first-start estimate
// options, and an empty estimate that is freed after each test.
#pragma once
#include "support/test_design.h"

class EstimateTest : public DesignTest {
protected:
    void SetUp() override;
    void TearDown() override;
};
