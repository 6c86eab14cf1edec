// Appliance models seated in their cabinets and pulls put on the fronts.
#include "building/cabinets/cabinet_placement.h"

#include "building/cabinets/cabinet_hardware.h"
#include "building/cabinets/cabinet_transforms.h"
#include "core/app/app_state.h"
#include "core/edits/object_transforms.h"
#include "core/geometry/extents.h"
#include "core/geometry/object_bounds.h"
#include "core/geometry/point_rows.h"
#include "core/ids/command_ids.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_scene.h"
#include "core/records/cabinet_record.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/object_duplication.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"

namespace {

constexpr uint32_t kDoorPullsSamePlace = 0x400;
constexpr uint32_t kDrawerPullsSamePlace = 0x800;
constexpr uint32_t kTopDoorPullsSamePlace = 0x4000;

float Plan(float inches) {
    return PlanUnitsToDisplay(inches, g_App.currentDocument->settings, false);
}

void RotateTree(PlanObject* obj, const TransformRecord& turn) {
    RotateObjectPoints(obj, &turn);
    for (PlanObject* member = obj->FirstChild; member; member = member->Next) {
        RotateTree(member, turn);
    }
}

// Moves every outline point of the object and its members in all three axes.
void MoveEveryPoint(PlanObject* obj, const TransformRecord& move) {
    for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        p->X += move.delta[0];
        p->Height += move.delta[1];
        p->Y += move.delta[2];
    }
    for (PlanObject* member = obj->FirstChild; member; member = member->Next) {
        MoveEveryPoint(member, move);
    }
}

void TurnInPlanTree(PlanObject* obj, const TransformRecord& turn) {
    RotateObjectOutlineInPlan(obj, &turn);
    for (PlanObject* member = obj->FirstChild; member; member = member->Next) {
        TurnInPlanTree(member, turn);
        UpdateTextureProjection(member);
    }
}

// The height of the appliance's top (V) and its set-back from the cabinet's centre (E) for the
// style, from the group's top and bottom (height coordinates: up is negative).
void ApplianceSeat(const CabinetRecord* r, float baseElevation, float top, float bottom, float* height,
                   float* setBack) {
    const float counter = r->cabHeight + r->ctHeight, halfDepth = r->cabDepth / 2.0f;
    auto onCounter = [&](float above, float back) {
        *height = -Plan(counter + above) - baseElevation;
        *setBack = Plan(halfDepth + back);
    };
    switch (r->subStyle) {
    case 4008: onCounter(2.0f, -8.0f); break;
    case 4011: case 4012: onCounter(2.0f, -12.0f); break;
    case 4010: case 4017: onCounter(-2.0f, 2.0f); break;
    case 4034: case 4038: onCounter(-2.0f, 1.0f); break;
    case 4031: case 4032: case 4036: onCounter(13.0f, -9.0f); break;
    case 4033: onCounter(3.4f, -9.0f); break;
    case 4037: onCounter(1.5f, -10.0f); break;
    case 4039:
        onCounter(7.5f, 0.0f);
        *setBack = 0.0f;
        break;
    case 4009:  // the microwave hangs under the wall cabinet
        *height = -Plan(r->topCabElevFromFloor) - baseElevation - 1.0f + (top - bottom);
        *setBack = Plan(r->topCabDepth - halfDepth - 2.0f);
        break;
    default:  // ovens and refrigerators stand on their appliance level
        *height = -Plan(r->applianceElev) - baseElevation + (top - bottom);
        *setBack = Plan(halfDepth + 2.0f);
        break;
    }
}

} // namespace

void RotateCabinetGeometry(PlanObject* obj, const CabinetPlacement& placement) {
    const DesignSettings* settings = CurrentDesignSettings();
    int a = 0, b = 0;
    if (!obj || !g_App.currentDocument || !settings) {
        return;
    }
    UpdateTextureProjection(obj);
    obj->Needs3DRebuild = 1;
    if (ViewPlaneAxes(settings->ViewPlane, &a, &b)) {
        const float centre[3] = {placement.centreX, placement.baseElevation, placement.centreZ};
        for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
            TurnPathPoint(p, a, b, centre, placement.angle);
        }
    }
    UpdateObjectBoundsAll(obj);
}

void PositionApplianceSymbol(PlanObject* cabinet, float angle, const CabinetPlacement& placement) {
    Document* doc = g_App.currentDocument;
    auto* record = cabinet ? static_cast<CabinetRecord*>(cabinet->OwnedRecord) : nullptr;
    if (!record || !doc || !doc->settings) {
        return;
    }
    for (PlanObject* group = cabinet->LinkedObject; group; group = group->Next) {
        DropObjectSceneRecords(group);
        const float previousAngle = record->planAngle;
        float extent[6];
        SetEmptyExtentBox(extent);
        ExtendExtentsByObject(group, 0, extent, 0);
        const float top = extent[0], bottom = extent[3];
        float height = 0.0f, setBack = 0.0f;
        ApplianceSeat(record, placement.baseElevation, top, bottom, &height, &setBack);
        record->planAngle = angle;
        CentreObjectOnExtents(group, 1, nullptr);
        {
            ViewPlaneScope plane(doc->settings, kFrontPlane);
            TransformRecord lift = {};
            lift.delta[1] = height - top;
            TranslateWithMembers(group, lift);
        }
        float tx = 0.0f, tz = setBack;
        RotatePointAbout(&tx, &tz, 0.0f, 0.0f, angle);
        TransformRecord move = {};
        move.delta[0] = placement.centreX + tx;
        move.delta[2] = placement.centreZ + tz;
        TranslateWithMembers(group, move);
        TransformRecord turn = {};
        turn.angle = angle - previousAngle;
        turn.centre[0] = placement.centreX + tx;
        turn.centre[1] = placement.baseElevation;
        turn.centre[2] = placement.centreZ + tz;
        RotateTree(group, turn);
        UpdateObjectBoundsAll(group);
    }
}

void PlaceCabinetHardware(PlanObject* part, const CabinetRecord* record, const CabinetPlacement& placement,
                          int32_t partCode, int index) {
    if (!part || !record || !g_App.currentDocument || !g_App.currentDocument->settings) {
        return;
    }
    uint32_t position = 0, samePlace = 0;
    float width = 0.0f, elevation = 0.0f;
    PlanObject* pulls = nullptr;
    switch (partCode) {
    case kDoorHardwareCode:
        position = record->doorHardwarePos, samePlace = kDoorPullsSamePlace;
        width = record->baseDoorWidth, elevation = record->baseDoorElev, pulls = record->doorHardware;
        break;
    case kDrawerHardwareCode:
        position = record->drawerHardwarePos, samePlace = kDrawerPullsSamePlace;
        width = record->drawerWidth, elevation = record->drawerElev, pulls = record->drawerHardware;
        break;
    case kTopDoorHardwareCode:
        position = record->topDoorHardwarePos, samePlace = kTopDoorPullsSamePlace;
        width = record->topDoorWidth, elevation = record->topDoorElev, pulls = record->topDoorHardware;
        break;
    default:
        return;
    }
    // The copies from the last build go first.
    FreeCabinetPulls(part);
    const float across = (float)(position >> 16) / 16.0f, up = (float)(position & 0xFFFFu) / 16.0f;
    // Alternate panels open the other way: their pulls sit on the other side.
    const float horizontal = (record->layoutFlags & samePlace) || index % 2 == 0 ? across : width - across;
    const float vertical =
        -(Plan(elevation + up + record->boxElev - record->toeKickHeight) + placement.referenceElevation);
    const float noOffset[2] = {0.0f, 0.0f};
    for (PlanObject* pull = pulls; pull; pull = pull->Next) {
        PlanObject* copy = DuplicatePlanObject(pull, nullptr, nullptr, noOffset, 0, IDM_DUPLICATE);
        if (!copy) {
            continue;
        }
        UpdateObjectBoundsAll(copy);
        TransformRecord move = {};
        move.delta[0] = placement.referenceX + Plan(horizontal);
        move.delta[1] = vertical;
        move.delta[2] = placement.referenceZ + copy->Extent3D[5];
        MoveEveryPoint(copy, move);
        // The reference point is already turned onto the front: the pull turns about that point,
        // so its offset along the front and its depth follow the front's direction. Turned about
        // the cabinet's centre it would be turned twice, off every front of a cabinet not at angle
        // 0 and off the back face of an island.
        TransformRecord turn = {};
        turn.angle = placement.angle;
        turn.centre[0] = placement.referenceX;
        turn.centre[2] = placement.referenceZ;
        TurnInPlanTree(copy, turn);
        UpdateObjectBoundsAll(copy);
        copy->Parent = part;
        // The copy and its pieces come from a pull read on whatever floor was active then; they
        // belong to the part's floor, or a freed floor would be left behind in them.
        SetLayerOfTree(copy, part->Layer);
        AppendObjectToList(&part->GeneratedParts, copy);
    }
}

void FreeCabinetPulls(PlanObject* part) {
    if (!part) {
        return;
    }
    for (PlanObject* obj = part->GeneratedParts; obj;) {
        PlanObject* next = obj->Next;
        if (obj->Kind == ObjectKind::LibraryObject) {
            FreePlanObject(obj);
        }
        obj = next;
    }
}

void CentreObjectInPlanView(PlanObject* obj, int flags, float* bounds) {
    (void)flags;
    if (!obj || !bounds) {
        return;
    }
    UpdateObjectBoundsAll(obj);
    for (int i = 0; i < 4; i++) {
        bounds[i] = obj->Bounds2D[i];
    }
}
