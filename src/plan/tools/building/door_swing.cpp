// The door swing feedback and the swing choice that follows a door's placement.
#include "plan/tools/building/door_swing.h"

#include <windows.h>

#include <cmath>

#include "core/app/app_state.h"
#include "core/geometry/angles.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/cursor_ids.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_selection.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "plan/drawing/plan_primitives.h"
#include "plan/tools/building/wall_tool_feedback.h"
#include "plan/tools/shared_tool_operations.h"
#include "plan/tools/tool_drag.h"
#include "plan/view/plan_drawing_context.h"
#include "plan/view/plan_scrolling.h"

namespace {

constexpr float kMarkerBeyondArc = 5.0f;
constexpr int kArcChords = 24;
constexpr int kSwingPenWidth = 5;
// The leaf is shown swung this far from its hinge while the side is chosen.
constexpr float kSwingProbe = 100.0f;
// optionA of a door whose leaf opens the forward way round.
constexpr int16_t kSwingForward = 4;

void Line(HDC dc, float x1, float z1, float x2, float z2) {
    const float a[3] = {x1, 0.0f, z1};
    const float b[3] = {x2, 0.0f, z2};
    POINT p, q;
    if (ProjectPlanSegment(a, b, &p, &q)) {
        MoveToEx(dc, p.x, p.y, nullptr);
        LineTo(dc, q.x, q.y);
    }
}

// The swing side of a swing angle in degrees.
int16_t SwingSide(float degrees) {
    return ((degrees > -360.0f && degrees < -180.0f) || (degrees >= 0.0f && degrees <= 180.0f)) ? kSwingForward : 0;
}

// One frame of the swing choice for the cursor reading: the hinge at the door's end nearer the
// cursor (*flip 1 at its first point), the leaf swung a right angle towards the cursor's side of
// the wall over the open gap. Returns the swing in degrees.
float ShowSwingAt(const PlanObject* door, const PlanObject* wall, const DragReading& reading, uint8_t* flip) {
    HWND view = PlanViewWindow();
    const PathPoint* p1 = door->FirstPoint;
    const PathPoint* p2 = p1->Next;
    float c[3] = {};
    SnapCursorToPlan(reading.x, reading.y, &c[0], &c[1], &c[2], 0, nullptr, 1);
    const bool hingeAtSecond = Distance2D(c[0], c[2], p1->X, p1->Y) >= Distance2D(c[0], c[2], p2->X, p2->Y);
    const PathPoint* hinge = hingeAtSecond ? p2 : p1;
    const PathPoint* other = hingeAtSecond ? p1 : p2;
    *flip = hingeAtSecond ? 0 : 1;
    float width;
    const float closed = VectorAngleAndLength(hinge->X, hinge->Y, other->X, other->Y, &width);
    float ax, az, bx, bz;
    PolarOffset(closed + kQuarterTurnF, kSwingProbe, &ax, &az);
    PolarOffset(closed - kQuarterTurnF, kSwingProbe, &bx, &bz);
    const bool towardsA =
        Distance2D(c[0], c[2], hinge->X + ax, hinge->Y + az) <= Distance2D(c[0], c[2], hinge->X + bx, hinge->Y + bz);
    const float targetX = hinge->X + (towardsA ? ax : bx);
    const float targetZ = hinge->Y + (towardsA ? az : bz);
    RestoreFeedbackBuffer();
    if (HDC dc = GetPlanDC(view)) {
        DrawOpeningFeedback(dc, wall, p1->X, p1->Y, p2->X, p2->Y, kOpenGapFeedback);
        ReleasePlanDC(view, dc);
    }
    const float swing =
        DrawDoorSwingFeedback(hinge->X, hinge->Y, other->X, other->Y, targetX, targetZ, closed, width);
    FlushPlanBackBuffer();
    if (AutoScrollPlanView(view, reading.x, reading.y)) {
        POINT client;
        GetCursorPos(&client);
        ScreenToClient(view, &client);
        PostMessageA(view, WM_MOUSEMOVE, 0, MAKELPARAM(client.x, client.y));
    }
    return swing;
}

} // namespace

float DrawDoorSwingFeedback(float centreX, float centreZ, float startX, float startZ, float currentX, float currentZ,
                            float startAngle, float radius) {
    const float swing = DoorSwingDegrees(centreX, centreZ, currentX, currentZ, startAngle);
    HWND view = PlanViewWindow();
    HDC dc = view ? GetPlanDC(view) : nullptr;
    if (!dc) {
        return swing;
    }
    float length;
    const float toCurrent = VectorAngleAndLength(centreX, centreZ, currentX, currentZ, &length);
    float dx, dz;
    PolarOffset(toCurrent, radius + kMarkerBeyondArc, &dx, &dz);
    const float markerX = std::round(centreX + dx);
    const float markerZ = std::round(centreZ + dz);

    HPEN arcPen = CreatePen(PS_SOLID, kSwingPenWidth, kToolFeedbackColour);
    HGDIOBJ previous = SelectObject(dc, arcPen);
    // The arc in short chords from the closed leaf round through the swing.
    const float sweep = swing / kDegreesPerRadianF;
    float fromX = startX, fromZ = startZ;
    for (int i = 1; i <= kArcChords; ++i) {
        float ox, oz;
        PolarOffset(startAngle + sweep * i / kArcChords, radius, &ox, &oz);
        Line(dc, fromX, fromZ, centreX + ox, centreZ + oz);
        fromX = centreX + ox;
        fromZ = centreZ + oz;
    }
    HPEN black = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    SelectObject(dc, black);
    Line(dc, centreX, centreZ, markerX, markerZ);
    Line(dc, centreX, centreZ, startX, startZ);
    SelectObject(dc, previous);
    DeleteObject(black);
    DeleteObject(arcPen);
    ReleasePlanDC(view, dc);
    return swing;
}

void ChooseDoorSwing(PlanObject* door) {
    PlanObject* wall = door ? door->Parent : nullptr;
    OpeningRecord* record = door ? OpeningRecordOf(door) : nullptr;
    DesignSettings* settings = g_App.currentDocument ? g_App.currentDocument->settings : nullptr;
    HWND view = PlanViewWindow();
    if (!wall || wall->Kind != ObjectKind::Wall || !record || !door->FirstPoint || !door->FirstPoint->Next ||
        !settings || !view) {
        return;
    }
    HCURSOR savedCursor = SetCursor(ProgramCursor(kCursorDoor));
    // The guide lines and the auto-snap markers would draw over the swing.
    const uint8_t crossHairs = settings->CrossHairsVisible;
    const uint8_t autoSnap = settings->AutoSnap;
    settings->CrossHairsVisible = 0;
    settings->AutoSnap = 0;

    uint8_t flip = 0;
    float swing = -90.0f;
    bool first = true;
    DragReading last = {};
    const DWORD started = GetTickCount();
    const DWORD limit = PlanDragTimeLimit();
    for (;;) {
        // The swing shows once before the first click is taken, so a click waiting already
        // chooses by where the cursor is.
        const DragReading reading = ReadDrag(view);
        if (first || reading.x != last.x || reading.y != last.y) {
            first = false;
            last = reading;
            swing = ShowSwingAt(door, wall, reading, &flip);
        } else {
            Sleep(1);
        }
        MSG msg;
        if ((PeekMouseClick(&msg) && msg.message == WM_LBUTTONDOWN) || (limit && GetTickCount() - started > limit)) {
            break;
        }
    }
    record->flip = flip;
    record->optionA = SwingSide(swing);
    record->swingOrOffset = (float)(swing * kRadiansPerDegree);
    settings->CrossHairsVisible = crossHairs;
    settings->AutoSnap = autoSnap;
    SetCursor(savedCursor);
    RestoreFeedbackBuffer();
    FlushPlanBackBuffer();
}
