// The workshop's open design and the current-design pointers.
#include "workshop/model/document.h"

#include <cstring>

#include "core/base/language.h"
#include "core/base/memory.h"
#include "workshop/model/records.h"
#include "workshop/settings/settings_record.h"

namespace workshop {

// Keeps the design, surface and tool that other code reads as plain globals, and makes, frees and
// switches designs. CurrentSettings and the zoom helpers work from CurrentDocument alone, so their
// results change with whichever design is current. Teardown borrows that pointer too: layers are
// freed with their document current, and the earlier pointer comes back afterwards.
Document* CurrentDocument = nullptr;
HWND CurrentSurface = nullptr;
int16_t CurrentToolId = kPointerTool;

DesignSettings* CurrentSettings() {
    return CurrentDocument ? CurrentDocument->Settings : nullptr;
}

float ScaleFloatByPrintScale(float value) {
    const DesignSettings* s = CurrentSettings();
    return s && s->zoom != 1.0f ? value * s->zoom : value;
}

float UnscaleFloatByPrintScale(float value) {
    const DesignSettings* s = CurrentSettings();
    // Zoom 0 is passed over as well, since it would divide by zero; at zoom 2 a value of 10 gives
    // 5.
    return s && s->zoom != 1.0f && s->zoom != 0.0f ? value / s->zoom : value;
}

Document* CreateDocument() {
    auto* doc = AllocRecordOf<Document>("workshop Document");
    if (!doc) {
        return nullptr;
    }
    doc->FirstLayer = CreateLayer(GetLocalizedString(kUntitledLayerName), 1, 1, nullptr);
    doc->CurrentLayer = doc->FirstLayer;
    doc->ProfileLayer = CreateLayer(kProfileLayerName, 1, 1, nullptr);
    doc->Settings = CreateViewSettings();
    return doc;
}

void FreeDocumentLayers(Document* doc) {
    if (!doc) {
        return;
    }
    Document* previous = CurrentDocument;
    CurrentDocument = doc;
    // The loop ends only because FreeLayer moves doc->FirstLayer on, so the head is read afresh
    // each time.
    while (doc->FirstLayer) {
        FreeLayer(doc->FirstLayer);
    }
    doc->FirstLayer = nullptr;
    doc->CurrentLayer = nullptr;
    FreeLayerShapes(doc->ProfileLayer);
    CurrentDocument = previous;
}

void FreeDocument(Document* doc) {
    if (!doc) {
        return;
    }
    FreeDocumentLayers(doc);
    if (doc->ProfileLayer) {
        FreeLayerShapes(doc->ProfileLayer);
        FreeRecord(doc->ProfileLayer);
    }
    FreeViewSettings(doc->Settings);
    FreeRecord(doc->FilePath);
    // Comes after FreeDocumentLayers, which puts the earlier pointer back and could restore this
    // document.
    if (CurrentDocument == doc) {
        CurrentDocument = nullptr;
    }
    FreeRecord(doc);
}

void SetDocumentPath(Document* doc, const char* path) {
    if (!doc) {
        return;
    }
    FreeRecord(doc->FilePath);
    doc->FilePath = path ? CopyText(path, "workshop document path") : nullptr;
}

// The initialisers save the old pair before the body replaces it, so nested scopes must end in
// reverse order.
CurrentDocumentScope::CurrentDocumentScope(Document* doc, HWND surface)
    : document_(CurrentDocument), surface_(CurrentSurface) {
    CurrentDocument = doc;
    CurrentSurface = surface;
}

CurrentDocumentScope::~CurrentDocumentScope() {
    CurrentDocument = document_;
    CurrentSurface = surface_;
}

} // namespace workshop
