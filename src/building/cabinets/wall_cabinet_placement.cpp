// Wall cabinets placed on their walls.
#include "building/cabinets/wall_cabinet_placement.h"

#include "building/openings/opening_parts.h"
#include "building/panels/cabinet_window.h"
#include "core/app/app_state.h"
#include "core/geometry/plane_geometry.h"
#include "core/needs/needs_cabinets.h"
#include "core/needs/needs_scene.h"
#include "core/records/cabinet_record.h"
#include "core/records/document.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/units/plan_units.h"

namespace {

constexpr int16_t kBaseWithTopStyle = 4002;
constexpr int16_t kStylesNotOnWalls[] = {0, -1, 4004, 4012, 4018};
// A new wall cabinet stands this far off the wall line.
constexpr float kFirstPlacementSetOff = 0.1f;

} // namespace

int16_t WallCabinetStartStyle(int16_t chosen) {
    for (int16_t style : kStylesNotOnWalls) {
        // An exact match against the list: 4012 comes back as 4002, while 4010 is not listed and
        // passes through unchanged.
        if (chosen == style) {
            return kBaseWithTopStyle;
        }
    }
    return chosen;
}

void PlaceWallCabinet(PlanObject* cabinet) {
    if (!cabinet) {
        return;
    }
    PlanObject* wall = cabinet->Parent;
    const OpeningRecord* record = OpeningRecordOf(cabinet);
    CabinetRecord* cabinetRecord = static_cast<CabinetRecord*>(cabinet->OwnedRecord);
    if (wall && !cabinet->FirstChild) {
        float x = 0.0f, y = 0.0f, rotation = 0.0f;
        if (WallPlacement(record, kFirstPlacementSetOff, &x, &y, &rotation)) {
            // A cabinet that already has a record passes style 0, so the tool's current choice is
            // consulted only for one without a record.
            const int32_t style = cabinetRecord ? 0 : WallCabinetStartStyle(CurrentCabinetStyle());
            CreateCabinet(cabinet, x, y, rotation, style, 0, 0);
        }
    } else if (wall) {
        const PathPoint* p = cabinet->FirstPoint;
        // The width needs two points. With fewer, the function leaves here, before the layer copy
        // and also before the drop and rebuild at the end.
        if (!p || !p->Next) {
            return;
        }
        if (wall->Layer) {
            cabinet->Layer = wall->Layer;
        }
        if (cabinetRecord && g_App.currentDocument) {
            // The span is measured between the first two points only, in display units, and
            // converted before it is stored; without an open document the record keeps its old
            // length.
            const float span = Distance2D(p->X, p->Y, p->Next->X, p->Next->Y);
            cabinetRecord->cabLength = DisplayUnitsToPlan(span, g_App.currentDocument->settings, false);
        }
    }
    // Reached after a first placement, even when WallPlacement returned false, after an update,
    // and directly when there is no wall.
    DropObjectSceneRecords(cabinet);
    RegenerateCabinet(cabinet);
}
