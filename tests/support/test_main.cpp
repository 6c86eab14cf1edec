// Entry point of every test program: message boxes are scripted or fail the test, and every test
// must release all the design records it allocated.
#include <gtest/gtest.h>

#include <windows.h>

#include "core/memory.h"
#include "support/message_box_script.h"
#include "support/test_windows.h"

namespace {

class LeakCheck : public testing::EmptyTestEventListener {
    long before_ = 0;

    void OnTestStart(const testing::TestInfo&) override { before_ = LiveRecordCount(); }

    void OnTestEnd(const testing::TestInfo& info) override {
        long after = LiveRecordCount();
        if (after != before_) {
            char live[2048];
            DescribeLiveRecords(live, sizeof live);
            ADD_FAILURE() << info.test_suite_name() << "." << info.name() << " left " << (after - before_)
                          << " design records allocated:\n" << live;
        }
    }
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Crashes must end the test program, never wait on an error dialog.
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
    InstallUnexpectedMessageBoxGuard();
    InstallStrayMessageBoxCloser();
    testing::UnitTest::GetInstance()->listeners().Append(new LeakCheck);
    return RUN_ALL_TESTS();
}
