// The timing harness: median of repeated runs, one table for all rows.
#include "bench_harness.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Collects benchmark functions as the program starts, then runs them and prints one line for each.
// RegisterBenchRow fills the shared list; RunBenchRows gives each matching row a fresh BenchRun,
// and the row's call to Time stores the figures printed afterwards. A failure reason replaces the
// figures and counts towards the result.
struct Row {
    const char* name;
    BenchFunction function;
};

std::vector<Row>& Rows() {
    // A local static is built on first use, so registrations from other files can run during
    // static initialisation in whatever order.
    static std::vector<Row> rows;
    return rows;
}

double NowMs() {
    static LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return (double)now.QuadPart * 1000.0 / (double)frequency.QuadPart;
}

} // namespace

void BenchRun::Time(const std::function<void()>& work) {
    Time([] {}, work);
}

void BenchRun::Time(const std::function<void()>& prepare, const std::function<void()>& work) {
    if (!failure_.empty()) {
        return;
    }
    prepare();
    work();
    std::vector<double> times;
    // A failure inside a run stops the loop after that run.
    for (int i = 0; i < repeats_ && failure_.empty(); i++) {
        prepare();
        const double start = NowMs();
        work();
        times.push_back(NowMs() - start);
    }
    // No timed run took place, so the figures keep their earlier values.
    if (times.empty()) {
        return;
    }
    std::sort(times.begin(), times.end());
    const size_t n = times.size();
    // An even count averages the middle pair: 1, 2, 3 and 10 ms give 2.5.
    median_ = n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2.0;
    fastest_ = times.front();
    runs_ = (int)n;
}

void BenchRun::Fail(const std::string& reason) {
    // The first reason is kept; later ones are often its consequences.
    if (failure_.empty()) {
        failure_ = reason;
    }
}

bool RegisterBenchRow(const char* name, BenchFunction function) {
    Rows().push_back(Row{name, function});
    return true;
}

int RunBenchRows(const char* filter, int repeats) {
    int failed = 0;
    printf("%-48s %12s %12s %6s  %s\n", "row", "median ms", "fastest ms", "runs", "note");
    for (const Row& row : Rows()) {
        if (filter && filter[0] && !strstr(row.name, filter)) {
            continue;
        }
        BenchRun run(repeats);
        row.function(run);
        if (!run.Failure().empty()) {
            printf("%-48s %12s %12s %6s  FAILED: %s\n", row.name, "-", "-", "-", run.Failure().c_str());
            failed++;
        } else {
            printf("%-48s %12.3f %12.3f %6d  %s\n", row.name, run.MedianMs(), run.FastestMs(), run.Runs(),
                   run.NoteText().c_str());
        }
        fflush(stdout);
    }
    return failed;
}
