// The editing services that stand in until their own code: each does the least its callers need.
#include "workshop/model/editing_pending.h"

namespace workshop {

bool ProfileEditing() {
    return false;
}

void LeaveProfileEditMode(bool) {}
void EnterProfileMode(int) {}
void GenerateProfile(bool) {}
void FitLayerToReferenceLayer(bool) {}

} // namespace workshop
