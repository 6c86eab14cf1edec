// The plan's tests see the DXF export's writers and the services that still stand in through one
// listener.
#pragma once
#include "core/needs/stand_in_calls.h"
#include "exchange/dxf_export_sink.h"

// Installs `listener` for both; returns the stand-in listener it replaces.
inline StandInListener ListenToStandInsAndExports(StandInListener listener) {
    SetExportEntityListener(listener);
    return SetStandInListener(listener);
}
