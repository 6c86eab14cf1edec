// The line-weight and pattern pane: eleven buttons that set how drawn objects look. 900 opens the
// line-weight menu, 901 the line-style menu, 902 to 910 choose the fill pattern (0 to 8) for the
// selection and for new objects.
#pragma once
#include <windows.h>

#include <cstdint>

struct ToolButton;

constexpr int16_t kLineWeightButton = 900;
constexpr int16_t kLineStyleButton = 901;
constexpr int16_t kFirstPatternButton = 902;
constexpr int16_t kLastPatternButton = 910;

// Paints one button: its picture as every tool button, then for the pattern buttons the swatch
// in the hover or plain colours and the pressed frame of the pattern shown. True when it is
// shown pressed (a pattern button whose pattern is the design's; 1 while the design has none set).
bool DrawPatternButton(HDC dc, const ToolButton* record, HWND button);

// What a click on a button does: the two menus, or the fill pattern applied to the selection on
// every floor and kept for new objects (one "Fill Pattern" step when something was selected).
// Without a design it offers a new one; while another program holds the design it offers to
// close that instead.
void HandlePatternButtonClick(HDC dc, const ToolButton* record, HWND button, POINT click);

// The menus of buttons 900 and 901 for the design's settings, items checked as the shown weight
// or style say. The caller destroys them.
HMENU BuildLineWeightMenu();
HMENU BuildLineStyleMenu();

LRESULT CALLBACK PatternPaneClassWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
