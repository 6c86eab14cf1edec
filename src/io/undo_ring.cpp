// The undo ring: slot arithmetic, storing a step, undo and redo, the menu texts, the undo files'
// names and their removal, and the reset of every open design's ring.
#include "io/undo_ring.h"

#include <cstdio>
#include <cstring>

#include "core/app/app_state.h"
#include "core/app/current_design_scope.h"
#include "core/base/check.h"
#include "core/base/language.h"
#include "core/edits/selection.h"
#include "core/needs/needs_selection.h"
#include "core/needs/needs_shell.h"
#include "core/records/path_points.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/view/object_display.h"
#include "core/win32/message_box.h"

namespace {

// True when a point of the object or of a member, at any depth, is selected.
bool HasSelectedPointDeep(const PlanObject* obj) {
    for (const PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        if (p->Selected) {
            return true;
        }
    }
    for (const PlanObject* member = obj->FirstChild; member; member = member->Next) {
        if (HasSelectedPointDeep(member)) {
            return true;
        }
    }
    return false;
}

constexpr char kBlankCaption[] = " ";

// The ring length; the setting is kept within range where it is changed, and is held there
// here as well, so that no slot number can leave the label table.
int32_t RingLength() {
    const int32_t levels = g_App.undoLevels;
    return levels < 1 ? 1 : levels > kMaxUndoLevels ? kMaxUndoLevels : levels;
}

int32_t NextSlot(int32_t slot) {
    return slot >= RingLength() ? 1 : slot + 1;
}

int32_t PreviousSlot(int32_t slot) {
    return slot <= 1 ? RingLength() : slot - 1;
}

bool RingIsSet(const Document* doc) {
    return doc->undoOldest >= 1 && doc->undoNewest >= 1 && doc->undoCurrent >= 1;
}

void ShowRestoreError() {
    ShowMessageBox(nullptr, "An error was encountered while attempting to restore the undo state.",
                   g_App.messageCaption, MB_OK | MB_ICONWARNING | MB_TASKMODAL);
}

// Loads the snapshot of `slot` for an undo or redo step; false when it could not be read.
bool LoadSlot(Document* doc, int32_t slot) {
    char path[MAX_PATH];
    return UndoFilePath(doc, slot, path, sizeof path) && LoadUndoFile(path);
}

// Moves the design to the slot `target` of its ring: the position goes there when its snapshot
// was read, and stays, with undo turned off, when it was not.
bool GoToSlot(Document* doc, int32_t target) {
    const int32_t current = doc->undoCurrent;
    doc->undoCurrent = target;
    if (LoadSlot(doc, target)) {
        return true;
    }
    doc->undoCurrent = current;
    ShowRestoreError();
    g_App.undoDisabled = 1;
    return false;
}

bool CanStep(const Document* doc) {
    return !g_App.undoDisabled && doc && RingIsSet(doc) && g_App.userDataFolder;
}

// One menu item: `label` with the step's caption, or `plain` when there is no step.
bool MenuItemText(char* text, size_t size, int32_t steps, const char* caption, const char* label,
                  const char* plain, const char* accelerator) {
    if (steps > 1 && caption) {
        snprintf(text, size, "%s%s%s", GetLocalizedString(label), caption, accelerator);
        return true;
    }
    lstrcpynA(text, GetLocalizedString(plain), (int)size);
    return false;
}

// Deletes every file of the Undo folder matching `pattern`.
void DeleteUndoFilesMatching(const char* pattern) {
    for (const std::string& name : UserDataFilesMatching("Undo", pattern)) {
        char path[MAX_PATH];
        if (UserDataFilePath("Undo", name.c_str(), path, sizeof path)) {
            DeleteFileA(path);
        }
    }
}

bool IsDesignWindow(HWND window) {
    char className[32] = "";
    GetClassNameA(window, className, sizeof className);
    return GetParent(window) == MdiClientWindow() && !GetWindow(window, GW_OWNER) &&
           lstrcmpiA(className, "DocumentClass") == 0;
}

} // namespace

int32_t CountRingSteps(int32_t from, int32_t to) {
    if (from < 1 || to < 1) {
        return 0;
    }
    int32_t count = 1;
    // A position beyond the ring never meets the other: the walk stops after one round.
    for (int32_t slot = from; slot != to && count <= kMaxUndoLevels; slot = NextSlot(slot)) {
        ++count;
    }
    return count;
}

bool UndoFilePath(const Document* doc, int32_t slot, char* out, size_t size) {
    char name[64];
    snprintf(name, sizeof name, "undo_%ld_%ld.dat", doc ? (long)doc->documentNumber : 0L, (long)slot);
    return doc && UserDataFilePath("Undo", name, out, size);
}

bool RecoveryFilePath(const Document* doc, char* out, size_t size) {
    char name[64];
    snprintf(name, sizeof name, "recovery_%ld.dat", doc ? (long)doc->documentNumber : 0L);
    return doc && UserDataFilePath("Recovery", name, out, size);
}

void StoreUndoState(const char* caption) {
    Document* doc = g_App.currentDocument;
    if (g_App.undoSuspended || !doc || !doc->settings || doc->viewModeFlag) {
        return;
    }
    // The edit shows at once; the snapshot is written after.
    if (HWND planView = PlanViewWindow()) {
        UpdateWindow(planView);
    }
    if (!caption) {
        return;
    }
    // A caption must fit its slot's label: callers cut longer names (an add-on's display name)
    // before they store a step.
    CHECK(strlen(caption) < kUndoLabelSize);
    if (!g_App.undoDisabled) {
        const int32_t oldest = doc->undoOldest, newest = doc->undoNewest, current = doc->undoCurrent;
        char label[kUndoLabelSize] = "";
        if (doc->undoOldest < 0) {
            doc->undoOldest = doc->undoNewest = doc->undoCurrent = 1;
        } else if (doc->undoCurrent > 0) {
            char* slotLabel = doc->undoLabels[doc->undoCurrent - 1];
            lstrcpynA(label, slotLabel, kUndoLabelSize);
            lstrcpynA(slotLabel, caption, kUndoLabelSize);
            const int32_t steps = CountRingSteps(doc->undoOldest, doc->undoCurrent);
            doc->undoCurrent = NextSlot(doc->undoCurrent);
            // The steps that could be redone are dropped.
            doc->undoNewest = doc->undoCurrent;
            if (steps >= RingLength()) {
                doc->undoOldest = NextSlot(doc->undoOldest);
            }
        }
        char path[MAX_PATH];
        if (g_App.userDataFolder &&
            (!UndoFilePath(doc, doc->undoCurrent, path, sizeof path) || !SaveUndoFile(path))) {
            // The ring stays as it was, redo steps and their caption included.
            if (current > 0) {
                lstrcpynA(doc->undoLabels[current - 1], label, kUndoLabelSize);
            }
            doc->undoOldest = oldest;
            doc->undoNewest = newest;
            doc->undoCurrent = current;
        }
    }
    if (strcmp(caption, kBlankCaption) != 0) {
        ++doc->redoCount;
    }
}

void CountDesignChange() {
    if (Document* doc = g_App.currentDocument) {
        ++doc->redoCount;
    }
}

void ResetUndoRing() {
    Document* doc = g_App.currentDocument;
    if (!doc) {
        return;
    }
    doc->undoOldest = doc->undoNewest = doc->undoCurrent = -1;
    StoreUndoState(kBlankCaption);
}

void UndoLastStep() {
    Document* doc = g_App.currentDocument;
    if (!CanStep(doc) || CountRingSteps(doc->undoOldest, doc->undoCurrent) <= 1) {
        return;
    }
    if (GoToSlot(doc, PreviousSlot(doc->undoCurrent))) {
        --doc->redoCount;
    }
}

void RedoStep() {
    Document* doc = g_App.currentDocument;
    if (!CanStep(doc) || CountRingSteps(doc->undoCurrent, doc->undoNewest) <= 1) {
        return;
    }
    if (GoToSlot(doc, NextSlot(doc->undoCurrent))) {
        ++doc->redoCount;
    }
}

bool GetUndoMenuItem(char* text, size_t size) {
    const Document* doc = g_App.currentDocument;
    const int32_t steps = doc ? CountRingSteps(doc->undoOldest, doc->undoCurrent) : 0;
    const char* caption = steps > 1 ? doc->undoLabels[PreviousSlot(doc->undoCurrent) - 1] : nullptr;
    return MenuItemText(text, size, steps, caption, "&Undo ", "&Undo\tCtrl+Z", "\tCtrl+Z");
}

bool GetRedoMenuItem(char* text, size_t size) {
    const Document* doc = g_App.currentDocument;
    const int32_t steps = doc ? CountRingSteps(doc->undoCurrent, doc->undoNewest) : 0;
    const char* caption = steps > 1 ? doc->undoLabels[doc->undoCurrent - 1] : nullptr;
    return MenuItemText(text, size, steps, caption, "&Redo ", "&Redo\tCtrl+Y", "\tCtrl+Y");
}

void PurgeDocumentUndoFiles(Document* doc) {
    for (int32_t slot = 1; doc && slot <= kMaxUndoLevels; ++slot) {
        char path[MAX_PATH];
        if (UndoFilePath(doc, slot, path, sizeof path)) {
            DeleteFileA(path);
        }
    }
}

void PurgeAllUndoFiles() {
    DeleteUndoFilesMatching("undo_*.dat");
    // Temporary snapshots of a run that ended while one was being written.
    DeleteUndoFilesMatching("QRO*.tmp");
}

BOOL CALLBACK ResetUndoOfWindow(HWND window, LPARAM) {
    if (!IsDesignWindow(window)) {
        return TRUE;
    }
    HWND plan = reinterpret_cast<HWND>(GetWindowLongPtrA(window, 0));
    auto* doc = plan ? reinterpret_cast<Document*>(GetWindowLongPtrA(plan, 0)) : nullptr;
    if (!doc) {
        return TRUE;
    }
    CurrentDesignScope scope(doc, plan);
    PurgeDocumentUndoFiles(doc);
    ResetUndoRing();
    return TRUE;
}

void DeselectFilteredObjects(const DesignSettings* settings) {
    Document* doc = g_App.currentDocument;
    if (!doc || !settings) {
        return;
    }
    bool dimensionsErased = false;
    for (Layer* layer = doc->firstLayer; layer; layer = layer->Next) {
        for (PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
            if (layer->Visible && IsObjectInPlanMask(obj, settings->VisiblePlans)) {
                continue;
            }
            if (HasSelectedPointDeep(obj)) {
                SetObjectSelected(obj, kDeselectObjects, 0);
            } else if (!dimensionsErased &&
                       (IsPointEditMode(g_App.currentToolId, obj) || obj->Kind == ObjectKind::Line)) {
                // Nothing to deselect: of the point by point path only its first step, which the
                // first such object takes and every later one repeats without effect, remains.
                EraseWallTemporaryDimensions();
                dimensionsErased = true;
            }
        }
    }
}

bool UserDataFilePath(const char* folder, const char* name, char* out, size_t size) {
    if (!g_App.userDataFolder || !out || size == 0) {
        if (out && size) {
            out[0] = '\0';
        }
        return false;
    }
    int n = snprintf(out, size, "%s\\%s\\%s", g_App.userDataFolder, folder, name);
    if (n < 0 || (size_t)n >= size) {
        out[0] = '\0';
        return false;
    }
    return true;
}

std::vector<std::string> UserDataFilesMatching(const char* folder, const char* pattern) {
    std::vector<std::string> names;
    char search[MAX_PATH];
    if (!UserDataFilePath(folder, pattern, search, sizeof search)) {
        return names;
    }
    WIN32_FIND_DATAA found;
    HANDLE find = FindFirstFileA(search, &found);
    if (find == INVALID_HANDLE_VALUE) {
        return names;
    }
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
            names.push_back(found.cFileName);
        }
    } while (FindNextFileA(find, &found));
    FindClose(find);
    return names;
}
