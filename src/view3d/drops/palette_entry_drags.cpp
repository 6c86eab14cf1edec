// Entries of the palette bar taken onto the 3D view: a drag whose drop makes the surface under it
// refer to the entry, or Tappel placement, which does so at every left click until a right click
// or ESC. The only target is the 3D view; over the plan the no-drop cursor shows.
#include <windows.h>

#include "content/library_drag_state.h"
#include "content/library_placement.h"
#include "content/palette_bar.h"
#include "content/palette_bar_window.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/ids/cursor_ids.h"
#include "core/needs/needs_library_drops.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/palettes.h"
#include "core/settings/design_settings.h"
#include "core/win32/drag_animation.h"
#include "core/win32/message_box.h"
#include "io/undo_ring.h"
#include "view3d/drawing/record_drawing.h"
#include "view3d/drops/drop_feedback.h"
#include "view3d/drops/material_application.h"

namespace {

// True from an accepted press on a filled entry until the button is released;
// PaletteEntryDragRunning reports it to other code. Moves and the release also check GetCapture(),
// because the flag stays set when another window takes the capture.
bool g_paletteDragging = false;
// Id of the entry whose text was shown last, -1 before the first one. It keeps the status text
// from being composed again at each mouse move over the same entry.
int32_t g_hoveredEntry = -1;

bool IsFilled(const PaletteEntry& entry) {
    return entry.kind == kPaletteEntryColour || entry.kind == kPaletteEntryTexture ||
           entry.kind == kPaletteEntryCustomTexture;
}

// The plural captions belong to Tappel placement, where one undo step may cover many surfaces.
// Both callers start only from filled entries, so the default case stands for custom textures.
const char* DropCaption(int16_t kind, bool series) {
    switch (kind) {
    case kPaletteEntryColour: return series ? "Assign Palette Colors" : "Assign Palette Color";
    case kPaletteEntryTexture: return series ? "Assign Palette Materials" : "Assign Palette Material";
    default: return series ? "Assign Palette Custom Materials" : "Assign Palette Custom Material";
    }
}

// The status text of a hovered entry: its material's name, its paint's, or what to do with it.
void ShowHoverText(const PaletteEntry& entry) {
    ComposePaletteEntryText(entry, true, g_App.entryHoverText, sizeof g_App.entryHoverText);
    if (g_App.entryHoverText[0]) {
        SetStatusText(g_App.entryHoverText);
    } else {
        ShowMenuHelp(-1);
    }
}

// Cursor for plain hovering, with no drag running. If the cursor can't be loaded, the present one
// stays.
void SetEntryCursor(const PaletteEntry& entry) {
    if (HCURSOR cursor = ProgramCursor(IsFilled(entry) ? kCursorFinger3D : kCursorNoDrag)) {
        SetCursor(cursor);
    }
}

void DragCursor(const PaletteEntry& entry) {
    if (!IsFilled(entry)) {
        SetCursorIfLoaded(ProgramCursor(kCursorNoDrag));
        return;
    }
    HWND under = WindowUnderCursor();
    int cursor = kCursorFinger3D;
    // The null tests matter: with no window under the cursor and no 3D view, both handles would be
    // null and compare equal.
    if (under && under == View3DWindow()) {
        cursor = kCursorFinger;
    } else if (under && under == PlanViewWindow()) {
        cursor = kCursorNoDrag;
    }
    SetCursorIfLoaded(ProgramCursor(cursor));
}

// Makes the surface under the cursor refer to the entry and tells whether one took it, which
// decides if the caller stores an undo step. The point is read before the animation, so mouse
// movement during it can't shift the target.
bool ApplyAtCursor(HWND entryWindow, int32_t id) {
    const POINT at = CursorIn3DView();
    HCURSOR previous = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    AnimateDropFrom(entryWindow);
    // Surfaces hold an entry as a negative number: id 7 is passed as -1007, the value
    // palette_reapplication.cpp later searches for.
    const bool applied = ApplyPaletteEntryAt3D(at.x, at.y, -(1000 + id));
    SetCursor(previous);
    return applied;
}

} // namespace

bool PaletteEntryDragRunning() {
    return g_paletteDragging;
}

// Handles press, move and release for one entry window. The press takes the capture, so later
// moves and the release reach this window even when the cursor is over the 3D view.
void DragPaletteEntry(HWND entryWindow, UINT message) {
    const PaletteEntry* entry = GetPaletteEntryOfWindow(entryWindow);
    if (!entry || !LibraryRootFolder()) {
        // The release must clear the flag even when the window has no entry any more, or a drag
        // would be reported as running after it ended.
        if (message == WM_LBUTTONUP) {
            g_paletteDragging = false;
        }
        return;
    }
    if (message == WM_LBUTTONDOWN && (!PlanViewWindow() || !View3DWindow())) {
        RefuseSurfaceDrop(false);
        return;
    }
    if (!g_App.currentDocument || !CurrentDesignSettings()) {
        return;
    }
    switch (message) {
    case WM_LBUTTONDOWN:
        // RefuseSurfaceDrop comes first, so it is also asked when the entry is not filled.
        if (RefuseSurfaceDrop(false) || !IsFilled(*entry)) {
            return;
        }
        SetCursorIfLoaded(ProgramCursor(kCursorFinger));
        g_paletteDragging = true;
        SetCapture(entryWindow);
        ShowDragMarker(kDragMarkerPen);
        return;
    case WM_MOUSEMOVE:
        // Without the capture a move counts as hovering, even if the flag is still set.
        if (g_paletteDragging && GetCapture() == entryWindow) {
            DragCursor(*entry);
            MoveDragMarker(kDragMarkerPen);
            return;
        }
        SetEntryCursor(*entry);
        if (g_hoveredEntry != entry->id) {
            g_hoveredEntry = entry->id;
            ShowHoverText(*entry);
        }
        return;
    case WM_LBUTTONUP: {
        const bool captured = GetCapture() == entryWindow && g_paletteDragging;
        if (captured) {
            // Capture and marker go before the target is examined, so they end for a release over
            // any window.
            ReleaseCapture();
            EraseDragMarker(kDragMarkerPen);
            HWND target = WindowUnderCursor();
            if (target && target == View3DWindow()) {
                // Id and kind are copied first, so nothing reads the entry record once the drop
                // has been applied.
                const int32_t id = entry->id;
                const int16_t kind = entry->kind;
                if (ApplyAtCursor(entryWindow, id)) {
                    StoreUndoState(GetLocalizedString(DropCaption(kind, false)));
                }
                Redraw3DViewNow();
            }
        }
        g_paletteDragging = false;
        return;
    }
    default:
        return;
    }
}

// Runs its own message loop and returns only when placement ends. Five successful clicks give one
// undo step, stored after the loop; no success gives none.
void RepeatApplyPaletteEntry(HWND entryWindow) {
    const PaletteEntry* entry = GetPaletteEntryOfWindow(entryWindow);
    if (!entry || !IsFilled(*entry)) {
        return;
    }
    if (RefuseSurfaceDrop(true)) {
        return;
    }
    if (!FrameWindow() || !g_App.currentDocument) {
        return;
    }
    const int32_t id = entry->id;
    const int16_t kind = entry->kind;
    SetCursorIfLoaded(ProgramCursor(kCursorFinger));
    StartTappelMarker(entryWindow);
    bool applied = false;
    MSG msg;
    // The loop also ends when NextTappelClick returns false, and then passes through the same
    // cleanup as a right click or ESC. Left clicks outside the 3D view are ignored.
    for (bool placing = true; placing && NextTappelClick(&msg);) {
        HWND target = WindowUnderCursor();
        if (msg.message == WM_LBUTTONDOWN && target && target == View3DWindow()) {
            // Read before applying, so the mark lands on the clicked point and not where the
            // cursor went during the animation.
            const POINT at = CursorIn3DView();
            if (ApplyAtCursor(entryWindow, id)) {
                applied = true;
                MarkDropApplied(at);
            }
        } else if (msg.message == WM_RBUTTONDOWN || (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE)) {
            placing = false;
        }
    }
    if (applied) {
        StoreUndoState(GetLocalizedString(DropCaption(kind, true)));
    }
    ReleaseCapture();
    EraseDragMarker(kTappelMarkerPen);
    if (applied) {
        Redraw3DViewNow();
    }
}
