// Entry point of every test program: message boxes are scripted or fail the test, and every test
// must release all the design records it allocated.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>

#include "core/base/memory.h"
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

// A crash ends the test program at once with a line saying where; left to itself, Wine would
// start its debugger and the run would wait on it.
LONG WINAPI ReportCrash(EXCEPTION_POINTERS* info) {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    fprintf(stderr, "crash: exception 0x%08lX at %p in %s.%s\n", info->ExceptionRecord->ExceptionCode,
            info->ExceptionRecord->ExceptionAddress, test ? test->test_suite_name() : "(none)",
            test ? test->name() : "(none)");
    fflush(stderr);
    TerminateProcess(GetCurrentProcess(), 3);
    return EXCEPTION_EXECUTE_HANDLER;
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Crashes must end the test program, never wait on an error dialog.
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
    SetUnhandledExceptionFilter(ReportCrash);
    InstallUnexpectedMessageBoxGuard();
    InstallStrayMessageBoxCloser();
    testing::UnitTest::GetInstance()->listeners().Append(new LeakCheck);
    return RUN_ALL_TESTS();
}
