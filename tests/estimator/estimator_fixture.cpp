// The estimator's test fixture.
#include "estimator_fixture.h"

#include "estimator/estimate_options.h"
#include "estimator/estimate_records.h"

void EstimateTest::SetUp() {
    DesignTest::SetUp();
    ResetEstimateOptions(&g_EstimateOptions);
    FreeEstimateGroups();
}

void EstimateTest::TearDown() {
    FreeEstimateGroups();
    ResetEstimateOptions(&g_EstimateOptions);
    DesignTest::TearDown();
}
