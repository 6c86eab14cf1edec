// Scoped GDI state for the plan's drawers: every pen, brush and font a drawer makes is selected,
// used, selected out and deleted within its call, and every mode it changes is put back.
#pragma once
#include <windows.h>

#include "core/needs/needs_shell.h"
#include "plan/view/plan_drawing_context.h"

// Selects `object` into `dc` for the life of the scope and selects the previous object back at its
// end; an object made for the scope (`owned`) is deleted then too. A null context or object does
// nothing (an owned object is still deleted), so a failed creation leaves the context as it was.
class SelectedGdiObject {
public:
    SelectedGdiObject(HDC dc, HGDIOBJ object, bool owned) : dc_(dc), object_(object), owned_(owned) {
        if (dc_ && object_) {
            previous_ = SelectObject(dc_, object_);
        }
    }
    ~SelectedGdiObject() {
        if (previous_) {
            SelectObject(dc_, previous_);
        }
        if (owned_ && object_) {
            DeleteObject(object_);
        }
    }
    SelectedGdiObject(const SelectedGdiObject&) = delete;
    SelectedGdiObject& operator=(const SelectedGdiObject&) = delete;

    // Whether the object is selected.
    bool Selected() const { return previous_ != nullptr; }

private:
    HDC dc_;
    HGDIOBJ object_;
    bool owned_;
    HGDIOBJ previous_ = nullptr;
};

// Sets a context's text colour, alignment and transparent background for the life of the scope.
class TextModeScope {
public:
    TextModeScope(HDC dc, COLORREF colour, UINT align) : dc_(dc) {
        if (dc_) {
            colour_ = SetTextColor(dc_, colour);
            align_ = SetTextAlign(dc_, align);
            mode_ = SetBkMode(dc_, TRANSPARENT);
        }
    }
    ~TextModeScope() {
        if (dc_) {
            SetBkMode(dc_, mode_);
            SetTextAlign(dc_, align_);
            SetTextColor(dc_, colour_);
        }
    }
    TextModeScope(const TextModeScope&) = delete;
    TextModeScope& operator=(const TextModeScope&) = delete;

private:
    HDC dc_;
    COLORREF colour_ = 0;
    UINT align_ = 0;
    int mode_ = 0;
};

// Sets a context's raster mode of lines for the life of the scope.
class RasterModeScope {
public:
    RasterModeScope(HDC dc, int mode) : dc_(dc) {
        if (dc_) {
            previous_ = SetROP2(dc_, mode);
        }
    }
    ~RasterModeScope() {
        if (dc_ && previous_) {
            SetROP2(dc_, previous_);
        }
    }
    RasterModeScope(const RasterModeScope&) = delete;
    RasterModeScope& operator=(const RasterModeScope&) = delete;

private:
    HDC dc_;
    int previous_ = 0;
};

// Sets a context's background mode for the life of the scope; `change` false leaves it alone.
class BackgroundModeScope {
public:
    BackgroundModeScope(HDC dc, int mode, bool change) : dc_(dc) {
        if (dc_ && change) {
            previous_ = SetBkMode(dc_, mode);
        }
    }
    ~BackgroundModeScope() {
        if (previous_) {
            SetBkMode(dc_, previous_);
        }
    }
    BackgroundModeScope(const BackgroundModeScope&) = delete;
    BackgroundModeScope& operator=(const BackgroundModeScope&) = delete;

private:
    HDC dc_;
    int previous_ = 0;
};

// The plan view's drawing context for one piece of drawing outside its paint, given back at the
// end of the scope.
class PlanDCScope {
public:
    PlanDCScope() : view_(PlanViewWindow()), dc_(GetPlanDC(view_)) {}
    ~PlanDCScope() {
        if (dc_) {
            ReleasePlanDC(view_, dc_);
        }
    }
    PlanDCScope(const PlanDCScope&) = delete;
    PlanDCScope& operator=(const PlanDCScope&) = delete;
    HDC dc() const { return dc_; }

private:
    HWND view_;
    HDC dc_;
};
