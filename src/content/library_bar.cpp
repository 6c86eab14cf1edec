// The library bar: its window procedure, scrolling, and the listers that fill it from a folder of
// library files or a range of ids.
#include "content/library_bar.h"

#include <cstdio>
#include <cstring>
#include <optional>

#include "content/custom_components.h"
#include "content/library_catalogs.h"
#include "content/library_entries.h"
#include "content/library_panes.h"
#include "content/palette_bar.h"
#include "content/search_hits.h"
#include "content/search_progress.h"
#include "core/app/app_state.h"
#include "core/app/library_bar_state.h"
#include "core/base/colour_conversions.h"
#include "core/base/language.h"
#include "core/base/memory.h"
#include "core/edits/selection.h"
#include "core/ids/command_ids.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/plan_object.h"
#include "core/records/texture_names.h"
#include "core/settings/design_settings.h"
#include "core/win32/message_box.h"
#include "core/win32/wait_cursor.h"
#include "io/content_paths.h"

namespace {

// Fills the library bar with numbered child windows and keeps them in step with its scroll bar. A
// lister opens a Listing, which hides the bar and starts entry reuse, then creates entries
// numbered from 1, ends the reuse and calls SetRange, which sets the scroll limits and places the
// children. Folder libraries go through ListFolder and a FolderLister record; id ranges and
// ready-made item lists have their own loops. The shared state in g_App.libraryBar holds the mode,
// the scroll position saved for each mode and the selected and remembered entry numbers, which
// later lookups match against the children.
LibraryBarState& Bar() {
    return g_App.libraryBar;
}

bool DesignWithPlanView() {
    const Document* doc = g_App.currentDocument;
    return doc && doc->settings && PlanViewWindow();
}

// Window positions are 16-bit: a long list (from about 352 entries) reaches past them, and
// moving the children with the client area would pile them at the limit. Each entry's place
// follows from its number instead, as the bar's scroll position shows it.
void PlaceEntries(HWND bar, int32_t position) {
    // The slot comes from the bar's current mode, so that mode must have the same entry height as
    // the listing whose children are being placed.
    const int slot = LibraryBarSlot(g_App.libraryBar.mode);
    int children = 0;
    for (HWND child = GetWindow(bar, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        children++;
    }
    // The children are counted first because this call takes the expected number of moves. When it
    // returns null, the loop below moves each child directly.
    HDWP moves = BeginDeferWindowPos(children);
    for (HWND child = GetWindow(bar, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const int number = GetDlgCtrlID(child);
        // With a slot of 100 and position 150, entry 3 lands at -1 + 200 - 150 = 49. The -1
        // matches the y that the listers give a new entry, so at position 0 nothing moves.
        const int32_t y = -1 + slot * (number - 1) - position;
        const int top = y < -32768 ? -32768 : (y > 32767 ? 32767 : y);
        RECT r;
        GetWindowRect(child, &r);
        // Only the top left corner is converted from screen to bar coordinates (one point), which
        // is all the comparison below needs. Right and bottom stay in screen coordinates.
        MapWindowPoints(nullptr, bar, reinterpret_cast<POINT*>(&r), 1);
        if (r.top == top && r.left == -1) {
            continue;
        }
        const UINT flags = SWP_NOZORDER | SWP_NOSIZE | SWP_NOACTIVATE;
        if (moves) {
            moves = DeferWindowPos(moves, child, nullptr, -1, top, 0, 0, flags);
        } else {
            SetWindowPos(child, nullptr, -1, top, 0, 0, flags);
        }
    }
    if (moves) {
        EndDeferWindowPos(moves);
    }
}

// A listing from start to end: the bar is hidden while its entries are made, so none is drawn
// before the listing is complete, and shown again at the end if it was visible.
class Listing {
  public:
    // Visibility is read before the bar is hidden, since the destructor shows the bar again only
    // if it was visible here. The entry count drops to 0 at once, so a listing that stops early
    // leaves no old count behind.
    explicit Listing(HWND bar) : bar_(bar), wasVisible_(IsWindowVisible(bar) != FALSE) {
        if (wasVisible_) {
            SetWindowPos(bar_, nullptr, 0, 0, 0, 0,
                         SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOREDRAW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
        }
        // The class owns its context: a scroll origin left in it would offset every entry.
        if (HDC dc = GetDC(bar_)) {
            SetWindowOrgEx(dc, 0, 0, nullptr);
            ReleaseDC(bar_, dc);
        }
        Bar().entryCount = 0;
        BeginEntryReuse(bar_);
    }
    // Runs on every way out of a lister. Most listers have already ended the reuse by then; for
    // one that has not, such as the emptying branch of PopulateWindowDoorEntries, this is the call
    // that ends it.
    ~Listing() {
        EndEntryReuse();
        if (wasVisible_ && !keepHidden_) {
            SetWindowPos(bar_, nullptr, 0, 0, 0, 0,
                         SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
        }
    }
    // A copy would end the reuse and show the bar a second time from its own destructor.
    Listing(const Listing&) = delete;
    Listing& operator=(const Listing&) = delete;

    // The scroll range of `count` entries `slot` apart, at least `floor`, and the mode's saved
    // position clamped into it (scrolled to when `scroll` is set; else the position is 0).
    void SetRange(int32_t count, int slot, int32_t floor, int16_t mode, bool scroll) {
        LibraryBarState& bar = Bar();
        bar.entryCount = count;
        RECT client = {};
        GetClientRect(bar_, &client);
        // The furthest position that still fills the client area. With 20 entries 100 apart in a
        // client 600 high it is 2000 - 600 - 1 = 1399; with 3 entries it is negative and the floor
        // is used instead.
        int32_t maximum = count * slot - (int32_t)(client.bottom - client.top) - 1;
        if (maximum < 1) {
            maximum = floor;
        }
        bar.scrollMinimum = 0;
        bar.scrollMaximum = maximum;
        // Equal limits make Windows hide the scroll bar, so a floor of 0 hides it for a short list
        // while a floor of 1 leaves it showing. ScrollLibraryBar treats a maximum of 1 as nothing
        // to scroll.
        SetScrollRange(bar_, SB_VERT, 0, maximum, FALSE);
        // This way out leaves savedScroll alone, so the mode finds its old position again the next
        // time it is listed with scrolling.
        if (!scroll) {
            bar.scrollPosition = 0;
            return;
        }
        // Valid modes run from 1 to kBarModeCount; the test keeps any other value from indexing
        // savedScroll. A position saved for a longer list is cut to the new maximum and saved back
        // below.
        int32_t position = mode >= 1 && mode <= kBarModeCount ? bar.savedScroll[mode] : 0;
        position = position < 0 ? 0 : (position > maximum ? maximum : position);
        bar.scrollPosition = position;
        if (mode >= 1 && mode <= kBarModeCount) {
            bar.savedScroll[mode] = position;
        }
        // The entries were created as if the position were 0, so they have to be moved to the
        // restored position before the scroll bar shows it.
        PlaceEntries(bar_, position);
        SetScrollPos(bar_, SB_VERT, position, TRUE);
    }

    // Repaints the background of the bar alone; the entry windows are left out.
    void Invalidate() { RedrawWindow(bar_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_NOCHILDREN); }

    // A listing that found no design leaves the bar empty and hidden.
    void KeepHidden() {
        // The destructor sees this flag and does not show the bar, even if it was visible before
        // the listing. The entry count is still 0 from the constructor.
        keepHidden_ = true;
        EndEntryReuse();
    }

  private:
    HWND bar_;
    bool wasVisible_;
    bool keepHidden_ = false;
};

// What the item path of a folder entry holds.
enum class ItemPath { Full, FolderAndName, AccessoryFolderAndName };

// How one folder lister lists: the table of the bar's folder listings.
struct FolderLister {
    // Selects the saved scroll position and the special cases in ListPattern and ListFolder.
    int16_t mode;
    int16_t category;               // whose current folder is listed; 0 for the user's materials
    // A null pattern is skipped. Entry numbers run on from the first pattern to the second.
    const char* patterns[2];        // file patterns, listed one after the other
    const char* infoExtension;      // null: the listed file is its own information file
    const char* previewExtension;
    int16_t kind;
    ItemPath item;
    bool needsInformation;          // files without an information file are left out
    // 0 lets the scroll bar vanish when all entries fit, 1 keeps it; see SetRange.
    int32_t floor;                  // the least scroll maximum
    bool waitCursor;
    bool createdOnly;               // y, number and count advance only for a made entry
};

// The only folder library here with two patterns: all *.VXQ files come before the *.QOB files. The
// information for Chair.QOB is looked for in Chair.QOD and its picture in Chair.QPV.
const FolderLister kObjects = {kBarModeObjects, IDM_LIBRARY_OBJECTS, {"*.VXQ", "*.QOB"}, "QOD", "QPV",
                               kEntryFileItem, ItemPath::Full, false, 1, true, false};
// Category 0 means there is no current catalog folder, so the files come straight from the items
// folder of the user materials.
const FolderLister kUserMaterials = {kBarModeUserMaterials, 0, {"*.QTI", nullptr}, nullptr, "QPV",
                                     kEntryMaterialFile, ItemPath::Full, false, 1, false, false};
const FolderLister kTemplates = {kBarModeTemplates, IDM_LIBRARY_TEMPLATES, {"*.QTF", nullptr}, "QTD", "QTP",
                                 kEntryFileItem, ItemPath::Full, false, 0, false, false};
const FolderLister kWindows = {kBarModeWindows, IDM_LIBRARY_WINDOW_TEMPLATES, {"*.QTF", nullptr}, "QTI", "QPV",
                               kEntryOpeningTemplate, ItemPath::Full, false, 0, false, false};
const FolderLister kDoors = {kBarModeDoors, IDM_LIBRARY_DOOR_TEMPLATES, {"*.QTF", nullptr}, "QTI", "QPV",
                             kEntryOpeningTemplate, ItemPath::Full, false, 0, false, false};
// Plants without a QTI file are skipped. Since createdOnly is set, a plant for which no entry
// window is made takes up neither a number nor a place, and the list shows no gaps.
const FolderLister kCustomPlants = {kBarModeCustomPlants, IDM_LIBRARY_CUSTOM_PLANTS, {"*.QTX", nullptr}, "QTI", "QPV",
                                    kEntryPlant, ItemPath::Full, true, 0, true, true};
// Entries carry a relative path: with the current folder Oak, the file Plank.QTX gets the item
// path Oak\Plank.QTX.
const FolderLister kCustomMaterials = {kBarModeCustomMaterials, IDM_LIBRARY_CUSTOM_MATERIALS, {"*.QTX", nullptr},
                                       "QTI", "QPV", kEntryMaterialFile, ItemPath::FolderAndName, true, 0, false,
                                       false};
// As for the custom materials but with a fixed prefix, for example Accessories\Rails\Post.QTX.
// TakeSelectedAccessoryItem registers the texture name in this form.
const FolderLister kAccessories = {kBarModeAccessories, IDM_LIBRARY_ACCESSORIES, {"*.QTX", nullptr}, "QTI", "QPV",
                                   kEntryMaterialFile, ItemPath::AccessoryFolderAndName, false, 0, false, false};
const FolderLister kSymbols = {kBarModeSymbols, IDM_LIBRARY_SYMBOLS, {"*.QSY", nullptr}, "QTI", "QPV", kEntryFileItem,
                               ItemPath::Full, false, 0, false, false};
const FolderLister kTrims = {kBarModeTrims, IDM_LIBRARY_TRIMS, {"*.QTF", nullptr}, "QTI", "QPV", kEntryTrim,
                             ItemPath::FolderAndName, false, 1, false, false};
// The lighting effects lie in the installation folder; an effect is its own information file.
const FolderLister kLightingEffects = {kBarModeLightingEffects, IDM_LIBRARY_LIGHTING_EFFECTS, {"*.QTI", nullptr},
                                       "QTI", "QPV", kEntryLightingEffect, ItemPath::Full, false, 0, false, false};

// Where a library's folders lie: the installation folder for the lighting effects, else the
// library root. Null while it is unknown.
const char* RootOfLister(const FolderLister& lister) {
    // Category 0 has no catalog record to look up and falls through to the library root.
    const LibraryCategoryInfo* info = lister.category ? FindLibraryCategory(lister.category) : nullptr;
    if (info && info->underInstallation) {
        // An empty program folder counts as unknown, just like a null one.
        return g_App.programFolder && g_App.programFolder[0] ? g_App.programFolder : nullptr;
    }
    return LibraryRootFolder();
}

// The folder a lister lists: the library's items folder and the category's current folder, the
// latter only while it stays inside the library. False when there is none.
bool ListedFolder(const FolderLister& lister, char* out, size_t size) {
    // The root must not be null here, as it is formatted into the path below; ListFolder checks it
    // before calling.
    const char* root = RootOfLister(lister);
    const int16_t category = lister.category ? lister.category : (int16_t)IDM_LIBRARY_USER_MATERIALS;
    const LibraryCategoryInfo* info = FindLibraryCategory(category);
    char items[MAX_PATH];
    // Root and items folder are joined without a separator, so the backslash has to come from one
    // of the two strings. A path that does not fit in MAX_PATH is refused rather than listed cut
    // short.
    const int n = snprintf(items, sizeof items, "%s%s", root, info->itemsFolder);
    if (n < 0 || (size_t)n >= sizeof items) {
        return false;
    }
    // A library whose catalog never named a folder lists its own folder.
    const char* current = lister.category ? CurrentCatalogFolder(category) : "";
    if (!current[0]) {
        snprintf(out, size, "%s", items);
        return true;
    }
    return JoinLibraryPath(items, current, out, size);
}

// The path with its last three characters replaced by the extension, when such a file exists.
bool SideFile(const char* path, const char* extension, char* out, size_t size) {
    const size_t length = strlen(path);
    // Both the old and the new extension must be exactly three characters, since only the last
    // three are overwritten: C:\Lib\Chair.QOB with QPV becomes C:\Lib\Chair.QPV. On false the
    // output may be unset or name a file that does not exist, so callers must test the result
    // before using it.
    if (!extension || length <= 4 || length >= size) {
        return false;
    }
    memcpy(out, path, length + 1);
    memcpy(out + length - 3, extension, 3);
    return GetFileAttributesA(out) != INVALID_FILE_ATTRIBUTES;
}

// Plants listed while the Florisk selection filters them report their progress; ESC ends the
// listing.
struct FilterProgress {
    bool shown;
    // When the filter is not applied, no window is shown and Step never asks to stop, so callers
    // can create one unconditionally. The total is the number of steps handed to the progress
    // display.
    FilterProgress(bool applied, int32_t total) : shown(applied) {
        if (shown) {
            SetSearchProgressText(GetLocalizedString("Filtering Plants"), true);
            StepSearchProgress(false, total);
            ShowSearchProgress(true);
        }
    }
    ~FilterProgress() { ShowSearchProgress(false); }
    // Advances one step; true when the listing must stop.
    bool Step() {
        if (!shown) {
            return false;
        }
        StepSearchProgress(true, 0);
        return SearchProgressCancelled();
    }
    FilterProgress(const FilterProgress&) = delete;
    FilterProgress& operator=(const FilterProgress&) = delete;
};

bool FloriskApplied() {
    const Document* doc = g_App.currentDocument;
    return doc && doc->settings && doc->settings->FloriskActive;
}

// Lists every file of one pattern of the folder; false when the listing must stop.
bool ListPattern(const FolderLister& lister, HWND barWindow, const char* folder, const char* pattern,
                 FilterProgress* progress, int32_t* count) {
    char search[MAX_PATH];
    // A folder that cannot be joined, like a pattern without matches, returns true: false is kept
    // for the entry limit and for ESC, and makes ListFolder skip the remaining pattern.
    if (!JoinLibraryPath(folder, pattern, search, sizeof search)) {
        return true;
    }
    WIN32_FIND_DATAA found;
    HANDLE find = FindFirstFileA(search, &found);
    if (find == INVALID_HANDLE_VALUE) {
        return true;
    }
    LibraryBarState& bar = Bar();
    const char* currentFolder = lister.category ? CurrentCatalogFolder(lister.category) : "";
    bool going = true;
    do {
        if (!found.cFileName[0] || (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
            // Inside do-while, continue goes to the loop condition, so FindNextFileA still moves
            // on to the next file.
            continue;
        }
        if (*count >= kMostBarEntries) {
            going = false;
            break;
        }
        char path[MAX_PATH], info[MAX_PATH], preview[MAX_PATH];
        if (!JoinLibraryPath(folder, found.cFileName, path, sizeof path)) {
            continue;
        }
        // Without an information extension hasInfo is true although info is never filled. Such a
        // lister must therefore use the user materials mode, whose branch below does not read
        // info.
        const bool hasInfo = lister.infoExtension ? SideFile(path, lister.infoExtension, info, sizeof info) : true;
        const bool hasPreview = SideFile(path, lister.previewExtension, preview, sizeof preview);
        if (lister.needsInformation && !hasInfo) {
            continue;
        }
        // Position and number both follow from the running count: the first file gets y = -1 and
        // number 1, the second y = kEntrySlot - 1 and number 2. PlaceEntries later works out the
        // same places from the number alone.
        const int32_t y = -1 + kEntrySlot * *count;
        const int16_t number = (int16_t)(*count + 1);
        HWND entry = nullptr;
        if (lister.mode == kBarModeUserMaterials) {
            entry = CreateCustomMaterialEntry(barWindow, hasPreview ? preview : nullptr, path, y, number, lister.kind);
        } else {
            char item[MAX_PATH];
            const char* itemPath = path;
            if (lister.item != ItemPath::Full) {
                snprintf(item, sizeof item, "%s%s\\%s", lister.item == ItemPath::AccessoryFolderAndName ? "Accessories\\" : "",
                         currentFolder, found.cFileName);
                itemPath = item;
            }
            entry = CreateLibraryEntry(barWindow, hasPreview ? preview : nullptr, itemPath, hasInfo ? info : nullptr, y,
                                       number, lister.kind);
        }
        // For most listers a failed entry still uses up its number; custom plants close the gap.
        if (entry || !lister.createdOnly) {
            (*count)++;
        }
        // A one-time request to find a certain plant, cleared once it is met. The count has
        // already moved past a made entry and so equals that entry's number. The full paths must
        // match exactly, including case.
        if (lister.mode == kBarModeCustomPlants && bar.locateRequested && strcmp(path, bar.locatePath) == 0) {
            bar.locateRequested = 0;
            bar.rememberedEntry[kBarModeCustomPlants] = *count;
        }
        if (progress && progress->Step()) {
            going = false;
            break;
        }
    } while (FindNextFileA(find, &found));
    FindClose(find);
    return going;
}

// Returns the number of entries, or -1 when nothing could be listed because the root, the bar
// window, the design or the plan view is missing. A folder that cannot be worked out is not such a
// case: it gives an empty listing and 0.
int32_t ListFolder(const FolderLister& lister) {
    char folder[MAX_PATH];
    // Must come before ListedFolder, which needs a root that is not null.
    if (!RootOfLister(lister)) {
        return -1;
    }
    const bool hasFolder = ListedFolder(lister, folder, sizeof folder);
    HWND barWindow = LibraryBarWindow();
    if (!barWindow) {
        return -1;
    }
    Listing listing(barWindow);
    if (!DesignWithPlanView()) {
        listing.KeepHidden();
        return -1;
    }
    int32_t count = 0;
    const LibraryBarState& bar = Bar();
    // Only these two modes have a file search; for any other mode the search flags are ignored.
    const bool objectHits = lister.mode == kBarModeObjects && bar.objectSearchActive;
    const bool plantHits = lister.mode == kBarModeCustomPlants && bar.customPlantSearchActive;
    if (objectHits || plantHits) {
        // A search is active: its hits stand in place of the folder.
        for (const FileSearchHit& hit : FileSearchHits(plantHits)) {
            if (count >= kMostBarEntries) {
                break;
            }
            const HWND entry = CreateLibraryEntry(barWindow, hit.preview.empty() ? nullptr : hit.preview.c_str(),
                                                  hit.file.c_str(), hit.information.c_str(), -1 + kEntrySlot * count,
                                                  (int16_t)(count + 1), lister.kind);
            if (entry || !lister.createdOnly) {
                count++;
            }
        }
        EndEntryReuse();
        listing.SetRange(count, kEntrySlot, lister.floor, lister.mode, true);
        listing.Invalidate();
        return count;
    }
    {
        // The wait cursor and the progress window live only in this block, so both are gone before
        // the range is set and the bar is shown again.
        std::optional<WaitCursor> wait;
        if (lister.waitCursor) {
            wait.emplace();
        }
        const bool filtering = lister.mode == kBarModeCustomPlants && FloriskApplied();
        // The files are met one at a time and their number is not known beforehand, so the
        // progress runs against a fixed total of 250.
        FilterProgress progress(filtering, 250);
        for (const char* pattern : lister.patterns) {
            if (pattern && hasFolder &&
                !ListPattern(lister, barWindow, folder, pattern, filtering ? &progress : nullptr, &count)) {
                break;
            }
        }
    }
    // Ends the reuse before SetRange, which goes through the children the bar has at that moment
    // and places them by number.
    EndEntryReuse();
    listing.SetRange(count, kEntrySlot, lister.floor, lister.mode, true);
    if (lister.mode == kBarModeLightingEffects) {
        // The effect remembered from an earlier, longer folder stays inside this one.
        LibraryBarState& state = Bar();
        // If entry 12 was remembered and the folder now lists 5, entry 5 becomes the selected one.
        // An empty folder gives 0, which SelectedLibraryEntry takes as no selection.
        int32_t& remembered = state.rememberedEntry[kBarModeLightingEffects];
        if (remembered > count) {
            remembered = count;
        }
        state.selectedEntry = remembered;
    }
    listing.Invalidate();
    return count;
}

// The ids of a numbered library in the current mode; false for a mode without ids.
struct IdRange {
    int32_t first;
    int32_t count;
    int16_t kind;
};

// The colours always come in groups of 12; the other modes take their count from the bar's state.
// On false the range is left untouched, so the caller has to initialise it.
bool IdRangeOfMode(int16_t mode, IdRange* range) {
    const LibraryBarState& bar = Bar();
    switch (mode) {
    case kBarModeColours: *range = {bar.colourGroupFirst, 12, kEntryColourSwatch}; return true;
    case kBarModeLibraryMaterials: *range = {bar.textureGroupFirst, bar.textureGroupCount, kEntryLibraryTexture}; return true;
    case kBarModePlants: *range = {bar.plantGroupFirst, bar.plantGroupCount, kEntryPlant}; return true;
    case kBarModeTrimTextures: *range = {bar.trimKindFirst, bar.trimKindCount, kEntryTrimTexture}; return true;
    case kBarModeColourRamp: *range = {bar.rampFirst, bar.rampCount, kEntryColourSwatch}; return true;
    default: return false;
    }
}

// The scroll maximum depends on the client height, so a new size calls for a new listing. Modes
// without a case here, such as the plants, keep their entries and their range.
void RelistOnResize(int16_t mode) {
    switch (mode) {
    case kBarModeObjects: PopulateObjectEntries(); break;
    case kBarModeTemplates: PopulateTemplateEntries(); break;
    case kBarModeUserMaterials: PopulateMaterialEntries(); break;
    case kBarModeCustomMaterials: PopulateCustomMaterialEntries(); break;
    case kBarModeSymbols: PopulateSymbolEntries(); break;
    case kBarModeWindows:
    // Both modes share one call, which chooses between windows and doors by the current library
    // category, not by this mode.
    case kBarModeDoors: PopulateWindowDoorEntries(); break;
    case kBarModeTrims: PopulateTrimEntries(); break;
    case kBarModeAccessories: PopulateAccessoryEntries(); break;
    case kBarModePaints: ListPaintCategory(); break;
    case kBarModeLightingEffects: FillMaterialLibraryPane(); break;
    default:
        if (mode >= kBarModeFirstComponents && mode <= kBarModeLastComponents) {
            FillComponentContentList();
        }
        break;
    }
}

void ForgetHoverTexts() {
    g_App.entryHoverText[0] = '\0';
    g_App.paneHoverText[0] = '\0';
}

// Gives the text to every selected object on all layers of the current design. Empty text is
// ignored, so a name or description cannot be cleared this way.
void SetSelectedObjectsText(const char* text, bool name) {
    Document* doc = g_App.currentDocument;
    if (!doc || !text || !text[0]) {
        return;
    }
    for (Layer* layer = doc->firstLayer; layer; layer = layer->Next) {
        for (PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
            if (!IsObjectSelected(obj)) {
                continue;
            }
            char*& field = name ? obj->Text1 : obj->Text2;
            // Each object gets a copy of its own, because the field is freed separately for each
            // object. The copy is made before the old text is freed, so when copying fails the
            // object keeps what it had.
            if (char* copy = CopyText(text, "ObjectText")) {
                FreeRecord(field);
                field = copy;
            }
        }
    }
}

} // namespace

// The listers, PlaceEntries and ScrollLibraryBar all take the entry height from here or from the
// same constants; a mode moved to the other height must change in all of them together.
int LibraryBarSlot(int16_t mode) {
    return mode == kBarModeColours || mode == kBarModeColourRamp || mode == kBarModePaints ? kSmallEntrySlot
                                                                                           : kEntrySlot;
}

void ScrollLibraryBar(HWND bar, int request, int32_t thumb) {
    if (!bar) {
        return;
    }
    int minimum = 0, maximum = 0;
    GetScrollRange(bar, SB_VERT, &minimum, &maximum);
    // Covers the floors of 0 and 1 that SetRange uses when all entries fit.
    if (maximum <= 1) {
        return;
    }
    LibraryBarState& state = Bar();
    RECT client = {};
    GetClientRect(bar, &client);
    const int32_t step = LibraryBarSlot(state.mode);
    // A page is one entry less than the visible height, so one entry stays in view as a landmark:
    // a client 600 high with entries 100 apart moves by 500.
    const int32_t page = (int32_t)(client.bottom - client.top) - step;
    const int32_t old = state.scrollPosition;
    int32_t position = old;
    switch (request) {
    case SB_LINEUP: if (old > minimum) position = old - step; break;
    case SB_LINEDOWN: if (old < maximum) position = old + step; break;
    case SB_PAGEUP: if (old > minimum) position = old - page; break;
    case SB_PAGEDOWN: if (old < maximum) position = old + page; break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: position = thumb; break;
    default: break;
    }
    // Steps may overshoot either end: from 30, a line up of 100 gives -70 and is brought back to
    // 0.
    position = position < minimum ? minimum : (position > maximum ? maximum : position);
    if (position != old) {
        SetScrollPos(bar, SB_VERT, position, TRUE);
        // Shifts only the painted surface of the bar, since SW_SCROLLCHILDREN is not passed; the
        // entry windows are moved by PlaceEntries. The shift is old minus new, so scrolling down
        // moves the picture up.
        ScrollWindowEx(bar, 0, old - position, nullptr, nullptr, nullptr, nullptr, SW_INVALIDATE | SW_ERASE);
        PlaceEntries(bar, position);
        UpdateWindow(bar);
    }
    // Stored even when nothing moved, so that the bar's position and the one saved for the mode
    // stay equal.
    state.scrollPosition = position;
    if (state.mode >= 1 && state.mode <= kBarModeCount) {
        state.savedScroll[state.mode] = position;
    }
}

LRESULT CALLBACK SymbarWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!window) {
        return 0;
    }
    switch (message) {
    case WM_CREATE:
        ForgetHoverTexts();
        return 0;
    case WM_SIZE:
        RelistOnResize(Bar().mode);
        return 0;
    case WM_VSCROLL: {
        // The thumb's 16-bit position of the message would wrap past 65535 in a long list.
        SCROLLINFO info = {};
        info.cbSize = sizeof info;
        info.fMask = SIF_TRACKPOS;
        int32_t thumb = HIWORD(wParam);
        // Position 70000 would arrive in the message as 4464. Only tracking takes the 32-bit
        // value; the final SB_THUMBPOSITION keeps the one from the message, and other requests
        // ignore the thumb.
        if (GetScrollInfo(window, SB_VERT, &info)) {
            thumb = LOWORD(wParam) == SB_THUMBTRACK ? info.nTrackPos : thumb;
        }
        ScrollLibraryBar(window, LOWORD(wParam), thumb);
        break;
    }
    case WM_MOUSEMOVE:
        // The bar gets this message only where no entry window lies under the pointer, so no entry
        // counts as hovered any more.
        ClearToolHover();
        Bar().lastHoveredEntry = -1;
        // The test keeps the help from being set again on every mouse move.
        if (g_App.currentMenuHelpId != -1) {
            ShowMenuHelp(-1);
        }
        break;
    case WM_NCMOUSEMOVE:
        ClearToolHover();
        break;
    case WM_KEYDOWN:
        HandleKeyDown(wParam, lParam);
        break;
    default:
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

COLORREF GetColorRampColor(int32_t n) {
    const Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings) {
        return RGB(0, 0, 0);
    }
    // The model keeps the ramp position (0 to 240 in steps of 10) in the word before the Florisk
    // filters.
    return ColorRampColorAt(doc->settings->EyeDropperState, n);
}

// A ramp of one hue. Entries 1 to 25 raise the saturation at full value, and later ones lower the
// value at full saturation: n = 10 gives saturation 25700, n = 30 gives value 65535 - 12850 =
// 52685. From n = 51 on the value would be negative and is cut to 0, which is black.
COLORREF ColorRampColorAt(int32_t position, int32_t n) {
    HSV16 hsv;
    // The factor 257 stretches 0 to 255 over 0 to 65535 exactly (255 * 257 = 65535); the division
    // below goes back to bytes. The highest position, 240, gives hue 61680.
    hsv.hue = (uint16_t)(position * 257);
    int32_t saturation = 65535, value = 65535;
    if (n >= 1 && n <= 25) {
        saturation = n * 10 * 257;
    } else {
        value = 65535 - (n - 25) * 10 * 257;
    }
    hsv.saturation = (uint16_t)(saturation < 0 ? 0 : (saturation > 65535 ? 65535 : saturation));
    hsv.value = (uint16_t)(value < 0 ? 0 : (value > 65535 ? 65535 : value));
    RGB16 rgb = {};
    HsvToRgb(&hsv, &rgb);
    return RGB(rgb.Red / 257, rgb.Green / 257, rgb.Blue / 257);
}

void SetSelectedObjectsName(const char* text) {
    SetSelectedObjectsText(text, true);
}

void SetSelectedObjectsGreenDescription(const char* text) {
    SetSelectedObjectsText(text, false);
}

const LibraryEntry* SelectedLibraryEntry() {
    HWND bar = LibraryBarWindow();
    // Entry numbers start at 1, so 0 or less means that nothing is selected.
    const int32_t selected = Bar().selectedEntry;
    if (!bar || selected < 1) {
        return nullptr;
    }
    // The search goes by number and not by the order of the child windows, and gives null when no
    // child has that number.
    for (HWND child = GetWindow(bar, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const LibraryEntry* entry = GetLibraryEntry(child);
        if (entry && entry->number == selected) {
            return entry;
        }
    }
    return nullptr;
}

namespace {

// While this is null, GetSelectedPreviewFile asks the bar itself.
PreviewFileSource g_previewFileSource = nullptr;

bool PreviewFileOfBar(char* path, size_t size) {
    LibraryBarState& bar = Bar();
    // Doors and windows start from their first entry when none was remembered, so the message
    // below cannot come up for these two modes. A component mode without a remembered entry does
    // bring it up.
    for (int16_t mode : {kBarModeDoors, kBarModeWindows}) {
        if (bar.rememberedEntry[mode] < 1) {
            bar.rememberedEntry[mode] = 1;
        }
    }
    const bool component = bar.mode == kBarModeDoors || bar.mode == kBarModeWindows ||
                           (bar.mode >= kBarModeFirstComponents && bar.mode <= kBarModeLastComponents);
    const int32_t chosen = component ? bar.rememberedEntry[bar.mode] : 0;
    if (chosen < 1) {
        ShowMessageBox(nullptr,
                       GetLocalizedString("A selection needs to be made from the preview list before using this option."),
                       g_App.messageCaption, MB_OK | MB_ICONWARNING | MB_TASKMODAL);
        return false;
    }
    HWND window = LibraryBarWindow();
    for (HWND child = window ? GetWindow(window, GW_CHILD) : nullptr; child; child = GetWindow(child, GW_HWNDNEXT)) {
        const LibraryEntry* entry = GetLibraryEntry(child);
        if (!entry || entry->number != chosen || !entry->itemPath) {
            continue;
        }
        const int n = snprintf(path, size, "%s", entry->itemPath);
        // A path too long for the buffer counts as a failure, although its beginning has been
        // written.
        return n >= 0 && (size_t)n < size;
    }
    // The remembered number no longer matches an entry with an item path; this ends without a
    // message.
    return false;
}

} // namespace

// Returns the source used so far, so a caller can put it back afterwards. Null restores the lookup
// in the bar.
PreviewFileSource SetPreviewFileSource(PreviewFileSource source) {
    PreviewFileSource previous = g_previewFileSource;
    g_previewFileSource = source;
    return previous;
}

bool GetSelectedPreviewFile(char* path, size_t size) {
    if (!path || size == 0) {
        return false;
    }
    // Emptied first, so a lookup that fails before writing leaves an empty string and not the
    // caller's old text.
    path[0] = '\0';
    return g_previewFileSource ? g_previewFileSource(path, size) : PreviewFileOfBar(path, size);
}

int32_t TakeSelectedAccessoryItem(char* name, size_t size) {
    if (name && size > 0) {
        // Set before any check, so every early return leaves this text in the name. It is also the
        // default when the information file has no Name entry.
        snprintf(name, size, "Done");
    }
    const LibraryEntry* entry = Bar().mode == kBarModeAccessories ? SelectedLibraryEntry() : nullptr;
    if (!entry || !entry->itemPath || !g_App.currentDocument) {
        return 0;
    }
    if (entry->infoPath && name && size > 0) {
        // The size includes the closing zero, so at most 250 characters of the name are read.
        GetPrivateProfileStringA("Description", "Name", "Done", name, (DWORD)(size < 251 ? size : 251), entry->infoPath);
    }
    return RegisterTextureName(entry->itemPath);
}

void PopulateObjectEntries() {
    ListFolder(kObjects);
}

void PopulateMaterialEntries() {
    ListFolder(kUserMaterials);
}

void PopulateTemplateEntries() {
    ListFolder(kTemplates);
}

void PopulateWindowDoorEntries() {
    const int16_t category = g_App.libraryCategory;
    if (category == IDM_LIBRARY_WINDOW_TEMPLATES) {
        ListFolder(kWindows);
        return;
    }
    if (category == IDM_LIBRARY_DOOR_TEMPLATES) {
        ListFolder(kDoors);
        return;
    }
    // Another library: the bar is emptied and keeps its position.
    HWND barWindow = LibraryBarWindow();
    if (!LibraryRootFolder() || !barWindow) {
        return;
    }
    Listing listing(barWindow);
    if (!DesignWithPlanView()) {
        listing.KeepHidden();
        return;
    }
    // Mode 0 with scrolling off empties the range without touching any saved position.
    listing.SetRange(0, kEntrySlot, 0, 0, false);
    listing.Invalidate();
}

void PopulatePlantTextureEntries() {
    ListFolder(kCustomPlants);
}

void PopulateCustomMaterialEntries() {
    ListFolder(kCustomMaterials);
}

void PopulateAccessoryEntries() {
    ListFolder(kAccessories);
}

void FillMaterialLibraryPane() {
    ListFolder(kLightingEffects);
}

int32_t ListComponentFolder(int16_t mode, int16_t category) {
    // Built for each call because mode and category come from the caller; all component libraries
    // share the remaining settings.
    const FolderLister lister = {mode, category, {"*.QOB", nullptr}, "QOD", "QPV", kEntryComponent, ItemPath::Full,
                                 false, 0, false, false};
    return ListFolder(lister);
}

// Entry number n always stands for items[n - 1], because the count advances even when no entry
// window was made.
void ListLibraryItems(int16_t mode, int16_t kind, const std::vector<LibraryListItem>& items) {
    HWND barWindow = LibraryBarWindow();
    if (!barWindow) {
        return;
    }
    Listing listing(barWindow);
    if (!DesignWithPlanView()) {
        listing.KeepHidden();
        return;
    }
    const int slot = LibraryBarSlot(mode);
    int32_t count = 0;
    for (const LibraryListItem& item : items) {
        if (count >= kMostBarEntries) {
            break;
        }
        // Turns an empty string into null. The pointer leads into the item's own string, so it
        // stays valid for the call below. The caption goes in the place where ListPattern passes
        // the preview file.
        auto text = [](const std::string& value) { return value.empty() ? nullptr : value.c_str(); };
        HWND entry = CreateLibraryEntry(barWindow, text(item.caption), text(item.itemPath), text(item.infoPath),
                                        -1 + slot * count, (int16_t)(count + 1), kind);
        if (LibraryEntry* record = GetLibraryEntry(entry)) {
            record->red = item.red;
            record->green = item.green;
            record->blue = item.blue;
            record->libraryId = item.libraryId;
        }
        SetLibraryEntryTip(barWindow, entry, item.tip.c_str());
        count++;
    }
    EndEntryReuse();
    listing.SetRange(count, slot, 0, mode, true);
    listing.Invalidate();
}

void PopulateSymbolEntries() {
    ListFolder(kSymbols);
}

void PopulateTrimEntries() {
    // Without a design the bar is left as it is.
    if (!g_App.currentDocument) {
        return;
    }
    ListFolder(kTrims);
    if (HWND barWindow = LibraryBarWindow()) {
        // Raises the bar above its sibling windows without activating it, whether or not
        // ListFolder found anything to list.
        SetWindowPos(barWindow, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
}

void PopulateIdRangeEntries() {
    HWND barWindow = LibraryBarWindow();
    const Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings || !barWindow) {
        return;
    }
    const int16_t mode = Bar().mode;
    IdRange range = {};
    const bool listed = IdRangeOfMode(mode, &range);
    // The bar is not invalidated: the new entries paint themselves.
    Listing listing(barWindow);
    const int slot = LibraryBarSlot(mode);
    int32_t count = 0;
    if (listed && mode == kBarModePlants) {
        WaitCursor wait;
        // This first id is a marker for search results, not the start of a real range; the ids
        // come from the hits themselves.
        if (range.first == kPlantSearchGroup) {
            // The plant search's hits, in the order they were found.
            for (const PlantSearchHit& hit : PlantSearchHits()) {
                if (count >= kMostBarEntries) {
                    break;
                }
                if (CreateIdEntry(barWindow, hit.groupBase + hit.index, -1 + slot * count, (int16_t)(count + 1),
                                  range.kind)) {
                    count++;
                }
            }
        } else {
            FilterProgress progress(FloriskApplied(), range.count);
            for (int32_t i = 0; i < range.count && count < kMostBarEntries; i++) {
                // The number follows the entries made, not the ids tried: with first id 500 and no
                // entry made for 502, id 503 becomes number 3.
                if (CreateIdEntry(barWindow, range.first + i, -1 + slot * count, (int16_t)(count + 1), range.kind)) {
                    count++;
                }
                if (progress.Step()) {
                    break;
                }
            }
        }
    } else if (listed) {
        // Here the count advances with every id, so an entry's id is always the first id plus its
        // number minus 1.
        for (int32_t i = 0; i < range.count && count < kMostBarEntries; i++, count++) {
            CreateIdEntry(barWindow, range.first + i, -1 + slot * count, (int16_t)(count + 1), range.kind);
        }
    }
    EndEntryReuse();
    // A mode without ids ends as an empty bar at position 0, and its saved position is kept.
    listing.SetRange(count, slot, 1, mode, listed);
}
