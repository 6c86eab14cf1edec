// The paper-model view in its least form.
#include "exchange/paper_models.h"

#include "core/app/app_state.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"

void HideFoldariModel() {
    Document* doc = g_App.currentDocument;
    if (doc && doc->settings) {
        doc->settings->FoldariMode = 0;
    }
}
