// Skylight and dormer openings cut into a roof's faces, with the skylight's curb, well and trim
// ring and the dormer cut-out's lining.
#include "view3d/scene/roof_openings_3d.h"

#include <initializer_list>
#include <vector>

#include "building/roofs/roof_opening_outlines.h"
#include "core/geometry/outline_area.h"
#include "core/geometry/outline_offsets.h"
#include "core/ids/object_kinds.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/records/roof_opening_record.h"
#include "core/settings/design_settings.h"
#include "view3d/scene/scene_records.h"
#include "view3d/scene/scene_state.h"
#include "view3d/scene/tessellation.h"
#include "view3d/scene/wall_geometry.h"

namespace {

// Heights above (negative: below) an opening's outline.
constexpr float kCutoutRise = 12.0f;
// The curb and the well both start 12 above the outline, the height of the upper cut-out, so their
// walls meet the edge of that hole. From there the curb goes on up to 16, and the well goes down
// to 2 below the outline.
constexpr float kCurbFoot = 12.0f;
constexpr float kCurbTop = 16.0f;
constexpr float kWellFoot = -2.0f;
constexpr float kLiningTop = 12.0f;
constexpr int kCurbBlock = 0;
constexpr int kWellBlock = 1;
constexpr RGB16 kUnsetColour = {0xFFFF, 0xFFFF, 0xFFFF};

// Height values shrink upwards, so the rise is subtracted: a point at height 100 with a rise of 12
// gives 88, which is above it, and a rise of -2 gives 102, which is below it.
SceneVertex Vertex(const PathPoint* p, float rise) {
    return {p->X, p->Height - rise, p->Y, 0, 1.0f, 1.0f};
}

// Stops at PointCount or at the end of the list, whichever comes first. The pointers lead into the
// object's own list, so they are good only while the object lives.
std::vector<const PathPoint*> OutlinePoints(const PlanObject* obj) {
    std::vector<const PathPoint*> points;
    for (const PathPoint* p = obj->FirstPoint; p && (int32_t)points.size() < obj->PointCount; p = p->Next) {
        points.push_back(p);
    }
    return points;
}

// One cut-out record from the object's outline, on the face record's cut-out list.
void CutOpening(const PlanObject* outline, SceneRecord* host, int side, int16_t recordKind) {
    std::vector<SceneVertex> ring;
    for (const PathPoint* p : OutlinePoints(outline)) {
        ring.push_back(Vertex(p, side == 1 ? kCutoutRise : 0.0f));
    }
    // The cut-out faces the same way as the roof's first face; a host without a face hands on null
    // instead.
    const float* normal = host->firstFace ? host->firstFace->normal : nullptr;
    SceneRecord* cutout = CreateFaceRecord(ring.data(), (int32_t)ring.size(), normal);
    if (!cutout) {
        return;
    }
    cutout->baseElevation = outline->Elevation;
    cutout->objectKind = recordKind;
    // All three names are the roof under construction, not the skylight or dormer, so the hole
    // goes with the roof.
    cutout->sourceObject = cutout->ownerObject = cutout->subjectObject = g_Scene.buildRoot;
    TessellateFaces(cutout);
    AppendFaceToObjectList(cutout, host);
}

// One face of a skylight's curb or well (material block 0 or 1) or of a dormer cut-out's lining,
// attached to the roof with the attachment as what picking it selects.
void AddOpeningFace(PlanObject* attachment, RoofOpeningRecord* record, const SceneQuad& quad, int block,
                    int16_t recordKind, const SceneRecord* host) {
    // These tests cover the visible faces only: in FoldariMode CutOpening still cuts the hole, but
    // no curb, well or lining is added.
    const DesignSettings* settings = CurrentDesignSettings();
    if (!settings || settings->FoldariMode || !g_Scene.buildRoot || !record || !host || !host->ownerObject) {
        return;
    }
    SceneRecord* face = CreateFaceRecord(quad.data(), 4, nullptr);
    if (!face) {
        return;
    }
    face->objectKind = recordKind;
    if (attachment->Kind == ObjectKind::Skylight) {
        // Materials is read for skylights only, so the block number a dormer cut-out passes has no
        // effect.
        RoofOpeningMaterial& m = record->Materials[block];
        for (bool slotA : {true, false}) {
            SetRecordMaterial(face, slotA, &m.Texture, &m.Colour, m.TextureSize);
            (slotA ? face->colourA : face->colourB) = m.Colour;
            int32_t* effects = slotA ? face->effectsA : face->effectsB;
            int32_t** refs = slotA ? face->effectRefsA : face->effectRefsB;
            for (int i = 0; i < 2; i++) {
                // The face gets the value and also the address of the field it came from, so the
                // opening's record must stay in place as long as the face holds that reference.
                effects[i] = m.PartMaterials[i];
                refs[i] = &m.PartMaterials[i];
            }
        }
    } else {
        face->colourA = face->colourB = kUnsetColour;
    }
    AttachFaceToObject(face, host->ownerObject);
    // Follows the attachment because it enters the face anew in the index that
    // DropObjectSceneRecords searches. Dropping a skylight keeps the records that name it only as
    // subject.
    SetLinkedRecordSubject(face, attachment);
}

// The walls of a skylight's curb (side 1) or of its well with the trim ring (side 0) around one
// outline: inner faces on the outline, outer ones on the outline set out by the trim width and put
// on the roof plane, and the band between them on top of the curb or at the foot of the well.
void BuildCurbOrWell(PlanObject* skylight, const PlanObject* outline, int side, const SceneRecord* host) {
    RoofOpeningRecord* record = RoofOpeningRecordOf(skylight);
    // Plane, trim width and materials come from the skylight even when the outline is one of its
    // placed parts.
    const PlanObject* planePart = PlaneOfOpening(skylight, skylight->Parent);
    RoofPlaneValues plane = {};
    if (!record || !GetRoofPlaneValues(planePart, &plane)) {
        return;
    }
    const std::vector<const PathPoint*> inner = OutlinePoints(outline);
    const size_t n = inner.size();
    // Left of a clockwise outline and right of a counter-clockwise one both lie outside it, so the
    // offset always grows the ring.
    const int16_t sideOut = IsOutlineClockwise(outline) ? kOffsetLeft : kOffsetRight;
    PlanObject* offset = OffsetOutline(outline, sideOut, record->Frame[2], 0);
    if (!offset) {
        return;
    }
    // These pointers lead into the offset copy, so the heights set in the next loop show through
    // them, and they end with the copy.
    std::vector<const PathPoint*> outer = OutlinePoints(offset);
    for (PathPoint* o = offset->FirstPoint; o; o = o->Next) {
        o->Height = RoofPlaneHeight(plane, o->X, o->Y);
    }
    const bool curb = side == 1;
    const int block = curb ? kCurbBlock : kWellBlock;
    const float foot = kCurbFoot;
    // For an outline point at height 100 the curb walls run from 88 to 84, and the well walls from
    // 88 down to 102.
    const float top = curb ? kCurbTop : kWellFoot;
    const int16_t wallKind = curb ? kSkylightCurbWallRecord : kSkylightWellRecord;
    const int16_t bandKind = curb ? kSkylightCurbTopRecord : kSkylightTrimRingRecord;
    for (size_t i = 0; i < n; i++) {
        const PathPoint* p = inner[i];
        // The remainder closes the ring: with 4 points, edge 3 runs from point 3 back to point 0.
        const PathPoint* q = inner[(i + 1) % n];
        AddOpeningFace(skylight, record, {Vertex(p, foot), Vertex(q, foot), Vertex(q, top), Vertex(p, top)}, block,
                       wallKind, host);
        // Inner and outer points are paired by index. When the offset has another number of points
        // the pairs would not match, so only the inner walls are built.
        if (outer.size() != n) {
            continue;
        }
        const PathPoint* o1 = outer[i];
        const PathPoint* o2 = outer[(i + 1) % n];
        AddOpeningFace(skylight, record, {Vertex(o1, foot), Vertex(o2, foot), Vertex(o2, top), Vertex(o1, top)},
                       block, wallKind, host);
        AddOpeningFace(skylight, record, {Vertex(o1, top), Vertex(o2, top), Vertex(q, top), Vertex(p, top)}, block,
                       bandKind, host);
    }
    FreePlanObject(offset);
}

// One wall for each outline edge, from the outline up to 12 above it, where the upper cut-out
// lies.
void BuildDormerCutoutLining(PlanObject* dormer, const SceneRecord* host) {
    RoofOpeningRecord* record = RoofOpeningRecordOf(dormer);
    const std::vector<const PathPoint*> points = OutlinePoints(dormer);
    const size_t n = points.size();
    for (size_t i = 0; i < n; i++) {
        const PathPoint* q = points[i];
        const PathPoint* r = points[(i + 1) % n];
        AddOpeningFace(dormer, record, {Vertex(q, 0), Vertex(r, 0), Vertex(r, kLiningTop), Vertex(q, kLiningTop)}, 0,
                       kDormerLiningRecord, host);
    }
}

// Looks at the roof's direct children and passes over those without an opening record. Each
// opening is cut out of the given face record first and then gets its own faces.
void AddOpenings(PlanObject* roof, SceneRecord* record, bool anyPlane, int32_t planeNumber, int side) {
    if (!roof || !record || !CurrentDesignSettings()) {
        return;
    }
    for (PlanObject* child = roof->FirstChild; child; child = child->Next) {
        RoofOpeningRecord* opening = RoofOpeningRecordOf(child);
        if (!opening || (!anyPlane && opening->FrameOption != planeNumber)) {
            continue;
        }
        if (child->Kind == ObjectKind::DormerCutout) {
            CutOpening(child, record, side, kDormerCutoutRecord);
            // The upper faces need only the hole; lining them too would build the same walls
            // twice.
            if (side == 0) {
                BuildDormerCutoutLining(child, record);
            }
            continue;
        }
        if (opening->Style != kCustomSkylightStyle) {
            CutOpening(child, record, side, kSkylightCutoutRecord);
            BuildCurbOrWell(child, child, side, record);
            continue;
        }
        // A custom skylight has no single hole: each outline part in its list is cut and framed
        // separately, and its other parts are ignored here.
        for (PlanObject* part = opening->PartLists[kPlacedParts]; part; part = part->Next) {
            if (part->Kind == ObjectKind::OutlinePart) {
                CutOpening(part, record, side, kSkylightCutoutRecord);
                BuildCurbOrWell(child, part, side, record);
            }
        }
    }
}

} // namespace

void AddRoofOpeningsToRoofPart(PlanObject* roof, SceneRecord* record, int32_t planeNumber, int side) {
    AddOpenings(roof, record, false, planeNumber, side);
}

void AddRoofOpeningsToSurface(PlanObject* roof, SceneRecord* record, int side) {
    // The plane number 0 is a filler, not read when openings on any plane are taken.
    AddOpenings(roof, record, true, 0, side);
}
