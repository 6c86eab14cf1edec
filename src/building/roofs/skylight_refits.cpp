// Skylight refits in their least form: the attachments stay where they are and none is removed.
#include "building/roofs/skylight_refits.h"

int RefitCustomSkylightsInDesign() {
    return 0;
}
