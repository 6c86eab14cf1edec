// Rows of the property panel: Select All over a floor of 250 closed rectangles of walls (1,000
// wall segments) with the wall panel filled from every segment; and a base height typed into the
// panel for 25 rectangles (100 segments) with their rooms and roofs, which rebuilds the walls,
// the room floors and the roofs of every floor and refreshes their 3D records; and a width typed
// into the door panel for 20 selected doors, each fitted again on its wall and refreshed in 3D.
#include <windows.h>

#include "bench_harness.h"
#include "building/panels/panel_ids.h"
#include "building/panels/property_panel.h"
#include "building/rooms/room_detection.h"
#include "building/rooms/room_sets.h"
#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/edits/selection.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/needs/needs_generation.h"
#include "core/needs/needs_panels.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "shell/shell_windows.h"

namespace {

constexpr float kCell = 480.0f;   // 20 feet at the default scale
// 15 feet at the same scale. That leaves 5 feet between neighbours, so no two rectangles share a
// wall and each encloses a room of its own.
constexpr float kSide = 360.0f;

// A current design of one floor holding `count` closed rectangles of four walls, 96 high, with a
// stand-in for the content list as the panel's parent and the properties row open.
class PanelBenchDesign {
public:
    explicit PanelBenchDesign(int count) {
        // Set before AppendFloor, which is handed the floor but no document.
        g_App.currentDocument = &doc_;
        g_App.currentToolId = kSelectObjectsTool;
        g_App.toolCategory = 0;
        g_App.undoSuspended = 1;
        doc_.settings = CreateDesignSettings();
        floor_ = CreateLayer(kFirstFloorName, 1, 1, nullptr);
        AppendFloor(floor_);
        doc_.activeLayer = floor_;
        list_ = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 114, 700, nullptr, nullptr, nullptr, nullptr);
        // g_Windows is not part of g_App, so the copy in saved_ doesn't cover this handle and it
        // is kept apart.
        savedList_ = g_Windows.contentPaneWindow;
        g_Windows.contentPaneWindow = list_;
        const int columns = 25;
        for (int i = 0; i < count; i++) {
            // Fills rows of 25 from the left: rectangle 30 lands in column 5 of row 1, at x 2400
            // and y 480.
            const float x = (float)(i % columns) * kCell, y = (float)(i / columns) * kCell;
            PlanObject* wall = CreatePlanObject(ObjectKind::Wall, 1, 1, nullptr, nullptr, 4.0f, kInsideFrameLineStyle,
                                                0, nullptr, nullptr, nullptr, nullptr, floor_, nullptr);
            const float corners[4][2] = {{x, y}, {x + kSide, y}, {x + kSide, y + kSide}, {x, y + kSide}};
            for (const float* c : corners) {
                PathPoint* p = CreatePathPoint(1, 0, 0, nullptr, c[0], 0.0f, c[1], nullptr, nullptr, wall);
                // A segment is keyed by the serial of the point it starts from. Its height goes in
                // SegmentParams[0], the value BaseHeightRow reads back.
                p->Link1 = (int32_t)p->Serial;
                p->SegmentParams[0] = 96.0f;
                AppendPathPoint(p, wall);
            }
            AddObjectToLayer(wall, floor_);
            // Comes last, when the wall has its four points and is on its layer.
            RegenerateWall(wall);
        }
    }
    // Takes things down in dependent order. The panel window goes first, while PanelState still
    // holds its handle and its parent exists; IsWindow passes over a handle whose window is
    // already gone. The floor and settings are freed while the document is still current, and
    // g_App is put back last.
    ~PanelBenchDesign() {
        if (PanelState().panelWindow && IsWindow(PanelState().panelWindow)) {
            DestroyWindow(PanelState().panelWindow);
        }
        PanelState() = {};
        DestroyWindow(list_);
        g_Windows.contentPaneWindow = savedList_;
        FreeLayer(floor_);
        FreeRecord(doc_.settings);
        g_App = saved_;
    }
    PanelBenchDesign(const PanelBenchDesign&) = delete;
    PanelBenchDesign& operator=(const PanelBenchDesign&) = delete;

    Document& Design() { return doc_; }
    Layer* Floor() { return floor_; }

private:
    // Initialised before the constructor's body runs, so it holds g_App as it was before the
    // design changed it.
    AppState saved_ = g_App;
    Document doc_ = {};
    Layer* floor_ = nullptr;
    HWND list_ = nullptr;
    HWND savedList_ = nullptr;
};

void SelectAllWallsRow(BenchRun& run) {
    PanelBenchDesign design(250);
    run.Note("1,000 segments");
    // The first function deselects everything, so that each timed run selects from nothing.
    run.Time([&] { SetSelectionOnFloors(design.Design().firstLayer, kDeselectObjects, 0); },
             [&] {
                 SetSelectionOnFloors(design.Design().firstLayer, kSelectObjects, 0);
                 UpdatePropertyPanel(1);
             });
    // 250 rectangles of 4 segments. The closing segment, from the last corner back to the first,
    // has to be counted; without it there would be 750.
    if (PanelState().panelItemCount != 1000) {
        run.Fail("the panel did not count 1,000 segments");
    }
}
BENCH_ROW("property panel: Select All, 1,000 wall segments", SelectAllWallsRow);

void BaseHeightRow(BenchRun& run) {
    PanelBenchDesign design(25);
    // The rooms must exist before the edit, or the timed runs would have no room floors to
    // rebuild. The check after the runs confirms there are 25.
    BuildRoomSetsAllFloors();
    SetSelectionOnFloors(design.Design().firstLayer, kSelectObjects, 0);
    UpdatePropertyPanel(1);
    // Read only after UpdatePropertyPanel, which fills the panel for the selection.
    HWND panel = PanelState().panelWindow;
    if (!panel) {
        run.Fail("no wall panel");
        return;
    }
    HWND field = GetDlgItem(panel, IDC_WALL_BASE_HEIGHT);
    run.Note("100 segments");
    bool high = false;
    run.Time([&] {
        // Drives the panel with the notifications an edit control sends its parent: control id in
        // the low word, code in the high word, the field's handle in lParam. The panel's own
        // handling is therefore part of the time.
        SendMessageA(panel, WM_COMMAND, MAKEWPARAM(IDC_WALL_BASE_HEIGHT, EN_SETFOCUS), (LPARAM)field);
        // The walls start at 96, so the first run types 120, the second 96, and so on. Typing the
        // same value twice would leave nothing to change.
        high = !high;
        SetWindowTextA(field, high ? "120\t" : "96\t");
        SendMessageA(panel, WM_COMMAND, MAKEWPARAM(IDC_WALL_BASE_HEIGHT, EN_UPDATE), (LPARAM)field);
    });
    const RoomSet* rooms = design.Floor()->Rooms;
    // After the runs, high tells which value was typed last: 120 after an odd number of runs, 96
    // after an even one. The first segment of the first wall stands for all 100.
    if (!rooms || rooms->roomCount != 25) {
        run.Fail("the rectangles made no rooms");
    } else if (design.Floor()->FirstObject->FirstPoint->SegmentParams[0] != (high ? 120.0f : 96.0f)) {
        run.Fail("the base height was not applied");
    }
}
BENCH_ROW("property panel: base height on 100 wall segments", BaseHeightRow);

// A door of style 501, 30 inches wide and 80 high, centred on the wall's section from `start`,
// selected.
void HangSelectedDoor(PlanObject* wall, PathPoint* start) {
    // The last point has no Next; its section is the closing one, which runs back to the first
    // point. This holds because the rectangles are closed.
    PathPoint* end = start->Next ? start->Next : wall->FirstPoint;
    PlanObject* door = CreatePlanObject(ObjectKind::Door, 0, 1, nullptr, nullptr, 1.0f, kInsideFrameLineStyle, 0,
                                        nullptr, nullptr, nullptr, wall, wall->Layer, nullptr);
    for (int i = 0; i < 2; i++) {
        PathPoint* p = CreatePathPoint(1, 0, 0, nullptr, 0, 0, 0, nullptr, nullptr, door);
        // Selecting both points is what makes the door selected; DoorWidthRow makes no selection
        // call of its own.
        p->Selected = 1;
        AppendPathPoint(p, door);
    }
    OpeningRecord* r = AllocRecordOf<OpeningRecord>("OpeningRecord");
    r->ownerKind = ObjectKind::Door;
    r->style = 501;
    r->segmentStart = start;
    r->segmentEnd = end;
    // Half the section from either end: 180 of 360 units.
    r->offset = kSide / 2;
    r->offsetEnd = kSide / 2;
    // In plan units, two to the inch: 60 is 30 inches and 160 is 80 inches.
    r->width = 60;
    r->height = 160;
    r->trimWidth = 3;
    r->swingOrOffset = 1.5707964f;
    r->optionA = 4;
    door->KindData = r;
    door->Params[0] = 80;
    door->Params[1] = 54;
    // The door joins the wall's children, not the floor's list, so the caller's loop over the
    // floor still meets only walls.
    AppendObjectToList(&wall->FirstChild, door);
    // Needs the record and the wall's sections in place, since the door's points were made at the
    // origin and the record says where it belongs.
    LayoutWallAttachments(door);
}

void DoorWidthRow(BenchRun& run) {
    PanelBenchDesign design(5);
    for (PlanObject* wall = design.Floor()->FirstObject; wall; wall = wall->Next) {
        for (PathPoint* p = wall->FirstPoint; p; p = p->Next) {
            // One door for each point, and so for each section: 5 walls of 4 give 20.
            HangSelectedDoor(wall, p);
        }
    }
    UpdatePropertyPanel(1);
    HWND panel = PanelState().panelWindow;
    if (!panel || PanelState().panelItemCount != 20) {
        run.Fail("no door panel for 20 doors");
        return;
    }
    HWND field = GetDlgItem(panel, IDC_DOOR_WIDTH);
    run.Note("20 doors");
    bool wide = false;
    run.Time([&] {
        SendMessageA(panel, WM_COMMAND, MAKEWPARAM(IDC_DOOR_WIDTH, EN_SETFOCUS), (LPARAM)field);
        // The doors start 30 inches wide, so the first run types 36 and every run after it changes
        // the width again.
        wide = !wide;
        SetWindowTextA(field, wide ? "36\t" : "30\t");
        SendMessageA(panel, WM_COMMAND, MAKEWPARAM(IDC_DOOR_WIDTH, EN_UPDATE), (LPARAM)field);
    });
    const OpeningRecord* r = OpeningRecordOf(design.Floor()->FirstObject->FirstChild);
    // The panel takes inches and the record holds twice that: 36 typed must read back as 72, and
    // 30 as 60. Only the first door of the first wall is looked at.
    if (!r || r->width != (wide ? 72.0f : 60.0f)) {
        run.Fail("the width was not applied");
    }
}
BENCH_ROW("property panel: door width on 20 selected doors", DoorWidthRow);

} // namespace
