// A small timing harness: each row of the table is one function that prepares what it needs and
// hands the work to be timed to BenchRun::Time, which runs it repeatedly and keeps the median.
//
// Adding a row takes one function and one registration line beside it:
//
//     void OpenDesignRow(BenchRun& run) {
//         ... prepare ...
//         run.Time([&] { LoadDesignFile(path); });
//     }
//     BENCH_ROW("open design", OpenDesignRow);
#pragma once

#include <functional>
#include <string>

class BenchRun {
public:
    explicit BenchRun(int repeats) : repeats_(repeats) {}

    // Runs `work` once untimed (to warm caches), then `repeats` times timed. `note` goes into the
    // table beside the figures (a size, a count).
    void Time(const std::function<void()>& work);
    // The same, with `prepare` run untimed before each run of `work` (a press before the timed
    // release, a drag's state put back).
    void Time(const std::function<void()>& prepare, const std::function<void()>& work);
    void Note(const std::string& note) { note_ = note; }

    // Marks the row failed with a reason; Time does nothing afterwards.
    void Fail(const std::string& reason);

    double MedianMs() const { return median_; }
    double FastestMs() const { return fastest_; }
    int Runs() const { return runs_; }
    const std::string& NoteText() const { return note_; }
    const std::string& Failure() const { return failure_; }

private:
    int repeats_;
    int runs_ = 0;
    double median_ = 0.0;
    double fastest_ = 0.0;
    std::string note_;
    std::string failure_;
};

using BenchFunction = void (*)(BenchRun& run);

// Adds a row to the table; rows print in the order they were registered within a file, files in
// link order.
bool RegisterBenchRow(const char* name, BenchFunction function);

// Runs every row whose name contains `filter` (all for null or empty) and prints the table;
// returns the number of failed rows.
int RunBenchRows(const char* filter, int repeats);

#define BENCH_ROW_JOIN2(a, b) a##b
#define BENCH_ROW_JOIN(a, b) BENCH_ROW_JOIN2(a, b)
#define BENCH_ROW(name, function) \
    static const bool BENCH_ROW_JOIN(benchRowRegistered, __LINE__) = RegisterBenchRow(name, function)
