// Animation paths (kind 228) and their camera keys. Every point of a path records the 3D camera
// the walk reaches at it and the seconds it takes to the next point. The keys live in point fields
// the design file already stores, so paths survive a save without a format change:
//   cut-away depth  Link1            eye height (plan inches)  Elevation
//   render style    SegmentOption    cut-away direction        SegmentOption2
//   flags (bit 0 sunlight on)  SegmentFlags                    segment seconds  SegmentInt
//   Trensa opacity  Link2            heading (radians)         SegmentParams[0]
//   pitch           SegmentParams[1] sun direction, sun angle, sun brightness  SegmentParams[2..4]
// and the path itself keeps its option word in IntParams[0], its play number in IntParams[1]
// (-1: inactive) and its name in Text1.
#pragma once
#include <cstdint>

#include "core/edits/selection.h"
#include "core/ids/object_kinds.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"

struct DesignSettings;

constexpr uint32_t kPathFadesIn = 0x01;
constexpr uint32_t kPathFadesOut = 0x02;
constexpr int32_t kInactivePathNumber = -1;
constexpr int32_t kKeySunlightOn = 0x1;

// The camera parts one key holds, as plain values.
struct CameraKey {
    int32_t cutawayDepth;
    float eyeHeight;      // plan inches
    int16_t renderStyle;
    int16_t cutawayDirection;
    int32_t flags;
    int32_t seconds;
    int32_t trensaOpacity;
    float heading;        // radians: (walk heading in degrees - 180) x pi / 180
    float pitch;
    float sunDirection;
    float sunAngle;
    float sunBrightness;
};

CameraKey ReadCameraKey(const PathPoint* point);
void WriteCameraKey(PathPoint* point, const CameraKey& key);

// The live walk-through camera of the design as a key (heading, eye height converted; segment
// seconds from the design's default, pitch as the camera holds it) and back. Taking a key sets the
// camera's plan position too only through MoveCameraToKey.
CameraKey CameraKeyOfDesign(const DesignSettings* s);
void ApplyCameraKeyToDesign(const CameraKey& key, DesignSettings* s);
// The key's camera parts and the point's plan position into the design's walk-through camera.
void MoveCameraToKey(const PathPoint* point, DesignSettings* s);

int32_t PathNumber(const PlanObject* path);
void SetPathNumber(PlanObject* path, int32_t number);
// Replaces the path's name by a fresh block of its length + 5 bytes, zero-filled.
void SetPathName(PlanObject* path, const char* name);

// Makes the numbers of the paths on every floor unique: the first path found with a number keeps
// it, any later one with the same number moves up by one and the collisions this makes are
// resolved the same way. Gaps stay; -1 is never touched.
void RenumberAnimationPaths(Document* doc);
// After renumbering: the larger of 0 and the highest number, plus 1 (the first path gets 1).
int32_t NextAnimationPathNumber(Document* doc);

// The name a new path gets: "Animation Path #" and its number.
void DefaultPathName(int32_t number, char* text, int size);

// Makes the finished outline (already in a floor of `doc`) a path: the path fields, then a key from the live camera in every
// point, each looking towards the plan origin turned a quarter turn.
void FinishNewAnimationPath(PlanObject* path, Document* doc);

// The heading that looks along the plan direction from (x1, y1) to (x2, y2).
float HeadingAlong(float x1, float y1, float x2, float y2);
// Sets one key's heading along the path at that point (its first chord onwards, or at the last
// point the final chord); nothing for a path of one point.
void SnapPathPointView(const PlanObject* path, PathPoint* point);

// Every path of every floor, floor by floor in list order, to `visit`.
template <typename Visit> void ForEachAnimationPath(Document* doc, Visit visit) {
    for (Layer* floor = doc ? doc->firstLayer : nullptr; floor; floor = floor->Next) {
        for (PlanObject* obj = floor->FirstObject; obj; obj = obj->Next) {
            if (obj->Kind == ObjectKind::AnimationPath) {
                visit(obj);
            }
        }
    }
}

// Every selected key of the selected paths on the current floor, with its path, to `visit`.
template <typename Visit> void ForEachSelectedPathKey(Document* doc, Visit visit) {
    Layer* floor = doc->activeLayer;
    for (PlanObject* obj = floor ? floor->FirstObject : nullptr; obj; obj = obj->Next) {
        if (obj->Kind != ObjectKind::AnimationPath || !IsObjectSelected(obj)) {
            continue;
        }
        for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
            if (p->Selected) {
                visit(obj, p);
            }
        }
    }
}
