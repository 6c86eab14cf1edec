// Door and window cut-outs, reveals and trims of a wall face in 3D: records made from the shapes
// building gives.
#include "core/ids/object_kinds.h"
#include "core/geometry/angles.h"
#include "view3d/scene/wall_opening_builders.h"

#include <cmath>
#include <initializer_list>
#include <vector>

#include "building/openings/opening_linings.h"
#include "building/rooms/room_sets.h"
#include "building/walls/trim_profiles.h"
#include "building/walls/wainscot_shape.h"
#include "building/walls/wall_point_fields.h"
#include "content/textures/texture_sizes.h"
#include "core/geometry/plane_geometry.h"
#include "core/records/opening_part_lists.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "view3d/scene/framing_appearance.h"
#include "view3d/scene/opening_casings.h"
#include "view3d/scene/planar_texture_coords.h"
#include "view3d/scene/scene_records.h"
#include "view3d/scene/scene_state.h"
#include "view3d/scene/wall_geometry.h"
#include "view3d/scene/wall_openings_3d.h"

namespace {

// Adds to a wall face in 3D the holes of its doors and windows, the reveal faces and casings
// around them, and the trims that run along it: flat bands, wainscot and swept mouldings. Apart
// from the reveals, the builders work on the wall record in g_Scene.recordInProgress, so they do
// nothing unless it has been set, and hang their records on it. Shapes come from helpers as plain
// vertices; the code here turns them into records, gives them a finish and attaches them. Trims
// share SetTrimSlot for their finish, while a hole leads on to BuildOpeningRevealFaces and
// BuildOpeningCasing with one common outline. When a record cannot be created, the builder stops
// and what it attached earlier stays.
constexpr int16_t kRevealKind = 3;
// Trim bands stand this far in front of the wall face.
constexpr float kTrimStandOff = 0.75f;
// Set on swept mouldings and their end caps, not on flat bands or wainscot. Crown mouldings carry
// the base trim's object kind as well, so the kind alone does not tell the two apart.
constexpr int16_t kMouldingClass = 10;

// The trim slots of a WallTrim, in their order.
constexpr int kBaseTrimSlot = 0;
constexpr int kCrownTrimSlot = 1;
constexpr int kWainscotFrameSlot = 2;
constexpr int kWainscotPanelSlot = 3;
constexpr int kPanelingSlot = 4;

// Gives both material sides of a record the same trim slot. The record receives addresses inside
// `trims` as well as values, so `trims` must stay in place for as long as those references are
// used. `slot` is not range-checked and has to be one of the constants above.
void SetTrimSlot(SceneRecord* record, WallTrim* trims, int slot) {
    for (bool slotA : {true, false}) {
        SetRecordMaterial(record, slotA, &trims->trimMaterials[slot], &trims->trimColours[slot],
                          trims->trimScales[slot]);
        (slotA ? record->colourA : record->colourB) = trims->trimColours[slot];
        int32_t* effects = slotA ? record->effectsA : record->effectsB;
        int32_t** refs = slotA ? record->effectRefsA : record->effectRefsB;
        MappingPair& mapping = trims->trimMappings[slot];
        effects[0] = mapping.mappingA;
        // The values are copied for display, while the references below lead back to the trim's
        // own mapping, so a change made through them reaches the wall's trim data and not just
        // this record.
        effects[1] = mapping.mappingB;
        refs[0] = &mapping.mappingA;
        refs[1] = &mapping.mappingB;
    }
}

} // namespace

// Finds the object a reveal record is to stand for. The answer is the parent of the opening's
// parts, or the wall being rebuilt when the opening is null or no part has a parent.
PlanObject* GetOpeningPickTarget(OpeningRecord* opening) {
    if (opening && IsCustomOpeningStyle(opening->style)) {
        // The order matters: the first list whose head has a parent wins, so the outline parts go
        // before panels and hardware. An empty list, or one whose head has no parent, is passed
        // over.
        for (int list : {kOutlinePartList, kPanelPartList, kOtherPartList, 3, kHardwarePartList, 5, 6}) {
            if (PlanObject* head = opening->customParts[list]; head && head->Parent) {
                return head->Parent;
            }
        }
    } else if (opening && opening->generatedParts && opening->generatedParts->Parent) {
        return opening->generatedParts->Parent;
    }
    return g_Scene.buildRoot;
}

// Makes one record per reveal quad. `outlines` is only handed on to the quad helper, so it may be
// the opening's file outlines or a temporary one that the caller frees afterwards.
void BuildOpeningRevealFaces(OpeningRecord* opening, PlanObject* outlines, float angle, float floorDepth) {
    const DesignSettings* settings = CurrentDesignSettings();
    if (!settings || !opening) {
        return;
    }
    const bool sideB = RevealTakesSideB(opening);
    for (const SceneQuad& quad : OpeningRevealQuads(opening, outlines, angle, floorDepth)) {
        // With a null normal each face gets the normal of its own plane, since the reveal quads do
        // not lie in the wall face.
        SceneRecord* reveal = CreateFaceRecord(quad.data(), 4, nullptr);
        if (!reveal) {
            return;
        }
        SetCasingMaterial(reveal, opening, sideB);
        // Runs after the casing material is set, so the framing look is applied on top of it.
        if (settings->ShowFraming) {
            SetFramingAppearance(reveal, opening->segmentStart->Owner, opening->segmentStart, false);
        }
        reveal->objectKind = kRevealKind;
        AttachFaceToObject(reveal, OpeningFaceHost());
        SetLinkedRecordSubject(reveal, GetOpeningPickTarget(opening));
    }
}

// Cuts one opening into one face of the wall and builds what surrounds it. It is meant to run for
// each side of the wall, with `sideFlag` 0 or 1; the unnamed float is ignored.
void BuildWallOpening3D(SceneFace* face, float angle, float faceLength, const float* firstCorner,
                        OpeningRecord* opening, int sideFlag, float correction, float, float floorDepth) {
    const DesignSettings* settings = CurrentDesignSettings();
    SceneRecord* wallRecord = g_Scene.recordInProgress;
    if (!settings || !face || !firstCorner || !opening || !wallRecord || !IsWallOpeningStyle(opening->style) ||
        settings->FoldariMode) {
        return;
    }
    float position = opening->offset + correction;
    // On side 1 the distance counts from the other end of the face. With offset 30, correction 2
    // and a face length of 120, side 0 uses 32 and side 1 uses 120 - 32 = 88, which is the same
    // spot on the wall.
    if (sideFlag == 1) {
        position = faceLength - position;
    }
    PlanObject* fileOutlines = IsCustomOpeningStyle(opening->style) ? opening->customParts[kOutlinePartList] : nullptr;
    // Adds one hole to the wall record and returns false when its record could not be created. The
    // hole takes the face's normal, so it is oriented like the surface it is cut from.
    auto cut = [&](const std::vector<SceneVertex>& ring) {
        SceneRecord* cutout = CreateFaceRecord(ring.data(), static_cast<int32_t>(ring.size()), face->normal);
        if (cutout) {
            cutout->objectKind = ObjectKind::OutlinePart;
            cutout->baseElevation = opening->segmentStart ? WallBaseElevation(opening->segmentStart) : 0.0f;
            // The hole belongs to the wall, not to the opening: source, owner and subject are all
            // the wall being rebuilt.
            cutout->sourceObject = cutout->ownerObject = cutout->subjectObject = g_Scene.buildRoot;
            AppendFaceToObjectList(cutout, wallRecord);
        }
        return cutout != nullptr;
    };
    if (fileOutlines) {
        // A custom door or window: cut in its file outlines, which its reveal and casing follow.
        for (const std::vector<SceneVertex>& ring : CustomOpeningCutouts(opening, sideFlag, floorDepth)) {
            if (!cut(ring)) {
                return;
            }
        }
        // The reveals span the wall's depth and serve both faces, so side 0 alone builds them;
        // side 1 would add them a second time.
        if (sideFlag == 0) {
            BuildOpeningRevealFaces(opening, fileOutlines, angle, floorDepth);
        }
        BuildOpeningCasing(opening, fileOutlines, sideFlag, floorDepth);
        return;
    }
    const std::vector<SceneVertex> vertices =
        OpeningCutoutVertices(opening, angle, position, firstCorner, sideFlag, floorDepth);
    // A custom opening gets this far only when it has no outline parts. It still gets its hole,
    // but no reveal or casing.
    if (vertices.empty() || !cut(vertices) || IsCustomOpeningStyle(opening->style)) {
        return;
    }
    // The outline lives only for this face, apart from the record's own lists, so a custom
    // opening's file outlines are never replaced by it.
    float cx = 0.0f, cz = 0.0f;
    // Turns the distance along the wall into x and z steps from the first corner, which together
    // give the outline its place in plan.
    PolarOffset(angle, position, &cx, &cz);
    PlanObject* outline =
        CreateOpeningOutlineObject(vertices.data(), static_cast<int32_t>(vertices.size()), angle, floorDepth,
                                   opening->elevation, firstCorner[0] + cx, firstCorner[2] + cz, sideFlag);
    if (!outline) {
        return;
    }
    if (sideFlag == 0) {
        BuildOpeningRevealFaces(opening, outline, angle, floorDepth);
    }
    BuildOpeningCasing(opening, outline, sideFlag, floorDepth);
    // The outline is owned here and freed once reveal and casing are built, so neither may leave a
    // record pointing at it.
    FreePlanObject(outline);
}

// Lays one flat quad along the face as a base, crown or other trim band. Its height comes from
// g_Scene.trimHeight, which must be set before the call.
void BuildTrimBand(WallTrim* trims, SceneFace* face, PathPoint* segmentPoint, float angle, float faceLength,
                   const float* p3, const float* p0, float wallHeight, float bandBase, float baseElevation,
                   int16_t recordKind) {
    const DesignSettings* settings = CurrentDesignSettings();
    SceneRecord* wallRecord = g_Scene.recordInProgress;
    if (!settings || settings->FoldariMode || !wallRecord || !trims || !face || !p3 || !p0) {
        return;
    }
    const float h = PlanUnitsToDisplay(g_Scene.trimHeight, settings, false);
    // A crown band hangs from the top of the wall, any other kind starts at the band base. With
    // base 0, wall height 96 and h 6, the crown runs from 90 to 96 and a base band from 0 to 6.
    const float lower = recordKind == kSceneKindCrownTrim ? bandBase + wallHeight - h : bandBase;
    const float upper = lower + h;
    float dx = 0.0f, dz = 0.0f;
    PolarOffset(angle + kQuarterTurnF, kTrimStandOff, &dx, &dz);
    // Heights are subtracted because the vertical coordinate falls as one goes up: that crown,
    // from corners at height 0, lies between -90 and -96. Texture u runs from p3 to p0, and v is 1
    // at the lower edge and 0 at the upper.
    const SceneVertex v[4] = {{p3[0] + dx, p3[1] - lower, p3[2] + dz, 0, 0.0f, 1.0f},
                              {p3[0] + dx, p3[1] - upper, p3[2] + dz, 0, 0.0f, 0.0f},
                              {p0[0] + dx, p0[1] - upper, p0[2] + dz, 0, 1.0f, 0.0f},
                              {p0[0] + dx, p0[1] - lower, p0[2] + dz, 0, 1.0f, 1.0f}};
    SceneRecord* band = CreateFaceRecord(v, 4, face->normal);
    if (!band) {
        return;
    }
    band->objectKind = recordKind;
    const int slot = recordKind == kSceneKindBaseTrim    ? kBaseTrimSlot
                     : recordKind == kSceneKindCrownTrim ? kCrownTrimSlot
                                                         : kPanelingSlot;
    SetTrimSlot(band, trims, slot);
    // The repeat depends on the texture's size, so it is worked out only when a texture is there.
    // Side B copies side A, as both show the same trim.
    if (band->textureA) {
        GetTextureScale(band->textureA, faceLength, h, &band->tileA[0], &band->tileA[1]);
        band->tileB[0] = band->tileA[0];
        band->tileB[1] = band->tileA[1];
    }
    band->trimRef = wallRecord->trimRef;
    band->baseElevation = baseElevation;
    band->wallPoint = segmentPoint;
    AttachFaceAsChild(band, wallRecord);
}

// Builds the wainscot as up to three records, in the order panel, rails, stiles. A failure on the
// panel or the rails ends the work, leaving the earlier records attached; a failure on the stiles
// only leaves them out.
void BuildWainscot3D(WallTrim* trims, SceneFace* face, PathPoint* segmentPoint, float angle, float faceLength,
                     const float* p3, const float* p0, float bandBase, float baseElevation, int16_t recordKind) {
    const DesignSettings* settings = CurrentDesignSettings();
    SceneRecord* wallRecord = g_Scene.recordInProgress;
    if (!settings || settings->FoldariMode || !wallRecord || !trims || !face || !p3 || !p0 || faceLength <= 0.0f) {
        return;
    }
    const WainscotShape shape = MakeWainscotShape(p3, p0, angle, faceLength, bandBase, g_Scene.chairRailHeight);
    // Completes a record and attaches it to the wall. `width` and `height` are the extent the
    // texture is fitted to, so each kind of member passes its own size.
    auto finish = [&](SceneRecord* record, int slot, float width, float height) {
        record->objectKind = recordKind;
        SetTrimSlot(record, trims, slot);
        if (record->textureA) {
            GetTextureScale(record->textureA, width, height, &record->tileA[0], &record->tileA[1]);
            record->tileB[0] = record->tileA[0];
            record->tileB[1] = record->tileA[1];
        }
        record->trimRef = wallRecord->trimRef;
        record->baseElevation = baseElevation;
        record->wallPoint = segmentPoint;
        AttachFaceAsChild(record, wallRecord);
    };
    // The members of one kind in one record, each front facing out of the wall.
    auto members = [&](const std::vector<WainscotMember>& list) -> SceneRecord* {
        // A zero vector is not the same as null here: null would make AppendFaceCopy work out the
        // plane's normal, whereas this stores a zero normal on the two edge faces.
        const float none[3] = {0.0f, 0.0f, 0.0f};
        SceneRecord* record = CreateSceneRecord();
        for (const WainscotMember& m : list) {
            if (record && (!AppendFaceCopy(record, m.front.data(), 4, face->normal) ||
                           !AppendFaceCopy(record, m.edges[0].data(), 4, none) ||
                           !AppendFaceCopy(record, m.edges[1].data(), 4, none))) {
                // Nothing else owns the record yet, so it is freed here. Setting it to null makes
                // the remaining members skip and tells the caller of the failure.
                FreeSceneRecord(record);
                record = nullptr;
            }
        }
        return record;
    };

    const float h = shape.height, c = shape.member;
    SceneRecord* panel = CreateFaceRecord(shape.panel.data(), 4, face->normal);
    if (!panel) {
        return;
    }
    finish(panel, kWainscotPanelSlot, faceLength, h);
    SceneRecord* rails = members(shape.rails);
    if (!rails) {
        return;
    }
    finish(rails, kWainscotFrameSlot, faceLength, c);
    if (SceneRecord* stiles = members(shape.stiles)) {
        // Stiles fit between the two rails, hence the height less two members: with h 36 and c 4
        // their texture is fitted to 28.
        finish(stiles, kWainscotPanelSlot, c, h - 2.0f * c);
    }
}

namespace {

// One face of the profile's points moved to `end`, closing an end of the moulding that meets no
// other.
void BuildMouldingEndCap(WallTrim* trims, const float* end, const std::vector<SceneVertex>& profile, float height,
                         int slot, SceneRecord* wallRecord) {
    std::vector<SceneVertex> cap = profile;
    for (SceneVertex& v : cap) {
        // Only x and z are moved; the profile's points already carry their final heights.
        v.x += end[0];
        v.z += end[2];
    }
    SceneRecord* record = CreateFaceRecord(cap.data(), static_cast<int32_t>(cap.size()), nullptr);
    if (!record) {
        return;
    }
    record->objectKind = kSceneKindBaseTrim;
    record->recordClass = kMouldingClass;
    SetTrimSlot(record, trims, slot);
    // Works on the vertices stored in the record, because CreateFaceRecord copied `cap` and later
    // changes to `cap` would not reach it.
    ApplyPlanarTextureCoordinates(record, record->firstFace->vertices, record->firstFace->vertexCount, height, true);
    record->trimRef = wallRecord->trimRef;
    AttachFaceAsChild(record, wallRecord);
}

// The profile swept straight from p3 to p0, one band per profile edge but the first (which lies
// against the wall), its ends mitred where the same moulding runs on round a corner and capped
// where it does not.
void SweepMouldingAlongSegment(WallTrim* trims, const float* start, const float* end,
                               const std::vector<SceneVertex>& profile, float height, int slot,
                               PathPoint* segmentPoint, int sideFlag, SceneRecord* wallRecord) {
    const size_t count = profile.size();
    // Fewer than three points enclose no profile, so an empty one from the profile helper ends
    // here without a record.
    if (count < 3 || !segmentPoint || !segmentPoint->Owner) {
        return;
    }
    SceneRecord* record = CreateSceneRecord();
    if (!record) {
        return;
    }
    SetTrimSlot(record, trims, slot);
    bool startMitred = false, endMitred = false;
    float v = 0.0f;
    for (size_t i = 0; i + 1 < count; i++) {
        // Edge 0-1 is the one left out, and the modulo closes the ring: four points give the bands
        // 1-2, 2-3 and 3-0.
        const SceneVertex& ps = profile[(i + 1) % count];
        const SceneVertex& pt = profile[(i + 2) % count];
        SceneVertex quad[4] = {{ps.x + start[0], ps.height, ps.z + start[2], 0, 0, 0},
                               {pt.x + start[0], pt.height, pt.z + start[2], 0, 0, 0},
                               {pt.x + end[0], pt.height, pt.z + end[2], 0, 0, 0},
                               {ps.x + end[0], ps.height, ps.z + end[2], 0, 0, 0}};
        uint8_t mitredStart = 0, mitredEnd = 0;
        // Mitring comes before the texture coordinates and the append, since AppendFaceCopy copies
        // the quad and takes its normal from the corners as they then stand.
        MitreProfileTrimEnds(quad, trims, start, end, slot, segmentPoint, sideFlag == 1, &mitredStart, &mitredEnd);
        // One mitred band is enough to count the whole end as joined, and a joined end gets no
        // cap.
        startMitred |= mitredStart != 0;
        endMitred |= mitredEnd != 0;
        SetRunningTextureV(height, std::fabs(pt.height - ps.height), v, quad);
        // Carries the texture on from one band to the next: the v reached at this edge's far point
        // is where the following band starts.
        v = quad[1].v;
        ApplyPlanarTextureCoordinates(record, quad, 4, height, false);
        if (!AppendFaceCopy(record, quad, 4, nullptr)) {
            // A moulding is attached whole or not at all: a failed band drops those before it, and
            // no caps are built.
            FreeSceneRecord(record);
            return;
        }
    }
    record->objectKind = kSceneKindBaseTrim;
    record->recordClass = kMouldingClass;
    record->trimRef = wallRecord->trimRef;
    record->wallPoint = segmentPoint;
    AttachFaceAsChild(record, wallRecord);
    // The face runs against the wall's points on side 1, so its start is the segment's end.
    const bool capStart = sideFlag == 1 ? !endMitred : !startMitred;
    // On side 1, for example, a mitre reported only at the segment's start leaves the face's end
    // open and caps the face's start.
    const bool capEnd = sideFlag == 1 ? !startMitred : !endMitred;
    if (capStart) {
        BuildMouldingEndCap(trims, start, profile, height, slot, wallRecord);
    }
    if (capEnd) {
        BuildMouldingEndCap(trims, end, profile, height, slot, wallRecord);
    }
}

} // namespace

// Sweeps the trim's custom profile along the face from p3 to p0. `which` 0 takes the base trim,
// any other value the crown. Unlike the flat bands, nothing is built while framing is shown.
void BuildCustomMouldings(const float* p3, const float* p0, float angle, float baseValue, float startHeight,
                          float baseElevation, int sideFlag, WallTrim* trims, PathPoint* segmentPoint, int which) {
    const DesignSettings* settings = CurrentDesignSettings();
    SceneRecord* wallRecord = g_Scene.recordInProgress;
    if (!settings || settings->FoldariMode || settings->ShowFraming || !wallRecord || !p3 || !p0 || !trims ||
        !segmentPoint || !g_Scene.buildRoot) {
        return;
    }
    float height = 0.0f;
    const std::vector<SceneVertex> profile =
        CustomTrimProfile(trims, which, angle, baseValue, startHeight, baseElevation, sideFlag, &height);
    // `height` was filled in by CustomTrimProfile and scales the texture of both bands and caps,
    // so the profile must be made first.
    SweepMouldingAlongSegment(trims, p3, p0, profile, height, which == 0 ? kBaseTrimSlot : kCrownTrimSlot,
                              segmentPoint, sideFlag, wallRecord);
}
