// The estimator's test fixture.
#include "estimator_fixture.h"

#include <cstdio>
#include <cstring>

#include "building/framing_reports.h"
#include "core/measurement.h"
#include "estimator/estimate_options.h"
#include "estimator/estimate_records.h"
#include "example_designs/design_builder.h"

void EstimateTest::SetUp() {
    DesignTest::SetUp();
    AddDefaultFloors();
    ResetEstimateOptions(&g_EstimateOptions);
    BoardRunLength = 0.0f;
    StudRunLength = 0.0f;
    BuildEstimateSchedules();
}

void EstimateTest::TearDown() {
    FreeEstimateGroups();
    ResetEstimateOptions(&g_EstimateOptions);
    DesignTest::TearDown();
}

std::vector<EstimateLine> EstimateTest::Lines(int16_t groupCode) {
    std::vector<EstimateLine> lines;
    if (const EstimateGroup* group = FindEstimateGroup(groupCode)) {
        for (const EstimateItem* item = group->firstItem; item; item = item->next) {
            lines.push_back({item->text, item->quantity});
        }
    }
    return lines;
}

const EstimateItem* EstimateTest::FindLine(int16_t groupCode, const std::string& text) {
    const EstimateGroup* group = FindEstimateGroup(groupCode);
    for (const EstimateItem* item = group ? group->firstItem : nullptr; item; item = item->next) {
        if (text == item->text) {
            return item;
        }
    }
    return nullptr;
}

std::string EstimateTest::DescribeLines() {
    std::string out;
    for (const EstimateGroup* group = EstimateGroupList; group; group = group->next) {
        for (const EstimateItem* item = group->firstItem; item; item = item->next) {
            char row[1024];
            snprintf(row, sizeof row, "%d|%s|%g\n", group->groupCode, item->text, item->quantity);
            out += row;
        }
    }
    return out;
}

std::string EstimateTest::Length(float inches) {
    char text[kMeasureTextSize] = "";
    FormatLength(inches, text);
    return text;
}
