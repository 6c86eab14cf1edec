// Row patches between outline rows, textured quads, and the records of imported meshes.
#include "core/ids/object_kinds.h"
#include "view3d/scene/row_patches.h"

#include <windows.h>

#include "building/walls/wall_top_profile.h"
#include "content/textures/texture_sizes.h"
#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/geometry/curves.h"
#include "core/geometry/plane_geometry.h"
#include "core/geometry/scene_vertices.h"
#include "core/records/document.h"
#include "core/records/meshes.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "core/view/view_projection.h"
#include "view3d/scene/framing_appearance.h"
#include "view3d/scene/object_surfaces.h"
#include "view3d/scene/scene_records.h"
#include "view3d/scene/scene_state.h"
#include "view3d/window/render_pane.h"

namespace {

// Strips across a curved band: the design's plan curve count for floors and cut-outs, this many
// elsewhere, and this many for arched doors and windows.
constexpr int32_t k3DCurveSegments = 5;
constexpr int32_t kArchedOpeningSegments = 8;
// Stands in when no object is under construction, so that CurveStrips has no kind to go by.
constexpr int32_t kUnbuiltCurveSegments = 3;

// Null without an open design; the builders below then add nothing.
const DesignSettings* CurrentSettings() {
    const Document* doc = g_App.currentDocument;
    return doc ? doc->settings : nullptr;
}

// The comparison with zero is exact: a single tiny component in either tangent sends the segment
// down the curved path.
bool HasNoTangents(const PathPoint* p) {
    for (int i = 0; i < 3; i++) {
        if (p->ControlA[i] != 0.0f || p->ControlB[i] != 0.0f) {
            return false;
        }
    }
    return true;
}

// Scene order puts the height second, between the plan's x and y.
void Corner(const PathPoint* p, float* out) {
    out[0] = p->X, out[1] = p->Height, out[2] = p->Y;
}

float CornerDistance(const float* a, const float* b) {
    return Distance3D(a[0], a[1], a[2], b[0], b[1], b[2]);
}

// The record takes the materials of the segment that starts at `point` (its two sides), or the
// framing look, and the repeats of both textures over the segment.
void TakeSegmentMaterials(SceneRecord* record, PlanObject* host, PathPoint* point, float segmentHeight,
                          const DesignSettings* settings) {
    if (settings->ShowFraming) {
        SetFramingAppearance(record, host, point, true);
    } else {
        SetRecordMaterial(record, true, &point->Material, &point->Colour, point->TextureScales[0]);
        SetRecordMaterial(record, false, &point->Material2, &point->Colour2, point->TextureScales[1]);
    }
    // Repeats are worked out after the look is chosen, since they depend on the texture the record
    // ended up with; a side without a texture keeps its repeats.
    if (record->textureA) {
        GetTextureScale(record->textureA, point->RowLength, segmentHeight, &record->tileA[0], &record->tileA[1]);
    }
    if (record->textureB) {
        GetTextureScale(record->textureB, point->RowLength, segmentHeight, &record->tileB[0], &record->tileB[1]);
    }
}

// The part under construction is asked before the root, so a custom-style window gets 8 strips
// whatever it stands in. Other doors and windows follow the root: a floor with CurveSegments 24
// gives 24, one with 0 gives 10, and a root that is neither floor nor cut-out gives 5.
int32_t CurveStrips(const DesignSettings* settings) {
    const PlanObject* root = g_Scene.buildRoot;
    const PlanObject* part = g_Scene.buildPart;
    if (part && (part->Kind == ObjectKind::Door || part->Kind == ObjectKind::Window)) {
        const OpeningRecord* opening = OpeningRecordOf(part);
        if (opening && (opening->style == kCustomWindowStyle || opening->style == kCustomDoorStyle)) {
            return kArchedOpeningSegments;
        }
    }
    if (!root) {
        return kUnbuiltCurveSegments;
    }
    if (root->Kind == ObjectKind::Floor || root->Kind == ObjectKind::Cutout) {
        return settings->CurveSegments >= 1 ? settings->CurveSegments : 10;
    }
    return k3DCurveSegments;
}

// Sets up one Hermite patch for the whole band, then samples it strip by strip. In the patch, s
// runs along the rows from the previous points to the current ones, and t runs across from row A
// at 0 to row B at 1.
void BuildCurvedPatch(PathPoint* prevA, PathPoint* prevB, PathPoint* curA, PathPoint* curB, bool gridLayout,
                      PlanObject* host, const DesignSettings* settings) {
    const int32_t strips = CurveStrips(settings);
    float basis[16], basisT[16], scratch[16], gx[16], gh[16], gy[16], cx[16], ch[16], cy[16], s4[4], t4[4];
    InitHermiteBasis(basis);
    InitHermiteBasisTransposed(basisT);
    BuildHermitePatch(gx, gh, gy, basis, basisT, scratch, cx, ch, cy, prevA, prevB, curA, curB, gridLayout);
    auto at = [&](float s, float t, float* out) { EvaluatePatchPoint(cx, ch, cy, s4, t4, s, t, &out[0], &out[1], &out[2]); };
    float runA = prevA->DistanceAlongRow, runB = prevB->DistanceAlongRow;
    // With 5 strips ds is 0.2, and the strips start at s = 0, 0.2, 0.4, 0.6 and 0.8.
    const float ds = 1.0f / (float)strips;
    for (int32_t j = 0; j < strips; j++) {
        const float s = (float)j * ds;
        SceneRecord* record = g_Scene.recordInProgress;
        // The first strip uses up a record the caller left in progress; the later ones find none
        // and create their own. If that fails, the strips already attached stay.
        if (!record) {
            record = CreateSceneRecord();
            if (!record) {
                return;
            }
            // AppendTexturedQuad adds its face to the record in progress, so the new record must
            // be stored there before the quad is made.
            g_Scene.recordInProgress = record;
        }
        record->objectKind = host->Kind;
        float p0[3], p1[3], p2[3], p3[3];
        at(s + ds, 0.0f, p0);
        at(s + ds, 1.0f, p1);
        at(s, 1.0f, p2);
        at(s, 0.0f, p3);
        // Measured along row A only; row B's running distance advances by the same amount, even
        // where its curve is longer or shorter.
        const float stripLength = CornerDistance(p3, p0);
        const float bandWidth = CornerDistance(p0, p1);
        AppendTexturedQuad(p0, p1, p2, p3, prevA->RowLength, prevB->RowLength, host, runA, runB, runA + stripLength,
                           runB + stripLength);
        runA += stripLength;
        runB += stripLength;
        TakeSegmentMaterials(record, host, prevA, bandWidth, settings);
        record->recordClass = kSceneClassCurvedStrip;
        // Set after TakeSegmentMaterials, so the host's line and fill colours are the ones that
        // stay.
        record->colourA = host->LineColour;
        record->colourB = host->FillColour;
        // Hosts that match neither case keep the alpha the record already had.
        if (host->Kind == ObjectKind::LibraryObject && host->Subkind == kSubkindTranslucentShape) {
            record->alpha = GlassOpacity(host);
        } else if (host->Kind == ObjectKind::PlainPanelPart) {
            record->alpha = host->Subkind == kSubkindGlassPane ? 100 : GlassOpacity(host);
        }
        // Cleared on each pass so that the next strip gets its own record. After a completed
        // curved band the caller finds no record in progress and must not go on using the one it
        // had put there, which may be freed just below.
        g_Scene.recordInProgress = nullptr;
        // A quad that could not be appended leaves the record without a face, and an empty record
        // is freed rather than attached.
        if (record->firstFace) {
            AttachFaceToObject(record, host);
        } else {
            FreeSceneRecord(record);
        }
    }
}

} // namespace

int32_t AppendTexturedQuad(const float* p0, const float* p1, const float* p2, const float* p3, float unitU,
                           float unitV, PlanObject* obj, float uFrom, float vFrom, float uTo, float vTo) {
    (void)unitV;
    (void)vFrom;
    if (!p0 || !p1 || !p2 || !p3 || !obj || !CurrentSettings()) {
        return 0;
    }
    const float lengthU = CornerDistance(p3, p0);
    // Guards the two divisions by unitU below.
    if (unitU == 0.0f) {
        unitU = 1.0f;
    }
    const float uStart = uFrom / unitU;
    // With a unit of 96, uFrom 0 and both end values 0, an edge of length 48 gives uTo 48 and so u
    // from 0 to 0.5. A uTo of 0 is taken literally when vTo is not 0.
    if (uTo == 0.0f && vTo == 0.0f) {
        uTo = uFrom + lengthU;
    }
    const float uEnd = uTo / unitU;
    SceneVertex* vertices = static_cast<SceneVertex*>(AllocRecord(4 * sizeof(SceneVertex), "SceneVertices"));
    if (!vertices) {
        return 0;
    }
    const float* corners[4] = {p0, p1, p2, p3};
    const float us[4] = {uStart, uStart, uEnd, uEnd};
    const float vs[4] = {1.0f, 0.0f, 0.0f, 1.0f};
    const int32_t appended = 4;
    for (int i = 0; i < 4; i++) {
        vertices[i] = SceneVertex{corners[i][0], corners[i][1], corners[i][2], (int16_t)(i + 1), us[i], vs[i]};
    }
    float nx = 0, ny = 0, nz = 0, d = 0;
    // The normal comes from the first three corners, so their order decides which way the face
    // looks, and the fourth has no say when the quad is not flat.
    PlaneFromPoints(p0[0], p0[1], p0[2], p1[0], p1[1], p1[2], p2[0], p2[1], p2[2], &nx, &ny, &nz, &d);
    // Once appended, the vertices belong to the face; they are freed here only when that fails.
    if (!AppendSceneFace(vertices, appended, nx, ny, nz, g_Scene.recordInProgress)) {
        FreeRecord(vertices);
        return 0;
    }
    return appended;
}

void BuildRowPatch(PathPoint* prevA, PathPoint* prevB, PathPoint* curA, PathPoint* curB, bool gridLayout,
                   PlanObject* host) {
    const DesignSettings* settings = CurrentSettings();
    if (!prevA || !prevB || !curA || !curB || !host || !settings) {
        return;
    }
    CheckRenderTimer();
    // Tangents on any one of the four points are enough to make the whole band curved.
    if (!HasNoTangents(prevA) || !HasNoTangents(prevB) || !HasNoTangents(curA) || !HasNoTangents(curB)) {
        BuildCurvedPatch(prevA, prevB, curA, curB, gridLayout, host, settings);
        return;
    }
    float a0[3], a1[3], b0[3], b1[3];
    Corner(prevA, a0);
    Corner(curA, a1);
    Corner(prevB, b0);
    Corner(curB, b1);
    SceneRecord* record = g_Scene.recordInProgress;
    if (host->Kind == ObjectKind::Wall && host->FirstPoint) {
        // A wall's second row follows the wall's top line, whatever heights its points store.
        const float top = GetWallSegmentEndHeight(host->FirstPoint, 1) +
                          PlanUnitsToDisplay(host->Params[2], settings, false);
        // Height values shrink upwards: with the first row at 0 and a top of 96, the second row
        // lies at -96. Both its corners take the same value, so the wall's upper edge is level.
        b0[1] = b1[1] = a0[1] - top;
        if (record) {
            record->extraMaterial = host->FirstPoint->Material;
        }
    }
    AppendTexturedQuad(a1, b1, b0, a0, prevA->RowLength, prevB->RowLength, host, prevA->DistanceAlongRow,
                       prevB->DistanceAlongRow, curA->DistanceAlongRow, curB->DistanceAlongRow);
    // Unlike the curved path, this one leaves the record in progress where it is and does not
    // attach it; that stays with the caller.
    if (!record) {
        return;
    }
    TakeSegmentMaterials(record, host, prevA, Distance3D(curA->X, curA->Height, curA->Y, curB->X, curB->Height, curB->Y),
                         settings);
    if (record->objectKind == 60) {
        record->objectKind = 7;
    }
    if (host->Kind == ObjectKind::VistaluxImagePlane) {
        record->recordClass = kSceneClassPicturePlane;
    }
}

void BuildImportedMesh3D(PlanObject* group) {
    const DesignSettings* settings = CurrentSettings();
    if (!group || !g_App.currentDocument || (settings && settings->FoldariMode)) {
        return;
    }
    // The gate comes before anything is changed. When the 3D window is hidden and no build is
    // forced, it marks the scene stale and refuses.
    if (!SceneGateAllows(true) || !settings) {
        return;
    }
    CheckRenderTimer();
    MeshHead* head = MeshOf(group);
    if (!head || !head->FirstPart) {
        return;
    }
    // Cleared only past the gate and the mesh test, so a group skipped there keeps its request for
    // a rebuild.
    group->Needs3DRebuild = 0;
    for (MeshPart* part = head->FirstPart; part; part = part->Next) {
        SceneRecord* record = CreateSceneRecord();
        // Failing to get a record costs only this part; the loop goes on with the next.
        if (!record) {
            continue;
        }
        record->recordClass = kSceneClassOrdinary;
        record->objectKind = record->subjectKind = kSceneKindImportedMesh;
        // The names must be set before LinkSceneRecord, which indexes the record under them;
        // otherwise DropObjectSceneRecords would not find it when the group is rebuilt.
        record->sourceObject = record->ownerObject = record->subjectObject = group;
        record->sidedness = 1;
        // The record refers to the part itself, so the mesh has to outlive it.
        record->sourceData = part;
        record->colourA = record->colourB = part->Colour;
        SetRecordMaterial(record, true, &part->Material, &part->Colour, part->MaterialValues);
        SetRecordMaterial(record, false, &part->Material, &part->Colour, part->MaterialValues);
        // Flat shading: each triangle's normal for its three vertices.
        if (part->Vertices && part->Normals) {
            // Three vertices of three floats each make a triangle, and an incomplete one at the
            // end is left alone: with 7 vertices, triangles start at 0 and 3, and vertex 6 keeps
            // its normal.
            for (int32_t i = 0; i + 2 < part->VertexCount; i += 3) {
                const float* v = part->Vertices + 3 * i;
                float n[3], d;
                PlaneFromPoints(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], &n[0], &n[1], &n[2], &d);
                float largest = 0.0f;
                for (float c : n) {
                    largest = c < 0 ? (-c > largest ? -c : largest) : (c > largest ? c : largest);
                }
                // Scales the normal so that its largest component is 0.99, keeping its direction:
                // (0, -1, 0) becomes (0, -0.99, 0). Normals whose components are all below 1 in
                // size stay as they are.
                if (largest >= 1.0f) {
                    for (float& c : n) {
                        c *= 0.99f / largest;
                    }
                }
                for (int k = 0; k < 3; k++) {
                    // Overwrites the normals stored in the mesh part, not a copy.
                    part->Normals[3 * (i + k)] = n[0];
                    part->Normals[3 * (i + k) + 1] = n[1];
                    part->Normals[3 * (i + k) + 2] = n[2];
                }
            }
        }
        LinkSceneRecord(record);
    }
}
