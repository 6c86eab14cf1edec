// The terrain grid built from contours by averaging, at every grid point, the heights of the
// nearest contours met along lines through it; slope objects lend temporary contours and building
// pads flatten the ground inside them.
#include "building/site/terrain_build.h"

#include <windows.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "building/site/lot_line_clipping.h"
#include "building/site/slope_contours.h"
#include "building/site/terrain_outlines.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/base/memory.h"
#include "core/geometry/curves.h"
#include "core/geometry/extents.h"
#include "core/geometry/plane_geometry.h"
#include "core/geometry/point_in_polygon.h"
#include "core/geometry/scene_vertices.h"
#include "core/geometry/segment_crossing.h"
#include "core/ids/object_kinds.h"
#include "core/ids/object_subkinds.h"
#include "core/needs/needs_library_shell.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "core/win32/message_box.h"
#include "io/terrain_grid.h"

namespace {

constexpr float kDegreesToRadians = 0.017453292f;
// A pad whose slope value is above this keeps its sides sharp.
constexpr float kSharpSlopesLimit = 22.0f;

bool IsPad(const PlanObject* obj) {
    return obj->Kind == ObjectKind::Topography && obj->Subkind == kSubkindBuildingPad;
}

// One contour as the rays see it: its chords (curved spans sampled) and their box.
struct ContourChords {
    // Entries 1 and 4 hold the x range and 2 and 5 the z range; 0 and 3 are unused and stay 0.
    float box[6];
    float elevation;
    std::vector<float> points; // (x, z) pairs; chord k runs from pair k to pair k + 1
};

// The very first point is stored once and each later span adds just what follows its start, so
// neighbouring spans share a point and the chords join up.
void AddSpan(ContourChords* c, const PathPoint* p, const PathPoint* q, float sampleStep) {
    if (c->points.empty()) {
        c->points.push_back(p->X);
        c->points.push_back(p->Y);
    }
    // The step must be positive or the sampling loop would never end; with any other step a curve
    // is taken as one straight chord.
    if (!IsStraightSpan(p, q) && sampleStep > 0.0f) {
        float ax3, ax2, ax1, ax0, az3, az2, az1, az0;
        HermiteCoefficients(p->X, p->ControlB[kAxisX], q->X, q->ControlA[kAxisX], &ax3, &ax2, &ax1, &ax0);
        HermiteCoefficients(p->Y, p->ControlB[kAxisY], q->Y, q->ControlA[kAxisY], &az3, &az2, &az1, &az0);
        // The samples start at the span's own first point, which is already the last one kept.
        for (float t = sampleStep; t <= 1.01f; t += sampleStep) {
            // A step of 0.25 samples t = 0.25, 0.5, 0.75 and 1, giving four chords. The loop limit
            // of 1.01 still admits the end point when the summed steps land slightly above 1.
            const float t2 = t * t, t3 = t2 * t;
            c->points.push_back(EvalCubic(ax3, ax2, ax1, ax0, t, t2, t3));
            c->points.push_back(EvalCubic(az3, az2, az1, az0, t, t2, t3));
        }
        return;
    }
    c->points.push_back(q->X);
    c->points.push_back(q->Y);
}

void GatherContour(std::vector<ContourChords>* out, const PlanObject* obj, float sampleStep) {
    // Pads with sharp sides are left out, so the ground around them does not slope toward them;
    // ApplyBuildingPads alone gives them their height. Other pads act as contours here and are
    // flattened there as well.
    if (obj->Kind != ObjectKind::Topography || (IsPad(obj) && PadHasSharpSlopes(obj)) || !obj->FirstPoint) {
        return;
    }
    ContourChords c{};
    c.elevation = obj->Elevation;
    const PathPoint* p = obj->FirstPoint;
    // p is declared outside the loop because it must end on the last point, where the closing span
    // starts.
    for (; p->Next; p = p->Next) {
        AddSpan(&c, p, p->Next, sampleStep);
    }
    if (obj->Closed && p != obj->FirstPoint) {
        AddSpan(&c, p, obj->FirstPoint, sampleStep);
    }
    // Fewer than four numbers is a single point, which has no chord to cross.
    if (c.points.size() < 4) {
        return;
    }
    c.box[1] = c.box[4] = c.points[0];
    c.box[2] = c.box[5] = c.points[1];
    for (size_t i = 2; i < c.points.size(); i += 2) {
        c.box[1] = std::fmin(c.box[1], c.points[i]);
        c.box[4] = std::fmax(c.box[4], c.points[i]);
        c.box[2] = std::fmin(c.box[2], c.points[i + 1]);
        c.box[5] = std::fmax(c.box[5], c.points[i + 1]);
    }
    // The margin gives a contour running exactly along an axis a box with some width, so the
    // overlap test does not depend on touching edges.
    c.box[1] -= 1.0f, c.box[2] -= 1.0f, c.box[4] += 1.0f, c.box[5] += 1.0f;
    out->push_back(std::move(c));
}

// The contours of every floor in chords, gathered once per pass: every grid point casts its rays
// against the same set, and sampling the curves anew for each ray would only repeat the work.
std::vector<ContourChords>* g_passContours = nullptr;

void GatherContours(std::vector<ContourChords>* out, float sampleStep) {
    const Document* doc = g_App.currentDocument;
    for (Layer* layer = doc ? doc->firstLayer : nullptr; layer; layer = layer->Next) {
        for (const PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
            GatherContour(out, obj, sampleStep);
        }
    }
}

bool NearestCrossing(const std::vector<ContourChords>& contours, const float* start, const float* end,
                     const float* rayBox, float* distance, float* elevation) {
    // Doubles as the limit of the search: a crossing 32000 or more plan units away is not counted.
    float best = 32000.0f;
    bool found = false;
    for (const ContourChords& c : contours) {
        // A cheap rejection that spares the chord tests for contours whose box the ray's box does
        // not meet.
        if (!RangesOverlap2D(c.box, rayBox)) {
            continue;
        }
        const size_t n = c.points.size() / 2;
        // Written as k + 1 < n because n is unsigned: n - 1 would wrap round to a huge number for
        // an empty contour.
        for (size_t k = 0; k + 1 < n; k++) {
            float at[2];
            if (!SegmentsCross(start, end, &c.points[2 * k], &c.points[2 * k + 2], at)) {
                continue;
            }
            const float d = Distance2D(start[0], start[1], at[0], at[1]);
            // The strict comparison lets the contour gathered first win when two are equally near.
            if (d < best) {
                best = d;
                *elevation = c.elevation;
                found = true;
            }
        }
    }
    *distance = best;
    return found;
}

void SetAllHeights(float height) {
    Document* doc = g_App.currentDocument;
    // The grid size counts patches, so there is one more node than patches each way: 10 by 20
    // patches have 11 * 21 = 231 nodes.
    const int64_t nodes = ((int64_t)g_App.terrainGridSize[0] + 1) * ((int64_t)g_App.terrainGridSize[1] + 1);
    for (int64_t i = 0; doc->terrainGrid && i < nodes; i++) {
        doc->terrainGrid[i] = height;
    }
}

// The build-time report Lot Properties can ask for.
void ReportBuildTime(DWORD milliseconds) {
    // Above 60 seconds the time is given in decimal minutes: 90000 ms reads 1.50, not 1:30.
    const float seconds = milliseconds / 1000.0f;
    char text[128];
    if (seconds > 60.0f) {
        snprintf(text, sizeof text, "%0.2f%s", seconds / 60.0f, GetLocalizedString(" Minutes To Render"));
    } else {
        snprintf(text, sizeof text, "%0.2f%s", seconds, GetLocalizedString(" Seconds To Render"));
    }
    if (g_TerrainBuild.showBuildTime) {
        ShowMessageBox(FrameWindow(), text, GetLocalizedString("Build Time"), MB_OK | MB_TASKMODAL);
    }
}

} // namespace

TerrainBuildState g_TerrainBuild = {};

// The limit itself still counts as sloped; a null pad counts as not sharp.
bool PadHasSharpSlopes(const PlanObject* pad) {
    return pad && pad->Params[kPadSlopeParam] > kSharpSlopesLimit;
}

// During a grid pass the shared chords are used and sampleStep is ignored, since they are already
// sampled; outside one, the contours are gathered anew for this call. Without a crossing the
// distance is still written, as 32000, but the elevation keeps the caller's value.
bool FindNearestContourCrossing(const float* start, const float* end, const float* rayBox, float* distance,
                                float* elevation, float sampleStep) {
    float d = 32000.0f, h = 0.0f;
    bool found;
    if (g_passContours) {
        found = NearestCrossing(*g_passContours, start, end, rayBox, &d, &h);
    } else {
        std::vector<ContourChords> contours;
        GatherContours(&contours, sampleStep);
        found = NearestCrossing(contours, start, end, rayBox, &d, &h);
    }
    if (distance) {
        *distance = d;
    }
    if (found && elevation) {
        *elevation = h;
    }
    return found;
}

float InterpolateTerrainHeight(float x, float z, float rayLength, float sampleStep) {
    const DesignSettings* s = CurrentDesignSettings();
    if (!s) {
        return kNoTerrainHeight;
    }
    // A higher ContourScale means finer directions: 8 gives 2.5 degrees and 72 lines through the
    // point, 2 gives 8.5 degrees. From 10.5 up the step would be zero or negative and the loop
    // could not end, hence the check.
    const float angleStep = 10.5f - s->ContourScale;
    if (!(angleStep > 0.0f)) {
        return kNoTerrainHeight;
    }
    float sum = 0.0f;
    int32_t count = 0;
    const float start[2] = {x, z};
    // Half a turn is enough because both directions of each line are searched.
    for (float a = 0.0f; a < 180.0f; a += angleStep) {
        float dx, dz;
        PolarOffset(a * kDegreesToRadians, rayLength, &dx, &dz);
        const float end1[2] = {x + dx, z + dz};
        const float end2[2] = {x - dx, z - dz};
        const float box1[6] = {0.0f, std::fmin(x, end1[0]), std::fmin(z, end1[1]),
                               0.0f, std::fmax(x, end1[0]), std::fmax(z, end1[1])};
        const float box2[6] = {0.0f, std::fmin(x, end2[0]), std::fmin(z, end2[1]),
                               0.0f, std::fmax(x, end2[0]), std::fmax(z, end2[1])};
        float d1, h1 = 0.0f, d2, h2 = 0.0f;
        const bool hit1 = FindNearestContourCrossing(start, end1, box1, &d1, &h1, sampleStep);
        const bool hit2 = FindNearestContourCrossing(start, end2, box2, &d2, &h2, sampleStep);
        if (hit1 && hit2) {
            float both = d1 + d2;
            // Both contours lie at the point itself, which would make the weights 0 / 0; equal
            // distances give the plain mean of the two heights.
            if (both == 0.0f) {
                both = 2.0f, d1 = d2 = 1.0f;
            }
            // Linear interpolation between the two contours, the nearer weighing more: height 0 at
            // distance 10 and height 100 at distance 30 give 0.75 * 0 + 0.25 * 100 = 25.
            sum += (1.0f - d1 / both) * h1 + (1.0f - d2 / both) * h2;
            count++;
        } else if (hit1) {
            // With a contour on one side only there is no slope to follow, so its height is
            // carried level to the point.
            sum += h1, count++;
        } else if (hit2) {
            sum += h2, count++;
        }
    }
    // Lines that met nothing do not enter the mean. With no hit at all, the special value tells
    // the caller to leave the grid point alone.
    return count ? sum / count : kNoTerrainHeight;
}

void ShowTerrainProgress() {
    if (!g_App.currentDocument) {
        return;
    }
    // Keeps the percentage from dividing by zero when no total has been set.
    const int32_t all = g_TerrainBuild.pointsAll > 0 ? g_TerrainBuild.pointsAll : 1;
    // The product is formed in 64 bits, since a point count times 100 passes the 32-bit range
    // above about 21 million points.
    const int32_t before = (int32_t)((int64_t)g_TerrainBuild.pointsDone * 100 / all);
    g_TerrainBuild.pointsDone++;
    const int32_t percent = (int32_t)((int64_t)g_TerrainBuild.pointsDone * 100 / all);
    // The text only changes with the percentage; writing it for every point would cost more than
    // the point itself on a coarse grid.
    if (percent == before && g_TerrainBuild.pointsDone > 1) {
        return;
    }
    char text[256];
    // A translated text must keep the %d and the doubled percent sign, because it serves as the
    // format string.
    snprintf(text, sizeof text,
             GetLocalizedString("Generating Topography...Press 'ESC' key to interrupt. %d%% Completed"), percent);
    ClearStatusBar();
    SetStatusText(text);
}

void DeleteTopographySubkind25Objects() {
    Document* doc = g_App.currentDocument;
    for (Layer* layer = doc ? doc->firstLayer : nullptr; layer; layer = layer->Next) {
        PlanObject* obj = layer->FirstObject;
        while (obj) {
            // The successor is read first, because obj may be freed before the loop moves on.
            PlanObject* next = obj->Next;
            if (obj->Kind == ObjectKind::Topography && obj->Subkind == kSubkindTemporaryContour) {
                FreePlanObject(obj);
            }
            obj = next;
        }
    }
}

// Must run after the interpolation, whose heights it overwrites inside each pad. Where pads
// overlap, the later one in floor and object order wins.
void ApplyBuildingPads() {
    Document* doc = g_App.currentDocument;
    DesignSettings* s = CurrentDesignSettings();
    if (!s || !doc->terrainGrid) {
        return;
    }
    const int32_t rows = g_App.terrainGridSize[0], columns = g_App.terrainGridSize[1];
    const float spacing = s->TerrainPatchSize;
    for (Layer* layer = doc->firstLayer; layer; layer = layer->Next) {
        for (const PlanObject* pad = layer->FirstObject; pad; pad = pad->Next) {
            if (!IsPad(pad) || !pad->FirstPoint) {
                continue;
            }
            // Passed by address: the ring and the loops below use the count as the call leaves it,
            // which need not be the pad's own number of points.
            int32_t count = pad->PointCount;
            SceneVertex* vertices = PointListToVertices(pad->FirstPoint, &count);
            if (!vertices) {
                continue;
            }
            std::vector<float> ring(2 * (size_t)count);
            float minX = 32000.0f, maxX = -32000.0f, minZ = 32000.0f, maxZ = -32000.0f;
            for (int32_t i = 0; i < count; i++) {
                ring[2 * i] = vertices[i].x, ring[2 * i + 1] = vertices[i].z;
                minX = std::fmin(minX, vertices[i].x), maxX = std::fmax(maxX, vertices[i].x);
                minZ = std::fmin(minZ, vertices[i].z), maxZ = std::fmax(maxZ, vertices[i].z);
            }
            // The corners are already copied into ring, so the vertex record can go before the
            // grid is walked.
            FreeRecord(vertices);
            const float height = PlanUnitsToDisplay(pad->Elevation, s, false);
            for (int32_t row = 0; row <= rows; row++) {
                const float z = s->BoundsMinZ + row * spacing;
                // Whole rows outside the pad's box are skipped, and the column test below does the
                // same in x before the costlier polygon test.
                if (z < minZ || z > maxZ) {
                    continue;
                }
                for (int32_t column = 0; column <= columns; column++) {
                    const float point[2] = {s->BoundsMinX + column * spacing, z};
                    if (point[0] >= minX && point[0] <= maxX && PointInPolygon(point, ring.data(), count)) {
                        // Rows are stored one after another with columns + 1 nodes each: with 4
                        // columns, row 2, column 3 is entry 2 * 5 + 3 = 13.
                        doc->terrainGrid[(int64_t)row * (columns + 1) + column] = height;
                    }
                }
            }
        }
    }
}

void BuildTerrainGrid() {
    Document* doc = g_App.currentDocument;
    DesignSettings* s = CurrentDesignSettings();
    if (!s || !doc->terrainGrid) {
        return;
    }
    const DWORD started = GetTickCount();
    const int32_t rows = g_App.terrainGridSize[0], columns = g_App.terrainGridSize[1];
    g_TerrainBuild.pointsDone = 0;
    g_TerrainBuild.pointsAll = (rows + 1) * (columns + 1);
    // Limits curve sampling to between 2 and 8 chords a span, so sampleStep runs from 0.5 down to
    // 0.125. The direction step in InterpolateTerrainHeight uses the unlimited ContourScale.
    const float quality = std::fmin(std::fmax(s->ContourScale, 2.0f), 8.0f);
    const float sampleStep = 1.0f / quality;

    // Starts inside out so that the first extent replaces it; the terrain bounds are then merged
    // in, so the box covers every grid point even where nothing is drawn.
    float box[6] = {32000.0f, 32000.0f, 32000.0f, -32000.0f, -32000.0f, -32000.0f};
    ExtendExtentsByFloors(doc->firstLayer, 0, box, 0);
    box[1] = std::fmin(box[1], s->BoundsMinX), box[4] = std::fmax(box[4], s->BoundsMaxX);
    box[2] = std::fmin(box[2], s->BoundsMinZ), box[5] = std::fmax(box[5], s->BoundsMaxZ);
    // Twice the diagonal takes a ray from any grid point past the far side of the box: 300 by 400
    // gives a diagonal of 500 and rays of 1000.
    const float rayLength = 2.0f * Distance2D(box[1], box[2], box[4], box[5]);

    // The temporary contours must exist before the chords are gathered, or the slope objects would
    // have no effect on the grid.
    AddSlopeContours();
    std::vector<ContourChords> contours;
    GatherContours(&contours, sampleStep);
    // Points at a local vector, so it has to be cleared before this function returns on either
    // path.
    g_passContours = &contours;
    const float spacing = s->TerrainPatchSize;
    bool cancelled = false;
    for (int32_t row = 0; row <= rows && !cancelled; row++) {
        for (int32_t column = 0; column <= columns; column++) {
            const float h = InterpolateTerrainHeight(s->BoundsMinX + column * spacing, s->BoundsMinZ + row * spacing,
                                                     rayLength, sampleStep);
            // A point that no ray could give a height keeps the value it had before this pass.
            if (h != kNoTerrainHeight) {
                doc->terrainGrid[(int64_t)row * (columns + 1) + column] = PlanUnitsToDisplay(h, s, false);
            }
            ShowTerrainProgress();
            // Escape is polled after each point, unless suspended. The break leaves the row, and
            // the flag in the outer condition stops the remaining rows.
            if (!g_TerrainBuild.escapeSuspended && CheckEscapePressed()) {
                cancelled = true;
                break;
            }
        }
    }
    g_passContours = nullptr;
    if (cancelled) {
        // What was interpolated so far is dropped: a half-built terrain would look finished.
        g_App.escapeAbort = 1;
        // BuildTerrain cleared this flag before starting; setting it again marks the terrain as
        // still to be built.
        s->TopographyChanged = 1;
        FlushKeyMessages();
        SetAllHeights(0.0f);
        ClearStatusBar();
        RedrawDesignViews();
        // The temporary contours are real objects on the floors, so the cancelled path has to
        // remove them just as the finished one does.
        DeleteTopographySubkind25Objects();
        AllocTerrainGrid();
        return;
    }
    DeleteTopographySubkind25Objects();
    // Unsigned subtraction gives the right duration even if the tick counter wraps during the
    // build.
    ReportBuildTime(GetTickCount() - started);
    ClearStatusBar();
    if (!s->AutoGenerateTerrain) {
        RedrawDesignViews();
    }
}

void BuildTerrain() {
    Document* doc = g_App.currentDocument;
    DesignSettings* s = CurrentDesignSettings();
    if (!s || g_App.terrainGridSize[0] <= 0 || g_App.terrainGridSize[1] <= 0) {
        return;
    }
    // Cleared before the work starts, so that a cancelled build can set it again.
    s->TopographyChanged = 0;
    if (!doc->terrainGrid) {
        AllocTerrainGrid();
        if (!doc->terrainGrid) {
            return;
        }
    } else {
        SetAllHeights(0.0f);
    }
    bool any = false, flat = true;
    float elevation = 0.0f;
    for (Layer* layer = doc->firstLayer; layer; layer = layer->Next) {
        for (const PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
            if (obj->Kind == ObjectKind::Topography) {
                // Each elevation is compared exactly with the first one found, pads included; a
                // single different height calls for the full interpolation.
                if (any && obj->Elevation != elevation) {
                    flat = false;
                }
                if (!any) {
                    elevation = obj->Elevation;
                }
                any = true;
            } else if (obj->Kind == ObjectKind::SlopeLot || obj->Kind == ObjectKind::SlopeSection) {
                // A slope makes the ground uneven by itself, even when no contour is drawn.
                any = true, flat = false;
            }
        }
    }
    if (!any) {
        return;
    }
    // With one common height each ray that hits would return that same value, so the grid is
    // filled directly. Pads need no pass of their own, as they share the height.
    if (flat) {
        SetAllHeights(PlanUnitsToDisplay(elevation, s, false));
        return;
    }
    BuildTerrainGrid();
    ApplyBuildingPads();
}
