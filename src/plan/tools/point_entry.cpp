// Point entry: the modal loop of the multi-point plan tools.
#include "plan/tools/point_entry.h"

#include <cmath>

#include "building/site/pathway_regeneration.h"
#include "building/stairs_decks/deck_wall_trace.h"
#include "building/stairs_decks/stairway_regeneration.h"
#include "core/app/app_state.h"
#include "core/geometry/curve_controls.h"
#include "core/geometry/object_bounds.h"
#include "core/geometry/plane_geometry.h"
#include "core/geometry/shape_constructors.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/ids/tool_phases.h"
#include "core/needs/needs_selection.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/object_duplication.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "core/win32/double_click.h"
#include "core/view/plan_zoom.h"
#include "plan/dimensions/dimension_lines.h"
#include "plan/drawing/plan_object_drawing.h"
#include "plan/drawing/plan_primitives.h"
#include "plan/selection/hit_testing.h"
#include "plan/snapping/auto_snap.h"
#include "plan/tools/tool_modifiers.h"
#include "plan/tools/tool_track.h"
#include "plan/view/plan_drawing_context.h"
#include "plan/view/plan_painting.h"
#include "plan/view/plan_scrolling.h"
#include "plan/view/plan_window.h"

uint8_t g_PointEntryActive = 0;
uint8_t g_PointEntryRunning = 0;
float g_PointEntryLastPoint[2] = {32000.0f, 32000.0f};

namespace {

constexpr float kUnset = 32000.0f;
// A click this close to the last point on every axis makes no point.
constexpr float kSamePointReach = 1.0f;
// A click this close to the first point (as the view shows it) closes the entry.
constexpr float kCloseReach = 5.0f;
// The dimension lines of the rubber band stand this far off it.
constexpr float kDimensionOffset = 10.0f;
// While the cursor rests the loop looks again after this many milliseconds, so that it does not
// take a processor to itself.
constexpr DWORD kRestWait = 5;

uint8_t g_savedSnapLock = 0;

void ReadSystemCursor(POINT* point) {
    GetCursorPlanPointMain(point);
}

PointEntryCursorReader g_cursorReader = ReadSystemCursor;

// The key messages TAB leaves after its key press (its character and its release, which may come
// a while later) are taken off the queue as they reach its head; every other message stays, so a
// companion program's notices still arrive after the entry.
void RemoveTabKeyMessages() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_NOREMOVE)) {
        const bool tabChar = msg.message == WM_CHAR && msg.wParam == '\t';
        const bool tabUp = msg.message == WM_KEYUP && msg.wParam == VK_TAB;
        if (!tabChar && !tabUp) {
            return;
        }
        PeekMessageA(&msg, nullptr, msg.message, msg.message, PM_REMOVE);
    }
}

struct Entry {
    DesignSettings* settings;
    HWND view;
    HPEN pen;
    PlanObject* obj;
    bool curved, closed;
    int16_t kind;
    float start[3];
    float last[3];
    float cursor[3];
    POINT lastSeen;
    bool seenOnce;
    bool scrolledSinceLastPoint;
    bool scrolledLastPass;
    bool crosshair; // the design shows the full-window guide lines
};

// The full-window guide lines through a point, in the feedback frame: the entry's frames replace
// the window's picture, so the lines travel with them.
void DrawEntryCrosshair(const Entry& e, const float* point) {
    if (!e.crosshair) {
        return;
    }
    if (HDC dc = GetPlanDC(e.view)) {
        DrawGuideLinesOn(dc, point[0], point[1], point[2]);
        ReleasePlanDC(e.view, dc);
    }
}

// What a pathway takes from the design while its points are set: its width, centred on the path,
// straight or smoothed as the design draws pathways.
void SetUpPathway(PlanObject* pathway, const Entry& e) {
    pathway->Kind = ObjectKind::Pathway;
    pathway->LineWidth = e.settings->PathwayWidth;
    pathway->IntParams[0] = 0;
    pathway->IntParams[1] = e.settings->PathwayShape != 0 ? 1 : 0;
    if (e.curved) {
        SmoothObjectPoints(pathway);
    }
}

// The stair and pathway tools show the finished object with a point at the cursor: a copy of what
// is set so far is built out and drawn with its parts, then freed.
void DrawFinishedShapePreview(const Entry& e, HDC dc) {
    const int16_t tool = g_App.currentToolId;
    const bool stairway = tool == kStraightStairwayTool || tool == kStraightDeckStairTool;
    if (!stairway && tool != kPathwayTool) {
        return;
    }
    PlanObject* copy = DuplicatePlanObject(e.obj, nullptr, nullptr, nullptr, 0, 0);
    if (!copy) {
        return;
    }
    if (PathPoint* p = CreatePathPoint(1, 0, 0, nullptr, e.cursor[0], e.cursor[1], e.cursor[2], nullptr, nullptr,
                                       copy)) {
        AppendPathPoint(p, copy);
    }
    if (stairway) {
        copy->Kind = ObjectKind::Stairway;
        copy->Subkind = kSubkindStraightStair;
        copy->Params[0] = e.settings->StairWidth;
        copy->Params[1] = e.settings->StairStepHeight;
        copy->Params[2] = e.settings->StairStepDepth;
        copy->Params[3] = e.settings->StairHandrailHeight;
        copy->Params[4] = e.settings->StairHeight;
        RegenerateStairway(copy);
    } else {
        SetUpPathway(copy, e);
        RegeneratePathway(copy);
    }
    RECT client = {};
    GetClientRect(e.view, &client);
    DrawPartsUnder(dc, copy, &client, kDrawEveryObject, nullptr, e.settings);
    DrawPlanObject(dc, copy, &client, kDrawEveryObject, nullptr);
    FreePlanObject(copy);
}

// The rubber band from the last point to the cursor with its length and, when it runs aslant,
// its two legs.
void DrawRubberBandFeedback(Entry& e) {
    HDC dc = GetPlanDC(e.view);
    if (!dc) {
        return;
    }
    if (g_SnapHit.hit) {
        DrawSnapIndicator(&g_SnapHit);
    } else if (g_XAlignActive || g_YAlignActive) {
        DrawSnapGuides(e.cursor[0], e.cursor[1], e.cursor[2]);
    }
    const float length = Distance2D(e.last[0], e.last[2], e.cursor[0], e.cursor[2]);
    ShowLengthReadout(DisplayUnitsToPlan(length, e.settings, false));
    if (e.crosshair) {
        DrawGuideLinesOn(dc, e.cursor[0], e.cursor[1], e.cursor[2]);
    }
    HGDIOBJ previousPen = SelectObject(dc, e.pen);
    DrawPlanLineSegment(dc, e.last[0], e.last[1], e.last[2], e.cursor[0], e.cursor[1], e.cursor[2], 0);
    SelectObject(dc, previousPen);
    const float a[2] = {e.last[0], e.last[2]};
    const float b[2] = {e.cursor[0], e.cursor[2]};
    DrawDimensionBetweenPoints(dc, a, b, a, b, 0, kDimensionOffset, 1, 0, 0.0f, 0, nullptr);
    if (std::lround(a[0]) != std::lround(b[0]) && std::lround(a[1]) != std::lround(b[1])) {
        const float acrossEnd[2] = {b[0], a[1]};
        const float alongEnd[2] = {a[0], b[1]};
        DrawDimensionBetweenPoints(dc, a, acrossEnd, a, acrossEnd, 0, kDimensionOffset, 1, 0, 0.0f, 0, nullptr);
        DrawDimensionBetweenPoints(dc, a, alongEnd, a, alongEnd, 0, kDimensionOffset, 1, 0, 0.0f, 0, nullptr);
    }
    DrawFinishedShapePreview(e, dc);
    ReleasePlanDC(e.view, dc);
    FlushPlanBackBuffer();
}

// One pass without input: a moved cursor (or a held constraint key, or a scroll just ended)
// redraws the feedback.
void TrackCursor(Entry& e) {
    POINT at = {0, 0};
    g_cursorReader(&at);
    const bool moved = !e.seenOnce || at.x != e.lastSeen.x || at.y != e.lastSeen.y;
    const uint16_t keysBefore = g_ToolModifiers;
    const bool ctrl = ReadModifierKeys();
    const bool keysChanged = g_ToolModifiers != keysBefore || ctrl;
    if (!moved && !keysChanged && !e.scrolledLastPass) {
        Sleep(kRestWait);
        return;
    }
    RestoreFeedbackBuffer();
    g_SnapHit.hit = 0;
    SnapCursorToPlan(at.x, at.y, &e.cursor[0], &e.cursor[1], &e.cursor[2], 1, nullptr, 1);
    const bool scrolled = e.view && AutoScrollPlanView(e.view, at.x, at.y);
    if (scrolled) {
        e.scrolledSinceLastPoint = true;
    } else if (e.scrolledLastPass && e.view) {
        RedrawWindow(e.view, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        // The paint drew the window's own guide lines; this frame brings the entry's.
        EraseCrosshairGuides();
    }
    e.scrolledLastPass = scrolled;
    DrawRubberBandFeedback(e);
    e.lastSeen = at;
    e.seenOnce = true;
}

// The whole plan painted again without the object (it shows in its building look instead).
void RepaintWithoutObject(Entry& e) {
    if (!e.view) {
        return;
    }
    const uint32_t bits = e.obj->PlanBits;
    e.obj->PlanBits = 0;
    RedrawWindow(e.view, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    e.obj->PlanBits = bits;
    // The window's own guide lines from the paint go; the last frame, which the loop shows next,
    // holds the entry's at the cursor.
    EraseCrosshairGuides();
}

void AddPoint(Entry& e, Layer* layer) {
    if (!BuildPolylineStep(e.obj, e.cursor[0], e.cursor[1], e.cursor[2], layer, 2, 1)) {
        return;
    }
    e.obj->Kind = e.kind;
    if (e.curved) {
        SmoothObjectPoints(e.obj);
    }
    if (e.scrolledSinceLastPoint || e.curved) {
        RepaintWithoutObject(e);
        e.scrolledSinceLastPoint = false;
    }
    if (e.kind == ObjectKind::Pathway) {
        SetUpPathway(e.obj, e);
        RegeneratePathway(e.obj);
    }
    ShowLengthReadout(0.0f);
    // Into the painted plan, so every later feedback frame starts from it.
    if (g_App.planBackBufferDC && e.view) {
        RECT client = {};
        GetClientRect(e.view, &client);
        DrawPlanObject(g_App.planBackBufferDC, e.obj, &client, kDrawEveryObject | kDrawHighlightPass,
                       nullptr);
    }
}

PathPoint* LastPoint(const PlanObject* obj) {
    PathPoint* p = obj->FirstPoint;
    while (p && p->Next) {
        p = p->Next;
    }
    return p;
}

int32_t CountPoints(const PlanObject* obj) {
    int32_t count = 0;
    for (const PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        count++;
    }
    return count;
}

void Finish(Entry& e, Layer* layer) {
    e.obj->Closed = e.closed ? 1 : 0;
    e.obj->Kind = e.closed ? ObjectKind::Polygon : ObjectKind::Polyline;
    BuildPolylineStep(e.obj, 0.0f, 0.0f, 0.0f, layer, 3, 1);
    e.obj->Kind = e.kind;
}

// The wall a deck outline follows, set for the length of one entry.
struct DeckWallTracing {
    PlanObject* wall;
    PathPoint* first;
    PathPoint* second;
    bool forward;
    bool on;       // the next click on the wall's points traces it
    int32_t traced;
};
DeckWallTracing g_deckTracing = {};

// A click of the entry on a point of the traced wall: the wall's points go into the outline in
// place of the click's own point. False when the click is not on the traced wall.
bool TraceClickOnWall(Entry& e, Layer* layer) {
    if (!g_deckTracing.on || !g_deckTracing.wall) {
        return false;
    }
    HitRecord hit = {};
    hit.cursorX = e.lastSeen.x;
    hit.cursorY = e.lastSeen.y;
    static const int16_t kWalls[] = {ObjectKind::Wall};
    if (!HitTestFloors(layer, &hit, 0, kWalls, 1) || hit.object != g_deckTracing.wall || !hit.onPoint ||
        !hit.point) {
        return false;
    }
    g_deckTracing.on = false;
    const int32_t before = CountPoints(e.obj);
    TraceWallOutlinePoints(e.obj, layer, e.cursor[0], e.cursor[2], hit.point,
                           hit.nextPoint ? hit.nextPoint : hit.point);
    return CountPoints(e.obj) > before;
}

// The entry proper (the release); the object, or null when it could not be made.
PlanObject* RunEntry(Entry& e, Layer* layer) {
    e.obj = BuildPolylineStep(nullptr, e.start[0], e.start[1], e.start[2], layer, 1, 1);
    if (!e.obj) {
        return nullptr;
    }
    e.obj->Kind = e.kind;
    if (e.crosshair) {
        // From here the entry's frames hold the guide lines; the window's own ones go.
        EraseCrosshairGuides();
        DrawEntryCrosshair(e, e.start);
    }
    g_PointEntryRunning = 1;
    bool done = false;
    while (!done) {
        FlushPlanBackBuffer();
        MSG msg = {};
        PointEntryInput input = PointEntryInput::Ignored;
        for (;;) {
            if (PeekMouseClickExceptTab(&msg)) {
                input = ClassifyPointEntryMessage(msg);
                break;
            }
            if (msg.message == WM_KEYDOWN && msg.wParam == VK_TAB) {
                g_TabCyclingEnabled = 1;
                CycleSnapMode();
                g_TabCyclingEnabled = 0;
                msg = {};
            }
            RemoveTabKeyMessages();
            TrackCursor(e);
        }
        if (input == PointEntryInput::Ignored) {
            continue;
        }
        if (!e.seenOnce) {
            // Input waiting before the cursor was ever read: the click is where the cursor is.
            TrackCursor(e);
        }
        g_PointEntryLastPoint[0] = e.cursor[0];
        g_PointEntryLastPoint[1] = e.cursor[1];
        for (int i = 0; i < 3; i++) {
            g_ToolTrack.startPoint[i] = e.cursor[i];
        }
        const PathPoint* last = LastPoint(e.obj);
        const float lastPoint[3] = {last->X, last->Height, last->Y};
        const float startDistance =
            ScaleFloatByPrintScale(Distance2D(e.start[0], e.start[2], e.cursor[0], e.cursor[2]));
        const int32_t count = CountPoints(e.obj);
        switch (DecidePointEntryStep(input, count, lastPoint, e.cursor, startDistance, e.closed)) {
        case PointEntryStep::Ignore:
            continue;
        case PointEntryStep::Add:
            if (!TraceClickOnWall(e, layer)) {
                AddPoint(e, layer);
            }
            break;
        case PointEntryStep::AddAndFinish:
            AddPoint(e, layer);
            done = true;
            break;
        case PointEntryStep::Finish:
            done = true;
            break;
        }
        for (int i = 0; i < 3; i++) {
            e.last[i] = e.cursor[i];
        }
    }
    Finish(e, layer);
    FlushMouseMessages();
    if (e.crosshair) {
        // The guide lines stay where the entry ended until the cursor moves on.
        DrawEntryCrosshair(e, e.cursor);
        FlushPlanBackBuffer();
    }
    e.obj->PointCount = CountPoints(e.obj);
    if (e.curved) {
        SmoothObjectPoints(e.obj);
    }
    e.obj->LineColour = e.settings->WallColor;
    UpdateObjectBoundsAll(e.obj);
    return e.obj;
}

// The click that ended the entry must not start the next one: presses within the double-click
// time are dropped.
void DropClicksForDoubleClickTime() {
    const DWORD until = GetTickCount() + (DWORD)GetDoubleClickSpeed();
    MSG msg;
    while ((int32_t)(until - GetTickCount()) > 0) {
        PeekMouseClick(&msg);
        Sleep(1);
    }
}

} // namespace

PointEntryInput ClassifyPointEntryMessage(const MSG& msg) {
    switch (msg.message) {
    case WM_LBUTTONDOWN:
        return PointEntryInput::LeftPress;
    case WM_RBUTTONDOWN:
        return PointEntryInput::RightPress;
    case WM_LBUTTONDBLCLK:
        return PointEntryInput::DoubleClick;
    case WM_KEYDOWN:
        return msg.wParam == VK_SHIFT || msg.wParam == VK_CONTROL ? PointEntryInput::Ignored
                                                                  : PointEntryInput::Key;
    default:
        return PointEntryInput::Ignored;
    }
}

PointEntryStep DecidePointEntryStep(PointEntryInput input, int32_t count, const float* lastPoint,
                                    const float* cursor, float startDistance, bool closed) {
    if (input == PointEntryInput::Ignored) {
        return PointEntryStep::Ignore;
    }
    if (input != PointEntryInput::LeftPress && count >= 2) {
        return PointEntryStep::Finish;
    }
    if (std::fabs(cursor[0] - lastPoint[0]) < kSamePointReach &&
        std::fabs(cursor[1] - lastPoint[1]) < kSamePointReach &&
        std::fabs(cursor[2] - lastPoint[2]) < kSamePointReach) {
        return PointEntryStep::Ignore;
    }
    if (count >= 2 && startDistance < kCloseReach) {
        return closed ? PointEntryStep::Finish : PointEntryStep::AddAndFinish;
    }
    return PointEntryStep::Add;
}

PointEntryCursorReader SetPointEntryCursorReader(PointEntryCursorReader reader) {
    PointEntryCursorReader previous = g_cursorReader;
    g_cursorReader = reader ? reader : ReadSystemCursor;
    return previous;
}

void ReadPointEntryCursor(POINT* point) {
    g_cursorReader(point);
}

PlanObject* RunPointEntryTool(int32_t windowX, int32_t windowY, float x, float height, float y, int16_t phase,
                              uint8_t curved, uint8_t closed, int16_t kind) {
    (void)windowX, (void)windowY, (void)x, (void)height, (void)y;
    Document* doc = g_App.currentDocument;
    DesignSettings* settings = CurrentDesignSettings();
    if (!doc || !settings) {
        return nullptr;
    }
    g_PointEntryActive = 1;
    PlanObject* result = nullptr;
    if (phase == kToolPress) {
        // The snap mode chosen for the first point stays through the press.
        g_savedSnapLock = g_App.snapLocked;
        g_App.snapLocked = 1;
    } else if (phase == kToolRelease) {
        Entry e = {};
        e.settings = settings;
        e.view = PlanViewWindow();
        e.crosshair = settings->CrossHairsVisible != 0;
        e.pen = CreatePen(PS_SOLID, kind == kPerimeterEntryKind ? 2 : 0, RGB(255, 0, 0));
        e.curved = curved != 0;
        e.closed = closed != 0;
        e.kind = kind;
        for (int i = 0; i < 3; i++) {
            e.start[i] = e.last[i] = e.cursor[i] = g_ToolTrack.startPoint[i];
            g_ToolTrack.endPoint[i] = g_ToolTrack.startPoint[i];
        }
        g_PointEntryLastPoint[0] = e.start[0];
        g_PointEntryLastPoint[1] = e.start[1];
        g_App.snapLocked = g_savedSnapLock;
        ResetSnapMode();
        if (doc->activeLayer) {
            result = RunEntry(e, doc->activeLayer);
        }
        DropClicksForDoubleClickTime();
        g_PointEntryActive = 0;
        g_PointEntryRunning = 0;
        if (GetCapture()) {
            ReleaseCapture();
        }
        ShowLengthReadout(0.0f);
        ResetSnapMode();
        DeleteObject(e.pen);
    }
    g_PointEntryLastPoint[0] = g_PointEntryLastPoint[1] = kUnset;
    return result;
}

void BeginDeckWallTracing(PlanObject* wall, PathPoint* first, PathPoint* second, bool forward) {
    g_deckTracing = {wall, first, second, forward, wall && first && second, 0};
}

int32_t EndDeckWallTracing() {
    const int32_t traced = g_deckTracing.traced;
    g_deckTracing = {};
    return traced;
}

void TraceWallOutlinePoints(PlanObject* outline, Layer* floor, float x, float y, PathPoint* clicked,
                            PathPoint* partner) {
    if (!outline || !outline->FirstPoint || !g_deckTracing.wall || !g_deckTracing.first || !g_deckTracing.second) {
        return;
    }
    g_deckTracing.traced = 0;
    const float click[2] = {x, y};
    const float start[2] = {outline->FirstPoint->X, outline->FirstPoint->Y};
    for (const PathPoint* p : WallPointsToTrace(g_deckTracing.wall, g_deckTracing.first, g_deckTracing.second,
                                                g_deckTracing.forward, click, clicked, partner, start)) {
        if (BuildPolylineStep(outline, p->X, 0.0f, p->Y, floor, 2, 1)) {
            g_deckTracing.traced++;
        }
    }
}
