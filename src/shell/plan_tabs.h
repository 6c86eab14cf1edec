// The plan tab strip above the tool row: one 97-pixel tab per plan, with the current plan's tab
// laid over it by a second window. Switching plans shows the plan's tool pane.
#pragma once
#include <windows.h>

#include <cstdint>

#include "core/needs_shell.h"

constexpr int kPlanTabWidth = 97;
constexpr int kPlanCount = 10;

// The tool pane kind of each plan (0 Foundation ... 9 Framing).
int PlanToolPaneKind(int plan);

// Re-lays out the panes for a new current plan; the caller sets currentPlan first.
void SwitchPlanPanes(int16_t oldPlan, int16_t newPlan);

// Makes `plan` the current plan and lays the panes out for it; nothing when it already is.
void SetCurrentPlan(int16_t plan);

LRESULT CALLBACK ToolTabWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Gives the current design's settings the plan bit of the current plan and its visible-plans mask.
void SetActivePlanLayerMask();
