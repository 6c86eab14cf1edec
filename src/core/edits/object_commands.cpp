// The per-object edit commands: what each command id does to one object by its kind, which
// generated geometry is rebuilt afterwards, and the walk over the object's members.
#include "core/edits/object_commands.h"

#include <windows.h>

#include <cstdint>
#include <cstring>

#include "core/app/app_state.h"
#include "core/edits/command_walkers.h"
#include "core/edits/object_mirroring.h"
#include "core/edits/object_transforms.h"
#include "core/edits/selection.h"
#include "core/edits/shared_attributes.h"
#include "core/geometry/curve_controls.h"
#include "core/geometry/extents.h"
#include "core/geometry/object_bounds.h"
#include "core/geometry/point_rows.h"
#include "core/ids/command_ids.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_cabinets.h"
#include "core/needs/needs_generation.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_roofs.h"
#include "core/needs/needs_scene.h"
#include "core/needs/needs_shell.h"
#include "core/records/cabinet_record.h"
#include "core/records/document.h"
#include "core/records/groups.h"
#include "core/records/kind_records.h"
#include "core/records/object_deletion.h"
#include "core/records/object_parts.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/records/plant_info.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "core/view/object_display.h"

namespace {

// Carries out one edit command on one object and its members. ApplyObjectCommand marks the terrain
// where needed, has ApplyEffect dispatch the id to a handler, reads the returned Outcome to learn
// whether the object still exists and whether its extents have to be recomputed, and then recurses
// through the FirstChild list with the same command and data. The data pointer is untyped: by id
// it is a transform record, the design settings, a font, a float or an integer held in the pointer
// itself. One transform record serves the whole walk, so what a handler writes into it is seen by
// the next object.
constexpr double kDegreesPerRadian = 57.29578;
constexpr double kRadiansPerDegree = 0.017453292;
// The step used while SnapToGrid is off. It goes through the same PlanUnitsToDisplay conversion as
// the grid steps, so it is given in their unit.
constexpr float kNudgeWithoutGrid = 0.0625f;
constexpr int16_t kSwingingDoorStyle = 503;      // doors of this style flip by their placement flag alone

// What one command did to the object.
struct Outcome {
    bool changed;   // the geometry changed: the extents are recomputed
    bool removed;   // the object is gone
};

// A range test, which holds as long as the nudge ids stay consecutive. Nudge relies on the same
// thing when it uses the distance from the first id as a table index.
bool IsNudgeCommand(int32_t command) {
    return command >= IDM_EDIT_NUDGE_UP && command <= IDM_EDIT_NUDGE_RIGHT;
}

// Covers the six ids 5534 to 5539. Align tells them apart by their distance from kAlignTopCommand.
bool IsAlignCommand(int32_t command) {
    return command >= kAlignTopCommand && command <= kAlignRightCommand;
}

// Commands whose change of a selected terrain object marks the terrain for regeneration.
bool MarksSelectedTerrain(int32_t command) {
    // The entire-plan commands need no entry for their own sake, because ApplyObjectCommand marks
    // the terrain for them without asking whether the object is selected. The range from Flip
    // Horizontal to Nudge Right also takes in whatever ids lie between the flips and the nudges.
    return command == kCutCommand || command == kRoundToGridCommand ||
           (command >= IDM_EDIT_FLIP_HORIZONTAL && command <= IDM_EDIT_NUDGE_RIGHT) ||
           command == kClearCommand || command == kSmoothSelectedPointsCommand ||
           command == kUnsmoothSelectedPointsCommand || IsAlignCommand(command) || command == kMoveCommand ||
           command == kScaleCommand || command == kRotateCommand;
}

// A roof's skylights and dormers follow the roof's own transform, not the member walk.
bool RoofMovesItsMembers(int32_t command) {
    // True makes ApplyObjectCommand return before its member loop, and so also before the
    // FitRoofAttachments call that follows the loop.
    return command == kMoveCommand || command == kRotateCommand ||
           (command >= IDM_EDIT_FLIP_HORIZONTAL && command <= IDM_EDIT_NUDGE_RIGHT) ||
           (command >= kMoveEntirePlanCommand && command <= kFlipEntirePlanVerticalCommand);
}

// The number travels in the pointer value itself, so nothing is dereferenced: a null pointer reads
// as 0, and bits above the lower 32 are cut off.
int32_t IntegerData(void* data) {
    return (int32_t)(intptr_t)data;
}

// An unchecked cast. The handlers test data for null before they call it, and it fits only the
// commands whose record is a TransformRecord.
TransformRecord* TransformData(void* data) {
    return static_cast<TransformRecord*>(data);
}

// The centre of the stored 3D extent in the plan (x, y).
void ExtentCentre(const PlanObject* obj, float* x, float* y) {
    *x = (obj->Extent3D[1] + obj->Extent3D[4]) / 2.0f;
    *y = (obj->Extent3D[2] + obj->Extent3D[5]) / 2.0f;
}

// Island cabinets move as a set: the cabinet, then the members of its linked object and of its
// generated parts (or, for other subkinds, the parts of its kind record), each selected for the
// edit and deselected after it; then its 3D records are rebuilt and its axes updated.
template <typename Edit> void EditCabinetSet(PlanObject* cabinet, Edit edit) {
    edit(cabinet);
    if (cabinet->Subkind == kSubkindCabinetGroup) {
        if (cabinet->LinkedObject) {
            EditEachSelectedInTurn(cabinet->LinkedObject->FirstChild, edit);
        }
    } else {
        EditEachSelectedInTurn(static_cast<PlanObject*>(cabinet->KindData), edit);
    }
    for (PlanObject* generated = cabinet->GeneratedParts; generated; generated = generated->Next) {
        EditEachSelectedInTurn(generated->FirstChild, edit);
    }
    // The old 3D records are dropped and built again once, after the cabinet and its parts have
    // all been edited, so the rebuild doesn't run on a half-moved set.
    DropObjectSceneRecords(cabinet);
    RefreshObject3D(cabinet);
    UpdateCabinetAxes(cabinet);
}

// Releases a selected attached item for Cut (free) or Clear (delete) and rebuilds its host.
bool RemoveAttachedItem(PlanObject* obj, bool deleteIt) {
    // An unselected item, or one with a locked point, stays. The false result lets
    // ApplyObjectCommand carry on into its members as usual.
    if (!IsObjectSelected(obj) || HasLockedPoint(obj)) {
        return false;
    }
    // The host is read now because obj may not be touched once it has been deleted or freed, and
    // the host can only be rebuilt after the item has gone.
    PlanObject* host = obj->Parent;
    if (deleteIt) {
        DeletePlanObject(obj);
    } else {
        FreePlanObject(obj);
    }
    if (host) {
        if (host->Kind == ObjectKind::Deck) {
            RegenerateObject(host, RegenerateReason::Edited);
        } else if (host->Kind == ObjectKind::Wall) {
            RebuildWall3D(host);
        } else {
            RefreshObject3D(host);
        }
    }
    g_App.sceneStale = 1;
    return true;
}

// The attached items that Cut and Clear take out during the member walk. Selected top-level
// objects are removed by ApplyObjectCommandPost instead.
bool IsCutItemKind(int16_t kind) {
    return kind == ObjectKind::Door || kind == ObjectKind::Window || kind == ObjectKind::WallSymbol ||
           kind == ObjectKind::Accessory || kind == ObjectKind::DeckStep || kind == ObjectKind::Skylight ||
           kind == ObjectKind::DormerCutout;
}

// A wall item flipped on its wall: it changes its side, is laid out again and rebuilt with its wall.
void FlipWallItem(PlanObject* obj) {
    // An item without an opening record has no side to change, but it is still laid out and
    // rebuilt below.
    if (OpeningRecord* record = OpeningRecordOf(obj)) {
        record->flip = record->flip ? 0 : 1;
    }
    LayoutWallAttachments(obj);
    RefreshObject3D(obj);
    RebuildWall3D(obj->Parent);
}

// A door flips its swing: the angle is negated and the opening side follows it.
void FlipDoor(PlanObject* door) {
    OpeningRecord* record = OpeningRecordOf(door);
    if (!record) {
        return;
    }
    if (record->style == kSwingingDoorStyle) {
        record->flip = record->flip ? 0 : 1;
    } else {
        // The stored angle is in radians. A door at 1.5708 becomes -90 degrees, which lies in
        // neither range, so optionA is 0; flipping it again gives 90 and optionA 4. The negative
        // range is the positive one a full turn back: -270 stands for 90 and also gives 4.
        const float degrees = (float)(-record->swingOrOffset * kDegreesPerRadian);
        record->optionA = ((degrees > -360.0f && degrees < -180.0f) || (degrees >= 0.0f && degrees <= 180.0f)) ? 4 : 0;
        record->swingOrOffset = (float)(degrees * kRadiansPerDegree);
    }
    LayoutWallAttachments(door);
    RefreshObject3D(door);
    RebuildWall3D(door->Parent);
}

// Moves a free-standing symbol part to its mirrored place: by twice its outermost group's distance
// from the mirror centre (Flip Horizontal, Vertical) or from the plan's origin (the entire plan).
void MoveSymbolToMirroredPlace(PlanObject* obj, int32_t command) {
    float cx, cy;
    // The centre is taken from the outermost group and not from the part, so that the parts of a
    // group keep their places relative to each other.
    ExtentCentre(GetRootObject(obj), &cx, &cy);
    TransformRecord move = {};
    switch (command) {
    case kFlipHorizontalCommand:
        // Twice the distance to the mirror line lands the centre equally far on its other side:
        // with the line at 10, a centre at 3 moves by 14 to 17.
        move.delta[0] = 2.0f * (g_App.mirrorCentre[0] - cx);
        break;
    case kFlipVerticalCommand:
        // mirrorCentre has just the two plan axes, so its index 1 belongs with delta[2]; delta[1]
        // is the height and stays 0.
        move.delta[2] = 2.0f * (g_App.mirrorCentre[1] - cy);
        break;
    case kFlipEntirePlanHorizontalCommand:
        // Here the mirror line runs through the origin, so a centre at 5 moves by -10 to -5.
        move.delta[0] = -2.0f * cx;
        break;
    default:
        move.delta[2] = -2.0f * cy;
        break;
    }
    TranslateWholeObject(obj, &move);
    RefreshObject3D(obj);
}

Outcome FlipSelection(PlanObject* obj, int32_t command, void* data) {
    g_App.designModified = 1;
    const int16_t kind = obj->Kind;
    // These kinds are turned away before flipDone is set, so a walk that meets nothing else leaves
    // that flag as it was. designModified has been set already.
    if (kind == ObjectKind::Window || kind == ObjectKind::DeckStep || kind == ObjectKind::Dormer ||
        kind == ObjectKind::PoolPart) {
        return {};
    }
    g_App.flipDone = 1;
    if (kind == ObjectKind::Door) {
        FlipDoor(obj);
    } else if (kind == ObjectKind::WallSymbol || kind == ObjectKind::Accessory || kind == ObjectKind::WallCabinet) {
        FlipWallItem(obj);
    } else if (IsSymbolMemberKind(kind) && kind != ObjectKind::AirDuct) {
        // An air duct is kept out of this branch and has its points mirrored in the last one.
        // FlipEntirePlan makes no such exception.
        MoveSymbolToMirroredPlace(obj, command);
    } else if (kind == ObjectKind::IslandCabinet) {
        // Flip uses data purely as a switch: its contents are not read, and with null the cabinet
        // stays as it is.
        if (data && obj->Subkind == kSubkindCabinetGroup) {
            MirrorCabinet(obj, command == kFlipHorizontalCommand ? 1 : 0, false);
            RegenerateCabinet(obj);
        }
    } else {
        MirrorObjectPoints(obj, command == kFlipHorizontalCommand ? 1 : 0);
        RegenerateAfterEdit(obj, command);
        // Only this branch reports a change. The branches above rebuild what they touch in their
        // own helpers.
        return {true, false};
    }
    return {};
}

// Unlike FlipSelection, this sets neither designModified nor flipDone and takes no data. The kinds
// are sorted a little differently too: an accessory is left alone here, and a wall cabinet is
// flipped only if it is a cabinet group.
Outcome FlipEntirePlan(PlanObject* obj, int32_t command) {
    const int16_t kind = obj->Kind;
    if (kind == ObjectKind::Door) {
        FlipDoor(obj);
    } else if (kind == ObjectKind::Window || kind == ObjectKind::DeckStep || kind == ObjectKind::Dormer ||
               kind == ObjectKind::Accessory) {
        return {};
    } else if (kind == ObjectKind::WallSymbol) {
        FlipWallItem(obj);
    } else if (IsSymbolMemberKind(kind)) {
        MoveSymbolToMirroredPlace(obj, command);
    } else if (kind == ObjectKind::IslandCabinet) {
        if (obj->Subkind == kSubkindCabinetGroup) {
            MirrorCabinet(obj, command, true);
            RegenerateCabinet(obj);
        }
    } else if (kind == ObjectKind::WallCabinet) {
        if (obj->Subkind == kSubkindCabinetGroup) {
            FlipWallItem(obj);
        }
    } else {
        FlipObjectInPlan(obj, command);
        RegenerateAfterEdit(obj, command);
        return {true, false};
    }
    return {};
}

Outcome Nudge(PlanObject* obj, int32_t command, void* data) {
    // Set before the tests below, so the design counts as modified even if this object refuses the
    // nudge.
    g_App.designModified = 1;
    const int16_t kind = obj->Kind;
    if (kind == ObjectKind::Door || kind == ObjectKind::Window || kind == ObjectKind::DeckStep ||
        kind == ObjectKind::WallSymbol || kind == ObjectKind::Dormer || kind == ObjectKind::Accessory || !data) {
        return {};
    }
    // For the nudges data is the design settings, not a transform record; the distance is worked
    // out here from the snap grid.
    const DesignSettings* settings = static_cast<const DesignSettings*>(data);
    const bool sideways = command == IDM_EDIT_NUDGE_LEFT || command == IDM_EDIT_NUDGE_RIGHT;
    float distance = kNudgeWithoutGrid;
    // Left and right step by the X grid, up and down by the Z grid. With a grid of 0.5 by 0.25,
    // Nudge Left moves by 0.5 and Nudge Up by 0.25, both before the conversion to display units.
    if (settings->SnapToGrid) {
        distance = sideways ? settings->SnapGridX : settings->SnapGridZ;
    }
    distance = PlanUnitsToDisplay(distance, settings, false);
    static const int16_t kDirections[4] = {kNudgeUp, kNudgeDown, kNudgeLeft, kNudgeRight};
    // The table has to list the directions in the order of the ids. Nudge Left is two past Nudge
    // Up, so it picks entry 2.
    const int16_t direction = kDirections[command - IDM_EDIT_NUDGE_UP];
    // Wrapped up as one edit so that EditCabinetSet can repeat it on the parts of an island
    // cabinet. The bounds, texture projection and row lengths are updated after the points have
    // moved, for each part and not just for the cabinet.
    auto nudge = [distance, direction](PlanObject* target) {
        NudgeObjectPoints(target, distance, direction);
        UpdateObjectBoundsAll(target);
        UpdateTextureProjection(target);
        AssignRowLengths(target);
    };
    if (kind == ObjectKind::IslandCabinet) {
        EditCabinetSet(obj, nudge);
    } else {
        nudge(obj);
    }
    RegenerateAfterEdit(obj, command);
    return {true, false};
}

// The turn of an object that keeps its outline upright (texts, plants, window objects): the centre
// of its extent goes round the turn's centre, and the object moves with it. The record's move
// offset is where that move is kept.
void RotateCentreOnly(PlanObject* obj, TransformRecord* record, float cx, float cy, bool wholeObject) {
    float x, y;
    ExtentCentre(obj, &x, &y);
    float nx = x, ny = y;
    RotatePointAbout(&nx, &ny, cx, cy, record->angle);
    // Only the difference is applied, so the outline doesn't turn. A centre at (3, 0) turned by
    // half a circle about (1, 0) goes to (-1, 0), which gives a move of -4 and 0. Whatever delta
    // the record held before is overwritten, so each object gets its own move.
    record->delta[0] = nx - x;
    record->delta[1] = 0.0f;
    record->delta[2] = ny - y;
    if (wholeObject) {
        TranslateWholeObject(obj, record);
    } else {
        TranslateObjectTree(obj, record);
    }
}

// Corrects by one full turn at most, so the input has to lie between -360 and 720: -30 gives 330
// and 370 gives 10. Exactly 360 is left as 360.
float WrapDegrees(float degrees) {
    if (degrees < 0.0f) {
        degrees += 360.0f;
    } else if (degrees > 360.0f) {
        degrees -= 360.0f;
    }
    return degrees;
}

// The angles objects keep for the user follow a turn.
void TurnKeptAngles(PlanObject* obj, int32_t command, float angle) {
    // The record's angle is in radians and the kept angles are in degrees, so a turn of 1.5708
    // adds 90.
    const float degrees = (float)(angle * kDegreesPerRadian);
    if (obj->Kind == ObjectKind::Group && (obj->Subkind == kSubkindCabinetGroup || obj->Subkind == ObjectKind::IslandCabinet)) {
        DropObjectSceneRecords(obj);
    }
    // This angle is not wrapped, unlike the two group angles below: two turns of 200 degrees
    // starting from 0 leave 400.
    if (IsSymbolMemberKind(obj->Kind)) {
        obj->Params[0] += degrees;
    } else if (obj->Kind == ObjectKind::Group && obj->Subkind == kSubkindCabinetGroup) {
        // A cabinet group's KindData is read as a pointer to its facing angle; a group without one
        // has no angle to turn.
        if (float* facing = static_cast<float*>(obj->KindData)) {
            *facing = WrapDegrees(*facing + degrees);
        }
    } else if (obj->Kind == ObjectKind::Group && obj->GroupCode != 0) {
        obj->Params[4] = WrapDegrees(obj->Params[4] + degrees);
    }
    if (command == kRotateEntirePlanCommand && obj->Kind == ObjectKind::Skylight && obj->Parent) {
        FitRoofAttachments(obj->Parent);
    }
    if (command == kRotateCommand && obj->Kind == ObjectKind::IslandCabinet) {
        UpdateCabinetAxes(obj);
    }
}

// Dimensions are not in this list because the two callers treat them differently: RotateEntirePlan
// adds them beside this test, while Rotate refuses them.
bool KeepsUprightOnTurn(int16_t kind) {
    return kind == ObjectKind::Plant || kind == ObjectKind::RotatedText || kind == ObjectKind::MultiLineText ||
           kind == ObjectKind::EmbeddedWindow;
}

void RecomputePlantSize(PlanObject* plant) {
    float width, height;
    GetPlantSizeAtAge(plant, &width, &height, 1);
}

Outcome RotateEntirePlan(PlanObject* obj, void* data) {
    const int16_t kind = obj->Kind;
    if (IsAttachedKind(kind) || kind == ObjectKind::DimensionLabel || !data) {
        return {};
    }
    TransformRecord* record = TransformData(data);
    if (kind == ObjectKind::IslandCabinet) {
        EditCabinetSet(obj, [record](PlanObject* target) { RotateObjectPoints(target, record); });
    } else if (KeepsUprightOnTurn(kind) || kind == ObjectKind::Dimension) {
        // The entire plan turns about the origin, so 0, 0 is passed and the record's own centre is
        // not used for these kinds.
        RotateCentreOnly(obj, record, 0.0f, 0.0f, true);
    } else {
        RotateObjectPoints(obj, record);
    }
    // The kept angles are brought up to date before the regeneration, so that it finds the points
    // and the angles in agreement.
    TurnKeptAngles(obj, kRotateEntirePlanCommand, record->angle);
    RegenerateAfterEdit(obj, kRotateEntirePlanCommand);
    return {true, false};
}

Outcome Rotate(PlanObject* obj, void* data) {
    g_App.designModified = 1;
    const int16_t kind = obj->Kind;
    if (IsAttachedKind(kind) || kind == ObjectKind::Dimension || !data) {
        return {};
    }
    TransformRecord* record = TransformData(data);
    if (kind == ObjectKind::Stairway) {
        SetObjectSelected(obj, kSelectObjects, 1);
    }
    if (kind == ObjectKind::IslandCabinet) {
        EditCabinetSet(obj, [record](PlanObject* target) { RotateObjectTree(target, record); });
        if (obj->LinkedObject) {
            obj->LinkedObject->Params[0] += record->angle;
        }
    } else if (KeepsUprightOnTurn(kind)) {
        // Here the turn goes about the centre in the record, whose plan coordinates are at indexes
        // 0 and 2.
        RotateCentreOnly(obj, record, record->centre[0], record->centre[2], false);
        if (kind == ObjectKind::Plant) {
            RecomputePlantSize(obj);
        }
    } else {
        RotateObjectTree(obj, record);
    }
    TurnKeptAngles(obj, kRotateCommand, record->angle);
    RegenerateAfterEdit(obj, kRotateCommand);
    return {true, false};
}

Outcome Scale(PlanObject* obj, void* data) {
    const int16_t kind = obj->Kind;
    if (obj->Subkind == kSubkindPrototypeParts || obj->Subkind == kSubkindAttachedComponent ||
        kind == ObjectKind::Door || kind == ObjectKind::Window || kind == ObjectKind::Plant ||
        kind == ObjectKind::DeckStep || kind == ObjectKind::WallSymbol || kind == ObjectKind::Dormer ||
        kind == ObjectKind::FoundationPier || kind == ObjectKind::SprinklerHead ||
        kind == ObjectKind::RotatedText || kind == ObjectKind::Accessory ||
        kind == ObjectKind::FramingColumn || !data) {
        // The empty outcome refuses this object alone. ApplyObjectCommand still walks its members,
        // and each is tested for itself.
        return {};
    }
    TransformRecord* record = TransformData(data);
    if (kind == ObjectKind::IslandCabinet) {
        if (obj->Subkind != kSubkindCabinetGroup) {
            return {};
        }
        DropObjectSceneRecords(obj);
        DropObjectSceneRecords(obj->LinkedObject);
        ScaleObjectTree(obj, record);
        // A scale that turns one axis over mirrors the cabinet's front as well.
        const bool flipsX = record->factors[0] <= 0.0f;
        const bool flipsY = record->factors[2] <= 0.0f;
        // Turning over both axes equals half a turn and is no mirror image, so the front is
        // mirrored only when exactly one factor is not positive: -1 and 1 mirror it, -1 and -1 do
        // not.
        if (flipsX != flipsY) {
            MirrorCabinet(obj, flipsX ? 1 : 0, false);
        }
        UpdateCabinetAxes(obj);
        RegenerateCabinet(obj);
        RefreshObject3D(obj);
        return {true, false};
    }
    // The parts of protected groups and imported meshes keep their size.
    const PlanObject* root = GetRootObject(obj);
    if (root->Kind == ObjectKind::Group && (root->GroupCode != 0 || root->Subkind == kSubkindImportedMesh)) {
        return {};
    }
    ScaleObjectTree(obj, record);
    if (kind == ObjectKind::MultiLineText) {
        ResizeRectObject(obj);
    } else {
        RegenerateAfterEdit(obj, kScaleCommand);
    }
    return {true, false};
}

Outcome Skew(PlanObject* obj, void* data) {
    if (obj->Kind == ObjectKind::Plant || !data) {
        return {};
    }
    TransformRecord* record = TransformData(data);
    if (obj->Kind == ObjectKind::EmbeddedWindow || obj->Kind == ObjectKind::Dimension) {
        // These keep their shape: their centre goes where the shear takes it. The centre is taken
        // from the plan extent; the 2D bounds are in zoomed screen units.
        float x, y;
        ExtentCentre(obj, &x, &y);
        float nx = x, ny = y;
        ShearPoint(record->handleFrom[0], record->handleFrom[2], record->handleTo[0], record->handleTo[2], &nx, &ny,
                   record->centre[0], record->centre[2]);
        // A record of its own carries this move, so the shared record reaches the next object with
        // its handles and delta unchanged.
        TransformRecord move = {};
        move.delta[0] = nx - x;
        move.delta[2] = ny - y;
        TranslateObjectTree(obj, &move);
    } else {
        ShearObject(obj, record);
        RegenerateAfterEdit(obj, kSkewCommand);
    }
    return {true, false};
}

Outcome Move(PlanObject* obj, int32_t command, void* data) {
    if (IsAttachedKind(obj->Kind) || !data) {
        return {};
    }
    TransformRecord* record = TransformData(data);
    const bool whole = command == kMoveEntirePlanCommand;
    // The choice between the two translations is captured once, so the parts of an island cabinet
    // are moved in the same way as the cabinet itself.
    auto move = [record, whole](PlanObject* target) {
        if (whole) {
            TranslateWholeObject(target, record);
        } else {
            TranslateObjectTree(target, record);
        }
    };
    if (obj->Kind == ObjectKind::IslandCabinet) {
        EditCabinetSet(obj, move);
    } else {
        move(obj);
    }
    RegenerateAfterEdit(obj, command);
    return {true, false};
}

Outcome RoundToGridCommand(PlanObject* obj) {
    const int16_t kind = obj->Kind;
    if (IsWallOpeningKind(kind)) {
        return {};
    }
    const DesignSettings* settings = CurrentDesignSettings();
    // Every point in the object's own list is rounded, selected or not, and its height along with
    // its plan position. The points of members follow when the walk reaches them.
    for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        RoundToGrid(settings, &p->X, &p->Height, &p->Y);
    }
    if (kind == ObjectKind::IslandCabinet) {
        DropObjectSceneRecords(obj);
        if (obj->Subkind == kSubkindCabinetGroup) {
            RegenerateCabinet(obj);
        }
        UpdateCabinetAxes(obj);
    } else {
        RegenerateAfterEdit(obj, kRoundToGridCommand);
    }
    return {true, false};
}

// Align: the object's outermost group is moved so that its extent meets the target on one side.
Outcome Align(PlanObject* obj, int32_t command, void* data) {
    // A member of a group is refused because the call for the group has moved it already, and the
    // walk still goes on into the members afterwards.
    if (!data || (obj->Parent && obj->Parent->Kind == ObjectKind::Group)) {
        return {};
    }
    TransformRecord* record = TransformData(data);
    // On entry delta holds the target position, not an offset. It is turned into this object's
    // offset for the translation calls and put back before returning.
    const float targetX = record->delta[0];
    const float targetY = record->delta[2];
    SetObjectSelected(obj, kSelectObjects, 1);
    float extent[6];
    SetEmptyExtentBox(extent);
    // The extent is measured afresh on the outermost ancestor, so an object inside a larger one is
    // aligned by the outline of the whole.
    ExtendExtentsByObject(GetRootObject(obj), 0, extent, 0);
    // Indexes 1 and 4 are the two x sides of the extent, 2 and 5 the two y sides. With a target y
    // of 10 and sides at 2 and 6, the first three ids move by 8, 6 and 4. Only one axis is
    // rewritten; the other goes to the translation as the caller passed it, so it has to be 0 for
    // the object to stay put on that axis.
    switch (command) {
    case kAlignTopCommand: record->delta[2] = targetY - extent[2]; break;
    case kAlignTopCommand + 1: record->delta[2] = targetY - (extent[2] + extent[5]) / 2.0f; break;
    case kAlignTopCommand + 2: record->delta[2] = targetY - extent[5]; break;
    case kAlignTopCommand + 3: record->delta[0] = targetX - extent[1]; break;
    case kAlignTopCommand + 4: record->delta[0] = targetX - (extent[1] + extent[4]) / 2.0f; break;
    default: record->delta[0] = targetX - extent[4]; break;
    }
    Outcome outcome = {};
    if (record->delta[0] != 0.0f || record->delta[2] != 0.0f) {
        outcome.changed = true;
        const int16_t kind = obj->Kind;
        if (IsAttachedKind(kind)) {
            outcome.changed = false;
        } else if (kind == ObjectKind::IslandCabinet && obj->Subkind == kSubkindCabinetGroup &&
                   !obj->Parent) {
            TranslateObjectTree(obj, record);
            RegenerateCabinet(obj);
            UpdateCabinetAxes(obj);
        } else if (kind == ObjectKind::Group) {
            // The group moves its members here, since they refuse the command when the walk
            // reaches them. For the same reason their regeneration and 3D refresh have to happen
            // in this loop.
            for (PlanObject* member = obj->FirstChild; member; member = member->Next) {
                TranslateObjectTree(member, record);
                const int16_t memberKind = member->Kind;
                if (memberKind == ObjectKind::Floor || memberKind == ObjectKind::Cutout ||
                    memberKind == ObjectKind::Cabinet || memberKind == ObjectKind::GeneratedMesh ||
                    memberKind == ObjectKind::CustomCeiling) {
                    RegenerateObject(member, RegenerateReason::Edited);
                }
                RefreshObject3D(member);
            }
        } else {
            TranslateObjectTree(obj, record);
            RegenerateAfterEdit(obj, command);
        }
    }
    // Every object of the selection is aligned to the same target.
    record->delta[0] = targetX;
    record->delta[2] = targetY;
    return outcome;
}

void SetScreenColour(PlanObject* obj, void* data) {
    if (!data || !IsObjectSelected(obj)) {
        return;
    }
    // The colour comes from the design settings passed as data, and only selected objects take it.
    const RGB16 colour = static_cast<const DesignSettings*>(data)->ForegroundColor;
    obj->FillColour = colour;
    if (obj->Kind == ObjectKind::Wall) {
        // A wall keeps two part objects of its own in these fields.
        if (PlanObject* part = static_cast<PlanObject*>(obj->KindData)) {
            part->FillColour = colour;
        }
        if (PlanObject* part = static_cast<PlanObject*>(obj->OwnedRecord)) {
            part->FillColour = colour;
        }
    } else if (obj->Kind == ObjectKind::Door || obj->Kind == ObjectKind::Window || obj->Kind == ObjectKind::DeckStep) {
        if (OpeningRecord* record = OpeningRecordOf(obj)) {
            // The pieces generated for an opening are objects with a colour of their own, so it
            // has to be handed on to each of them.
            for (PlanObject* part = record->generatedParts; part; part = part->Next) {
                part->FillColour = colour;
            }
        }
    }
}

void SetTextFont(PlanObject* obj, void* data) {
    if (!data) {
        return;
    }
    DimensionRecord* dimension = nullptr;
    if (obj->Kind == ObjectKind::Dimension) {
        dimension = static_cast<DimensionRecord*>(obj->KindData);
    } else if (obj->Kind == ObjectKind::DimensionLabel && obj->KindData) {
        // A label leads to the dimension that owns it, and the font is stored there. Setting it
        // through one label therefore sets it for the whole dimension.
        PlanObject* owner = static_cast<DimensionLabelRecord*>(obj->KindData)->DimensionLink;
        if (owner && owner->Kind == ObjectKind::Dimension) {
            dimension = static_cast<DimensionRecord*>(owner->KindData);
        }
    }
    if (dimension) {
        // Copies as many bytes as the Font field holds, so data has to point at a font record of
        // at least that size.
        memcpy(&dimension->Font, data, sizeof dimension->Font);
    }
}

bool SetDimensionOption(PlanObject* obj, int32_t command, void* data) {
    if (obj->Kind != ObjectKind::Dimension || !obj->KindData) {
        return false;
    }
    DimensionRecord* record = static_cast<DimensionRecord*>(obj->KindData);
    const int32_t value = IntegerData(data);
    if (command == kDimensionOption1Command) {
        record->Options[0] = (int16_t)value;
    } else if (command == kDimensionOption2Command) {
        record->Options[1] = (int16_t)value;
    } else {
        // This option is kept in eight bits and the other two in sixteen, so a value of 256 would
        // be stored here as 0.
        record->Option = (uint8_t)value;
    }
    return true;
}

// The smoothing of the selected points rebuilds the kinds whose geometry follows their curves.
void RegenerateSmoothedKinds(PlanObject* obj) {
    // Kinds outside this list are not regenerated, but the caller refreshes the 3D of the object
    // whatever its kind.
    switch (obj->Kind) {
    case ObjectKind::Floor:
    case ObjectKind::Cutout:
    case ObjectKind::Pathway:
    case ObjectKind::Edging:
    case ObjectKind::Deck:
    case ObjectKind::GeneratedMesh:
    case ObjectKind::CustomCeiling:
    case ObjectKind::Railing:
        RegenerateObject(obj, RegenerateReason::Edited);
        break;
    default:
        break;
    }
}

// The curving and straightening commands rebuild the kinds built along their outline.
void RegenerateOutlineKinds(PlanObject* obj) {
    switch (obj->Kind) {
    case ObjectKind::Edging:
    case ObjectKind::Stairway:
    case ObjectKind::Railing:
    case ObjectKind::CustomCeiling:
        RegenerateObject(obj, RegenerateReason::Edited);
        break;
    default:
        break;
    }
}

Outcome ApplyPlantCommand(PlanObject* obj, int32_t command, void* data) {
    if (obj->Kind != ObjectKind::Plant) {
        return {};
    }
    if (command == kGrowthProjectionCommand) {
        obj->Option = (int16_t)IntegerData(data);
    } else if (command == kPlantingAgeCommand) {
        // The growth projection replaces its value, while the planting age is added to the old one
        // and may be negative. An age of 3 with -5 gives -2, which is then raised to the minimum
        // of 1.
        obj->Age += (float)IntegerData(data);
        if (obj->Age < 1.0f) {
            obj->Age = 1.0f;
        }
    }
    // kPlantSizeCommand changes neither field above and comes here just for this recalculation.
    RecomputePlantSize(obj);
    return {};
}

// The command's own effect on the object.
Outcome ApplyEffect(PlanObject* obj, int32_t command, void* data) {
    // May be null. The smoothing of selected points is the only case that uses it, and it tests it
    // first.
    DesignSettings* settings = CurrentDesignSettings();
    switch (command) {
    case kCutCommand:
    case kClearCommand: {
        // Clear also takes wall cabinets out at this point; Cut does not.
        const bool item = IsCutItemKind(obj->Kind) || (command == kClearCommand && obj->Kind == ObjectKind::WallCabinet);
        if (item && RemoveAttachedItem(obj, command == kClearCommand)) {
            // Reporting the removal makes ApplyObjectCommand return at once, before it can touch
            // the released object.
            return {false, true};
        }
        return {};
    }
    case kTextFontCommand:
        SetTextFont(obj, data);
        return {data != nullptr, false};
    case kCountGroupsCommand:
        // Counting ends with the first group over the limit: if the limit were 3, the fourth group
        // would set the flag and a fifth would not be counted. Neither the count nor the flag is
        // reset here, so both have to be cleared before the walk.
        if (!g_App.groupCountTooLarge && obj->Kind == ObjectKind::Group && ++g_App.groupCount > kMaxGroupsInTree) {
            g_App.groupCountTooLarge = 1;
        }
        return {};
    case kRoundToGridCommand:
        return RoundToGridCommand(obj);
    case kScreenColourCommand:
        SetScreenColour(obj, data);
        return {};
    case kFlipHorizontalCommand:
    case kFlipVerticalCommand:
        return FlipSelection(obj, command, data);
    case kSmoothCommand:
        SmoothObjectPoints(obj);
        return {true, false};
    case kUnsmoothCommand:
        ClearPathPointControls(obj);
        return {true, false};
    case kLineStyleCommand: {
        // Detail shapes inside a group of the detail or 2D symbols add-on keep their own style.
        const bool addonGroup = IsInAddonGroup123(obj) || IsInAddonGroup117(obj);
        if (data && IsDetailShapeKind(obj->Kind, obj->Subkind) && !addonGroup) {
            obj->LineStyle = static_cast<const DesignSettings*>(data)->LineStyle;
        }
        return {};
    }
    case kLineThicknessCommand:
        ApplyDefaultDetailLineWidth(obj);
        return {};
    case kSegmentMaterialCommand:
    case kSegmentMaterial2Command:
        // The conditional selects the field to assign to, so both material ids share one loop.
        // Every point of the object gets the same value.
        for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
            (command == kSegmentMaterialCommand ? p->Material : p->Material2) = IntegerData(data);
        }
        return {};
    case kTextureProjectionCommand:
        UpdateTextureProjection(obj);
        return {};
    case kRowLengthsCommand:
        AssignRowLengths(obj);
        return {};
    case kCurveOutlineCommand:
    case kStraightenOutlineCommand:
        if (command == kCurveOutlineCommand) {
            CurveObjectOutline(obj);
        } else {
            StraightenObjectOutline(obj);
        }
        RegenerateOutlineKinds(obj);
        return {true, false};
    case kPlantSizeCommand:
    case kGrowthProjectionCommand:
    case kPlantingAgeCommand:
        return ApplyPlantCommand(obj, command, data);
    case kMoveEntirePlanCommand:
    case kMoveCommand:
        return Move(obj, command, data);
    case kRotateEntirePlanCommand:
        return RotateEntirePlan(obj, data);
    case kFlipEntirePlanHorizontalCommand:
    case kFlipEntirePlanVerticalCommand:
        return FlipEntirePlan(obj, command);
    case kSmoothSelectedPointsCommand:
    case kUnsmoothSelectedPointsCommand:
        if (!settings) {
            return {};
        }
        // With a smoothing tension of 0 there is no curve to make, so even the smoothing command
        // clears the controls of the selected points.
        if (command == kSmoothSelectedPointsCommand && settings->SmoothTension != 0) {
            SmoothSelectedPoints(obj);
        } else {
            ClearSelectedPointControls(obj);
        }
        // Has to come before RegenerateSmoothedKinds, so that the railing is regenerated as a
        // curved one.
        if (command == kSmoothSelectedPointsCommand && obj->Kind == ObjectKind::Railing) {
            obj->Subkind = kSubkindCurvedRailing;
        }
        RegenerateSmoothedKinds(obj);
        RefreshObject3D(obj);
        return {true, false};
    case kScaleCommand:
        return Scale(obj, data);
    case kSkewCommand:
        return Skew(obj, data);
    case kRotateCommand:
        return Rotate(obj, data);
    case kExtrudeCommand:
        // For this command data points at a float, unlike the integer commands, whose value is the
        // pointer itself.
        if (data) {
            ExtrudeOutlineRow(obj, *static_cast<const float*>(data));
        }
        return {};
    case kRevolveCommand:
        MessageBeep(0);
        if (data) {
            RevolveOutlineRow(obj, static_cast<RevolveRecord*>(data));
        }
        return {};
    case kFillPatternCommand:
        SetDetailShapeOption(obj, (int16_t)IntegerData(data));
        return {};
    case kSelectCommand:
        // The walk repeats this for the members, so selecting a group selects everything below it.
        SetObjectSelected(obj, kSelectObjects, 1);
        return {};
    case kDimensionOption1Command:
    case kDimensionOption2Command:
    case kDimensionOption3Command:
        return {SetDimensionOption(obj, command, data), false};
    case kSharedAttributesCommand:
        if (data) {
            // The settings passed as data collect the result: each object visited is folded into
            // them, and the object itself is only a source.
            DesignSettings* target = static_cast<DesignSettings*>(data);
            AccumulateSharedAttributes(target, &target->PropertyTemplate, obj);
        }
        return {};
    case kUpdateElevationRange:
        if (data) {
            AccumulateSharedElevation(&static_cast<DesignSettings*>(data)->WorkingElevationShown, obj);
        }
        return {};
    default:
        // The nudges, alignments and dimension end styles are tested here because they are ranges
        // of ids.
        if (IsNudgeCommand(command)) {
            return Nudge(obj, command, data);
        }
        if (IsAlignCommand(command)) {
            return Align(obj, command, data);
        }
        if (command >= IDM_DIMENSION_END_STYLE_FIRST && command <= IDM_DIMENSION_END_STYLE_LAST &&
            IsDimensionPartKind(obj->Kind)) {
            SetDimensionEndStyle(obj, command);
        }
        // An id that matches nothing has no effect of its own. What remains is the walk over the
        // members with its update of the bounds, which is all that kCommandRecomputeExtents is
        // for.
        return {};
    }
}

} // namespace

void RegenerateAfterEdit(PlanObject* obj, int32_t command) {
    if (!obj) {
        return;
    }
    RegenerateReason reason = RegenerateReason::Edited;
    if (IsNudgeCommand(command)) {
        reason = RegenerateReason::Nudged;
    } else if (command == kScaleCommand || command == kRoundToGridCommand) {
        // Rounding to the grid counts as scaling because points can shift by different amounts,
        // which changes the shape and not just the place.
        reason = RegenerateReason::Scaled;
    }
    RegenerateObject(obj, reason);
    // A wall's regeneration rebuilds its own records.
    if (obj->Kind == ObjectKind::Wall) {
        return;
    }
    // The members of a library-object group are refreshed once, with the group, after a move.
    const bool groupMove = command == kMoveCommand || command == kScaleCommand || command == kMoveEntirePlanCommand;
    if (!(groupMove && g_App.libraryGroupMove)) {
        RefreshObject3D(obj);
    }
}

// The effect on the object comes before the effect on its members, and the bounds are finished on
// the way back up. data goes to each member unchanged, so a handler that alters a shared record
// has to restore it or expect the next object to see the change.
void ApplyObjectCommand(PlanObject* obj, uint8_t selectedOnly, int32_t command, void* data) {
    if (!obj) {
        return;
    }
    DesignSettings* settings = CurrentDesignSettings();
    // The terrain is marked before the effect runs, because the test reads the object's kind and
    // selection and Cut or Clear may release the object.
    if (settings && IsTerrainKind(obj->Kind)) {
        // A command on the entire plan moves the terrain whether or not it is selected, so no
        // selection is asked for here.
        if (command >= kMoveEntirePlanCommand && command <= kFlipEntirePlanVerticalCommand) {
            settings->TopographyChanged = 1;
        } else if (MarksSelectedTerrain(command) && IsObjectSelected(obj)) {
            settings->TopographyChanged = 1;
        }
    }

    const Outcome outcome = ApplyEffect(obj, command, data);
    if (outcome.removed) {
        return;
    }
    // The extents have to be current before the members are visited, since a member may read those
    // of its outermost group, as MoveSymbolToMirroredPlace does.
    if (outcome.changed) {
        UpdateObjectBoundsAll(obj);
    }
    // A flip ends at a pool group, so its members don't receive the command one by one.
    if (obj->Kind == ObjectKind::Group && obj->Subkind == kSubkindPoolGroup &&
        (command == kFlipHorizontalCommand || command == kFlipVerticalCommand)) {
        return;
    }
    if (IsRoofKind(obj->Kind) && RoofMovesItsMembers(command)) {
        return;
    }
    PlanObject* next = nullptr;
    for (PlanObject* member = obj->FirstChild; member; member = next) {
        // The next member is read first because Cut or Clear can release this one during the call.
        next = member->Next;
        ApplyObjectCommand(member, selectedOnly, command, data);
    }
    // The skylights and dormers are fitted once the members have had the command, so the fit works
    // from their final state.
    if (IsRoofKind(obj->Kind)) {
        FitRoofAttachments(obj);
    }
    // A second update, needed even if the object itself did not change, because members may have
    // moved, changed size or been removed.
    UpdateObjectBoundsAll(obj);
}
