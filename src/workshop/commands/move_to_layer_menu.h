// The "Move To Layer" choice of the object pane's button and of the design view's context menu:
// one item per layer, the layer of the selection checked; the choice moves the selection there.
#pragma once
#include <windows.h>

namespace workshop {

struct PlanObject;

// The popup of the layers in list order (command 10001 the first layer, 10002 the second, ...),
// named by their names, the layer holding the first selected shape of a visible layer checked
// (none when the selection spans layers). Null when nothing is selected or without a design; the
// caller destroys it.
HMENU CreateMoveToLayerMenu();

// The same popup with the layer holding `shape` checked (none without a shape, or when the
// selection also lies on another layer). Null without a design.
HMENU CreateLayerChoiceMenu(const PlanObject* shape);

// A chosen command above 10000 moves the selection to its layer: one undo step "Move To Layer".
// False for any other command.
bool MoveSelectionToChosenLayer(int command);

} // namespace workshop
