// The list of generated parts of outline-derived objects, and the detached shapes they are made of.
#include "building/generation/generated_parts.h"

#include <cstring>

#include "core/app/app_state.h"
#include "core/geometry/outline_offsets.h"
#include "core/geometry/point_rows.h"
#include "core/geometry/shape_constructors.h"
#include "core/ids/object_kinds.h"
#include "core/records/document.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"

namespace {

// Island and wall cabinets other than cabinet groups own a chain of parts in KindData.
bool KeepsPartsInKindData(const PlanObject* obj) {
    // Every function here that touches the list asks this first. The answer hangs on Kind and
    // Subkind, so changing either while parts exist would make them look for the parts in the
    // other place.
    return (obj->Kind == ObjectKind::IslandCabinet || obj->Kind == ObjectKind::WallCabinet) &&
           obj->Subkind != kSubkindCabinetGroup;
}

// The owner of the innermost GeneratedPartsAppendScope and the part last appended to its list
// (null until one is, or once the list was freed).
PlanObject* g_appendOwner = nullptr;
PlanObject* g_appendLast = nullptr;

} // namespace

// The outer scope's state is kept in the members and put back by the destructor, so scopes must
// end in the reverse order of their start, as local variables do.
GeneratedPartsAppendScope::GeneratedPartsAppendScope(PlanObject* owner)
    : outerOwner_(g_appendOwner), outerLast_(g_appendLast) {
    g_appendOwner = owner;
    // The owner may already have parts, so the tail starts unknown: the first append walks to the
    // real end and records it.
    g_appendLast = nullptr;
}

GeneratedPartsAppendScope::~GeneratedPartsAppendScope() {
    g_appendOwner = outerOwner_;
    g_appendLast = outerLast_;
}

PlanObject* GeneratedPartsOf(const PlanObject* obj) {
    if (!obj) {
        return nullptr;
    }
    return KeepsPartsInKindData(obj) ? static_cast<PlanObject*>(obj->KindData) : obj->GeneratedParts;
}

void FreeGeneratedParts(PlanObject* obj) {
    if (!obj) {
        return;
    }
    if (KeepsPartsInKindData(obj)) {
        PlanObject* chain = static_cast<PlanObject*>(obj->KindData);
        // The field is cleared before the chain is freed, so the cabinet does not point at parts
        // that are going away.
        obj->KindData = nullptr;
        FreePlanObjectList(&chain);
        return;
    }
    // Here KindData is only a second name for the head of GeneratedParts. It is cleared, not
    // freed, since the list is released once through its owner.
    obj->KindData = nullptr;
    FreePlanObjectList(&obj->GeneratedParts);
    // The remembered tail was just freed with the list; keeping it would make the next append
    // write into released memory.
    if (obj == g_appendOwner) {
        g_appendLast = nullptr;
    }
}

void AppendGeneratedPart(PlanObject* obj, PlanObject* part) {
    if (!obj || !part) {
        return;
    }
    if (KeepsPartsInKindData(obj)) {
        PlanObject* chain = static_cast<PlanObject*>(obj->KindData);
        AppendObjectToList(&chain, part);
        // The first append to an empty chain changes its head, so the local is written back.
        obj->KindData = chain;
    } else if (obj == g_appendOwner && g_appendLast && !g_appendLast->Next) {
        part->Prev = g_appendLast;
        part->Next = nullptr;
        g_appendLast->Next = part;
        g_appendLast = part;
    } else {
        AppendObjectToList(&obj->GeneratedParts, part);
        // Keeps KindData equal to the head, which is new when the list was empty.
        obj->KindData = obj->GeneratedParts;
        if (obj == g_appendOwner) {
            g_appendLast = part;
        }
    }
    part->Parent = obj;
    part->Layer = obj->Layer;
}

Layer* LayerForParts(const PlanObject* obj) {
    if (obj && obj->Layer) {
        return obj->Layer;
    }
    return g_App.currentDocument ? g_App.currentDocument->activeLayer : nullptr;
}

// The second row is given the first row's tangents, so both rows curve alike. Without positions2
// its tangents are passed as null too.
PlanObject* CreateDetachedPolyline(const float* positions, const float* positions2, const float* tangentsIn,
                                   const float* tangentsOut, int32_t count, Layer* layer) {
    const bool two = positions2 != nullptr;
    PlanObject* obj = BuildObjectFromPoints(positions, positions2, tangentsIn, tangentsOut, two ? tangentsIn : nullptr,
                                            two ? tangentsOut : nullptr, count, layer, 1, ObjectKind::Polyline, 0, 0);
    if (obj) {
        AssignRowLengths(obj);
    }
    return obj;
}

namespace {

// The polygon's facing, row order, texture projection and row lengths, once its points are in.
PlanObject* FinishDetachedPolygon(PlanObject* obj) {
    // A failed build arrives as null and is handed on, so the callers need no check of their own.
    if (!obj) {
        return nullptr;
    }
    // A linked polygon of two rows is put in the standard row order; a detached one needs it too.
    if (obj->PointRows >= 2) {
        OrientOutline(obj, 1);
    }
    UpdateObjectFacing(obj);
    UpdateTextureProjection(obj);
    AssignRowLengths(obj);
    return obj;
}

} // namespace

PlanObject* CreateDetachedPolygon(const float* positions, const float* positions2, const float* tangentsIn,
                                  const float* tangentsOut, int32_t count, Layer* layer) {
    const bool two = positions2 != nullptr;
    return FinishDetachedPolygon(BuildObjectFromPoints(positions, positions2, tangentsIn, tangentsOut,
                                                       two ? tangentsIn : nullptr, two ? tangentsOut : nullptr, count,
                                                       layer, 1, ObjectKind::Polygon, 1, 0));
}

// Only the builder differs from CreateDetachedPolygon; the finishing steps are shared.
PlanObject* CreateDetachedPolygon3D(const float* positions, const float* positions2, const float* tangentsIn,
                                    const float* tangentsOut, int32_t count, Layer* layer) {
    const bool two = positions2 != nullptr;
    return FinishDetachedPolygon(BuildPartFromPoints3D(positions, positions2, tangentsIn, tangentsOut,
                                                       two ? tangentsIn : nullptr, two ? tangentsOut : nullptr, count,
                                                       layer, 1, ObjectKind::Polygon, 1));
}

void CopyPointMaterials(PathPoint* to, const PathPoint* from) {
    if (!to || !from) {
        return;
    }
    to->Material = from->Material;
    to->Material2 = from->Material2;
    to->Colour = from->Colour;
    to->Colour2 = from->Colour2;
    memcpy(to->TextureScales, from->TextureScales, sizeof to->TextureScales);
    memcpy(to->PartMaterials, from->PartMaterials, sizeof to->PartMaterials);
}

// Both objects must exist: unlike CopyPointMaterials, this has no null check.
void CopyFramingBlock(PlanObject* to, const PlanObject* from) {
    to->FramingFlags = from->FramingFlags;
    memcpy(to->Framing, from->Framing, sizeof to->Framing);
    memcpy(to->FramingSizes, from->FramingSizes, sizeof to->FramingSizes);
}

void MoveGeneratedParts(PlanObject* from, PlanObject* to) {
    if (!from || !to) {
        return;
    }
    // The head is fetched before the fields are cleared, as it is the only hold on the chain from
    // then on.
    PlanObject* part = GeneratedPartsOf(from);
    if (!KeepsPartsInKindData(from)) {
        from->GeneratedParts = nullptr;
    }
    from->KindData = nullptr;
    while (part) {
        // The successor is saved first because the links are cut and then set anew by the append.
        PlanObject* next = part->Next;
        part->Prev = part->Next = nullptr;
        // The target's own kind decides where the part is stored, so parts can pass between a
        // cabinet's KindData chain and an ordinary list. Parent and Layer change to the target's
        // as well.
        AppendGeneratedPart(to, part);
        part = next;
    }
}
