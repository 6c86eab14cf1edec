// The step search of the animation walk: every segment of an export tries step lengths 0.001 apart
// until one gives the segment its frames, walking the segment once per trial. A long curved
// segment (60 seconds, 900 frames) is the worst case; it must stay under 20 ms so that a walk of
// many segments does not wait before its frames.
#include "bench_harness.h"
#include "core/records/path_points.h"
#include "exchange/animation_walk.h"

namespace {

void CurvedStepSearchRow(BenchRun& run) {
    PathPoint a = {}, b = {};
    a.X = 0.0f, a.Y = 0.0f;
    b.X = 1200.0f, b.Y = 300.0f;
    a.ControlB[0] = 600.0f, a.ControlB[2] = -900.0f;
    b.ControlA[0] = 600.0f, b.ControlA[2] = 900.0f;
    a.Next = &b, b.Prev = &a;
    bool curved = false;
    const std::vector<WalkPiece> pieces = SegmentPieces(&a, &b, &curved);
    if (!curved) {
        run.Fail("the segment came out straight");
        return;
    }
    int32_t frames = 0;
    run.Note("60 s, 900 frames, " + std::to_string(pieces.size()) + " chords");
    run.Time([&] { FindFrameStep(pieces, 60 * kFramesPerSecond, true, 0.0f, true, &frames); });
    if (frames < 60 * kFramesPerSecond) {
        run.Fail("the search gave too few frames");
    }
}
BENCH_ROW("animation step search, 60-second curved segment", CurvedStepSearchRow);

} // namespace
