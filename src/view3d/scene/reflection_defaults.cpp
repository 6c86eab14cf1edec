// How reflective a surface is, from the material applied to it, and the default reflection
// materials of designs whose reflective surfaces have none yet.
#include "view3d/scene/reflection_defaults.h"

#include <cmath>

#include "building/rooms/room_sets.h"
#include "core/app/app_state.h"
#include "core/needs/needs_navigation.h"
#include "core/records/document.h"
#include "core/records/groups.h"
#include "core/records/layers.h"
#include "core/records/meshes.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/ids/object_subkinds.h"
#include "core/settings/design_settings.h"

namespace {

// These three ids also stand in kReflections, with 10, 20 and 40 percent.
constexpr int32_t kFaintReflection = 14;
constexpr int32_t kMediumReflection = 15;
constexpr int32_t kStrongReflection = 16;

// Reflection percentages of the mirror and polished materials.
struct MaterialReflection {
    int32_t id;
    float percent;
};
// Each id occurs once, so the order of the entries does not matter.
constexpr MaterialReflection kReflections[] = {
    {2, 10}, {14, 10}, {35, 10}, {3, 20}, {15, 20}, {36, 20}, {4, 40}, {16, 40}, {11, 80}, {32, 80},
    {12, 90}, {33, 90}, {13, 100}, {34, 100}, {37, 100}, {41, 3}, {42, 5}, {43, 7},
};

// The record style of a wall symbol placed as a custom component with its own parts.
constexpr int16_t kCustomComponentStyle = 196;

// Only 0 counts as unset; any other value, a negative one too, is kept. Running the assignment
// again therefore changes nothing and never replaces a material that was chosen.
void SetIfUnset(int32_t* id, float percent) {
    if (*id == 0) {
        *id = DefaultReflectionMaterial(percent);
    }
}

// Both segment materials of every point, or the first one only.
void SetPointMaterials(PlanObject* obj, float percent, bool bothSides) {
    for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        SetIfUnset(&p->PartMaterials[0], percent);
        if (bothSides) {
            SetIfUnset(&p->PartMaterials[1], percent);
        }
    }
}

// An object without an opening record counts as holding no parts.
bool HoldsCustomComponentParts(const PlanObject* obj) {
    const OpeningRecord* record = OpeningRecordOf(obj);
    return record && record->style == kCustomComponentStyle;
}

} // namespace

// The limits belong to the lower step: 33 gives the faint material, 33.5 and 66 the medium one, 67
// the strong one. The callers here ask only for percentages above 0.
int32_t DefaultReflectionMaterial(float percent) {
    return percent <= 33.0f ? kFaintReflection : percent <= 66.0f ? kMediumReflection : kStrongReflection;
}

void SetReflectivityFromMaterial(int32_t materialId, PlanObject* obj) {
    if (!obj || !CurrentDesignSettings()) {
        return;
    }
    // A material that is not in the table leaves 0, so applying a plain material switches the
    // object's reflection off. Its id is still stored in ReflectionRef.
    float percent = 0.0f;
    for (const MaterialReflection& r : kReflections) {
        if (r.id == materialId) {
            percent = r.percent;
        }
    }
    obj->Reflectivity = percent;
    obj->ReflectionRef = materialId;
}

// Takes the points as rows of equal length and looks for one row lying wholly at the smallest
// Height. With 8 points in 2 rows, the first at 0 and the second at -30, the second row qualifies.
bool IsFlatTopLibraryObject(const PlanObject* obj) {
    if (!obj || obj->PointCount < 1 || obj->PointRows < 1 || !obj->RowsClosed || !obj->Closed) {
        return false;
    }
    float lowest = 32000.0f;
    for (const PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        lowest = std::fmin(lowest, p->Height);
    }
    // Heights are compared as whole units, so points at -29.6 and -30.3 both count as -30 and
    // small rounding differences do not spoil a level row.
    const float top = std::floor(lowest + 0.5f);
    const int32_t perRow = obj->PointCount / obj->PointRows;
    const PathPoint* p = obj->FirstPoint;
    for (int16_t row = 0; row < obj->PointRows && p; row++) {
        bool level = perRow > 0;
        // Goes on to the row's end even after a point has failed, because p must stand on the
        // first point of the next row when the outer loop continues.
        for (int32_t i = 0; i < perRow && p; i++, p = p->Next) {
            level = level && std::floor(p->Height + 0.5f) == top;
        }
        if (level) {
            return true;
        }
    }
    return false;
}

// Fills in default materials for the object and then for its children. The percentage comes from
// the object itself, from its root or parent, or from its mesh parts, depending on the kind.
void AssignObjectReflectionMaterials(PlanObject* obj) {
    if (!obj) {
        return;
    }
    const float p = obj->Reflectivity;
    switch (obj->Kind) {
    case ObjectKind::Floor:
        if (p > 0.0f) {
            SetIfUnset(&obj->SurfaceMaterials[0], p);
        }
        break;
    case ObjectKind::LibraryObject:
        if (p > 0.0f) {
            SetPointMaterials(obj, p, true);
        }
        break;
    case ObjectKind::Stairway:
        if (p > 0.0f) {
            SetIfUnset(&obj->SurfaceMaterials[2], p);
        }
        break;
    case ObjectKind::Deck:
        if (p > 0.0f) {
            SetIfUnset(&obj->SurfaceMaterials[0], p);
            SetPointMaterials(obj, p, false);
        }
        break;
    case ObjectKind::WallSymbol:
        if (HoldsCustomComponentParts(obj)) {
            // These parts hang on a list of their own, which the walk over the children at the end
            // does not reach.
            for (PlanObject* part = obj->GeneratedParts; part; part = part->Next) {
                AssignObjectReflectionMaterials(part);
            }
        }
        break;
    case ObjectKind::Cabinet:
        if (obj->Subkind == 4023 || obj->Subkind == 4024) {
            // Cabinets of these subkinds follow the percentage of their root object, not their
            // own, so p is not used here.
            const float q = GetRootObject(obj)->Reflectivity;
            if (q > 0.0f) {
                SetPointMaterials(obj, q, true);
                SetIfUnset(&obj->SurfaceMaterials[0], q);
                SetIfUnset(&obj->SurfaceMaterials[2], q);
            }
        }
        break;
    case ObjectKind::IslandCabinet:
    case ObjectKind::WallCabinet:
        // Here the direct parent decides. It is tested for null first, as an object at the top
        // level has none.
        if (obj->Parent && obj->Subkind == 4023 && obj->Parent->Reflectivity > 0.0f) {
            SetPointMaterials(obj, obj->Parent->Reflectivity, true);
        }
        break;
    case ObjectKind::Group:
        if (obj->Subkind == kSubkindImportedMesh) {
            if (MeshHead* mesh = MeshOf(obj)) {
                // Each mesh part carries its own percentage, so one mesh can mix reflective and
                // plain parts; the object's Reflectivity plays no role.
                for (MeshPart* part = mesh->FirstPart; part; part = part->Next) {
                    if (part->MaterialScalar > 0.0f) {
                        SetIfUnset(&part->MaterialInts[0], part->MaterialScalar);
                    }
                }
            }
        }
        break;
    default:
        break;
    }
    // Reached for every kind and also when the object itself does not reflect, which is why the
    // cases above break rather than return.
    for (PlanObject* child = obj->FirstChild; child; child = child->Next) {
        AssignObjectReflectionMaterials(child);
    }
}

// Covers every layer of the current document. An abort by the user stops it between objects; those
// already done keep their materials, and a later run passes over them.
void AssignReflectionMaterials() {
    Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings) {
        return;
    }
    for (Layer* layer = doc->firstLayer; layer && !g_App.escapeAbort; layer = layer->Next) {
        const RoomSet* set = layer->Rooms;
        // A layer without a room set, or with a set that has no array, simply gets no pass through
        // the loop.
        for (int32_t i = 0; set && set->rooms && i < set->roomCount; i++) {
            PlanObject* floor = set->rooms[i].floorSurface;
            // A room floor made by the room code starts with -1, which names no material either.
            if (floor && floor->Reflectivity > 0.0f && floor->ReflectionRef <= 0) {
                // Room floors take the default in ReflectionRef, not in a surface material as the
                // floors handled by AssignObjectReflectionMaterials do.
                floor->ReflectionRef = DefaultReflectionMaterial(floor->Reflectivity);
            }
        }
        for (PlanObject* obj = layer->FirstObject; obj && !g_App.escapeAbort; obj = obj->Next) {
            AssignObjectReflectionMaterials(obj);
        }
    }
}
