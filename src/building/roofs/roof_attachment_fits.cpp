// Skylights and dormer cut-outs fitted to their roof again after the roof or the attachment
// changed: kept on their plane, moved to another plane of the roof that holds them, or removed.
// TestRoofAttachmentRegions and FitRoofAttachments are declared for the model in
// core/needs/needs_roofs.h.
#include "building/roofs/roof_attachment_fits.h"

#include "building/roofs/roof_opening_outlines.h"
#include "building/roofs/roof_opening_regions.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/geometry/object_bounds.h"
#include "core/geometry/roof_openings.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_roofs.h"
#include "core/records/plan_object.h"
#include "core/records/roof_opening_record.h"
#include "core/settings/design_settings.h"
#include "core/win32/message_box.h"

namespace {

// Heights follow the plane: a custom skylight's placed parts by their kinds, its bounds from its
// outline parts (its own outline is only their box, at height 0); any other attachment's outline
// on the plane, with a standard skylight's cut-outs set by the same rule as a custom one's.
void PutAttachmentOnPlane(PlanObject* attachment, const PlanObject* plane) {
    const RoofOpeningRecord* record = RoofOpeningRecordOf(attachment);
    SetCustomSkylightHeights(attachment, plane);
    if (record && attachment->Kind == ObjectKind::Skylight && record->Style == kCustomSkylightStyle) {
        GetOpeningBounds(attachment, attachment->Bounds2D, attachment->Extent3D);
        return;
    }
    SetOutlineHeightsOnPlane(attachment, plane);
    UpdateObjectBoundsAll(attachment);
}

} // namespace

void FitRoofAttachments(PlanObject* roof) {
    if (!roof) {
        return;
    }
    int removed = 0;
    // A test may free the attachment: the next one is taken first.
    PlanObject* next = nullptr;
    for (PlanObject* child = roof->FirstChild; child; child = next) {
        next = child->Next;
        if (IsRoofOpeningKind(child->Kind)) {
            removed += TestRoofAttachmentRegions(child, roof);
        }
    }
    if (removed > 0) {
        UpdateObjectBoundsAll(roof);
        ShowRoofAttachmentsRemovedMessage();
    }
}

void ShowRoofAttachmentsRemovedMessage() {
    ShowMessageBox(nullptr,
                   GetLocalizedString("The roof is either not large enough to hold one or more of the attachments "
                                      "or at least one attachment was moved outside of the roof region."),
                   g_App.messageCaption, MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
}

int TestRoofAttachmentRegions(PlanObject* attachment, PlanObject* roof) {
    if (!CurrentDesignSettings() || !roof || !IsRoofKind(roof->Kind) || !roof->GeneratedParts || !attachment ||
        !IsRoofOpeningKind(attachment->Kind)) {
        return 0;
    }
    // A freehand roof is one face; a roof of kind 14 holds the attachment on its numbered plane.
    const bool planed = roof->Kind == ObjectKind::Roof;
    PlanObject* face = planed ? FindRoofOpeningPart(attachment, roof) : roof;
    if (!face) {
        return 0;
    }
    if (!FaceHoldsOpening(roof, face, attachment) &&
        !(planed && MoveOpeningToContainingPlane(roof, attachment, &face))) {
        FreePlanObject(attachment);
        return 1;
    }
    PutAttachmentOnPlane(attachment, PlaneOfOpening(attachment, face));
    return 0;
}
