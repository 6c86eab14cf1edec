// The lot properties dialog in its least form: it has no template yet, so it answers cancelled.
#include "plan/dialogs/site_dialogs.h"

bool ShowLotPropertiesDialog(DesignSettings*) {
    return false;
}
