// The scaler's settings record. It carries the fields of the main program's settings block up to
// its four material scales (the first 1650 bytes, field for field), with defaults of its own where
// the scaler differs, so that the shared unit, zoom and projection helpers read it unchanged.
#pragma once
#include "core/settings/design_settings.h"

namespace scaler {

// The last byte the scaler's record carries; the fields after it stay zero.
constexpr size_t kScalerSettingsSize = 1650;

// A zeroed record filled by InitDesignSettings; null when memory is short. Freed with FreeRecord.
::DesignSettings* CreateDesignSettings();

// Writes the scaler's defaults into the record and sets the object and point counters back to 1.
// Nothing for null.
void InitDesignSettings(::DesignSettings* settings);

// The values a new view gives the settings: zoom 0.5, the options word 934 and the rest of the
// view state of a fresh plan view, and the old default ground green replaced by the lawn green.
void ApplyNewViewSettings(::DesignSettings* settings);

} // namespace scaler
