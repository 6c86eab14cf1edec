// Timing of benchmark rows: the median of repeated runs in milliseconds.
#pragma once
#include <windows.h>

#include <algorithm>
#include <vector>

// Reads the performance counter as milliseconds and times a callable over repeated runs, without a
// warm-up run first. The caller must ask for at least one run.
inline double BenchNowMs() {
    LARGE_INTEGER count, frequency;
    QueryPerformanceCounter(&count);
    QueryPerformanceFrequency(&frequency);
    return 1000.0 * (double)count.QuadPart / (double)frequency.QuadPart;
}

template <typename Run> double MedianMs(int runs, Run run) {
    std::vector<double> times;
    for (int i = 0; i < runs; i++) {
        const double start = BenchNowMs();
        run();
        times.push_back(BenchNowMs() - start);
    }
    std::sort(times.begin(), times.end());
    // An even count gives the upper middle time: 1, 2, 3 and 10 ms give 3.
    return times[times.size() / 2];
}
