// The log of the design model's outward calls, kept by the recording fakes that the model's own
// test programs link in place of the modules above the model (generated from core/needs/needs_*.h).
// A test clears it, runs an edit and checks what the model asked of the rest of the program.
#pragma once

#include <string>
#include <vector>

struct NeedsCall {
    std::string name;    // the function called, e.g. "RefreshObject3D"
    const void* object;  // its first pointer argument; null when it takes none
};

// Appends one call to the log (the fakes call it).
void RecordNeedsCall(const char* name, const void* object);

// The calls since the last ClearNeedsCalls, oldest first.
const std::vector<NeedsCall>& NeedsCalls();
void ClearNeedsCalls();

// How many logged calls had this name and, unless `object` is null, this first pointer argument.
int CountNeedsCalls(const char* name, const void* object = nullptr);
