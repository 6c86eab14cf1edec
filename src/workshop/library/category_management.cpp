// New, deleted and renamed categories of the object library, and the moves of object file sets
// between category folders.
#include "workshop/library/category_management.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "content/library_categories.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/win32/message_box.h"
#include "workshop/app/workshop_state.h"
#include "workshop/library/library_save.h"

namespace workshop {

// Carries out the library's create, delete and rename category commands on two records that must
// agree: the folders below Objects and the numbered entries of the object catalog. Each command
// has the user pick a folder, has Place work out its level, refuses reserved or unsuitable places,
// changes the disk first, and goes on to the catalog only when that worked. Remembered folders,
// held relative to Objects in g_Sortavo, the catalog's current folder and the library save's last
// folder, are then moved along or cleared. Object file sets travel as groups of up to four files
// sharing a base name, without overwriting a set already at the target.
SortavoCategories g_Sortavo = {};

namespace {

constexpr const char* kInvalidLocation = "Invalid Location";
constexpr const char* kRecycleBin = "RecycleBin";
// The catalog section that lists the categories themselves. Subcategories are listed in further
// sections, one per category, found through SectionOfCategory.
constexpr const char* kTopSection = "Object";

// The files of a set, in the order they move.
const char* const kSetExtensions[] = {".QOB", ".VXQ", ".QPV", ".QOD"};
const char* const kReservedFolders[] = {"Symbol2D", "Symbol3D", "RecycleBin"};

// Carries the text both ways: AskCategoryName puts the suggestion here, the dialog edits it in
// place, and the commands read the accepted name back from it.
char g_nameText[kCategoryNameTextSize] = "";
std::string g_nameParent;   // the folder the typed name will be made in

bool Same(const std::string& a, const std::string& b) {
    return _stricmp(a.c_str(), b.c_str()) == 0;
}

// True for folders as well as files, so a folder that happens to be called "chair.QOB" also makes
// the name "chair" count as taken.
bool Exists(const std::string& path) {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool IsFolderEntry(const WIN32_FIND_DATAA& found) {
    return (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && strcmp(found.cFileName, ".") != 0 &&
           strcmp(found.cFileName, "..") != 0;
}

// A junction or link in a category leads out of the library: it is never walked into.
bool IsLink(const WIN32_FIND_DATAA& found) {
    return (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

// Calls `visit` for every entry of `folder` matching `pattern`, in the order the system lists them.
template <typename Visit>
void ForEachEntry(const std::string& folder, const char* pattern, Visit visit) {
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "\\" + pattern).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        return;
    }
    do {
        visit(found);
    } while (FindNextFileA(search, &found));
    FindClose(search);
}

// The base names of the sets whose files lie directly in `folder`, each once.
std::vector<std::string> SetNames(const std::string& folder) {
    // The names are gathered completely before the caller acts on them, so files can be moved or
    // deleted afterwards without disturbing a directory search still in progress. A set counts
    // even when its .QOB is missing: any one of the four extensions is enough.
    std::vector<std::string> names;
    for (const char* extension : kSetExtensions) {
        const std::string pattern = std::string("*") + extension;
        ForEachEntry(folder, pattern.c_str(), [&names](const WIN32_FIND_DATAA& found) {
            const size_t length = strlen(found.cFileName);
            // Each set extension is four characters with its dot, which is why four are cut off
            // below. A file called just ".QOB" would leave an empty base name and is passed over.
            if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) || length <= 4) {
                return;
            }
            const std::string name(found.cFileName, length - 4);
            // Names are compared without case, so "chair.QOB" and "CHAIR.QPV" give the single
            // entry "chair", in the spelling met first.
            for (const std::string& known : names) {
                if (Same(known, name)) {
                    return;
                }
            }
            names.push_back(name);
        });
    }
    return names;
}

// One leftover file is enough to make the name taken. A set moved in beside it would otherwise mix
// with a foreign preview or information file, or lose a file to a failed move.
bool SetNameTaken(const std::string& folder, const std::string& name) {
    for (const char* extension : kSetExtensions) {
        if (Exists(folder + "\\" + name + extension)) {
            return true;
        }
    }
    return false;
}

// Moves the set's files to `target` as `newName`; the caller made sure the name is free there.
bool MoveSetAs(const std::string& folder, const std::string& name, const std::string& target,
               const std::string& newName) {
    // A failed file does not stop the others and nothing is moved back, so false can mean that the
    // set is now split between both folders. Files the set does not have are skipped and do not
    // count as failures.
    bool moved = true;
    for (const char* extension : kSetExtensions) {
        const std::string from = folder + "\\" + name + extension;
        if (Exists(from) && !MoveFileA(from.c_str(), (target + "\\" + newName + extension).c_str())) {
            moved = false;
        }
    }
    return moved;
}

// Moves the set into `target`, under its own name when that is free there, else under the first
// free "name (n)".
bool MoveUnderFreeName(const std::string& folder, const std::string& name, const std::string& target) {
    // Without this test a set already in the target would find its own name taken and be renamed
    // to "name (2)" on the spot.
    if (Same(folder, target)) {
        return false;
    }
    std::string free = name;
    // Numbering starts at 2: with "chair" and "chair (2)" both present in the target, the loop
    // ends at n = 3 and the set arrives as "chair (3)". All its files get the same new base name,
    // which keeps them together.
    for (int n = 2; SetNameTaken(target, free); n++) {
        free = name + " (" + std::to_string(n) + ")";
    }
    return MoveSetAs(folder, name, target, free);
}

// Deletes the plain files of `folder`, except the sets of library objects still there (they could
// not go to the recycle bin): a category delete keeps them, and so the folder, rather than lose them.
void DeleteFilesIn(const std::string& folder) {
    // The sets to keep are settled before the first deletion, because IsWorkshopObject reads the
    // set's .QOD file and would answer differently once that file was gone.
    std::vector<std::string> kept;
    for (const std::string& name : SetNames(folder)) {
        if (!IsWorkshopObject(folder.c_str(), name.c_str())) {
            kept.push_back(name);
        }
    }
    ForEachEntry(folder, "*.*", [&folder, &kept](const WIN32_FIND_DATAA& found) {
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            return;
        }
        const size_t length = strlen(found.cFileName);
        for (const char* extension : kSetExtensions) {
            for (const std::string& name : kept) {
                // The length is compared first so that the offset into the file name stays within
                // it. For the kept name "chair" only names of 5 + 4 = 9 characters go on to the
                // extension and base name comparisons; "chair2.QOB" has 10 and is not protected by
                // it.
                if (length == name.size() + 4 && _stricmp(found.cFileName + name.size(), extension) == 0 &&
                    _strnicmp(found.cFileName, name.c_str(), name.size()) == 0) {
                    return;
                }
            }
        }
        DeleteFileA((folder + "\\" + found.cFileName).c_str());
    });
}

// Deletes the files of the folder and of its subfolders, the subfolders and the folder; a link
// is removed without touching what it leads to.
void RemoveCategoryFolder(const std::string& folder) {
    // Files go first because RemoveDirectoryA removes empty folders only. That is also what
    // protects kept sets: a subfolder still holding one stays, and so does the category folder
    // around it. DeleteObjectCategory checks for the folder afterwards to learn which way it went.
    DeleteFilesIn(folder);
    ForEachEntry(folder, "*.*", [&folder](const WIN32_FIND_DATAA& found) {
        if (!IsFolderEntry(found)) {
            return;
        }
        const std::string entry = folder + "\\" + found.cFileName;
        // For a link the deletion of files is skipped, since the path would lead into the folder
        // it points to; RemoveDirectoryA then takes away the link alone.
        if (!IsLink(found)) {
            DeleteFilesIn(entry);
        }
        RemoveDirectoryA(entry.c_str());
    });
    RemoveDirectoryA(folder.c_str());
}

// ObjectCat.ini, read and written key by key.
struct ObjectCatalog {
    char path[MAX_PATH] = "";

    bool Open() { return CatalogFile(Catalog::Objects, path, sizeof path, nullptr); }
    std::string Read(const std::string& section, const std::string& key) const {
        char value[kFolderSize] = "";
        // A missing key or section reads as "Done", the end mark the list loops look for. No end
        // mark is therefore stored in the file; the first unused number ends the list.
        GetPrivateProfileStringA(section.c_str(), key.c_str(), "Done", value, sizeof value, path);
        return value;
    }
    void Write(const std::string& section, const std::string& key, const char* value) const {
        // A null value deletes the key, which RemoveEntry uses to clear a number.
        WritePrivateProfileStringA(section.c_str(), key.c_str(), value, path);
    }
    void RemoveSection(const std::string& section) const {
        // A null key makes the system delete the whole section with all its keys.
        WritePrivateProfileStringA(section.c_str(), nullptr, nullptr, path);
    }
    // With all three names null the call writes out the system's cached copy of the file instead
    // of changing a key.
    void Flush() const { WritePrivateProfileStringA(nullptr, nullptr, nullptr, path); }
};

// The section name is part of each key: entry 2 of "Object" has the name key "2Object" and the
// folder key "2ObjectDirectory". Entries therefore cannot be copied to another section without
// building new keys.
std::string NameKey(int n, const std::string& section) {
    return std::to_string(n) + section;
}

bool IsDone(const std::string& value) {
    return Same(value, "Done");
}

// The entry of `section` for the folder `folder` (by its Directory key, else by its name); 0 when
// none.
int FindEntry(const ObjectCatalog& catalog, const std::string& section, const std::string& folder) {
    // Entries are numbered from 1, which leaves 0 free to mean "none". The search stops at the
    // first missing number, so a gap would hide all entries after it; AppendEntry and RemoveEntry
    // keep the numbers unbroken.
    for (int n = 1;; n++) {
        const std::string name = catalog.Read(section, NameKey(n, section));
        if (IsDone(name)) {
            return 0;
        }
        const std::string directory = catalog.Read(section, NameKey(n, section) + "Directory");
        // The displayed name and the folder can differ. An entry called "Front Doors" with the
        // directory "Doors" is found by "Doors" only; the name stands in for the folder when no
        // directory key exists.
        if (Same(IsDone(directory) ? name : directory, folder)) {
            return n;
        }
    }
}

// The section that lists a category's subcategories: named after the category's catalog name.
std::string SectionOfCategory(const ObjectCatalog& catalog, const std::string& folder) {
    // A category without an entry of its own falls back to its folder name as the section name.
    const int n = FindEntry(catalog, kTopSection, folder);
    return n ? catalog.Read(kTopSection, NameKey(n, kTopSection)) : folder;
}

void WriteEntry(const ObjectCatalog& catalog, const std::string& section, int n, const std::string& name,
                const std::string& directory) {
    catalog.Write(section, NameKey(n, section), name.c_str());
    catalog.Write(section, NameKey(n, section) + "Directory", directory.c_str());
}

void AppendEntry(const ObjectCatalog& catalog, const std::string& section, const std::string& name) {
    int n = 1;
    while (!IsDone(catalog.Read(section, NameKey(n, section)))) {
        n++;
    }
    // The number the loop stops at is the first free one, so the new entry extends the list
    // without a gap. A new category's folder and name are the same.
    WriteEntry(catalog, section, n, name, name);
}

// Removes entry `index`; the later ones move down one number each with their own folders.
void RemoveEntry(const ObjectCatalog& catalog, const std::string& section, int index) {
    for (int n = index;; n++) {
        // Removing entry 1 of A, B, C writes B to 1, then C to 2, then finds no entry 4 and leaves
        // number 3 deleted. The old directory key is deleted along with the name so that no folder
        // of a removed entry remains under a number used again later.
        const std::string next = catalog.Read(section, NameKey(n + 1, section));
        const std::string nextDirectory = catalog.Read(section, NameKey(n + 1, section) + "Directory");
        catalog.Write(section, NameKey(n, section), nullptr);
        catalog.Write(section, NameKey(n, section) + "Directory", nullptr);
        if (IsDone(next)) {
            return;
        }
        // A moved entry without a directory key gets one equal to its name, which leaves the
        // folder it stands for unchanged.
        WriteEntry(catalog, section, n, next, IsDone(nextDirectory) ? next : nextDirectory);
    }
}

// Carries the subcategory list of section `from` over to section `to`.
void CarrySection(const ObjectCatalog& catalog, const std::string& from, const std::string& to) {
    if (from == to) {
        return;
    }
    // The list is rewritten entry by entry because the keys contain the section name: "1Doors" in
    // section "Doors" has to become "1Gates" in section "Gates". The old section is removed only
    // after the last entry has been copied.
    for (int k = 1;; k++) {
        const std::string name = catalog.Read(from, NameKey(k, from));
        if (IsDone(name)) {
            break;
        }
        const std::string directory = catalog.Read(from, NameKey(k, from) + "Directory");
        WriteEntry(catalog, to, k, name, IsDone(directory) ? name : directory);
    }
    catalog.RemoveSection(from);
}

// A folder (relative to Objects) that was `from` or lay inside it follows it to `to`; an empty
// `to` clears it.
void FollowFolder(char* folder, size_t size, const std::string& from, const std::string& to) {
    const size_t length = from.size();
    // The character after the match must end the text or be a separator, so that renaming "Doors"
    // changes "Doors" and "Doors\Glass" but leaves "Doors2" alone.
    if (_strnicmp(folder, from.c_str(), length) != 0 || (folder[length] != '\0' && folder[length] != '\\')) {
        return;
    }
    // The tail is copied first because snprintf is about to overwrite the buffer it lies in. From
    // "Doors" to "Gates", "Doors\Glass" keeps the tail "\Glass" and becomes "Gates\Glass". An
    // empty target drops the tail too.
    const std::string rest = folder + length;
    snprintf(folder, size, "%s", to.empty() ? "" : (to + rest).c_str());
}

void SetFolder(char* folder, const std::string& value) {
    snprintf(folder, kFolderSize, "%s", value.c_str());
}

// The folder the user picked, placed in the library.
struct Pick {
    std::string objects;   // the Objects folder
    std::string path;      // the folder picked
    std::string name;      // its last part
    std::string parent;    // a subcategory's category; empty otherwise
    int depth = -1;        // 0 Objects, 1 a category, 2 a subcategory, -1 deeper or elsewhere
    bool reserved = false; // a reserved folder or a folder inside one
};

// Fills in name, depth, parent and reserved from the picked path and the Objects folder, by text
// comparison alone. `objects` must come without a trailing backslash, since only the picked path
// has its own removed. For "Doors\Glass" below Objects the result is name "Glass", parent "Doors"
// and depth 2.
void Place(Pick& pick) {
    while (!pick.path.empty() && pick.path.back() == '\\') {
        pick.path.pop_back();
    }
    const size_t last = pick.path.find_last_of('\\');
    pick.name = last == std::string::npos ? pick.path : pick.path.substr(last + 1);
    const std::string& root = pick.objects;
    if (Same(pick.path, root)) {
        pick.depth = 0;
        return;
    }
    // The separator test keeps out a neighbouring folder such as "Objects2", which begins with the
    // same text. A path outside the library returns here with depth -1 and reserved false.
    if (pick.path.size() <= root.size() + 1 || _strnicmp(pick.path.c_str(), root.c_str(), root.size()) != 0 ||
        pick.path[root.size()] != '\\') {
        return;
    }
    const std::string relative = pick.path.substr(root.size() + 1);
    const size_t slash = relative.find('\\');
    const std::string first = relative.substr(0, slash);
    // Only the first part below Objects is tested, so everything inside a reserved folder is
    // reserved at whatever depth. The commands test this flag before the depth, and so name the
    // reserved folder as the reason even when the pick is also too deep.
    for (const char* reserved : kReservedFolders) {
        pick.reserved = pick.reserved || Same(first, reserved);
    }
    if (slash == std::string::npos) {
        pick.depth = 1;
    } else if (relative.find('\\', slash + 1) == std::string::npos) {
        pick.depth = 2;
        pick.parent = first;
    }
}

// Asks for a folder below Objects: 1 picked, 0 cancelled, -1 without an owner or library.
int ChooseCategoryFolder(HWND owner, const char* title, Pick* pick) {
    char objects[MAX_PATH] = "";
    // This is the one case in which the three commands return false. A cancelled dialog, a refused
    // place and a failed disk operation all make them return true.
    if (!owner || !ObjectsFolder(objects, sizeof objects)) {
        return -1;
    }
    pick->objects = objects;
    char path[MAX_PATH] = "", display[MAX_PATH] = "";
    if (!BrowseCategoryFolder(owner, objects, GetLocalizedString(title), path, display)) {
        return 0;
    }
    pick->path = path;
    Place(*pick);
    return 1;
}

void SayInvalidLocation(const char* text) {
    ShowMessageBox(nullptr, text, kInvalidLocation, MB_OK);
}

// Only the two levels of the catalog are categories.
void SayNotACategory() {
    SayInvalidLocation("Only a category or one of its subcategories can be chosen. Please Choose another location.");
}

bool NameAllowedHere(const char* name) {
    return IsObjectCategoryNameAllowed(name, g_nameParent.c_str());
}

// The Category Name dialog on `start`, for a folder to be made in `parentFolder`.
bool AskCategoryName(const std::string& start, const std::string& parentFolder) {
    snprintf(g_nameText, sizeof g_nameText, "%s", start.c_str());
    // The parent must be set before the dialog opens, because NameAllowedHere reads it to judge
    // whether the full path would still fit.
    g_nameParent = parentFolder;
    return ShowCategoryNameDialog() == 1;
}

} // namespace

char* CategoryNameText() {
    return g_nameText;
}

bool IsObjectCategoryNameAllowed(const char* name, const char* parentFolder) {
    // "Done" is refused because a catalog entry with that name would read as the end of its list.
    // The last five are device names that Windows reserves.
    static const char* const kRefused[] = {"Objects", "Done", "Symbol2D", "Symbol3D", "RecycleBin", "CON",
                                           "PRN", "AUX", "NUL", "CLOCK$"};
    const size_t length = name ? strlen(name) : 0;
    // Besides the characters Windows forbids in file names, this refuses a dot and the characters
    // that have a meaning in an INI file, since the name becomes a section name, part of keys and
    // a value there.
    if (!length || strpbrk(name, "\\/:*?.<>|\"=[];") || name[0] == ' ' || name[length - 1] == ' ') {
        return false;
    }
    for (const char* refused : kRefused) {
        if (_stricmp(name, refused) == 0) {
            return false;
        }
    }
    // COM1 to COM9 and LPT1 to LPT9 are device names as well. The length test lets longer names
    // such as "COM10" or "Computers" through.
    if (length == 4 && (_strnicmp(name, "COM", 3) == 0 || _strnicmp(name, "LPT", 3) == 0) && name[3] >= '1' &&
        name[3] <= '9') {
        return false;
    }
    // Room for the folder and an object's file in it ("\name.QOB" of a few characters).
    return !parentFolder || strlen(parentFolder) + 1 + length + 16 < MAX_PATH;
}

int ShowCategoryNameDialog() {
    return RunCategoryNameDialog(g_Workshop.frameWindow, g_nameText, sizeof g_nameText, NameAllowedHere);
}

bool ObjectsFolder(char* path, size_t size) {
    return CatalogItemRoot(Catalog::Objects, path, size);
}

bool RecycleBinFolder(char* path, size_t size) {
    char objects[MAX_PATH] = "";
    if (!ObjectsFolder(objects, sizeof objects)) {
        return false;
    }
    const int n = snprintf(path, size, "%s\\%s", objects, kRecycleBin);
    // A path that does not fit counts as a failure, because snprintf then returns the length it
    // would have needed, which is not below `size`.
    return n > 0 && static_cast<size_t>(n) < size;
}

bool IsWorkshopObject(const char* folder, const char* name) {
    const std::string info = std::string(folder) + "\\" + name + ".QOD";
    char value[16] = "";
    // The presence of this key marks the workshop's own objects. A set without a .QOD file, or
    // without the key in it, reads as "Done" and is treated as one that came with the library, so
    // a category delete tries to save it.
    GetPrivateProfileStringA("Custom", "Option", "Done", value, sizeof value, info.c_str());
    return strcmp(value, "Done") != 0;
}

bool MoveObjectFileSet(const char* folder, const char* name, const char* targetFolder) {
    // Unlike RecycleObjectFileSet, this refuses a taken name instead of choosing another, so the
    // set either keeps its name or stays where it is.
    if (Same(folder, targetFolder) || SetNameTaken(targetFolder, name)) {
        return false;
    }
    return MoveSetAs(folder, name, targetFolder, name);
}

bool RecycleObjectFileSet(const char* folder, const char* name) {
    char bin[MAX_PATH] = "";
    if (!RecycleBinFolder(bin, sizeof bin)) {
        return false;
    }
    // The result is ignored since the call also fails when the bin already exists. If the bin
    // really could not be made, the moves fail and the caller gets false.
    CreateDirectoryA(bin, nullptr);
    return MoveUnderFreeName(folder, name, bin);
}

void DeleteObjectFileSet(const char* folder, const char* name) {
    for (const char* extension : kSetExtensions) {
        DeleteFileA((std::string(folder) + "\\" + name + extension).c_str());
    }
}

// Returns the number of sets that should have moved but did not, or not completely. With
// `libraryObjectsOnly` the workshop's own objects are left behind without being counted, and a
// taken name gets a number; otherwise every set is to move and a taken name makes it stay.
int MoveCategoryFiles(const char* source, const char* target, bool libraryObjectsOnly) {
    int stayed = 0;
    for (const std::string& name : SetNames(source)) {
        if (libraryObjectsOnly && IsWorkshopObject(source, name.c_str())) {
            continue;
        }
        const bool moved = libraryObjectsOnly ? MoveUnderFreeName(source, name, target)
                                              : MoveObjectFileSet(source, name.c_str(), target);
        stayed += moved ? 0 : 1;
    }
    return stayed;
}

bool CreateObjectCategory(HWND owner) {
    Pick pick;
    const int chosen = ChooseCategoryFolder(owner, "Choose a location from below for the new category", &pick);
    if (chosen <= 0) {
        return chosen == 0;
    }
    if (pick.reserved) {
        SayInvalidLocation("You cannot create a new category in the 'Symbol2D', 'Symbol3D', or 'RecycleBin' "
                           "categories. Please Choose another location.");
        return true;
    }
    if (pick.depth != 0 && pick.depth != 1) {
        SayInvalidLocation("You cannot create a new category this deep. Please Choose another location.");
        return true;
    }
    if (!AskCategoryName(GetLocalizedString("New"), pick.path)) {
        return true;
    }
    const std::string name = g_nameText;
    const std::string folder = pick.path + "\\" + name;
    // The folder is made before the catalog is opened, so a name already in use on disk ends the
    // command without a catalog entry being added.
    if (!CreateDirectoryA(folder.c_str(), nullptr)) {
        ShowMessageBox(owner,
                       "An error was encountered while attempting to create a the new category.  This could be "
                       "caused by unavailable hard disk space or the category already exists.",
                       g_Workshop.AppCaption, MB_TASKMODAL | MB_ICONWARNING);
        return true;
    }
    ObjectCatalog catalog;
    if (!catalog.Open()) {
        return true;
    }
    if (pick.depth == 0) {
        AppendEntry(catalog, kTopSection, name);
        SetFolder(g_Sortavo.right, name);
    } else {
        // A category with subcategories holds no objects of its own: they go into the new one.
        AppendEntry(catalog, SectionOfCategory(catalog, pick.name), name);
        const std::string sub = pick.name + "\\" + name;
        // These folders are relative to Objects. If "Doors" was selected and "Glass" is created in
        // it, the selection becomes "Doors\Glass", where the objects are about to go.
        if (Same(g_Sortavo.left, pick.name)) {
            SetFolder(g_Sortavo.left, sub);
        }
        SetFolder(g_Sortavo.right, sub);
        MoveCategoryFiles(pick.path.c_str(), folder.c_str(), false);
        // Only a folder that is exactly the category is redirected, because just the sets lying
        // directly in it have moved. One that already names another subcategory stays valid.
        for (char* follows : {Folders(Catalog::Objects).current, g_LibrarySave.lastLibrarySaveFolder}) {
            if (Same(follows, pick.name)) {
                SetFolder(follows, sub);
            }
        }
    }
    catalog.Flush();
    return true;
}

bool DeleteObjectCategory(HWND owner) {
    Pick pick;
    const int chosen = ChooseCategoryFolder(owner, "Choose a category from below to delete.", &pick);
    if (chosen <= 0) {
        return chosen == 0;
    }
    if (pick.reserved || pick.depth == 0) {
        ShowMessageBox(nullptr,
                       pick.reserved ? "You cannot delete the 'Symbol2D', 'Symbol3D', or 'RecycleBin' categories."
                                     : "You cannot delete the 'Objects' category.",
                       g_Workshop.AppCaption, MB_OK);
        return true;
    }
    if (pick.depth < 0) {
        SayNotACategory();
        return true;
    }
    if (ShowMessageBox(owner,
                       "Deleting a category and it's objects cannot be undone. Are you sure you want to delete this "
                       "category and all of the objects that exist in it?",
                       g_Workshop.AppCaption, MB_YESNO | MB_TASKMODAL | MB_ICONQUESTION) != IDYES) {
        return true;
    }
    // The objects that came with the library go to the recycle bin; the workshop's own are deleted.
    char bin[MAX_PATH] = "";
    RecycleBinFolder(bin, sizeof bin);
    CreateDirectoryA(bin, nullptr);
    const std::string& folder = pick.path;
    // The sets that could not be moved need no handling here: DeleteFilesIn finds them again and
    // keeps them. This has to run before RemoveCategoryFolder, which deletes whatever is not a
    // remaining library set.
    MoveCategoryFiles(folder.c_str(), bin, true);
    ForEachEntry(folder, "*.*", [&folder, &bin](const WIN32_FIND_DATAA& found) {
        if (IsFolderEntry(found) && !IsLink(found)) {
            MoveCategoryFiles((folder + "\\" + found.cFileName).c_str(), bin, true);
        }
    });
    RemoveCategoryFolder(folder);
    // If a kept set or anything else held the folder in place, the category still exists, so its
    // catalog entry and the remembered save folder are left as they are.
    if (!Exists(folder)) {
        ObjectCatalog catalog;
        if (catalog.Open()) {
            const std::string section = pick.depth == 1 ? kTopSection : SectionOfCategory(catalog, pick.parent);
            if (const int n = FindEntry(catalog, section, pick.name)) {
                // The name is read before RemoveEntry, after which the same number belongs to the
                // next entry. It is needed because the subcategory section is named after the
                // catalog name, which may differ from the folder.
                const std::string name = catalog.Read(section, NameKey(n, section));
                RemoveEntry(catalog, section, n);
                if (pick.depth == 1) {
                    catalog.RemoveSection(name);
                }
            }
            catalog.Flush();
        }
        const std::string relative = pick.depth == 1 ? pick.name : pick.parent + "\\" + pick.name;
        // This also clears a save folder inside the deleted category: deleting "Doors" empties
        // both "Doors" and "Doors\Glass".
        FollowFolder(g_LibrarySave.lastLibrarySaveFolder, kLibraryFolderSize, relative, "");
    }
    SelectLibraryCategory(kObjectLibrary, g_Sortavo.left);
    SetFolder(g_Sortavo.right, kRecycleBin);
    return true;
}

bool RenameObjectCategory(HWND owner) {
    Pick pick;
    const int chosen = ChooseCategoryFolder(owner, "Choose a category from below to rename", &pick);
    if (chosen <= 0) {
        return chosen == 0;
    }
    if (pick.reserved) {
        SayInvalidLocation("You cannot rename the 'Symbol2D', 'Symbol3D', or 'RecycleBin' categories. Please Choose "
                           "another location.");
        return true;
    }
    if (pick.depth == 0) {
        SayInvalidLocation("You cannot rename the 'Objects' category. Please Choose another location.");
        return true;
    }
    if (pick.depth < 0) {
        SayNotACategory();
        return true;
    }
    // Cuts off the last part and the backslash before it. The depth checks above guarantee that
    // the path lies below Objects and so has both.
    const std::string parentPath = pick.path.substr(0, pick.path.size() - pick.name.size() - 1);
    if (!AskCategoryName(pick.name, parentPath) || pick.name == g_nameText) {
        return true;
    }
    const std::string name = g_nameText;
    if (!MoveFileA(pick.path.c_str(), (parentPath + "\\" + name).c_str())) {
        ShowMessageBox(owner,
                       "An error was encountered while attempting to rename a the category.  This could be caused "
                       "because the category already exists.",
                       g_Workshop.AppCaption, MB_TASKMODAL | MB_ICONWARNING);
        return true;
    }
    const std::string prefix = pick.depth == 2 ? pick.parent + "\\" : std::string();
    // The folders are rebuilt relative to Objects: renaming "Glass" in "Doors" to "Panes" gives
    // "Doors\Glass" and "Doors\Panes". For a top category the prefix is empty.
    const std::string from = prefix + pick.name, to = prefix + name;
    FollowFolder(g_Sortavo.left, kFolderSize, from, to);
    SetFolder(g_Sortavo.right, to);
    FollowFolder(Folders(Catalog::Objects).current, kFolderSize, from, to);
    FollowFolder(g_LibrarySave.lastLibrarySaveFolder, kLibraryFolderSize, from, to);
    ObjectCatalog catalog;
    if (!catalog.Open()) {
        return true;
    }
    const std::string section = pick.depth == 1 ? kTopSection : SectionOfCategory(catalog, pick.parent);
    if (const int n = FindEntry(catalog, section, pick.name)) {
        // The old catalog name must be read before WriteEntry replaces it, since it is the only
        // way to the section holding the category's subcategories.
        const std::string oldName = catalog.Read(section, NameKey(n, section));
        WriteEntry(catalog, section, n, name, name);
        if (pick.depth == 1) {
            // Only top categories have a subcategory section. Without this step their
            // subcategories would stay listed under the old name, where SectionOfCategory no
            // longer looks.
            CarrySection(catalog, oldName, name);
        }
    }
    catalog.Flush();
    return true;
}

} // namespace workshop
