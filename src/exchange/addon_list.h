// The add-on views: the About lists of the installed add-ons and of the product providers, the
// add-on pane beside the library (icon buttons filtered by the current add-on category) and the
// modal launcher (wide entries with picture, name and description). The pane and the launcher are
// rebuilt from the descriptor files and start an add-on with LaunchAddon.
#pragma once
#include <windows.h>

#include <cstdint>
#include <vector>

struct AddonDescriptor;
class AddonDescriptorKeys;
struct CachedAddonDescriptor;

// One row of the About list.
struct AddOnEntry {
    char DisplayName[126];
    char DeveloperName[126];
    char DeveloperURL[510];
    char DisplayDescription[510];
    char Version[48];
    int32_t RefID;
};

// What the pane and the launcher share while they show: the entries of the last rebuilt list, the
// scroll position and range of the last scrolled list, the hovered pane entry, the add-on chosen
// in the launcher (-1 for none), whether the category menu is open and whether the warning about
// add-ons of another version was shown in this run.
struct AddonViewState {
    int32_t entryCount;
    int32_t scrollPosition;
    int32_t scrollRange;
    HWND hoveredEntry;
    int32_t chosenAddonId;
    uint8_t categoryMenuOpen;
    uint8_t unsupportedWarningShown;
};
extern AddonViewState g_AddonViews;

// Layout: pane entries 73 x 65 one every 64 pixels, launcher entries 450 x 70 one every 69.
constexpr int kAddonPaneEntryWidth = 73, kAddonPaneEntryHeight = 65, kAddonPaneRow = 64;
constexpr int kAddonLauncherEntryWidth = 450, kAddonLauncherEntryHeight = 70, kAddonLauncherRow = 69;

// Sorts the rows by ascending RefID; rows of equal RefID keep their order. Nothing for null or 0.
void SortAddOnEntriesByRefId(AddOnEntry* entries, int count);

// Whether the launcher offers a descriptor: the maker's own add-ons (DeveloperID 1000) while they
// accept this program's exchange version, any other add-on when both its versions are 14000 or
// later and it accepts this program's version.
bool LauncherAcceptsAddon(int32_t developerId, int32_t fileVersion, int32_t minFileVersion);

// The number of provider descriptor files (*.QPI) in the program folder's "Providers"; 0 when none.
int HasProviderFiles();

// The modal About lists over the frame: "About Zapkits" and the product providers.
INT_PTR ShowAddOnList();
void ShowProvidersList();

// The pane: rebuilt when the frame lays out its panes, when it is resized and when the category
// changes. Entries own their descriptor and free it when destroyed.
void RebuildAddonPane(HWND pane);
HWND CreateAddonPaneEntry(HWND pane, const char* descriptorPath, int y, int controlId, int32_t fileVersion,
                          int32_t minFileVersion);
// Clears the hovered entry and destroys every entry window of the list with its tooltip.
void DestroyAddonListEntries(HWND list);
// The press on a pane entry: sunk while the button is held over it (polled without dispatching),
// the add-on started when it is released over it.
void PressAddonEntry(const AddonDescriptor* descriptor, HWND entry);

// The launcher "Zapkit Launcher" over the frame while the add-on pane exists (0 otherwise).
INT_PTR ShowAddonLauncher();
void RebuildAddonLauncherList(HWND list);
HWND CreateAddonLauncherEntry(HWND list, const char* descriptorPath, int y, int controlId, int32_t fileVersion,
                              int32_t minFileVersion);
INT_PTR CALLBACK AddonLauncherDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The window procedures of the pane, its entries, the launcher's list and its entries.
LRESULT CALLBACK AddonPaneWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK AddonPaneEntryWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK AddonLauncherListWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK AddonLauncherEntryWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Shared by the pane and the launcher: an entry window of `className` owning the descriptor read
// from the file, with the descriptor's description as its tooltip; null (nothing made) for a
// descriptor that is not valid.
HWND CreateAddonEntryWindow(HWND list, const char* className, const char* descriptorPath,
                            const AddonDescriptorKeys& keys, int y, int width, int height, int controlId,
                            int32_t fileVersion, int32_t minFileVersion);
// The same for a descriptor already read, which the entry takes over (freed when nothing is made).
HWND CreateAddonEntryWindow(HWND list, const char* className, AddonDescriptor* descriptor, int y, int width,
                            int height, int controlId);
// Whether the list shows entries made from exactly these descriptor files, unchanged since.
bool AddonEntriesShow(HWND list, const std::vector<const CachedAddonDescriptor*>& wanted);
// Gives the list one entry of `className` for each of `wanted` (valid cached descriptors), in RefID
// order, and sets the entry count and the scroll range. When the
// list already shows entries made from exactly these descriptor files, unchanged since, its
// windows are kept and only placed again: the pane is rebuilt at every layout of the frame, and
// remaking its windows (with their tooltips) was most of what that cost.
void ShowAddonEntries(HWND list, const char* className, const std::vector<const CachedAddonDescriptor*>& wanted,
                      int row, int width, int height);
// What both lists do alike (creation, rebuild at a resize, scrolling by rows `row` pixels apart);
// true when the message was one of these.
bool HandleAddonListMessage(HWND list, UINT message, WPARAM wParam, int row, void (*rebuild)(HWND));

// Shared by the pane and the launcher list: the vertical scroll of a list whose rows are `row`
// pixels apart (line: a row; page: the client height less a row; thumb tracking), clamped to the
// range, the children scrolled along.
void ScrollAddonList(HWND list, WPARAM request, int row);
// The scroll range of a freshly rebuilt list: 0 to the rows' extent beyond the client height (at
// least 1), at its top.
void SetAddonListScrollRange(HWND list, int row);
// Places the list's entry windows in RefID order, `row` pixels apart; entries of equal RefID keep
// the order they were made in (the folder's), where a search for "the next larger RefID" would leave
// all but one of them where they were made, on top of others. Entries moved are repainted; entries
// already in place are left alone.
void OrderAddonEntriesByRefId(HWND list, int row, int width, int height);
// The warning about descriptors written for another exchange version, at most once in a run,
// whichever list met them first.
void WarnUnsupportedAddonsOnce(int unsupported);
