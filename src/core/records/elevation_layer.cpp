// The annotation layer lent to the plan in place of the floors.
#include "core/records/elevation_layer.h"

#include "core/app/app_state.h"
#include "core/records/document.h"

namespace {

// Lending swaps the document's two floor pointers and keeps the real ones here; g_lentBy both
// marks the loan and names its document. One loan exists at a time, and FloorsInPlaceScope
// suspends it.
Document* g_lentBy = nullptr;
Layer* g_keptFirstLayer = nullptr;
Layer* g_keptActiveLayer = nullptr;

} // namespace

void SwapToElevationLayer(bool on) {
    Document* doc = g_App.currentDocument;
    if (on) {
        // A second lend would keep the annotation layer as the floors and lose the real chain.
        if (!doc || !doc->elevEditLayer || g_lentBy) {
            return;
        }
        g_lentBy = doc;
        g_keptFirstLayer = doc->firstLayer;
        g_keptActiveLayer = doc->activeLayer;
        doc->firstLayer = doc->elevEditLayer;
        doc->activeLayer = doc->elevEditLayer;
        return;
    }
    if (!g_lentBy) {
        return;
    }
    // Restores the lending document, even if another is current now.
    g_lentBy->firstLayer = g_keptFirstLayer;
    g_lentBy->activeLayer = g_keptActiveLayer;
    g_lentBy = nullptr;
    g_keptFirstLayer = g_keptActiveLayer = nullptr;
}

bool ElevationLayerLent() {
    return g_lentBy != nullptr;
}

// Another document's loan is left alone.
FloorsInPlaceScope::FloorsInPlaceScope() : lent_(ElevationLayerLent() && g_lentBy == g_App.currentDocument) {
    if (lent_) {
        SwapToElevationLayer(false);
    }
}

FloorsInPlaceScope::~FloorsInPlaceScope() {
    if (lent_) {
        SwapToElevationLayer(true);
    }
}
