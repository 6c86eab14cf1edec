// The services that stand in with the least behaviour until their own work lands (PENDING.md)
// note each call here. A test installs a listener to see what reached such a service; without
// one nothing is kept.
#pragma once

// Receives the service's name and the record it was called for (or null).
using StandInListener = void (*)(const char* service, const void* subject);

// Installs the listener (null removes it); returns the one it replaces.
StandInListener SetStandInListener(StandInListener listener);

// Tells the listener, when one is installed, that the stand-in `service` was called.
void NoteStandInCall(const char* service, const void* subject);
