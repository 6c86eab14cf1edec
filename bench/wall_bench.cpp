// Rows of the wall geometry on a floor of 500 walls with 1,000 doors and windows and 100 wall
// dimensions, the 3D view hidden: every wall regenerated and fitted, as opening a design or
// stepping back through undo does; and the Wall tool on that floor in a 1600 by 1200 plan view:
// one release that makes a wall, the rooms and roofs it rebuilds, and one frame of its feedback;
// and a door dragged along one of those walls.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench_harness.h"
#include "building/walls/wall_dimensions.h"
#include "building/walls/wall_attachment_parts.h"
#include "building/walls/wall_spans.h"
#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/edits/selection.h"
#include "core/geometry/object_bounds.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/needs/needs_generation.h"
#include "core/needs/needs_rooms.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/opening_part_lists.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/view/view_projection.h"
#include "plan/drawing/plan_object_drawing.h"
#include "plan/drawing/plan_primitives.h"
#include "plan/selection/hit_testing.h"
#include "plan/tools/building/opening_drag.h"
#include "plan/tools/tool_dispatch.h"
#include "plan/tools/tool_drag.h"
#include "plan/tools/tool_track.h"
#include "plan/view/plan_drawing_context.h"
#include "plan/view/plan_view_state.h"
#include "shell/shell_windows.h"

namespace {

constexpr int kColumns = 25;
constexpr int kRows = 20;
constexpr float kCell = 240.0f; // 10 feet at the default scale
constexpr float kWallLength = 200.0f;

PathPoint* AddPoint(PlanObject* obj, float x, float y) {
    PathPoint* p = CreatePathPoint(1, 0, 0, nullptr, x, 0.0f, y, nullptr, nullptr, obj);
    if (p) {
        p->Link1 = (int32_t)p->Serial;
        p->SegmentParams[0] = 96.0f;
        AppendPathPoint(p, obj);
    }
    return p;
}

// An item of the kind hung on the wall's one section at `offset`, `width` wide.
void Hang(PlanObject* wall, int16_t kind, int32_t subkind, float offset, float width) {
    PlanObject* item = CreatePlanObject(kind, 0, 1, nullptr, nullptr, 1.0f, kInsideFrameLineStyle, 0, nullptr, nullptr,
                                        nullptr, wall, wall->Layer, nullptr);
    OpeningRecord* record = AllocRecordOf<OpeningRecord>("OpeningRecord");
    if (!item || !record) {
        FreeRecord(record);
        FreePlanObject(item);
        return;
    }
    item->Subkind = subkind;
    record->ownerKind = kind;
    record->segmentStart = wall->FirstPoint;
    record->segmentEnd = wall->FirstPoint->Next;
    record->offset = offset;
    record->width = width;
    record->height = 48.0f;
    item->KindData = record;
    for (int i = 0; i < 3; i++) {
        AddPoint(item, 0, 0);
    }
    AppendObjectToList(&wall->FirstChild, item);
}

// A current design of one floor: rows of parallel walls 240 apart, each 200 long with a door and
// a window, and every fifth with a wall dimension facing its neighbour.
class WallFloorDesign {
public:
    WallFloorDesign() {
        g_App.currentDocument = &doc_;
        doc_.settings = CreateDesignSettings();
        floor_ = CreateLayer(kFirstFloorName, 1, 1, nullptr);
        AppendFloor(floor_);
        doc_.activeLayer = floor_;
        int n = 0;
        for (int r = 0; r < kRows; r++) {
            for (int c = 0; c < kColumns; c++, n++) {
                PlanObject* wall = CreatePlanObject(ObjectKind::Wall, 0, 1, nullptr, nullptr, 4.0f,
                                                    kInsideFrameLineStyle, 0, nullptr, nullptr, nullptr, nullptr,
                                                    floor_, nullptr);
                if (!wall) {
                    continue;
                }
                wall->Params[3] = 12.0f;
                wall->Subkind = n % 2 ? 0 : kSubkindExteriorWall;
                AddPoint(wall, c * kCell, r * kCell);
                AddPoint(wall, c * kCell + kWallLength, r * kCell);
                AddObjectToLayer(wall, floor_);
                Hang(wall, ObjectKind::Door, 0, 50.0f, 30.0f);
                Hang(wall, ObjectKind::Window, 0, 140.0f, 36.0f);
                if (n % 5 == 0) {
                    Hang(wall, ObjectKind::WallSymbol, kSubkindWallDimension, 100.0f, 20.0f);
                }
            }
        }
    }
    ~WallFloorDesign() {
        if (view_) {
            FreePresentationBuffer();
            FreePlanBackBuffer();
            DestroyWindow(view_);
            g_Windows.planViewWindow = savedPlanView_;
            g_ViewProjection = savedProjection_;
        }
        g_PressHit = HitRecord{};
        FreeLayer(floor_);
        FreeRecord(doc_.settings);
        g_App = saved_;
    }
    WallFloorDesign(const WallFloorDesign&) = delete;
    WallFloorDesign& operator=(const WallFloorDesign&) = delete;

    Layer* Floor() const { return floor_; }

    // Shows the whole floor from above in a 1600 by 1200 plan view of its own, painted into the
    // back buffer, with the feedback buffer the tools draw over. False without the view.
    bool ShowInPlanView() {
        doc_.settings->PlanZoom = 0.25f;
        doc_.settings->VisiblePlans = 0x3FF;
        // A drawing area round the whole grid, so that no tool point is held at its edge.
        doc_.settings->BoundsMinX = doc_.settings->BoundsMinZ = -1000.0f;
        doc_.settings->BoundsMaxX = doc_.settings->BoundsMaxZ = 10000.0f;
        ViewProjection& v = g_ViewProjection;
        v = InitialViewProjection();
        v.EyeX = v.EyeY = 0;
        SetupViewRotation(v.Pitch, v.Yaw, &v.CosPitch, &v.SinPitch, &v.CosYaw, &v.SinYaw, false);
        WNDCLASSA viewClass = {};
        viewClass.style = CS_OWNDC;
        viewClass.lpfnWndProc = DefWindowProcA;
        viewClass.hInstance = GetModuleHandleA(nullptr);
        viewClass.lpszClassName = "WallBenchView";
        RegisterClassA(&viewClass);
        view_ = CreateWindowExA(0, "WallBenchView", "", WS_POPUP | WS_VISIBLE, 0, 0, 1600, 1200, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
        if (!view_) {
            return false;
        }
        g_Windows.planViewWindow = view_;
        CreatePlanBackBuffer();
        CreatePresentationBuffer();
        if (!g_App.planBackBufferDC || !g_PlanView.presentationDC) {
            return false;
        }
        PatBlt(g_App.planBackBufferDC, 0, 0, 1600, 1200, WHITENESS);
        for (PlanObject* obj = floor_->FirstObject; obj; obj = obj->Next) {
            DrawPlanObject(g_App.planBackBufferDC, obj, nullptr, kDrawEveryObject, nullptr);
        }
        return true;
    }

    // The window point of the plan point (x, y).
    static POINT WindowPoint(float x, float y) {
        float w[2];
        ProjectPlanPoint(x, 0.0f, y, false, w);
        return POINT{(LONG)w[0], (LONG)w[1]};
    }

private:
    HWND view_ = nullptr;
    HWND savedPlanView_ = g_Windows.planViewWindow;
    ViewProjection savedProjection_ = g_ViewProjection;
    AppState saved_ = g_App;
    Document doc_ = {};
    Layer* floor_ = nullptr;
};

void RegenerateAndFitRow(BenchRun& run) {
    WallFloorDesign design;
    int walls = 0, items = 0;
    for (PlanObject* wall = design.Floor()->FirstObject; wall; wall = wall->Next) {
        walls++;
        for (PlanObject* item = wall->FirstChild; item; item = item->Next) {
            items++;
        }
    }
    run.Time([&] {
        BeginWallFitBatch();
        for (PlanObject* wall = design.Floor()->FirstObject; wall; wall = wall->Next) {
            RegenerateWall(wall);
            FitWallAttachments(wall);
        }
        EndWallFitBatch();
    });
    char note[96];
    snprintf(note, sizeof note, "%d walls, %d items (100 wall dimensions)", walls, items);
    run.Note(note);
}
BENCH_ROW("walls: regenerate and fit every wall of a floor", RegenerateAndFitRow);

// The floor's doors as hinged doors at a swing and its windows as double hung windows, fitted to
// their walls, so that each builds its cut-out and leaf or meeting rail.
int StyleOpenings(Layer* floor) {
    int openings = 0;
    for (PlanObject* wall = floor->FirstObject; wall; wall = wall->Next) {
        for (PlanObject* item = wall->FirstChild; item; item = item->Next) {
            OpeningRecord* record = OpeningRecordOf(item);
            if (!record || (item->Kind != ObjectKind::Door && item->Kind != ObjectKind::Window)) {
                continue;
            }
            const bool door = item->Kind == ObjectKind::Door;
            record->style = door ? 501 : 600;
            record->height = door ? 160.0f : 96.0f;
            record->swingOrOffset = door ? 0.8f : 0.0f;
            record->optionB = door ? 1 : 0;
            record->optionC = door ? 0 : 1;
            openings++;
        }
        FitWallAttachments(wall);
    }
    return openings;
}

void RegenerateOpenings(Layer* floor) {
    for (PlanObject* wall = floor->FirstObject; wall; wall = wall->Next) {
        for (PlanObject* item = wall->FirstChild; item; item = item->Next) {
            if (item->Kind == ObjectKind::Door || item->Kind == ObjectKind::Window) {
                RegenerateWallAttachment(item);
            }
        }
    }
}

void RegenerateOpeningsRow(BenchRun& run) {
    WallFloorDesign design;
    const int openings = StyleOpenings(design.Floor());
    run.Time([&] { RegenerateOpenings(design.Floor()); });
    char note[96];
    snprintf(note, sizeof note, "%d hinged doors and double hung windows (target 20 ms)", openings);
    run.Note(note);
}
BENCH_ROW("openings: regenerate every door and window of a floor", RegenerateOpeningsRow);

// A hardware group of four boxes (a rose, a knob and two plates), as a door holds it.
PlanObject* HardwareGroup(PlanObject* door) {
    PlanObject* group = CreatePlanObject(ObjectKind::ComponentGeometry, 1, 0, nullptr, nullptr, 1.0f,
                                         kInsideFrameLineStyle, 0, nullptr, nullptr, nullptr, door, door->Layer,
                                         nullptr);
    if (!group) {
        return nullptr;
    }
    for (int m = 0; m < 4; m++) {
        PlanObject* box = CreatePlanObject(ObjectKind::LibraryObject, 1, 1, nullptr, nullptr, 1.0f,
                                           kInsideFrameLineStyle, 0, nullptr, nullptr, nullptr, group, door->Layer,
                                           nullptr);
        if (!box) {
            break;
        }
        box->PointRows = 2;
        const float x = (float)m, depth = 1.0f + (float)m;
        const float corners[4][2] = {{x - 1, 0}, {x + 1, 0}, {x + 1, depth}, {x - 1, depth}};
        for (float height : {0.0f, -3.0f}) {
            for (const auto& c : corners) {
                AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, c[0], height, c[1], nullptr, nullptr, box), box);
            }
        }
        AppendObjectToList(&group->FirstChild, box);
    }
    return group;
}

void RegenerateLeafStylesRow(BenchRun& run) {
    WallFloorDesign design;
    const int openings = StyleOpenings(design.Floor());
    // The doors take the leaf styles in turn, each with its hardware.
    const int16_t styles[] = {501, 503, 506, 507, 508, 509};
    int doors = 0;
    for (PlanObject* wall = design.Floor()->FirstObject; wall; wall = wall->Next) {
        for (PlanObject* item = wall->FirstChild; item; item = item->Next) {
            if (item->Kind == ObjectKind::Door) {
                OpeningRecord* record = OpeningRecordOf(item);
                record->style = styles[doors++ % 6];
                item->Params[0] = 80.0f;
                item->Params[1] = 32.0f;
                record->customParts[kHardwarePartList] = HardwareGroup(item);
            }
        }
        FitWallAttachments(wall);
    }
    run.Time([&] { RegenerateOpenings(design.Floor()); });
    char note[128];
    snprintf(note, sizeof note, "%d openings, %d doors of six leaf styles with 4-part hardware (target 30 ms)",
             openings, doors);
    run.Note(note);
}
BENCH_ROW("openings: regenerate every opening, leaf styles with hardware", RegenerateLeafStylesRow);

// A slide moves the door's span ends a little and rebuilds its parts at every mouse move.
void SlideDoorRow(BenchRun& run) {
    WallFloorDesign design;
    StyleOpenings(design.Floor());
    PlanObject* door = nullptr;
    for (PlanObject* item = design.Floor()->FirstObject->FirstChild; item && !door; item = item->Next) {
        door = item->Kind == ObjectKind::Door ? item : nullptr;
    }
    if (!door || !door->FirstPoint || !door->FirstPoint->Next) {
        run.Fail("no door on the first wall");
        return;
    }
    float step = 1.0f;
    run.Time([&] {
        step = -step;
        door->FirstPoint->X += step;
        door->FirstPoint->Next->X += step;
        UpdateObjectBoundsAll(door);
        RegenerateWallAttachment(door);
    });
    run.Note("a hinged door moved one unit and rebuilt: cut-out and ten leaf parts (target 0.05 ms)");
}
BENCH_ROW("openings: one door rebuilt during a slide", SlideDoorRow);

int CountObjects(const Layer* floor) {
    int n = 0;
    for (const PlanObject* obj = floor->FirstObject; obj; obj = obj->Next) {
        n++;
    }
    return n;
}

double NowMs() {
    LARGE_INTEGER count, frequency;
    QueryPerformanceCounter(&count);
    QueryPerformanceFrequency(&frequency);
    return (double)count.QuadPart * 1000.0 / (double)frequency.QuadPart;
}

// The time of rebuilding the floor's rooms and roofs as a release just did.
double RoomsRebuildMs(Layer* floor) {
    const double start = NowMs();
    RebuildRooms(floor);
    BuildRoomRoofsAllFloors();
    return NowMs() - start;
}

void WallToolReleaseRow(BenchRun& run) {
    WallFloorDesign design;
    if (!design.ShowInPlanView()) {
        run.Fail("no plan view or feedback buffer");
        return;
    }
    g_App.currentToolId = kWallTool;
    const int before = CountObjects(design.Floor());
    int cell = 0;
    POINT release = {};
    // Each release's time, and the rooms and roofs of the floor it left rebuilt once more after it:
    // their difference is the release without the rooms.
    std::vector<double> releases, rooms;
    run.Time(
        [&] {
            // Untimed: a press in the open gap at the end of one wall of the grid, clear of every
            // other wall, as the press routing leaves it (nothing hit).
            if (!releases.empty()) {
                rooms.push_back(RoomsRebuildMs(design.Floor()));
            }
            cell = (cell + 7) % (kColumns * kRows);
            const float x = (cell % kColumns) * kCell + 220.0f, y = (cell / kColumns) * kCell + 40.0f;
            g_PressHit = HitRecord{};
            const POINT press = WallFloorDesign::WindowPoint(x, y);
            release = WallFloorDesign::WindowPoint(x, y + 160.0f);
            ToolMouseDown(press.x, press.y);
            ToolMouseDrag(release.x, release.y, press.x, press.y);
        },
        [&] {
            const double start = NowMs();
            ToolMouseUp(release.x, release.y, release.x, release.y);
            releases.push_back(NowMs() - start);
        });
    rooms.push_back(RoomsRebuildMs(design.Floor()));
    g_App.toolDragging = 0;
    g_App.currentToolId = -1;
    const int made = CountObjects(design.Floor()) - before;
    if (made < 1) {
        run.Fail("the release made no wall");
        return;
    }
    std::vector<double> withoutRooms;
    for (size_t i = 0; i < releases.size() && i < rooms.size(); i++) {
        withoutRooms.push_back(releases[i] - rooms[i]);
    }
    std::sort(withoutRooms.begin(), withoutRooms.end());
    char note[160];
    snprintf(note, sizeof note,
             "a new wall among 500, rooms and roofs included (%d walls made); without them %.3f ms (target 3 ms)",
             made, withoutRooms.empty() ? 0.0 : withoutRooms[withoutRooms.size() / 2]);
    run.Note(note);
}
BENCH_ROW("walls: wall tool release", WallToolReleaseRow);

void ReleaseRoomsRow(BenchRun& run) {
    WallFloorDesign design;
    RebuildRooms(design.Floor());
    run.Time([&] {
        RebuildRooms(design.Floor());
        BuildRoomRoofsAllFloors();
    });
    run.Note("RebuildRooms and BuildRoomRoofsAllFloors of the release's floor: subtract from the release");
}
BENCH_ROW("walls: rooms and roofs a wall tool release rebuilds", ReleaseRoomsRow);

void WallToolFeedbackRow(BenchRun& run, bool onFace) {
    WallFloorDesign design;
    if (!design.ShowInPlanView()) {
        run.Fail("no plan view or feedback buffer");
        return;
    }
    g_App.currentToolId = kWallTool;
    // A press in the middle of the floor: on the side of a wall (the drag then measures along that
    // wall to the walls crossing it), or in the open gap beside it.
    PlanObject* wall = design.Floor()->FirstObject;
    for (int i = 0; wall && i < 10 * kColumns + 12; i++) {
        wall = wall->Next;
    }
    if (!wall || !wall->FirstPoint || !wall->FirstPoint->Next) {
        run.Fail("no wall to press on");
        return;
    }
    const float pressX = wall->FirstPoint->X + (onFace ? 100.0f : 220.0f);
    const float pressY = wall->FirstPoint->Y + (onFace ? 0.0f : 40.0f);
    g_PressHit = HitRecord{};
    if (onFace) {
        g_PressHit.hit = 1;
        g_PressHit.onSegment = 1;
        g_PressHit.object = wall;
        g_PressHit.point = wall->FirstPoint;
        g_PressHit.nextPoint = wall->FirstPoint->Next;
        g_PressHit.hitPosition[0] = pressX;
        g_PressHit.hitPosition[2] = pressY;
    }
    const POINT press = WallFloorDesign::WindowPoint(pressX, pressY);
    g_PressHit.cursorX = press.x;
    g_PressHit.cursorY = press.y;
    ToolMouseDown(press.x, press.y);
    POINT previous = press;
    int step = 0;
    run.Time([&] {
        // One mouse move of the drag: snapped, the clean plan back, the band and its length drawn,
        // the frame shown. Every move lands on a new point.
        step = (step + 1) % 40;
        const POINT at = {press.x + 5 + step % 7, press.y + 10 + step};
        ToolMouseDrag(at.x, at.y, previous.x, previous.y);
        GdiFlush();
        previous = at;
    });
    g_App.toolDragging = 0;
    g_App.currentToolId = -1;
    run.Note(onFace ? "pressed on a wall's side, among 500 walls (target 5 ms)"
                    : "pressed in open space, among 500 walls (target 5 ms)");
}

void WallToolFeedbackOnFaceRow(BenchRun& run) {
    WallToolFeedbackRow(run, true);
}
BENCH_ROW("walls: wall tool feedback, one move from a wall's side", WallToolFeedbackOnFaceRow);

void WallToolFeedbackOpenRow(BenchRun& run) {
    WallToolFeedbackRow(run, false);
}
BENCH_ROW("walls: wall tool feedback, one move in open space", WallToolFeedbackOpenRow);

// The door drag's readings: the button held at the press point, then at a new point along the
// wall, then up there.
POINT g_dragPress = {}, g_dragMove = {};
int g_dragReadings = 0;

DragReading PressMoveRelease(HWND) {
    const int n = g_dragReadings++;
    if (n == 0) {
        return DragReading{true, g_dragPress.x, g_dragPress.y};
    }
    return DragReading{n == 1, g_dragMove.x, g_dragMove.y};
}

void OpeningDragRow(BenchRun& run) {
    WallFloorDesign design;
    if (!design.ShowInPlanView()) {
        run.Fail("no plan view or feedback buffer");
        return;
    }
    // A wall in the middle of the floor, among its neighbours' doors, windows and dimensions.
    PlanObject* wall = design.Floor()->FirstObject;
    for (int i = 0; wall && i < 10 * kColumns + 12; i++) {
        wall = wall->Next;
    }
    if (!wall || !wall->FirstPoint || !wall->FirstPoint->Next) {
        run.Fail("no wall to drag on");
        return;
    }
    PathPoint* s = wall->FirstPoint;
    PathPoint* e = s->Next;
    float rangeStart = 0.0f, rangeEnd = 0.0f;
    const float room = AttachmentClearance(0, 0, s, e, &rangeStart, &rangeEnd);
    const DragReader previous = SetDragReader(PressMoveRelease);
    int step = 0;
    float firstEnd[2] = {}, secondEnd[2] = {};
    run.Time(
        [&] {
            step = (step + 1) % 40;
            g_dragPress = WallFloorDesign::WindowPoint(s->X + 60.0f + step, s->Y);
            g_dragMove = WallFloorDesign::WindowPoint(s->X + 100.0f + step, s->Y + 4.0f);
            g_dragReadings = 0;
        },
        [&] {
            float size[2] = {60.0f, 160.0f};
            DragOpeningOnWall(wall, s, e, size, room, rangeStart, rangeEnd, 0, 0, firstEnd, secondEnd, 0, 0,
                              ObjectKind::Door, nullptr, nullptr, nullptr);
            GdiFlush();
        });
    SetDragReader(previous);
    if (g_dragReadings < 3) {
        run.Fail("the drag did not read the mouse");
        return;
    }
    run.Note("press frame, one move and the erase, among 500 walls (target 5 ms a move)");
}
BENCH_ROW("walls: door drag along a wall, press and one move", OpeningDragRow);

} // namespace
