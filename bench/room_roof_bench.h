// Timing of the automatic roof of a perimeter of 200 corners (an orthogonal comb of 50 teeth), the
// 3D view hidden: the whole rebuild of its planes, and the skeleton and planes alone.
#pragma once

// The medians of `runs` rebuilds and of `runs` plane computations, in milliseconds, written to
// the outputs. Prints one row for each to stdout.
void BenchRoomRoof(int runs, double* rebuildMs, double* planesMs);
