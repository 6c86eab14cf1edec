// The "Move To Layer" popup and its choice.
#include "workshop/commands/move_to_layer_menu.h"

#include "workshop/app/workshop_ids.h"
#include "workshop/commands/dispatcher.h"
#include "workshop/model/document.h"
#include "workshop/model/layer_operations.h"
#include "workshop/model/records.h"

namespace workshop {

namespace {

// The first top-level shape of a visible layer, in list order, with a selected point below it.
PlanObject* FirstSelectedShape(const Document* doc) {
    // A hidden layer yields no starting shape, so the inner loop is skipped and its selection
    // can't decide the check mark.
    for (Layer* layer = doc->FirstLayer; layer; layer = layer->next) {
        for (PlanObject* shape = layer->visible ? layer->firstShape : nullptr; shape; shape = shape->next) {
            if (HasSelectedPointDeep(shape)) {
                return shape;
            }
        }
    }
    return nullptr;
}

} // namespace

HMENU CreateMoveToLayerMenu() {
    const Document* doc = CurrentDocument;
    // The design is tested first because FirstSelectedShape reads its layer list without a test of
    // its own.
    PlanObject* shape = doc ? FirstSelectedShape(doc) : nullptr;
    return shape ? CreateLayerChoiceMenu(shape) : nullptr;
}

HMENU CreateLayerChoiceMenu(const PlanObject* shape) {
    const Document* doc = CurrentDocument;
    if (!doc) {
        return nullptr;
    }
    const Layer* holding = shape ? FindShapeLayer(const_cast<PlanObject*>(shape)) : nullptr;
    HMENU menu = CreatePopupMenu();
    int command = IDM_WS_ACTIVE_LAYER_FIRST;
    // A failed CreatePopupMenu skips the loop and null is returned. Hidden layers are listed too,
    // since the command counts every layer: the third is always first id + 2. A null `holding`
    // matches no layer, so nothing is checked.
    for (const Layer* layer = doc->FirstLayer; menu && layer; layer = layer->next, command++) {
        AppendMenuA(menu, MF_STRING | (layer == holding ? MF_CHECKED : MF_UNCHECKED), command, layer->name);
    }
    return menu;
}

bool MoveSelectionToChosenLayer(int command) {
    if (command < IDM_WS_ACTIVE_LAYER_FIRST) {
        return false;
    }
    // The command id goes on unchanged, not as an index from zero, and the undo step is pushed
    // only after the move.
    MoveSelectionToLayer(command);
    PushCommandUndo("Move To Layer", true);
    return true;
}

} // namespace workshop
