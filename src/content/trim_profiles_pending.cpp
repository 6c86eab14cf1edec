// The trim library's profiles in their least form: nothing is installed yet.
#include "content/trim_profiles.h"

void LoadTrimProfile(PlanObject*, bool, WallTrim*) {}
