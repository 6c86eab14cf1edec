// The object outputs the library saves hand their files to, whose own code is still to come: the
// preview picture and information file written beside an object file. Each stand-in does the
// least its callers need (listed in PENDING.md).
#pragma once

namespace workshop {

// Writes the object file `objectPath` (.QOB) with its information file (.QOD) and preview picture
// (.QPV) beside it, the preview shot set up first when the library save asks for it. Stands in:
// writes nothing (the library save writes the object file itself afterwards).
void ExportObjectPreview(const char* objectPath);

} // namespace workshop
