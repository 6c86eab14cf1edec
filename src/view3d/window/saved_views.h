// Saved 3D views: the design's list of named snapshots of its view settings, made, updated,
// found, deleted and applied here, and the popup menu of the "Saved 3D Views" item.
#pragma once
#include <windows.h>

#include <cstdint>

#include "core/ids/command_ids.h"
#include "core/records/saved_view.h"

// Most views the user may save (the save item is greyed at this many).
constexpr int kMaxSavedViews = 30;

// Command ids of the menu: save, update, organise, and the first view (one id per view).
constexpr WORD kSaveViewCommand = IDM_3D_SAVED_3D_VIEWS_SAVE_CURRENT_VIEW;
constexpr WORD kUpdateViewCommand = IDM_UPDATE_VIEW;
constexpr WORD kOrganizeViewsCommand = IDM_ORGANIZE_VIEWS;
constexpr WORD kFirstSavedViewCommand = IDM_FIRST_SAVED_VIEW;
constexpr WORD kLastSavedViewCommand = IDM_LAST_SAVED_VIEW;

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
