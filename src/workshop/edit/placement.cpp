// Centring and resting the selection.
#include "workshop/edit/placement.h"

#include "workshop/model/bounds.h"
#include "workshop/model/document.h"
#include "workshop/model/operations.h"
#include "workshop/model/records.h"
#include "workshop/settings/settings_record.h"
#include "workshop/view/camera.h"

namespace workshop {

namespace {

float Middle(float low, float high) {
    return low + (high - low) / 2.0f;
}

// The grid box's value rounded to a whole number (+0.5, cut toward zero).
int Whole(float value) {
    return static_cast<int>(value + 0.5f);
}

// Clears the out box; then, with a design, its settings and a drawing surface, the 3D box of the
// (selected) shapes: false when there is nothing to place.
bool ShapesToPlace(bool selectedOnly, float box[4], float shapes[6]) {
    for (int i = 0; i < 4; i++) {
        box[i] = 0.0f;
    }
    if (!CurrentDocument || !CurrentSettings() || !CurrentSurface) {
        return false;
    }
    ResetExtentBox(shapes);
    GetLayersBounds(CurrentDocument->FirstLayer, selectedOnly, shapes, false);
    return shapes[1] <= shapes[4];
}

void NewViewBounds(const Document* doc, bool selectedOnly, float box[4]) {
    ResetViewBox(box);
    GetLayersViewBounds(doc->FirstLayer, selectedOnly, box, false);
}

} // namespace

void CenterShapesInGridBounds(bool selectedOnly, float box[4]) {
    Document* doc = CurrentDocument;
    const DesignSettings* s = CurrentSettings();
    float b[6];
    if (!ShapesToPlace(selectedOnly, box, b)) {
        return;
    }
    // The grid box as whole numbers (min y, min x, min z, max y, max x, max z); halves divide whole.
    const float* g = s->workspaceBounds;
    const int minX = Whole(g[1]), minZ = Whole(g[2]), maxX = Whole(g[4]), maxZ = Whole(g[5]);
    const float gridX = static_cast<float>(minX + (maxX - minX) / 2);
    const float gridZ = static_cast<float>(minZ + (maxZ - minZ) / 2);
    ShapeCommandParams move = {};
    switch (s->drawingPlane) {
    case kFrontPlane:
        move.moveX = gridX - Middle(b[1], b[4]);
        move.moveY = 0.0f - Middle(b[0], b[3]);
        break;
    case kFloorPlane:
        move.moveX = gridX - Middle(b[1], b[4]);
        move.moveZ = gridZ - Middle(b[2], b[5]);
        break;
    case kSidePlane:
        move.moveY = 0.0f - Middle(b[0], b[3]);
        move.moveZ = gridZ - Middle(b[2], b[5]);
        break;
    default:
        break;
    }
    // The view centre is held times the zoom.
    float* plane[3] = {&move.moveX, &move.moveY, &move.moveZ};
    int h = 0;
    int v = 2;
    PlaneAxisIndices(s->drawingPlane, &h, &v);
    *plane[h] += UnscaleFloatByPrintScale(g_Camera.RotationOrigin[h]);
    *plane[v] += UnscaleFloatByPrintScale(g_Camera.RotationOrigin[v]);
    ApplyOperationToSelection(doc->FirstLayer, selectedOnly, kOpMove, &move);
    NewViewBounds(doc, selectedOnly, box);
}

void RestShapesOnFloor(bool selectedOnly, float box[4]) {
    Document* doc = CurrentDocument;
    DesignSettings* s = CurrentSettings();
    float b[6];
    if (!ShapesToPlace(selectedOnly, box, b)) {
        return;
    }
    ShapeCommandParams move = {};
    move.moveY = -b[3];
    const int16_t plane = s->drawingPlane;
    s->drawingPlane = kFrontPlane;
    ApplyOperationToSelection(doc->FirstLayer, selectedOnly, kOpMove, &move);
    s->drawingPlane = plane;
    NewViewBounds(doc, selectedOnly, box);
}

} // namespace workshop
