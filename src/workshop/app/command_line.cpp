// Reading the workshop's command line.
#include "workshop/app/command_line.h"

#include <cstring>

#include "core/app/data_folders.h"

namespace workshop {

namespace {

// The shortest current-form line: a one-character path, the letter, " 1500 C".
constexpr size_t kShortestHostLine = 8;

struct HostCode {
    const char* code;
    int32_t hostVersion;
    int32_t objectFileVersion;
};

// Codes 9000 and 8000 differ in feature level but share object-file version 10001, so the file
// version alone does not tell these two hosts apart.
constexpr HostCode kHostCodes[] = {
    {"1500", 15000, 10004}, {"1400", 14000, 10003}, {"1200", 12000, 10002},
    {"9000", 9000, 10001},  {"8000", 8000, 10001},
};

StartRequest EmptyRequest() {
    StartRequest request = {};
    request.hostVersion = kNewestHostVersion;
    request.objectFileVersion = kNewestObjectVersion;
    request.metric = -1;
    return request;
}

// Writes length + 1 bytes without a check of its own: the caller must keep length below
// kExchangePathSize, which ParseCommandLine does before it looks at the form of a host line.
void TakePath(StartRequest* request, const char* line, size_t length) {
    memcpy(request->exchangePath, line, length);
    request->exchangePath[length] = '\0';
}

} // namespace

// Just four characters are compared, so `code` may point into the middle of a longer line and
// needs no terminator.
void HostCodeVersions(const char code[4], int32_t* hostVersion, int32_t* objectFileVersion) {
    for (const HostCode& known : kHostCodes) {
        if (strncmp(code, known.code, 4) == 0) {
            *hostVersion = known.hostVersion;
            *objectFileVersion = known.objectFileVersion;
            return;
        }
    }
    *hostVersion = kOldestHostVersion;
    *objectFileVersion = kFirstObjectVersion;
}

StartRequest ParseCommandLine(const char* line) {
    StartRequest request = EmptyRequest();
    const size_t length = line ? strlen(line) : 0;
    if (length == 0) {
        return request;
    }
    const char last = line[length - 1];
    const bool hostLine = last == 'M' || last == 'E' || last == 'C';
    if (hostLine && length >= static_cast<size_t>(kExchangePathSize)) {
        // The exchange path would not fit its buffer: no host file rather than a cut one.
        return request;
    }
    if (last == 'M' || last == 'E') {
        request.metric = last == 'M' ? 1 : 0;
        request.hostVersion = kOldestHostVersion;
        request.objectFileVersion = kFirstObjectVersion;
        TakePath(&request, line, length - 1);
        return request;
    }
    if (last == 'C') {
        // The offsets below reach back 8 characters from the end; on a shorter line the unsigned
        // length - 8 would wrap to a huge index.
        if (length < kShortestHostLine) {
            return request;
        }
        // In "a.txM 1500 C", 12 characters long, the code starts at index 6 and the unit letter
        // stands at index 4, which leaves the four characters "a.tx" as the path.
        HostCodeVersions(line + length - 6, &request.hostVersion, &request.objectFileVersion);
        if (line[length - 8] == 'M') {
            request.metric = 1;
        }
        TakePath(&request, line, length - 8);
        return request;
    }
    if (!StripQuotes(line, request.openPath, sizeof request.openPath)) {
        // Emptied so that a failed strip leaves no partial name for a caller to open.
        request.openPath[0] = '\0';
        return request;
    }
    request.standalone = true;
    return request;
}

} // namespace workshop
