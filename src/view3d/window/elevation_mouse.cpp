// Presses in the elevation view: navigation drags, the annotation tools and their undo steps.
#include "view3d/window/elevation_mouse.h"

#include <cmath>
#include <cstdio>

#include "view3d/drops/eye_dropper_3d.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/edits/object_commands.h"
#include "core/edits/selection.h"
#include "core/edits/shared_attributes.h"
#include "core/geometry/extents.h"
#include "core/ids/cursor_ids.h"
#include "core/ids/object_kinds.h"
#include "core/ids/selection_modes.h"
#include "core/ids/tool_ids.h"
#include "core/needs/needs_elevation_view.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/elevation_layer.h"
#include "core/records/groups.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/measurement.h"
#include "core/view/plan_zoom.h"
#include "core/win32/popup_menus.h"
#include "io/undo_ring.h"
#include "plan/dialogs/text_edit_dialogs.h"
#include "plan/selection/hit_testing.h"
#include "plan/tools/tool_dispatch.h"
#include "plan/tools/tool_drag.h"
#include "plan/tools/tool_modifiers.h"
#include "plan/tools/tool_track.h"
#include "view3d/frame/interactive_frame.h"
#include "view3d/scene/scene_state.h"
#include "view3d/window/elevation_tools.h"
#include "view3d/window/elevation_view.h"

namespace {

// Pixels of a zoom drag per hundredth of zoom, and wheel units per hundredth.
constexpr float kZoomPerPixel = 0.01f;
constexpr int kWheelUnitsPerStep = 12;
// How far the view may be panned below and above the ground, in display units.
constexpr float kLowestPan = -4800.0f;
constexpr float kHighestPan = 1200.0f;
// Right double-click, which edits a text as the left one does.
constexpr UINT kRightDoubleClick = 0x0206;
constexpr int16_t kRotatedText = 144;
constexpr int16_t kTextBox = 145;
// The item id a menu hands back for no command.
constexpr int kNoMenuChoice = 10000;
// The navigation speeds the design can hold, and the fly-around navigation mode, which turns the
// view at half the rate of the others.
constexpr int16_t kSlowestSpeed = 6;
constexpr int16_t kFastestSpeed = 10;
constexpr int16_t kFlyAroundMode = 2;

DesignSettings* CurrentSettings() {
    Document* doc = g_App.currentDocument;
    return doc ? doc->settings : nullptr;
}

// The stale flag goes up before the redraw is asked for, because with `now` set RDW_UPDATENOW has
// the window painted before the call returns, and that paint must already find the flag. A null
// window still leaves the flag set for a later paint.
void MarkStaleAndRepaint(HWND window, bool now) {
    g_App.view3DFrameStale = 1;
    if (window) {
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | (now ? RDW_UPDATENOW : 0));
    }
}

// The box starts empty and grows by the document's floors. A design with nothing to measure would
// leave the empty marks in it, so these become six zeros; ClampElevationPans then gets a
// horizontal reach of 0 and sets the horizontal pan to 0.
void DesignReach(float* box) {
    SetEmptyExtentBox(box);
    const Document* doc = g_App.currentDocument;
    ExtendExtentsByFloors3D(doc ? doc->firstLayer : nullptr, 0, box, 0);
    if (IsEmptyExtentBox(box)) {
        for (int i = 0; i < 6; ++i) {
            box[i] = 0.0f;
        }
    }
}

void ShowFastFrame(DesignSettings* s) {
    DrawScene3DFast(s);
    DrawSceneStyled(g_Scene.firstRecord);
    SwapBuffers3D();
}

// The elevation follows the mouse: each step moves the pans by the cursor's move.
void RunElevationPanDrag(HWND window) {
    DesignSettings* s = CurrentSettings();
    float box[6];
    DesignReach(box);
    Reset3DView();
    const DWORD started = GetTickCount();
    DragReading last = ReadDrag(window);
    DragReading now;
    while (ReadHeldDrag(window, started, &now)) {
        if (now.x == last.x && now.y == last.y) {
            Sleep(1);
            continue;
        }
        // The pan moves against the cursor, pixel for pixel: from x 200 to 210 it falls by 10.
        // `last` follows the cursor even when the clamp took some of the move back, so turning
        // round at the limit answers at once.
        s->ElevationView[1] += static_cast<float>(last.x - now.x);
        s->ElevationView[2] += static_cast<float>(last.y - now.y);
        ClampElevationPans(s, box);
        last = now;
        ShowFastFrame(s);
    }
}

void RunElevationZoomDrag(HWND window) {
    DesignSettings* s = CurrentSettings();
    Reset3DView();
    const DWORD started = GetTickCount();
    DragReading last = ReadDrag(window);
    DragReading now;
    int direction = 0;
    while (ReadHeldDrag(window, started, &now)) {
        if (now.y == last.y) {
            Sleep(1);
            continue;
        }
        const int moving = now.y > last.y ? 1 : -1;
        if (moving != direction) {
            direction = moving;
            SetCursor(ProgramCursor(moving > 0 ? kCursorZoomCursorOut : kCursorZoomCursorIn));
        }
        // Screen y grows downward, so `last.y - now.y` is positive for an upward move: from y 300
        // to 290 the rise is 10 and a zoom of 0.5 becomes 0.6, unless the largest zoom is lower.
        SetElevationZoom(s, ElevationZoomAfterRise(s->ElevationView[3], last.y - now.y, GetMinimumZoom(),
                                                   GetMaximumZoom()));
        last = now;
        ShowFastFrame(s);
    }
    SetCursor(ProgramCursor(kCursorZoomCursor));
    MarkStaleAndRepaint(window, true);
}

void ShowTurnAngle(const DesignSettings* s) {
    char angle[32] = "";
    FormatAngle(static_cast<float>(static_cast<int>(s->ElevationView[0])), angle);
    char text[96];
    snprintf(text, sizeof text, GetLocalizedString("Angle: %s"), angle);
    SetStatusText(text);
    DrawElevViewAngleLabel();
}

void RunElevationRotateDrag(HWND window) {
    Document* doc = g_App.currentDocument;
    DesignSettings* s = doc->settings;
    if (doc->elevEditLayer) {
        SetSelectionOnFloors(doc->elevEditLayer, kDeselectObjects, 1);
    }
    Reset3DView();
    const int divisor = ElevationTurnDivisor(s->MovementSpeed, s->NavigationMode);
    ShowTurnAngle(s);
    const DWORD started = GetTickCount();
    DragReading last = ReadDrag(window);
    DragReading now;
    while (ReadHeldDrag(window, started, &now)) {
        // The integer division drops movements smaller than the divisor. `last` stays put in that
        // case, so slow motion adds up: with a divisor of 3, two moves of 2 pixels give 0 and then
        // 4 / 3 = 1 step. Updating `last` before the test would keep a slow drag from turning the
        // view.
        const int movement = (now.x - last.x) / divisor;
        if (movement == 0) {
            Sleep(1);
            continue;
        }
        s->ElevationView[0] = ElevationAngleAfterTurn(s->ElevationView[0], movement);
        last = now;
        ShowFastFrame(s);
        ShowTurnAngle(s);
    }
    MarkStaleAndRepaint(window, true);
}

// The plan state lent for an annotation press, given back in reverse order when it ends.
class AnnotationPressScope {
public:
    // The plan state is saved before the plan window is replaced, so what is given back is the
    // former state. Between the two SwapToElevationLayer calls the document's first layer is the
    // annotation layer, so the hit tests and deselections ElevationSelectPress makes on
    // `firstLayer` reach annotations and not floors.
    AnnotationPressScope(HWND window, DesignSettings* s) : window_(window), s_(s) {
        saved_ = BorrowPlanState(s);
        SetPlanViewWindow(window);
        dc_ = GetElevationDC(window);
        RECT client;
        GetClientRect(window, &client);
        if (dc_) {
            // Shifts the logical origin to the middle of the window, matching the points LentPoint
            // gives. In a window 800 wide the origin is set to -400, which puts logical 0 on pixel
            // 400. The former origin is kept for the destructor.
            SetWindowOrgEx(dc_, -(client.right / 2), -(client.bottom / 2), &origin_);
        }
        SwapToElevationLayer(true);
        plans_ = s->VisiblePlans;
        s->VisiblePlans = kAllPlans;
    }
    ~AnnotationPressScope() {
        s_->VisiblePlans = plans_;
        SwapToElevationLayer(false);
        if (dc_) {
            SetWindowOrgEx(dc_, origin_.x, origin_.y, nullptr);
            ReleaseElevationDC(window_, dc_);
        }
        ReturnPlanState(s_, saved_);
    }
    HDC dc() const { return dc_; }

private:
    static constexpr uint32_t kAllPlans = 0x3FF;
    HWND window_;
    DesignSettings* s_;
    BorrowedPlanState saved_;
    HDC dc_ = nullptr;
    POINT origin_ = {0, 0};
    uint32_t plans_ = 0;
};

// Called only while an AnnotationPressScope is alive: it assumes the annotation layer is swapped
// in and leaves it so again. The caption comes in untranslated and is looked up here.
void StoreStepWithFloors(const char* caption) {
    // The step holds the design with its floors, never the annotation layer in their place.
    SwapToElevationLayer(false);
    StoreUndoState(GetLocalizedString(caption));
    SwapToElevationLayer(true);
}

// The annotation tool's press, drag and release, then its undo step.
void RunElevationAnnotationDrag(HDC dc, HWND window, int32_t x, int32_t y, bool hitObject) {
    // Read before the press is handed on, since the tool may have changed by the time the button
    // is up (see `restoreToolPending` below); the undo caption has to name the tool that did the
    // work.
    const int16_t tool = g_App.currentToolId;
    ToolMouseDown(x, y);
    int32_t lastX = x, lastY = y;
    const DWORD started = GetTickCount();
    DragReading reading;
    while (ReadHeldDrag(window, started, &reading)) {
        const int32_t previousX = lastX, previousY = lastY;
        g_ToolTrack.previousModifiers = g_ToolModifiers;
        lastX = reading.x;
        lastY = reading.y;
        ToolMouseDrag(lastX, lastY, previousX, previousY);
        if (lastX == previousX && lastY == previousY) {
            Sleep(1);
        }
    }
    const DragReading release = ReadDrag(window);
    ToolMouseUp(release.x, release.y, lastX, lastY);
    (void)dc;
    PresentElevationOverlay();
    if (g_ToolPress.restoreToolPending) {
        g_App.currentToolId = g_ToolPress.restoreToolId;
        g_ToolPress.restoreToolPending = 0;
    }
    if (const char* caption = ElevationAnnotationCaption(tool, hitObject)) {
        StoreStepWithFloors(caption);
    }
}

// The right-click menu of an annotation: its one item, "Clear", deletes the selection through the
// frame. The working elevation first shows the annotation's own.
void ShowAnnotationMenu(Document* doc, const PlanObject* obj) {
    RefreshWorkingElevation(doc->settings, doc->firstLayer);
    HMENU menu = CreatePopupMenu();
    if (!menu) {
        return;
    }
    AppendMenuA(menu, MF_STRING, kClearCommand, GetLocalizedString("Clear"));
    POINT at = {0, 0};
    GetCursorPos(&at);
    const int chosen = TrackButtonPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x, at.y, FrameWindow(), nullptr);
    DestroyMenu(menu);
    HWND frame = FrameWindow();
    if (!frame || chosen == 0 || chosen == kNoMenuChoice) {
        return;
    }
    // Dimensions and embedded windows have the command run at once, inside the press; any other
    // annotation leaves it for the frame to run after the press.
    if (obj->Kind == ObjectKind::DimensionLabel || obj->Kind == ObjectKind::EmbeddedWindow ||
        obj->Kind == ObjectKind::Dimension) {
        SendMessageA(frame, WM_COMMAND, static_cast<WPARAM>(chosen), 0);
    } else {
        PostMessageA(frame, WM_COMMAND, static_cast<WPARAM>(chosen), 0);
    }
}

// The Select tool's press on the annotations, or an annotation tool's; true when it hit one.
bool ElevationSelectPress(HDC dc, HWND window, int32_t x, int32_t y, UINT message) {
    Document* doc = g_App.currentDocument;
    if (!window || !dc || !doc || g_App.currentToolId == kNoTool) {
        return false;
    }
    const bool shift = (GetAsyncKeyState(VK_SHIFT) & 0x8000) != 0;
    // An annotation tool starts its drag wherever it is pressed: the old selection is dropped, no
    // hit test is made, and the result is false although a step was stored. HandleElevationPress
    // ignores the result for these tools.
    if (g_App.currentToolId != kSelectObjectsTool) {
        SetSelectionOnFloors(doc->firstLayer, kDeselectObjects, 0);
        RunElevationAnnotationDrag(dc, window, x, y, false);
        return false;
    }
    HitRecord r = {};
    r.cursorX = x;
    r.cursorY = y;
    r.shiftState = shift ? 1 : 0;
    const int16_t wallItems[] = {ObjectKind::Door,      ObjectKind::Window,    ObjectKind::WallSymbol,
                                 ObjectKind::DeckStep,  ObjectKind::Accessory, ObjectKind::WallCabinet};
    // Two passes: the first takes just the listed kinds, the second goes without a list, so a door
    // or window under the cursor wins over another object lying there.
    bool hit = HitTestFloors(doc->firstLayer, &r, 0, wallItems, 6) || HitTestFloors(doc->firstLayer, &r, 0, nullptr, 0);
    if (!hit || !r.object) {
        if (!shift) {
            SetSelectionOnFloors(doc->firstLayer, kDeselectObjects, 1);
        }
        return false;
    }
    PlanObject* obj = r.object;
    if ((message == WM_LBUTTONDBLCLK || message == kRightDoubleClick) &&
        (obj->Kind == kRotatedText || obj->Kind == kTextBox)) {
        if (obj->Kind == kRotatedText) {
            EditRotatedTextObject(obj);
        } else {
            EditTextObject(obj);
        }
        StoreStepWithFloors("Edit Text");
        return true;
    }
    // Read before the selection is changed, because it decides below whether the press drags. A
    // first press on an unselected object just selects it, or its outermost group; a further left
    // press on it, without Shift, moves or resizes. Shift toggles the object and leaves the others
    // as they are.
    const bool selected = HasSelectedPoint(obj);
    if (!selected || shift) {
        if (!shift) {
            SetSelectionOnFloors(doc->firstLayer, kDeselectObjects, 1);
        }
        PlanObject* root = GetRootObject(obj);
        SetObjectSelected(root ? root : obj, shift ? kToggleSelection : kSelectObjects, 1);
    }
    if (message == WM_RBUTTONDOWN) {
        ShowAnnotationMenu(doc, obj);
        return true;
    }
    if (!selected || shift) {
        return true;
    }
    g_PressHit = r;
    RunElevationAnnotationDrag(dc, window, x, y, true);
    return true;
}

// LOWORD and HIWORD are unsigned; the casts to short bring back the sign, so a point 5 pixels left
// of the client area reads -5 and not 65531. The result is in the logical units of the window's
// DC, or stays in pixels if no DC can be had.
POINT PressPoint(HWND window, LPARAM lParam) {
    POINT p = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    if (HDC dc = GetDC(window)) {
        DPtoLP(dc, &p, 1);
        ReleaseDC(window, dc);
    }
    return p;
}

// The press point in the lent plan coordinates: the window's middle is the origin.
POINT LentPoint(HWND window, LPARAM lParam) {
    POINT p = PressPoint(window, lParam);
    RECT client;
    GetClientRect(window, &client);
    p.x -= client.right / 2;
    p.y -= client.bottom / 2;
    return p;
}

bool IsAnnotationTool(int16_t tool) {
    switch (tool) {
    case kTextTool:
    case kRotatedTextTool:
    case kZeroOffsetDimensionTool:
    case kOffsetDimensionTool:
    case kLengthDimensionTool:
    case kLeaderDimensionTool:
    case kGarageBlockTool:
    case kElevationDimensionTool:
    case kMultiLineTextTool:
    case kElevationRotatedTextTool: return true;
    default: return false;
    }
}

// The annotation press with the plan state lent; true when it hit an annotation.
bool AnnotationPress(HWND window, DesignSettings* s, LPARAM lParam, UINT message) {
    // Nothing is lent when there is no plan window; the false result lets a Select press go on to
    // the elevation tools.
    if (!PlanViewWindow()) {
        return false;
    }
    SetCapture(window);
    bool hit = false;
    {
        AnnotationPressScope scope(window, s);
        if (scope.dc()) {
            const POINT p = LentPoint(window, lParam);
            hit = ElevationSelectPress(scope.dc(), window, p.x, p.y, message);
        }
    }
    if (GetCapture() == window) {
        ReleaseCapture();
    }
    return hit;
}

// A press the elevation tools take: a placement tool's, or a Select press that found no annotation.
void ElevationToolPress(HWND window, LPARAM lParam, UINT message) {
    const POINT p = PressPoint(window, lParam);
    if (GetCapture() != window) {
        SetCapture(window);
    }
    RunElevationTool(p.x, p.y, message);
    if (GetCapture() == window) {
        ReleaseCapture();
    }
}

void HandleElevationPress(HWND window, UINT message, LPARAM lParam) {
    DesignSettings* s = CurrentSettings();
    if (!window || !s) {
        return;
    }
    if (message == WM_MBUTTONDOWN) {
        SetCapture(window);
        HCURSOR previous = SetCursor(ProgramCursor(kCursorHandCursor));
        const int16_t tool = g_App.currentToolId;
        g_App.currentToolId = kPanTool;
        RunElevationPanDrag(window);
        g_App.currentToolId = tool;
        SetCursor(previous);
        ReleaseCapture();
        MarkStaleAndRepaint(window, true);
        return;
    }
    const int16_t tool = g_App.currentToolId;
    if (tool == kSelectObjectsTool || tool == kElevationSelectTool) {
        // Both select tools are handled as kSelectObjectsTool, the id ElevationSelectPress tests
        // for. Afterwards the id becomes kElevationSelectTool, also when the press began with the
        // other, but only if the press left it alone: a tool change made by the press stands.
        g_App.currentToolId = kSelectObjectsTool;
        const bool hit = AnnotationPress(window, s, lParam, message);
        // The scope has ended, so the first layer is the floors again: a press that hit an
        // annotation clears the selection in the design and leaves the annotation's own. Shift
        // keeps both.
        if (hit && g_App.currentDocument && !(g_ToolModifiers & MK_SHIFT)) {
            SetSelectionOnFloors(g_App.currentDocument->firstLayer, kDeselectObjects, 1);
        }
        if (!hit) {
            ElevationToolPress(window, lParam, message);
        }
        MarkStaleAndRepaint(window, false);
        RedrawDesignViews();
        if (g_App.currentToolId == kSelectObjectsTool) {
            g_App.currentToolId = kElevationSelectTool;
        }
        return;
    }
    if (IsAnnotationTool(tool)) {
        AnnotationPress(window, s, lParam, message);
        MarkStaleAndRepaint(window, false);
        RedrawDesignViews();
        return;
    }
    if (IsElevationPlacementTool(tool)) {
        ElevationToolPress(window, lParam, message);
        MarkStaleAndRepaint(window, false);
        RedrawDesignViews();
        return;
    }
    switch (tool) {
    case kZoomTool: {
        SetCapture(window);
        const POINT p = PressPoint(window, lParam);
        RECT client;
        GetClientRect(window, &client);
        // The offset from the window's middle is added to the pans, which brings the pressed point
        // to the middle as far as the clamp allows; the cursor is then moved there too, so the
        // zoom starts with the cursor near that point. A press at x 500 in a window 800 wide pans
        // by 100.
        PanElevation(0, static_cast<int16_t>(p.x - client.right / 2));
        PanElevation(1, static_cast<int16_t>(p.y - client.bottom / 2));
        POINT middle = {client.right / 2, client.bottom / 2};
        ClientToScreen(window, &middle);
        SetCursorPos(middle.x, middle.y);
        RunElevationZoomDrag(window);
        ReleaseCapture();
        MarkStaleAndRepaint(window, false);
        return;
    }
    case kPanTool:
        SetCapture(window);
        RunElevationPanDrag(window);
        ReleaseCapture();
        MarkStaleAndRepaint(window, false);
        return;
    case kFindAppliedTool: {
        HCURSOR previous = SetCursor(LoadCursor(nullptr, IDC_WAIT));
        SetCapture(window);
        const POINT p = PressPoint(window, lParam);
        RunEyeDropper3D(p.x, p.y);
        ReleaseCapture();
        SetCursor(previous);
        return;
    }
    case kElevationDirectionTool:
        if (GetMouseButtonState()) {
            SetCapture(window);
            RunElevationRotateDrag(window);
            ReleaseCapture();
        }
        return;
    default: return;
    }
}

} // namespace

void HandleElevationMouse(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_LBUTTONDOWN && message != WM_LBUTTONDBLCLK && message != WM_RBUTTONDOWN &&
        message != WM_MBUTTONDOWN) {
        return;
    }
    // Has to come before HandleElevationPress reads the current tool, so that a double-click can
    // edit a text and a right press can open a menu also when another tool was chosen.
    if (message == WM_LBUTTONDBLCLK || message == WM_RBUTTONDOWN) {
        RevertToSelectTool(1);
    }
    g_ToolModifiers = static_cast<uint16_t>(wParam);
    HandleElevationPress(window, message, lParam);
}

// A `delta` of 0 leaves the pans but still clamps them, which brings them back within reach after
// the design or the zoom has changed.
void PanElevation(int axis, int16_t delta) {
    DesignSettings* s = CurrentSettings();
    if (!s) {
        return;
    }
    if (delta != 0) {
        s->ElevationView[axis == 0 ? 1 : 2] += static_cast<float>(delta);
    }
    float box[6];
    DesignReach(box);
    ClampElevationPans(s, box);
}

void ClampElevationPans(DesignSettings* s, const float* box) {
    // The angle is cut to whole degrees, so 90.6 counts as 90. At a free angle half the diagonal
    // of the design's floor area is used: 300 by 400 gives 500 / 2 = 250. At zoom 0.5 the
    // horizontal pan then stays within -125 and 125 and the vertical within -2400 and 600.
    const int angle = static_cast<int>(s->ElevationView[0]);
    float half;
    if (angle == 0 || angle == 180) {
        half = box[4];
    } else if (angle == 90 || angle == 270) {
        half = box[5];
    } else {
        half = std::hypot(box[4] - box[1], box[5] - box[2]) / 2.0f;
    }
    const float zoom = s->ElevationView[3];
    const float r = std::fabs(half * zoom);
    float& x = s->ElevationView[1];
    float& y = s->ElevationView[2];
    x = x < -r ? -r : (x > r ? r : x);
    y = y < kLowestPan * zoom ? kLowestPan * zoom : (y > kHighestPan * zoom ? kHighestPan * zoom : y);
}

float ElevationZoomAfterRise(float zoom, int rise, float smallest, float largest) {
    float z = zoom + static_cast<float>(rise) * kZoomPerPixel;
    z = z < smallest ? smallest : z;
    return z > largest ? largest : z;
}

void SetElevationZoom(DesignSettings* s, float zoom) {
    const float old = s->ElevationView[3];
    // The pans are stored already scaled, so they are first brought back to zoom 1: a pan of 100
    // at 0.5 is 200 there and 240 at 1.2. An old zoom of 1 needs no division and one of 0 would
    // divide by zero, so in both cases the pans are taken as unscaled.
    if (old != 0.0f && old != 1.0f) {
        s->ElevationView[1] /= old;
        s->ElevationView[2] /= old;
    }
    s->ElevationView[3] = zoom;
    s->ElevationView[1] *= zoom;
    s->ElevationView[2] *= zoom;
}

void WheelZoomElevation(int16_t delta, int x, int y, int width, int height) {
    DesignSettings* s = CurrentSettings();
    if (!s) {
        return;
    }
    // A notch of 120 gives 10 steps, or 0.1 of zoom. A movement under 12 units gives 0 steps and
    // adds nothing to the zoom, but the point under the cursor is still brought to the middle.
    const int steps = static_cast<int>(delta) / kWheelUnitsPerStep;
    PanElevation(0, static_cast<int16_t>(x - width / 2));
    PanElevation(1, static_cast<int16_t>(y - height / 2));
    if (HWND view = View3DWindow()) {
        POINT middle = {width / 2, height / 2};
        ClientToScreen(view, &middle);
        SetCursorPos(middle.x, middle.y);
    }
    // Comes after the panning, whose offsets are pixels at the old zoom. With the cursor 100 right
    // of the middle and the pan at 0, the pan becomes 100 and, going from 0.5 to 0.6, 120, clamp
    // aside; zooming first would leave it at 100 and miss the point.
    SetElevationZoom(s, ElevationZoomAfterRise(s->ElevationView[3], steps, GetMinimumZoom(), GetMaximumZoom()));
}

// RunElevationAnnotationDrag stores a step for any non-null result, so a tool without its own
// caption, such as kGarageBlockTool, still gets a step with the blank one. `hitObject` matters
// just for the Select tool.
const char* ElevationAnnotationCaption(int16_t tool, bool hitObject) {
    switch (tool) {
    case kSelectObjectsTool: return hitObject ? "Move/Resize" : nullptr;
    case kTextTool:
    case kMultiLineTextTool: return "Multi-Line Text Tool";
    case kRotatedTextTool:
    case kElevationRotatedTextTool: return "Rotated Text Tool";
    case kZeroOffsetDimensionTool:
    case kElevationDimensionTool: return "Dimension Tool";
    case kOffsetDimensionTool: return "Offset Dimension Tool";
    case kLengthDimensionTool: return "Length Dimension Tool";
    case kLeaderDimensionTool: return "Leader Dimension Tool";
    default: return " ";
    }
}

// Speed 8 gives 2 in fly-around mode and 1 in the others; speed 5 gives 6 and 3. The result is at
// least 1, which the division in RunElevationRotateDrag relies on. A drag of 12 pixels at divisor
// 2 is 6 steps, or 2 degrees.
int ElevationTurnDivisor(int16_t navigationSpeed, int16_t navigationMode) {
    const int divisor = navigationSpeed >= kSlowestSpeed && navigationSpeed <= kFastestSpeed ? 2 : 6;
    return navigationMode == kFlyAroundMode ? divisor : divisor / 2;
}

float ElevationAngleAfterTurn(float angle, int movement) {
    angle -= static_cast<float>(movement) / 3.0f;
    if (angle < 0.0f) {
        angle += 360.0f;
    }
    if (angle > 359.0f) {
        angle -= 360.0f;
    }
    return angle;
}
