// The walk arithmetic of animation paths (see animation_walk.h).
#include "exchange/animation_walk.h"

#include <algorithm>

#include "core/geometry/curves.h"
#include "core/geometry/plane_geometry.h"
#include "core/records/path_points.h"
#include "core/settings/design_settings.h"
#include "exchange/animation_keys.h"

namespace {

// Cuts path segments into straight pieces and finds the step length that places the wanted number
// of camera frames on them. SegmentPieces supplies the pieces, FindFrameStep tries step after step
// on them, and WalkSegment then walks them with the step found. Trial and real walk share
// WalkPieces, so both place frames by the same arithmetic, apart from steps that come out
// negative. The functions keep no state: the distance since the last frame and the first-frame
// flag pass from segment to segment through the caller. Fades, play order and the frame estimate
// are worked out here too.
constexpr float kStepDecrement = 0.001f;
// A lower bound for the step, so the search below ends even if the target is never reached.
constexpr float kShortestStep = 0.001f;
// How far a step may come out negative and still give its frame (straight, curved segments).
constexpr float kStraightStepSlack = 1.0f;
constexpr float kCurvedStepSlack = 3.0f;
constexpr float kSlackStep = 0.01f;
constexpr int32_t kShortestFade = 2;
// The curve is sampled while t stays below this, so that rounding does not lose its end.
constexpr float kLastCurveParameter = 1.01f;

void AddPiece(std::vector<WalkPiece>* pieces, float x1, float y1, float x2, float y2) {
    WalkPiece piece = {x1, y1, 0.0f, 0.0f};
    piece.angle = VectorAngleAndLength(x1, y1, x2, y2, &piece.length);
    pieces->push_back(piece);
}

// 10 becomes 9, while 2 stays 2.
int32_t Shrunk(int32_t length) {
    return length - 1 < kShortestFade ? kShortestFade : length - 1;
}

} // namespace

std::vector<WalkPiece> SegmentPieces(const PathPoint* a, const PathPoint* b, bool* curved) {
    std::vector<WalkPiece> pieces;
    const bool straight = IsStraightSpan(a, b);
    if (curved) {
        *curved = !straight;
    }
    if (straight) {
        AddPiece(&pieces, a->X, a->Y, b->X, b->Y);
        return pieces;
    }
    const int32_t n = CurveSegmentCount();
    float px = a->X, py = a->Y;
    // With 10 curve segments i runs to 10, where t is 1 and the curve ends; 11 would give 1.1 and
    // stops the loop.
    for (int32_t i = 1; (float)i / (float)n <= kLastCurveParameter; i++) {
        float x = 0, height = 0, y = 0;
        EvaluateCurvePoint(a, b, (float)i / (float)n, &x, &height, &y);
        AddPiece(&pieces, px, py, x, y);
        px = x, py = y;
    }
    return pieces;
}

float PiecesLength(const std::vector<WalkPiece>& pieces) {
    float length = 0.0f;
    for (const WalkPiece& piece : pieces) {
        length += piece.length;
    }
    return length;
}

namespace {

// The walk itself, inlined for its two uses: the rendering walk tracks the camera's position, the
// trial walks of the step search only count (a thousand trials a segment).
template <bool kTrackPosition, typename Frame, typename KeepGoing>
bool WalkPieces(const std::vector<WalkPiece>& pieces, const SegmentWalk& walk, float* carried, bool* firstFrame,
                Frame frame, KeepGoing keepGoing) {
    // Example: step 10, carried 4 and one straight piece of 30 give frames at 6, 16 and 26, and 4
    // is carried on.
    float sinceFrame = 0.0f;
    float carry = *carried;
    const float slack = walk.curved ? kCurvedStepSlack : kStraightStepSlack;
    for (const WalkPiece& piece : pieces) {
        float x = piece.x, y = piece.y;
        // The frame on the start point is given without moving. An empty list of pieces leaves the
        // flag set.
        if (*firstFrame) {
            *firstFrame = false;
            if (!frame(x, y)) {
                return false;
            }
        }
        float rest = piece.length;
        while (rest > 0.0f) {
            if (!keepGoing()) {
                return false;
            }
            float d = walk.step - sinceFrame - carry;
            carry = 0.0f;
            // A piece that ends exactly on a step gives no frame at its end. The full step is
            // remembered, so the next piece gives that frame at its start.
            if (rest <= d) {
                sinceFrame += rest;
                break;
            }
            // Negative when more was carried in than the new, shorter step. With 4.5 carried and a
            // step of 4 on a straight segment d is -0.5: a rendering walk puts a frame 0.01
            // further on, a trial walk drops it. With 5 carried d is -1 and both drop it. The
            // carry is already cleared, so the next turn of the loop has a full step and cannot
            // hang. A rendered walk can thus give one frame more than its trial counted.
            if (d < 0.0f) {
                if (!walk.rendering || d <= -slack) {
                    sinceFrame = 0.0f;
                    continue;
                }
                d = kSlackStep;
            }
            // Decided at compile time, so the trial walks skip the trigonometry.
            if (kTrackPosition) {
                float dx = 0.0f, dy = 0.0f;
                PolarOffset(piece.angle, d, &dx, &dy);
                x += dx, y += dy;
            }
            rest -= d;
            sinceFrame = 0.0f;
            if (!frame(x, y)) {
                return false;
            }
        }
    }
    // Everything walked since the last frame, not only the last piece's rest: on a curve the
    // distance may span several chords.
    *carried = sinceFrame;
    return true;
}

} // namespace

bool WalkSegment(const std::vector<WalkPiece>& pieces, const SegmentWalk& walk, float* carried, bool* firstFrame,
                 const std::function<bool(float x, float y)>& frame, const std::function<bool()>& keepGoing) {
    return WalkPieces<true>(pieces, walk, carried, firstFrame, frame,
                            [&keepGoing]() { return !keepGoing || keepGoing(); });
}

int32_t CountSegmentFrames(const std::vector<WalkPiece>& pieces, float step, bool curved, float carried,
                           bool firstFrame) {
    int32_t frames = 0;
    WalkPieces<false>(pieces, {step, curved, false}, &carried, &firstFrame, [&frames](float, float) {
        ++frames;
        return true;
    }, []() { return true; });
    return frames;
}

float FindFrameStep(const std::vector<WalkPiece>& pieces, int32_t target, bool curved, float carried,
                    bool firstFrame, int32_t* frames) {
    // Starts above the plain quotient. A length of 150 for 15 frames starts at 11; with a frame on
    // the start point 14 steps must fit inside the length, so the search ends near 10.714. The
    // target must be at least 1.
    float step = PiecesLength(pieces) / (float)target + 1.0f;
    int32_t count = 0;
    while (count < target) {
        step -= kStepDecrement;
        // At the lower bound one last trial is counted and accepted, even if it falls short of the
        // target.
        const bool last = step < kShortestStep;
        if (last) {
            step = kShortestStep;
        }
        count = CountSegmentFrames(pieces, step, curved, carried, firstFrame);
        if (last) {
            break;
        }
    }
    if (frames) {
        *frames = count;
    }
    return step;
}

float WrapDegrees(float degrees) {
    // -90 becomes 270; exactly 360 is left as it is.
    while (degrees < 0.0f) {
        degrees += 360.0f;
    }
    while (degrees > 360.0f) {
        degrees -= 360.0f;
    }
    return degrees;
}

float HeadingTurn(float from, float to) {
    // From 350 to 10 the turn is +20, from 10 to 350 it is -20. For opposite headings the start
    // decides the side: 0 to 180 turns by -180, 180 to 0 by +180.
    if (from < 180.0f) {
        return to < from + 180.0f ? to - from : to - from - 360.0f;
    }
    return to <= from - 180.0f ? to - from + 360.0f : to - from;
}

void FitFadeLengths(int32_t frames, const SegmentFades& fades, FadeLengths* lengths) {
    // A cross-fade at both ends counts twice, as the two share one length.
    auto total = [&fades, lengths]() {
        return (fades.fadeIn ? lengths->fadeIn : 0) + (fades.fadeOut ? lengths->fadeOut : 0) +
               (fades.crossOut ? lengths->crossFade : 0) + (fades.crossIn ? lengths->crossFade : 0);
    };
    // With 15 frames, a fade-in and one cross-fade, 10 + 10 shrinks to 9 + 10, 8 + 9, 7 + 9 and 6
    // + 8. The last sum leaves one frame free and ends the loop.
    for (int32_t round = 1; total() + 1 > frames; round++) {
        const FadeLengths before = *lengths;
        lengths->fadeIn = Shrunk(lengths->fadeIn);
        lengths->fadeOut = Shrunk(lengths->fadeOut);
        if (round % 2 == 0) {
            lengths->crossFade = Shrunk(lengths->crossFade);
        }
        // Tested only in even rounds: in an odd one the cross-fade is not touched, so unchanged
        // lengths would not yet mean that nothing can shrink.
        if (round % 2 == 0 && before.fadeIn == lengths->fadeIn && before.fadeOut == lengths->fadeOut &&
            before.crossFade == lengths->crossFade) {
            break; // every fade is as short as it may be
        }
    }
}

SegmentFades FadesOfSegment(const PlanObject* path, const PathPoint* a, bool firstOfPath) {
    const PathPoint* b = a->Next;
    const uint32_t options = (uint32_t)path->IntParams[0];
    SegmentFades fades = {};
    fades.crossOut = b && b->SegmentOption != a->SegmentOption;
    fades.crossIn = a->Prev && a->Prev->SegmentOption != a->SegmentOption;
    fades.fadeIn = firstOfPath && (options & kPathFadesIn);
    fades.fadeOut = b && !b->Next && (options & kPathFadesOut);
    // Both would take the end of the segment, so the fade-out wins over a style change at the last
    // point.
    if (fades.fadeOut) {
        fades.crossOut = false;
    }
    return fades;
}

std::vector<PlanObject*> PathsInPlayOrder(Document* doc) {
    std::vector<PlanObject*> paths;
    ForEachAnimationPath(doc, [&paths](PlanObject* p) {
        if (PathNumber(p) != kInactivePathNumber) {
            paths.push_back(p);
        }
    });
    // The sort must be stable, since the comparison looks at the number alone and paths with equal
    // numbers have to keep their listed order.
    std::stable_sort(paths.begin(), paths.end(),
                     [](const PlanObject* l, const PlanObject* r) { return PathNumber(l) < PathNumber(r); });
    return paths;
}

int32_t EstimateAnimationFrames(Document* doc) {
    int32_t total = 0;
    bool first = true, lastFadesOut = false;
    for (PlanObject* path : PathsInPlayOrder(doc)) {
        for (const PathPoint* a = path->FirstPoint; a && a->Next; a = a->Next) {
            const int32_t frames = a->SegmentInt * kFramesPerSecond;
            total += frames;
            const SegmentFades fades = FadesOfSegment(path, a, a == path->FirstPoint);
            if (first && fades.fadeIn) {
                total += kSolidFadeFrames;
            }
            first = false;
            // Two segments of 3 and 2 seconds with a style change between them give 45 + 30 - 10 =
            // 65 frames. The cross-fade is taken off once, at the segment that leads into the
            // change.
            if (a->Next->SegmentOption != a->SegmentOption) {
                FadeLengths lengths;
                FitFadeLengths(frames, fades, &lengths);
                total -= lengths.crossFade;
            }
            lastFadesOut = fades.fadeOut;
        }
    }
    return lastFadesOut ? total + kSolidFadeFrames : total;
}

void VideoFrameSize(int32_t code, int32_t* width, int32_t* height) {
    static const int32_t kSizes[14][2] = {{160, 120}, {320, 240},  {420, 240},  {480, 360},   {640, 360},
                                          {640, 480}, {720, 480},  {860, 480},  {800, 600},   {1060, 600},
                                          {960, 720}, {1280, 720}, {1440, 1080}, {1920, 1080}};
    // Codes count from 1, so code 1 reads the first row, 160 x 120.
    const bool known = code >= 1 && code <= 14;
    *width = known ? kSizes[code - 1][0] : 640;
    *height = known ? kSizes[code - 1][1] : 480;
}

int32_t RenderPassesOfQuality(int32_t quality) {
    // A result of 1 also keeps the final-quality switches off during the walk.
    return quality == 3 ? 8 : (quality == 2 ? 4 : 1);
}
