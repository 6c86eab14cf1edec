// The wire-frame drawing of shapes and its XOR selection feedback.
#include "workshop/draw2d/wire_frame.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "core/geometry/curves.h"
#include "core/view/view_projection.h"
#include "workshop/app/workshop_state.h"
#include "workshop/edit/point_transforms.h"
#include "workshop/model/bounds.h"
#include "workshop/model/document.h"
#include "workshop/model/records.h"
#include "workshop/settings/settings_record.h"
#include "workshop/view/camera.h"

namespace workshop {

// Turns plan shapes into projected lines and draws them with GDI, both for painting and for
// feedback that a second drawing removes. A layer walk reaches DrawShape, which copies a shape's
// points through the preview, projects them once and lets DrawOutline gather rows and cross lines
// in a batch that is flushed per shape. Printing, quick redraw and the export sink are switched
// through the shared g_WireFrame state, and clipping is reported through flags in g_Camera. The
// selection band also keeps its lines, so that the same band can be replayed without projecting
// again. DrawLayers and InvertSelectionMarkersOn call SetupViewRotation before anything is
// projected; the single-shape and single-point functions do not.
WireFrameState g_WireFrame = {};

namespace {

// Keeps coordinates within the signed 16-bit range with some room to spare. A line with an end
// outside it is dropped whole, not shortened.
constexpr float kVisibleLimit = 30000.0f;
constexpr int kCrossPieces = 10;

// The limits themselves are excluded, and a NaN coordinate fails the comparisons, so it is never
// rounded to an integer for drawing.
bool Visible(float x, float y) {
    return x > -kVisibleLimit && x < kVisibleLimit && y > -kVisibleLimit && y < kVisibleLimit;
}

COLORREF ColourOf(const RGB16& c) {
    return ScreenColour(c.Red, c.Green, c.Blue);
}

bool IsFreeView(int16_t view) {
    return view == 0 || view == kViewPerspective || view == kViewOrthographic || view == kViewPerspectiveFlat;
}

// Projects the segment from (x, y, z) to (x + 10, y, z) to learn whether the point lies behind the
// eye or is cut by the eye plane; false then.
bool InFrontOfEye(float x, float y, float z) {
    float first[3] = {x, y, z};
    float second[3] = {x + 10.0f, y, z};
    // The projection's clipping results are read from these shared flags, so they are cleared
    // first; a flag left from an earlier segment would hide this point.
    g_Camera.firstEndClipped = false;
    g_Camera.secondEndClipped = false;
    ProjectSegment(first, second, g_Camera.PerspectiveView);
    return !g_Camera.firstEndClipped && !g_Camera.secondEndClipped && Visible(first[0], first[1]) &&
           Visible(second[0], second[1]);
}

// The number of pieces for one curved segment, at least 1. The `cross` default applies only
// without settings; with them both directions use curveSmoothness2D. A quick redraw halves the
// number: 8 becomes 4, 5 becomes 2, and 1 stays 1.
int CurvePieces(bool cross) {
    const DesignSettings* s = CurrentSettings();
    int pieces = cross ? kCrossPieces : 1;
    if (s) {
        pieces = s->curveSmoothness2D;
    }
    if (pieces < 1) {
        pieces = 1;
    }
    if (g_WireFrame.quickRedraw && pieces > 1) {
        pieces /= 2;
    }
    return pieces < 1 ? 1 : pieces;
}

// Evaluates the Hermite curve for each axis on its own: t = 0 gives the start point, t = 1 the end
// point, and the two tangents shape the way between.
void PlacePoint(const float* start, const float* startTangent, const float* end, const float* endTangent, float t,
                float out[3]) {
    for (int axis = 0; axis < 3; axis++) {
        float a3, a2, a1, a0;
        HermiteCoefficients(start[axis], startTangent[axis], end[axis], endTangent[axis], &a3, &a2, &a1, &a0);
        out[axis] = EvalCubic(a3, a2, a1, a0, t, t * t, t * t * t);
    }
}

// An exact comparison with zero: only tangents that were never bent make a segment straight, and
// the smallest other value sends it through the curve pieces.
bool AllZero(const float* a, const float* b) {
    for (int i = 0; i < 3; i++) {
        if (a[i] != 0.0f || b[i] != 0.0f) {
            return false;
        }
    }
    return true;
}

// The lines of one shape, gathered and drawn with one call when the shape is done: the outline
// of a large design is tens of thousands of lines, and a call for each costs more than drawing them.
class LineBatch {
  public:
    // A line between two projected points, rounded; none unless both lie within the drawable range.
    // A print multiplies the view's positions by its scales first.
    void Add(const float* a, const float* b) {
        // Both scales must be above 0, so a print whose scales are not set draws at the view's own
        // size.
        const bool scaled = g_WireFrame.isPrinting && g_WireFrame.printScaleX > 0.0f && g_WireFrame.printScaleY > 0.0f;
        const float ax = scaled ? a[0] * g_WireFrame.printScaleX : a[0];
        const float ay = scaled ? a[1] * g_WireFrame.printScaleY : a[1];
        const float bx = scaled ? b[0] * g_WireFrame.printScaleX : b[0];
        const float by = scaled ? b[1] * g_WireFrame.printScaleY : b[1];
        // Tested after scaling, because a print's scale can carry a point that is in range on the
        // screen out of range on paper.
        if (!Visible(ax, ay) || !Visible(bx, by)) {
            return;
        }
        points_.push_back(POINT{NearestInteger(ax), NearestInteger(ay)});
        points_.push_back(POINT{NearestInteger(bx), NearestInteger(by)});
    }
    // A segment of design points cut at the eye's near plane, as DrawViewLine3D draws it.
    void AddClipped(const float* a, const float* b) {
        float first[3] = {a[0], a[1], a[2]};
        float second[3] = {b[0], b[1], b[2]};
        if (ProjectViewLine(first, second)) {
            Add(first, second);
        }
    }
    void Flush(HDC dc) {
        if (points_.empty()) {
            return;
        }
        // The recording takes the rounded points exactly as they are drawn, so replaying them
        // touches the same pixels.
        if (recording_) {
            recording_->insert(recording_->end(), points_.begin(), points_.end());
        }
        DrawLinePairs(dc, points_);
        points_.clear();
    }
    // While set, the lines drawn are also appended to `lines`.
    static void Record(std::vector<POINT>* lines) { recording_ = lines; }

    // Every line is a polyline of its own, so the pixels are those of a move and a line each.
    static void DrawLinePairs(HDC dc, const std::vector<POINT>& points) {
        static std::vector<DWORD> counts;
        // Each count of 2 makes one line of two consecutive points: 6 points give the counts 2, 2,
        // 2. The list must therefore hold an even number of points. The vector is static to reuse
        // its memory from call to call.
        counts.assign(points.size() / 2, 2);
        PolyPolyline(dc, points.data(), counts.data(), static_cast<DWORD>(counts.size()));
    }

  private:
    std::vector<POINT> points_;
    // Shared by all batches and not owned: the vector given to Record must outlive the recording,
    // which ends with Record(nullptr).
    static std::vector<POINT>* recording_;
};

std::vector<POINT>* LineBatch::recording_ = nullptr;

// The last band of the transform tools as the lines it drew, with what they were drawn from.
struct RecordedBand {
    // False until a band has been recorded completely, and again whenever the lines no longer
    // stand for what is on the screen.
    bool valid;
    uint32_t mode;
    PointTransformParams preview;
    // Only compared with CurrentDocument, never followed, so it does no harm when the design is
    // gone.
    const void* document;
    int16_t drawingPlane;
    float zoom;
    float camera[8];
    std::vector<POINT> lines;
};
RecordedBand g_Band = {};

// The camera values a band depends on, in a fixed order so that two keys can be compared as bytes.
// A new camera setting that moves projected points has to be added here, or a stale band would be
// replayed.
void CameraKey(float key[8]) {
    const float values[8] = {g_Camera.ViewTilt,      g_Camera.ViewTurn,          g_Camera.PerspectiveView ? 1.0f : 0.0f,
                             g_Camera.PerspectiveFactor, g_Camera.EyeDistance,   g_Camera.RotationOrigin[0],
                             g_Camera.RotationOrigin[1], g_Camera.RotationOrigin[2]};
    std::copy(values, values + 8, key);
}

// Whether the band drawn last is the one asked for: same mode (the black pen aside, which XOR
// drawing ignores), preview, design, plane, zoom and camera.
bool SameBand(uint32_t mode, const PointTransformParams& preview, const DesignSettings* s) {
    float camera[8];
    CameraKey(camera);
    // The points, the selection and the layers' visibility are not compared. Code that changes
    // them between two bands has to call ForgetSelectionBand, or the old lines are drawn again.
    return g_Band.valid && (g_Band.mode & ~kDrawBlackPen) == (mode & ~kDrawBlackPen) &&
           std::memcmp(&g_Band.preview, &preview, sizeof preview) == 0 && g_Band.document == CurrentDocument &&
           g_Band.drawingPlane == s->drawingPlane && g_Band.zoom == s->zoom &&
           std::memcmp(g_Band.camera, camera, sizeof camera) == 0;
}

// A design point and where it shows.
struct OutlinePoint {
    float at[3];
    ShownPoint shown;
};

OutlinePoint Place(const PointProjector& projector, const float* at) {
    OutlinePoint p = {{at[0], at[1], at[2]}, projector.Show(at[0], at[1], at[2])};
    return p;
}

void AddLine(LineBatch& batch, const OutlinePoint& a, const OutlinePoint& b) {
    // With a sink set the line goes there only: nothing reaches the batch, and so nothing is drawn
    // or recorded.
    if (g_WireFrame.segmentSink) {
        // The export takes the projected ends with their depth, before any rounding to pixels.
        float first[3] = {a.at[0], a.at[1], a.at[2]};
        float second[3] = {b.at[0], b.at[1], b.at[2]};
        if (ProjectViewLine(first, second) && Visible(first[0], first[1]) && Visible(second[0], second[1])) {
            g_WireFrame.segmentSink(first, second);
        }
        return;
    }
    // With both ends in front of the eye the projections made earlier are reused. Otherwise the
    // line has to be cut in design space, so it is projected again from the unprojected points.
    if (a.shown.inFront && b.shown.inFront) {
        batch.Add(a.shown.screen, b.shown.screen);
    } else {
        batch.AddClipped(a.at, b.at);
    }
}

// One segment from A to B with the given end tangents, straight or in curve pieces.
void AddSegment(LineBatch& batch, const PointProjector& projector, const OutlinePoint& a, const float* tangentA,
                const OutlinePoint& b, const float* tangentB, bool cross) {
    // Straight segments need one line whatever the smoothness, which keeps shapes without curves
    // cheap.
    if (AllZero(tangentA, tangentB)) {
        AddLine(batch, a, b);
        return;
    }
    const int pieces = CurvePieces(cross);
    const float step = 1.0f / static_cast<float>(pieces);
    OutlinePoint previous = a;
    if (cross) {
        // The slack above 1 is for rounding: with 10 pieces, adding 0.1f ten times gives slightly
        // more than 1, and a limit of exactly 1 would lose the last piece and leave a gap before
        // B.
        for (float t = step; t <= 1.01f; t += step) {
            float point[3];
            PlacePoint(a.at, tangentA, b.at, tangentB, t, point);
            const OutlinePoint next = Place(projector, point);
            AddLine(batch, previous, next);
            previous = next;
        }
        return;
    }
    // Here t is multiplied out instead of summed, so rounding does not build up: 4 pieces give
    // 0.25, 0.5, 0.75 and 1.
    for (int i = 1; i <= pieces; i++) {
        float point[3];
        PlacePoint(a.at, tangentA, b.at, tangentB, step * static_cast<float>(i), point);
        const OutlinePoint next = Place(projector, point);
        AddLine(batch, previous, next);
        previous = next;
    }
}

// The transform tools' preview: the draw mode's preview bit and its record (none: as they are).
struct Preview {
    uint32_t mode;
    const PointTransformParams* params;
};

// A copy of the point as the preview shows it, so that the points themselves never change.
PathPoint Previewed(const PathPoint* p, const Preview& preview) {
    PathPoint copy = *p;
    ApplyPreviewTransform(&copy, preview.mode, preview.params);
    return copy;
}

// The points of one shape as the preview moves them, each projected once.
struct ShapePoints {
    std::vector<PathPoint> points;
    std::vector<OutlinePoint> shown;
};

void GatherPoints(const PlanObject* shape, const Preview& preview, const PointProjector& projector,
                  ShapePoints* out) {
    // The vectors are cleared but keep their memory, since the same ShapePoints is filled again
    // for shape after shape. Both lists stay parallel: shown[i] is the projection of points[i].
    out->points.clear();
    out->shown.clear();
    for (const PathPoint* p = shape->firstPoint; p; p = p->next) {
        out->points.push_back(Previewed(p, preview));
        const PathPoint& copy = out->points.back();
        const float at[3] = {copy.x, copy.y, copy.z};
        out->shown.push_back(Place(projector, at));
    }
}

void AddRowSegment(LineBatch& batch, const PointProjector& projector, const ShapePoints& s, size_t a, size_t b) {
    // A row end point starts no segment. This also applies to the closing segment of a closed
    // shape, whose start is the last point of the row.
    if (s.points[a].segmentKind == kRowEndPoint) {
        return;
    }
    // The segment leaves `a` along its curveB and arrives at `b` along that point's curveA, so the
    // order of the two indexes matters.
    AddSegment(batch, projector, s.shown[a], s.points[a].curveB, s.shown[b], s.points[b].curveA, false);
}

void AddCrossSegment(LineBatch& batch, const PointProjector& projector, const ShapePoints& s, size_t a, size_t b) {
    // Lines across the rows use curveC at both ends, and unlike row segments they are not stopped
    // by a row end point.
    AddSegment(batch, projector, s.shown[a], s.points[a].curveC, s.shown[b], s.points[b].curveC, true);
}

void DrawPointDisc(HDC dc, const PointProjector& projector, const float* at, int radius) {
    // The disc shows only where the short segment from the point along x shows whole.
    const ShownPoint centre = projector.Show(at[0], at[1], at[2]);
    const ShownPoint aside = projector.Show(at[0] + 10.0f, at[1], at[2]);
    if (!dc || !centre.inFront || !aside.inFront || !Visible(centre.screen[0], centre.screen[1]) ||
        !Visible(aside.screen[0], aside.screen[1])) {
        return;
    }
    // The added half turns the truncation below into rounding for positive positions: a centre at
    // 100.2 with radius 3 gives 97 and 103.
    const float cx = centre.screen[0] + 0.5f;
    const float cy = centre.screen[1] + 0.5f;
    Ellipse(dc, static_cast<int>(cx - radius), static_cast<int>(cy - radius), static_cast<int>(cx + radius),
            static_cast<int>(cy + radius));
}

void DrawPointHandles(HDC dc, const PlanObject* shape, const ShapePoints& points, const PointProjector& projector) {
    const DesignSettings* s = CurrentSettings();
    if (!s || g_WireFrame.drawingProfileUnderlay || !shape) {
        return;
    }
    const COLORREF colour = g_Workshop.useObjectColours ? ColourOf(shape->lineColour) : ColourOf(s->pointHandleColour);
    HPEN pen = CreatePen(PS_SOLID, 0, colour);
    HBRUSH brush = CreateSolidBrush(colour);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    // Stops at the first row end point, which gets no disc itself.
    for (size_t i = 0; i < points.points.size() && points.points[i].segmentKind != kRowEndPoint; i++) {
        DrawPointDisc(dc, projector, points.shown[i].at, s->pointHandles + 1);
    }
    // The old pen and brush go back first, because GDI does not delete an object that is still
    // selected into a DC.
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(pen);
    DeleteObject(brush);
}

void DrawOutline(HDC dc, const PlanObject* shape, const ShapePoints& s, const PointProjector& projector) {
    // Static to reuse its memory. It must be empty on entry: each path that adds lines ends in
    // Flush, and the early returns come before anything is added.
    static LineBatch batch;
    const size_t count = s.points.size();
    if (count == 0) {
        return;
    }
    const int rows = shape->pointRows > 1 ? shape->pointRows : 1;
    if (rows == 1) {
        // Written as i + 1 < count so that the unsigned count is never reduced below zero; a
        // single point gives no segment here.
        for (size_t i = 0; i + 1 < count; i++) {
            AddRowSegment(batch, projector, s, i, i + 1);
        }
        if (shape->closed) {
            AddRowSegment(batch, projector, s, count - 1, 0);
        }
        batch.Flush(dc);
        return;
    }
    // The points lie row after row: 12 points in 3 rows make 4 per row, and row 2, column 1 is
    // point 9. Points left over by the division are not drawn.
    const size_t perRow = count / static_cast<size_t>(rows);
    if (perRow < 1) {
        return;
    }
    auto at = [&](size_t row, size_t column) { return row * perRow + column; };
    for (size_t k = 0; k + 1 < static_cast<size_t>(rows); k++) {
        for (size_t c = 1; c < perRow; c++) {
            // Each pass draws the further row and the lines leading to it, so the first row is
            // drawn only in the first pass. An open net of 3 rows by 4 points gets 9 row segments
            // and 8 cross segments, none of them twice; under XOR a line drawn twice would vanish.
            if (k == 0) {
                AddRowSegment(batch, projector, s, at(k, c - 1), at(k, c));
            }
            AddRowSegment(batch, projector, s, at(k + 1, c - 1), at(k + 1, c));
            AddCrossSegment(batch, projector, s, at(k, c - 1), at(k + 1, c - 1));
        }
        if (shape->closed) {
            if (k == 0) {
                AddRowSegment(batch, projector, s, at(k, perRow - 1), at(k, 0));
            }
            AddRowSegment(batch, projector, s, at(k + 1, perRow - 1), at(k + 1, 0));
        }
        // The loop above draws the cross lines of every column but the last, which is added here.
        AddCrossSegment(batch, projector, s, at(k, perRow - 1), at(k + 1, perRow - 1));
    }
    batch.Flush(dc);
}

// A 7 x 7 square over the projected point: inverted, or pattern-inverted in grey when locked.
void DrawHandleMarker(HDC dc, float x, float y, float z, bool locked) {
    if (!dc || !InFrontOfEye(x, y, z)) {
        return;
    }
    // The test above worked on copies, so x, y and z are still design coordinates at this point
    // and are projected in place now.
    ProjectPoint(&x, &y, &z, true);
    if (g_Camera.PerspectiveView) {
        PerspectiveDivide(&x, &y, &z, g_Camera.EyeDistance, 0, 0, 0);
    }
    const int sx = NearestInteger(x);
    const int sy = NearestInteger(y);
    if (locked) {
        HBRUSH grey = CreateSolidBrush(RGB(128, 128, 128));
        HGDIOBJ oldBrush = SelectObject(dc, grey);
        // The square reaches three pixels to each side of the point: 97 to 103 for a point at 100.
        // Both raster operations undo themselves, so a second call at the same place removes the
        // marker.
        PatBlt(dc, sx - 3, sy - 3, 7, 7, PATINVERT);
        SelectObject(dc, oldBrush);
        DeleteObject(grey);
    } else {
        PatBlt(dc, sx - 3, sy - 3, 7, 7, DSTINVERT);
    }
}

void InvertShapeHandlesOn(HDC dc, const PlanObject* shape) {
    const float* e = shape->extent3D;
    // The first point stands for the whole shape: its lock alone decides how the handles look.
    const bool locked = shape->firstPoint && shape->firstPoint->locked;
    const int16_t view = GetCurrentViewId();
    const int oldRop = SetROP2(dc, R2_NOT);
    DrawExtentBox(dc, e);
    // The extent is stored with y before x: minimum y, x, z in 0 to 2, then maximum y, x, z in 3
    // to 5. Taking it as x, y, z would swap width and height.
    const float minX = e[1], maxX = e[4], minY = e[0], maxY = e[3], minZ = e[2], maxZ = e[5];
    const bool xFlat = NearestInteger(minX) == NearestInteger(maxX);
    const bool yFlat = NearestInteger(minY) == NearestInteger(maxY);
    const bool zFlat = NearestInteger(minZ) == NearestInteger(maxZ);
    // A box with size in all three directions gets eight corners in a free view. A 2D view or a
    // flat box gets the four corners of one side, since the others would fall on the same pixels
    // and invert them back.
    if (!xFlat && !yFlat && !zFlat && IsFreeView(view)) {
        const float corners[8][3] = {{minX, minY, minZ}, {maxX, minY, minZ}, {maxX, maxY, minZ}, {minX, maxY, minZ},
                                     {minX, minY, maxZ}, {maxX, minY, maxZ}, {maxX, maxY, maxZ}, {minX, maxY, maxZ}};
        for (const auto& c : corners) {
            DrawHandleMarker(dc, c[0], c[1], c[2], locked);
        }
    } else if (xFlat || view == kViewLeft || view == kViewRight) {
        for (float y : {minY, maxY}) {
            for (float z : {minZ, maxZ}) {
                DrawHandleMarker(dc, minX, y, z, locked);
            }
        }
    } else if (zFlat || view == kViewFront || view == kViewBack) {
        const float corners[4][2] = {{minX, minY}, {maxX, minY}, {maxX, maxY}, {minX, maxY}};
        for (const auto& c : corners) {
            DrawHandleMarker(dc, c[0], c[1], minZ, locked);
        }
    } else {
        for (float x : {minX, maxX}) {
            for (float z : {minZ, maxZ}) {
                DrawHandleMarker(dc, x, minY, z, locked);
            }
        }
    }
    SetROP2(dc, oldRop);
}

void InvertPointMarkerOn(HDC dc, const PathPoint* point) {
    const int oldRop = SetROP2(dc, R2_NOT);
    DrawHandleMarker(dc, point->x, point->y, point->z, point->locked != 0);
    SetROP2(dc, oldRop);
}

void InvertPointMarkersOf(HDC dc, const PlanObject* shape) {
    // Walks the shape's own points and then its members at any depth, so selected points inside
    // nested groups get their marker too.
    for (const PathPoint* p = shape->firstPoint; p; p = p->next) {
        if (p->selected) {
            InvertPointMarkerOn(dc, p);
        }
    }
    for (const PlanObject* member = shape->firstChild; member; member = member->next) {
        InvertPointMarkersOf(dc, member);
    }
}

void InvertShapeSelectionMarkers(HDC dc, const PlanObject* shape) {
    const DesignSettings* s = CurrentSettings();
    // Point selection and line shapes show their selected points one by one. Any other shape gets
    // a single box with handles as soon as one point in it or its members is selected.
    if ((s && s->pointSelection) || shape->kind == kShapeLine) {
        InvertPointMarkersOf(dc, shape);
    } else if (HasSelectedPointDeep(shape)) {
        InvertShapeHandlesOn(dc, shape);
    }
}


} // namespace

// A dotted box around an extent: the twelve edges in a free view of a solid box, else the one
// rectangle of its flat side (or of the side the 2D view looks at).
void DrawExtentBox(HDC dc, const float* e) {
    const int16_t view = GetCurrentViewId();
    // Flatness is judged after rounding, so an extent from 9.8 to 10.2 counts as flat: both ends
    // round to 10.
    const bool xFlat = NearestInteger(e[1]) == NearestInteger(e[4]);
    const bool yFlat = NearestInteger(e[0]) == NearestInteger(e[3]);
    const bool zFlat = NearestInteger(e[2]) == NearestInteger(e[5]);
    const float minX = e[1], maxX = e[4], minY = e[0], maxY = e[3], minZ = e[2], maxZ = e[5];
    struct Edge {
        float a[3];
        float b[3];
    };
    std::vector<Edge> edges;
    // Adds the four edges around a side; the modulo joins the last corner to the first. The
    // corners must be given in order around the side, or the edges would cross it.
    auto loop = [&](const float (*corners)[3]) {
        for (int i = 0; i < 4; i++) {
            Edge edge;
            for (int k = 0; k < 3; k++) {
                edge.a[k] = corners[i][k];
                edge.b[k] = corners[(i + 1) % 4][k];
            }
            edges.push_back(edge);
        }
    };
    if (!xFlat && !yFlat && !zFlat && IsFreeView(view)) {
        // Two loops give eight edges and the uprights below the other four. No edge may appear
        // twice, because the second drawing would erase the first.
        for (float z : {minZ, maxZ}) {
            const float corners[4][3] = {{minX, minY, z}, {maxX, minY, z}, {maxX, maxY, z}, {minX, maxY, z}};
            loop(corners);
        }
        for (float x : {minX, maxX}) {
            for (float y : {minY, maxY}) {
                edges.push_back(Edge{{x, y, minZ}, {x, y, maxZ}});
            }
        }
    } else if (yFlat || view == kViewTop || view == kViewBottom) {
        const float corners[4][3] = {{minX, minY, minZ}, {maxX, minY, minZ}, {maxX, minY, maxZ}, {minX, minY, maxZ}};
        loop(corners);
    } else if (xFlat || view == kViewLeft || view == kViewRight) {
        const float corners[4][3] = {{minX, minY, minZ}, {minX, minY, maxZ}, {minX, maxY, maxZ}, {minX, maxY, minZ}};
        loop(corners);
    } else {
        const float corners[4][3] = {{minX, minY, minZ}, {maxX, minY, minZ}, {maxX, maxY, minZ}, {minX, maxY, minZ}};
        loop(corners);
    }
    // GDI draws a dotted style only with pens of width 1 or less; a wider pen would come out
    // solid.
    HPEN pen = CreatePen(PS_DOT, 1, RGB(0, 0, 0));
    HGDIOBJ oldPen = SelectObject(dc, pen);
    // With a black pen this mode inverts what is below, so drawing the same box again restores the
    // screen. That holds only while extent and camera are unchanged in between.
    const int oldRop = SetROP2(dc, R2_NOTXORPEN);
    for (Edge& edge : edges) {
        g_Camera.firstEndClipped = false;
        g_Camera.secondEndClipped = false;
        ProjectSegment(edge.a, edge.b, g_Camera.PerspectiveView);
        MoveToEx(dc, NearestInteger(edge.a[0]), NearestInteger(edge.a[1]), nullptr);
        LineTo(dc, NearestInteger(edge.b[0]), NearestInteger(edge.b[1]));
    }
    SetROP2(dc, oldRop);
    SelectObject(dc, oldPen);
    DeleteObject(pen);
}

COLORREF ScreenColour(uint16_t red, uint16_t green, uint16_t blue) {
    // Full white becomes black, so white lines stay visible on a white ground. Only the exact
    // value is exchanged: 0xFFFE in each part still gives 254.
    if (red == 0xFFFF && green == 0xFFFF && blue == 0xFFFF) {
        return RGB(0, 0, 0);
    }
    // Dividing by 257 maps the 16-bit range evenly to bytes: 65535 gives 255 and 0x8080 gives 128.
    return RGB(red / 257, green / 257, blue / 257);
}

bool ShouldDrawShape(const PlanObject* shape, uint32_t mode) {
    if (!shape) {
        return false;
    }
    // Drawing all shapes takes precedence over drawing the selected ones. With neither bit set no
    // shape qualifies, though DrawShape skips this test in a quick redraw.
    if (mode & kDrawAllShapes) {
        return true;
    }
    return (mode & kDrawSelectedOnly) && HasSelectedPointDeep(shape);
}

// Replaces both points by their projections, also when it returns false, so callers pass copies if
// they still need the design points. With just one end clipped the result is true and the cut
// segment is used.
bool ProjectViewLine(float first[3], float second[3]) {
    g_Camera.firstEndClipped = false;
    g_Camera.secondEndClipped = false;
    ProjectSegment(first, second, g_Camera.PerspectiveView);
    // A segment wholly behind the eye vanishes rather than being drawn turned inside out.
    return !(g_Camera.firstEndClipped && g_Camera.secondEndClipped);
}

void DrawViewLine3D(HDC dc, float x1, float y1, float z1, float x2, float y2, float z2, bool scaled) {
    if (!dc) {
        return;
    }
    // The print scale is applied to the design coordinates before projecting, whereas LineBatch
    // scales the positions already projected.
    if (scaled) {
        x1 = ScaleFloatByPrintScale(x1);
        y1 = ScaleFloatByPrintScale(y1);
        z1 = ScaleFloatByPrintScale(z1);
        x2 = ScaleFloatByPrintScale(x2);
        y2 = ScaleFloatByPrintScale(y2);
        z2 = ScaleFloatByPrintScale(z2);
    }
    float first[3] = {x1, y1, z1};
    float second[3] = {x2, y2, z2};
    if (!ProjectViewLine(first, second)) {
        return;
    }
    if (!Visible(first[0], first[1]) || !Visible(second[0], second[1])) {
        return;
    }
    MoveToEx(dc, NearestInteger(first[0]), NearestInteger(first[1]), nullptr);
    LineTo(dc, NearestInteger(second[0]), NearestInteger(second[1]));
}

void DrawShape(HDC dc, PlanObject* shape, const RECT* clip, uint32_t mode, const PointTransformParams* preview) {
    const DesignSettings* s = CurrentSettings();
    if (!dc || !s || !shape) {
        return;
    }
    const bool quick = g_WireFrame.quickRedraw;
    // A print or a quick redraw leaves the drawing mode of `dc` as the caller set it; otherwise it
    // is set to plain copying here and restored after the shape.
    const bool keepsRop = g_WireFrame.isPrinting || quick;
    const int oldRop = keepsRop ? 0 : SetROP2(dc, R2_COPYPEN);
    if (quick || ShouldDrawShape(shape, mode)) {
        HDC target = g_WireFrame.isPrinting && g_WireFrame.printDC ? g_WireFrame.printDC : dc;
        HPEN pen = nullptr;
        // The order of these cases is the precedence: XOR comes before the black pen, and both
        // before the quick redraw, which creates no pen and draws with the one already selected in
        // the DC. Colours from the shape or the settings come last.
        if (mode & kDrawXor) {
            SetROP2(target, R2_NOTXORPEN);
            pen = CreatePen(PS_SOLID, 0, RGB(0, 0, 0));
        } else if (mode & kDrawBlackPen) {
            pen = CreatePen(PS_SOLID, 0, RGB(0, 0, 0));
        } else if (quick) {
            pen = nullptr;
        } else if (g_WireFrame.isPrinting) {
            pen = CreatePen(PS_SOLID, 0, RGB(0, 0, 0));
        } else if (g_WireFrame.drawingProfileUnderlay) {
            pen = CreatePen(PS_SOLID, 0, ColourOf(s->profileObjectColour));
        } else if (g_Workshop.useObjectColours) {
            pen = CreatePen(PS_SOLID, 0, ColourOf(shape->lineColour));
        } else {
            pen = CreatePen(PS_SOLID, 0, ColourOf(s->wireframeColour));
        }
        HGDIOBJ oldPen = pen ? SelectObject(target, pen) : nullptr;
        SetBkMode(target, TRANSPARENT);
        // One static buffer serves all shapes. The members are drawn only after this shape is
        // finished with it, so the recursion below may overwrite it.
        static ShapePoints points;
        const PointProjector projector;
        GatherPoints(shape, Preview{mode, preview}, projector, &points);
        if (s->pointSelection && s->pointHandles > 0 && !(mode & kDrawWithoutPointHandles)) {
            DrawPointHandles(target, shape, points, projector);
        }
        DrawOutline(target, shape, points, projector);
        if (pen) {
            SelectObject(target, oldPen);
            DeleteObject(pen);
        }
    }
    if (!keepsRop) {
        SetROP2(dc, oldRop);
    }
    // Members are visited even when the shape itself was not drawn, and each is tested against the
    // mode on its own.
    for (PlanObject* member = shape->firstChild; member; member = member->next) {
        DrawShape(dc, member, clip, mode, preview);
    }
}

void DrawLayer(HDC dc, Layer* layer, const RECT* clip, uint32_t mode, const PointTransformParams* preview) {
    if (!CurrentSettings() || !layer || !layer->visible) {
        return;
    }
    for (PlanObject* shape = layer->firstShape; shape; shape = shape->next) {
        DrawShape(dc, shape, clip, mode, preview);
    }
}

void DrawLayers(HDC dc, Layer* first, const RECT* clip, uint32_t mode, const PointTransformParams* preview) {
    // Done once, before any shape is projected. Code calling DrawLayer or DrawShape directly has
    // to see to the view rotation itself.
    SetupViewRotation();
    for (Layer* layer = first; layer; layer = layer->next) {
        DrawLayer(dc, layer, clip, mode, preview);
    }
}

void DrawSelectionBandLayers(HDC dc, Layer* first, uint32_t mode, const PointTransformParams& preview) {
    const DesignSettings* s = CurrentSettings();
    if (!dc || !s) {
        return;
    }
    // Only a band of black lines is kept: the point discs have colours of their own.
    const bool discs = s->pointSelection && s->pointHandles > 0 && !(mode & kDrawWithoutPointHandles);
    // These drawings cannot be replayed as plain black XOR lines. The kept band is dropped as
    // well, so that a later call does not take it for the last one drawn.
    if (discs || !(mode & kDrawXor) || g_WireFrame.quickRedraw || g_WireFrame.isPrinting) {
        g_Band.valid = false;
        DrawLayers(dc, first, nullptr, mode, &preview);
        return;
    }
    // A band is usually drawn twice, to show it and to take it away. The second time its kept
    // lines are replayed under the same XOR mode, which restores the pixels exactly and saves
    // walking and projecting the shapes.
    if (SameBand(mode, preview, s)) {
        HPEN pen = CreatePen(PS_SOLID, 0, RGB(0, 0, 0));
        HGDIOBJ oldPen = SelectObject(dc, pen);
        const int oldRop = SetROP2(dc, R2_NOTXORPEN);
        LineBatch::DrawLinePairs(dc, g_Band.lines);
        SetROP2(dc, oldRop);
        SelectObject(dc, oldPen);
        DeleteObject(pen);
        return;
    }
    // Marked invalid while it is rebuilt and valid only after the lines and all values compared by
    // SameBand are stored.
    g_Band.valid = false;
    g_Band.lines.clear();
    LineBatch::Record(&g_Band.lines);
    DrawLayers(dc, first, nullptr, mode, &preview);
    // Recording must end here, or the lines of later, unrelated drawing would be appended to the
    // band.
    LineBatch::Record(nullptr);
    g_Band.mode = mode;
    g_Band.preview = preview;
    g_Band.document = CurrentDocument;
    g_Band.drawingPlane = s->drawingPlane;
    g_Band.zoom = s->zoom;
    CameraKey(g_Band.camera);
    g_Band.valid = true;
}

void ForgetSelectionBand() {
    g_Band.valid = false;
    g_Band.lines.clear();
}

// Works as a switch: a second call removes the markers, provided selection, layer visibility and
// camera are the same as in the first. Change any of these only between the removing and the next
// showing call, or stray markers stay behind.
void InvertSelectionMarkersOn(HDC dc, Layer* first, bool enable) {
    if (!dc || !enable) {
        return;
    }
    SetupViewRotation();
    for (Layer* layer = first; layer; layer = layer->next) {
        if (!layer->visible) {
            continue;
        }
        for (const PlanObject* shape = layer->firstShape; shape; shape = shape->next) {
            InvertShapeSelectionMarkers(dc, shape);
        }
    }
}

void InvertSelectionMarkers(Layer* first, bool enable) {
    SurfaceDC dc;
    InvertSelectionMarkersOn(dc.get(), first, enable);
}

// Toggles the marker whether or not the point is selected; the caller keeps count of what is
// shown.
void InvertPointMarker(const PathPoint* point) {
    SurfaceDC dc;
    if (dc.get() && point) {
        InvertPointMarkerOn(dc.get(), point);
    }
}

void InvertShapeHandles(const PlanObject* shape) {
    SurfaceDC dc;
    if (dc.get() && shape) {
        InvertShapeHandlesOn(dc.get(), shape);
    }
}

BOOL InvalidateDesignView() {
    // Marks the whole surface for repainting with its background erased. The painting itself
    // follows with a later WM_PAINT, so nothing has been redrawn when this returns.
    return CurrentSurface ? InvalidateRect(CurrentSurface, nullptr, TRUE) : 0;
}

int16_t GetOutlinePenWidth(const PlanObject*, bool) {
    return 1;
}

} // namespace workshop
