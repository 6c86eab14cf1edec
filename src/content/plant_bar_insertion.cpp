// Plants of a plant-bar entry's species dropped into the plan. The placement itself is the library
// pane's (the plant made at the drop point, aligned to the grid, its undo step stored); the bar's
// rebuilds are held meanwhile, since the entry whose press runs the placement must outlive it.
#include "content/plant_bar_insertion.h"

#include <string>

#include "content/library_bar.h"
#include "content/library_entries.h"
#include "content/library_placement.h"
#include "content/plant_bar.h"
#include "core/app/app_state.h"
#include "core/edits/selection.h"
#include "core/geometry/extents.h"
#include "core/ids/cursor_ids.h"
#include "core/ids/selection_modes.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"

namespace {

bool g_dragging = false;

Document* Doc() {
    return g_App.currentDocument;
}

bool DesignOpen() {
    return Doc() && Doc()->settings;
}

void DeselectAll() {
    SetSelectionOnFloors(Doc()->firstLayer, kDeselectObjects, 0);
}

// The entry as the library pane's placement takes it: a library plant by id, a custom plant by
// its picture file. The copy outlives the entry window.
struct PlacedPlant {
    std::string path;
    LibraryEntry item = {};
    int16_t mode = kBarModePlants;

    explicit PlacedPlant(const PlantBarEntry& entry) {
        item.libraryId = entry.plantId;
        if (entry.customPath) {
            path = entry.customPath;
            item.itemPath = &path[0];
            mode = kBarModeCustomPlants;
        }
    }
};

// Whether a drop at the cursor lands: over the plan view (or, while dragging, the entry itself)
// and inside the design's area.
bool DropAccepted(HWND entryWindow, DropMoves* moves, bool overEntryToo) {
    HWND target = WindowUnderCursor();
    const bool overPlan = target && target == PlanViewWindow();
    if (!overPlan && !(overEntryToo && target == entryWindow)) {
        return false;
    }
    return SnapDropAtCursor(moves);
}

void ShowDropCursor(HWND entryWindow, HCURSOR accepted) {
    DropMoves moves;
    SetCursorIfLoaded(DropAccepted(entryWindow, &moves, true) ? accepted : ProgramCursor(kCursorNoDrag));
}

// After a drop the Select tool takes over while the floor holds anything within the design.
void SelectToolAfterDrop() {
    float box[6];
    SetEmptyExtentBox(box);
    ExtendExtentsByFloor(Doc()->activeLayer, 0, box, 0);
    if (box[0] < 30000 && box[1] < 30000 && box[2] < 30000 && box[3] > -30000 && box[4] > -30000 &&
        box[5] > -30000) {
        RevertToSelectTool(1);
    }
}

void PlaceAt(const PlacedPlant& plant, HWND entryWindow, const DropMoves& moves) {
    DeselectAll();
    PlaceEntryAt(plant.item, entryWindow, plant.mode, moves);
    DeselectAll();
    RedrawDesignViews();
}

}  // namespace

void TrackPlantEntryDrag(PlantBarEntry* entry, HWND entryWindow, UINT message) {
    if (!entry || !entryWindow || !DesignOpen()) {
        return;
    }
    switch (message) {
    case WM_LBUTTONDOWN:
        g_dragging = true;
        SetCapture(entryWindow);
        if (FrameWindow()) {
            ShowDragMarker(kDragMarkerPen);
        }
        return;
    case WM_MOUSEMOVE:
        if (g_dragging) {
            MoveDragMarker(kDragMarkerPen);
            ShowDropCursor(entryWindow, ProgramCursor(kCursorFinger));
        } else {
            ShowPlantEntryStatus(*entry);
        }
        return;
    case WM_LBUTTONUP: {
        if (!g_dragging) {
            return;
        }
        g_dragging = false;
        ReleaseCapture();
        EraseDragMarker(kDragMarkerPen);
        SetCursorIfLoaded(ProgramCursor(kCursorFinger));
        DropMoves moves = {};
        HWND target = WindowUnderCursor();
        if (!target || target != PlanViewWindow() || !SnapDropAtCursor(&moves)) {
            return;
        }
        const PlacedPlant plant(*entry);
        HoldPlantBarRebuilds();
        PlaceAt(plant, entryWindow, moves);
        SelectToolAfterDrop();
        // The entry window goes with this rebuild.
        ReleasePlantBarRebuilds();
        return;
    }
    default:
        return;
    }
}

void RunRepeatedPlantInsertion(PlantBarEntry* entry, HWND entryWindow, UINT message) {
    if (message != WM_LBUTTONDOWN || !entry || !entryWindow || !FrameWindow() || !DesignOpen()) {
        return;
    }
    const PlacedPlant plant(*entry);
    HoldPlantBarRebuilds();
    g_dragging = true;
    StartTappelMarker(entryWindow);
    const auto showCursor = [entryWindow] { ShowDropCursor(entryWindow, LoadCursorA(nullptr, IDC_ARROW)); };
    MSG msg;
    for (bool placing = true; placing && NextTappelClick(&msg, showCursor);) {
        if (msg.message == WM_LBUTTONDOWN) {
            DropMoves moves = {};
            if (DropAccepted(entryWindow, &moves, false)) {
                SetCursor(LoadCursorA(nullptr, IDC_ARROW));
                EraseDragMarker(kTappelMarkerPen);
                PlaceAt(plant, entryWindow, moves);
                ShowDragMarker(kTappelMarkerPen);
            }
            if (HWND plan = PlanViewWindow()) {
                RedrawWindow(plan, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
            }
        } else if (msg.message == WM_RBUTTONDOWN || (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE)) {
            placing = false;
        }
    }
    RevertToSelectTool(1);
    EraseDragMarker(kTappelMarkerPen);
    g_dragging = false;
    ReleaseCapture();
    ReleasePlantBarRebuilds();
}
