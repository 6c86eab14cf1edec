// The "Snap to Segment-Offset" dialog, which sets the design's segment-offset distance (a
// stand-in, PENDING.md).
#pragma once

// Asks for the distance of the Segment-Offset snap from a segment's end; true after OK.
bool ShowSnapOffsetDialog();
