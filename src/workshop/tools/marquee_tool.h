// The marquee: a press of a transform tool on nothing (or of "Center Origin On Object") drags a
// dotted rectangle, and the release selects the shapes inside it, or with Shift toggles them.
#pragma once

namespace workshop {

int MarqueeSelectionTool(int screenX, int screenY, float x, float y, float z, int phase);

// Whether Shift is down now and the tools' modifier word does not say so, or the other way round:
// a band is redrawn when only Shift changed.
bool ShiftStateChanged();

struct Document;

// After a region selected: the side panes back on their first page when something is selected, the
// selection's properties gathered, and the readouts showing its size and elevation.
void FinishRegionSelection(Document* doc);

// The marquee's (and the polygon selection's) armed flag, set at each of their presses.
extern bool g_MarqueeActive;

} // namespace workshop
