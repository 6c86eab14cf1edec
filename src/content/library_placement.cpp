// Objects, plants, templates and 2D symbols taken from the library bar into the plan: by a drag
// from the entry to the drop point, or by Tappel placement, which places one copy at every left
// click in the plan view until a right click or ESC and stores all of them as one undo step.
#include <windows.h>

#include <cmath>
#include <cstring>

#include "content/custom_components.h"
#include "content/library_bar.h"
#include "content/library_entries.h"
#include "content/library_placement.h"
#include "content/plant_bar.h"
#include "content/library_drag_state.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/edits/command_walkers.h"
#include "core/edits/object_commands.h"
#include "core/edits/object_transforms.h"
#include "core/edits/selection.h"
#include "core/geometry/extents.h"
#include "core/ids/command_ids.h"
#include "core/needs/needs_building.h"
#include "core/needs/needs_elevation_view.h"
#include "core/needs/needs_exchange.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_library_drops.h"
#include "core/needs/needs_library_shell.h"
#include "core/needs/needs_selection.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/plant_objects.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "core/win32/drag_animation.h"
#include "core/win32/message_box.h"
#include "io/custom_object_files.h"
#include "io/object_exchange_files.h"
#include "io/stream_modes.h"
#include "io/template_files.h"
#include "io/undo_ring.h"

namespace {

// Plants of the library's first group that Shift and Ctrl turn into their counterparts.
constexpr int32_t kFirstTwinPlant = 7000;
constexpr int32_t kLastTwinPlant = 7013;
constexpr int32_t kTwinPlantOffset = 461;

PlacementKeyReader g_keyReader = nullptr;

bool KeyDown(int key) {
    return g_keyReader ? g_keyReader(key) : (GetAsyncKeyState(key) & 0x8000) != 0;
}

Document* Doc() {
    return g_App.currentDocument;
}

HCURSOR Finger() {
    return ProgramCursor(kCursorFinger);
}

// The plant bar's entry windows, known by their parent's class.
bool IsPlantBarEntry(HWND window) {
    HWND parent = window ? GetParent(window) : nullptr;
    char name[32] = "";
    return parent && GetClassNameA(parent, name, sizeof name) && strcmp(name, "PlantBarClass") == 0;
}

bool IsPlantMode(int16_t mode) {
    return mode == kBarModePlants || mode == kBarModeCustomPlants;
}

bool IsTemplateMode(int16_t mode) {
    return mode == kBarModeTemplates || mode == kBarModeSymbols;
}

// The drop point under the cursor, snapped, and whether it lies inside the design's plan area.
struct SnappedDrop {
    DropMoves moves;
    bool inPlan;
};

SnappedDrop SnapDropPoint() {
    SnappedDrop drop = {};
    drop.inPlan = true;
    DesignSettings* settings = CurrentDesignSettings();
    if (!settings) {
        return drop;
    }
    POINT at = {};
    GetCursorPlanPointMain(&at);
    float a = 0, h = 0, c = 0;
    SnapCursorToPlan(at.x, at.y, &a, &h, &c, 0, nullptr, 1);
    drop.moves = DropMovesFor(settings->ViewPlane, a, h, c);
    const long left = lroundf(settings->BoundsMinX), right = lroundf(settings->BoundsMaxX);
    const long top = lroundf(settings->BoundsMinZ), bottom = lroundf(settings->BoundsMaxZ);
    drop.inPlan = drop.moves.planX >= left && drop.moves.planX <= right && drop.moves.planY >= top &&
                  drop.moves.planY <= bottom;
    return drop;
}

void MoveSelection(const float* delta) {
    TransformRecord move = {};
    std::memcpy(move.delta, delta, sizeof move.delta);
    ApplyObjectCommandToFloor(Doc()->activeLayer, 1, kMoveCommand, &move);
}

// The move along the axis the plan does not show runs with the projection that shows it.
void MoveByDepth(const DropMoves& moves) {
    DesignSettings* settings = CurrentDesignSettings();
    const int16_t projection = settings->ViewPlane;
    settings->ViewPlane = moves.depthProjection;
    MoveSelection(moves.depthMove);
    settings->ViewPlane = projection;
}

// A template's or symbol's plan centre goes to the point; its heights stay.
void MoveCentreTo(const DropMoves& moves) {
    float box[6];
    SetEmptyExtentBox(box);
    ExtendExtentsByFloors(Doc()->activeLayer, 1, box, 0);
    if (IsEmptyExtentBox(box)) {
        return;
    }
    const float delta[3] = {moves.planX - (box[1] + box[4]) / 2, 0.0f, moves.planY - (box[2] + box[5]) / 2};
    MoveSelection(delta);
}

void DeselectAll(uint8_t redraw) {
    SetSelectionOnFloors(Doc()->firstLayer, kDeselectObjects, redraw);
}

// A new plant, selected, at the age "Planting Age" chose for the plants placed from then on.
void PlantAtTheChosenAge(PlanObject* plant) {
    if (!plant) {
        return;
    }
    if (g_DefaultPlantingAge) {
        const intptr_t age = g_DefaultPlantingAge;
        ApplyObjectCommand(plant, 0, kGrowthProjectionCommand, reinterpret_cast<void*>(age));
    }
    SetObjectSelected(plant, kSelectObjects, 0);
}

enum class ItemRead { Nothing, Read, Refused };

// Reads or creates the item into the active floor, selected. `stacking` is set for an object
// that should stand on what lies under it (Ctrl not held); `fromObjectFile` for an object read
// from an object file (not a custom object file).
ItemRead ReadItem(const LibraryEntry& entry, int16_t mode, bool tappel, bool* stacking, bool* fromObjectFile) {
    Document* doc = Doc();
    *stacking = false;
    *fromObjectFile = false;
    if (mode == kBarModePlants) {
        const int32_t plantId = DroppedPlantId(entry.libraryId, KeyDown(VK_SHIFT) && KeyDown(VK_CONTROL));
        PlanObject* plant = CreatePlantObject(doc->activeLayer, 1, plantId);
        PlantAtTheChosenAge(plant);
        return plant ? ItemRead::Read : ItemRead::Nothing;
    }
    if (mode == kBarModeCustomPlants) {
        PlanObject* plant = CreatePlantObjectFromFile(doc->activeLayer, 1, entry.itemPath);
        PlantAtTheChosenAge(plant);
        return plant ? ItemRead::Read : ItemRead::Nothing;
    }
    SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    if (IsTemplateMode(mode)) {
        // A template brings its rooms to the floor's; a 2D symbol keeps its group and marks its parts.
        ModeScope roomsMode(&g_Modes.LibraryRoomsMode, mode == kBarModeTemplates);
        ModeScope detailMode(&g_Modes.LibraryDetailMode, mode == kBarModeSymbols);
        const bool read = LoadTemplateFile(entry.itemPath);
        SetCursorIfLoaded(Finger());
        if (read && !tappel) {
            // The template's objects stand on the design's default elevation; the amount the
            // Raise Elevation command keeps for the user stays as it was.
            const float amount = g_App.elevationAmount;
            g_App.elevationAmount = InchesToFeet(CurrentDesignSettings()->WorkingElevation);
            ApplyKindUpdateToAllFloors(doc->firstLayer, IDM_RAISE_ELEVATION, nullptr);
            g_App.elevationAmount = amount;
        }
        return read ? ItemRead::Read : ItemRead::Nothing;
    }
    // The library's objects take serials of this design, never the file's.
    ModeScope freshSerials(&g_Modes.KeepFreshSerials);
    *stacking = !tappel && !KeyDown(VK_CONTROL);
    bool read = false;
    if (HasVxqExtension(entry.itemPath)) {
        read = ImportCustomObjectFile(entry.itemPath);
        if (!read) {
            SetCursorIfLoaded(Finger());
            return ItemRead::Refused;
        }
    } else {
        read = LoadObject2DFile(entry.itemPath);
        *fromObjectFile = read;
    }
    SetCursorIfLoaded(Finger());
    return read ? ItemRead::Read : ItemRead::Nothing;
}

// The zooming frame from the entry to the drop, as large as what was placed.
void AnimateDrop(HWND entryWindow) {
    RECT place;
    GetWindowRect(entryWindow, &place);
    const POINT from = {(place.left + place.right) / 2, (place.top + place.bottom) / 2};
    POINT to;
    GetCursorPos(&to);
    float box[4];
    SetEmptyScreenBox(box);
    AddAllFloorsExtent(Doc()->firstLayer, 1, box, 0, 0);
    const bool empty = IsEmptyScreenBox(box);
    AnimateDragRect(from, to, empty ? 10 : (int)(box[3] - box[1]), empty ? 10 : (int)(box[2] - box[0]));
}

void ReadObjectTexts(const LibraryEntry& entry) {
    if (!entry.infoPath || !entry.infoPath[0]) {
        return;
    }
    char text[256];
    GetPrivateProfileStringA("Description", "ObjectName", "Done", text, sizeof text, entry.infoPath);
    if (strcmp(text, "Done") != 0) {
        SetSelectedObjectsName(text);
    }
    GetPrivateProfileStringA("GreenInfo", "GreenDescription", "", text, sizeof text, entry.infoPath);
    if (text[0]) {
        SetSelectedObjectsGreenDescription(text);
    }
}

void StoreStep(const char* caption) {
    StoreUndoState(GetLocalizedString(caption));
}

// After a drop in the plan the Select tool becomes current, when the drop left anything selected
// on the active floor.
void SelectToolAfterDrop() {
    float box[6];
    SetEmptyExtentBox(box);
    ExtendExtentsByFloor(Doc()->activeLayer, 1, box, 0);
    if (box[0] >= 30000 || box[1] >= 30000 || box[2] >= 30000 || box[3] <= -30000 || box[4] <= -30000 ||
        box[5] <= -30000) {
        return;
    }
    RevertToSelectTool(1);
}

// A drag's placement at the snapped point, with its undo step.
void PlaceByDrag(const LibraryEntry& entry, HWND entryWindow, int16_t mode) {
    DeselectAll(1);
    PlaceEntryAt(entry, entryWindow, mode, SnapDropPoint().moves);
}


// A plant dropped on an entry of the plant bar takes the place of the plants it stands for.
void DropPlantsOnBarEntry(const LibraryEntry& entry, HWND plantEntry) {
    DeselectAll(1);
    ReplacePlantsOfBarEntry(&entry, plantEntry);
    DeselectAll(1);
    RebuildPlantBar();
    RedrawDesignViews();
    StoreStep("Replace Plants");
    RebuildPlantBar();
}

// The cursor of a drag over `window`.
HCURSOR DragCursor(HWND window, HWND entryWindow, int16_t mode) {
    const bool plantBarChild = IsPlantMode(mode) && IsPlantBarEntry(window);
    if (plantBarChild) {
        return Finger();
    }
    if (window == PlanViewWindow() || window == entryWindow) {
        if (!Doc()) {
            return Finger();
        }
        return SnapDropPoint().inPlan ? Finger() : ProgramCursor(kCursorNoDrag);
    }
    return ProgramCursor(kCursorNoDrag);
}

bool RefusedWithoutPlanView() {
    if (PlanViewWindow()) {
        return false;
    }
    ShowMessageBox(FrameWindow(),
                   GetLocalizedString("Please create a new design, or open an existing design before attempting to "
                                      "place an object."),
                   g_App.messageCaption, MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
    return true;
}

// One Tappel placement at the snapped point: read, moved, aligned, then lowered or raised by the
// depth, every mode alike; nothing is stacked or named.
bool PlaceByTappel(const LibraryEntry& entry, int16_t mode) {
    const SnappedDrop drop = SnapDropPoint();
    if (!entry.itemPath && mode != kBarModePlants) {
        return false;
    }
    DeselectAll(1);
    bool stacking = false, fromObjectFile = false;
    if (ReadItem(entry, mode, true, &stacking, &fromObjectFile) != ItemRead::Read) {
        return false;
    }
    if (fromObjectFile) {
        if (HWND frame = FrameWindow()) {
            SendMessageA(frame, WM_COMMAND, IDM_GROUP_INSERTED, 0);
        }
    }
    if (IsTemplateMode(mode)) {
        MoveCentreTo(drop.moves);
    } else {
        MoveSelection(drop.moves.planMove);
    }
    AlignSelection(IDM_EDIT_ALIGN_TO_GRID_TOP_LEFT);
    MoveByDepth(drop.moves);
    if (mode != kBarModeTemplates) {
        DeselectAll(1);
    }
    return true;
}

bool EscapePressed(const MSG& msg) {
    return msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE;
}

// The one undo step of a placement (`several` for Tappel placement), with the plant bar's upkeep
// around it and, for objects placed again and again, their 3D records.
void StoreInsertStep(int16_t mode, bool several) {
    if (IsPlantMode(mode)) {
        if (several) {
            RebuildPlantBar();
        }
        StoreStep(several ? "Insert Plants" : "Insert Plant");
        if (g_App.plantBarShown) {
            LayoutPlantBar(1);
        }
        if (!several) {
            RebuildPlantBar();
        }
    } else if (mode == kBarModeObjects) {
        if (several) {
            RefreshFlaggedGroupMembers3D();
        }
        StoreStep(several ? "Insert Objects" : "Insert Object");
    } else if (mode == kBarModeSymbols) {
        StoreStep(several ? "Insert Symbols" : "Insert Symbol");
    } else if (mode == kBarModeTemplates) {
        StoreStep(several ? "Insert Templates" : "Insert Template");
        RebuildPlantBar();
    }
}

}  // namespace

DropMoves DropMovesFor(int16_t projection, float a, float h, float c) {
    DropMoves moves = {};
    switch (projection) {
    case 1:
        moves.planX = (int32_t)lroundf(a), moves.planY = (int32_t)lroundf(h), moves.depth = c;
        moves.depthProjection = 2;
        moves.depthMove[2] = c;
        moves.planMove[0] = (float)moves.planX, moves.planMove[1] = (float)moves.planY;
        break;
    case 3:
        moves.planX = (int32_t)lroundf(c), moves.planY = (int32_t)lroundf(h), moves.depth = a;
        moves.depthProjection = 2;
        moves.depthMove[0] = a;
        moves.planMove[1] = (float)moves.planY, moves.planMove[2] = (float)moves.planX;
        break;
    default:
        moves.planX = (int32_t)lroundf(a), moves.planY = (int32_t)lroundf(c), moves.depth = h;
        moves.depthProjection = 1;
        moves.depthMove[1] = h;
        moves.planMove[0] = (float)moves.planX, moves.planMove[2] = (float)moves.planY;
        break;
    }
    return moves;
}

bool SnapDropAtCursor(DropMoves* moves) {
    const SnappedDrop drop = SnapDropPoint();
    *moves = drop.moves;
    return drop.inPlan;
}

int32_t DroppedPlantId(int32_t libraryId, bool shiftAndCtrl) {
    return shiftAndCtrl && libraryId >= kFirstTwinPlant && libraryId <= kLastTwinPlant ? libraryId + kTwinPlantOffset
                                                                                      : libraryId;
}

void SetPlacementKeyReader(PlacementKeyReader reader) {
    g_keyReader = reader;
}

void PlaceEntryAt(const LibraryEntry& entry, HWND entryWindow, int16_t mode, const DropMoves& moves) {
    if (!Doc() || !CurrentDesignSettings() || (!entry.itemPath && mode != kBarModePlants)) {
        return;
    }
    DeselectAll(1);
    bool stacking = false, fromObjectFile = false;
    if (ReadItem(entry, mode, false, &stacking, &fromObjectFile) == ItemRead::Refused) {
        return;
    }
    AnimateDrop(entryWindow);
    if (fromObjectFile) {
        if (HWND frame = FrameWindow()) {
            SendMessageA(frame, WM_COMMAND, IDM_GROUP_INSERTED, 0);
        }
        GenerateObjectProfile2D(FindSelectedOnActiveFloor(false), 0);
    }
    if (IsTemplateMode(mode)) {
        MoveCentreTo(moves);
    } else {
        MoveByDepth(moves);
        MoveSelection(moves.planMove);
    }
    if (mode != kBarModeTemplates) {
        AlignSelection(IDM_EDIT_ALIGN_TO_GRID_TOP_LEFT);
    }
    if (mode == kBarModeObjects && stacking) {
        DetectElevationUnderObject(FindSelectedOnActiveFloor(false));
    }
    if (mode == kBarModeObjects) {
        ReadObjectTexts(entry);
    }
    RedrawDesignViews();
    StoreInsertStep(mode, false);
}

bool SurfaceDragRunning() {
    return g_LibraryDrag.surfaceDragging != 0;
}

void DragObjectEntry(LibraryEntry* record, HWND entryWindow, UINT message, LPARAM) {
    if (!entryWindow || !record || !Doc() || !CurrentDesignSettings()) {
        return;
    }
    const int16_t mode = g_App.libraryBar.mode;
    switch (message) {
    case WM_LBUTTONDOWN:
        if (RefusedWithoutPlanView()) {
            return;
        }
        if (mode == kBarModeWindows || mode == kBarModeDoors) {
            ChangeCustomOpeningType();
            return;
        }
        if (mode >= kBarModeFirstComponents && mode <= kBarModeLastComponents) {
            ChangeCustomComponentType();
            return;
        }
        g_LibraryDrag.objectDragging = 1;
        SetCapture(entryWindow);
        if (FrameWindow()) {
            ShowDragMarker(kDragMarkerPen);
        }
        return;
    case WM_MOUSEMOVE:
        if (g_LibraryDrag.objectDragging) {
            MoveDragMarker(kDragMarkerPen);
            SetCursorIfLoaded(DragCursor(WindowUnderCursor(), entryWindow, mode));
        } else if (FrameWindow()) {
            ShowEntryHoverText(mode, record, 0);
        }
        return;
    case WM_LBUTTONUP: {
        if (!g_LibraryDrag.objectDragging) {
            return;
        }
        g_LibraryDrag.objectDragging = 0;
        ReleaseCapture();
        EraseDragMarker(kDragMarkerPen);
        SetCursorIfLoaded(Finger());
        HWND target = WindowUnderCursor();
        if (target && target == PlanViewWindow()) {
            if (!SnapDropPoint().inPlan) {
                return;
            }
            PlaceByDrag(*record, entryWindow, mode);
            SelectToolAfterDrop();
        } else if (IsPlantMode(mode) && IsPlantBarEntry(target)) {
            DropPlantsOnBarEntry(*record, target);
        }
        return;
    }
    default:
        return;
    }
}

void TappelPlaceObjectEntry(LibraryEntry* record, HWND entryWindow, UINT, LPARAM) {
    if (!entryWindow || !record || !Doc() || !CurrentDesignSettings()) {
        return;
    }
    if (RefusedWithoutPlanView()) {
        return;
    }
    const int16_t mode = g_App.libraryBar.mode;
    StartTappelMarker(entryWindow);
    // The drag's cursors, with the standard arrow where the drag shows the finger.
    const auto showCursor = [entryWindow, mode] {
        SetCursorIfLoaded(DragCursor(WindowUnderCursor(), entryWindow, mode) == Finger()
                              ? LoadCursorA(nullptr, IDC_ARROW)
                              : ProgramCursor(kCursorNoDrag));
    };
    bool placed = false;
    HWND replacedOn = nullptr;
    MSG msg;
    for (bool placing = true; placing && NextTappelClick(&msg, showCursor);) {
        HWND target = WindowUnderCursor();
        if (msg.message == WM_LBUTTONDOWN && target && target == PlanViewWindow()) {
            if (!SnapDropPoint().inPlan) {
                continue;
            }
            SetCursor(LoadCursorA(nullptr, IDC_ARROW));
            DeselectAll(0);
            // The marker is off while the plan redraws under it, then back at the cursor.
            EraseDragMarker(kTappelMarkerPen);
            if (PlaceByTappel(*record, mode)) {
                placed = true;
            }
            RedrawWindow(PlanViewWindow(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
            ShowDragMarker(kTappelMarkerPen);
        } else if (msg.message == WM_LBUTTONDOWN && IsPlantMode(mode) && IsPlantBarEntry(target)) {
            replacedOn = target;
            placing = false;
        } else if (msg.message == WM_RBUTTONDOWN || EscapePressed(msg)) {
            RevertToSelectTool(1);
            placing = false;
        }
    }
    // The plants placed before a click on the plant bar are their own step, stored before the
    // replacement's: undoing "Replace Plants" must not take them away too.
    if (placed) {
        StoreInsertStep(mode, true);
    }
    if (replacedOn) {
        EraseDragMarker(kTappelMarkerPen);
        DropPlantsOnBarEntry(*record, replacedOn);
        RevertToSelectTool(1);
    }
    ReleaseCapture();
    EraseDragMarker(kTappelMarkerPen);
}
