// The saved-views section of design files (from version 10900): the count, then each view's name
// and values in the stored order, with the fields of 11200 and 11400 by version.
#pragma once

// Writes the current design's saved views at the stream's WriteVersion; nothing before 10900.
void WriteSavedViews();

// Reads the section at the stream's ReadVersion (nothing before 10900). A count of 0 or less keeps
// the views the design has; otherwise they are replaced by the views read. False when the section
// is damaged or cut short (the stream is then marked damaged).
bool ReadSavedViews();

// The saved views of a full exchange file (versions 10000 and later): the count, then each view's
// name as a counted text and its values little-endian, the view angles from 12000 and the
// elevation view from 14000. The reader replaces the current design's views when the count is
// above 0 (a view that cannot be made is read and dropped); false on damage.
void WriteExchangeSavedViews();
bool ReadExchangeSavedViews();
