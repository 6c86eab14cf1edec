// Animation paths as records: the camera keys in their point fields, the keys to and from the live
// walk-through camera, numbering and names, and the headings a new or snapped path gets.
#include "exchange/animation_keys.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <cstdint>

#include "core/base/language.h"
#include "core/base/memory.h"
#include "core/geometry/angles.h"
#include "core/geometry/curves.h"
#include "core/geometry/plane_geometry.h"
#include "core/records/path_points.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"

namespace {

// Curves are sampled no coarser than 8 and no finer than 20 chords, whatever the plan uses.
constexpr int32_t kFewestChords = 8;
constexpr int32_t kMostChords = 20;
// Extra bytes behind a name; the first of them is its closing zero.
constexpr int kNameSlack = 5;

// Clamps the plan's setting: 4 gives 8, 12 stays 12, 64 gives 20. As the result is at least 8,
// EndChords always has a chord to report.
int32_t ChordsPerCurve() {
    const int32_t n = CurveSegmentCount();
    return n < kFewestChords ? kFewestChords : (n > kMostChords ? kMostChords : n);
}

// The first and last chords of the curved segment from `a` to `b`.
void EndChords(const PathPoint* a, const PathPoint* b, float first[4], float last[4]) {
    const int32_t n = ChordsPerCurve();
    float previous[2] = {a->X, a->Y};
    bool firstSet = false;
    for (int32_t i = 1; i <= n; i++) {
        float x = 0, height = 0, y = 0;
        EvaluateCurvePoint(a, b, (float)i / (float)n, &x, &height, &y);
        // Set on the first pass only, while `last` is overwritten on every pass and so ends as the
        // chord arriving at `b`.
        if (!firstSet) {
            first[0] = previous[0], first[1] = previous[1], first[2] = x, first[3] = y;
            firstSet = true;
        }
        last[0] = previous[0], last[1] = previous[1], last[2] = x, last[3] = y;
        previous[0] = x, previous[1] = y;
    }
}

} // namespace

CameraKey ReadCameraKey(const PathPoint* p) {
    CameraKey key = {};
    key.cutawayDepth = p->Link1;
    key.eyeHeight = p->Elevation;
    key.renderStyle = p->SegmentOption;
    key.cutawayDirection = p->SegmentOption2;
    key.flags = p->SegmentFlags;
    key.seconds = p->SegmentInt;
    key.trensaOpacity = p->Link2;
    key.heading = p->SegmentParams[0];
    key.pitch = p->SegmentParams[1];
    key.sunDirection = p->SegmentParams[2];
    key.sunAngle = p->SegmentParams[3];
    key.sunBrightness = p->SegmentParams[4];
    return key;
}

// Must mirror ReadCameraKey field for field; a value moved in one only would come back as another
// camera part.
void WriteCameraKey(PathPoint* p, const CameraKey& key) {
    p->Link1 = key.cutawayDepth;
    p->Elevation = key.eyeHeight;
    p->SegmentOption = key.renderStyle;
    p->SegmentOption2 = key.cutawayDirection;
    p->SegmentFlags = key.flags;
    p->SegmentInt = key.seconds;
    p->Link2 = key.trensaOpacity;
    p->SegmentParams[0] = key.heading;
    p->SegmentParams[1] = key.pitch;
    p->SegmentParams[2] = key.sunDirection;
    p->SegmentParams[3] = key.sunAngle;
    p->SegmentParams[4] = key.sunBrightness;
}

CameraKey CameraKeyOfDesign(const DesignSettings* s) {
    CameraKey key = {};
    key.cutawayDepth = s->CutawayState;
    key.eyeHeight = DisplayUnitsToPlan(s->WalkthroughElevation, s, false);
    key.renderStyle = s->RenderStyle;
    key.cutawayDirection = s->CutawayMode;
    key.flags = s->SunlightOn ? kKeySunlightOn : 0;
    key.seconds = s->AnimationLength;
    key.trensaOpacity = s->TextureValue;
    // The walk heading is in degrees, with 180 as the key's zero: 270 gives (270 - 180) * pi /
    // 180, about 1.571 radians. ApplyCameraKeyToDesign reverses it.
    key.heading = (float)((s->EyePosition[0] - 180.0) * kRadiansPerDegree);
    key.pitch = s->EyeTilt;
    key.sunDirection = s->SunAzimuth;
    key.sunAngle = s->SunAltitude;
    key.sunBrightness = (float)s->LightIntensity;
    return key;
}

// The key's seconds are not copied back: they belong to the path's segment, and AnimationLength
// stays the default for new keys.
void ApplyCameraKeyToDesign(const CameraKey& key, DesignSettings* s) {
    s->EyePosition[0] = (float)(key.heading * kDegreesPerRadian + 180.0);
    s->EyeTilt = key.pitch;
    s->WalkthroughElevation = PlanUnitsToDisplay(key.eyeHeight, s, false);
    s->CutawayMode = key.cutawayDirection;
    s->CutawayState = key.cutawayDepth;
    s->RenderStyle = key.renderStyle;
    s->TextureValue = (int16_t)key.trensaOpacity;
    // Tests the one bit, so other bits in the flags do not turn the sunlight on.
    s->SunlightOn = (key.flags & kKeySunlightOn) ? 1 : 0;
    s->SunAzimuth = key.sunDirection;
    s->SunAltitude = key.sunAngle;
    // Rounded rather than cut, so a brightness of 49.6 becomes 50.
    s->LightIntensity = (int16_t)std::lround(key.sunBrightness);
}

void MoveCameraToKey(const PathPoint* point, DesignSettings* s) {
    ApplyCameraKeyToDesign(ReadCameraKey(point), s);
    // EyePosition holds the heading in element 0, which the call above sets, and the plan position
    // in 1 and 2.
    s->EyePosition[1] = point->X;
    s->EyePosition[2] = point->Y;
}

int32_t PathNumber(const PlanObject* path) {
    return path->IntParams[1];
}

void SetPathNumber(PlanObject* path, int32_t number) {
    path->IntParams[1] = number;
}

void SetPathName(PlanObject* path, const char* name) {
    const size_t length = strlen(name);
    // The new block is filled before the old one is freed. `name` may therefore be the path's own
    // Text1, and a failed allocation leaves the old name in place.
    char* block = static_cast<char*>(AllocRecord(length + kNameSlack, "PathName"));
    if (!block) {
        return;
    }
    memset(block, 0, length + kNameSlack);
    memcpy(block, name, length);
    FreeRecord(path->Text1);
    path->Text1 = block;
}

void RenumberAnimationPaths(Document* doc) {
    int32_t count = 0;
    ForEachAnimationPath(doc, [&count](PlanObject*) { ++count; });
    // Numbers at or above the count can collide too (a pasted copy of a path numbered beyond the
    // others): past the count the scan jumps from number to number that paths actually hold.
    for (int32_t i = 0;;) {
        // Below the count each number is tried in turn; from there on `i` jumps to the lowest
        // number still held, so a path numbered 1000000 costs a few passes, not a million. The
        // loop ends when no path holds `i` or more.
        if (i >= count) {
            bool any = false;
            int32_t next = INT32_MAX;
            ForEachAnimationPath(doc, [&](PlanObject* p) {
                if (PathNumber(p) >= i && PathNumber(p) <= next) {
                    next = PathNumber(p);
                    any = true;
                }
            });
            if (!any) {
                break;
            }
            i = next;
        }
        bool seen = false, moved = false;
        ForEachAnimationPath(doc, [&](PlanObject* p) {
            if (PathNumber(p) != i) {
                return;
            }
            // The first path with the number keeps it and later ones go to `i + 1`, where the next
            // rounds sort them out. Numbers 0, 0, 1 become 0, 1, 1 and then 0, 1, 2. INT32_MAX has
            // no successor, so paths sharing it are left alone.
            if (seen && i < INT32_MAX) {
                SetPathNumber(p, i + 1);
                moved = true;
            }
            seen = true;
        });
        if (!moved) {
            if (i == INT32_MAX) {
                break;
            }
            ++i;
        }
    }
}

int32_t NextAnimationPathNumber(Document* doc) {
    RenumberAnimationPaths(doc);
    // Starting at 0 makes inactive paths (-1) count for nothing, so a design without active paths
    // gives 1. After the organizer numbered three paths 0, 1, 2 the answer is 3.
    int32_t highest = 0;
    ForEachAnimationPath(doc, [&highest](PlanObject* p) { highest = PathNumber(p) > highest ? PathNumber(p) : highest; });
    return highest + 1;
}

void DefaultPathName(int32_t number, char* text, int size) {
    snprintf(text, (size_t)size, "%s%ld", GetLocalizedString("Animation Path #"), (long)number);
}

float HeadingAlong(float x1, float y1, float x2, float y2) {
    float length = 0.0f;
    return VectorAngleAndLength(x1, y1, x2, y2, &length) + kQuarterTurnF;
}

void FinishNewAnimationPath(PlanObject* path, Document* doc) {
    DesignSettings* s = doc->settings;
    path->Kind = ObjectKind::AnimationPath;
    path->PlanBits = (int32_t)s->CurrentPlanBits;
    path->Subkind = 0;
    path->LineWidth = -1.0f;
    path->Elevation = 0.0f;
    path->IntParams[0] = (int32_t)s->AnimationShowFlags;
    // The path is already in its floor; it must not count as a number holder while the next
    // number is found.
    SetPathNumber(path, kInactivePathNumber);
    const int32_t number = NextAnimationPathNumber(doc);
    SetPathNumber(path, number);
    char name[64];
    DefaultPathName(number, name, sizeof name);
    SetPathName(path, name);
    // One reading of the live camera serves every point; only the heading differs, and the pitch
    // is set to 0 whatever the camera's tilt.
    CameraKey key = CameraKeyOfDesign(s);
    key.pitch = 0.0f;
    for (PathPoint* p = path->FirstPoint; p; p = p->Next) {
        key.heading = HeadingAlong(p->X, p->Y, 0.0f, 0.0f);
        WriteCameraKey(p, key);
    }
}

void SnapPathPointView(const PlanObject* path, PathPoint* point) {
    if (!path || !point || path->PointCount < 2) {
        return;
    }
    float first[4] = {}, last[4] = {};
    if (const PathPoint* next = point->Next) {
        // The outgoing segment decides the view, so at a corner the camera already looks where it
        // will go. On a curve the first short chord stands in for the tangent at the point.
        if (IsStraightSpan(point, next)) {
            point->SegmentParams[0] = HeadingAlong(point->X, point->Y, next->X, next->Y);
        } else {
            EndChords(point, next, first, last);
            point->SegmentParams[0] = HeadingAlong(first[0], first[1], first[2], first[3]);
        }
    } else if (const PathPoint* previous = point->Prev) {
        // Reached only at the last point, which has no outgoing segment, so the incoming one is
        // used and, on a curve, its final chord.
        if (IsStraightSpan(previous, point)) {
            point->SegmentParams[0] = HeadingAlong(previous->X, previous->Y, point->X, point->Y);
        } else {
            EndChords(previous, point, first, last);
            point->SegmentParams[0] = HeadingAlong(last[0], last[1], last[2], last[3]);
        }
    }
}
