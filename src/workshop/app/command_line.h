// How the workshop reads the line it is started with. The design program hands over its exchange
// file followed directly by the unit letter ("M" metric, "E" imperial), a blank, a four-digit
// host code and " C"; older hosts sent the path and the letter alone. Any other line names an
// object file to open without a host.
#pragma once
#include <cstdint>

#include "workshop/app/workshop_state.h"

namespace workshop {

struct StartRequest {
    char exchangePath[kExchangePathSize];  // empty: no host file
    int32_t hostVersion;
    int32_t objectFileVersion;
    int metric;                            // 1 metric, 0 imperial, -1 as Ctrl+Shift chose
    bool standalone;                       // the line names a file to open
    char openPath[260];                    // that file, its quotes stripped
};

// Reads a command line (the text after the program's path). An empty line, an exchange path of 512
// characters or more, a "C" line shorter than 8 characters and a file name that does not fit 259
// characters all ask for an empty design with no host file.
StartRequest ParseCommandLine(const char* line);

// Host codes and the feature levels and object-file versions they stand for; any other code is
// the oldest host.
void HostCodeVersions(const char code[4], int32_t* hostVersion, int32_t* objectFileVersion);

} // namespace workshop
