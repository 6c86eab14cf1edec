// The benchmark program: prints one table of timings. Arguments: an optional part of a row name
// to run only the rows that contain it, and --repeats N (15 by default).
#include <cstdlib>
#include <cstring>

#include "bench_harness.h"

int main(int argc, char** argv) {
    const char* filter = nullptr;
    int repeats = 15;
    for (int i = 1; i < argc; i++) {
        if (strcmp(argv[i], "--repeats") == 0 && i + 1 < argc) {
            repeats = atoi(argv[++i]);
        } else {
            filter = argv[i];
        }
    }
    return RunBenchRows(filter, repeats > 0 ? repeats : 1) == 0 ? 0 : 1;
}
