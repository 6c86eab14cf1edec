// The 3D view as a picture: the options dialog (quality, size and, to export, the format), the
// render into the working bitmap at the chosen size, and its conversion to the chosen file or its
// print.
#include "exchange/image_export_3d.h"

#include <cstdio>
#include <initializer_list>

#include "content/palette_bar.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/ids/command_ids.h"
#include "core/needs/needs_images.h"
#include "core/needs/needs_panels.h"
#include "core/needs/needs_scene.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/palettes.h"
#include "core/settings/design_settings.h"
#include "core/win32/dialog_placement.h"
#include "core/win32/message_box.h"
#include "exchange/image_dialogs.h"
#include "exchange/printing_ids.h"
#include "io/file_dialogs.h"
#include "view3d/frame/frame_state.h"
#include "view3d/frame/view_images.h"
#include "view3d/window/final_render.h"

// Prints or exports the 3D view. ShowPrintOrExport3dDialog notes which of the two is wanted, the
// dialog stores the user's choices in g_image3d, and Output3dImage then works from that record
// alone. The photo quality is passed to the frame as a request with the target path. The other
// qualities rearrange the windows, render into a working bitmap, put the windows back and then
// convert or print the bitmap. Because g_image3d is global, the choices are still there when the
// dialog is next opened.
Image3dChoices g_image3d = {IDC_IMAGE_FORMAT_BMP, IDC_IMAGE_QUALITY_CURRENT, IDC_IMAGE_SIZE_CURRENT, 10000, 10000,
                            800, 600, false};

namespace {

constexpr int kLeastCustomSide = 10;
constexpr int kPaletteBarHidden = 0;
constexpr const char* kWorkingFileName = "\\tmpConvertImage.bmp";
constexpr const char* kPrintFileName = "\\PRINT3D.BMP";

// The ids from first to last must be consecutive and belong to one radio group. With no button
// checked, or no such buttons in the template, the answer is the first id.
int CheckedIn(HWND dialog, int first, int last) {
    for (int id = first; id <= last; id++) {
        if (IsDlgButtonChecked(dialog, id) == BST_CHECKED) {
            return id;
        }
    }
    return first;
}

void Enable(HWND dialog, int id, bool enabled) {
    // The print and export dialogs use different templates but share this code, so a control that
    // is absent is passed over.
    if (HWND item = GetDlgItem(dialog, id)) {
        EnableWindow(item, enabled ? TRUE : FALSE);
    }
}

void EnableCustomFields(HWND dialog, bool enabled) {
    for (int id : {IDC_IMAGE_WIDTH, IDC_IMAGE_HEIGHT, IDC_IMAGE_WIDTH_LABEL, IDC_IMAGE_HEIGHT_LABEL}) {
        Enable(dialog, id, enabled);
    }
}

// The size choices follow the quality: the picture on screen has the 3D pane's size.
void FollowQuality(HWND dialog, int quality) {
    const bool sized = quality != IDC_IMAGE_QUALITY_CURRENT;
    Enable(dialog, IDC_IMAGE_SIZE_CURRENT, sized);
    Enable(dialog, IDC_IMAGE_SIZE_CUSTOM, sized);
    // The custom fields need both conditions: a quality that allows a size, and the custom button
    // checked. Going back from the current quality to another therefore enables them again if
    // custom was still selected.
    EnableCustomFields(dialog, sized && IsDlgButtonChecked(dialog, IDC_IMAGE_SIZE_CUSTOM) == BST_CHECKED);
}

void SetNumber(HWND dialog, int id, int value) {
    char text[32];
    snprintf(text, sizeof text, "%d", value);
    SetDlgItemTextA(dialog, id, text);
}

void SetMaximum(HWND dialog, int id, int value) {
    char text[64];
    snprintf(text, sizeof text, "%s%d", GetLocalizedString("Max: "), value);
    SetDlgItemTextA(dialog, id, text);
}

void ReadMaxima() {
    RECT client;
    // A client area of 1024 x 768 gives maxima of 1020 x 760. Without a frame window the previous
    // maxima stay in force.
    if (HWND frame = FrameWindow(); frame && GetClientRect(frame, &client)) {
        g_image3d.maxWidth = client.right - 4;
        g_image3d.maxHeight = client.bottom - 8;
    }
}

void OpenDialog(HWND dialog) {
    CentreOnScreen(dialog);
    if (HWND fullScreen = GetDlgItem(dialog, IDC_IMAGE_SIZE_FULL_SCREEN)) {
        ShowWindow(fullScreen, SW_HIDE);
    }
    // A dialog without format buttons skips this step.
    if (GetDlgItem(dialog, g_image3d.format)) {
        CheckRadioButton(dialog, IDC_IMAGE_FORMAT_BMP, IDC_IMAGE_FORMAT_TIFF, g_image3d.format);
    }
    CheckRadioButton(dialog, IDC_IMAGE_QUALITY_CURRENT, IDC_IMAGE_QUALITY_PHOTO, g_image3d.quality);
    CheckRadioButton(dialog, IDC_IMAGE_SIZE_CURRENT, IDC_IMAGE_SIZE_CUSTOM, g_image3d.size);
    ReadMaxima();
    SetMaximum(dialog, IDC_IMAGE_MAX_WIDTH, g_image3d.maxWidth);
    SetMaximum(dialog, IDC_IMAGE_MAX_HEIGHT, g_image3d.maxHeight);
    // The remembered size is cut down before it is shown, so the fields open with values that do
    // not exceed the maxima. With a maximum of 700, a kept width of 800 becomes 700 and stays so
    // for later use.
    if (g_image3d.customWidth > g_image3d.maxWidth) {
        g_image3d.customWidth = g_image3d.maxWidth;
    }
    if (g_image3d.customHeight > g_image3d.maxHeight) {
        g_image3d.customHeight = g_image3d.maxHeight;
    }
    SetNumber(dialog, IDC_IMAGE_WIDTH, g_image3d.customWidth);
    SetNumber(dialog, IDC_IMAGE_HEIGHT, g_image3d.customHeight);
    FollowQuality(dialog, g_image3d.quality);
}

// A typed side within 10 and its maximum; otherwise the field gets the maximum where the value
// could not be shown, and the dialog stays open.
bool CheckSide(HWND dialog, int id, int maximum, int screen) {
    BOOL read = FALSE;
    const int value = (int)GetDlgItemInt(dialog, id, &read, TRUE);
    // With a maximum of 1020 and a screen 1920 wide, a typed 1500 is refused but left in the
    // field, while 2500 is refused and replaced by 1020.
    if (read && value > maximum) {
        if (value > screen) {
            SetNumber(dialog, id, maximum);
        }
        return false;
    }
    // An empty or non-numeric field counts as not read. A value that is too small is also replaced
    // by the maximum, not by the least side: 5 becomes 1020 in the same example.
    if (!read || value < kLeastCustomSide) {
        SetNumber(dialog, id, maximum);
        return false;
    }
    return true;
}

bool ConfirmChoices(HWND dialog) {
    const int quality = CheckedIn(dialog, IDC_IMAGE_QUALITY_CURRENT, IDC_IMAGE_QUALITY_PHOTO);
    const bool custom = IsDlgButtonChecked(dialog, IDC_IMAGE_SIZE_CUSTOM) == BST_CHECKED &&
                        quality != IDC_IMAGE_QUALITY_CURRENT;
    if (custom) {
        // Both sides are checked before either result is used, so one press of OK corrects both
        // fields.
        const bool widthFits =
            CheckSide(dialog, IDC_IMAGE_WIDTH, g_image3d.maxWidth, GetSystemMetrics(SM_CXSCREEN));
        const bool heightFits =
            CheckSide(dialog, IDC_IMAGE_HEIGHT, g_image3d.maxHeight, GetSystemMetrics(SM_CYSCREEN));
        if (!widthFits || !heightFits) {
            return false;
        }
        // The sizes are stored after both checks have passed; a refused OK leaves the whole record
        // unchanged.
        g_image3d.customWidth = (int)GetDlgItemInt(dialog, IDC_IMAGE_WIDTH, nullptr, TRUE);
        g_image3d.customHeight = (int)GetDlgItemInt(dialog, IDC_IMAGE_HEIGHT, nullptr, TRUE);
    }
    if (!g_image3d.print) {
        g_image3d.format = CheckedIn(dialog, IDC_IMAGE_FORMAT_BMP, IDC_IMAGE_FORMAT_TIFF);
    }
    g_image3d.quality = quality;
    // The custom button can still be checked while the current quality disables it, so the stored
    // size follows the combined test and not the button.
    g_image3d.size = custom ? IDC_IMAGE_SIZE_CUSTOM : IDC_IMAGE_SIZE_CURRENT;
    return true;
}

void ShowImageError(const char* text, const char* caption) {
    ShowMessageBox(FrameWindow(), GetLocalizedString(text), GetLocalizedString(caption), MB_OK);
}

// The picture's target: the print file, or the file the user names in "Export Image"; false when
// the user cancelled.
bool ChooseTarget(char* target) {
    if (g_image3d.print) {
        // A joined path that does not fit in MAX_PATH gives false, which the caller treats like a
        // cancelled dialog.
        return snprintf(target, MAX_PATH, "%s%s", g_App.userDataFolder ? g_App.userDataFolder : "", kPrintFileName) <
               MAX_PATH;
    }
    GetExportImageFilter(FrameWindow(), FilterOfFormat(g_image3d.format));
    char title[kFileDialogBufferSize] = "";
    // The target goes in as the suggested file name and comes back as the chosen path.
    lstrcpynA(target, GetLocalizedString("Untitled"), MAX_PATH);
    return ChooseExportImageFile(FrameWindow(), target, title);
}

// The window arrangement the picture's render changes, to be put back after it.
UINT CurrentArrangement(bool* shown3D) {
    const DesignSettings* s = CurrentDesignSettings();
    *shown3D = Pane3DShown();
    if (!*shown3D) {
        return IDM_WINDOW_2D_PLAN_VIEW;
    }
    // The elevation view is tested first and so wins over the split layout when both are set.
    return s && s->ElevationViewShown ? IDM_WINDOW_ELEVATION_VIEW
           : g_App.splitLayout        ? IDM_WINDOW_SPLIT_2D_3D_VIEW
                                      : IDM_WINDOW_3D_VIEW;
}

void SendToFrame(UINT command, LPARAM parameter = 0) {
    if (HWND frame = FrameWindow()) {
        // SendMessage returns after the frame has handled the command, so callers can go on with
        // the new arrangement in place.
        SendMessageA(frame, WM_COMMAND, command, parameter);
    }
}

void RequestPhotoRender(const char* target, bool shown3D) {
    if (!shown3D) {
        SendToFrame(IDM_WINDOW_3D_VIEW);
    }
    // The frame receives a pointer to this request, so it is static and outlives the call. The
    // next request overwrites it.
    static PhotoRenderRequest request;
    request = {};
    RECT client = {};
    GetClientRect(View3DWindow(), &client);
    const bool custom = g_image3d.size == IDC_IMAGE_SIZE_CUSTOM;
    // A client rectangle starts at 0, 0, so its right and bottom are the width and height of the
    // view.
    request.width = custom ? g_image3d.customWidth : client.right;
    request.height = custom ? g_image3d.customHeight : client.bottom;
    lstrcpynA(request.path, target, sizeof request.path);
    request.format = (int16_t)(g_image3d.print ? IDC_IMAGE_FORMAT_BMP : g_image3d.format);
    g_App.printAfterRender = g_image3d.print ? 1 : 0;
    if (g_image3d.print) {
        // An earlier print file is removed first, so that its picture cannot be taken for the new
        // one.
        DeleteFileA(target);
    }
    g_App.splitLayout = 0;
    SendToFrame(IDM_3D_PHOTO_REALISTIC_RENDERING_RENDER_FINAL, reinterpret_cast<LPARAM>(&request));
    Invalidate3DView();
}

// The 3D pane over the whole frame and the view at the custom size in its centre.
void LayOutCustomSize(int width, int height) {
    HWND frame = FrameWindow(), pane = Pane3DWindow(), view = View3DWindow();
    RECT client = {};
    GetClientRect(frame, &client);
    SetWindowPos(pane, HWND_TOP, 0, 0, client.right, client.bottom, SWP_SHOWWINDOW);
    if (const DesignSettings* s = CurrentDesignSettings(); s && s->ElevationViewShown && (height & 1)) {
        // The elevation view draws whole pixel pairs.
        g_image3d.customHeight = --height;
    }
    RECT paneClient = {};
    GetClientRect(pane, &paneClient);
    // The view is centred by halving what is left over: a width of 800 in a pane 1024 wide leaves
    // 112 on each side.
    SetWindowPos(view, HWND_TOP, (paneClient.right - width) / 2, (paneClient.bottom - height) / 2, width, height,
                 SWP_SHOWWINDOW);
}

void RenderWorkingFile(const char* working, bool shown3D) {
    DesignSettings* s = CurrentDesignSettings();
    const bool custom = g_image3d.size == IDC_IMAGE_SIZE_CUSTOM && g_image3d.quality != IDC_IMAGE_QUALITY_CURRENT;
    if (custom) {
        g_App.animationExportRunning = 1;
    }
    NoOpPaletteHook(0);
    // At the current size with the 3D pane already visible, the windows stay as they are;
    // otherwise the 3D view must first take over the frame. RestoreArrangement relies on the same
    // distinction.
    if (custom || !shown3D) {
        LayoutPaletteBar(kPaletteBarHidden);
        g_App.splitLayout = 0;
        SendToFrame(IDM_WINDOW_3D_VIEW);
    }
    if (HWND panel = PropertyPanelWindow()) {
        ShowWindow(panel, SW_HIDE);
    }
    if (custom) {
        LayOutCustomSize(g_image3d.customWidth, g_image3d.customHeight);
    }
    Invalidate3DView();
    // The flag is cleared before the render, so what DeliverPicture finds in it belongs to this
    // picture.
    g_Frame.captureCancelled = 0;
    // The current quality saves the view as it stands, while the others render it anew with their
    // own setting.
    if (g_image3d.quality == IDC_IMAGE_QUALITY_CURRENT) {
        Save3DViewToBmpFile(working);
    } else {
        static const int32_t kPasses[] = {4, 8, 15, 24};
        const int32_t passes = s->ImageQuality;
        // The quality ids must run without gaps from the low one, which gives 4; the next id gives
        // 8. The photo quality does not come here, since Output3dImage sends it another way. The
        // design's own value is borrowed for the render and put back straight after. The settings
        // pointer is used unchecked because ShowPrintOrExport3dDialog refuses to start without
        // settings.
        s->ImageQuality = kPasses[g_image3d.quality - IDC_IMAGE_QUALITY_LOW];
        Render3DViewToBmpFile(working);
        s->ImageQuality = passes;
    }
    g_App.animationExportRunning = 0;
}

void RestoreArrangement(UINT arrangement, bool shown3D) {
    // This must stay the same test as in RenderWorkingFile, or the windows would be put back from
    // a change that was not made.
    const bool custom = g_image3d.size == IDC_IMAGE_SIZE_CUSTOM && g_image3d.quality != IDC_IMAGE_QUALITY_CURRENT;
    if (shown3D) {
        if (g_App.paletteBarShown) {
            LayoutPaletteBar(1);
        }
        if (custom) {
            SendToFrame(arrangement);
        } else {
            // Without a custom size the visible 3D pane was not rearranged, so a redraw is enough.
            Invalidate3DView();
        }
    } else {
        SendToFrame(IDM_WINDOW_2D_PLAN_VIEW);
    }
    if (HWND panel = PropertyPanelWindow()) {
        ShowWindow(panel, SW_SHOW);
    }
}

void DeliverPicture(const char* working, const char* target) {
    // An interrupted render ends here, before conversion, so the target is not written from an
    // incomplete bitmap.
    if (g_Frame.captureCancelled) {
        g_Frame.captureCancelled = 0;
        ShowImageError("Rendering Interrupted, no image will be saved or printed.", "Rendering Interrupted");
        return;
    }
    // Printing uses format 0, which SaveFormatIndex maps to 0, the bitmap, whatever format the
    // record holds.
    const bool converted = SaveImageAs(working, target, SaveFormatIndex(g_image3d.print ? 0 : g_image3d.format));
    if (!g_image3d.print) {
        if (!converted) {
            ShowMessageBox(nullptr, GetLocalizedString("An error occurred when exporting the image."),
                           g_App.messageCaption, MB_OK | MB_ICONWARNING | MB_TASKMODAL);
        }
        return;
    }
    // A failed conversion skips the printing, and both failures lead to the same message.
    if (!converted || !PrintBitmapFile(target)) {
        ShowImageError("An error occurred while attempting to print the 3D Ombrel image.  Please make sure your "
                       "software was properly installed and enough memory is available.",
                       "3D Print Manager Cannot Open");
    }
}

} // namespace

// Translates the dialog's format button into the id that GetExportImageFilter looks up. An unknown
// button counts as a bitmap, so the save dialog gets a filter from the table.
int FilterOfFormat(int format) {
    switch (format) {
    case IDC_IMAGE_FORMAT_JPEG:
        return kExportFilterJpeg;
    case IDC_IMAGE_FORMAT_PNG:
        return kExportFilterPng;
    case IDC_IMAGE_FORMAT_TIFF:
        return kExportFilterTiff;
    default:
        return kExportFilterBmp;
    }
}

// The number SaveImageAs takes for a format. It has to cover the same buttons as FilterOfFormat,
// or the file's extension and its contents would disagree.
int SaveFormatIndex(int format) {
    switch (format) {
    case IDC_IMAGE_FORMAT_JPEG:
        return 1;
    case IDC_IMAGE_FORMAT_PNG:
        return 2;
    case IDC_IMAGE_FORMAT_TIFF:
        return 3;
    default:
        return 0;
    }
}

INT_PTR CALLBACK Print3dImageDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        OpenDialog(dialog);
        return TRUE;
    case WM_COMMAND: {
        const int id = LOWORD(wParam);
        // The range test relies on the quality ids being consecutive.
        if (id >= IDC_IMAGE_QUALITY_CURRENT && id <= IDC_IMAGE_QUALITY_PHOTO) {
            FollowQuality(dialog, id);
            return TRUE;
        }
        if (id == IDC_IMAGE_SIZE_CURRENT || id == IDC_IMAGE_SIZE_FULL_SCREEN) {
            EnableCustomFields(dialog, false);
            return TRUE;
        }
        if (id == IDC_IMAGE_SIZE_CUSTOM) {
            EnableCustomFields(dialog, true);
            return TRUE;
        }
        if (id == IDOK) {
            // When a typed size is refused the dialog stays open with the corrected fields.
            if (ConfirmChoices(dialog)) {
                EndDialog(dialog, 1);
            }
            return TRUE;
        }
        if (id == IDCANCEL) {
            EndDialog(dialog, 0);
            return TRUE;
        }
        return FALSE;
    }
    default:
        return FALSE;
    }
}

void Output3dImage() {
    // As large as the save dialog's file field, which may fill it.
    char target[kFileDialogBufferSize] = "";
    if (!ChooseTarget(target)) {
        // A file dialog can change the process's current directory, so each way out of this
        // function restores it, including the cancelled one.
        RestoreProgramDirectory();
        return;
    }
    bool shown3D = false;
    // The arrangement is read before rendering, because the render changes the very state it is
    // worked out from.
    const UINT arrangement = CurrentArrangement(&shown3D);
    // The photo render receives the target path itself, so the working bitmap, the restoring and
    // the delivery below do not apply to it.
    if (g_image3d.quality == IDC_IMAGE_QUALITY_PHOTO) {
        RequestPhotoRender(target, shown3D);
        RestoreProgramDirectory();
        return;
    }
    char working[MAX_PATH];
    snprintf(working, sizeof working, "%s%s", g_App.userDataFolder ? g_App.userDataFolder : "", kWorkingFileName);
    const HCURSOR previous = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    RenderWorkingFile(working, shown3D);
    // The windows are put back before delivery, so a message about a failure appears over the
    // user's own arrangement.
    RestoreArrangement(arrangement, shown3D);
    DeliverPicture(working, target);
    SetCursor(previous ? previous : LoadCursorA(nullptr, IDC_ARROW));
    RestoreProgramDirectory();
}

bool ShowPrintOrExport3dDialog(bool print) {
    // The later steps read and change the design's settings without checking again, so the dialog
    // does not open without them.
    if (!CurrentDesignSettings()) {
        return false;
    }
    g_image3d.print = print;
    if (print) {
        // The print path sets the format here because ConfirmChoices does not read one when
        // printing.
        g_image3d.format = IDC_IMAGE_FORMAT_BMP;
    }
    const INT_PTR result = DialogBoxParamA(g_App.resourceModule, print ? "PRINT_3D_IMAGE" : "EXPORT_3D_IMAGE",
                                           FrameWindow(), Print3dImageDlgProc, 0);
    // Cancel gives 0 and a dialog that could not be created gives -1, so both end here.
    if (result <= 0) {
        return false;
    }
    Output3dImage();
    // True says that the choices were confirmed; a cancelled save dialog or a failed render is not
    // reported back.
    return true;
}
