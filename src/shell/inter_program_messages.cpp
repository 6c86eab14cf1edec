// The registered window messages the programs of the suite exchange, and the frame's reactions to
// the companions' notices: the workshop's and the cabinet designer's returned objects, the add-on
// returns, and the add-on and content-updater states that the command guards read.
#include "shell/inter_program_messages.h"

#include <cstdio>
#include <cstring>

#include "content/library_panes.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/base/memory.h"
#include "core/edits/command_walkers.h"
#include "core/edits/object_commands.h"
#include "core/edits/object_transforms.h"
#include "core/edits/selection.h"
#include "core/geometry/extents.h"
#include "core/geometry/object_bounds.h"
#include "core/geometry/object_sizes.h"
#include "core/ids/command_ids.h"
#include "core/needs/needs_exchange.h"
#include "core/needs/needs_panels.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_scene.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/object_deletion.h"
#include "core/records/plan_object.h"
#include "core/records/texture_names.h"
#include "exchange/addon_descriptors.h"
#include "exchange/addon_return.h"
#include "io/cabinet_files.h"
#include "io/object_exchange_files.h"
#include "io/undo_ring.h"
#include "plan/view/plan_window.h"
#include "shell/design_window.h"
#include "shell/shell_windows.h"
#include "shell/status_bar.h"
#include "view3d/window/scene_views.h"

namespace {

constexpr WORD kGroupInserted = IDM_GROUP_INSERTED;
constexpr WORD kGroupCabinet = IDM_GROUP_INSERTED_CABINET;
constexpr WORD kTopographyChanged = IDM_TOPOGRAPHY_CHANGED;
// The lParam by which an add-on's notice reports changed topography; AddonNotice ignores other
// values.
constexpr LPARAM kTopographyNotice = 1000;
// The library list state in which RefillObjectList does its work.
constexpr int kObjectListState = 3;
constexpr int kCustomMaterialCategory = IDM_LIBRARY_USER_MATERIALS;

// Programs that register the same text get the same message number, so the joined name must match
// the companion's letter for letter. With the suffix 1234, "HUB REQUEST CLOSE #" becomes "HUB
// REQUEST CLOSE #1234".
UINT RegisterWithSuffix(const char* text, const char* suffix) {
    char name[128];
    snprintf(name, sizeof name, "%s%s", text, suffix);
    return RegisterWindowMessageA(name);
}

// The first argument is used as a format and must contain exactly one %s, so pass it nothing but
// literals.
UINT RegisterFormatted(const char* format, const char* suffix) {
    char name[128];
    snprintf(name, sizeof name, format, suffix);
    return RegisterWindowMessageA(name);
}

// Sent, not posted: the callers read g_App.returnedObject straight afterwards and need the
// grouping finished by then.
void SendToFrame(WORD id) {
    if (g_Windows.frameWindow) {
        SendMessageA(g_Windows.frameWindow, WM_COMMAND, id, 0);
    }
}

void DeselectEverything() {
    if (g_App.currentDocument) {
        SetSelectionOnFloors(g_App.currentDocument->firstLayer, kDeselectObjects, 0);
    }
}

Layer* FirstFloor() {
    return g_App.currentDocument ? g_App.currentDocument->firstLayer : nullptr;
}

// The path of a file in the per-user data folder; false when it does not fit.
bool UserDataFile(const char* name, char* out, size_t size) {
    int n = snprintf(out, size, "%s\\%s", g_App.userDataFolder, name);
    // snprintf returns the length the full path needs, so a result equal to size already means it
    // was cut: a buffer of 260 holds at most 259 characters and the closing null.
    return n > 0 && static_cast<size_t>(n) < size;
}

// Replaces an owned text of an object by a copy of `text`; the old text stays when out of memory.
void ReplaceOwnedText(char** field, const char* text) {
    // Copying before freeing keeps the old text when memory runs out, and also allows `text` to
    // point into the field being replaced.
    char* copy = CopyPaddedText(text, "PlanObject.Text");
    if (!copy) {
        return;
    }
    FreeRecord(*field);
    *field = copy;
}

// A returned object is merged into the design its program was started from, whichever design
// window is active now. False when that design has been closed meanwhile.
bool MakeDesignCurrent(Document* doc) {
    // No recorded design means there is nothing to switch to, and the current one takes the
    // object.
    if (!doc) {
        return true;
    }
    HWND window = FindDesignWindowOf(doc);
    if (!window) {
        return false;
    }
    if (g_App.currentDocument != doc) {
        SendMessageA(g_Windows.mdiClientWindow, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(window), 0);
    }
    // The activation was sent, so it has already run; the test makes sure that it really brought
    // the wanted design to the front.
    return g_App.currentDocument == doc;
}

void RefillObjectList() {
    if (LibraryListState() == kObjectListState && g_Windows.libraryBarWindow) {
        PopulateObjectEntries();
        RedrawWindow(g_Windows.libraryBarWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    }
}

// The three fields go together. A source pointer kept past this point could refer to an object
// deleted since, and with workshopOpen at 0 further workshop notices are ignored.
void ForgetWorkshop() {
    g_App.workshopSourceObject = nullptr;
    g_App.workshopOpen = 0;
    g_App.workshopDocument = nullptr;
}

// Entries 1 and 4 are the limits in x, 2 and 5 those in z: limits of 100 and 300 give a centre of
// 200. Select something first, since an empty box has no useful middle.
void CentreOfSelection(float* x, float* z) {
    float extent[6];
    SetEmptyExtentBox(extent);
    ExtendExtentsByFloors(FirstFloor(), 1, extent, 0);
    *x = (extent[1] + extent[4]) / 2.0f;
    *z = (extent[2] + extent[5]) / 2.0f;
}

// The workshop hands back a changed object: it takes the old one's turn, elevation, plans and
// place, and the old one goes.
void ReplaceWorkshopSource(PlanObject* source, const char* path) {
    const float angle = source->Params[4];
    const float elevation = source->Elevation;
    const int16_t attribute = source->Option;
    DeselectEverything();
    // Selected alone, so that the centre measured next is that of the old object and nothing else.
    SetObjectSelected(source, kSelectObjects, 0);
    float oldX = 0, oldZ = 0;
    CentreOfSelection(&oldX, &oldZ);
    // The old object must be out of the selection before the file is read; otherwise it would be
    // grouped with the new parts, and the second centre would take in both.
    DeselectEverything();

    g_App.importIntoActiveFloor = 1;
    bool read = LoadObject2DFile(path);
    g_App.importIntoActiveFloor = 0;
    // The source has not been changed yet, so after a failed read the old object stays in the
    // design and no undo step is stored.
    if (!read) {
        return;
    }
    SendToFrame(kGroupInserted);
    PlanObject* returned = g_App.returnedObject;
    if (returned) {
        // Cleared first, so that the rotation below starts from zero and an angle that came with
        // the file does not add to the old one.
        returned->Params[4] = 0.0f;
        returned->Elevation = elevation;
        returned->PlanBits = source->PlanBits;
        returned->Option = attribute;
        // An empty name leaves the object the text it was read with.
        if (g_App.returnedObjectName[0]) {
            ReplaceOwnedText(&returned->Text1, g_App.returnedObjectName);
        }
        if (source->Text2 && source->Text2[0]) {
            // A copy is needed because the source, and its text with it, is deleted further down.
            ReplaceOwnedText(&returned->Text2, source->Text2);
        }
        // Turned before the new centre is measured, since a turn can change the limits from which
        // that centre is taken.
        RotateObjectAboutCentre(returned, angle);
    }
    float newX = 0, newZ = 0;
    CentreOfSelection(&newX, &newZ);
    TransformRecord move = {};
    // Old centre less new centre: from x = 200 back to x = 500 the move is 300. delta[1] stays
    // zero, so this is a move within the plan.
    move.delta[0] = oldX - newX;
    move.delta[2] = oldZ - newZ;
    ApplyObjectCommandToAllFloors(FirstFloor(), 1, kMoveCommand, &move);
    DeselectEverything();
    SetObjectSelected(source, kSelectObjects, 0);
    DeletePlanObject(source);
    // The object is gone, so the pointer has to go before the steps below run.
    g_App.workshopSourceObject = nullptr;
    // Stored after the deletion, so undoing takes back the new object and brings back the old one
    // in a single step.
    StoreUndoState(GetLocalizedString("Modify Object"));
    g_App.view3DFrameStale = 1;
    if (returned) {
        // Selected last, so that the property panel updated next shows the returned object. If
        // grouping gave none, nothing is selected.
        SetObjectSelected(returned, kSelectObjects, 1);
    }
    UpdatePropertyPanel(1);
}

// With no source object there is no place to take over, so the object is centred and then aligned.
// This relies on the caller having cleared the selection: the parts just read are then the ones
// that get moved and grouped.
void InsertWorkshopObject(const char* path) {
    g_App.importIntoActiveFloor = 1;
    bool read = LoadObject2DFile(path);
    g_App.importIntoActiveFloor = 0;
    if (!read) {
        return;
    }
    float extent[4];
    CenterDesign(1, extent);
    AlignSelection(kAlignTopLeftCommand);
    SendToFrame(kGroupInserted);
    if (PlanObject* returned = g_App.returnedObject) {
        if (g_App.returnedObjectName[0]) {
            ReplaceOwnedText(&returned->Text1, g_App.returnedObjectName);
        }
        UpdateObjectBoundsAll(returned);
        SetObjectSelected(returned, kSelectObjects, 1);
    }
    StoreUndoState(GetLocalizedString("Insert Object"));
    g_App.view3DFrameStale = 1;
    UpdatePropertyPanel(1);
}

void WorkshopReturned() {
    if (g_Windows.frameWindow) {
        // RDW_UPDATENOW paints the frame and its children before the call returns, so they are up
        // to date while the file is being read.
        RedrawWindow(g_Windows.frameWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    }
    DeselectEverything();
    // From here on IsNoticeForUs turns down workshop notices, also one that arrives while the
    // merge below is still running.
    g_App.workshopOpen = 0;
    char path[MAX_PATH];
    // The design is made current first, because the readers and the undo step work on the current
    // one. If it has been closed, the file is not read at all.
    if (MakeDesignCurrent(g_App.workshopDocument) && UserDataFile("Vextor.TMP", path, sizeof path)) {
        if (g_App.workshopSourceObject) {
            ReplaceWorkshopSource(g_App.workshopSourceObject, path);
        } else {
            InsertWorkshopObject(path);
        }
    }
    // Reached on each path, so neither a closed design nor a failed read leaves the old source
    // behind for the next workshop session.
    ForgetWorkshop();
    RefillObjectList();
}

// Unlike the workshop's return, this one replaces nothing: the cabinet is inserted as a new
// object. The designer's state is reset at the end whether or not the file could be read.
void CabinetReturned() {
    if (g_Windows.frameWindow) {
        RedrawWindow(g_Windows.frameWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    }
    DeselectEverything();
    char path[MAX_PATH];
    if (MakeDesignCurrent(g_App.cabinetDocument) && UserDataFile("QNCabinet.TMP", path, sizeof path)) {
        CabinetHeader* header = nullptr;
        g_App.importIntoActiveFloor = 1;
        bool read = LoadCabinetObjectFile(path, &header);
        g_App.importIntoActiveFloor = 0;
        // Both tests are needed, because the header is handed over to the group made below.
        if (read && header) {
            float extent[4];
            CenterDesign(1, extent);
            // Aligned after centring, as the reverse order would undo the alignment, and before
            // grouping, while the parts just read are the selection.
            AlignSelection(kAlignTopLeftCommand);
            SendToFrame(kGroupCabinet);
            GiveCabinetHeader(g_App.returnedObject, header);
            StoreUndoState(GetLocalizedString("Insert Cabinet"));
            g_App.view3DFrameStale = 1;
        }
    }
    g_App.cabinetDesignerOpen = 0;
    g_App.cabinetDocument = nullptr;
    RedrawDesignViews();
    Rebuild3DScene();
    EndStatusProgress();
}

void ShowCustomMaterials() {
    if (!g_Windows.libraryBarWindow) {
        return;
    }
    // Set before the call, since PopulateMaterialEntries takes no category as an argument.
    g_App.libraryCategory = kCustomMaterialCategory;
    PopulateMaterialEntries();
}

// The exchange file of an add-on: "<user data>\PlugIns\<its folder's name>\Data.QXF".
bool AddonExchangePath(const AddonDescriptor* descriptor, char* out, size_t size) {
    const char* folder = descriptor->folderPath;
    const char* slash = strrchr(folder, '\\');
    // A folder path ending in "\Roofs" gives "Roofs", and a path without a backslash is used
    // whole. One that ends in a backslash would give an empty name.
    const char* name = slash ? slash + 1 : folder;
    int n = snprintf(out, size, "%s\\PlugIns\\%s\\Data.QXF", g_App.userDataFolder, name);
    return n > 0 && static_cast<size_t>(n) < size;
}

// The undo caption of an add-on's return: its display name, cut to what an undo label holds.
void AddonUndoCaption(const AddonDescriptor* descriptor, char* caption) {
    char name[127] = "";
    lstrcpynA(name, descriptor->displayName, sizeof name);
    lstrcpynA(caption, name, kUndoLabelSize);
}

// The add-on no longer holds the design, whether it had announced itself or not.
void ForgetAddon() {
    g_App.openAddonId = 0;
    g_App.launchedAddonId = 0;
}

void AddonReturned() {
    const int32_t addon = AddonHoldingDesign();
    // No add-on holds the design, so a late or repeated notice changes nothing.
    if (addon == 0) {
        return;
    }
    if (g_Windows.frameWindow) {
        RedrawWindow(g_Windows.frameWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    }
    RevertToSelectTool(1);
    HCURSOR previous = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    // Released before the design is read back; the scene is rebuilt at the end, once the objects
    // are in place.
    ReleaseTextures();
    if (AddonDescriptor* descriptor = GetAddonDescriptor(addon)) {
        char path[MAX_PATH];
        if (AddonExchangePath(descriptor, path, sizeof path)) {
            if (LoadAddonReturnFile(path)) {
                // The design was shifted for the add-on, and here the stored offset is added back:
                // an offset of 120 and -40 moves x by 120 and z by -40. Clearing the flag keeps
                // the same shift from being applied twice.
                if (g_App.addonRecentred) {
                    TransformRecord move = {};
                    move.delta[0] = g_App.addonCentreOffset[0];
                    move.delta[2] = g_App.addonCentreOffset[1];
                    ApplyObjectCommandToAllFloors(FirstFloor(), 1, kMoveCommand, &move);
                    g_App.view3DFrameStale = 1;
                    g_App.addonRecentred = 0;
                }
                char caption[kUndoLabelSize];
                AddonUndoCaption(descriptor, caption);
                StoreUndoState(caption);
            }
            // Deleted whether or not it could be read, so a later return cannot pick up old data.
            DeleteFileA(path);
        }
        // The descriptor must not be used after this line; the path and the caption have been made
        // from it by now.
        FreeAddonEntry(descriptor);
        for (Layer* floor = FirstFloor(); floor; floor = floor->Next) {
            for (PlanObject* obj = floor->FirstObject; obj; obj = obj->Next) {
                SetObjectSelected(obj, kDeselectObjects, 1);
            }
        }
        g_App.view3DFrameStale = 1;
    }
    Rebuild3DScene();
    SetCursor(previous);
    // Runs even when no descriptor was found. Otherwise the design would go on counting as held by
    // an add-on that is gone.
    ForgetAddon();
}

// Here the exchange file is deleted unread, so the design stays as it is and no undo step is
// stored.
void AddonReleased() {
    const int32_t addon = AddonHoldingDesign();
    if (addon == 0) {
        return;
    }
    RevertToSelectTool(1);
    ReleaseTextures();
    if (AddonDescriptor* descriptor = GetAddonDescriptor(addon)) {
        char path[MAX_PATH];
        if (AddonExchangePath(descriptor, path, sizeof path)) {
            DeleteFileA(path);
        }
        FreeAddonEntry(descriptor);
        Rebuild3DScene();
    }
    ForgetAddon();
}

// The started add-on announced itself: it is open now. A second notice keeps it open.
void AddonAnnounced() {
    if (g_App.launchedAddonId != 0) {
        g_App.openAddonId = g_App.launchedAddonId;
        g_App.launchedAddonId = 0;
    }
}

void AddonNotice(LPARAM lParam) {
    if (lParam == kTopographyNotice) {
        SendToFrame(kTopographyChanged);
        // The command was sent, so the topography has been dealt with before the state is stored.
        StoreUndoState(GetLocalizedString("Topography"));
    }
}

// True for the notices the frame acts on. The workshop's and the cabinet designer's messages
// carry no session mark, so another running Domivo's companions send the same ones: they count
// only while this program has started that companion.
bool IsNoticeForUs(UINT message) {
    if (message == g_App.workbenchClosingMessage || message == g_App.workbenchClosingNoUpdateMessage) {
        return g_App.workshopOpen != 0;
    }
    if (message == g_App.cabinetClosingMessage || message == g_App.cabinetClosingNoUpdateMessage) {
        return g_App.cabinetDesignerOpen != 0;
    }
    // Apart from the custom texture notice, these names carry the session suffix and so cannot
    // come from another session's companions. The texture notice can, but it does no more than
    // refill the material list.
    return message == g_App.updateCustomTextureMessage || message == g_App.addonClosingUpdateMessage ||
           message == g_App.addonClosingNoUpdateMessage || message == g_App.addonOpenMessage ||
           message == g_App.addonNotifyMessage || message == g_App.updaterOpenMessage ||
           message == g_App.updaterClosingMessage;
}

// A chain of comparisons, not a switch, because the message numbers are known only at run time and
// cannot be case labels.
void React(UINT message, LPARAM lParam) {
    if (message == g_App.workbenchClosingMessage) {
        WorkshopReturned();
    } else if (message == g_App.workbenchClosingNoUpdateMessage) {
        ForgetWorkshop();
        RefillObjectList();
    } else if (message == g_App.cabinetClosingMessage) {
        CabinetReturned();
    } else if (message == g_App.cabinetClosingNoUpdateMessage) {
        g_App.cabinetDesignerOpen = 0;
        g_App.cabinetDocument = nullptr;
    } else if (message == g_App.updateCustomTextureMessage) {
        ShowCustomMaterials();
    } else if (message == g_App.addonClosingUpdateMessage) {
        AddonReturned();
    } else if (message == g_App.addonClosingNoUpdateMessage) {
        AddonReleased();
    } else if (message == g_App.addonOpenMessage) {
        AddonAnnounced();
    } else if (message == g_App.addonNotifyMessage) {
        AddonNotice(lParam);
    } else if (message == g_App.updaterOpenMessage) {
        g_App.updaterRunning = 1;
    } else if (message == g_App.updaterClosingMessage) {
        g_App.updaterRunning = 0;
    }
}

} // namespace

// These names carry no session suffix and are registered apart from the others, so they do not
// depend on messagesRegistered.
void RegisterStartupMessages() {
    g_App.spreadsheetClosingMessage = RegisterWindowMessageA("CLOSING SPREADSHEET");
    g_App.spreadsheetUpdateMessage = RegisterWindowMessageA("UPDATE SPREADSHEET");
    g_App.scalerDoneMessage = RegisterWindowMessageA("SCALER DONE");
}

void RegisterInterProgramMessages() {
    // A second run would draw a new session number, and the names would no longer match those the
    // companions were started with.
    if (g_App.messagesRegistered) {
        return;
    }
    g_App.workbenchClosingMessage = RegisterWindowMessageA("WORKBENCH CLOSING");
    g_App.workbenchClosingNoUpdateMessage = RegisterWindowMessageA("WORKBENCH CLOSING WITH NO UPDATE");
    g_App.updateCustomTextureMessage = RegisterWindowMessageA("UPDATE CUSTOM TEXTURE");
    g_App.cabinetClosingMessage = RegisterWindowMessageA("CABINET CLOSING");
    g_App.cabinetClosingNoUpdateMessage = RegisterWindowMessageA("CABINET CLOSING WITH NO UPDATE");
    // Must be set before the suffix is formatted from it. The count is in milliseconds since the
    // system started; after about 24.9 days it passes the signed range and the suffix begins with
    // a minus sign.
    g_App.SessionId = static_cast<int32_t>(GetTickCount());
    char suffix[16];
    FormatSessionSuffix(suffix, sizeof suffix);
    g_App.hubRequestCloseMessage = RegisterWithSuffix("HUB REQUEST CLOSE #", suffix);
    g_App.addonClosingUpdateMessage = RegisterWithSuffix("PLUGIN NOTIFY CLOSING UPDATE #", suffix);
    g_App.addonClosingNoUpdateMessage = RegisterWithSuffix("PLUGIN NOTIFY CLOSING NO UPDATE #", suffix);
    g_App.addonOpenMessage = RegisterWithSuffix("PLUGIN NOTIFY OPEN #", suffix);
    g_App.addonNotifyMessage = RegisterWithSuffix("PLUGIN QUARN NOTIFY #", suffix);
    g_App.updaterOpenMessage = RegisterFormatted("QUARN CONTENT UPDATER NOTIFY OPEN #%s", suffix);
    g_App.updaterClosingMessage = RegisterFormatted("QUARN CONTENT UPDATER NOTIFY CLOSING #%s", suffix);
    g_App.updaterForceCloseMessage = RegisterFormatted("QUARN CONTENT UPDATER NOTIFY FORCE CLOSE #%s", suffix);
    g_App.workbenchCloseNowMessage = RegisterWindowMessageA("WORKBENCH CLOSE NOW WITH NO UPDATE");
    // Set last, since HandleInterProgramMessage compares against these numbers as soon as this is
    // 1.
    g_App.messagesRegistered = 1;
}

// The longest result is "-2147483648", 11 characters, so a buffer of 12 bytes or more is enough.
void FormatSessionSuffix(char* out, size_t size) {
    snprintf(out, size, "%ld", static_cast<long>(g_App.SessionId));
}

bool HandleInterProgramMessage(HWND, UINT message, WPARAM, LPARAM lParam, LRESULT* result) {
    // A message field that has not been registered yet holds 0, so without this test message 0
    // would match it and be taken for a notice.
    if (message == 0) {
        return false;
    }
    // Acknowledged before the tests below, so it is answered even when no design is open.
    if (message == g_App.spreadsheetClosingMessage) {
        *result = 0;
        return true;
    }
    if (!g_App.messagesRegistered || !IsNoticeForUs(message)) {
        return false;
    }
    // The reactions need a design, its plan window and the data folders. A notice that arrives
    // without them is reported as unhandled and changes no state.
    if (!g_App.currentDocument || !g_Windows.planViewWindow || !g_App.programFolder || !g_App.userDataFolder) {
        return false;
    }
    HCURSOR previous = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    React(message, lParam);
    // Read afresh, because a reaction can activate another design and so change the plan window.
    if (g_Windows.planViewWindow) {
        RedrawWindow(g_Windows.planViewWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
    SetCursor(previous);
    *result = 0;
    return true;
}
