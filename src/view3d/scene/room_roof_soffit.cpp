// Soffits under the overhang of automatic roofs.
#include "view3d/scene/room_roof_soffit.h"

#include <vector>

#include "building/geometry/polygon_clipper.h"
#include "building/roofs/room_roof_hooks.h"
#include "building/rooms/room_lookups.h"
#include "building/rooms/room_sets.h"
#include "core/ids/object_kinds.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "view3d/scene/scene_records.h"
#include "view3d/scene/scene_state.h"
#include "view3d/scene/wall_geometry.h"

namespace {

// One soffit record from a piece of the overhang; false when memory ran out.
bool AddSoffitFace(const PolygonPiece& piece, Room* region, PlanObject* plane) {
    std::vector<SceneVertex> v((size_t)piece.pointCount);
    for (int32_t i = 0; i < piece.pointCount; i++) {
        // Corner flags count from 1, in the order of the piece's points.
        v[i] = SceneVertex{piece.points[i].x, 0.0f, piece.points[i].z, (int16_t)(i + 1), 0.0f, 0.0f};
    }
    SceneRecord* record = CreateFaceRecord(v.data(), piece.pointCount, nullptr);
    if (!record) {
        return false;
    }
    record->objectKind = kSceneKindRoofSoffit;
    // The mappings count from zero, so index 3 belongs to roofFinish4; the two have to change
    // together.
    SetRecordFinish(record, &region->roofFinish4, &region->roofMappings[3]);
    AttachFaceToObject(record, plane);
    return true;
}

} // namespace

void BuildRoomRoofSoffit(PlanObject* roof) {
    // KindData is cast before the kind is known; the pointer is used only after the test below has
    // found a FreehandRoof.
    PlanObject* plane = roof ? static_cast<PlanObject*>(roof->KindData) : nullptr;
    RoomSet* set = roof && roof->Layer ? roof->Layer->Rooms : nullptr;
    if (!plane || !set || !set->regions || !set->points || set->pointCount <= 0 ||
        roof->Kind != ObjectKind::FreehandRoof || !CurrentDesignSettings()) {
        return;
    }
    const int32_t index = FindRoomOfObject(roof);
    if (index < 0) {
        return;
    }
    Room* region = &set->regions[index];
    if (region->soffitDepth <= 0.0f || !region->pointIndices || region->pointIndexCount < 1) {
        return;
    }
    // Both polygons are laid at height 0, so the subtraction works in plan only, whatever heights
    // the roof's points store.
    std::vector<OutlineVertex> outline;
    for (const PathPoint* p = roof->FirstPoint; p; p = p->Next) {
        outline.push_back({p->X, 0.0f, p->Y, 0, 0});
    }
    std::vector<OutlineVertex> loop;
    for (int32_t i = 0; i < region->pointIndexCount; i++) {
        float x = 0.0f, z = 0.0f;
        GetRoomPoint(set, region->pointIndices[i], &x, &z);
        loop.push_back({x, 0.0f, z, 0, 0});
    }
    // What remains is the overhang: a roof of 120 by 120 around a loop of 100 by 100 leaves pieces
    // covering 14400 - 10000 = 4400 square units.
    PolygonPiece* pieces = SubtractPolygons(outline.data(), (int32_t)outline.size(), loop.data(), (int32_t)loop.size());
    for (const PolygonPiece* piece = pieces; piece; piece = piece->next) {
        // A piece with fewer than 3 points is passed over, while a failed record ends the loop.
        // The faces attached by then stay, and the whole list is freed either way.
        if (piece->points && piece->pointCount >= 3 && !AddSoffitFace(*piece, region, plane)) {
            break;
        }
    }
    FreePolygonPieces(pieces);
}
