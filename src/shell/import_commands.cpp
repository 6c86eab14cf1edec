// The File menu's print, import and export commands, the library imports, the Vistalux picture and
// the paper model's commands. Most choose a file and hand over to the work that reads or writes
// it; the two object imports read into the working floor, centre what they read and group it.
#include <windows.h>

#include "content/library_imports.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/base/memory.h"
#include "core/edits/command_walkers.h"
#include "core/edits/selection.h"
#include "core/geometry/object_bounds.h"
#include "core/ids/command_ids.h"
#include "core/needs/needs_exchange.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_scene.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/view/plan_zoom.h"
#include "core/view/view_projection.h"
#include "core/win32/message_box.h"
#include "exchange/design_imports.h"
#include "exchange/elevation_output.h"
#include "exchange/image_output.h"
#include "exchange/paper_models.h"
#include "exchange/plan_printing.h"
#include "io/cabinet_files.h"
#include "io/custom_object_files.h"
#include "io/file_dialogs.h"
#include "io/object_exchange_files.h"
#include "io/undo_ring.h"
#include "plan/dialogs/construction_material.h"
#include "plan/tools/picture_insertion.h"
#include "shell/command_families.h"
#include "shell/elevation_mode.h"
#include "shell/object_dialogs.h"
#include "shell/shell_windows.h"
#include "view3d/window/elevation_windows.h"

namespace {

// The path buffers of the imports that pass a path to the converters.
constexpr int kImportPathSize = 260;

// Whatever the object readers were doing, importIntoActiveFloor never outlives the import.
class ActiveFloorImport {
  public:
    ActiveFloorImport() { g_App.importIntoActiveFloor = 1; }
    // Writes 0 rather than the value it found, so these guards do not nest: an inner one would end
    // the outer import early. Clearing the flag by hand before this runs is harmless.
    ~ActiveFloorImport() { g_App.importIntoActiveFloor = 0; }
    ActiveFloorImport(const ActiveFloorImport&) = delete;
    ActiveFloorImport& operator=(const ActiveFloorImport&) = delete;
};

// Sent, not posted: the command has been carried out when this returns. The imports depend on
// that, because they use the grouped object on the very next lines.
void SendToFrame(HWND frame, WORD id) {
    SendMessageA(frame, WM_COMMAND, id, 0);
}

void ShowWaitCursor() {
    SetCursor(LoadCursorA(nullptr, IDC_WAIT));
}

void ShowArrowCursor() {
    SetCursor(LoadCursorA(nullptr, IDC_ARROW));
}

// An import shows what it read from above.
void ShowTopView(HWND frame) {
    // Asks for the current direction first, so a design already seen from above gets no needless
    // change of view.
    if (GetViewDirectionCommand() != IDM_TOP_VIEW) {
        SendToFrame(frame, IDM_TOP_VIEW);
    }
}

// The centring and grouping steps work on the selection. An object left selected from before would
// be moved and grouped together with the imported ones, so this has to run before the file is
// read.
void DeselectAll(const CommandSnapshot& snapshot) {
    SetSelectionOnFloors(snapshot.firstLayer, kDeselectObjects, 1);
}

// Centres the objects just read (they are the selected ones) in the design's plan area and returns
// the window rectangle, grown by 5 pixels, that they cover now.
RECT CentreImportedObjects() {
    float box[4];
    CenterDesignInBounds(1, box);
    // The box lists the vertical limit before the horizontal one, while a RECT wants left, top,
    // right, bottom; hence the swapped indices. Adding 0.5 before the cast rounds coordinates of
    // zero or more to the nearest whole number: 12.6 becomes 13 and 12.4 becomes 12.
    RECT rect = {(LONG)(box[1] + 0.5f), (LONG)(box[0] + 0.5f), (LONG)(box[3] + 0.5f), (LONG)(box[2] + 0.5f)};
    ScaleIntRectByPrintScale(&rect);
    // The margin is added before the conversion to device units, so the plan's mapping applies to
    // it as well.
    InflateRect(&rect, 5, 5);
    if (HWND plan = g_Windows.planViewWindow) {
        if (HDC dc = GetDC(plan)) {
            // A RECT is laid out like two POINTs, so one call with a count of 2 converts both
            // corners. Without a plan window or a device context the rectangle stays unconverted.
            LPtoDP(dc, reinterpret_cast<POINT*>(&rect), 2);
            ReleaseDC(plan, dc);
        }
    }
    return rect;
}

void InvalidatePlanRect(const RECT& rect) {
    // The test matters: InvalidateRect with a null window would repaint every window on the
    // screen.
    if (g_Windows.planViewWindow) {
        InvalidateRect(g_Windows.planViewWindow, &rect, TRUE);
    }
}

// Import > Object File: a workshop object (.QOB) or a custom object (.VXQ) joins the working floor
// centred, grouped and selected, as one undo step. False when the read failed.
bool ImportObjectFile(HWND frame, const CommandSnapshot& snapshot) {
    ShowTopView(frame);
    // Set before the dialog opens; the destructor clears it on each way out, the cancelled choice
    // included.
    ActiveFloorImport import;
    // The buffer goes into the dialog holding the file patterns and is used afterwards as the path
    // of the chosen file.
    char path[kFileDialogBufferSize] = "*.QOB;*.VXQ";
    char title[kFileDialogBufferSize] = "";
    PrepareObjectImportDialog(frame);
    if (!ChooseObjectImportFile(frame, path, title)) {
        // A cancelled choice is no failure, so the command counts as handled. The selection has
        // not been touched yet.
        return true;
    }
    ShowWaitCursor();
    DeselectAll(snapshot);
    // The extension alone picks the reader: a path that does not pass as .VXQ goes to the workshop
    // object reader, whatever it holds.
    const bool customObject = HasVxqExtension(path);
    if (customObject) {
        ImportCustomObjectFile(path);
    } else {
        LoadObject2DFile(path);
    }
    // The outcome of both readers is taken from this flag, not from a return value. It is tested
    // before anything is centred, grouped or stored, so a failed read adds no undo step, though
    // the old selection is already gone.
    if (g_App.objectReadFailed) {
        ShowArrowCursor();
        RestoreProgramDirectory();
        return false;
    }
    const RECT rect = CentreImportedObjects();
    SendToFrame(frame, IDM_GROUP_INSERTED);
    InvalidatePlanRect(rect);
    ShowArrowCursor();
    // Cleared ahead of the destructor, because the profile, the redraw and the undo step below
    // still run inside the guard's scope and must not count as part of the import.
    g_App.importIntoActiveFloor = 0;
    // The object is looked up as the selected one on the active floor, so this has to follow the
    // group command.
    GenerateObjectProfile2D(FindSelectedOnActiveFloor(customObject), 0);
    RedrawDesignViews();
    // Stored once the object is centred, grouped and has its profile, so a single undo step covers
    // all of it.
    StoreUndoState(GetLocalizedString("Import Object"));
    RestoreProgramDirectory();
    return true;
}

// A cabinet object file joins the working floor centred, its corner on the grid, grouped as a
// cabinet. The cabinet designer's files store no undo step of their own.
void ImportCabinetObjectFile(HWND frame, const CommandSnapshot& snapshot) {
    ShowTopView(frame);
    ActiveFloorImport import;
    char path[kFileDialogBufferSize] = "*.QJV";
    char title[kFileDialogBufferSize] = "";
    PrepareCabinetImportDialog(frame);
    if (!ChooseCabinetImportFile(frame, path, title)) {
        return;
    }
    ShowWaitCursor();
    DeselectAll(snapshot);
    // Stays null when the reader hands back no header. This pointer, not the reader's return
    // value, decides whether there is a cabinet to place.
    CabinetHeader* header = nullptr;
    LoadCabinetObjectFile(path, &header);
    if (header) {
        const RECT rect = CentreImportedObjects();
        // The order counts: centring moves the selection freely, and aligning then shifts it onto
        // the grid. Centring afterwards would take the corner off the grid again.
        AlignSelection(IDM_EDIT_ALIGN_TO_GRID_TOP_LEFT);
        SendToFrame(frame, IDM_GROUP_IMPORTED_CABINET);
        // Read after the group command has run, so the header goes to the new group and not to an
        // object returned earlier.
        GiveCabinetHeader(g_App.returnedObject, header);
        InvalidatePlanRect(rect);
    }
    ShowArrowCursor();
    // As in the object import, the flag must be down before the views and the scene are rebuilt.
    // From here on the steps also run when no header was read, so the cursor, the progress display
    // and the directory are put back either way.
    g_App.importIntoActiveFloor = 0;
    RedrawDesignViews();
    Rebuild3DScene();
    EndStatusProgress();
    RestoreProgramDirectory();
}

// Gives false without settings, which sends the print command to the 3D dialog instead of the
// elevation dialog.
bool ElevationViewShown(const CommandSnapshot& snapshot) {
    return snapshot.settings && snapshot.settings->ElevationViewShown;
}

// DXF and DWG files are handed to a dialog that receives the path; SketchUp and 3DS files are read
// right here, and a failure is reported in a message box. A cancelled choice ends without a
// message.
void ImportDesignFile(HWND frame, WORD id) {
    char path[kImportPathSize] = "";
    if (id == IDM_FILE_IMPORT_DXF_DWG_FILE) {
        if (ChooseImportDxfFile(frame, path)) {
            // DialogBoxParam returns after the dialog has closed, so the dialog may use the
            // address of this local buffer. A modeless dialog would be left with a dangling
            // pointer.
            DialogBoxParamA(g_App.resourceModule, "DXF_IMPORT_DLG", frame, DxfImportDialogProc,
                            reinterpret_cast<LPARAM>(path));
        }
        return;
    }
    // An id other than SketchUp's is taken for 3DS at this point, so a new import format needs its
    // own branch here as well as a case in the dispatcher.
    const bool sketchUp = id == IDM_FILE_IMPORT_SKETCHUP_FILE;
    const int chosen = sketchUp ? ChooseSketchUpFile(frame, path) : ChooseImport3dsFile(frame, path);
    if (!chosen) {
        return;
    }
    const int imported = sketchUp ? ImportSketchUpFile(path) : Import3dsDesign(path);
    if (!imported) {
        // The box has no owner window; MB_TASKMODAL is what keeps the user from working on in the
        // program's other windows while it is open.
        ShowMessageBox(nullptr,
                       sketchUp ? "An error was encountered while importing the SketchUp file."
                                : "An error was encountered while importing the 3DS file.",
                       g_App.messageCaption, MB_OK | MB_ICONWARNING | MB_TASKMODAL);
    }
}

void ExportVrmlFile(HWND frame) {
    char path[kVrmlPathBufferSize];
    char title[kFileDialogBufferSize] = "";
    InitVrmlExportDialog(frame);
    // The suggested name is translated and so of unknown length. lstrcpynA cuts it to the buffer
    // and still ends it with a null; sizeof gives the full size because path is an array here, not
    // a pointer.
    lstrcpynA(path, GetLocalizedString("Untitled.WRL"), sizeof path);
    if (!ChooseVrmlExportFile(frame, path, title)) {
        return;
    }
    ShowWaitCursor();
    ExportVrml(path);
    ShowArrowCursor();
    RestoreProgramDirectory();
}

// One picture chooser serves the three libraries, and the id decides which kind of entry is made.
// An id that is neither accessory nor material ends up as a plant.
void ImportToLibrary(HWND frame, WORD id) {
    char path[kFileDialogBufferSize] = "";
    char title[kFileDialogBufferSize] = "";
    PrepareImageOpenDialog(frame);
    if (ChooseImageFileSimple(frame, path, title)) {
        Document* doc = g_App.currentDocument;
        if (id == IDM_FILE_IMPORT_ACCESSORY_TO_LIBRARY) {
            ImportAccessory(doc, path, title);
        } else if (id == IDM_FILE_IMPORT_MATERIAL_TO_LIBRARY) {
            ImportMaterial(doc, path, title);
        } else {
            ImportPlant(doc, path, title);
        }
    }
    // Runs after a cancelled choice too, since a file dialog can change the current directory
    // while the user browses.
    RestoreProgramDirectory();
}

// A picture chosen by the user stands in the plan as a Vistalux image, one undo step.
void InsertVistaluxPicture(HWND frame, const CommandSnapshot& snapshot) {
    char path[kFileDialogBufferSize] = "";
    char title[kFileDialogBufferSize] = "";
    PrepareImageOpenDialog(frame);
    if (!ChooseImageFileSimple(frame, path, title)) {
        return;
    }
    // Waits until a picture has been chosen, so cancelling keeps the user's selection.
    SetSelectionOnFloors(snapshot.firstLayer, kDeselectObjects, 0);
    if (snapshot.settings) {
        PlanObject* picture = InsertVistaluxImage();
        if (picture && path[0]) {
            // The object owns this record, so the old one is freed before the pointer is replaced.
            // The path lies in a local buffer, so the object needs a copy of its own.
            FreeRecord(picture->OwnedRecord);
            picture->OwnedRecord = CopyPaddedText(path, "PicturePath");
            // Comes before the undo state is stored, so the size the user sets belongs to the same
            // step as the insertion.
            EditVistaluxSize(picture, snapshot.settings);
        }
        StoreUndoState(GetLocalizedString("Vistalux Image"));
    }
    RestoreProgramDirectory();
}

// The paper model shown on one floor, or on all three with the first one worked on.
void ShowPaperModelFloors(WORD id) {
    static const char* const kFloors[3] = {kFirstFloorName, kSecondFloorName, kThirdFloorName};
    const bool all = id == IDM_PAPER_MODEL_ALL_FLOORS;
    for (int i = 0; i < 3; i++) {
        // The floor ids must be consecutive and in the order of kFloors: for the second floor the
        // difference is 1, so just i = 1 is shown.
        const bool shown = all || id - IDM_PAPER_MODEL_FIRST_FLOOR == i;
        // With all floors shown, i = 0, 1 and 2 are visible but i = 0 alone is worked on; with a
        // single floor, the shown one is also the worked one.
        const bool worked = shown && (!all || i == 0);
        // Recorded before the floor is looked up, so the choice is kept even for a floor the
        // design does not have.
        g_App.paperModelFloors[i] = shown ? 1 : 0;
        Layer* floor = FindLayerByName(kFloors[i]);
        if (!floor) {
            continue;
        }
        if (!worked) {
            // Deselected while it still takes a selection change.
            SetSelectionOnFloor(floor, kDeselectObjects, 0);
        }
        floor->Visible = shown ? 1 : 0;
        floor->Active = worked ? 1 : 0;
        if (i == 0 && worked && (all || id == IDM_PAPER_MODEL_FIRST_FLOOR) && g_App.currentDocument) {
            g_App.currentDocument->activeLayer = floor;
        }
    }
    Rebuild3DScene();
    RedrawDesignViews();
}

// The floor reaches the printing through g_App.templateFloor, not as an argument. It is set before
// the call and cleared afterwards, so no later print finds an old floor there.
void PrintFloorTemplate(WORD id, HWND frame) {
    static const char* const kFloors[3] = {kFirstFloorName, kSecondFloorName, kThirdFloorName};
    // The third floor's id less the first's is 2, which picks kFloors[2]. An id outside the three
    // would read past the array, so callers may pass no other.
    g_App.templateFloor =
        FindLayerByName(kFloors[id - IDM_3D_FOLDARI_PAPER_MODEL_PRINT_FIRST_FLOOR_TEMPLATE]);
    if (g_App.templateFloor) {
        PrintFoldariFloorTemplate(g_App.programInstance, frame);
    }
    g_App.templateFloor = nullptr;
}

// True means the id belongs to the paper model, even if a dialog was cancelled or there is no
// design. False sends the caller on to its own commands.
bool HandlePaperModelCommand(HWND frame, WORD id, const CommandSnapshot& snapshot) {
    switch (id) {
    case IDM_3D_FOLDARI_PAPER_MODEL_SHOW_FOLDARI:
        if (g_App.currentDocument && snapshot.settings) {
            if (snapshot.settings->ElevationViewShown) {
                LeaveElevationMode();
            }
            ShowFoldariModel();
        }
        return true;
    case IDM_3D_FOLDARI_PAPER_MODEL_MODEL_SCALE:
        if (ShowModelScaleDialog(g_App.currentDocument)) {
            ApplyFoldariScale();
            RedrawDesignViews();
        }
        return true;
    case IDM_CONSTRUCTION_MATERIAL:
        // A new material goes through the same two steps as a new scale; a dialog that gives false
        // leaves the model and the views alone.
        if (ShowConstructionMaterialDialog()) {
            ApplyFoldariScale();
            RedrawDesignViews();
        }
        return true;
    case IDM_3D_FOLDARI_PAPER_MODEL_PRINT_ALL_WALL_TEMPLATES:
        PrintAllWallTemplates(g_App.programInstance, frame);
        return true;
    case IDM_3D_FOLDARI_PAPER_MODEL_PRINT_ALL_ROOF_TEMPLATES:
        PrintAllRoofTemplates(g_App.programInstance, frame);
        return true;
    case IDM_3D_FOLDARI_PAPER_MODEL_PRINT_FIRST_FLOOR_TEMPLATE:
    case IDM_3D_FOLDARI_PAPER_MODEL_PRINT_SECOND_FLOOR_TEMPLATE:
    case IDM_3D_FOLDARI_PAPER_MODEL_PRINT_THIRD_FLOOR_TEMPLATE:
        PrintFloorTemplate(id, frame);
        return true;
    case IDM_3D_FOLDARI_PAPER_MODEL_PRINT_TEMPLATE:
        if (ShowPrintTemplateDialog()) {
            PrintFoldariTemplate(g_App.programInstance, frame);
        }
        return true;
    case IDM_3D_FOLDARI_PAPER_MODEL_PRINT_MATERIALS_AND_COLORS:
        if (ShowMaterialColorDialog()) {
            PrintFoldariMaterials(g_App.programInstance, frame);
        }
        return true;
    case IDM_PAPER_MODEL_FIRST_FLOOR:
    case IDM_PAPER_MODEL_SECOND_FLOOR:
    case IDM_PAPER_MODEL_THIRD_FLOOR:
    case IDM_PAPER_MODEL_ALL_FLOORS:
        ShowPaperModelFloors(id);
        return true;
    case IDM_PAPER_MODEL_REDRAW:
        RedrawDesignViews();
        return true;
    default:
        return false;
    }
}

} // namespace

// Tries the paper model's commands, then the switch, then the image export ids. An id that matches
// none still gives true, so the caller should pass just this family's commands. The one false
// result is a failed object import.
bool HandleImportExportCommand(HWND frame, WORD id, LPARAM, const CommandSnapshot& snapshot) {
    if (HandlePaperModelCommand(frame, id, snapshot)) {
        return true;
    }
    switch (id) {
    case IDM_FILE_PRINT_TO_FIT_PAGE:
        PrintPlanFitToPage(g_App.programInstance, frame);
        return true;
    case IDM_FILE_PRINT_TO_SCALE:
        PrintPlanToScale(g_App.programInstance, frame);
        return true;
    case IDM_PRINT_PREVIEW_FIT_TO_PAGE:
        // The preview is given the id of the print command it stands for, not its own, so the two
        // preview commands are translated here.
        ShowPrintPreview(IDM_FILE_PRINT_TO_FIT_PAGE);
        return true;
    case IDM_FILE_PRINT_PREVIEW:
        ShowPrintPreview(IDM_FILE_PRINT_TO_SCALE);
        return true;
    case IDM_FILE_PRINT_3D_VIEW:
        if (ElevationViewShown(snapshot)) {
            ShowPrintElevationDialog();
        } else {
            // One dialog serves printing and exporting the 3D view: true is passed for printing
            // here, false for the image export below.
            ShowPrintOrExport3dDialog(true);
        }
        return true;
    case IDM_FILE_IMPORT_OBJECT_FILE:
        return ImportObjectFile(frame, snapshot);
    case IDM_IMPORT_CABINET_OBJECT:
        ImportCabinetObjectFile(frame, snapshot);
        return true;
    case IDM_FILE_IMPORT_DXF_DWG_FILE:
    case IDM_FILE_IMPORT_SKETCHUP_FILE:
    case IDM_FILE_IMPORT_3DS_FILE:
        ImportDesignFile(frame, id);
        return true;
    case IDM_FILE_EXPORT_DXF_DWG_FILE:
        DialogBoxParamA(g_App.resourceModule, "DXF_EXPORT_DLG", frame, DxfExportDialogProc, 0);
        return true;
    case IDM_FILE_EXPORT_VRML:
        ExportVrmlFile(frame);
        return true;
    case IDM_FILE_IMPORT_ACCESSORY_TO_LIBRARY:
    case IDM_FILE_IMPORT_MATERIAL_TO_LIBRARY:
    case IDM_FILE_IMPORT_PLANT_TO_LIBRARY:
        ImportToLibrary(frame, id);
        return true;
    case IDM_INSERT_VISTALUX_IMAGE:
        InsertVistaluxPicture(frame, snapshot);
        return true;
    default:
        break;
    }
    // The preset sizes are tested as a range with both ends included, so their ids have to stay
    // contiguous, with no unrelated command among them.
    const bool exportImage = id == IDM_FILE_EXPORT_3D_IMAGE || id == IDM_EXPORT_3D_IMAGE_AGAIN ||
                             (id >= IDM_EXPORT_3D_IMAGE_FIRST_SIZE && id <= IDM_EXPORT_3D_IMAGE_LAST_SIZE);
    // Without settings or a frame no dialog opens, yet the command still counts as handled.
    if (exportImage && snapshot.settings && frame) {
        if (ElevationViewShown(snapshot)) {
            ShowExportElevationDialog();
        } else {
            ShowPrintOrExport3dDialog(false);
        }
    }
    return true;
}
