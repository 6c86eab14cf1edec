// Three services the tool buttons share with their neighbours: the floor popup that chooses the
// working floor and which floors show, the switch between the side panes under the tool area
// (the library content list and the web panes), and the tool category, which chooses the page
// of the content list on the right.
#pragma once
#include "core/needs/needs_shell.h"
#include <windows.h>

#include <cstdint>

// Opens the floor popup at the owner's top-left corner and sends the chosen floor command to the
// frame. Closing it without a choice sets popupDismissed, so the press that closed it on a tool
// button does nothing more. Needs the owner, a design and its settings.
void ShowFloorPopup(HWND owner);

// Shows the side pane 8050 (content list) or a web pane 8051 to 8055; nothing when it already is
// the current one. For 8050 the result of the frame's plan-layout command, else the shown pane.
LRESULT ShowSidePane(int16_t id);

// SwitchToolCategory: core/needs/needs_shell.h.

// The content-list row that shows a tool category's page; 0 for category 1 and values above 8.
int ContentRowOfToolCategory(uint16_t category);
