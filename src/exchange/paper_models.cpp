// The paper-model view in its least form.
#include "exchange/paper_models.h"

#include "core/app_state.h"
#include "core/design_settings.h"
#include "core/document.h"

void HideFoldariModel() {
    Document* doc = g_App.currentDocument;
    if (doc && doc->settings) {
        doc->settings->FoldariMode = 0;
    }
}
