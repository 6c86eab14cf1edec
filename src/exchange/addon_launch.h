// Starting an add-on on the open design: the exchange file written for it in its folder under the
// per-user data folder, then its program.
#pragma once
#include <cstdint>

struct AddonDescriptor;

// Starts the add-on of `descriptor` on the current design. Refused (0) without a per-user data
// folder, a design with settings, a descriptor or the design's data block for the add-on; while
// an add-on holds the design or the content updater runs, their guards ask to close them instead.
// The frame first returns to the plan layout (not for the workshop, the picture import, the
// cabinet designer and the single-object add-on) and out-of-date terrain is rebuilt. Ids 107 to
// 110 are the program's own companions: their frame command is sent and 0 returned. Any other
// add-on gets "<per-user data>\PlugIns\<its folder's last name>\Data.QXF" written at its file
// version (only the selection for add-on 133) and its program started from the program folder
// with "<file>*<product folder>" (add-on 133: both quoted, separated by a blank); the launched
// add-on id is then set and the add-on's id returned. A start that fails shows the add-on's
// "Cannot Open" message and returns 0.
int32_t LaunchAddon(const AddonDescriptor* descriptor);

// Writes the design's three measurement display formats to "lzksupp.ini" in the per-user data
// folder (section LZKSupport, keys AngleFormat, ImperialFormat, MetricFormat) for add-ons to read.
// Nothing without the folder or a design.
void WriteUnitFormatsIni();
