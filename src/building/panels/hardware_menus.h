// The hardware catalog (HardwareCat.ini in the library folder): the categories of pulls and knobs
// and the folders of their object files, offered as a menu by the cabinet window and the door
// panel, and the menu of one folder's objects with their previews.
#pragma once
#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The catalog's menu: the categories of the "Door" section for context 16, of the "Cabinet"
// section for 211, 213 and 227; a category with sub-categories as a sub-menu. Each item that can
// be chosen carries a heap copy of its folder as item data, and the one equal to `currentFolder`
// is checked. Command ids are unique within the menu. `parentIndex` -1 builds the
// top level. Null for a null folder, without a library folder or a menu. Free with
// FreeHardwareMenu.
HMENU BuildHardwareMenu(const char* currentFolder, int16_t parentIndex, int16_t contextKind);
void FreeHardwareMenu(HMENU menu);
// The folder of a chosen command (null when the item carries none).
const char* HardwareMenuFolder(HMENU menu, int command);
// The cabinet window's folder from the catalog's first cabinet category (its first sub-category's
// folder when it has them). Nothing without a library folder or catalog entry.
void ReadHardwareCatalogEntry();

// Shows the catalog's menu beside the button `id` of `dialog` and copies the chosen folder into
// `folder`; false when nothing with a folder was chosen. The library category is the object
// library while the menu is shown.
bool ChooseHardwareFolder(HWND dialog, int16_t id, int16_t contextKind, char* folder, size_t size);

// The object files (*.QOB) of a folder that have a preview (.QPV), sorted by name, each shown as
// its 40 x 40 preview with the command 4051 + its index, then "No Hardware" (4051 + the count).
// The paths and pictures belong to the caller (the pictures are deleted with DeleteHardwarePictures).
constexpr int kFirstHardwareObjectCommand = 4051;
HMENU BuildHardwareObjectMenu(const std::string& folder, std::vector<std::string>* paths,
                              std::vector<HBITMAP>* pictures);
void DeleteHardwarePictures(std::vector<HBITMAP>* pictures);
