// Relief pictures of cabinet and door styles chosen by the proportions of a panel.
#include "building/cabinets/cabinet_styles.h"

#include "core/app/app_state.h"
#include "core/records/document.h"

int32_t SelectDoorStyleTexture(int32_t styleId, float width, float height) {
    const Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings) {
        return 0;
    }
    if (styleId >= 14300 && styleId <= 14336) {
        // A zero height counts as a wide panel.
        const float ratio = height != 0.0f ? width / height : 1e30f;
        const int32_t family = 14306 + 6 * (styleId - 14300);
        if (ratio < 0.37375f) {
            return family + 1;
        }
        if (ratio < 0.6525f) {
            return family + 2;
        }
        if (ratio < 1.125f) {
            return family + 3;
        }
        return ratio < 2.25f ? family + 4 : family + 5;
    }
    if (styleId >= 14400 && styleId <= 14410) {
        return 14403 + 2 * (styleId - 14399);
    }
    return styleId;
}
