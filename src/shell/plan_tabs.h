// Plan tabs and plan switching. One design holds ten plans sharing its objects; each plan has its
// own tool pane and its own saved mask of the plans whose objects show through it. The tab strip
// (one 97-pixel tab per plan) switches plans; the current-plan tab laid over it opens a popup that
// chooses which other plans show and the plan's colour.
#pragma once
#include <windows.h>

#include <cstdint>

#include "core/needs/needs_shell.h"

constexpr int kPlanTabWidth = 97;
constexpr int kPlanTabHeight = 23;
constexpr int kPlanCount = 10;
constexpr int kDetailPlan = 8;

// Items of the plan popup: 10000 + plan, and the plan's colour items.
constexpr UINT kFirstPlanItem = 10000;
constexpr UINT kPlanColourItem = 10030;
constexpr UINT kInteriorFillColourItem = 10031;

// The pictures of the tab strip and of the current-plan tab (11061 + plan).
constexpr long kPlanStripPicture = 11060;
constexpr long kFirstPlanTabPicture = 11061;

// The tool pane kind of each plan (0 Foundation ... 9 Framing); 0 outside 0 to 9.
int PlanToolPaneKind(int plan);

// The saved visible-plans mask of a plan in the design's settings (the Framing plan's is kept
// apart from the other nine); null outside 0 to 9.
struct DesignSettings;
uint32_t* SavedPlanMask(DesignSettings* settings, int plan);

// Re-lays out the panes and the design for a new current plan; the caller sets currentPlan first.
// Nothing for a plan above 9 or without the current-plan tab, the frame or a design.
void SwitchPlanPanes(int16_t oldPlan, int16_t newPlan);

// Makes `plan` the current plan and lays the panes out for it; nothing when it already is.
void SetCurrentPlan(int16_t plan);

// With a design open: the current plan's saved mask becomes the current mask and the current plan
// bit is set.
void SetActivePlanLayerMask();

// Appends the ten plan items, each checked when its plan shows in the current mask.
void AppendPlanMenuItems(HMENU menu);
// Inverts the current mask's bit of a plan item (10000 to 10009); other ids change nothing.
void TogglePlanVisibilityBit(UINT itemId);

// Shows or hides the current plan's tool pane (with the pattern pane for the Detail plan); the
// elevation view and the paper-model mode take the tool area with it and give it back.
void ShowPlanToolPane(bool show);

// A press on the strip (window long 1) or on the current-plan tab (2), in client coordinates.
void HandlePlanTabClick(HWND tab, UINT message, POINT press);

// The two lightened theme colours of the strip's gradient.
void PlanStripColours(COLORREF* top, COLORREF* bottom);

LRESULT CALLBACK ToolTabWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
