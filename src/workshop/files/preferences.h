// The workshop's preference file ("<workshop data>\VextorPREFS.INI", binary): the part of the
// settings record and the program-wide options that carry over from one run to the next.
#pragma once

namespace workshop {

// Reads the file into the current design's settings; writes them. False / nothing without a
// current design, the workshop's data folder or settings.
bool LoadPreferences();
void SavePreferences();

} // namespace workshop
