// Timing of the room rebuild on a floor of 511 two-point walls (a grid of 15 by 16 rooms of 10 by
// 10 feet), one wall moved between runs, the 3D view hidden.
#pragma once

// The median of `runs` rebuilds, in milliseconds; with `indexed` false the plain table scans of
// detection are used instead of the indexed lookups. Prints one row to stdout.
double BenchRoomRebuild(int runs, bool indexed);
