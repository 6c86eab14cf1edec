// The numeric move and rotate dialogs in their least form: no template yet, so nothing is moved.
#include "plan/numeric_transform_dialogs.h"

int16_t ShowNumericMoveDialog() {
    return 0;
}

int16_t ShowNumericRotateDialog(int16_t) {
    return 0;
}

int16_t ShowMoveEntirePlanDialog() {
    return 0;
}

int16_t ShowRotateEntirePlanDialog() {
    return 0;
}
