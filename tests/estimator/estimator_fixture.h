// The fixtures of the estimator's tests: an open design, the first-start estimate options and no
// estimate (EstimateTest); with the three floors and empty schedules for the calculators
// (CalculatorTest); and reading back what the calculators added.
#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "support/test_design.h"

struct EstimateItem;

struct EstimateLine {
    std::string text;
    float quantity;
};

// Lines are equal when their texts are and their quantities agree to a ten-thousandth.
bool operator==(const EstimateLine& a, const EstimateLine& b);
std::ostream& operator<<(std::ostream& out, const EstimateLine& line);

class EstimateTest : public DesignTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The lines of the first group with the code, in order.
    static std::vector<EstimateLine> Lines(int16_t groupCode);
    // The line of the group with exactly that text, or null.
    static const EstimateItem* FindLine(int16_t groupCode, const std::string& text);
    // Every line of every group, as "group code|text|quantity" rows.
    static std::string DescribeLines();
    // The design's length text of `inches`.
    static std::string Length(float inches);

    // Makes a shared data folder for the test (removed after it) holding a paint catalog of
    // category 7 ("Exterior", paints 1 Linen White 1/2/3, 2 an unnamed 4/5/6, 3 Snow 255/255/255)
    // and texture information files for the ids 1410 ("Stucco Beige") and 850 ("Red Brick").
    // Returns the folder.
    std::string InstallSharedContent();

private:
    std::string sharedFolder_;
    int32_t savedExchangeVersion_ = 0;
};

class CalculatorTest : public EstimateTest {
protected:
    void SetUp() override;
};
