// Colours and materials taken from the library bar onto the 3D view or a palette entry: by a drag
// from the entry to the target, or by Tappel placement, which applies the item at every left click
// in the 3D view until a right click or ESC and stores one undo step for all of them.
#include <windows.h>

#include "content/library_entries.h"
#include "content/library_placement.h"
#include "content/palette_bar.h"
#include "content/palette_entry_drops.h"
#include "content/library_drag_state.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/ids/command_ids.h"
#include "core/needs/needs_library_drops.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "core/win32/drag_animation.h"
#include "core/win32/message_box.h"
#include "io/undo_ring.h"
#include "view3d/drawing/record_drawing.h"
#include "core/records/palettes.h"
#include "view3d/drops/drop_feedback.h"
#include "view3d/drops/material_application.h"
#include "view3d/drops/palette_reapplication.h"

namespace {

int16_t BarMode() {
    return g_App.libraryBar.mode;
}

// The modes whose item is the entry's record rather than a colour or an id.
bool ItemIsRecord(int16_t mode) {
    switch (mode) {
    case kBarModeUserMaterials:
    case kBarModeCustomMaterials:
    case kBarModeTrims:
    case kBarModeAccessories:
    case kBarModePaints:
    case kBarModeLightingEffects:
        return true;
    default:
        return false;
    }
}

const LibraryEntry* RecordOf(int16_t mode, intptr_t item) {
    return ItemIsRecord(mode) ? reinterpret_cast<const LibraryEntry*>(item) : nullptr;
}

CustomLibraryItem CustomItemOf(const LibraryEntry& record, int16_t mode) {
    return {record.itemPath, record.infoPath, record.libraryId, mode};
}

// Applies the item to the surface under the point; true when a surface took it. `caption` gets
// the drag's undo caption.
bool ApplyOn3DView(int16_t mode, intptr_t item, POINT at, const char** caption) {
    const LibraryEntry* record = RecordOf(mode, item);
    switch (mode) {
    case kBarModeColours:
    case kBarModeColourRamp:
        *caption = "Color";
        return ApplyColorAt3D(at.x, at.y, static_cast<COLORREF>(item), false, 0);
    case kBarModePaints:
        *caption = "Color";
        return record && ApplyColorAt3D(at.x, at.y, RGB(record->red & 0xFF, record->green & 0xFF, record->blue & 0xFF),
                                        true, static_cast<int16_t>(record->libraryId));
    case kBarModeLibraryMaterials:
        *caption = "Material";
        return ApplyMaterialAt3D(at.x, at.y, static_cast<int32_t>(item));
    case kBarModeCustomMaterials:
    case kBarModeAccessories:
    case kBarModeLightingEffects:
        *caption = mode == kBarModeCustomMaterials ? "Custom Material"
                   : mode == kBarModeAccessories   ? "Accessory"
                                                   : "3D Effect";
        return record && ApplyCustomMaterialAt3D(at.x, at.y, CustomItemOf(*record, mode));
    case kBarModeTrimTextures:
        *caption = "Moulding/Wainscot";
        return ApplyMouldingAt3D(at.x, at.y, static_cast<int32_t>(item));
    case kBarModeTrims:
        // The trim profile of the bar's entry: its place among the bar's entries.
        *caption = "Moulding/Wainscot";
        return record && ApplyMouldingAt3DB(at.x, at.y, record->number - 1);
    default:
        // Materials of the user's material folder drag but apply nowhere: what such a drop should
        // do is left open, and nothing changes.
        *caption = nullptr;
        return false;
    }
}

void RedrawNow(HWND window, UINT extra = 0) {
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | extra);
}

// A drop on a palette bar window: the entry takes the item, then its tip shows and the bar
// repaints whatever the mode.
void DropOnPaletteEntry(int16_t mode, intptr_t item, HWND target, bool tappel) {
    if (const char* caption = AssignItemToPaletteEntry(mode, item, target, tappel)) {
        // Surfaces read a colour entry whenever they are drawn; a material is taken into their
        // generated parts and 3D records, which must follow.
        const PaletteEntry* entry = GetPaletteEntryOfWindow(target);
        const PaletteEntry* now = entry ? FindPaletteEntry(entry->id) : nullptr;
        if (now && (now->kind == kPaletteEntryTexture || now->kind == kPaletteEntryCustomTexture)) {
            ApplyPaletteToDesign(now->id);
        }
        Redraw3DViewNow();
        StoreUndoState(GetLocalizedString(caption));
    }
    ShowPaletteEntryTip(target);
    RedrawNow(target);
    RedrawNow(PaletteBarWindow(), RDW_ALLCHILDREN);
}

void DropOn3DView(int16_t mode, intptr_t item, HWND entry) {
    const POINT at = CursorIn3DView();
    HCURSOR previous = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    AnimateDropFrom(entry);
    const char* caption = nullptr;
    if (ApplyOn3DView(mode, item, at, &caption) && caption) {
        StoreUndoState(GetLocalizedString(caption));
    }
    SetCursor(previous);
    g_App.view3DFrameStale = 1;
    InvalidateRect(View3DWindow(), nullptr, FALSE);
}

// The one undo step of a Tappel placement that applied something.
void StoreTappelStep(int16_t mode) {
    const char* caption = nullptr;
    switch (mode) {
    case kBarModePaints: caption = "Paint"; break;
    case kBarModeColours:
    case kBarModeColourRamp: caption = "Colors"; break;
    case kBarModeLibraryMaterials: caption = "Material"; break;
    case kBarModeCustomMaterials: caption = "Custom Material"; break;
    case kBarModeAccessories: caption = "Accessory"; break;
    case kBarModeTrimTextures:
    case kBarModeTrims: caption = "Moulding/Wainscot"; break;
    case kBarModeLightingEffects: caption = "3D Effect"; break;
    default: return;
    }
    StoreUndoState(GetLocalizedString(caption));
    if (mode == kBarModeAccessories) {
        SendMessageA(FrameWindow(), WM_COMMAND, IDM_PRESS_ACCESSORY_TOOL, 0);
    }
}

}  // namespace

void DragSurfaceEntry(intptr_t item, HWND entry, UINT message, LPARAM) {
    if (!entry || !g_App.currentDocument || !LibraryRootFolder() || !CurrentDesignSettings()) {
        if (message == WM_LBUTTONUP) {
            g_LibraryDrag.surfaceDragging = 0;
        }
        return;
    }
    const int16_t mode = BarMode();
    HWND frame = FrameWindow();
    switch (message) {
    case WM_LBUTTONDOWN:
        if (RefuseSurfaceDrop(false)) {
            return;
        }
        SetCursorIfLoaded(ProgramCursor(kCursorFinger));
        g_LibraryDrag.surfaceDragging = 1;
        SetCapture(entry);
        if (frame) {
            ShowDragMarker(kDragMarkerPen);
        } else {
            g_LibraryDrag.markerShown = 1;
        }
        return;
    case WM_MOUSEMOVE:
        if (!frame) {
            return;
        }
        if (g_LibraryDrag.markerShown) {
            HWND under = WindowUnderCursor();
            if (under && (under == View3DWindow() || under == PaletteBarWindow())) {
                SetCursorIfLoaded(ProgramCursor(kCursorFinger));
            } else if (under && under == PlanViewWindow()) {
                SetCursorIfLoaded(ProgramCursor(kCursorNoDrag));
            }
            MoveDragMarker(kDragMarkerPen);
        } else {
            ShowEntryHoverText(mode, RecordOf(mode, item), item);
        }
        return;
    case WM_LBUTTONUP: {
        const bool dragging = g_LibraryDrag.markerShown != 0;
        g_LibraryDrag.surfaceDragging = 0;
        if (!dragging || !frame) {
            return;
        }
        ReleaseCapture();
        EraseDragMarker(kDragMarkerPen);
        HWND target = WindowUnderCursor();
        if (target && target == View3DWindow()) {
            DropOn3DView(mode, item, entry);
        } else if (target && IsChild(PaletteBarWindow(), target) && GetPaletteEntryOfWindow(target)) {
            DropOnPaletteEntry(mode, item, target, false);
        }
        return;
    }
    default:
        return;
    }
}

void TappelApplySurfaceEntry(intptr_t item, HWND entry, UINT, LPARAM) {
    if (!entry || !g_App.currentDocument || !LibraryRootFolder() || !CurrentDesignSettings() || RefuseSurfaceDrop(true)) {
        return;
    }
    const int16_t mode = BarMode();
    SetCursorIfLoaded(ProgramCursor(kCursorFinger));
    StartTappelMarker(entry);
    bool applied = false;
    MSG msg;
    for (bool placing = true; placing && NextTappelClick(&msg);) {
        HWND target = WindowUnderCursor();
        if (msg.message == WM_LBUTTONDOWN && target && target == View3DWindow()) {
            const POINT at = CursorIn3DView();
            AnimateDropFrom(entry);
            HCURSOR previous = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
            const char* caption = nullptr;
            if (ApplyOn3DView(mode, item, at, &caption)) {
                applied = true;
                MarkDropApplied(at);
            }
            SetCursor(previous);
        } else if (msg.message == WM_LBUTTONDOWN && PaletteBarWindow()) {
            RedrawNow(PaletteBarWindow(), RDW_ALLCHILDREN);
            if (target && IsChild(PaletteBarWindow(), target)) {
                DropOnPaletteEntry(mode, item, target, true);
                placing = false;
            }
        } else if (msg.message == WM_RBUTTONDOWN || (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE)) {
            placing = false;
        }
    }
    if (applied) {
        StoreTappelStep(mode);
    }
    ReleaseCapture();
    EraseDragMarker(kTappelMarkerPen);
    if (applied) {
        Redraw3DViewNow();
    }
    if (HWND bar = PaletteBarWindow()) {
        RedrawNow(bar, RDW_ALLCHILDREN);
    }
}
