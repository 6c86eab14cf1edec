// Plant and object search, and locating a design's plant in its library.
#include "content/library_search.h"

#include <windows.h>

#include <cctype>
#include <cstdio>
#include <cstring>

#include "content/library_bar.h"
#include "content/library_catalogs.h"
#include "content/library_panes.h"
#include "content/navigation_menus.h"
#include "content/plant_bar.h"
#include "content/search_progress.h"
#include "content/textures/texture_paths.h"
#include "core/app/app_state.h"
#include "core/app/library_bar_state.h"
#include "core/base/language.h"
#include "core/ids/command_ids.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/plan_object.h"
#include "core/records/path_points.h"
#include "core/settings/design_settings.h"
#include "core/win32/dialog_placement.h"
#include "core/win32/message_box.h"
#include "core/win32/wait_cursor.h"
#include "io/content_paths.h"

namespace {

// Control ids shared by the search dialogs. The type boxes follow one another from id 10, so the
// box of bit n has the id 10 + n: bit 0 is box 10 and bit 11 is box 21.
constexpr int kSearchTextField = 5;
constexpr int kFirstTypeBox = 10;
constexpr int kPlantTypeCount = 12;
// A mask, not a bit index: it is stored as the whole plant types word when the dialog is confirmed
// with no box checked.
constexpr int kTreesBit = 1;
// Size of the buffers for information file values, with the end. A value is cut after 249
// characters, so a word that stands further on is not found.
constexpr int kSearchValueSize = 250;
constexpr int32_t kShrubsACategory = 5000;
constexpr int32_t kShrubsACategoryCount = 342;
constexpr int kPlantsPanel = 4;

const char kNoPlants[] =
    "No plants were found containing this name.  Please try your search again using a more general plant name.";
const char kNoObjects[] =
    "No objects were found containing this name.  Please try your search again using a more general name.";

// Kept for the whole run: the plant dialog opens with these types and replaces them on OK, just
// before the search reads them.
int32_t g_plantTypes = kAllPlantTypes;
// Caches of CountFiles, with -1 for not counted yet. A file added to the library after the first
// count does not change them; they feed the total of the progress window, not the search itself.
int32_t g_customPlantFiles = -1;
int32_t g_objectFiles = -1;

// The groups of the plant library by id (a plant's id is base + index).
struct PlantGroup {
    // The ids of a group run from base to base + count - 1, so {3700, 34} holds 3700 to 3733.
    int32_t base;
    int32_t count;
};
// Some plant types are split over two adjoining groups here, while kSearchGroups joins them: 5000
// + 342 = 5342 starts the second one, and 342 + 340 gives the 682 searched together. A change to a
// count has to be made in both tables.
const PlantGroup kPlantGroups[] = {{3700, 34},  {4000, 35},  {4050, 17},   {5000, 342},   {5342, 340},
                                   {6000, 214}, {7000, 231}, {7231, 230},  {8000, 83},    {9000, 86},
                                   {10000, 56}, {11000, 99}, {12000, 255}, {12255, 250},  {13000, 23}};

// Ids of older designs' plants and the group that holds them today.
struct OlderIds {
    // Unlike PlantGroup, `last` is itself part of the range. The old position carries over: id -
    // first becomes the index in the group at base.
    int32_t first, last, base, count;
};
const OlderIds kOlderIds[] = {{300, 326, 5000, 342},   {400, 425, 6000, 214},   {500, 551, 7000, 231},
                              {3000, 3230, 5000, 342}, {3300, 3371, 6000, 214}, {3400, 3550, 7000, 231},
                              {3600, 3609, 8000, 83},  {3650, 3659, 9000, 86},  {3750, 3759, 10000, 56},
                              {3800, 3809, 11000, 99}, {3850, 3952, 12000, 255}};

void LowerCase(char* text) {
    for (; *text; text++) {
        *text = static_cast<char>(tolower(static_cast<unsigned char>(*text)));
    }
}

// The [Description] value of an information file, lower-cased; false when it is missing.
bool ReadDescription(const char* file, const char* key, char* value) {
    // "Done" is the default handed to the profile call, so getting it back means that the key or
    // the file is absent. `value` must hold kSearchValueSize bytes.
    GetPrivateProfileStringA("Description", key, "Done", value, kSearchValueSize, file);
    if (strcmp(value, "Done") == 0) {
        return false;
    }
    LowerCase(value);
    return true;
}

// The comparison is by exact bytes against a lower-cased value, so `text` must be lower-cased
// before it comes here. An empty `text` is found in any value that is present.
bool DescriptionHolds(const char* file, const char* key, const char* text) {
    char value[kSearchValueSize];
    return ReadDescription(file, key, value) && strstr(value, text);
}

void ShowNoHits(const char* text) {
    ShowMessageBox(nullptr, GetLocalizedString(text), g_App.messageCaption, MB_OK | MB_TASKMODAL | MB_ICONINFORMATION);
}

void ShowBarWhenHidden() {
    HWND bar = LibraryBarWindow();
    if (bar && !IsWindowVisible(bar)) {
        // SW_SHOWNA shows the bar without activating it, so the keyboard focus stays where it was.
        ShowWindow(bar, SW_SHOWNA);
    }
}

// The frame takes no input while a search scans: the messages each progress step lets through
// cannot start a second search, relist the bar or close the program under the running one.
class FrameHeld {
  public:
    // Only a frame that was enabled is disabled, and held_ remembers that. A frame some other code
    // had already disabled is therefore not enabled when this object goes.
    FrameHeld() : frame_(FrameWindow()) {
        held_ = frame_ && IsWindowEnabled(frame_);
        if (held_) {
            EnableWindow(frame_, FALSE);
        }
    }
    ~FrameHeld() {
        if (held_) {
            EnableWindow(frame_, TRUE);
        }
    }
    // A copy would enable the frame at its own end, while the first object still has to hold it.
    FrameHeld(const FrameHeld&) = delete;
    FrameHeld& operator=(const FrameHeld&) = delete;

  private:
    HWND frame_;
    bool held_ = false;
};

// Called before the bar is relisted with other content, since an entry number and a scroll
// position of the old listing mean nothing in the new one.
void ForgetModePosition(int16_t mode) {
    g_App.libraryBar.rememberedEntry[mode] = -1;
    g_App.libraryBar.savedScroll[mode] = 0;
}

// Runs `visit` for every file of the catalog folders of a category that matches one of the
// patterns, as a full path; stops when `visit` returns false.
template <typename Visit>
void ForEachCatalogFile(int16_t category, const char* itemsFolder, const char* const* patterns, int patternCount,
                        Visit visit) {
    const char* root = LibraryRootFolder();
    char** table = CatalogFolderTable(category);
    if (!root || !table) {
        return;
    }
    // The category is switched just for the menu call and put back at once, so a search leaves the
    // user's category alone. The menu itself is not wanted and is destroyed; the loop below reads
    // the folder table that was passed along with it.
    const int16_t saved = g_App.libraryCategory;
    g_App.libraryCategory = category;
    if (HMENU menu = BuildCatalogMenu(CurrentCatalogFolder(category), table)) {
        DestroyMenu(menu);
    }
    g_App.libraryCategory = saved;
    for (int s = 0; s < kCatalogSlots && table[s]; s++) {
        char folder[MAX_PATH];
        // snprintf returns the length it needed, so a result of MAX_PATH or more means a cut path.
        // Root and items folder are the same for all slots, so the whole walk ends, whereas a
        // single folder or pattern that does not fit is just skipped.
        if (snprintf(folder, sizeof folder, "%s%s", root, itemsFolder) >= (int)sizeof folder) {
            return;
        }
        char inside[MAX_PATH];
        if (!JoinLibraryPath(folder, table[s], inside, sizeof inside)) {
            continue;
        }
        // The patterns are run one after the other within a folder, so for objects the *.VXQ files
        // of a folder are visited before its *.QOB files.
        for (int p = 0; p < patternCount; p++) {
            char search[MAX_PATH];
            if (!JoinLibraryPath(inside, patterns[p], search, sizeof search)) {
                continue;
            }
            WIN32_FIND_DATAA found;
            HANDLE find = FindFirstFileA(search, &found);
            if (find == INVALID_HANDLE_VALUE) {
                continue;
            }
            bool going = true;
            do {
                char path[MAX_PATH];
                // The length check guarantees the callers a path whose last three characters
                // SideFile can replace. A path that fails it is passed over and the walk goes on,
                // because `going` stays true.
                if (JoinLibraryPath(inside, found.cFileName, path, sizeof path) && strlen(path) > 4) {
                    going = visit(path, found.cFileName);
                }
            } while (going && FindNextFileA(find, &found));
            // The find handle is closed before the early return, so a visit that stops the walk
            // leaves no handle open.
            FindClose(find);
            if (!going) {
                return;
            }
        }
    }
}

// The file of `path` with its last three characters replaced by `extension`.
std::string SideFile(const char* path, const char* extension) {
    // "Rose.QTX" with "QTI" gives "Rose.QTI". The path needs at least three characters, or the
    // position wraps below zero and replace throws; ForEachCatalogFile passes on longer paths
    // only.
    std::string side(path);
    side.replace(side.size() - 3, 3, extension);
    return side;
}

bool FileExists(const std::string& path) {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

const char* const kObjectPatterns[] = {"*.VXQ", "*.QOB"};
const char* const kCustomPlantPatterns[] = {"*.QTX"};

// What sets the object search apart from the custom-plant search, so that counting and scanning
// share one code path. `objects` also decides which hit list, bar mode and matching rule apply.
struct FileSearch {
    int16_t category;
    const char* itemsFolder;
    const char* const* patterns;
    int patternCount;
    const char* informationExtension;
    bool objects;
};
const FileSearch kObjectSearchKind = {IDM_LIBRARY_OBJECTS, "\\Objects", kObjectPatterns, 2, "QOD", true};
const FileSearch kCustomPlantSearchKind = {IDM_LIBRARY_CUSTOM_PLANTS, "\\Textures\\CustomPlants",
                                           kCustomPlantPatterns, 1, "QTI", false};

int32_t CountFiles(const FileSearch& kind, int32_t* cached) {
    if (*cached != -1) {
        return *cached;
    }
    // Without a library folder the 0 is not cached, so a later call counts properly once a library
    // is there.
    if (!LibraryRootFolder()) {
        return 0;
    }
    WaitCursor wait;
    int32_t count = 0;
    // The same folders and patterns as in ScanFiles, so the total agrees with the one progress
    // step made there per file.
    ForEachCatalogFile(kind.category, kind.itemsFolder, kind.patterns, kind.patternCount,
                       [&count](const char*, const char*) {
                           count++;
                           return true;
                       });
    *cached = count;
    return count;
}

// Whether a found file matches: an object by its name, description, key words or file name; a
// custom plant by its common name, else its botanical name.
bool FileMatches(const FileSearch& kind, const std::string& information, const char* fileName, const char* text) {
    if (!kind.objects) {
        return DescriptionHolds(information.c_str(), "CommonName", text) ||
               DescriptionHolds(information.c_str(), "BotanicalName", text);
    }
    return ObjectFileMatches(information.c_str(), fileName, text);
}

// Scans the folders of a file search for `text`; the hits go to `hits`.
void ScanFiles(const FileSearch& kind, char* text, int32_t total) {
    const bool customPlants = !kind.objects;
    // The progress window is given the text before it is lower-cased below. The lower-casing is
    // done in place, so the caller's stored text stays in lower case after the search.
    SetSearchProgressText(text, false);
    StepSearchProgress(false, total);
    ShowSearchProgress(true);
    LowerCase(text);
    {
        // The inner block ends the hold before the progress window is hidden, so the frame takes
        // input again by then.
        FrameHeld held;
        ForEachCatalogFile(kind.category, kind.itemsFolder, kind.patterns, kind.patternCount,
                       [&](const char* path, const char* fileName) {
                           const std::string information = SideFile(path, kind.informationExtension);
                           // The information file is required: a file without one is counted as a
                           // step but is no hit, not even when an object's own file name holds the
                           // text.
                           if (FileExists(information) && FileMatches(kind, information, fileName, text)) {
                               // A missing preview does not lose the hit; it is added with an
                               // empty preview path.
                               std::string preview = SideFile(path, "QPV");
                               AddFileSearchResult(FileExists(preview) ? preview : std::string(), path, information,
                                                   customPlants);
                               // Checked right after a hit is added, so the list stops at exactly
                               // 500 when it started empty.
                               if ((int)FileSearchHits(customPlants).size() >= kMostSearchHits) {
                                   return false;
                               }
                           }
                           StepSearchProgress(true, 0);
                           return !SearchProgressCancelled();
                       });
    }
    ShowSearchProgress(false);
}

// The plant library's groups as one search reads them, and their plant types.
const std::vector<PlantSearchGroup> kSearchGroups = {
    {5000, 682, 1}, {6000, 214, 5}, {7000, 461, 0}, {8000, 83, 4},  {9000, 86, 3},  {10000, 56, 2},
    {11000, 99, 9}, {12000, 505, 6}, {4050, 17, 7}, {3700, 34, 8},  {4000, 35, 10}, {13000, 23, 11}};

// The search dialogs: the stored text in field 5 and, for the plant library, the plant types.
struct SearchDialog {
    // Lives on the stack of RunSearchDialog while the modal dialog runs, and the dialog reaches it
    // through DWLP_USER. `text` and `types` point to the caller's storage and are written on OK
    // only.
    char* text;
    int size;        // of `text`, with its end
    int32_t* types;  // null: no plant types
    int32_t workingTypes;
};

INT_PTR CALLBACK SearchDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    // Null until WM_INITDIALOG has stored the pointer. Windows sends some messages before that
    // one, which is why the command branches test it.
    auto* search = reinterpret_cast<SearchDialog*>(GetWindowLongPtrA(dialog, DWLP_USER));
    switch (message) {
    case WM_INITDIALOG: {
        search = reinterpret_cast<SearchDialog*>(lParam);
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        CentreOnScreen(dialog);
        SetDlgItemTextA(dialog, kSearchTextField, search->text);
        if (search->types) {
            // The boxes work on a copy, so Cancel leaves the caller's types as they were.
            search->workingTypes = *search->types;
            for (int bit = 0; bit < kPlantTypeCount; bit++) {
                CheckDlgButton(dialog, kFirstTypeBox + bit,
                               (search->workingTypes >> bit) & 1 ? BST_CHECKED : BST_UNCHECKED);
            }
        }
        // The focus is set here, so FALSE is returned; TRUE would let the dialog manager move it
        // to its default control.
        FocusField(dialog, kSearchTextField);
        return FALSE;
    }
    case WM_COMMAND: {
        const int id = LOWORD(wParam);
        if (search && search->types && id >= kFirstTypeBox && id < kFirstTypeBox + kPlantTypeCount) {
            // The bit is flipped along with its box rather than read back from it. Box 13 is bit
            // 3: 0xFFF becomes 0xFF7, and a second click brings 0xFFF back.
            search->workingTypes ^= 1 << (id - kFirstTypeBox);
            return TRUE;
        }
        if (id == IDOK && search) {
            GetDlgItemTextA(dialog, kSearchTextField, search->text, search->size);
            if (search->types) {
                *search->types = search->workingTypes ? search->workingTypes : kTreesBit;
            }
            EndDialog(dialog, 1);
            return TRUE;
        }
        if (id == IDCANCEL) {
            EndDialog(dialog, 0);
            return TRUE;
        }
        return FALSE;
    }
    default: return FALSE;
    }
}

// The default size is 251 bytes, so a `text` passed without a size, such as the entries of
// g_App.librarySearchTexts, must have at least that much room.
bool RunSearchDialog(int templateId, char* text, int32_t* types, int size = kSearchValueSize + 1) {
    SearchDialog search = {text, size, types, 0};
    HMODULE resources = g_App.resourceModule ? g_App.resourceModule : GetModuleHandleA(nullptr);
    // Cancel gives 0 and a dialog that cannot be created gives -1; comparing with 1 treats both as
    // not confirmed.
    return DialogBoxParamA(resources, MAKEINTRESOURCEA(templateId), FrameWindow(), SearchDlgProc,
                           reinterpret_cast<LPARAM>(&search)) == 1;
}

void SwitchFloriskOff() {
    Document* doc = g_App.currentDocument;
    if (doc && doc->settings) {
        doc->settings->FloriskActive = 0;
    }
}

} // namespace

bool ObjectFileMatches(const char* information, const char* fileName, const char* text) {
    // The section is read once rather than once a key: a search reads thousands of these files.
    char section[8192];
    // The section comes back as "key=value" strings, each with its own end, and an empty string
    // after the last. The loop below steps from one to the next by strlen + 1 and stops at the
    // returned length or the empty string.
    const DWORD length = GetPrivateProfileSectionA("Description", section, sizeof section, information);
    for (const char* key : {"ObjectName", "ObjectDescription", "KeyWords"}) {
        const size_t keyLength = strlen(key);
        for (const char* line = section; line < section + length && *line; line += strlen(line) + 1) {
            // The '=' must follow the key directly, so a longer key that merely begins with the
            // same letters is not taken for it.
            if (_strnicmp(line, key, keyLength) != 0 || line[keyLength] != '=') {
                continue;
            }
            // The first entry of the key counts, cut as a value read by its key is.
            char value[kSearchValueSize];
            snprintf(value, sizeof value, "%s", line + keyLength + 1);
            if (strcmp(value, "Done") != 0) {
                LowerCase(value);
                if (strstr(value, text)) {
                    return true;
                }
            }
            // Later entries with the same key are not looked at, even when the first one did not
            // match.
            break;
        }
    }
    // The name is compared with its extension, so the text "qob" matches any *.QOB file that gets
    // this far.
    char name[MAX_PATH];
    snprintf(name, sizeof name, "%s", fileName);
    LowerCase(name);
    return strstr(name, text) != nullptr;
}

bool AskObjectSearchWord(char* word, int size) {
    return word && size > 0 && RunSearchDialog(10912, word, nullptr, size);
}

int32_t PlantSearchTypes() {
    return g_plantTypes;
}

const std::vector<PlantSearchGroup>& PlantSearchGroups() {
    return kSearchGroups;
}

int SearchPlantGroup(int32_t base, int32_t count, char* text) {
    LowerCase(text);
    int added = 0;
    // The limit counts the hits of the whole search, not of this group, because the groups add to
    // one shared list. The return value counts this group's hits alone.
    for (int32_t i = 0; i < count && (int)PlantSearchHits().size() < kMostSearchHits; i++) {
        // The step is made before the plant is read, so when the search is interrupted here plant
        // i is neither read nor added.
        if (StepSearchProgress(true, 0) || SearchProgressCancelled()) {
            break;
        }
        char information[MAX_PATH] = "";
        GetTextureQtiPath(base + i, information, sizeof information);
        if (DescriptionHolds(information, "CommonName", text) || DescriptionHolds(information, "BotanicalName", text)) {
            AddPlantSearchResult(base, i);
            added++;
        }
    }
    return added;
}

void SearchPlantLibrary(char* text, int32_t types) {
    if (!LibraryBarWindow() || !text) {
        return;
    }
    WaitCursor wait;
    FreePlantSearchResults();
    SetSearchProgressText(text, false);
    // The total covers the chosen groups only. With bits 0 and 1 set it is 461 + 682 = 1143 steps.
    int32_t total = 0;
    for (const PlantSearchGroup& group : kSearchGroups) {
        if ((types >> group.typeBit) & 1) {
            total += group.count;
        }
    }
    StepSearchProgress(false, total);
    ShowSearchProgress(true);
    {
        FrameHeld held;
        for (const PlantSearchGroup& group : kSearchGroups) {
            if ((int)PlantSearchHits().size() >= kMostSearchHits || SearchProgressCancelled()) {
                break;
            }
            if ((types >> group.typeBit) & 1) {
                SearchPlantGroup(group.base, group.count, text);
            }
        }
    }
    ShowSearchProgress(false);
    LibraryBarState& bar = g_App.libraryBar;
    if (!PlantSearchHits().empty()) {
        // This group value makes the bar list the hits in place of an id range, so no count is
        // needed. The group must be set and the old position dropped before PopulateIdRangeEntries
        // builds the list.
        bar.plantGroupFirst = kPlantSearchGroup;
        bar.plantGroupCount = 0;
        ForgetModePosition(kBarModePlants);
        PopulateIdRangeEntries();
        ShowBarWhenHidden();
        return;
    }
    ShowNoHits(kNoPlants);
    // `text` is usually the stored search text, so the next dialog opens with an empty field.
    text[0] = '\0';
    // The earlier hits were freed at the start, so a bar that listed them needs another group. A
    // bar showing an ordinary group is left as it is.
    if (bar.plantGroupFirst == kPlantSearchGroup) {
        bar.plantGroupFirst = kShrubsACategory;
        bar.plantGroupCount = kShrubsACategoryCount;
        ForgetModePosition(kBarModePlants);
        PopulateIdRangeEntries();
    }
}

int32_t CountCustomPlantFiles() {
    return CountFiles(kCustomPlantSearchKind, &g_customPlantFiles);
}

int32_t CountObjectLibraryFiles() {
    return CountFiles(kObjectSearchKind, &g_objectFiles);
}

namespace {

// A custom-plant or object search: the hits replace the kind's earlier ones and the bar lists
// them; without a hit, the message, the text cleared and the bar back from its search listing.
// The object search shows the objects' page of the content list either way.
void RunFileSearch(const FileSearch& kind, char* text) {
    // An empty text returns before anything is freed, so an earlier search listing stays intact.
    if (!LibraryRootFolder() || !LibraryBarWindow() || !text || !text[0]) {
        return;
    }
    WaitCursor wait;
    const bool customPlants = !kind.objects;
    FreeFileSearchResults(customPlants);
    // The count is taken before the scan starts. The first search of a kind therefore walks the
    // folders twice, and later ones use the cached number.
    ScanFiles(kind, text, customPlants ? CountCustomPlantFiles() : CountObjectLibraryFiles());
    const std::vector<FileSearchHit>& hits = FileSearchHits(customPlants);
    LibraryBarState& bar = g_App.libraryBar;
    // A reference into the bar state, so the assignments below switch the search listing itself on
    // or off. It has to be changed before relist() runs.
    uint8_t& active = customPlants ? bar.customPlantSearchActive : bar.objectSearchActive;
    const int16_t mode = customPlants ? kBarModeCustomPlants : kBarModeObjects;
    void (*relist)() = customPlants ? PopulatePlantTextureEntries : PopulateObjectEntries;
    if (!hits.empty()) {
        active = 1;
        ForgetModePosition(mode);
        relist();
    } else {
        ShowNoHits(customPlants ? kNoPlants : kNoObjects);
        text[0] = '\0';
        if (active) {
            active = 0;
            ForgetModePosition(mode);
            relist();
        }
    }
    if (kind.objects) {
        SwitchLibraryPanelMode(2);
    }
    if (!hits.empty()) {
        ShowBarWhenHidden();
    }
}

} // namespace

void SearchCustomPlants(char* text) {
    RunFileSearch(kCustomPlantSearchKind, text);
}

void SearchObjectLibrary(char* text) {
    RunFileSearch(kObjectSearchKind, text);
}

void ShowFindPlantDialog() {
    char* text = g_App.librarySearchTexts[kPlantNameSearch];
    if (RunSearchDialog(1091, text, &g_plantTypes)) {
        SearchPlantLibrary(text, g_plantTypes);
    }
}

void ShowFindCustomPlantDialog() {
    char* text = g_App.librarySearchTexts[kCustomPlantSearch];
    if (RunSearchDialog(10911, text, nullptr)) {
        SearchCustomPlants(text);
    }
}

void ShowFindObjectsDialog() {
    char* text = g_App.librarySearchTexts[kObjectSearch];
    if (RunSearchDialog(10912, text, nullptr)) {
        SearchObjectLibrary(text);
    }
}

// The current groups are tried before the older ranges. 7300 lies in the group at 7231 and gives
// index 69; 3305 is an older id and gives base 6000 with index 5. On false the outputs are left
// untouched, so callers set their own defaults.
bool FindPlantGroupOfId(int32_t id, int32_t* base, int32_t* count, int32_t* index) {
    for (const PlantGroup& group : kPlantGroups) {
        if (id >= group.base && id < group.base + group.count) {
            *base = group.base;
            *count = group.count;
            *index = id - group.base;
            return true;
        }
    }
    for (const OlderIds& older : kOlderIds) {
        if (id >= older.first && id <= older.last) {
            *base = older.base;
            *count = older.count;
            *index = id - older.first;
            return true;
        }
    }
    return false;
}

void SearchPlantsForObject(PlanObject* plant, int16_t) {
    if (!g_App.currentDocument || !plant) {
        return;
    }
    SwitchFloriskOff();
    LibraryBarState& bar = g_App.libraryBar;
    // The default for a plant without a first point or with an id that no group holds: the bar
    // then shows this group with index -1, which means no entry and no scrolling.
    bar.plantGroupFirst = kShrubsACategory;
    bar.plantGroupCount = kShrubsACategoryCount;
    const int32_t id = plant->FirstPoint ? plant->FirstPoint->Material : 0;
    int32_t base = 0, count = 0, index = -1;
    if (FindPlantGroupOfId(id, &base, &count, &index)) {
        bar.plantGroupFirst = base;
        bar.plantGroupCount = count;
    }
    if (!LibraryBarWindow()) {
        return;
    }
    g_App.plantRowChoice = 1;
    SwitchLibraryPanelMode(kPlantsPanel);
    // The bar counts its entries from 1 and the index from 0. Index 4 is entry 5, scrolled down by
    // four slots so that it comes first in view; index -1 becomes entry 0.
    bar.rememberedEntry[kBarModePlants] = index + 1;
    bar.selectedEntry = index + 1;
    bar.savedScroll[kBarModePlants] = index > 0 ? index * kEntrySlot : 0;
    PopulateIdRangeEntries();
    SelectPlantBarEntry(nullptr, id);
}

void FindPlantInLibrary(const char* fileName) {
    if (!g_App.currentDocument || !fileName) {
        return;
    }
    SwitchFloriskOff();
    if (!LibraryBarWindow()) {
        return;
    }
    LibraryBarState& bar = g_App.libraryBar;
    // Left at the custom plants afterwards, unlike in ForEachCatalogFile, since the bar is meant
    // to stay on them.
    g_App.libraryCategory = IDM_LIBRARY_CUSTOM_PLANTS;
    snprintf(bar.locatePath, sizeof bar.locatePath, "%s", fileName);
    // Set before any folder is listed: the loop below goes on while it is still set, and a cleared
    // flag after a relisting means that the plant was found.
    bar.locateRequested = 1;
    char** table = CatalogFolderTable(IDM_LIBRARY_CUSTOM_PLANTS);
    char* current = CurrentCatalogFolder(IDM_LIBRARY_CUSTOM_PLANTS);
    if (HMENU menu = BuildCatalogMenu(current, table)) {
        DestroyMenu(menu);
    }
    for (int s = 0; table && s < kCatalogSlots && table[s] && bar.locateRequested; s++) {
        // Making a folder current and relisting is the search itself, so when the loop stops early
        // the folder that holds the plant is already the current one.
        snprintf(current, kCatalogFolderSize, "%s", table[s]);
        PopulatePlantTextureEntries();
    }
    if (bar.locateRequested) {
        // A request left standing would be taken up by a later, unrelated relisting.
        bar.locateRequested = 0;
        ShowMessageBox(nullptr, GetLocalizedString("Plant could not be found."), g_App.messageCaption, MB_OK);
        if (table && table[0]) {
            snprintf(current, kCatalogFolderSize, "%s", table[0]);
        }
    }
    const int32_t entry = bar.rememberedEntry[kBarModeCustomPlants];
    bar.selectedEntry = entry;
    // Entries count from 1, so entry 4 scrolls by three slots; entry 1 or no entry stays at the
    // top.
    bar.savedScroll[kBarModeCustomPlants] = entry > 1 ? (entry - 1) * kEntrySlot : 0;
    g_App.plantRowChoice = 0;
    SwitchLibraryPanelMode(kPlantsPanel);
    SelectPlantBarEntry(fileName, 0);
}
