// Plant Fill: the selected library plant planted along a shape's outline and over its area.
#include "plan/tools/plant_fill.h"

#include <windows.h>

#include <vector>

#include "content/library_entries.h"
#include "content/plant_bar.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/base/memory.h"
#include "core/edits/command_walkers.h"
#include "core/edits/object_commands.h"
#include "core/edits/object_transforms.h"
#include "core/edits/selection.h"
#include "core/geometry/curves.h"
#include "core/geometry/extents.h"
#include "core/geometry/point_in_polygon.h"
#include "core/geometry/scene_vertices.h"
#include "core/ids/selection_modes.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/records/plant_objects.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "core/win32/message_box.h"
#include "io/undo_ring.h"
#include "plan/dialogs/plant_fill_dialog.h"

namespace {

// Plants copies of one library plant along a shape's outline, over its area, or both, and records
// the result as one undo step. The menu entry picks the plant, asks for the options and converts
// the spacing; the planting core then walks spans and grid points, and both walks place each plant
// through the same helper. That helper uses the design's selection to measure and move the new
// plant, so the user's selection does not survive a fill. One cancel flag runs through the loops,
// and ESC sets it between plants.
constexpr uint16_t kLibraryCategory = 4;

Document* Doc() {
    return g_App.currentDocument;
}

// Takes one waiting key message: true when it is ESC being pressed.
bool EscapeTaken() {
    MSG msg;
    // The message is removed whatever key it holds, so other keys pressed during a fill are
    // swallowed, and an ESC queued behind them is reached by a later poll.
    return PeekMessageA(&msg, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE) && msg.message == WM_KEYDOWN &&
           msg.wParam == VK_ESCAPE;
}

// One plant on the working floor with its plan centre on (x, y).
bool PlantAt(const PlantFillChoice& choice, float x, float y) {
    Layer* floor = Doc()->activeLayer;
    // Everything is deselected first so that the new plant is the only selected object when it is
    // measured and moved below.
    SetSelectionOnFloors(Doc()->firstLayer, kDeselectObjects, 0);
    PlanObject* plant = choice.customPath.empty() ? CreatePlantObject(floor, 1, choice.plantId)
                                                  : CreatePlantObjectFromFile(floor, 1, choice.customPath.c_str());
    if (!plant) {
        return false;
    }
    SetObjectSelected(plant, kSelectObjects, 0);
    float box[6];
    SetEmptyExtentBox(box);
    ExtendExtentsByFloors(floor, 1, box, 0);
    TransformRecord move = {};
    // The plant is created wherever the library puts it, then shifted by the gap between its box
    // centre and the target: a box from -10 to 30 has its centre at 10, so a target of 100 gives a
    // move of 90. The height delta stays zero.
    move.delta[0] = x - (box[1] + box[4]) / 2.0f;
    move.delta[2] = y - (box[2] + box[5]) / 2.0f;
    ApplyObjectCommandToFloor(floor, 1, kMoveCommand, &move);
    return true;
}

// The plants along one span, from `*carried` on; a curved span hands on what is left.
void PlantSpan(const PathPoint* from, const PathPoint* to, const PlantFillChoice& choice, float spacing,
               float* carried, int32_t* placed, bool* cancelled) {
    float t = *carried;
    float point[2];
    while (!*cancelled) {
        // This shared value is cleared before each call, so what is read after a failed call
        // belongs to this span and not to an earlier one.
        SegmentOverrun = 0.0f;
        // Running past the end of the span is what ends the loop: with spacing 30 on a span 100
        // long, plants go at 0, 30, 60 and 90, and the request at 120 fails.
        if (!PointAtDistanceOnSegment(from, to, point, t)) {
            if (!IsStraightSpan(from, to)) {
                *carried = SegmentOverrun;
            }
            return;
        }
        if (PlantAt(choice, point[0], point[1])) {
            (*placed)++;
        }
        // Advances even when no plant could be made, so a failure leaves a gap instead of retrying
        // the same spot forever.
        t += spacing;
        *cancelled = EscapeTaken();
    }
}

void PlantOutline(PlanObject* shape, const PlantFillChoice& choice, float spacing, int32_t* placed,
                  bool* cancelled) {
    float carried = 0.0f;
    PathPoint* last = nullptr;
    for (PathPoint* p = shape->FirstPoint; p && !*cancelled; p = p->Next) {
        last = p;
        if (p->Next) {
            PlantSpan(p, p->Next, choice, spacing, &carried, placed, cancelled);
        }
    }
    // The closing span has no Next link to follow, so it is planted separately. An outline with a
    // single point has no such span and is left out.
    if (shape->Closed && last && last != shape->FirstPoint && !*cancelled) {
        PlantSpan(last, shape->FirstPoint, choice, spacing, &carried, placed, cancelled);
    }
}

void PlantArea(PlanObject* shape, const PlantFillChoice& choice, float spacing, int32_t* placed, bool* cancelled) {
    int32_t count = shape->PointCount;
    // The count is passed by address and may come back changed, so the loops below must use it and
    // not the shape's own PointCount.
    SceneVertex* vertices = PointListToVertices(shape->FirstPoint, &count);
    if (!vertices) {
        return;
    }
    std::vector<float> polygon;
    for (int32_t i = 0; i < count; i++) {
        // The vertex's z holds the plan's y, so the polygon becomes a flat list of x, y pairs.
        polygon.push_back(vertices[i].x);
        polygon.push_back(vertices[i].z);
    }
    FreeRecord(vertices);
    // The shape's extent first: the plants set meanwhile must not widen the grid.
    const float minX = shape->Extent3D[1], maxX = shape->Extent3D[4];
    const float minY = shape->Extent3D[2], maxY = shape->Extent3D[5];
    // Walks column by column: an extent from 0 to 100 with spacing 40 tries x at 0.5, 40.5 and
    // 80.5. Points outside the polygon plant nothing, but ESC is still polled after them.
    for (float x = minX + 0.5f; x <= maxX && !*cancelled; x += spacing) {
        for (float y = minY + 0.5f; y <= maxY && !*cancelled; y += spacing) {
            const float point[2] = {x, y};
            if (PointInPolygon(point, polygon.data(), count) && PlantAt(choice, x, y)) {
                (*placed)++;
            }
            *cancelled = EscapeTaken();
        }
    }
}

// The plant selected in the library pane, from the pane's selected entry.
bool SelectedLibraryPlant(PlantFillChoice* choice) {
    const LibraryBarState& bar = g_App.libraryBar;
    // The selected entry number is also the control id used to find the entry's window, and zero
    // or less means nothing is selected.
    if ((bar.mode != kBarModePlants && bar.mode != kBarModeCustomPlants) || bar.selectedEntry <= 0) {
        return false;
    }
    HWND libraryBar = LibraryBarWindow();
    const LibraryEntry* entry = libraryBar ? GetLibraryEntry(GetDlgItem(libraryBar, bar.selectedEntry)) : nullptr;
    if (!entry) {
        return false;
    }
    if (bar.mode == kBarModeCustomPlants) {
        if (!entry->itemPath || !entry->itemPath[0]) {
            return false;
        }
        *choice = {0, entry->itemPath};
    } else {
        *choice = {entry->libraryId, ""};
    }
    return true;
}

}  // namespace

// Neither stores undo nor redraws; the caller does both. The spacing must be above zero because
// both loops advance by it and would otherwise never end. An open shape gets no area planting, and
// ESC during the outline skips the area too. The cancelled pointer may be null.
int32_t PlantShapeWith(PlanObject* shape, const PlantFillChoice& choice, bool perimeter, bool area, float spacing,
                       bool* cancelled) {
    bool stop = false;
    int32_t placed = 0;
    if (shape && Doc() && Doc()->activeLayer && spacing > 0.0f) {
        if (perimeter) {
            PlantOutline(shape, choice, spacing, &placed, &stop);
        }
        if (area && shape->Closed && !stop) {
            PlantArea(shape, choice, spacing, &placed, &stop);
        }
    }
    if (cancelled) {
        *cancelled = stop;
    }
    return placed;
}

void FillShapeWithPlants(PlanObject* shape) {
    DesignSettings* settings = CurrentDesignSettings();
    if (!shape || !Doc() || !settings) {
        return;
    }
    LayoutPlantBar(0);
    if (g_App.toolCategory != kLibraryCategory) {
        SwitchToolCategory(g_App.toolCategory, kLibraryCategory);
    }
    PlantFillChoice choice = {};
    // The choice is copied out before the dialog opens, so the fill works from that copy and not
    // from the pane's later state.
    if (!SelectedLibraryPlant(&choice)) {
        SwitchToolCategory(g_App.toolCategory, kLibraryCategory);
        ShowMessageBox(FrameWindow(),
                       GetLocalizedString("A plant needs to be selected from the preview list before using this option."),
                       g_App.messageCaption, MB_OK | MB_ICONWARNING | MB_TASKMODAL);
        return;
    }
    if (!ShowPlantFillDialog(shape->Closed != 0)) {
        return;
    }
    const bool perimeter = g_PlantFillPerimeter != 0;
    // Masked with Closed again, so a setting left on from a closed shape does not count as an area
    // fill for an open one.
    const bool area = g_PlantFillArea != 0 && shape->Closed;
    bool cancelled = false;
    PlantShapeWith(shape, choice, perimeter, area, PlanUnitsToDisplay(g_PlantFillSpacing, settings, false),
                   &cancelled);
    if (perimeter || area) {
        // The last plant placed is still selected, so the selection is cleared before the state is
        // stored. This also runs after ESC, which keeps the plants already set undoable.
        SetSelectionOnFloors(Doc()->firstLayer, kDeselectObjects, 0);
        StoreUndoState(GetLocalizedString("Plant Fill"));
    }
    if (cancelled) {
        FlushKeyMessages();
    }
    RedrawDesignViews();
}
