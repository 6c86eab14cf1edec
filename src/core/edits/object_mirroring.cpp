// Mirroring and nudging selected points, nudging wall openings, and the point-flag tests.
#include "core/edits/object_mirroring.h"
#include "core/geometry/angles.h"
#include "core/ids/object_kinds.h"

#include <utility>

#include "core/app/app_state.h"
#include "core/edits/object_transforms.h"
#include "core/edits/selection.h"
#include "core/geometry/object_bounds.h"
#include "core/geometry/plane_geometry.h"
#include "core/geometry/point_rows.h"
#include "core/needs/needs_generation.h"
#include "core/needs/needs_scene.h"
#include "core/records/document.h"
#include "core/records/groups.h"
#include "core/records/layers.h"
#include "core/records/meshes.h"
#include "core/records/object_parts.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/records/roof_opening_record.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"

namespace {

// Freehand roofs keep their angle in Params[0], and library instances in Params[4]. For a group,
// the subkind decides whether the cabinet facing is read from KindData or from OwnedRecord; other
// kinds leave here unchanged.
void MirrorStoredAngles(PlanObject* obj, uint8_t horizontal) {
    if (obj->Kind == ObjectKind::FreehandRoof) {
        obj->Params[0] = MirrorAngleDegrees(obj->Params[0], horizontal);
        return;
    }
    if (obj->Kind != ObjectKind::Group) {
        return;
    }
    if (obj->Subkind == kSubkindCabinetGroup) {
        MirrorCabinetFacing(static_cast<float*>(obj->KindData), horizontal);
    } else if (obj->Subkind == ObjectKind::IslandCabinet) {
        MirrorCabinetFacing(static_cast<float*>(obj->OwnedRecord), horizontal);
    } else if (IsLibraryObjectInstance(obj)) {
        // An angle of 30 becomes -30 and is then lifted to 330. One wrap is enough for a stored
        // value within 0 to 360.
        float angle = -obj->Params[4];
        if (angle > 360.0f) {
            angle -= 360.0f;
        } else if (angle < 0.0f) {
            angle += 360.0f;
        }
        obj->Params[4] = angle;
    }
}

// Whether an arrow key moves an opening towards the end of its section, for a section running at
// `angle` degrees (y downward).
bool MovesForward(int16_t command, float angle) {
    // Angles from 0 to just under 180 count as running up the screen, and those below 90 or above
    // 270 as running right. At 90 degrees, Up gives true and Right gives false, so Right moves the
    // opening back towards the start. A level section at 0 degrees answers to Up and Down as well
    // as to Left and Right.
    switch (command) {
    case kNudgeUpCommand:
        return angle < 180.0f;
    case kNudgeDownCommand:
        return !(angle < 180.0f);
    case kNudgeRightCommand:
        return angle < 90.0f || angle > 270.0f;
    default:
        return !(angle < 90.0f || angle > 270.0f);
    }
}

// Moves one opening a step along its section; true when it moved.
bool NudgeOpening(OpeningRecord* record, int16_t command, float step) {
    const PathPoint* start = record->segmentStart;
    const PathPoint* end = record->segmentEnd;
    // Without both end points there is no direction to compare the arrow key with, so the opening
    // stays where it is.
    if (!start || !end) {
        return false;
    }
    float length;
    const float angle = (float)(VectorAngleAndLength(start->X, start->Y, end->X, end->Y, &length) * kDegreesPerRadian);
    const float halfWidth = record->width / 2.0f;
    if (MovesForward(command, angle)) {
        // The offsets run from the section's ends to the opening's middle, so half the width must
        // still fit after the step, with 2 units to spare. With a half width of 15, a step of 2
        // and offsetEnd at 20, 16 remains and the move is made. At 18 only 14 remains and the move
        // is refused, not shortened.
        if (!(record->offsetEnd - step - 2.0f > halfWidth)) {
            return false;
        }
        // Both offsets change by the same amount in opposite directions, which keeps their sum
        // constant. Changing just one of them would make the two distances disagree about where
        // the opening is.
        record->offset += step;
        record->offsetEnd -= step;
    } else {
        if (!(record->offset - step - 2.0f > halfWidth)) {
            return false;
        }
        record->offset -= step;
        record->offsetEnd += step;
    }
    return true;
}

// Detail shapes inside the groups of the heat-pump and duct add-ons keep their own look.
bool TakesDetailDefaults(const PlanObject* obj) {
    return g_App.currentDocument && !IsInAddonGroup123(obj) && !IsInAddonGroup117(obj);
}

// Tests the object's own points first, then goes down through its members, and stops at the first
// match. The siblings of the object passed in are not visited; the Next chain is followed just for
// members.
template <typename Test> uint8_t AnyPointInTree(const PlanObject* obj, Test test) {
    if (!obj) {
        return 0;
    }
    for (const PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        if (test(p)) {
            return 1;
        }
    }
    for (const PlanObject* member = obj->FirstChild; member; member = member->Next) {
        if (AnyPointInTree(member, test)) {
            return 1;
        }
    }
    return 0;
}

} // namespace

float MirrorAngleDegrees(float degrees, uint8_t horizontal) {
    // The direction is turned into a vector, the vector mirrored and read back.
    float dx, dy, length;
    // The length of 1000 has no effect on the answer, because only the direction is read back.
    // Mirroring 30 degrees gives 150 horizontally and 330 vertically.
    PolarOffset((float)(degrees / kDegreesPerRadian), 1000.0f, &dx, &dy);
    if (horizontal) {
        dx = -dx;
    } else {
        dy = -dy;
    }
    return (float)(VectorAngleAndLength(0.0f, 0.0f, dx, dy, &length) * kDegreesPerRadian);
}

void MirrorCabinetFacing(float* facing, uint8_t horizontal) {
    if (!facing) {
        return;
    }
    // Cabinet groups keep the angle of their front, a quarter turn from their outline's direction.
    float mirrored = MirrorAngleDegrees(*facing + 270.0f, horizontal) + 90.0f;
    if (mirrored < 0.0f) {
        mirrored += 360.0f;
    } else if (mirrored > 360.0f) {
        mirrored -= 360.0f;
    }
    *facing = mirrored;
}

// Swapping twice restores the point, so a wall point must pass through here exactly once per
// mirror.
void SwapWallPointSides(PathPoint* p) {
    if (!p) {
        return;
    }
    std::swap(p->Material, p->Material2);
    std::swap(p->Colour, p->Colour2);
    for (int i = 0; i < 2; i++) {
        // The first index picks the face and the second the scale value, so both values move
        // across with their face.
        std::swap(p->TextureScales[0][i], p->TextureScales[1][i]);
    }
    // Part materials are stored in pairs of faces: 0 goes with 1, and 2 goes with 3.
    std::swap(p->PartMaterials[0], p->PartMaterials[1]);
    std::swap(p->PartMaterials[2], p->PartMaterials[3]);
}

// Calls itself for roof openings and for instance parts, so each of those also gets its own
// points, bounds and stored angles handled. The selection test is made per point at every level.
void MirrorObjectPoints(PlanObject* obj, uint8_t horizontal) {
    const DesignSettings* settings = CurrentDesignSettings();
    if (!obj || !settings) {
        return;
    }
    // Openings have their own points and flipped flags, so they are mirrored through their own
    // call in addition to the roof's outline.
    if (IsRoofKind(obj->Kind)) {
        EditSelectedRoofOpenings(obj, [horizontal](PlanObject* opening, RoofOpeningRecord* record) {
            MirrorObjectPoints(opening, horizontal);
            if (horizontal) {
                record->FlippedHorizontally = record->FlippedHorizontally ? 0 : 1;
            } else {
                record->FlippedVertically = record->FlippedVertically ? 0 : 1;
            }
            if (opening->Kind == ObjectKind::Skylight) {
                // A skylight also has a chain of part objects in PartLists[0], which the call for
                // the opening itself does not reach.
                ApplyCommandToMemberChain(record->PartLists[0], horizontal);
            }
        });
    }

    // The horizontal mirror works on the plane's first axis about the centre's first value, the
    // vertical one on its second axis about the second value.
    int first, second;
    const bool planeKnown = ViewPlaneAxes(settings->ViewPlane, &first, &second);
    const int axis = horizontal ? first : second;
    // The mirror centre is indexed by position in the plane, 0 for the first axis and 1 for the
    // second, not by axis number. This differs from the centre in TransformRecord, which is
    // indexed by axis.
    const float centre = horizontal ? g_App.mirrorCentre[0] : g_App.mirrorCentre[1];
    for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        if (!p->Selected) {
            continue;
        }
        if (obj->Kind == ObjectKind::Wall) {
            SwapWallPointSides(p);
        }
        if (planeKnown) {
            float* value = PointCoordinatePtr(p, axis);
            *value = centre - (*value - centre);
            // Tangents are stored relative to their point, so they only change sign. The point
            // itself is reflected about the centre: with a centre of 100, a value of 130 becomes
            // 70.
            p->ControlA[axis] = -p->ControlA[axis];
            p->ControlB[axis] = -p->ControlB[axis];
        }
    }

    EditInstanceParts(obj, [horizontal](PlanObject* part) { MirrorObjectPoints(part, horizontal); });
    MirrorMeshObject(obj, horizontal);

    // Bounds, texture projection and row lengths are refreshed after the points, parts and mesh
    // have been changed, so that they are worked out from the mirrored geometry.
    UpdateObjectBoundsAll(obj);
    UpdateTextureProjection(obj);
    AssignRowLengths(obj);
    obj->Needs3DRebuild = 1;
    MirrorStoredAngles(obj, horizontal);
}

// Passes the same distance and direction to openings, skylight parts, instance parts and the mesh,
// so that they keep their place relative to the outline. No refresh is done here, so the caller
// must update the bounds once the nudge is finished.
void NudgeObjectPoints(PlanObject* obj, float distance, int16_t direction) {
    const DesignSettings* settings = CurrentDesignSettings();
    if (!obj || !settings) {
        return;
    }
    if (IsRoofKind(obj->Kind)) {
        EditSelectedRoofOpenings(obj, [distance, direction](PlanObject* opening, RoofOpeningRecord* record) {
            NudgeObjectPoints(opening, distance, direction);
            if (opening->Kind == ObjectKind::Skylight) {
                NudgeMemberChain(record->PartLists[0], distance, direction);
            }
        });
    }

    int first, second;
    // A direction outside 0 to 3, or a view plane without known axes, leaves the object's own
    // points unmoved.
    if (ViewPlaneAxes(settings->ViewPlane, &first, &second) && direction >= kNudgeUp && direction <= kNudgeRight) {
        // Up and down work on the plane's vertical axis, which grows downward on the screen.
        const int axis = direction == kNudgeUp || direction == kNudgeDown ? second : first;
        // Up and Left subtract and Down and Right add, so a nudge up by 5 lowers the second
        // coordinate by 5.
        const float step = direction == kNudgeUp || direction == kNudgeLeft ? -distance : distance;
        for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
            if (p->Selected) {
                *PointCoordinatePtr(p, axis) += step;
            }
        }
    }

    EditInstanceParts(obj, [distance, direction](PlanObject* part) { NudgeObjectPoints(part, distance, direction); });
    NudgeMeshObject(obj, distance, direction);
}

// The step size is the same for all openings in one call, but whether it leads towards the start
// or the end is decided for each opening from the angle of its own section.
void NudgeWallOpenings(int16_t command) {
    Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings || !doc->activeLayer) {
        return;
    }
    const DesignSettings* settings = doc->settings;
    const bool vertical = command == kNudgeUpCommand || command == kNudgeDownCommand;
    float step;
    if (settings->SnapToGrid) {
        // The grid can have different spacing on its two axes, so Up and Down take the Z spacing
        // and Left and Right the X spacing.
        step = PlanUnitsToDisplay(vertical ? settings->SnapGridZ : settings->SnapGridX, settings, false);
    } else {
        // One screen pixel covers less of the plan as the zoom grows: at a zoom of 4 the step is
        // 0.25 units.
        step = 1.0f / settings->PlanZoom;
    }
    for (PlanObject* host = doc->activeLayer->FirstObject; host; host = host->Next) {
        if ((host->Kind != ObjectKind::Wall && host->Kind != ObjectKind::Deck) || IsObjectSelected(host)) {
            continue;
        }
        bool anyMoved = false;
        PlanObject* next = nullptr;
        for (PlanObject* member = host->FirstChild; member; member = next) {
            // The fit may find that the opening no longer fits and remove it.
            next = member->Next;
            OpeningRecord* record = OpeningRecordOf(member);
            // A member must have an opening record, be of an opening kind and have a selected
            // point; others on the same host are passed over.
            if (!record || !IsWallOpeningKind(member->Kind) || !HasSelectedPoint(member)) {
                continue;
            }
            // A refused step neither marks the design as modified nor triggers a new fit, so
            // pressing the key against a section's end has no effect.
            if (NudgeOpening(record, command, step)) {
                anyMoved = true;
                g_App.designModified = 1;
                FitWallAttachment(member, 1);
            }
        }
        // The deck is regenerated once, after the walk over its members, however many of them
        // moved.
        if (anyMoved && host->Kind == ObjectKind::Deck) {
            RegenerateObject(host, RegenerateReason::Edited);
            RefreshObject3D(host);
        }
    }
}

uint8_t HasLockedPoint(const PlanObject* obj) {
    return AnyPointInTree(obj, [](const PathPoint* p) { return p->Locked != 0; });
}

uint8_t HasUnselectablePoint(const PlanObject* obj) {
    return AnyPointInTree(obj, [](const PathPoint* p) { return p->Selectable == 0; });
}

void ApplyDefaultDetailLineWidth(PlanObject* obj) {
    // The null test must come first, because the tests after it read the object.
    if (!obj || !TakesDetailDefaults(obj) || !IsDetailShapeKind(obj->Kind, obj->Subkind)) {
        return;
    }
    const DesignSettings* settings = CurrentDesignSettings();
    if (settings) {
        obj->LineWidth = (float)settings->LineWeight;
    }
}

void SetDetailShapeOption(PlanObject* obj, int16_t value) {
    // Open shapes are turned away here along with objects of other kinds, so their Option keeps
    // its value.
    if (!obj || !TakesDetailDefaults(obj) || !IsDetailShapeKind(obj->Kind, obj->Subkind) || !obj->Closed) {
        return;
    }
    if (obj->Subkind == 5 || obj->Subkind == 6) {
        return;
    }
    obj->Option = value;
}
