// The saved-views section of design files (from version 10900): the count, then each view's name
// and values in the stored order, with the fields of 11200 and 11400 by version.
#pragma once

// Writes the current design's saved views at the stream's WriteVersion; nothing before 10900.
void WriteSavedViews();

// Reads the section at the stream's ReadVersion (nothing before 10900). A count of 0 or less keeps
// the views the design has; otherwise they are replaced by the views read. False when the section
// is damaged or cut short (the stream is then marked damaged).
bool ReadSavedViews();
