// The picture size dialog stands in until the object dialogs are built (see PENDING.md): the
// picture keeps its size.
#include "shell/object_dialogs.h"

void EditVistaluxSize(PlanObject*, DesignSettings*) {}
