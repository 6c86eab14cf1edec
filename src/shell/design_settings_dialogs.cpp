// The dialogs of the design's drawing settings: dimension style, ceiling heights, the plan's and
// the elevation's zoom, and the plan scale.
#include <windows.h>

#include "core/app/app_state.h"
#include "core/needs/needs_plan_view.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/settings/design_settings.h"
#include "core/view/plan_zoom.h"
#include "core/view/view_projection.h"
#include "core/win32/common_choosers.h"
#include "core/win32/dialog_fields.h"
#include "shell/dialog_pattern.h"
#include "shell/drawing_utils.h"
#include "shell/settings_dialog_ids.h"
#include "shell/settings_dialogs.h"
#include "shell/view_operations.h"
#include "view3d/frame/frame_state.h"

namespace {

// The plan's scale ratio that zoom percentages are shown against: at it, 100 % is the stored zoom.
constexpr float kBaseRatio = 36.0f;
// These zoom limits are factors, not percentages: 0.05 is 5 in the dialog's field and 5.0 is 500.
constexpr float kSmallestSideZoom = 0.05f;
constexpr float kSmallestElevationZoom = 0.05f;
constexpr float kLargestElevationZoom = 5.0f;
// Shown for a floor whose layer is missing and also put in place of a rejected height, so it has
// to lie within the two limits below.
constexpr float kMissingFloorHeight = 96.0f;
constexpr float kLowestCeiling = 12.0f;
constexpr float kHighestCeiling = 1000.0f;
// Relies on the arrow buttons having consecutive ids, as do the radio check and the style mapping
// below.
constexpr int kArrowCount = IDC_ARROW_LAST - IDC_ARROW_FIRST + 1;
// The pictures of "ARROWS" stand in one column, each this many pixels high (tools/make_shell_art.py).
constexpr int kArrowRowHeight = 22;

bool IsMetric(const DesignSettings* s) {
    return s->UnitSystem == kUnitSystemMetric;
}

// Working values of the open dialog.
struct DimensionWork {
    // Held in the settings' 16-bit form and turned into a COLORREF for drawing and for the colour
    // chooser.
    RGB16 colour;
    // The control id of the checked arrow button, not an index from zero.
    int16_t button;
};
// File-level, because the dialog procedure is entered anew for each message. WM_INITDIALOG refills
// it from the settings, so nothing carries over from an earlier dialog.
DimensionWork g_dimension = {};
// The control id of the chosen scale button, the same code that PrintScale stores.
int16_t g_scaleChoice = 0;
// Taken when the plan zoom dialog opens, so that OK stores into the same zoom the field was filled
// from.
bool g_topView = true;

// A scale of zero or below counts as not set and reads as 1, so callers can multiply by the
// result.
float SideViewZoom() {
    return g_Frame.sideViewScale > 0.0f ? g_Frame.sideViewScale : 1.0f;
}

// --- Dimension Properties -------------------------------------------------------------------

// The arrow buttons go onto the rows of the pictures beside them, whose height is in pixels.
void PlaceArrowButtons(HWND dialog) {
    HWND pictures = GetDlgItem(dialog, IDC_ARROW_PICTURES);
    RECT area;
    if (!pictures || !GetWindowRect(pictures, &area)) {
        return;
    }
    // GetWindowRect answers in screen coordinates, but a child is moved in its parent's client
    // coordinates.
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&area), 2);
    for (int i = 0; i < kArrowCount; ++i) {
        HWND button = GetDlgItem(dialog, IDC_ARROW_FIRST + i);
        RECT r;
        if (!button || !GetWindowRect(button, &r)) {
            continue;
        }
        const int height = r.bottom - r.top;
        MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
        // Centres the button in its row. A button 16 high in the third row (i = 2) goes to
        // area.top + 44 + 3.
        const int top = area.top + i * kArrowRowHeight + (kArrowRowHeight - height) / 2;
        SetWindowPos(button, nullptr, r.left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

// The working colour, as the dialog's screen can show it.
COLORREF NearestColour(HWND dialog, COLORREF colour) {
    HDC dc = GetDC(dialog);
    if (!dc) {
        return colour;
    }
    const COLORREF nearest = GetNearestColor(dc, colour);
    ReleaseDC(dialog, dc);
    // GetNearestColor reports failure as CLR_INVALID, which must not be stored as a colour; the
    // requested colour is kept then.
    return nearest == CLR_INVALID ? colour : nearest;
}

// Dividing by 257 maps the 16-bit range exactly onto bytes, since 255 * 257 = 65535; 32896 becomes
// 128.
COLORREF ColourRefOf(const RGB16& c) {
    return RGB(c.Red / 257, c.Green / 257, c.Blue / 257);
}

// A rectangle over the control's client area in the colour, with the current pen.
void FillControlWithColour(HWND dialog, int item, COLORREF colour) {
    PaintIntoControl(dialog, item, [&](HDC dc, RECT r) {
        HBRUSH brush = CreateSolidBrush(GetNearestColor(dc, colour));
        HGDIOBJ old = SelectObject(dc, brush);
        Rectangle(dc, r.left, r.top, r.right, r.bottom);
        // GDI does not delete a brush that is still selected into a device context, so the old one
        // goes back first.
        SelectObject(dc, old);
        DeleteObject(brush);
    });
}

void PaintArrowPictures(HWND dialog) {
    HMODULE resources = g_App.resourceModule ? g_App.resourceModule : g_App.programInstance;
    // Loaded again for each paint and freed at the end, so no bitmap is held between messages.
    // LR_LOADMAP3DCOLORS swaps the picture's standard greys for the system's current 3D colours.
    HBITMAP arrows = static_cast<HBITMAP>(LoadImageA(resources, "ARROWS", IMAGE_BITMAP, 0, 0, LR_LOADMAP3DCOLORS));
    if (!arrows) {
        return;
    }
    PaintIntoControl(dialog, IDC_ARROW_PICTURES, [&](HDC dc, RECT) {
        HDC memory = CreateCompatibleDC(dc);
        HGDIOBJ old = SelectObject(memory, arrows);
        BITMAP info = {};
        GetObjectA(arrows, sizeof info, &info);
        BitBlt(dc, 0, 0, info.bmWidth, info.bmHeight, memory, 0, 0, SRCCOPY);
        // The bitmap has to leave the memory context before either is deleted.
        SelectObject(memory, old);
        DeleteDC(memory);
    });
    DeleteObject(arrows);
}

// Changes just the working colour. A cancelled chooser leaves it as it was, and the settings get
// it when the dialog is accepted.
void ChooseDimensionColour(HWND dialog) {
    COLORREF chosen = ColourRefOf(g_dimension.colour);
    if (!ChooseColourFullOpen(dialog, &chosen)) {
        return;
    }
    // Snapped to what the screen can show before it is widened to 16 bits, so the stored colour
    // matches the sample.
    chosen = NearestColour(dialog, chosen);
    g_dimension.colour = Rgb16FromBytes(GetRValue(chosen), GetGValue(chosen), GetBValue(chosen));
    InvalidateRect(dialog, nullptr, TRUE);
}

// --- Default Ceiling Heights ----------------------------------------------------------------

const struct {
    // Filling and applying both walk this table, so a floor added here also needs its own field in
    // the dialog template.
    const char* name;
    int item;
} kFloors[] = {
    {kFirstFloorName, IDC_CEILING_FIRST_FLOOR},
    {kSecondFloorName, IDC_CEILING_SECOND_FLOOR},
    {kThirdFloorName, IDC_CEILING_THIRD_FLOOR},
};

// The sign is corrected before the range test, so one entry can raise both messages: -100 becomes
// 100 and is accepted, while -5 becomes 5, falls below 12 and ends as 96.
float CheckedCeilingHeight(float height) {
    if (height < 0.0f) {
        height = -height;
        ShowDialogMessage("Negative ceiling heights are not allowed.  The negative ceiling height will be converted "
                          "to positive.");
    }
    if (height < kLowestCeiling || height > kHighestCeiling) {
        height = kMissingFloorHeight;
        ShowDialogMessage("The ceiling height is not valid.  The ceiling height will be set to a reasonable value.");
    }
    return height;
}

void ApplyCeilingHeights(HWND dialog, DesignSettings* s) {
    for (const auto& floor : kFloors) {
        // A floor without a layer is skipped; what was typed in its field is dropped.
        if (Layer* layer = FindLayerByName(floor.name)) {
            layer->Height = CheckedCeilingHeight(ParseLengthFromDialogItem(dialog, floor.item));
        }
    }
    ResetViewOffset();
    const Document* doc = g_App.currentDocument;
    // Read after the loop, so the base elevation is asked for with the new heights already stored.
    if (doc && doc->activeLayer) {
        s->WorkingElevation = GetLayerBaseElevation(doc->activeLayer);
    }
}

// --- Zooms ----------------------------------------------------------------------------------

void ApplyPlanZoom(HWND dialog, DesignSettings* s) {
    // Field and stored zoom differ by ratio / 36. At a ratio of 48, a typed 100 is stored as 1.0 *
    // 36 / 48 = 0.75, and the dialog shows 0.75 * 48 / 36 as 100 again.
    const float ratio = PlanScaleRatio(s->PrintScale, IsMetric(s));
    const float typed = GetDialogItemLong(dialog, IDC_NUMBER_FIELD) / 100.0f;
    if (g_topView) {
        // The limits hold for the zoom as stored.
        float zoom = typed * kBaseRatio / ratio;
        const float smallest = GetMinimumZoom(), largest = GetMaximumZoom();
        if (zoom < smallest) {
            zoom = smallest;
        }
        if (zoom > largest) {
            zoom = largest;
        }
        s->PrintZoom = zoom;
        // PlanZoom follows the zoom of the view on screen: PrintZoom here, the side view's scale
        // in the branch below.
        s->PlanZoom = s->PrintZoom;
        return;
    }
    // The side views' limits hold for the zoom as typed, before the scale.
    float zoom = typed;
    // A typed 2 is raised to 0.05 here; at a ratio of 24 it is then stored as 0.05 * 36 / 24 =
    // 0.075.
    if (zoom < kSmallestSideZoom) {
        zoom = kSmallestSideZoom;
    }
    const float largest = GetMaximumZoom();
    if (zoom > largest) {
        zoom = largest;
    }
    g_Frame.sideViewScale = zoom * kBaseRatio / ratio;
    s->PlanZoom = g_Frame.sideViewScale;
}

// Multiplies the zooms by old ratio over new, which leaves the shown percentage unchanged. Going
// from 48 to 24 doubles the stored zoom, and twice the zoom times half the ratio gives the same
// percentage.
void ApplyPlanScale(DesignSettings* s) {
    // Has to come before PrintScale is overwritten, because it reads the old scale from there.
    const float factor = PlanScaleRatio(s->PrintScale, IsMetric(s)) / PlanScaleRatio(g_scaleChoice, IsMetric(s));
    s->PrintScale = g_scaleChoice;
    s->PrintZoom *= factor;
    // Goes through SideViewZoom so that an unset scale starts from 1 and does not stay at zero.
    g_Frame.sideViewScale = SideViewZoom() * factor;
    s->PlanZoom *= factor;
}

} // namespace

// The code is a scale button's control id, and its distance from the first id picks the table
// entry, so that range must span four ids. A code outside it gives 36, at which the percentage is
// the stored zoom times 100.
float PlanScaleRatio(int16_t code, bool metric) {
    static const float kImperial[4] = {96.0f, 48.0f, 36.0f, 24.0f};
    static const float kMetric[4] = {100.0f, 50.0f, 20.0f, 10.0f};
    if (code < IDC_PLAN_SCALE_FIRST || code > IDC_PLAN_SCALE_LAST) {
        return kBaseRatio;
    }
    return (metric ? kMetric : kImperial)[code - IDC_PLAN_SCALE_FIRST];
}

INT_PTR CALLBACK DimensionPropertiesDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    // Without settings no message is handled here, and each is left to the dialog manager.
    DesignSettings* s = CurrentDesignSettings();
    if (!s) {
        return FALSE;
    }
    switch (message) {
    case WM_INITDIALOG:
        OpenSettingsDialog(dialog);
        PlaceArrowButtons(dialog);
        g_dimension.colour = s->DimensionColor;
        // A stored option outside the arrow range falls back to the first arrow, so one button is
        // checked in any case.
        g_dimension.button = s->DimensionOption >= IDC_ARROW_FIRST && s->DimensionOption <= IDC_ARROW_LAST
                                 ? s->DimensionOption
                                 : static_cast<int16_t>(IDC_ARROW_FIRST);
        CheckDialogRadio(dialog, g_dimension.button, IDC_ARROW_FIRST, IDC_ARROW_LAST);
        return TRUE;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        // The empty pair clears the update region, without which WM_PAINT would come again at
        // once. The pictures and the colour are then drawn straight into their controls.
        BeginPaint(dialog, &paint);
        EndPaint(dialog, &paint);
        PaintArrowPictures(dialog);
        FillControlWithColour(dialog, IDC_DIMENSION_COLOUR, ColourRefOf(g_dimension.colour));
        return TRUE;
    }
    case WM_COMMAND: {
        const int id = LOWORD(wParam);
        // The colour sample is a static control, so a click on it arrives as STN_CLICKED and not
        // BN_CLICKED.
        if (id == IDC_DIMENSION_COLOUR && HIWORD(wParam) == STN_CLICKED) {
            ChooseDimensionColour(dialog);
            return TRUE;
        }
        if (id >= IDC_ARROW_FIRST && id <= IDC_ARROW_LAST && HIWORD(wParam) == BN_CLICKED) {
            if (id != g_dimension.button) {
                g_dimension.button = static_cast<int16_t>(id);
                CheckDialogRadio(dialog, id, IDC_ARROW_FIRST, IDC_ARROW_LAST);
                // The button's offset in its group is carried over to the style commands: the
                // third arrow gives IDM_DIMENSION_END_STYLE_FIRST + 2.
                s->DimensionStyle = static_cast<int16_t>(IDM_DIMENSION_END_STYLE_FIRST + (id - IDC_ARROW_FIRST));
            }
            return TRUE;
        }
        if (id == IDC_DIMENSION_FONT && HIWORD(wParam) == BN_CLICKED) {
            ChooseDesignFont(dialog);
            return TRUE;
        }
        return EndOnOkOrCancel(dialog, wParam, [&] {
            // Colour and option are in the settings before SyncDimensionStyleFlags is called on
            // them.
            s->DimensionColor = g_dimension.colour;
            s->DimensionOption = g_dimension.button;
            SyncDimensionStyleFlags(s);
        });
    }
    default:
        break;
    }
    return FALSE;
}

// The argument is tested for null but not handed to the dialog, whose procedure fetches
// CurrentDesignSettings() itself. The views are redrawn after an accepted dialog.
int ShowDimensionPropertiesDialog(DesignSettings* settings) {
    if (!settings) {
        return 0;
    }
    const bool ok = RunFrameDialog(MAKEINTRESOURCEA(IDD_DIMENSION_PROPERTIES), DimensionPropertiesDlgProc);
    if (ok) {
        RedrawDesignViews();
    }
    return ok ? 1 : 0;
}

INT_PTR CALLBACK CeilingHeightsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    // FieldDialogProc runs the dialog and gets two callbacks, one to fill the fields and one to
    // store them. They capture this call's arguments by reference, so they must not be kept beyond
    // it.
    return FieldDialogProc(
        dialog, message, wParam, IDC_CEILING_FIRST_FLOOR,
        [&](DesignSettings*) {
            for (const auto& floor : kFloors) {
                const Layer* layer = FindLayerByName(floor.name);
                SetDialogItemLength(dialog, floor.item, layer ? layer->Height : kMissingFloorHeight, false);
            }
        },
        [&](DesignSettings* s) { ApplyCeilingHeights(dialog, s); });
}

int ShowCeilingHeightsDialog(DesignSettings* settings, int) {
    return settings && RunFrameDialog(MAKEINTRESOURCEA(IDD_CEILING_HEIGHTS), CeilingHeightsDlgProc) ? 1 : 0;
}

INT_PTR CALLBACK PlanZoomDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    return FieldDialogProc(
        dialog, message, wParam, IDC_NUMBER_FIELD,
        [&](DesignSettings* s) {
            // Fixed at opening, and read again by ApplyPlanZoom to choose which zoom to store and
            // which limits apply.
            g_topView = GetViewDirectionCommand() == IDM_TOP_VIEW;
            const float zoom = g_topView ? s->PrintZoom : SideViewZoom();
            SetDialogItemLong(dialog, IDC_NUMBER_FIELD,
                              ZoomPercent(zoom * PlanScaleRatio(s->PrintScale, IsMetric(s)) / kBaseRatio), false);
        },
        [&](DesignSettings* s) { ApplyPlanZoom(dialog, s); });
}

int ShowPlanZoomDialog(DesignSettings* settings) {
    return settings && RunFrameDialog(MAKEINTRESOURCEA(IDD_PLAN_ZOOM), PlanZoomDlgProc) ? 1 : 0;
}

INT_PTR CALLBACK ElevationZoomDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    return FieldDialogProc(
        dialog, message, wParam, IDC_NUMBER_FIELD,
        [&](DesignSettings* s) {
            // Written as a negation so that a value that is not a number is replaced too, along
            // with zero and negatives.
            if (!(s->ElevationZoom > 0.0f)) {
                s->ElevationZoom = 1.0f;
            }
            SetDialogItemLong(dialog, IDC_NUMBER_FIELD, ZoomPercent(s->ElevationZoom), false);
        },
        [&](DesignSettings* s) {
            // The field holds a whole percentage: 700 becomes 7.0 and is cut to 5.0.
            float zoom = GetDialogItemLong(dialog, IDC_NUMBER_FIELD) / 100.0f;
            if (zoom < kSmallestElevationZoom) {
                zoom = kSmallestElevationZoom;
            }
            if (zoom > kLargestElevationZoom) {
                zoom = kLargestElevationZoom;
            }
            s->ElevationZoom = zoom;
        });
}

int ShowElevationZoomDialog(DesignSettings* settings) {
    return settings && RunFrameDialog(MAKEINTRESOURCEA(IDD_ELEVATION_ZOOM), ElevationZoomDlgProc) ? 1 : 0;
}

INT_PTR CALLBACK PlanScaleDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    DesignSettings* s = CurrentDesignSettings();
    if (!s) {
        return FALSE;
    }
    switch (message) {
    case WM_INITDIALOG:
        OpenSettingsDialog(dialog);
        g_scaleChoice = s->PrintScale;
        CheckDialogRadio(dialog, g_scaleChoice, IDC_PLAN_SCALE_FIRST, IDC_PLAN_SCALE_LAST);
        return TRUE;
    case WM_COMMAND: {
        const int id = LOWORD(wParam);
        if (id >= IDC_PLAN_SCALE_FIRST && id <= IDC_PLAN_SCALE_LAST && HIWORD(wParam) == BN_CLICKED) {
            // A click changes just the choice. The settings keep the old scale until OK, because
            // ApplyPlanScale needs both to work out its factor.
            g_scaleChoice = static_cast<int16_t>(id);
            CheckDialogRadio(dialog, id, IDC_PLAN_SCALE_FIRST, IDC_PLAN_SCALE_LAST);
            return TRUE;
        }
        return EndOnOkOrCancel(dialog, wParam, [&] { ApplyPlanScale(s); });
    }
    default:
        break;
    }
    return FALSE;
}

int ShowPlanScaleDialog(DesignSettings* settings) {
    if (!settings) {
        return 0;
    }
    // Both templates share one procedure and one range of button ids; the unit system decides
    // which ratio an id stands for.
    const int templateId = IsMetric(settings) ? IDD_PLAN_SCALE_METRIC : IDD_PLAN_SCALE_IMPERIAL;
    return RunFrameDialog(MAKEINTRESOURCEA(templateId), PlanScaleDlgProc) ? 1 : 0;
}
