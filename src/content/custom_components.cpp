// Custom components placed as free-standing units.
#include "content/custom_components.h"

#include "core/needs/needs_scene.h"

// The parts keep the place they were read at; only the 3D view is rebuilt.
void CenterComponentChildren(PlanObject* obj) {
    if (!obj) {
        return;
    }
    RefreshObject3D(obj);
}

// The library panes keep no chosen component yet, so a symbol keeps its own drawing and parts.
bool ReplaceCustomComponent(PlanObject* group) {
    (void)group;
    return false;
}

// The component files are not read back yet, so a placed custom component keeps the parts it has.
void RegenerateCustomComponent(PlanObject* symbol, int flag) {
    (void)symbol;
    (void)flag;
}

// The component libraries are not listed yet: the bar keeps what it shows.
void FillComponentContentList() {}

// No component is chosen from the bar yet: the selection keeps its components.
void ChangeCustomComponentType(const LibraryEntry*) {}
