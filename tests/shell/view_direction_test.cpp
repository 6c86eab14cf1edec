// The command of the plan view's direction.
#include <gtest/gtest.h>

#include "core/view/view_projection.h"
#include "shell/view_operations.h"
#include "support/test_design.h"

namespace {

// Keeps the global view projection as it stood after the base setup and writes it back in
// teardown, because the test overwrites that shared state in place and tests run later in the same
// process read it too.
class ViewDirectionTest : public DesignTest {
protected:
    void SetUp() override {
        DesignTest::SetUp();
        saved_ = g_ViewProjection;
    }
    void TearDown() override {
        g_ViewProjection = saved_;
        DesignTest::TearDown();
    }
    ViewProjection saved_ = {};
};

TEST_F(ViewDirectionTest, TheViewsAnglesAndProjectionNameItsCommand) {
    // With perspective on, the factor also picks the command: pitch 90 and yaw 0 give 5179 at
    // factor 1 and 5155 at factor 6, while factor 3 matches no command and gives 0.
    const struct {
        float pitch, yaw;
        uint8_t perspective;
        float factor;
        int command;
    } kCases[] = {
        {90, 0, 0, 6, 5149},     {89.6f, 0.4f, 0, 6, 5149},  // a fraction of a degree off is still the top
        {0, 270, 0, 6, 5151},    {0, 90, 0, 6, 5152},        {0, 0, 0, 6, 5153},
        {0, 180, 0, 6, 5154},    {30, 45, 0, 6, 5162},       {90, 0, 1, 1, 5179},
        {90, 0, 1, 6, 5155},     {90, 0, 1, 3, 0},
    };
    for (const auto& c : kCases) {
        g_ViewProjection.Pitch = c.pitch;
        g_ViewProjection.Yaw = c.yaw;
        g_ViewProjection.Perspective = c.perspective;
        g_ViewProjection.PerspectiveScale = c.factor;
        EXPECT_EQ(c.command, GetViewDirectionCommand()) << c.pitch << ", " << c.yaw << ", " << int(c.perspective);
    }
    g_App.currentDocument = nullptr;
    EXPECT_EQ(0, GetViewDirectionCommand());
}

} // namespace
