// Sections of design files that the sun code owns, in their least form until that code is in: the
// sun position is not stored, so the writer writes nothing and the reader accepts exactly that.
#include "core/needs_site.h"

void WriteSunSettings() {}

bool ReadSunSettings() {
    return true;
}

void ImportSunAddonBlock() {}
