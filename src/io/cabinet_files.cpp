// Cabinet object files and cabinet group headers.
#include "io/cabinet_files.h"

#include "core/plan_object.h"

void WriteCabinetHeader(PlanObject* group) {
    // The header layout comes with the cabinet object files.
    (void)group;
}
