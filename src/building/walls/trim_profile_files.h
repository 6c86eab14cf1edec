// The trim library's profile files, installed as wall mouldings and opening casings.
#pragma once

struct PlanObject;
struct WallTrim;

// The full path of the trim entry chosen in the library bar (the trim library's folder and the
// entry's file relative to it); false, with nothing written, when the bar lists no trims or none
// is chosen.
bool GetSelectedTrimFile(char* path, unsigned size);

// Installs the trim library's chosen profile (nothing, without a word, when none is chosen).
void LoadTrimProfile(PlanObject* target, bool sideA, WallTrim* trims);

// Installs the profile of the trim template at `path`, its first object: on a wall (`trims` the
// picked side's trims) in the base slot, or for crown trim (`crown`) upside down in the crown
// slot, marked kCustomTrimProfile; on a door, window or wall cabinet as the own moulding of side A
// (`sideA`) or side B. The copy is named by the information file's TrimName when it has one. A
// file without objects, or another kind of target, changes nothing. True when a copy was stored.
bool LoadTrimProfileFile(const char* path, PlanObject* target, bool sideA, WallTrim* trims, bool crown);
