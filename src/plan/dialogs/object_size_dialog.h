// The typed size of the selection: percentages or sizes along x and y, about an anchor that stays
// put (a corner of the selection's extent or its centre).
#pragma once
#include <cstdint>

// "Object Size": opens in percent mode with 100 and 100 and the centre anchor; "Size" shows the
// width and height of the selected objects of all floors. OK scales the selection so that it gets
// the typed percentages or sizes, keeping the anchor where it is, and redraws the views; the
// caller stores the undo step. An axis whose typed value is zero or negative, or whose extent has
// no span in size mode, keeps its size. 1 after OK, 0 after Cancel or without a design.
int16_t ShowObjectSizeDialog();
