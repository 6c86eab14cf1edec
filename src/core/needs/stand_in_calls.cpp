// The listener of the stand-in services.
#include "core/needs/stand_in_calls.h"

namespace {

StandInListener g_listener = nullptr;

} // namespace

StandInListener SetStandInListener(StandInListener listener) {
    // Read before the overwrite, so a caller can pass it back later and restore the earlier
    // listener.
    StandInListener previous = g_listener;
    g_listener = listener;
    return previous;
}

void NoteStandInCall(const char* service, const void* subject) {
    // Null is the state at start, and calling through it would be undefined.
    if (g_listener) {
        g_listener(service, subject);
    }
}
