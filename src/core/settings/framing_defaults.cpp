// The framing defaults a new object, outline point or region takes from its design.
#include "core/ids/object_kinds.h"
#include "core/settings/framing_defaults.h"

#include "core/app/app_state.h"
#include "core/base/check.h"
#include "core/records/document.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"

float* FramingValue(PlanObject* obj, int n) {
    CHECK(n >= 1 && n <= 8);
    return n <= 6 ? &obj->Framing[n - 1] : &obj->FramingSizes[n - 7];
}

namespace {

void ApplyObjectDefaults(PlanObject* obj, const DesignSettings* s) {
    uint32_t flags = 0;
    for (int n = 1; n <= 8; n++) {
        *FramingValue(obj, n) = n <= 4 ? 0.0f : 0.25f;
    }
    switch (obj->Kind) {
    case ObjectKind::Floor:
        // A patio keeps its spacing and angle but frames nothing.
        flags = obj->Subkind == kSubkindPatio ? 0 : s->FloorFraming.Material;
        *FramingValue(obj, 1) = s->FloorFraming.Spacing;
        *FramingValue(obj, 7) = s->FloorFraming.Angle;
        break;
    case ObjectKind::Roof:
    case ObjectKind::FreehandRoof:
        flags = s->RoofFraming.Material;
        *FramingValue(obj, 1) = s->RoofFraming.Values[0];  // rafter size
        *FramingValue(obj, 2) = s->RoofFraming.Values[1];  // rafter spacing
        *FramingValue(obj, 3) = s->RoofFraming.Values[2];  // truss spacing
        break;
    case ObjectKind::Door:
    case ObjectKind::Window:
        *FramingValue(obj, 1) = 12.0f;
        break;
    case ObjectKind::Cutout:
        flags = s->CutoutFraming;
        break;
    case ObjectKind::Deck: {
        // The settings keep spacing, size, joist angle, board width, board angle, pier depth and
        // pier diameter in that order.
        const float* d = s->DeckFraming.Values;
        flags = s->DeckFraming.Material;
        *FramingValue(obj, 1) = d[0];
        *FramingValue(obj, 2) = d[1];
        *FramingValue(obj, 3) = d[3];
        *FramingValue(obj, 4) = d[6];
        *FramingValue(obj, 5) = d[5];
        *FramingValue(obj, 6) = 0.25f;
        *FramingValue(obj, 7) = d[2];
        *FramingValue(obj, 8) = d[4];
        break;
    }
    case ObjectKind::FoundationPier:
    case ObjectKind::FramingSolid:
        // Piers are concrete whatever material the defaults name; the pier builders read the
        // depth from the second parameter.
        flags = FramingFlag::Concrete;
        *FramingValue(obj, 5) = s->FoundationPierDepth;
        obj->Params[1] = s->FoundationPierDepth;
        *FramingValue(obj, 6) = 0.25f;
        break;
    case ObjectKind::FloorJoist:
        flags = s->JoistMaterial;
        *FramingValue(obj, 1) = s->JoistSpacing;
        *FramingValue(obj, 2) = s->JoistSize;
        *FramingValue(obj, 7) = (float)s->JoistAngle;
        break;
    case ObjectKind::FramingBeam:
        flags = s->BeamMaterial;
        *FramingValue(obj, 1) = s->BeamWidth;
        *FramingValue(obj, 2) = s->BeamDepth;
        break;
    case ObjectKind::FramingColumn:
        flags = s->ColumnMaterial;
        *FramingValue(obj, 1) = s->ColumnDiameter;
        *FramingValue(obj, 2) = s->ColumnHeight;
        break;
    default:
        flags = (uint32_t)s->StairFraming;  // the default of every other kind
        break;
    }
    obj->FramingFlags = (int32_t)flags;
}

} // namespace

void ApplyFramingDefaults(PlanObject* obj, PathPoint* point) {
    const Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings) {
        return;
    }
    if (obj) {
        ApplyObjectDefaults(obj, doc->settings);
    }
    if (point) {
        point->FramingFlags = 0;
        if (point->Owner) {
            const uint32_t exterior = FramingFlag::LoadBearing | FramingFlag::Insulated | FramingFlag::Wood;
            point->FramingFlags = (int32_t)(point->Owner->Subkind == kSubkindExteriorWall ? exterior
                                                                                          : FramingFlag::Wood);
        }
    }
}
