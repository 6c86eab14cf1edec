// The plan-side zoom and camera-marker drags in their least form until the navigation work
// brings them (PENDING.md): each notes its call and changes nothing.
#include "core/needs/needs_navigation.h"
#include "core/needs/stand_in_calls.h"

void PlanZoomDrag() {
    NoteStandInCall("PlanZoomDrag", nullptr);
}

void RotateCameraMarkerDrag() {
    NoteStandInCall("RotateCameraMarkerDrag", nullptr);
}

void MoveCameraMarkerDrag() {
    NoteStandInCall("MoveCameraMarkerDrag", nullptr);
}
