// The arithmetic of walking the camera along animation paths, free of OpenGL so it can be checked
// on its own: the pieces of a segment, the frame positions at a step length, the step that gives a
// segment its frame count, the short way round between two headings, the fade lengths that fit a
// segment, and the frame estimate of a whole walk.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

struct Document;
struct PathPoint;
struct PlanObject;

// Frames per second of the video and of a preview at speed 0.
constexpr int32_t kFramesPerSecond = 15;
// Every fade starts at this many frames before it is fitted to its segment.
constexpr int32_t kDefaultFadeLength = 10;
// The solid fade-colour frames before a walk that fades in and after one that fades out.
constexpr int32_t kSolidFadeFrames = 5;

// One straight stretch of a segment: its start, plan direction and length.
struct WalkPiece {
    float x, y;
    float angle;
    float length;
};

// The segment from `a` to its successor `b`: one piece when straight, otherwise the chords of
// the curve sampled at the design's curve resolution. `curved` tells which.
std::vector<WalkPiece> SegmentPieces(const PathPoint* a, const PathPoint* b, bool* curved);
float PiecesLength(const std::vector<WalkPiece>& pieces);

// Walks the pieces at `step`, calling `frame` with every frame position: the start when
// *firstFrame is set (then cleared), then one at each step, the first one `*carried` (the distance
// walked since the last frame of the previous segment) earlier. A step that comes out negative by
// less than 1 inch (3 on a curve) becomes 0.01 when `rendering`, so that the frame is not lost;
// otherwise nothing moves for it. `keepGoing` is asked before every step. *carried leaves with the
// distance walked since the last frame. False when `frame` or `keepGoing` stopped the walk.
struct SegmentWalk {
    float step;
    bool curved;
    bool rendering;
};
bool WalkSegment(const std::vector<WalkPiece>& pieces, const SegmentWalk& walk, float* carried, bool* firstFrame,
                 const std::function<bool(float x, float y)>& frame, const std::function<bool()>& keepGoing);

// The frames a walk at `step` would give, leaving *carried and *firstFrame alone.
int32_t CountSegmentFrames(const std::vector<WalkPiece>& pieces, float step, bool curved, float carried,
                           bool firstFrame);

// The step length for `target` frames: from length / target + 1 down by 0.001 until a trial walk
// gives at least `target` frames (0.001 at least). Its count goes to *frames.
float FindFrameStep(const std::vector<WalkPiece>& pieces, int32_t target, bool curved, float carried,
                    bool firstFrame, int32_t* frames);

// The turn, in degrees, from heading `from` to heading `to` the short way round (both in 0..360).
float HeadingTurn(float from, float to);
// A heading in degrees brought into 0..360.
float WrapDegrees(float degrees);

// The lengths of the three fades of one segment.
struct FadeLengths {
    int32_t fadeIn = kDefaultFadeLength;
    int32_t fadeOut = kDefaultFadeLength;
    int32_t crossFade = kDefaultFadeLength;
};
// Which fades a segment has.
struct SegmentFades {
    bool fadeIn, fadeOut, crossOut, crossIn;
};
// Shortens the fades that apply until they leave at least one frame of the `frames` of the
// segment: fade-in and fade-out lose a frame every round, the cross-fade every second round, none
// below 2.
void FitFadeLengths(int32_t frames, const SegmentFades& fades, FadeLengths* lengths);
// The fades of the segment that starts at `a` of `path`; `firstOfPath` when the walk enters the
// path there.
SegmentFades FadesOfSegment(const PlanObject* path, const PathPoint* a, bool firstOfPath);

// The active paths of the design in play order: ascending number, floor and list order among
// equal numbers; paths numbered -1 are left out.
std::vector<PlanObject*> PathsInPlayOrder(Document* doc);

// The frames an export of the design's active paths writes, about: 15 per second of every segment,
// less the frames cross-fades merge, plus the solid lead-in and trailing frames.
int32_t EstimateAnimationFrames(Document* doc);

// Width and height of a video size code (1 to 14; anything else gives 640 x 480).
void VideoFrameSize(int32_t code, int32_t* width, int32_t* height);
// Antialiasing passes of a video quality code: 1 quick, 4 high, 8 ultra.
int32_t RenderPassesOfQuality(int32_t quality);
