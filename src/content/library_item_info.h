// The information dialog of one library item: its name and description, and for material and
// accessory pictures their repeat size and whether their black is transparent. It works on the
// information file named by LibraryItemInfoPath() for the current library category.
#pragma once
#include <windows.h>

#include <cstdint>

struct DesignSettings;

constexpr int kItemInfoPathSize = 512;
constexpr int kItemInfoTextSize = 251;     // 250 characters and the terminator

// The information file the dialog reads and writes; the callers set it before they open it.
char* LibraryItemInfoPath();
// Set whenever the dialog was confirmed; the organizer and the entry windows clear it once they
// have rebuilt what shows the item.
bool& TextureInfoChanged();
// The item last described or chosen for its information: "<category>\<item>".
char* CurrentLibraryItemName();

// What a library kind keeps in its information file, with the dialog's caption and labels.
// Null keys: the kind keeps no name (or description) there.
struct ItemInfoKind {
    const char* nameKey;
    const char* descriptionKey;
    const char* caption;
    const char* nameLabel;
    const char* descriptionLabel;
    bool picture;                 // materials and accessories: size and transparency too
};
// Null for a category whose items the dialog does not describe (the plants, and any id that is
// no library).
const ItemInfoKind* FindItemInfoKind(int16_t category);

// Runs the dialog over LibraryItemInfoPath() with `owner` as owner: 1 after OK, 0 after Cancel,
// and 0 without a dialog while either argument is null.
int16_t RunLibraryItemInfo(HWND owner, DesignSettings* settings);
INT_PTR CALLBACK LibraryItemInfoDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
