// The object library organizer ("3D Sortavo..."): two lists side by side, each the objects of one
// category folder, between which objects move with all their files; objects are deleted (those
// that came with the library into the recycle bin) or described, and categories are made, deleted
// and renamed (workshop/library/category_management.h).
#pragma once
#include <windows.h>

namespace workshop {

// The dialog's controls.
constexpr int kSortavoLeftList = 50;
constexpr int kSortavoRightList = 51;
constexpr int kSortavoMoveRight = 5;
constexpr int kSortavoMoveLeft = 6;
constexpr int kSortavoLeftMenu = 40;
constexpr int kSortavoRightMenu = 41;
constexpr int kSortavoInfo = 101;
constexpr int kSortavoDeleteObjects = 105;
constexpr int kSortavoNewCategory = 102;
constexpr int kSortavoDeleteCategory = 103;
constexpr int kSortavoRenameCategory = 104;

// Runs the organizer modally over the frame; 1 after Close, 0 after Escape or without an open
// design. Both lists start at the object column's current folder.
int ShowSortavoDialog();
INT_PTR CALLBACK SortavoDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Fills list 50 or 51 with the objects of `folder` (a full path): the .VXQ and .QOB files by base
// name, sorted by the list; then shows the categories and the selected object's texts.
void ListCategoryObjects(HWND dialog, int list, const char* folder);
// Name and description of the one selected object (list 50 first) from its information file.
void ShowSelectedObjectInfo(HWND dialog);
// The object catalog as a menu under button 40 or 41; the category chosen becomes that list's
// and the column's current folder.
void ChooseOrganizerCategory(HWND dialog, int button);
// Moves the objects selected in `sourceList` to the other list's category, each set whole; the
// user is told when a set stayed because its name is taken there.
void MoveOrganizerObjects(HWND dialog, int sourceList);
// Deletes the selected objects of the left list (else the right one): workshop-made ones, and any
// in the recycle bin, for good after the user agrees; the others into the recycle bin.
void DeleteOrganizerObjects(HWND dialog);

} // namespace workshop
