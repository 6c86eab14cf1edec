// The log of the design model's outward calls.
#include "support/needs_calls.h"

#include <cstring>

namespace {

// Built on first use, so a fake called during static initialisation finds a ready log.
std::vector<NeedsCall>& Log() {
    static std::vector<NeedsCall> log;
    return log;
}

} // namespace

void RecordNeedsCall(const char* name, const void* object) {
    Log().push_back(NeedsCall{name, object});
}

// The reference is to the live log: later calls show up in it and ClearNeedsCalls empties it.
const std::vector<NeedsCall>& NeedsCalls() {
    return Log();
}

void ClearNeedsCalls() {
    Log().clear();
}

int CountNeedsCalls(const char* name, const void* object) {
    int count = 0;
    for (const NeedsCall& call : Log()) {
        if (call.name == name && (!object || call.object == object)) {
            ++count;
        }
    }
    return count;
}
