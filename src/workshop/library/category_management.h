// The object library's categories as the organizer creates, deletes and renames them: a folder
// under Objects (a category) or under a category's folder (a subcategory) with its entry in
// ObjectCat.ini; and the object file sets (.QOB or .VXQ with .QOD and .QPV of one base name) that
// move, recycle and delete together.
#pragma once
#include <windows.h>

#include <cstddef>

#include "workshop/library/library_panel.h"

namespace workshop {

constexpr size_t kCategoryNameTextSize = 250;   // 249 characters and the end

// The organizer's two lists: their category folders relative to Objects. They keep their values
// between runs of the organizer, which resets them when it opens.
struct SortavoCategories {
    char left[kFolderSize];
    char right[kFolderSize];
};
extern SortavoCategories g_Sortavo;

// The name of a category the Category Name dialog edits (what it shows first and gives back).
char* CategoryNameText();
// True when `name` can name a category folder and its catalog entries: not empty, no blank at
// either end, none of \ / : * ? . < > | " = [ ] ; (which the file system or the catalog's keys
// refuse), not "Objects", "Done", a reserved library folder or a device name (letter case aside),
// and short enough that the folder's path stays within MAX_PATH below `parentFolder` (when given).
bool IsObjectCategoryNameAllowed(const char* name, const char* parentFolder = nullptr);
// Dialog 2005 over CategoryNameText(), owned by the frame; 1 after OK, 0 after Cancel.
int ShowCategoryNameDialog();

// The three commands of the organizer's Category group. False only without an owner or a shared
// data folder; true otherwise, also after a cancel or a refusal. Each may change g_Sortavo.
bool CreateObjectCategory(HWND owner);
bool DeleteObjectCategory(HWND owner);
bool RenameObjectCategory(HWND owner);

// Moves every object file set directly in `source` into `target`, whole: a set one of whose files
// is taken in `target` stays where it is. With `libraryObjectsOnly` only the sets that came with
// the library move (workshop-made ones stay), and a set whose name is taken moves under a free
// one (the target is the recycle bin). Returns the number of sets that stayed because of a name.
int MoveCategoryFiles(const char* source, const char* target, bool libraryObjectsOnly);

// One object file set, by its folder (a full path) and base name.
// True when the set's information file marks it as saved from the workshop ([Custom] Option).
bool IsWorkshopObject(const char* folder, const char* name);
// Moves the set to `targetFolder` under the same name; false (nothing moved) when any of its
// files is taken there.
bool MoveObjectFileSet(const char* folder, const char* name, const char* targetFolder);
// Moves the set into the recycle bin (Objects\RecycleBin, made when missing), under "name (2)",
// "name (3)" ... when its name is taken there; false when it could not be moved.
bool RecycleObjectFileSet(const char* folder, const char* name);
// Deletes every file of the set.
void DeleteObjectFileSet(const char* folder, const char* name);

// The Objects folder of the shared data folder and the recycle bin in it; false while unknown.
bool ObjectsFolder(char* path, size_t size);
bool RecycleBinFolder(char* path, size_t size);

} // namespace workshop
