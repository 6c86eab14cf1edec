// Painting of the tool buttons from the picture files of the installed QuarnSys folder over a
// vertical gradient in the theme colours, and the small bevel and bitmap helpers used across the
// user interface.
#pragma once
#include <windows.h>

#include <cstddef>

#include "core/win32/draw_utils.h"

struct ToolButton;
struct ToolPaneDescriptor;

// "<program folder>\QuarnSys\<number>.PNG"; false when the program folder is unknown or the
// path does not fit.
bool ToolPicturePath(char* path, size_t size, long number);

// How long the picture of a newly hovered button stays raised before it settles.
constexpr DWORD kHoverHopMilliseconds = 100;

// Paints the whole button in its look: the side-pane tabs (pane kind 51) in their own looks, the
// current tool's button selected, the hovered one with a short hop of its picture, any other
// plain; then the flyout marker when the button's tool has a flyout. `dc` is the button's
// whole-window context. Nothing without a pane record, the program folder, the context or the
// record. A missing picture leaves the gradient alone.
void DrawToolButton(HDC dc, const ToolButton* record, HWND button);

// The pane's own painting around its buttons: the gradient and picture of the side-pane tab
// strip (kind 51) and the two-line frame of a flyout.
void PaintToolPaneFrame(HWND pane, HDC dc, const ToolPaneDescriptor* record);


