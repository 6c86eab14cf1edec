// The File menu's commands and the commands that start, open, save and close designs.
#include <windows.h>

#include <cstdio>
#include <cstring>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/base/memory.h"
#include "core/win32/message_box.h"
#include "core/units/plan_units.h"
#include "io/file_dialogs.h"
#include "workshop/app/workshop_ids.h"
#include "workshop/app/workshop_state.h"
#include "workshop/commands/dispatcher.h"
#include "workshop/document/design_views.h"
#include "workshop/document/document_window.h"
#include "workshop/files/object_files.h"
#include "workshop/files/preferences.h"
#include "workshop/files/undo_ring.h"
#include "workshop/frame/frame_window.h"
#include "workshop/library/library_save.h"
#include "workshop/model/bounds.h"
#include "workshop/model/document.h"
#include "workshop/model/editing_pending.h"
#include "workshop/model/operations.h"
#include "workshop/model/records.h"
#include "workshop/model/selection.h"
#include "workshop/settings/settings_record.h"
#include "workshop/view3d/render_meshes.h"

namespace workshop {

namespace {


// A scoped wait cursor.
class WaitCursor {
  public:
    // The cursor lasts as long as the object, so callers put it in a block of its own around the
    // slow work; the arrow is back before any beep or redraw that follows.
    WaitCursor() : previous_(SetCursor(LoadCursorA(nullptr, IDC_WAIT))) {}
    ~WaitCursor() { SetCursor(LoadCursorA(nullptr, IDC_ARROW)); }
    // Copying is ruled out because each copy's destructor would set the arrow, possibly while the
    // work is still going on.
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

  private:
    HCURSOR previous_;
};

// The file-name part of a path.
const char* FileTitleOf(const char* path) {
    // The result points into `path` and lives no longer than it does. "D:\Plans\Chair.QOB" gives
    // "Chair.QOB", and a path without a backslash comes back whole.
    const char* slash = strrchr(path, '\\');
    return slash ? slash + 1 : path;
}

// Remembers the folder of a chosen object file for the next dialog.
void RememberObjectFolder(const char* path) {
    const char* slash = strrchr(path, '\\');
    const size_t length = slash ? static_cast<size_t>(slash - path) : 0;
    // "D:\Plans\Chair.QOB" stores the 8 characters "D:\Plans". A path without a folder, or one
    // whose folder and terminator don't fit the buffer, leaves the remembered folder as it was.
    if (length > 0 && length < sizeof g_Dispatcher.objectFolder) {
        memcpy(g_Dispatcher.objectFolder, path, length);
        g_Dispatcher.objectFolder[length] = '\0';
    }
}

void SetTitleOfDesign(const char* title) {
    if (HWND design = ActiveDesignWindow()) {
        SetWindowTextA(design, title ? title : "");
    }
}

// Closes the current design (command 4); true when none stays open.
bool CloseCurrentDesign(HWND frame) {
    // The close command asks the design window first and may be refused. The second look at the
    // active window is therefore the real answer: a design that is still there means the caller
    // must stop.
    if (ActiveDesignWindow()) {
        SendMessageA(frame, WM_COMMAND, IDM_WS_CLOSE, 0);
    }
    return ActiveDesignWindow() == nullptr;
}

} // namespace

// Closes the current design, then builds an empty one in the MDI client. False means that the old
// design refused to close or that no window or document came about. OpenIntoNewDesign passes false
// for `redraw`, since it repaints after loading.
bool CreateDesign(HWND frame, bool redraw) {
    ExitProfileMode(true);
    if (!CloseCurrentDesign(frame)) {
        return false;
    }
    FreeRenderMeshes();
    HWND client = FrameMdiClient();
    if (!client) {
        return false;
    }
    RECT area;
    GetClientRect(client, &area);
    MDICREATESTRUCTA create = {};
    create.szClass = "DocumentClass";
    create.szTitle = "";
    create.hOwner = g_App.programInstance;
    create.x = 1;
    create.y = 1;
    create.cx = area.right - 2;
    create.cy = area.bottom - 2;
    create.style = WS_MAXIMIZE | WS_VISIBLE | WS_OVERLAPPEDWINDOW;
    // WM_MDICREATE returns after the child window has been created, so both the window and the
    // document it brings along can be checked at once.
    HWND design = reinterpret_cast<HWND>(SendMessageA(client, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&create)));
    if (!design || !CurrentDocument) {
        return false;
    }
    DesignSettings* s = CurrentSettings();
    if (s) {
        ApplyBackgroundColour(s);
        // Render style 1 is the one the View menu ticks as Wireframe; trensaStyle is cleared along
        // with it.
        if (s->startInWireframe) {
            s->trensaStyle = 0;
            s->viewMode = 1;
            s->renderStyle = 1;
        }
    }
    // The ring and the layer menus still describe the design just closed, so both are renewed
    // before the user can reach them.
    ResetUndoRing();
    RebuildLayerMenus();
    if (redraw) {
        RedrawWindow(frame, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    }
    return true;
}

namespace {

// Moves the selection so that the centre of its box lies over the workspace's centre, its height kept.
void CentreSelectionOnWorkspace(Document* doc) {
    DesignSettings* s = doc->Settings;
    float box[6];
    // As in SkewSelection, a box still inside out after the bounds call means that nothing is
    // selected.
    ResetExtentBox(box);
    GetSelectionBounds(doc->FirstLayer, true, box, false);
    if (box[1] > box[4]) {
        return;
    }
    const float* b = s->workspaceBounds;
    ShapeCommandParams move = {};
    // The workspace's centre is cut to a whole number and the box's is not. Limits 0 and 25 give
    // 12.5, cut to 12; a box from 2 to 6 has its centre at 4, so moveX is 8. moveY stays 0 from
    // the initialiser.
    move.moveX = static_cast<float>(static_cast<int>((b[1] + b[4]) / 2.0f)) - (box[1] + (box[4] - box[1]) / 2.0f);
    move.moveZ = static_cast<float>(static_cast<int>((b[2] + b[5]) / 2.0f)) - (box[2] + (box[5] - box[2]) / 2.0f);
    const int16_t plane = s->drawingPlane;
    // The move is made with the floor as drawing plane and the design's own plane is put back
    // afterwards. A return added between the two would leave the design on the floor plane.
    s->drawingPlane = kFloorPlane;
    ApplyOperationToSelection(doc->FirstLayer, true, kOpMove, &move);
    s->drawingPlane = plane;
}

// The design's units follow the run's: feet become decimetres in a metric run and back.
void MatchRunUnits(DesignSettings* s) {
    if (g_Workshop.UseMetricUnits) {
        if (s->displayUnit == kUnitFeet) {
            s->displayUnit = kUnitDecimetres;
            // The ratio depends on the unit just set, so it is worked out again after every change
            // of displayUnit.
            UpdateScaleRatio(s);
            g_Workshop.metricDisplayUnit = kMetricCentimetres;
            if (s->displayPrecision == kPrecisionDecimalInches || s->displayPrecision == kPrecisionFeetInches) {
                s->displayPrecision = 5061;
            }
        }
    } else if (s->displayUnit == kUnitDecimetres) {
        s->displayUnit = kUnitFeet;
        UpdateScaleRatio(s);
    }
}

// Opens a file (commands 3 and 10) or the host's exchange file (5257) into a new design.
void OpenIntoNewDesign(HWND frame, int command, const char* path) {
    ExitProfileMode(true);
    const bool exchange = command == IDM_WS_LOAD_EXCHANGE;
    // Taken as plain values before CreateDesign, because that closes the current design and its
    // settings go with it. Without a design the defaults are 0, 1 and 1.
    const DesignSettings* before = CurrentSettings();
    const uint8_t trensa = before ? before->trensaStyle : 0;
    const int16_t viewMode = before ? before->viewMode : 1;
    const int16_t renderStyle = before ? before->renderStyle : 1;
    if (!CreateDesign(frame, false)) {
        return;
    }
    Document* doc = CurrentDocument;
    SetTitleOfDesign(exchange ? "" : FileTitleOf(path));
    if (!exchange) {
        SetDocumentPath(doc, path);
    }
    bool loaded = false;
    {
        WaitCursor wait;
        if (exchange) {
            LoadPreferences();
        }
        // The merge mode is shared state reached through a reference. It is set for this one read
        // and cleared straight after, whether or not the load succeeded, so that a later read
        // starts without it.
        ObjectReadMergeMode() = exchange;
        loaded = LoadObjectFile(path);
        ObjectReadMergeMode() = false;
    }
    if (!loaded) {
        // Clears the shared dialog names after a failed load. `path` is unaffected for commands 3
        // and 10, whose callers hand over a copy of their own.
        g_Dispatcher.fileName[0] = '\0';
        g_Dispatcher.fileTitle[0] = '\0';
        MessageBeep(0);
        return;
    }
    DesignSettings* s = doc->Settings;
    if (exchange) {
        RegroupByGroupNumber();
        if (CountDesignPoints() == 0) {
            // The host sent no object: closing will offer to add the new one.
            g_Workshop.ExchangeFilePath[0] = '\0';
        }
    } else {
        // The loaded settings bring their own view, so the styles saved above go back over them
        // and the user keeps the look of the previous design.
        s->trensaStyle = trensa;
        s->viewMode = viewMode;
        s->renderStyle = renderStyle;
    }
    MatchRunUnits(s);
    // The high bit of GetAsyncKeyState tells that the key is down at this moment; the numeric plus
    // forces wireframe for an exchange file. A file picked with Open skips this block, so it keeps
    // the styles restored above.
    const bool plusHeld = exchange && (GetAsyncKeyState(VK_ADD) & 0x8000);
    if (command != IDM_WS_OPEN && (plusHeld || s->startInWireframe)) {
        s->trensaStyle = 0;
        s->viewMode = 1;
        s->renderStyle = 1;
    }
    ApplyBackgroundColour(s);
    // Centring works on the selection, so everything is selected for it and for the view fit, then
    // deselected again. Neither step may move outside this pair.
    SelectAllShapes(doc->FirstLayer, kSelect, false);
    if (exchange) {
        CentreSelectionOnWorkspace(doc);
    } else {
        SendMessageA(frame, WM_COMMAND, IDM_WS_FIT_VIEW, 0);
    }
    SelectAllShapes(doc->FirstLayer, kDeselect, false);
    if (exchange) {
        FitLayerToReferenceLayer(false);
        LayoutPanes();
    }
    // Reset after the load and the centring, so that Undo can't step back into the loading itself.
    ResetUndoRing();
    RebuildLayerMenus();
    RedrawWindow(frame, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

// Writes the design to `path`; the question about the 2D profile first. False when it was not
// written (a beep).
bool SaveDesign(HWND frame, const char* path, bool forHost) {
    FitLayerToReferenceLayer(false);
    const Document* doc = CurrentDocument;
    const bool profileMissing = !doc->ProfileLayer || !doc->ProfileLayer->firstShape;
    // Asks when the profile hasn't been edited or has no shape. An edited profile that holds
    // shapes is saved without the question. The document must exist here; the callers check it.
    if (!ProfileEditedFlag || profileMissing) {
        if (ShowMessageBox(frame, "Automatically Generate 2D Profile?", g_Workshop.AppCaption, MB_YESNO) == IDYES) {
            GenerateProfile();
        }
    }
    // Sets the version for an ordinary save each time, since the exports use the same field for
    // theirs.
    g_ObjectFiles.writeVersion = g_Workshop.ObjectFileVersion;
    bool saved = false;
    {
        WaitCursor wait;
        saved = SaveObjectFile(path, forHost);
    }
    if (!saved) {
        MessageBeep(0);
    }
    return saved;
}

// The save dialog of Save As and the exports; false when it was cancelled.
bool ChooseObjectFileToSave(HWND frame, bool proposeOwnPath) {
    const Document* doc = CurrentDocument;
    PrepareObjectFileDialog(frame, g_Dispatcher.objectFolder);
    if (proposeOwnPath && doc->FilePath) {
        lstrcpynA(g_Dispatcher.fileName, doc->FilePath, sizeof g_Dispatcher.fileName);
    } else {
        UntitledDesignName(g_Dispatcher.fileName, sizeof g_Dispatcher.fileName);
    }
    g_Dispatcher.fileTitle[0] = '\0';
    if (!ChooseSaveFile(frame, g_Dispatcher.fileName, g_Dispatcher.fileTitle)) {
        return false;
    }
    // Tested before SetDocumentPath below, after which the design would have a path. An untitled
    // name is thus used up only by a design that had none, and not by a cancelled dialog.
    if (!doc->FilePath) {
        AdvanceUntitledCounter();
    }
    RememberObjectFolder(g_Dispatcher.fileName);
    SetTitleOfDesign(g_Dispatcher.fileTitle[0] ? g_Dispatcher.fileTitle : FileTitleOf(g_Dispatcher.fileName));
    SetDocumentPath(CurrentDocument, g_Dispatcher.fileName);
    return true;
}

void SaveAs(HWND frame) {
    if (!ChooseObjectFileToSave(frame, true)) {
        // Records the cancellation and leaves lastSaveFailed alone, so the two outcomes can be
        // told apart.
        g_Frame.SaveCancelled = true;
        return;
    }
    SavePreferences();
    g_Frame.lastSaveFailed = !SaveDesign(frame, CurrentDocument->FilePath, false);
}

void Export(HWND frame, int id) {
    ExitProfileMode(true);
    if (!ChooseObjectFileToSave(frame, false)) {
        return;
    }
    const int32_t kept = g_Workshop.ObjectFileVersion;
    // The command's distance from the first export picks the version: an id two past
    // IDM_WS_EXPORT_FIRST writes kFirstObjectVersion + 2. The ids must therefore keep the order of
    // the versions. The run's own version goes back into the field after the save.
    g_ObjectFiles.writeVersion = kFirstObjectVersion + (id - IDM_WS_EXPORT_FIRST);
    const bool saved = SaveObjectFile(CurrentDocument->FilePath, false);
    g_ObjectFiles.writeVersion = kept;
    if (!saved) {
        MessageBeep(0);
    }
}

void CloseAll(HWND frame) {
    FreeRenderMeshes();
    if (HWND client = FrameMdiClient()) {
        EnumChildWindows(client, CloseDesignWindowCallback, 0);
    }
    (void)frame;
}

} // namespace

CommandResult HandleFileCommand(const CommandContext& c) {
    HWND frame = c.frame;
    switch (c.id) {
    case IDM_WS_EXIT:
        SendMessageA(frame, WM_CLOSE, 0, 0);
        return CommandResult::Handled;
    case IDM_WS_NEW:
        CreateDesign(frame, true);
        return CommandResult::Handled;
    case IDM_WS_OPEN:
        PrepareObjectFileDialog(frame, g_Dispatcher.objectFolder);
        lstrcpynA(g_Dispatcher.fileName, "*.QOB", sizeof g_Dispatcher.fileName);
        g_Dispatcher.fileTitle[0] = '\0';
        if (ChooseOpenFile(frame, g_Dispatcher.fileName, g_Dispatcher.fileTitle)) {
            // The choice is copied because opening closes the current design first, and a Save As
            // on the way would overwrite g_Dispatcher.fileName.
            char path[sizeof g_Dispatcher.fileName];
            lstrcpynA(path, g_Dispatcher.fileName, sizeof path);
            RememberObjectFolder(path);
            OpenIntoNewDesign(frame, c.id, path);
        }
        return CommandResult::Handled;
    case IDM_WS_OPEN_PATH:
        // lParam carries a pointer to the path; it is copied at once, cut to the buffer if longer.
        if (c.lParam) {
            char path[sizeof g_Dispatcher.fileName];
            lstrcpynA(path, reinterpret_cast<const char*>(c.lParam), sizeof path);
            OpenIntoNewDesign(frame, c.id, path);
        }
        return CommandResult::Handled;
    case IDM_WS_LOAD_EXCHANGE:
        OpenIntoNewDesign(frame, c.id, g_Workshop.ExchangeFilePath);
        return CommandResult::Handled;
    case IDM_WS_CLOSE:
        ExitProfileMode(true);
        if (HWND design = ActiveDesignWindow()) {
            // The design window answers whether it may close. Only a non-zero answer destroys it,
            // and that goes through the MDI client, which keeps track of its children.
            if (SendMessageA(design, WM_QUERYENDSESSION, 0, 0)) {
                SendMessageA(FrameMdiClient(), WM_MDIDESTROY, reinterpret_cast<WPARAM>(design), 0);
            }
        }
        FreeRenderMeshes();
        return CommandResult::Handled;
    case IDM_WS_SAVE:
        if (!c.doc) {
            return CommandResult::Handled;
        }
        SavePreferences();
        // A design without a path can't be saved in place and goes through the Save As dialog
        // instead.
        if (c.doc->FilePath) {
            g_Frame.lastSaveFailed = !SaveDesign(frame, c.doc->FilePath, false);
        } else {
            SaveAs(frame);
        }
        return CommandResult::Handled;
    case IDM_WS_SAVE_AS:
        if (c.doc) {
            SaveAs(frame);
        }
        return CommandResult::Handled;
    case IDM_WS_SAVE_TO_LIBRARY:
    case IDM_WS_SAVE_TO_COMPONENTS:
        SaveDesignToLibrary(c.id == IDM_WS_SAVE_TO_COMPONENTS);
        return CommandResult::Handled;
    case IDM_WS_SAVE_FOR_HOST:
        SavePreferences();
        // A design without a path is passed over here without a dialog, and hostSaveFailed then
        // keeps its former value.
        if (c.doc && ActiveDesignWindow() && c.doc->FilePath) {
            g_Frame.hostSaveFailed = !SaveDesign(frame, c.doc->FilePath, true);
        }
        return CommandResult::Handled;
    case IDM_WS_EXPORT_7:
    case IDM_WS_EXPORT_8:
    case IDM_WS_EXPORT_12:
    case IDM_WS_EXPORT_14:
        if (c.doc) {
            Export(frame, c.id);
        }
        return CommandResult::Handled;
    case IDM_WS_CLOSE_ALL:
        CloseAll(frame);
        return CommandResult::Handled;
    case IDM_WS_IMPORT_3DS:
        return CommandResult::Handled;
    default:
        return CommandResult::NotMine;
    }
}

} // namespace workshop
