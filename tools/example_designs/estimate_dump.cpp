// Describing an estimate line by line.
#include "example_designs/estimate_dump.h"

#include <cstdio>

#include "estimator/estimate_records.h"
#include "estimator/estimate_run.h"

// Builds the schedules, runs the calculators and counts the rows, in that order, then copies the
// items of the linked groups into one string, which is finished before FreeEstimateGroups releases
// the lists it was read from.
std::string DescribeDesignEstimate() {
    BuildEstimateSchedules();
    ComputeAllEstimates();
    CountEstimateRows();
    std::string out;
    char row[1024];
    for (const EstimateGroup* group = EstimateGroupList; group; group = group->next) {
        for (const EstimateItem* item = group->firstItem; item; item = item->next) {
            snprintf(row, sizeof row, "%s | %s | %.3f\n", group->name, item->text, item->quantity);
            out += row;
        }
    }
    snprintf(row, sizeof row, "(%ld rows)\n", (long)EstimateRowCount);
    out += row;
    FreeEstimateGroups();
    return out;
}
