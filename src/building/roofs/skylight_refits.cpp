// Custom skylights placed again on their roofs.
#include "building/roofs/skylight_refits.h"

#include "core/app/app_state.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_roofs.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/plan_object.h"
#include "core/records/roof_opening_record.h"

// Puts custom skylights back on their roofs at three scopes, each built on the one before: a
// single skylight, the skylights of one layer's roofs, then the layers of the current design. Each
// scope returns how many skylights were removed, and the wider ones add up those counts.
int RefitCustomSkylight(PlanObject* skylight) {
    const RoofOpeningRecord* record = RoofOpeningRecordOf(skylight);
    if (!record || skylight->Kind != ObjectKind::Skylight || !skylight->Parent ||
        record->Style != kCustomSkylightStyle) {
        return 0;
    }
    const float cx = (skylight->Extent3D[1] + skylight->Extent3D[4]) / 2;
    const float cy = (skylight->Extent3D[2] + skylight->Extent3D[5]) / 2;
    RefitRoofOpening(skylight, cx, cy, record->Frame[3]);
    // The test may remove the skylight, so neither it nor the record is touched after this call.
    return TestRoofAttachmentRegions(skylight, skylight->Parent);
}

int RefitCustomSkylightsOnLayer(Layer* layer) {
    if (!layer) {
        return 0;
    }
    int removed = 0;
    for (PlanObject* roof = layer->FirstObject; roof; roof = roof->Next) {
        if (!IsRoofKind(roof->Kind)) {
            continue;
        }
        // The refit may free the skylight: the next one is taken first.
        PlanObject* next = nullptr;
        for (PlanObject* child = roof->FirstChild; child; child = next) {
            next = child->Next;
            if (child->Kind == ObjectKind::Skylight) {
                // Skylights of other styles come back as 0, so they need no check here.
                removed += RefitCustomSkylight(child);
            }
        }
    }
    RedrawDesignViews();
    return removed;
}

int RefitCustomSkylightsInDesign() {
    const Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings) {
        return 0;
    }
    int removed = 0;
    for (Layer* layer = doc->firstLayer; layer; layer = layer->Next) {
        removed += RefitCustomSkylightsOnLayer(layer);
    }
    return removed;
}
