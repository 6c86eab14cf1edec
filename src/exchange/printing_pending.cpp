// The paper model stands in until its work is built (see PENDING.md): every dialog answers as
// cancelled and nothing prints.
#include "exchange/paper_models.h"

void ShowFoldariModel() {}

int16_t ShowModelScaleDialog(Document*) {
    return 0;
}

void ApplyFoldariScale() {}

int PrintAllWallTemplates(HINSTANCE, HWND) {
    return 1;
}

int PrintAllRoofTemplates(HINSTANCE, HWND) {
    return 1;
}

int PrintFoldariFloorTemplate(HINSTANCE, HWND) {
    return 1;
}

int PrintFoldariTemplate(HINSTANCE, HWND) {
    return 1;
}

int PrintFoldariMaterials(HINSTANCE, HWND) {
    return 1;
}

int16_t ShowPrintTemplateDialog() {
    return 0;
}

int16_t ShowMaterialColorDialog() {
    return 0;
}
