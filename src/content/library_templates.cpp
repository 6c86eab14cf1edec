// Saving the selection as a template: the dialog, the three files and the preview capture.
#include "content/library_templates.h"

#include <commctrl.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "content/library_bar.h"
#include "content/library_catalogs.h"
#include "content/library_location_tree.h"
#include "content/library_panes.h"
#include "core/app/app_state.h"
#include "core/app/library_bar_state.h"
#include "core/base/language.h"
#include "core/edits/command_walkers.h"
#include "core/edits/object_commands.h"
#include "core/edits/selection.h"
#include "core/geometry/extents.h"
#include "core/ids/command_ids.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_scene.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/view/plan_zoom.h"
#include "core/win32/dialog_placement.h"
#include "core/win32/message_box.h"
#include "io/byte_stream.h"
#include "io/design_files.h"
#include "io/design_sections.h"
#include "io/stream_modes.h"

namespace {

constexpr int kTemplateDialog = 2006;
constexpr int kTemplateVersion = 11500;
constexpr int kPreviewSide = 150;
// The zoom from which ZoomPlanToSelection starts before it fits the selection, and the one that
// remains when it is given no plan window.
constexpr float kPreviewZoom = 0.6f;
constexpr int kNameField = 10, kDescriptionField = 11, kLocationTree = 600;
constexpr int kPreview2D = 100, kPreview3D = 101, kForbiddenHint = 10000;
// The period is refused too, so the only one in a template's file name is that of the extension
// added later.
constexpr const char* kForbiddenCharacters = "\\/:*?\"<>.|";

// Shared by the dialog, which fills it, and SaveSelectionAsTemplate, which writes from it. It
// outlives the dialog, so the next one offers the last name and preview choice again.
TemplateSaveState g_template = {"", "", true};

DesignSettings* Settings() {
    Document* doc = g_App.currentDocument;
    return doc ? doc->settings : nullptr;
}

// Passed as the callback of WriteStreamToFileSafely. The order of the scopes matters: the version
// header and the settings block are written before the template and selection modes are set, so
// these two apply to the floors and objects alone.
void WriteTemplateContent() {
    ModeScope resolve(&g_Modes.ResolvePalettes);
    WriteFileVersionHeader();
    WriteDesignSettingsBlock();
    ModeScope templateBody(&g_Modes.TemplateMode);
    ModeScope selected(&g_Modes.SelectionOnly);
    WriteFloorsAndObjects();
}

bool NothingSelectedOnActiveFloor() {
    const Document* doc = g_App.currentDocument;
    // Walks the top-level objects of the active floor only and looks for a selected one under
    // each. Without a design or an active floor the loop does not run and the answer is true.
    for (PlanObject* obj = doc && doc->activeLayer ? doc->activeLayer->FirstObject : nullptr; obj; obj = obj->Next) {
        if (FindSelectedDescendant(obj)) {
            return false;
        }
    }
    return true;
}

void SaveErrorMessage(const char* text) {
    ShowMessageBox(FrameWindow(), GetLocalizedString(text), GetLocalizedString("File Save Error"),
                   MB_OK | MB_ICONWARNING | MB_TASKMODAL);
}

// The side file of `path` whose last three characters are replaced by `extension`.
std::string SideFile(const char* path, const char* extension) {
    std::string side = path;
    // "Oak.qtf" with "QTD" gives "Oak.QTD", so the three files of a template share one name. A
    // path shorter than three characters comes back unchanged.
    return side.size() >= 3 ? side.substr(0, side.size() - 3) + extension : side;
}

bool WriteTemplateInfo(const std::string& path) {
    // CREATE_ALWAYS empties an information file left by a replaced template, so none of its old
    // keys survive, and it shows early whether the file can be written at all.
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    // The handle was opened without sharing, so it must be closed before the profile calls can
    // open the same file.
    CloseHandle(file);
    WritePrivateProfileStringA("Description", "ObjectName", g_template.name, path.c_str());
    WritePrivateProfileStringA("Description", "ObjectDescription", g_template.description, path.c_str());
    // A call with all three names null flushes the profile cache that some Windows versions keep
    // for the file.
    WritePrivateProfileStringA(nullptr, nullptr, nullptr, path.c_str());
    return true;
}

// The bar lists the template library next with the new template selected and scrolled to: its
// place among the folder's templates, in the order the file system lists them.
void RememberNewTemplate(const char* path) {
    std::string pattern = path;
    // A path without a backslash works as well: npos + 1 wraps to 0, so the whole path is the name
    // and the pattern is "*.QTF" alone.
    const size_t slash = pattern.rfind('\\');
    const std::string name = pattern.substr(slash + 1);
    pattern = pattern.substr(0, slash + 1) + "*.QTF";
    WIN32_FIND_DATAA found;
    HANDLE find = FindFirstFileA(pattern.c_str(), &found);
    if (find == INVALID_HANDLE_VALUE) {
        return;
    }
    int n = 0;
    do {
        n++;
        // Compared without regard to case, as Windows file names are. n counts from 1 like the
        // bar's entries, so the third file found is entry 3 and scrolls to 2 * kEntrySlot - 1.
        if (_stricmp(found.cFileName, name.c_str()) == 0) {
            LibraryBarState& bar = g_App.libraryBar;
            bar.rememberedEntry[kBarModeTemplates] = n;
            bar.savedScroll[kBarModeTemplates] = n > 1 ? (n - 1) * kEntrySlot - 1 : 0;
            break;
        }
    } while (FindNextFileA(find, &found));
    FindClose(find);
}

bool Is3DVisible() {
    HWND view = View3DWindow();
    return view && IsWindowVisible(view);
}

void RedrawNow(HWND window) {
    if (window) {
        // RDW_UPDATENOW paints before the call returns. The capture copies what stands in the
        // window, so a repaint left waiting in the message queue would come too late.
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    }
}

// What a 2D preview changes in the plan and gives back afterwards: the callouts, the automatic
// dimensions, the highlight of the selection, the zoom and the scroll position.
class PlanPreviewScope {
public:
    explicit PlanPreviewScope(DesignSettings* s) : s_(s) {
        // All values are read before the view command and the zoom below can change them.
        callouts_ = s->OpeningCallouts;
        dimensions_ = s->AutoDimensions;
        zoom_ = s->PlanZoom;
        printZoom_ = s->PrintZoom;
        scrollX_ = g_App.planScrollX;
        scrollY_ = g_App.planScrollY;
        // A 3D view that fills the design window hides the plan: the plan shows alone meanwhile.
        HWND pane = Pane3DWindow();
        // True only when the 3D pane is what covers the plan: not in the split layout, and not
        // while an elevation view is shown. The destructor uses it to bring back the 3D view only
        // if it was switched away here.
        hidden3D_ = !g_App.splitLayout && pane && IsWindowVisible(pane) && !s->ElevationViewShown;
        if (hidden3D_) {
            // SendMessageA returns after the command has been carried out, so the redraws below
            // already meet the plan view.
            SendMessageA(FrameWindow(), WM_COMMAND, IDM_WINDOW_2D_PLAN_VIEW, 0);
        }
        // The callouts and dimensions go off and the capture flag goes on before the first redraw,
        // so the plan is painted without them before the zoom is fitted.
        s->OpeningCallouts = 0;
        s->AutoDimensions = 0;
        g_App.capturingPreview = 1;
        RedrawNow(PlanViewWindow());
        RedrawDesignViews();
        ZoomPlanToSelection(PlanViewWindow(), true);
    }
    // The user's view comes back: zoom and scroll, not a zoom of 0.6 fitted to the window.
    ~PlanPreviewScope() {
        // The flag is cleared first, so the redraws further down paint the plan in its normal
        // state again.
        g_App.capturingPreview = 0;
        s_->OpeningCallouts = callouts_;
        s_->AutoDimensions = dimensions_;
        s_->PlanZoom = zoom_;
        s_->PrintZoom = printZoom_;
        g_App.planScrollX = scrollX_;
        g_App.planScrollY = scrollY_;
        // Comes after the zoom and scroll values are back, so that the view is reset with the
        // user's values and not with those of the preview.
        ResetViewToDesign();
        if (hidden3D_) {
            SendMessageA(FrameWindow(), WM_COMMAND, IDM_WINDOW_3D_VIEW, 0);
        }
        RedrawDesignViews();
    }
    // A copy would put the view back a second time, possibly in the middle of the capture.
    PlanPreviewScope(const PlanPreviewScope&) = delete;
    PlanPreviewScope& operator=(const PlanPreviewScope&) = delete;

private:
    // Not owned: the settings must outlive the scope, which holds here because it ends within
    // SaveSelectionAsTemplate.
    DesignSettings* s_;
    bool hidden3D_;
    uint8_t callouts_, dimensions_;
    float zoom_, printZoom_;
    int32_t scrollX_, scrollY_;
};

void FillBox(float* box) {
    // An inverted box, with the low sides high and the high sides low, so the first extent added
    // replaces all four values.
    box[0] = box[1] = 32000.0f;
    box[2] = box[3] = -32000.0f;
}

void SelectionExtent(const Document* doc, bool selectedOnly, float* box) {
    FillBox(box);
    AddAllFloorsExtent(doc->firstLayer, selectedOnly ? 1 : 0, box, 0, 0);
    // A side still near its starting value means that nothing was added, for example box[0] at
    // 32000. The design's bounds are used instead. They also show the order of the box: low Z, low
    // X, high Z, high X.
    if (box[0] > 30000.0f || box[1] > 30000.0f || box[2] < -30000.0f || box[3] < -30000.0f) {
        const DesignSettings* s = doc->settings;
        box[0] = s->BoundsMinZ;
        box[1] = s->BoundsMinX;
        box[2] = s->BoundsMaxZ;
        box[3] = s->BoundsMaxX;
    }
}

void EnablePreviewChoice(HWND dialog) {
    EnableWindow(GetDlgItem(dialog, kPreview3D), TRUE);
    // The 3D preview is copied from the 3D window, so it can be chosen only while that window is
    // visible. Otherwise a remembered 3D choice is turned to 2D.
    if (!Is3DVisible()) {
        g_template.preview3D = false;
        EnableWindow(GetDlgItem(dialog, kPreview3D), FALSE);
    }
    CheckRadioButton(dialog, kPreview2D, kPreview3D, g_template.preview3D ? kPreview3D : kPreview2D);
}

// "Save To Library": the location, the name and an existing template; true when the dialog ends.
bool AcceptTemplate(HWND dialog) {
    // The checks run in order, and a refusal returns false with the dialog still open. The
    // location and name are stored as they are read, so they stay in the shared state even when a
    // later check refuses.
    HWND tree = GetDlgItem(dialog, kLocationTree);
    const char* location = ChosenLibraryLocation(tree);
    if (!location) {
        ShowMessageBox(dialog, GetLocalizedString("Please select a valid library location."),
                       GetLocalizedString("Save to Library"), MB_OK | MB_ICONWARNING | MB_TASKMODAL);
        return false;
    }
    // SaveSelectionAsTemplate builds its path from this folder, not from the tree, so it has to be
    // set before the dialog ends.
    snprintf(CurrentCatalogFolder(IDM_LIBRARY_TEMPLATES), kCatalogFolderSize, "%s", location);
    GetDlgItemTextA(dialog, kNameField, g_template.name, sizeof g_template.name);
    if (!IsValidLibraryFileName(g_template.name)) {
        ShowMessageBox(dialog, InvalidFileNameMessage(), GetLocalizedString("Import To Library"), MB_OK);
        SetFocus(GetDlgItem(dialog, kNameField));
        return false;
    }
    char path[MAX_PATH];
    // Must be put together exactly as in SaveSelectionAsTemplate, or the question about replacing
    // would concern a different file from the one written.
    snprintf(path, sizeof path, "%s\\Templates\\%s\\%s.qtf", LibraryRootFolder(), location, g_template.name);
    // OPEN_EXISTING creates nothing, so a valid handle means that the template is already there.
    // It is closed before the question, so it cannot stand in the way of the later write.
    HANDLE existing = CreateFileA(path, GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (existing != INVALID_HANDLE_VALUE) {
        CloseHandle(existing);
        if (ShowMessageBox(dialog, GetLocalizedString("This Template already exist. Replace existing file?"),
                           GetLocalizedString("Overwrite Template?"), MB_YESNO) == IDNO) {
            SetFocus(GetDlgItem(dialog, kNameField));
            return false;
        }
    }
    // Read after the last check that can refuse, so a refused attempt leaves the stored
    // description unchanged.
    GetDlgItemTextA(dialog, kDescriptionField, g_template.description, sizeof g_template.description);
    g_template.preview3D = IsDlgButtonChecked(dialog, kPreview2D) != BST_CHECKED;
    return true;
}

}  // namespace

TemplateSaveState& TemplateSaveSettings() {
    return g_template;
}

bool IsValidLibraryFileName(const char* name) {
    return name && name[0] && !strpbrk(name, kForbiddenCharacters);
}

const char* InvalidFileNameMessage() {
    // Static, so that the returned pointer stays valid after the return. The text is built anew on
    // each call, which follows a change of language but also ends the life of the pointer returned
    // before.
    static std::string text;
    text = std::string(GetLocalizedString("File name is invalid.")) + "\n\n " +
           GetLocalizedString("A file name cannot contain any of the following characters:") +
           "    \\ / : * ? \" < > . |";
    return text.c_str();
}

bool WriteTemplateFile(const char* path) {
    // Set before the write because WriteTemplateContent takes no arguments and works through the
    // shared stream.
    g_Stream.WriteVersion = kTemplateVersion;
    if (!WriteStreamToFileSafely(path, WriteTemplateContent)) {
        SaveErrorMessage("An error was encountered while attempting to save this file.  Make sure this file's "
                         "attributes are not set to Read Only, and that the file location is not located on a Read "
                         "Only device.\n\nUse the Save As menu option to save this file in a different location.");
        return false;
    }
    return true;
}

// Saves in a fixed order: selection check, dialog, template file, information file, preview, bar
// position. Cancelling or a failed write ends it there, so the bar is pointed at the new template
// only when both files were written.
bool SaveSelectionAsTemplate() {
    const char* root = LibraryRootFolder();
    DesignSettings* s = Settings();
    if (!root || !s) {
        return false;
    }
    if (NothingSelectedOnActiveFloor()) {
        ShowMessageBox(FrameWindow(),
                       GetLocalizedString("There is nothing selected to create a template file. Please select the "
                                          "items in the design you would like to save to the template library and "
                                          "try again."),
                       g_App.messageCaption, MB_OK | MB_ICONWARNING | MB_TASKMODAL);
        return false;
    }
    if (!ShowSaveTemplateDialog(s)) {
        return false;
    }
    char path[MAX_PATH];
    snprintf(path, sizeof path, "%s\\Templates\\%s\\%s.qtf", root, CurrentCatalogFolder(IDM_LIBRARY_TEMPLATES),
             g_template.name);
    if (!WriteTemplateFile(path)) {
        return false;
    }
    if (!WriteTemplateInfo(SideFile(path, "QTD"))) {
        SaveErrorMessage("An error was encountered while attempting to save the Quarn template info file.  Make "
                         "sure this file's attributes are not set to Read Only, and that the file location is not "
                         "located on a Read Only device.\n\nUse the Save As menu option to save this file in a "
                         "different location.");
        return false;
    }
    const std::string preview = SideFile(path, "QTP");
    if (g_template.preview3D) {
        CaptureTemplatePreview(preview.c_str(), kPreviewSide, kPreviewSide, true);
    } else {
        // The scope encloses the capture: its constructor fits the plan to the selection, and its
        // destructor gives the user's view back at the closing brace. The 3D preview is taken from
        // its own window and needs none of this.
        PlanPreviewScope plan(s);
        CaptureTemplatePreview(preview.c_str(), kPreviewSide, kPreviewSide, false);
    }
    RememberNewTemplate(path);
    return true;
}

int16_t ShowSaveTemplateDialog(DesignSettings* settings) {
    if (!settings) {
        return 0;
    }
    HMODULE resources = g_App.resourceModule ? g_App.resourceModule : GetModuleHandleA(nullptr);
    // Cancel gives 0 and a dialog that cannot be created gives -1; both become 0 here.
    return DialogBoxParamA(resources, MAKEINTRESOURCEA(kTemplateDialog), FrameWindow(), SaveTemplateDlgProc, 0) == 1
               ? 1
               : 0;
}

INT_PTR CALLBACK SaveTemplateDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (!Settings() || !LibraryRootFolder()) {
        return FALSE;
    }
    switch (message) {
    case WM_INITDIALOG: {
        CentreOnScreen(dialog);
        SetWindowTextA(dialog, GetLocalizedString("Save Template To Category"));
        snprintf(CurrentLibraryLocation(), kLibraryLocationSize, "%s", CurrentCatalogFolder(IDM_LIBRARY_TEMPLATES));
        FillLibraryLocationTree(GetDlgItem(dialog, kLocationTree), IDM_LIBRARY_TEMPLATES);
        // The default name is given only while none is stored; later dialogs show the name used
        // last. The description field, in contrast, starts empty each time.
        if (!g_template.name[0]) {
            snprintf(g_template.name, sizeof g_template.name, "%s", GetLocalizedString("Template Name"));
        }
        SetDlgItemTextA(dialog, kNameField, g_template.name);
        // One less than the buffer, which leaves room for the end, so what the user can type is
        // never cut when it is read back.
        SendDlgItemMessageA(dialog, kNameField, EM_LIMITTEXT, sizeof g_template.name - 1, 0);
        SendDlgItemMessageA(dialog, kDescriptionField, EM_LIMITTEXT, sizeof g_template.description - 1, 0);
        SetDlgItemTextA(dialog, kDescriptionField, "");
        EnablePreviewChoice(dialog);
        return TRUE;
    }
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK) {
            // When the input is refused the dialog stays open, and the command still counts as
            // handled.
            if (AcceptTemplate(dialog)) {
                EndDialog(dialog, 1);
            }
            return TRUE;
        }
        if (LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, 0);
            return TRUE;
        }
        return FALSE;
    case WM_DESTROY:
        // Windows sends WM_DESTROY to the dialog before it destroys the child windows, so the tree
        // can still be reached here.
        ClearTreeView(GetDlgItem(dialog, kLocationTree));
        return FALSE;
    default:
        return FALSE;
    }
}

void CaptureTemplatePreview(const char* path, int width, int height, bool use3D) {
    Document* doc = g_App.currentDocument;
    DesignSettings* s = Settings();
    HWND plan = PlanViewWindow();
    if (!FrameWindow() || !plan || !s || !path) {
        return;
    }
    // Saved so that the preview shows neither grid, ruler nor the ShowDrevelImage picture, and
    // given back right after the copy. These are separate from what PlanPreviewScope saves, as
    // they are switched off for both kinds of preview.
    const uint8_t grid = s->GridVisible, ruler = doc->rulerShown, trace = s->ShowDrevelImage;
    s->GridVisible = 0;
    doc->rulerShown = 0;
    s->ShowDrevelImage = 0;
    HWND panel = ContentListWindow();
    const bool panelShown = panel && IsWindowVisible(panel);
    // The content list may lie over the view, and a copy from the window would then include it.
    if (panelShown) {
        ShowWindow(panel, SW_HIDE);
    }
    if (use3D) {
        // The view has to be drawn again with the changed settings before its pixels are copied.
        Invalidate3DView();
    } else {
        RedrawNow(plan);
    }
    SaveWindowAsBitmap(path, width, height, use3D);
    s->GridVisible = grid;
    doc->rulerShown = ruler;
    s->ShowDrevelImage = trace;
    if (panelShown) {
        // Shows the panel on top again with its place and size unchanged. A panel that was hidden
        // before the capture stays hidden.
        SetWindowPos(panel, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    }
    RedrawNow(plan);
}

void SaveWindowAsBitmap(const char* path, int width, int height, bool use3D) {
    HWND source = use3D ? View3DWindow() : PlanViewWindow();
    if (!Settings() || !path || !FrameWindow() || !source || width <= 0 || height <= 0) {
        return;
    }
    HDC sourceDC = GetDC(source);
    if (!sourceDC) {
        return;
    }
    RECT client;
    GetClientRect(source, &client);
    // StretchBlt takes logical coordinates, so the client corners are converted first. This keeps
    // the sizes right when the window's device context has a mapping of its own.
    DPtoLP(sourceDC, reinterpret_cast<POINT*>(&client), 2);
    const int w = client.right - client.left, h = client.bottom - client.top;
    const int side = w < h ? w : h;
    HDC memory = CreateCompatibleDC(sourceDC);
    // Made from the window's context: a new memory context holds a monochrome bitmap, and one
    // compatible with it would have no colours.
    HBITMAP bitmap = CreateCompatibleBitmap(sourceDC, width, height);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    SetStretchBltMode(memory, HALFTONE);
    RECT all = {0, 0, width, height};
    // White stays visible wherever the copy does not reach, such as the margins of a 3D preview
    // that is not square.
    FillRect(memory, &all, (HBRUSH)GetStockObject(WHITE_BRUSH));
    if (use3D && w > 0 && h > 0) {
        int dw = width, dh = height;
        // The 3D view is fitted whole and centred. A 600 by 400 view in a 150 by 150 preview gets
        // dw = 150 and dh = 100, with 25 rows of white above and below.
        if (w > h) {
            dh = (int)(height * (double)h / w + 0.5);
        } else {
            dw = (int)(width * (double)w / h + 0.5);
        }
        StretchBlt(memory, width / 2 - dw / 2, height / 2 - dh / 2, dw, dh, sourceDC, client.left, client.top, w, h,
                   SRCCOPY);
    } else if (side > 0) {
        // The plan fills the preview with a square around the logical origin: a shorter side of
        // 300 copies from -150 to 150 both ways, and the rest of the longer side is left out.
        StretchBlt(memory, 0, 0, width, height, sourceDC, -side / 2, -side / 2, side, side, SRCCOPY);
    }
    // GetDIBits requires a bitmap that is not selected into a device context.
    SelectObject(memory, previous);
    // Bitmap rows are padded to a multiple of four bytes. A width of 150 is 3600 bits, rounded up
    // to 3616, which gives 452 bytes per row and 67800 for 150 rows.
    const int rowBytes = ((width * 24 + 31) & ~31) / 8;
    const DWORD imageSize = (DWORD)rowBytes * (DWORD)height;
    BITMAPINFOHEADER info = {};
    info.biSize = sizeof info;
    info.biWidth = width;
    info.biHeight = height;
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biCompression = BI_RGB;
    info.biSizeImage = imageSize;
    std::string pixels(imageSize, '\0');
    GetDIBits(memory, bitmap, 0, (UINT)height, &pixels[0], reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS);
    // GetDIBits may write to the header it is given, so these fields are set again before the
    // header goes into the file.
    info.biSizeImage = imageSize;
    info.biXPelsPerMeter = info.biYPelsPerMeter = 0;
    info.biClrUsed = info.biClrImportant = 0;
    // The drawing objects are released before the file is opened, so the early return below leaves
    // none behind.
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(source, sourceDC);
    HANDLE file = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        MessageBeep(MB_OK);
        return;
    }
    BITMAPFILEHEADER header = {};
    header.bfType = 0x4D42;
    // With 67800 bytes of pixels the file has 67800 + 14 + 40 = 67854 bytes, and the pixels start
    // at 54.
    header.bfSize = imageSize + sizeof header + sizeof info;
    header.bfOffBits = sizeof header + sizeof info;
    DWORD written = 0;
    // The steps are chained, so after a failed or short write the later ones are skipped and
    // `whole` stays false.
    bool whole = WriteFile(file, &header, sizeof header, &written, nullptr) && written == sizeof header;
    whole = whole && WriteFile(file, &info, sizeof info, &written, nullptr) && written == sizeof info;
    whole = whole && WriteFile(file, pixels.data(), imageSize, &written, nullptr) && written == imageSize;
    CloseHandle(file);
    if (!whole) {
        // A partly written preview is removed, so that no broken picture stays beside the
        // template.
        DeleteFileA(path);
        MessageBeep(MB_OK);
    }
}

void ZoomPlanToSelection(HWND planView, bool selectedOnly) {
    Document* doc = g_App.currentDocument;
    DesignSettings* s = Settings();
    if (!s) {
        return;
    }
    g_App.planScrollX = g_App.planScrollY = 0;
    s->PlanZoom = kPreviewZoom;
    ResetViewToDesign();
    s->PrintZoom = kPreviewZoom;
    RedrawDesignViews();
    if (!planView) {
        return;
    }
    ApplyObjectCommandToAllFloors(doc->firstLayer, 1, kSelectCommand, nullptr);
    float box[4];
    SelectionExtent(doc, selectedOnly, box);
    // A margin around the selection, wider on the high sides: 0 to 100 becomes -5 to 110. It also
    // keeps both extents above zero for the divisions below, even for a single point.
    box[0] -= 5.0f;
    box[1] -= 5.0f;
    box[2] += 10.0f;
    box[3] += 10.0f;
    RECT client = {};
    GetClientRect(planView, &client);
    // 25 is taken off the height before the shorter side is chosen. The fit uses that side for
    // both directions, which suits the square that SaveWindowAsBitmap copies.
    const int width = client.right - client.left, height = client.bottom - client.top - 25;
    const int available = height < width ? height : width;
    const float byHeight = available / UnscaleFloatByPrintScale(box[2] - box[0]);
    const float byWidth = available / UnscaleFloatByPrintScale(box[3] - box[1]);
    // The smaller zoom lets both directions fit: with 500 available and extents of 250 and 400 the
    // choices are 2.0 and 1.25, and 1.25 is taken.
    s->PlanZoom = byHeight < byWidth ? byHeight : byWidth;
    ClampZoomToExtent(s);
    // Copied after the clamp, so that both zooms hold the value really used.
    s->PrintZoom = s->PlanZoom;
    RedrawDesignViews();
    // Measured again at the new zoom and without the margins, so the centre is that of the
    // selection itself. The wider high margins would have moved it.
    SelectionExtent(doc, selectedOnly, box);
    const float centreX = box[1] + (box[3] - box[1]) / 2.0f;
    const float centreY = box[0] + (box[2] - box[0]) / 2.0f;
    ScrollPlanViewBy(doc->scrollBars[0], planView, 0, (int16_t)lroundf(centreX), 0, false);
    ScrollPlanViewBy(doc->scrollBars[1], planView, 1, (int16_t)lroundf(centreY), 0, false);
    RedrawDesignViews();
}
