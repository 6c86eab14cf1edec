// The buttons of the frame's tool panes: each pane gets its row or column of bitmap buttons, one
// per id from its first id on, and each button with a tooltip text gets its tooltip. Painting,
// hovering and clicking the buttons are the panes' own.
#pragma once
#include <windows.h>

#include <cstdint>

#include "workshop/frame/frame_window.h"

namespace workshop {

// What a button window keeps: its id and its picture (the bitmap resource of the same id).
struct ToolButtonData {
    int16_t id;
    HBITMAP bitmap;
};

// How a pane kind lays out its buttons: the button class and size, a column or a row with its
// step, and the first button's x. No class: the kind has no buttons.
struct ToolPaneLayout {
    const char* className;
    int width, height;
    bool column;
    int step;
    int firstX;
};
ToolPaneLayout LayoutOfPaneKind(int16_t kind);

// Creates the pane's buttons, with their pictures and tooltips; the first button of the transform
// pane makes 200 the current tool, that of the snap pane 500 the snap mode. Nothing without a pane,
// an instance or a descriptor, or for a kind without buttons.
void CreateToolButtons(HWND pane, HINSTANCE instance, const ToolWindowDescriptor* spec);

// The button's data, or null; and its release when the button goes (the data and the picture).
const ToolButtonData* GetToolButtonData(HWND button);
void FreeToolButtonData(HWND button);

// The English tooltip of an id, or null when it has none.
const char* ToolTipText(int16_t id);
// Registers the id's tooltip (translated) for the button with the frame's tooltip control, owned
// by the view toolbar; false without them, without a window or for an id without a text.
bool AddToolTip(HWND pane, HWND button, int16_t id);
// The same with a text of the caller's, untranslated.
bool AddToolTipText(HWND parent, HWND window, const char* text);

} // namespace workshop
