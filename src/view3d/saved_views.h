// Saved 3D views: the design's list of named snapshots of its view settings, made, updated,
// found, deleted and applied here, and the popup menu of the "Saved 3D Views" item.
#pragma once
#include <windows.h>

#include <cstdint>

#include "core/saved_view.h"

// Most views the user may save (the save item is greyed at this many).
constexpr int kMaxSavedViews = 30;

// Command ids of the menu: save, update, organise, and the first view (one id per view).
constexpr WORD kSaveViewCommand = 5483;
constexpr WORD kUpdateViewCommand = 5484;
constexpr WORD kOrganizeViewsCommand = 5485;
constexpr WORD kFirstSavedViewCommand = 5486;
constexpr WORD kLastSavedViewCommand = 5516;

// Allocates a view that copies the current design's view settings (and the program's textured-
// wireframe flag) with an empty name and appends it to the design's list, which owns it. Null
// without a design with settings or when out of memory.
SavedView3D* CreateSavedView();

// Number of views of the current design; 0 without one.
int32_t CountSavedViews();

// Frees every view of the current design and empties its list; nothing without settings.
void FreeSavedViews();

// Unlinks the view from the current design's list (its neighbours joined, the head moved on) and
// frees it. 0 without a design or view, else 1.
int DeleteSavedView(SavedView3D* view);

// The first view in list order whose name equals `name` exactly (lent), or null.
SavedView3D* FindSavedView(const char* name);

// Copies the design's view settings into the view named by the settings' LastViewName; nothing
// when there is none.
void UpdateSavedView();

// Applies the view at `index` (0 the first) to the design's settings and the 3D pane; nothing
// past the end of the list.
void ApplySavedView(int index);

// The popup menu of "Saved 3D Views": one item per view, "Update: " with the current view's name
// when that view exists, "Save 3D View..." and "Organize 3D Views...". The caller destroys it.
// Null without a design with settings.
HMENU BuildSavedViewsMenu();
