// The press test fixture: a plan view in a real window with scripted hit tests, readings and keys.
#include "press_fixture.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/edits/selection.h"
#include "core/geometry/object_bounds.h"
#include "core/ids/object_kinds.h"
#include "core/ids/snap_modes.h"
#include "core/ids/tool_phases.h"
#include "core/ids/tool_ids.h"
#include "core/needs/stand_in_calls.h"
#include "plan/export_listening.h"
#include "core/records/document.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "io/undo_ring.h"
#include "plan/drawing/drawn_annotations.h"
#include "plan/tools/tool_dispatch.h"
#include "plan/tools/tool_handlers_pending.h"
#include "plan/tools/tool_modifiers.h"
#include "plan/tools/tool_track.h"
#include "plan/view/plan_drawing_context.h"
#include "plan/view/plan_hover.h"
#include "plan/view/plan_press.h"
#include "plan/view/plan_scrolling.h"
#include "plan/view/plan_view_state.h"
#include "plan/view/plan_window.h"
#include "shell/tool_catalogue.h"
#include "shell/tool_panes.h"
#include "support/test_windows.h"

namespace {

// The Animation Path tool's place is taken by a handler that only notes its calls ("RecordedTool")
// and gives up the capture at the release, so the dispatch and press tests see every phase the
// dispatcher hands a tool without a point entry running.
void RecordedTool(int32_t windowX, int32_t windowY, float x, float height, float y, int16_t phase) {
    const ToolHandlerCall call = {windowX, windowY, x, height, y, phase, 0};
    // The note lives on this stack frame, so RecordCall copies it; the name's ending in "Tool" is
    // what makes it do so.
    NoteStandInCall("RecordedTool", &call);
    if (phase == kToolRelease && g_PlanView.mouseCaptured) {
        // The flag is cleared before ReleaseCapture because Windows sends WM_CAPTURECHANGED during
        // that call, and the window losing the capture then already finds it at 0.
        g_PlanView.mouseCaptured = 0;
        ReleaseCapture();
    }
}

// The scripted callbacks below are plain functions with no user pointer, so they find the running
// fixture here. It is valid from the start of SetUp to the end of TearDown.
PressTest* g_test = nullptr;
bool g_shift = false;
bool g_ctrl = false;
// Index of the next entry of readings to hand out; ScriptReadings and SetUp rewind it.
size_t g_nextReading = 0;

constexpr int kScreenX = 100;
constexpr int kScreenY = 100;

LRESULT CALLBACK HostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(window, message, wParam, lParam);
}

void RegisterClasses() {
    static bool registered = false;
    if (registered) {
        return;
    }
    WNDCLASSA view = {};
    view.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS | CS_OWNDC | CS_BYTEALIGNWINDOW;
    view.lpfnWndProc = PlanViewWindowProc;
    // Room for one pointer, where SetUp stores the address of the document the view shows.
    view.cbWndExtra = sizeof(void*);
    view.hInstance = GetModuleHandleA(nullptr);
    view.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    view.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    view.lpszClassName = "PressTestView";
    RegisterClassA(&view);
    WNDCLASSA host = {};
    host.lpfnWndProc = HostProc;
    host.hInstance = GetModuleHandleA(nullptr);
    host.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    host.lpszClassName = "PressTestHost";
    RegisterClassA(&host);
    WNDCLASSA button = {};
    button.lpfnWndProc = HostProc;
    // Room for the pointer to the button's ToolButton record, which TearDown reads back to free
    // it.
    button.cbWndExtra = sizeof(void*);
    button.hInstance = GetModuleHandleA(nullptr);
    button.lpszClassName = "PressTestButton";
    RegisterClassA(&button);
    registered = true;
}

// Stands in for the real hit test: it ignores the layer and the cursor position and answers from
// scriptedHit once the filters pass. A call is counted even when it misses.
bool ScriptedHitTest(Layer*, HitRecord* record, uint8_t selectedOnly, const int16_t* kinds, int16_t count) {
    ++g_test->hitTestCalls;
    const HitRecord& s = g_test->scriptedHit;
    if (!record || !s.object) {
        return false;
    }
    // A null or empty kind list admits objects of any kind.
    if (kinds && count > 0) {
        bool listed = false;
        for (int16_t i = 0; i < count; ++i) {
            listed = listed || kinds[i] == s.object->Kind;
        }
        if (!listed) {
            return false;
        }
    }
    if (selectedOnly && !IsObjectSelected(s.object)) {
        return false;
    }
    // With scriptedSelectedOnly set, a general test misses while a test of the selection hits, so
    // a test can tell which of the two the code under test relied on.
    if (g_test->scriptedSelectedOnly && !selectedOnly) {
        return false;
    }
    // The caller's cursor and shift state are its input, so they are saved across the copy, which
    // would otherwise replace them with the script's own values.
    const int32_t x = record->cursorX, y = record->cursorY;
    const int16_t shift = record->shiftState;
    *record = s;
    record->cursorX = x;
    record->cursorY = y;
    record->shiftState = shift;
    return true;
}

// Plays the drag back: with two held points, the first two calls report the button down at those
// points, and the third and later ones report it up at releaseAt. With no held points the button
// is already up at the first reading, as in a plain click.
DragReading ScriptedReading(HWND) {
    if (g_nextReading < g_test->readings.size()) {
        const POINT p = g_test->readings[g_nextReading++];
        return DragReading{true, p.x, p.y};
    }
    return DragReading{false, g_test->releaseAt.x, g_test->releaseAt.y};
}

SHORT WINAPI ScriptedKeys(int key) {
    if (key == VK_SHIFT) {
        // The high bit is how GetAsyncKeyState reports a key that is down; keys other than Shift
        // and Ctrl read as up here.
        return g_shift ? (SHORT)0x8000 : 0;
    }
    if (key == VK_CONTROL) {
        return g_ctrl ? (SHORT)0x8000 : 0;
    }
    return 0;
}

// Copies what the note holds during the call, because the subject pointer may be stale by the time
// a test reads the log. Notes of other services keep only the name and the pointer.
void RecordCall(const char* service, const void* subject) {
    RecordedCall call = {service, subject, {}, {}};
    if ((strcmp(service, "DrawDimensionLine") == 0 || strcmp(service, "DrawDimensionBetweenPoints") == 0) &&
        subject) {
        const auto* note = static_cast<const DimensionNote*>(subject);
        call.ends[0] = note->a[0];
        call.ends[1] = note->a[1];
        call.ends[2] = note->b[0];
        call.ends[3] = note->b[1];
    }
    // The tool handlers' stand-ins note what they received; their names end in "Tool".
    const size_t n = strlen(service);
    // For "RecordedTool", 12 characters long, the comparison starts at index 8. The length check
    // keeps the pointer inside the string for short names. A service whose name ends this way must
    // pass a ToolHandlerCall or null.
    if ((n > 4 && strcmp(service + n - 4, "Tool") == 0) ||
        strcmp(service, "ApplyFillet") == 0 || strcmp(service, "FinishSegmentResizeDrag") == 0) {
        if (subject) {
            call.handler = *static_cast<const ToolHandlerCall*>(subject);
        }
    }
    g_test->calls.push_back(call);
}

} // namespace

void PressTest::SetUp() {
    OutlineTest::SetUp();
    // Set before any callback is installed, since the callbacks use it unchecked.
    g_test = this;
    // A copy of the whole structure, so TearDown undoes the handles set here as well as those
    // AddToolButtons adds.
    savedWindows_ = g_Windows;
    // The pointer stays off the view, so no move of the real mouse reaches the hover feedback.
    SetCursorPos(0, 0);
    RegisterClasses();
    // A popup without a border makes the client area exactly 480 by 360, and topmost keeps
    // ordinary windows from covering the view.
    host_ = CreateWindowExA(WS_EX_TOPMOST, "PressTestHost", "Plan", WS_POPUP | WS_VISIBLE, kScreenX, kScreenY,
                            kViewWidth, kViewHeight, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(nullptr, host_);
    view_ = CreateWindowExA(0, "PressTestView", "", WS_CHILD | WS_VISIBLE, 0, 0, kViewWidth, kViewHeight, host_,
                            nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(nullptr, view_);
    for (int i = 0; i < 2; ++i) {
        doc_.scrollBars[i] = CreateWindowExA(0, "scrollbar", "", WS_CHILD | (i ? SBS_VERT : SBS_HORZ), 0, 0, 10, 10,
                                             host_, nullptr, GetModuleHandleA(nullptr), nullptr);
        SetScrollRange(doc_.scrollBars[i], SB_CTL, 0, 1000, FALSE);
        SetScrollPos(doc_.scrollBars[i], SB_CTL, 0, FALSE);
    }
    // The window procedure is running before this, so during creation the view's slot is still 0.
    SetWindowLongPtrA(view_, 0, reinterpret_cast<LONG_PTR>(&doc_));
    g_Windows.planViewWindow = view_;
    g_Windows.frameWindow = host_;
    doc_.activeLayer = Floor(0);
    doc_.settings->SnapToGrid = 0;
    doc_.settings->AutoSnap = 0;
    doc_.settings->CrossHairsVisible = 0;
    // 0x3FF sets bits 0 to 9, so it includes bit 8, the current plan below and the plan
    // DetailRectangle puts its objects on.
    doc_.settings->VisiblePlans = 0x3FF;
    doc_.settings->CurrentPlanBits = 1 << 8;
    // Starts with an empty undo ring. The undo settings below must be in place before
    // StoreUndoState, which lays down the baseline that UndoSteps leaves out of its count.
    doc_.undoOldest = doc_.undoNewest = doc_.undoCurrent = -1;
    g_App.userDataFolder = nullptr;
    g_App.undoDisabled = 0;
    g_App.undoSuspended = 0;
    g_App.undoLevels = 25;
    g_App.currentToolId = kSelectObjectsTool;
    g_App.snapMode = kNoSnap;
    g_App.toolDragging = 0;
    StoreUndoState(" ");
    SetPressHitTest(ScriptedHitTest);
    SetDragReader(ScriptedReading);
    SetAsyncKeyReader(ScriptedKeys);
    ListenToStandInsAndExports(RecordCall);
    SetAnnotationListener(RecordCall);
    SetToolHandlerOverride(kAnimationPathTool, RecordedTool);
    SetPlanDragTimeLimit(5000);
    g_shift = g_ctrl = false;
    g_nextReading = 0;
    g_ToolModifiers = 0;
    // These globals outlive a test, so a press or track left by an earlier one is wiped here and
    // again in TearDown.
    g_ToolTrack = ToolTrack{};
    g_PressHit = HitRecord{};
    g_ToolPress = ToolPressState{};
    RedrawDesignViews();
    // Waiting messages are handled before the buffer is made and the hover state cleared, so what
    // they leave behind does not reach the test.
    PumpMessagesUntilIdle();
    CreatePresentationBuffer();
    ClearPlanHover();
    g_PlanView.lastFeedbackPoint[0] = g_PlanView.lastFeedbackPoint[1] = kNoFeedbackPoint;
}

void PressTest::TearDown() {
    // The records hang on the window slots, so they are freed before DestroyWindow takes the
    // buttons and their slots away.
    for (HWND button : buttons_) {
        FreeRecord(reinterpret_cast<void*>(GetWindowLongPtrA(button, 0)));
    }
    buttons_.clear();
    ListenToStandInsAndExports(nullptr);
    SetAnnotationListener(nullptr);
    SetToolHandlerOverride(0, nullptr);
    SetPressHitTest(nullptr);
    SetDragReader(nullptr);
    SetAsyncKeyReader(nullptr);
    SetPlanDragTimeLimit(0);
    // Clears the slot first, so messages sent while the window is destroyed no longer find the
    // document there.
    SetWindowLongPtrA(view_, 0, 0);
    // Destroying the host also destroys its children: the view, the scroll bars and the tool
    // buttons.
    DestroyWindow(host_);
    PumpMessagesUntilIdle(10, 500);
    FreePresentationBuffer();
    FreePlanBackBuffer();
    g_Windows = savedWindows_;
    g_ToolModifiers = 0;
    g_ToolTrack = ToolTrack{};
    g_PressHit = HitRecord{};
    g_ToolPress = ToolPressState{};
    ClearPlanHover();
    g_test = nullptr;
    OutlineTest::TearDown();
}

std::vector<RecordedCall> PressTest::CallsOf(const char* service) const {
    std::vector<RecordedCall> found;
    for (const RecordedCall& call : calls) {
        if (call.service == service) {
            found.push_back(call);
        }
    }
    return found;
}

int PressTest::CountOf(const char* service) const {
    return (int)CallsOf(service).size();
}

int PressTest::UndoSteps() const {
    // The baseline from SetUp is not a step of the test: undoCurrent 1 gives 0 steps and 3 gives
    // 2.
    return doc_.undoCurrent < 1 ? 0 : doc_.undoCurrent - 1;
}

std::string PressTest::LastUndoCaption() const {
    if (UndoSteps() < 1) {
        return std::string();
    }
    // With undoCurrent at 3 there are two steps, and the newest caption is undoLabels[1].
    return doc_.undoLabels[doc_.undoCurrent - 2];
}

// Call it before Press, which runs the whole drag before it returns. Each call replaces the
// earlier script and starts again at its first point.
void PressTest::ScriptReadings(std::vector<POINT> held, POINT release) {
    readings = std::move(held);
    releaseAt = release;
    g_nextReading = 0;
}

// Builds a hidden button whose window slot owns a new ToolButton record; listing it in buttons_ is
// what gets the record freed.
HWND PressTest::ToolButtonWindow(HWND parent, int16_t tool) {
    HWND window = CreateWindowExA(0, "PressTestButton", "", WS_CHILD, 0, 0, 10, 10, parent, nullptr, nullptr, nullptr);
    auto* record = AllocRecordOf<ToolButton>("ToolButton");
    record->toolId = tool;
    SetWindowLongPtrA(window, 0, reinterpret_cast<LONG_PTR>(record));
    buttons_.push_back(window);
    return window;
}

void PressTest::AddToolButtons(int16_t tool) {
    HWND pane = CreateWindowExA(0, "PressTestHost", "", WS_CHILD, 0, 0, 10, 10, host_, nullptr, nullptr, nullptr);
    g_Windows.toolWindows[kSelectPaneKind] = pane;
    selectButton_ = ToolButtonWindow(pane, kSelectObjectsTool);
    toolButton_ = ToolButtonWindow(host_, tool);
    g_Windows.currentToolButton = toolButton_;
    // Replaces the Select tool that SetUp made current, so the id agrees with currentToolButton.
    g_App.currentToolId = tool;
}

void PressTest::HoldKeys(bool shift, bool ctrl) {
    g_shift = shift;
    g_ctrl = ctrl;
}

void PressTest::Press(int x, int y, UINT message) {
    // SendMessageA returns after the view has handled the press, so hits, readings and keys must
    // be scripted beforehand. wParam is 0 and carries no key flags; Shift and Ctrl come from
    // HoldKeys.
    SendMessageA(view_, message, 0, MAKELPARAM(x, y));
}

PlanObject* PressTest::DetailRectangle(float left, float top, float right, float bottom) {
    // The corners run from bottom right through top right and top left to bottom left: (10, 20,
    // 110, 70) gives (110, 70), (110, 20), (10, 20), (10, 70).
    PlanObject* obj = Outline(ObjectKind::DetailObject, true,
                              {{right, 0, bottom}, {right, 0, top}, {left, 0, top}, {left, 0, bottom}});
    obj->Subkind = 1;
    obj->Option = 2;
    obj->PlanBits = 1 << 8;
    // Its bounds as drawing it would leave them, so the marquee finds it.
    UpdateObjectBoundsAll(obj);
    return obj;
}

void PressTest::HitBody(PlanObject* obj) {
    // Starting from an empty record removes the flags of an earlier script, so one kind of hit is
    // set at a time.
    scriptedHit = HitRecord{};
    scriptedHit.bodyHit = 1;
    scriptedHit.object = obj;
}

void PressTest::HitPoint(PlanObject* obj, PathPoint* point) {
    scriptedHit = HitRecord{};
    scriptedHit.onPoint = 1;
    scriptedHit.point = point;
    scriptedHit.nextPoint = point->Next;
    scriptedHit.object = obj;
}

// Takes both ends from the caller, so the closing segment can be given as the last point and the
// first.
void PressTest::HitSegment(PlanObject* obj, PathPoint* a, PathPoint* b) {
    scriptedHit = HitRecord{};
    scriptedHit.onSegment = 1;
    scriptedHit.point = a;
    scriptedHit.nextPoint = b;
    scriptedHit.object = obj;
}

void PressTest::SaveFeedbackPicture(const char* name) const {
    SavePictureOf(g_PlanView.presentationDC, name);
}

void PressTest::SaveViewPicture(const char* name) const {
    HDC dc = GetDC(view_);
    SavePictureOf(dc, name);
    ReleaseDC(view_, dc);
}

void PressTest::SavePictureOf(HDC source, const char* name) const {
    const char* folder = getenv("DOMIVO_PLAN_PICTURES");
    // The source may be null, as the presentation DC is when no buffer exists.
    if (!folder || !folder[0] || !source) {
        return;
    }
    BITMAPINFOHEADER info = {};
    info.biSize = sizeof info;
    info.biWidth = kViewWidth;
    info.biHeight = -kViewHeight;
    info.biPlanes = 1;
    info.biBitCount = 32;
    info.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC memory = CreateCompatibleDC(source);
    // The bitmap has the view's size and rows from the top down, so bits can go to the file as
    // they are.
    HBITMAP bitmap = CreateDIBSection(memory, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, kViewWidth, kViewHeight, source, 0, 0, SRCCOPY);
    // Completes the BitBlt before bits is read below.
    GdiFlush();
    char path[MAX_PATH];
    snprintf(path, sizeof path, "%s\\%s.bmp", folder, name);
    if (FILE* file = fopen(path, "wb")) {
        BITMAPFILEHEADER header = {};
        const DWORD size = kViewWidth * kViewHeight * 4;
        header.bfType = 0x4D42;
        header.bfOffBits = sizeof header + sizeof info;
        // 54 header bytes plus 480 * 360 * 4 = 691200 pixel bytes give 691254.
        header.bfSize = header.bfOffBits + size;
        fwrite(&header, sizeof header, 1, file);
        fwrite(&info, sizeof info, 1, file);
        fwrite(bits, size, 1, file);
        fclose(file);
    }
    // The bitmap must leave the DC before it can be deleted.
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
}

