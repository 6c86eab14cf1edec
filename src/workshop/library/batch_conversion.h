// Batch conversion of a folder tree of library objects (Shift with "Save to Object Library..."):
// every object file is opened in the workshop's design window in turn and written again in a
// chosen object-file version, given a fresh preview and information file, or deleted when it uses
// custom materials. A log of what was done is written into the workshop's per-user folder.
#pragma once
#include <windows.h>

#include <cstdint>
#include <cstdio>

namespace workshop {

// The dialog's options. The create and delete switches are cleared before each dialog; the
// version keeps the last choice while the workshop runs. The preview's size and camera angles are
// the preview shot's own (g_PreviewShot), shared with the library save.
struct BatchOptions {
    bool createPreview = false;
    bool createInfo = false;
    bool createObject = false;
    bool createProfile = false;
    bool deleteCustomMaterialObjects = false;
    int32_t targetVersion = 10004;
};
extern BatchOptions g_BatchOptions;

// One run's counts and its log (open only while a run goes on; null when it could not be made).
struct BatchCounters {
    int32_t filesTried = 0;
    int32_t filesDone = 0;       // converted, or deleted by the delete run
    int32_t filesTotal = 0;      // object files of the chosen tree, for the progress bar
    bool failed = false;
    FILE* log = nullptr;
};
extern BatchCounters g_BatchRun;

// Picks a folder (owner, title); true with its full path in `path` (MAX_PATH characters), false
// when the user cancels.
using BatchFolderBrowser = bool (*)(HWND owner, const char* title, char* path);
// Tests answer the folder browser; null restores the system's (rooted at the desktop).
void SetBatchFolderBrowser(BatchFolderBrowser browser);

// True for a file name longer than four characters whose last three are "QOB" in any case.
bool IsObjectFileName(const char* name);

// The whole command: folder choice (again after a tree without objects), options, the walk, the
// closing message and the log. Returns when done; the workshop then holds a new, empty design.
void BatchConvertObjects();

// True when the folder or any folder below it holds an object file. Reparse points are not
// followed, here or in the walks below.
bool FolderHasObjectFiles(const char* folder);
// The number of object files in the folder and below it.
int32_t CountObjectFiles(const char* folder);

// Converts every object file of the folder and of its sub-folders in the order the file system
// lists them, as g_BatchOptions asks, counting into g_BatchRun and logging. An Escape press ends
// the walk of the folder being walked; the folder above goes on. Returns whether the folder held
// any entry besides "." and "..".
bool ConvertObjectFolder(const char* folder);

// Deletes, in the folder and below it, every object that names a custom material, with its
// preview and information file; counts them into g_BatchRun.filesDone.
void DeleteCustomMaterialObjects(const char* folder);

// Makes the object file the workshop's only design, in the wire-frame fast view when `fastView`.
// False (after "Error opening file!") when the file cannot be read.
bool OpenObjectForBatch(const char* path, bool fastView);

// The options dialog (BATCH_CONVERT): true for OK and for the delete button, false for Cancel.
bool ShowBatchOptions();
INT_PTR CALLBACK BatchOptionsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Closes the last object and leaves a new, empty design with a fresh undo ring.
void EndBatchRun();

} // namespace workshop
