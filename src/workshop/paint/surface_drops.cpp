// Drags and Tappel runs that take an item from an entry window to the design surface.
#include "workshop/paint/surface_drops.h"

#include <cstring>

#include "content/library_placement.h"
#include "core/base/language.h"
#include "core/win32/message_box.h"
#include "workshop/app/window_classes.h"
#include "workshop/app/workshop_state.h"
#include "workshop/document/document_window.h"
#include "workshop/document/surface_press.h"
#include "workshop/draw2d/wire_frame.h"
#include "workshop/files/undo_ring.h"
#include "workshop/model/document.h"
#include "workshop/paint/material_application.h"
#include "workshop/settings/settings_record.h"

namespace workshop {

namespace {

constexpr int16_t kWireFrameStyle = 1;
constexpr int16_t kOutlineStyle = 7;
constexpr int kPlacedCrossArm = 10;

bool g_DragInProgress = false;
bool g_Dragging = false;
HWND g_DragEntry = nullptr;   // the entry window holding the mouse for the drag

HWND ActiveSurface() {
    HWND design = ActiveDesignWindow();
    return design ? DesignSurface(design) : nullptr;
}

// A workshop cursor by name; the system's "no" cursor stands in for a missing NoDrag.
void SetCursorOf(const char* name) {
    HCURSOR cursor = WorkshopCursor(name);
    if (!cursor && strcmp(name, "NoDrag") == 0) {
        cursor = LoadCursorA(nullptr, IDC_NO);
    }
    if (cursor) {
        SetCursor(cursor);
    }
}

POINT CursorNow() {
    POINT at = {};
    CurrentDragInput().cursor(&at);
    return at;
}

// The surface point under a screen point in the surface's logical coordinates.
POINT SurfaceLogicalPoint(HWND surface, POINT screen) {
    POINT at = screen;
    ScreenToClient(surface, &at);
    HDC dc = GetDC(surface);
    DPtoLP(dc, &at, 1);
    ReleaseDC(surface, dc);
    return at;
}

// Makes the surface's design current for the application, as a press on it would.
void MakeSurfaceCurrent(HWND surface) {
    if (auto* doc = reinterpret_cast<Document*>(GetWindowLongPtrA(surface, 0))) {
        CurrentSurface = surface;
        CurrentDocument = doc;
    }
}

// A cross where a Tappel click placed the item, so the user sees every placement of the run.
void MarkPlacement(HWND surface, POINT logical) {
    HDC dc = GetDC(surface);
    MoveToEx(dc, logical.x, logical.y - kPlacedCrossArm, nullptr);
    LineTo(dc, logical.x, logical.y + kPlacedCrossArm);
    MoveToEx(dc, logical.x - kPlacedCrossArm, logical.y, nullptr);
    LineTo(dc, logical.x + kPlacedCrossArm, logical.y);
    ReleaseDC(surface, dc);
}

bool ApplyAtSurface(const SurfaceItem& item, HWND surface, POINT screen, POINT* logical, HWND entry) {
    MakeSurfaceCurrent(surface);
    *logical = SurfaceLogicalPoint(surface, screen);
    if (!item.fromLibrary && entry) {
        RECT from;
        GetWindowRect(entry, &from);
        const RECT square = {0, 0, 10, 10};
        AnimateZoomRect((from.left + from.right) / 2, (from.top + from.bottom) / 2, screen.x, screen.y, square);
    }
    HCURSOR previous = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    const bool applied = ApplyItemAt(item, logical->x, logical->y);
    SetCursor(previous);
    return applied;
}

// The messages a Tappel run lets through while it holds the input: a quit (kept for the
// program's loop, ending the run), paints, timers and the program's registered messages.
bool KeepsRunning(const MSG& msg) {
    return msg.message == WM_PAINT || msg.message == WM_TIMER || msg.message >= 0xC000;
}

enum class TappelInput { Place, End, Quit, None };

// Waits for the next message without spinning and sorts it; moves the marker on every input.
// A double click places nothing: its first press already did. Escape ends a palette entry's run;
// a library item's run ends only on a right click, and keys do nothing in it.
TappelInput NextTappelInput(MSG* msg, bool escapeEnds) {
    for (;;) {
        if (!PeekMessageA(msg, nullptr, 0, 0, PM_REMOVE)) {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
            MoveDragMarker(kTappelMarkerPen);
            continue;
        }
        switch (msg->message) {
        case WM_QUIT:
            PostQuitMessage(static_cast<int>(msg->wParam));
            return TappelInput::Quit;
        case WM_LBUTTONDOWN:
            return TappelInput::Place;
        case WM_RBUTTONDOWN:
            return TappelInput::End;
        case WM_KEYDOWN:
            if (escapeEnds && msg->wParam == VK_ESCAPE) {
                return TappelInput::End;
            }
            break;
        case WM_MOUSEMOVE:
            MoveDragMarker(kTappelMarkerPen);
            break;
        default:
            if (KeepsRunning(*msg)) {
                DispatchMessageA(msg);
            }
            break;
        }
    }
}

} // namespace

bool ApplyItemAt(const SurfaceItem& item, int x, int y) {
    switch (item.kind) {
    case DropKind::Colour:
        return ApplyColorAt3D(x, y, item.colour, false, 0);
    case DropKind::Paint:
        return ApplyColorAt3D(x, y, item.colour, true, item.paintNumber);
    case DropKind::Texture:
        return ApplyMaterialAt3D(g_Workshop.renderWindow ? g_Workshop.renderWindow : CurrentSurface, x, y,
                                 item.value);
    case DropKind::CustomTexture:
        return ApplyCustomMaterialAt3D(x, y, item.fileName);
    case DropKind::PaletteEntry:
        return ApplyPaletteEntryAt3D(x, y, item.value);
    case DropKind::Effect:
        return ApplyEffectAt3D(x, y, item.value);
    }
    return false;
}

bool SurfaceDropsAllowed(bool press, const char* noDesignText, bool fromLibrary) {
    if (!ActiveSurface() || !g_Workshop.renderWindow) {
        if (press) {
            ShowMessageBox(nullptr, GetLocalizedString(noDesignText), g_Workshop.AppCaption,
                           MB_TASKMODAL | MB_ICONINFORMATION);
        }
        return false;
    }
    const DesignSettings* s = CurrentSettings();
    if (!CurrentDocument || !s) {
        return false;
    }
    // The library column and the palette bar word the refusal each their own way; the library
    // refuses the outline style too.
    const char* refusal = nullptr;
    if (s->renderStyle == kWireFrameStyle) {
        refusal = fromLibrary ? "Colors and materials cannot be applied when viewing in the Wire Frame 3D Rendering "
                                "Style.  Please change your 3D Rendering Style to Shaded View."
                              : "Colors and materials cannot be applied when viewing in the 3D Wireframe rendering "
                                "style.  Please change your 3D rendering style to Shaded to apply colors and "
                                "materials.";
    } else if (fromLibrary && s->renderStyle == kOutlineStyle) {
        refusal = "Colors and materials cannot be applied when viewing in the Trensa 3D Rendering Style.  Please "
                  "change your 3D Rendering Style to Shaded View.";
    }
    if (refusal) {
        if (press) {
            ShowMessageBox(nullptr, GetLocalizedString(refusal), g_Workshop.AppCaption,
                           MB_TASKMODAL | MB_ICONINFORMATION);
        }
        return false;
    }
    return true;
}

HWND DropSurfaceAt(POINT screen) {
    HWND surface = ActiveSurface();
    HWND under = WindowFromPoint(screen);
    if (!surface || !under) {
        return nullptr;
    }
    return under == surface || IsChild(surface, under) ? surface : nullptr;
}

void AnimateZoomRect(int, int, int, int, const RECT&) {}

bool DropItemAtScreenPoint(const SurfaceItem& item, POINT screen, const char* caption, HWND entry) {
    HWND surface = DropSurfaceAt(screen);
    if (!surface) {
        return false;
    }
    POINT logical;
    const bool applied = ApplyAtSurface(item, surface, screen, &logical, entry);
    if (applied && caption) {
        PushUndoState(GetLocalizedString(caption));
    }
    InvalidateRect(surface, nullptr, TRUE);
    return applied;
}

bool SurfaceDragInProgress() {
    // A drag whose entry lost the mouse (another window took it, or the entry is gone) is over.
    if (g_DragInProgress && GetCapture() != g_DragEntry) {
        if (g_Dragging) {
            EraseDragMarker(kDragMarkerPen);
        }
        g_DragInProgress = g_Dragging = false;
        g_DragEntry = nullptr;
    }
    return g_DragInProgress;
}

void DragItemToSurface(HWND entry, UINT message, const SurfaceItem& item) {
    switch (message) {
    case WM_LBUTTONDOWN:
        if (!SurfaceDropsAllowed(true,
                                 item.fromLibrary ? "Please create a new design, or open an existing design before "
                                                    "attempting to place a material."
                                                  : "Please create a new design, or open an existing design before "
                                                    "attempting to place a texture.",
                                 item.fromLibrary)) {
            return;
        }
        SetCursorOf("Finger");
        g_DragInProgress = g_Dragging = true;
        g_DragEntry = entry;
        SetCapture(entry);
        ShowDragMarker(kDragMarkerPen);
        return;
    case WM_MOUSEMOVE:
        if (SurfaceDragInProgress() && g_Dragging) {
            const POINT at = CursorNow();
            SetCursorOf(DropSurfaceAt(at) ? "Finger" : "NoDrag");
            MoveDragMarker(kDragMarkerPen);
        }
        return;
    case WM_LBUTTONUP:
        if (SurfaceDragInProgress() && g_Dragging) {
            g_Dragging = false;
            g_DragEntry = nullptr;
            ReleaseCapture();
            EraseDragMarker(kDragMarkerPen);
            DropItemAtScreenPoint(item, CursorNow(), item.dropCaption, entry);
        }
        g_DragInProgress = false;
        return;
    default:
        return;
    }
}

int RunTappelApplication(HWND entry, const SurfaceItem& item) {
    if (!SurfaceDropsAllowed(true, "Please create a new design, or open an existing design before attempting to "
                                   "place a color or texture.",
                             item.fromLibrary)) {
        return 0;
    }
    SetCursorOf("Finger");
    SetCapture(entry);
    ShowDragMarker(kTappelMarkerPen);
    // The press that started the run is let go first; its release is not a click.
    const DragInput input = CurrentDragInput();
    while (input.buttonDown()) {
        MoveDragMarker(kTappelMarkerPen);
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        MSG pending;
        while (PeekMessageA(&pending, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE)) {
            DispatchMessageA(&pending);
        }
    }
    int placed = 0;
    HWND lastSurface = nullptr;
    for (;;) {
        MSG msg;
        const TappelInput input = NextTappelInput(&msg, !item.fromLibrary);
        if (input != TappelInput::Place) {
            break;
        }
        POINT screen = msg.pt;
        HWND surface = DropSurfaceAt(screen);
        if (!surface) {
            continue;
        }
        POINT logical;
        if (ApplyAtSurface(item, surface, screen, &logical, entry)) {
            placed++;
            lastSurface = surface;
            MarkPlacement(surface, logical);
        }
    }
    if (placed && item.tappelCaption) {
        PushUndoState(GetLocalizedString(item.tappelCaption));
    }
    if (GetCapture() == entry) {
        ReleaseCapture();
    }
    EraseDragMarker(kTappelMarkerPen);
    if (lastSurface) {
        InvalidateRect(lastSurface, nullptr, TRUE);
    }
    return placed;
}

} // namespace workshop
