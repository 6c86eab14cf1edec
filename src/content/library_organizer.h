// The library organizer: moves and deletes the items of a catalog library between its folders.
#pragma once
#include <windows.h>

#include <cstdint>

struct DesignSettings;

// Runs the organizer over the current library category (the objects' while the category is not
// one it organizes) when `show` is not null; the category is the same afterwards. 1 after Close,
// 0 after Cancel or when nothing was shown.
int16_t OpenLibraryOrganizer(DesignSettings* show);
INT_PTR CALLBACK LibraryOrganizerDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The chooser's text of an organized library, and the library a chooser text names (the objects
// for a text it does not know; letter case aside).
const char* OrganizerLibraryText(int16_t category);
int16_t OrganizerLibraryOfText(const char* text);

// Moves the items selected in list 50 or 51 (`fromList`) to the other list's category with all
// their files; an item one of whose files is taken there stays whole where it was.
void MoveOrganizerItems(HWND dialog, int fromList, int toList);
// Lists the items of `folder` (a full path) in list 50 or 51.
void FillOrganizerList(HWND dialog, int list, const char* folder);
