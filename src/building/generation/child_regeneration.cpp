// Side strips of slabs, the excavation slab, the picture plane of images and the prototype parts
// of floor-, ceiling- and ground-mounted symbols.
#include "building/generation/child_regeneration.h"

#include <vector>

#include "building/generation/generated_parts.h"
#include "building/generation/symbol_parts.h"
#include "building/openings/custom_components.h"
#include "core/app/app_state.h"
#include "core/edits/object_transforms.h"
#include "core/geometry/angles.h"
#include "core/geometry/shape_constructors.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_generation.h"
#include "core/needs/needs_scene.h"
#include "core/records/derived_serials.h"
#include "core/records/document.h"
#include "core/records/groups.h"
#include "core/records/kind_records.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"

namespace {

// An excavation's slab lies this far above its outline.
constexpr float kExcavationSlabLift = 1.0f;

bool HasDesignWithSettings() {
    return g_App.currentDocument && g_App.currentDocument->settings;
}

// One row of points: positions and both tangents, records of (x, height, y).
struct PointRow {
    std::vector<float> positions, tangentsIn, tangentsOut;

    void Add(const PathPoint* p, float heightOffset) {
        positions.insert(positions.end(), {p->X, p->Height - heightOffset, p->Y});
        tangentsIn.insert(tangentsIn.end(), p->ControlA, p->ControlA + 3);
        tangentsOut.insert(tangentsOut.end(), p->ControlB, p->ControlB + 3);
    }
    int32_t Count() const { return (int32_t)positions.size() / 3; }
};

// The rows of two points P and Q: at their heights, and `depth` less.
void SegmentRows(const PathPoint* p, const PathPoint* q, float depth, PointRow* top, PointRow* bottom) {
    top->Add(p, 0.0f);
    top->Add(q, 0.0f);
    bottom->Add(p, depth);
    bottom->Add(q, depth);
}

// The strip of one segment from P to Q, `depth` deep, with P's materials on all its points.
PlanObject* BuildSideStrip(const PlanObject* obj, const PathPoint* p, const PathPoint* q, float depth, Layer* layer) {
    PointRow top, bottom;
    SegmentRows(p, q, depth, &top, &bottom);
    // Both rows keep the points' own tangents, so a curved segment gives a curved strip.
    PlanObject* strip = CreateDetachedPolyline(top.positions.data(), bottom.positions.data(), top.tangentsIn.data(),
                                               top.tangentsOut.data(), 2, layer);
    if (!strip) {
        return nullptr;
    }
    strip->Kind = ObjectKind::SideStrip;
    strip->Closed = 0;
    CopyFramingBlock(strip, obj);
    for (PathPoint* point = strip->FirstPoint; point; point = point->Next) {
        CopyPointMaterials(point, p);
    }
    ClearDerivedSerials(strip);
    return strip;
}

bool IsCabinetOutlineKind(int16_t kind) {
    return kind == ObjectKind::IslandCabinet || kind == ObjectKind::WallCabinet;
}

// The free-standing units whose parts may come from an attached library object.
bool IsComponentUnitKind(int16_t kind) {
    return kind == 88 || kind == 98 || kind == 121 || kind == 122 || kind == 123;
}

// The symbol's parts copied again from its 3D prototype, placed at the centre of its outermost
// group and turned to its rotation.
void RebuildPrototypeParts(PlanObject* obj, DesignSettings* settings) {
    DropObjectSceneRecords(obj);
    FreePlanObjectList(&obj->GeneratedParts);
    const PlanObject* root = GetRootObject(obj);
    const float centre[2] = {(root->Extent3D[1] + root->Extent3D[4]) / 2.0f,
                             (root->Extent3D[2] + root->Extent3D[5]) / 2.0f};
    {
        DerivedSerialsScope serials(settings);
        AddSymbol3DPrototype(obj, obj->Kind, centre);
        for (PlanObject* part = obj->GeneratedParts; part; part = part->Next) {
            ClearDerivedSerials(part);
        }
    }
    TransformRecord turn = {};
    turn.angle = (float)(obj->Params[0] * kRadiansPerDegree);
    turn.centre[0] = centre[0];
    turn.centre[2] = centre[1];
    for (PlanObject* part = obj->GeneratedParts; part; part = part->Next) {
        RotateObjectPoints(part, &turn);
    }
    RefreshObject3D(obj);
}

} // namespace

void RegenerateSideStrips(PlanObject* obj) {
    DesignSettings* settings = CurrentDesignSettings();
    if (!obj || !HasDesignWithSettings() || !settings) {
        return;
    }
    // A cabinet group's parts are its cabinet's; its outline has no strips.
    if (IsCabinetOutlineKind(obj->Kind) && obj->Subkind == kSubkindCabinetGroup) {
        return;
    }
    Layer* layer = LayerForParts(obj);
    DropObjectSceneRecords(obj);
    FreeGeneratedParts(obj);
    if (!(obj->Params[2] > 0.0f) || !layer) {
        return;
    }
    const float depth = PlanUnitsToDisplay(obj->Params[2], settings, false);
    DerivedSerialsScope serials(settings);
    int32_t index = 0;
    for (const PathPoint* p = obj->FirstPoint; p; p = p->Next, index++) {
        // The closing strip from the last point to the first is built whether or not the outline
        // is closed: a slab's side is never left open.
        const PathPoint* q = p->Next ? p->Next : obj->FirstPoint;
        if (q == p) {
            break;
        }
        PlanObject* strip = BuildSideStrip(obj, p, q, depth, layer);
        if (!strip) {
            return;
        }
        if (IsCabinetOutlineKind(obj->Kind)) {
            strip->Subkind = index;
        }
        AppendGeneratedPart(obj, strip);
    }
}

void RegenerateChildMesh(PlanObject* obj) {
    DesignSettings* settings = CurrentDesignSettings();
    if (!obj || !HasDesignWithSettings() || !settings) {
        return;
    }
    DropObjectSceneRecords(obj);
    FreeGeneratedParts(obj);
    Layer* layer = g_App.currentDocument->activeLayer;
    if (!(obj->Params[2] > 0.0f) || !layer || !obj->FirstPoint) {
        return;
    }
    PointRow top, bottom;
    for (const PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        top.Add(p, 0.0f);
        bottom.Add(p, kExcavationSlabLift);
    }
    DerivedSerialsScope serials(settings);
    PlanObject* slab = CreateDetachedPolygon(top.positions.data(), bottom.positions.data(), top.tangentsIn.data(),
                                             top.tangentsOut.data(), top.Count(), layer);
    if (!slab) {
        return;
    }
    slab->Kind = ObjectKind::GeneratedMesh;
    slab->Subkind = ObjectKind::GeneratedMesh;
    slab->LineColour = obj->LineColour;
    slab->FillColour = obj->FillColour;
    ClearDerivedSerials(slab);
    AppendGeneratedPart(obj, slab);
}

void RegenerateChildOutline(PlanObject* obj) {
    DesignSettings* settings = CurrentDesignSettings();
    if (!obj || !HasDesignWithSettings() || !settings || !obj->FirstPoint || !obj->FirstPoint->Next) {
        return;
    }
    Layer* layer = LayerForParts(obj);
    DropObjectSceneRecords(obj);
    FreeGeneratedParts(obj);
    if (!layer) {
        return;
    }
    const PathPoint* a = obj->FirstPoint;
    const PathPoint* b = a->Next;
    PointRow top, bottom;
    SegmentRows(a, b, obj->Params[0], &top, &bottom);
    DerivedSerialsScope serials(settings);
    PlanObject* plane = CreateDetachedPolyline(top.positions.data(), bottom.positions.data(), top.tangentsIn.data(),
                                               top.tangentsOut.data(), 2, layer);
    if (!plane) {
        return;
    }
    plane->Kind = ObjectKind::VistaluxImagePlane;
    plane->Closed = 0;
    // The plane shows the image's own texture, which its first point carries.
    for (PathPoint* point = plane->FirstPoint; point; point = point->Next) {
        CopyPointMaterials(point, a);
    }
    ClearDerivedSerials(plane);
    AppendGeneratedPart(obj, plane);
}

void RegenerateByKind(PlanObject* obj) {
    DesignSettings* settings = CurrentDesignSettings();
    if (!obj || !HasDesignWithSettings() || !settings) {
        return;
    }
    if (IsComponentUnitKind(obj->Kind)) {
        if (obj->Subkind == kSubkindAttachedComponent && obj->GeneratedParts) {
            // The unit shows the library object attached to it: it is only put back in place.
            CenterComponentChildren(obj);
            return;
        }
        obj->Subkind = kSubkindPrototypeParts;
        RebuildPrototypeParts(obj, settings);
        return;
    }
    if (IsSymbolMemberKind(obj->Kind)) {
        RebuildPrototypeParts(obj, settings);
    }
}
