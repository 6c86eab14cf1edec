// Placing the picture of a scaling run and generating its panel.
#include "scaler/image_object.h"

#include <cmath>

#include "core/base/memory.h"
#include "core/geometry/angles.h"
#include "core/geometry/plane_geometry.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "core/view/plan_zoom.h"
#include "core/view/view_projection.h"
#include "scaler/document.h"
#include "scaler/list_links.h"
#include "scaler/plan_objects.h"
#include "scaler/scaler_state.h"
#include "scaler/scene_lists.h"

namespace scaler {

namespace {

// Places a picture as a two-point line in plan space and builds from it an upright four-point
// panel that carries the texture. The shared g_View ties the steps together: the projection setup
// writes the angles and the working plane, and the window-to-plan conversion reads them, so the
// view has to be set before a picture is placed. Placement gives the picture its points, height
// and texture id, and panel generation comes last because it reads all three. The panel hangs on
// the picture's extra field instead of being added to the floor.
constexpr float kPictureHalfWidth = 720.0f;   // plan units either side of the placing point
constexpr float kPictureHeight = 360.0f;      // before conversion to display units
constexpr RGB16 kBlack = {0, 0, 0};
constexpr RGB16 kWhite = {0xFFFF, 0xFFFF, 0xFFFF};

// A point of the panel with the first point's materials.
PathPoint* PanelPoint(const PathPoint* source, float heightDrop, float startOffset, float repeatLength) {
    PathPoint* point = CreateOutlineSegment(1, 1, 0, source->curveA, source->x, source->height - heightDrop,
                                            source->y, source->curveB, nullptr, nullptr);
    if (!point) {
        return nullptr;
    }
    // Materials, colours and scales come from the source point handed in, so the upper and lower
    // panel points made from one picture point match.
    point->materialRefs[0] = source->materialRefs[0];
    point->materialRefs[1] = source->materialRefs[1];
    point->sideColourA = source->sideColourA;
    point->sideColourB = source->sideColourB;
    for (int i = 0; i < 4; i++) {
        point->pointScales[i] = source->pointScales[i];
    }
    // Despite their names these two hold lengths, not factors: where the texture starts at this
    // point and the length over which it repeats.
    point->textureScaleU = startOffset;
    point->textureScaleV = repeatLength;
    return point;
}

} // namespace

void SetTopViewProjection() {
    ViewState& v = g_View;
    v.firstAngle = 90.0f;
    v.secondAngle = 0.0f;
    v.projectionScale = 1.0f;
    v.viewPlane = 0;
    v.perspective = 0;
    const float cosFirst = std::cos(v.firstAngle * kRadiansPerDegreeF);
    const float sinFirst = std::sin(v.firstAngle * kRadiansPerDegreeF);
    const float cosSecond = std::cos(v.secondAngle * kRadiansPerDegreeF);
    const float sinSecond = std::sin(v.secondAngle * kRadiansPerDegreeF);
    // The ground plane through the eye's own origin, so that the pan alone places what is picked.
    float points[3][3] = {{-100.0f, 0.0f, -100.0f}, {100.0f, 0.0f, -100.0f}, {100.0f, 0.0f, 100.0f}};
    // The three points are turned into view space with the angles just set, because the window
    // conversion solves the plane there, before it turns the result back to plan space. The
    // offsets are 0 to keep the pan out of the plane; the inverse step adds it later.
    for (auto& p : points) {
        WorldToView(&p[0], &p[1], &p[2], cosFirst, sinFirst, cosSecond, sinSecond, 0.0f, 0.0f, 0.0f);
    }
    PlaneFromPoints(points[0][0], points[0][1], points[0][2], points[1][0], points[1][1], points[1][2], points[2][0],
                    points[2][1], points[2][2], &v.workingPlane[0], &v.workingPlane[1], &v.workingPlane[2],
                    &v.workingPlane[3]);
}

void SnapCursorToPlan(int windowX, int windowY, float* x, float* height, float* y, uint8_t, void*, uint8_t convert) {
    if (!g_View.document || !x || !height || !y) {
        return;
    }
    if (CurrentSettings()) {
        // The window point serves as the first two view coordinates and the working plane supplies
        // the third, the depth.
        const ViewState& v = g_View;
        *x = (float)windowX;
        *height = (float)windowY;
        *y = PlaneSolveZ(*x, *height, v.workingPlane[0], v.workingPlane[1], v.workingPlane[2], v.workingPlane[3]);
        // Perspective has to be undone while the point is still in view space, so this comes
        // before the inverse rotation.
        if (v.perspective) {
            PerspectiveScale(x, height, y, v.eyeDistance, 0.0f, 0.0f, 0.0f);
        }
        // The older view turns about its first angle first: 90 degrees looks straight down.
        ViewToWorld(x, height, y, std::cos(v.firstAngle * kRadiansPerDegreeF),
                    std::sin(v.firstAngle * kRadiansPerDegreeF), std::cos(v.secondAngle * kRadiansPerDegreeF),
                    std::sin(v.secondAngle * kRadiansPerDegreeF), v.panX, v.depthPan, v.panY);
    }
    // This step also runs without settings; the values the caller passed in are then what gets
    // unscaled.
    if (convert) {
        *x = UnscaleFloatByPrintScale(*x);
        *height = UnscaleFloatByPrintScale(*height);
        *y = UnscaleFloatByPrintScale(*y);
    }
}

PlanObject* CreateImageObject() {
    Document* document = g_View.document;
    const DesignSettings* settings = CurrentSettings();
    if (!document || !settings || !document->currentFloor) {
        return nullptr;
    }
    float x = 0.0f, height = 0.0f, y = 0.0f;
    SnapCursorToPlan(0, 0, &x, &height, &y, 0, nullptr, 1);
    // Both y values are equal, so the bounds are a flat line: x = 100 gives -620 to 820, a width
    // of 1440.
    const float bounds[4] = {x - kPictureHalfWidth, y, x + kPictureHalfWidth, y};
    PlanObject* picture = CreatePlanObjectOld(Kind::VistaluxImage, 0, 1, &kBlack, &kWhite, 1.0f, 0, 0, bounds,
                                              nullptr, nullptr, nullptr, document->currentFloor, nullptr);
    if (!picture) {
        return nullptr;
    }
    PathPoint* left = CreateOutlineSegment(1, 1, 0, nullptr, x - kPictureHalfWidth, height, y, nullptr, nullptr,
                                           picture);
    PathPoint* right = CreateOutlineSegment(1, 1, 0, nullptr, x + kPictureHalfWidth, height, y, nullptr, nullptr,
                                            picture);
    // Neither point has been appended yet, so each one is released by itself before the picture.
    // The texture id counter is still untouched here, so a failed attempt uses up no id.
    if (!left || !right) {
        FreeRecord(left);
        FreeRecord(right);
        FreePlanObject(picture);
        return nullptr;
    }
    AppendPathPoint(left, picture);
    AppendPathPoint(right, picture);
    AddObjectToLayer(picture, document->currentFloor);
    picture->planBits = (int32_t)settings->CurrentPlanBits;
    picture->params[0] = PlanUnitsToDisplay(kPictureHeight, settings, false);
    // One id serves all the picture's surfaces and both points, and the counter moves on once per
    // picture, so the next picture gets a different id.
    const int32_t textureId = g_NextPictureTextureId;
    picture->materialIds[0] = picture->materialIds[1] = textureId;
    picture->thirdMaterialId = textureId;
    for (PathPoint* point = picture->firstPoint; point; point = point->next) {
        point->materialRefs[0] = point->materialRefs[1] = textureId;
    }
    g_NextPictureTextureId++;
    RegenerateChildOutline(picture);
    return picture;
}

PlanObject* RegenerateChildOutline(PlanObject* obj) {
    if (!obj || obj->kind != Kind::VistaluxImage || !obj->firstPoint || !obj->firstPoint->next ||
        !g_View.document || !CurrentSettings()) {
        return nullptr;
    }
    DropObjectSceneRecords(obj);
    FreePlanObjectList(static_cast<PlanObject*>(obj->extra));
    // Cleared right after the list is freed, so that the null returns below leave a picture
    // without a panel and not a pointer to freed records.
    obj->extra = nullptr;
    const PathPoint* a = obj->firstPoint;
    const PathPoint* b = a->next;
    const float drop = obj->params[0];
    // The width is measured between the points as they are now, so moving them and regenerating
    // fits the texture to the new length.
    const float width = Distance3D(a->x, a->height, a->y, b->x, b->height, b->y);
    PlanObject* panel = CreatePlanObjectOld(Kind::VistaluxImagePlane, 0, 1, &obj->lineColour, &obj->fillColour,
                                            obj->lineWidth, obj->lineStyle, 0, obj->bounds2D, nullptr, nullptr,
                                            nullptr, nullptr, nullptr);
    if (!panel) {
        return nullptr;
    }
    // Row one is the picture's base line, row two the same line raised by its height (heights
    // are drawn negated); the texture starts at 0 on the first point and ends at the width.
    const PathPoint* sources[4] = {a, b, a, b};
    for (int i = 0; i < 4; i++) {
        // The low bit of i picks the end and i < 2 the row. For a width of 1440 and a drop of 720
        // the (drop, offset) pairs are (0, 0), (0, 1440), (720, 0) and (720, 1440).
        PathPoint* point = PanelPoint(sources[i], i < 2 ? 0.0f : drop, (i % 2) ? width : 0.0f, width);
        if (!point) {
            // The panel is not linked to the picture until all four points exist, so it is still
            // owned here and must be freed here.
            FreePlanObject(panel);
            return nullptr;
        }
        AppendPathPoint(point, panel);
    }
    // Tells that the four points form two rows of two, which relies on the order in which the loop
    // appended them.
    panel->pointRows = 2;
    PlanObject* parts = static_cast<PlanObject*>(obj->extra);
    AppendToList(&parts, panel);
    obj->extra = parts;
    return panel;
}

} // namespace scaler
