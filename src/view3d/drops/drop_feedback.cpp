// The feedback shared by the drops of colours and materials onto the 3D view.
#include "view3d/drops/drop_feedback.h"

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/needs/needs_library_drops.h"
#include "core/needs/needs_shell.h"
#include "core/settings/design_settings.h"
#include "core/win32/drag_animation.h"
#include "core/win32/message_box.h"
#include "view3d/drawing/record_drawing.h"

namespace {

// Side of the flying frame, passed to AnimateDragRect as both width and height.
constexpr int kDropFrameSide = 10;
// Half the cross's extent on each axis, so a drop at (200, 150) is marked from (190, 140) to (210,
// 160).
constexpr int kCrossArm = 10;

void Inform(const char* text) {
    ShowMessageBox(FrameWindow(), GetLocalizedString(text), g_App.messageCaption,
                   MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
}

} // namespace

bool RefuseSurfaceDrop(bool repeat) {
    if (!PlanViewWindow() || !View3DWindow()) {
        Inform(repeat ? "Please create a new design, or open an existing design before attempting to place a color "
                        "or texture."
                      : "Please create a new design, or open an existing design before attempting to place a "
                        "texture.");
        return true;
    }
    // Both windows are open by now, so missing settings refuse the drop without a message.
    const DesignSettings* settings = CurrentDesignSettings();
    if (!settings) {
        return true;
    }
    if (settings->RenderStyle == kStyleWireframe) {
        Inform("Colors and materials cannot be applied when viewing in the 3D Wireframe rendering style.  Please "
               "change your 3D rendering style to Shaded to apply colors and materials.");
        return true;
    }
    if (settings->ShowFraming) {
        Inform("Colors and materials cannot be applied when in framing mode.  Please change your 3D rendering "
               "style to Shaded to apply colors and materials.");
        return true;
    }
    return false;
}

POINT CursorIn3DView() {
    HWND view = View3DWindow();
    POINT at;
    GetCursorPos(&at);
    ScreenToClient(view, &at);
    // DPtoLP needs the view's own DC, because the mapping mode and origins live there. If no DC
    // can be had, the point stays in client pixels.
    if (HDC dc = GetDC(view)) {
        DPtoLP(dc, &at, 1);
        ReleaseDC(view, dc);
    }
    return at;
}

void AnimateDropFrom(HWND entry) {
    RECT place;
    GetWindowRect(entry, &place);
    POINT to;
    GetCursorPos(&to);
    AnimateDragRect({(place.left + place.right) / 2, (place.top + place.bottom) / 2}, to, kDropFrameSide,
                    kDropFrameSide);
}

void MarkDropApplied(POINT at) {
    HWND view = View3DWindow();
    // The window is tested first because GetDC(nullptr) would hand back the DC of the whole
    // screen, and the cross would land there.
    HDC dc = view ? GetDC(view) : nullptr;
    if (!dc) {
        return;
    }
    MoveToEx(dc, at.x - kCrossArm, at.y - kCrossArm, nullptr);
    LineTo(dc, at.x + kCrossArm, at.y + kCrossArm);
    // LineTo starts from the current position, which the first stroke left at its lower right end,
    // so the second stroke has to move first.
    MoveToEx(dc, at.x + kCrossArm, at.y - kCrossArm, nullptr);
    LineTo(dc, at.x - kCrossArm, at.y + kCrossArm);
    ReleaseDC(view, dc);
}

void Redraw3DViewNow() {
    // The flag is set before the repaint because RDW_UPDATENOW sends WM_PAINT before RedrawWindow
    // returns. Set afterwards, it would come too late for that paint.
    g_App.view3DFrameStale = 1;
    if (HWND view = View3DWindow()) {
        RedrawWindow(view, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
}
