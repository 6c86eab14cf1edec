// The DXF export's geometry sink (core/needs/needs_exchange.h) and what the stand-in keeps of it.
#pragma once
#include "core/needs/needs_exchange.h"

// The pending polyline's points as x, y pairs (lent; valid until the next call) and their number.
const float* PendingExportPoints();
int PendingExportPointCount();

// What the stand-in notes of a text entity (core/needs/stand_in_calls.h); a circle is noted by its four
// box values.
struct ExportTextNote {
    const char* text;
    float x, y, degrees;
    const LOGFONTA* font;
};
