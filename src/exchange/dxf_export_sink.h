// The DXF export's entity writers (core/needs/needs_exchange.h), and what the export and the
// import share of them.
#pragma once
#include <cstdint>

#include "core/needs/needs_exchange.h"

// The pending polyline's points as x, y pairs (lent; valid until the next call) and their number.
const float* PendingExportPoints();
int PendingExportPointCount();
// Empties the pending polyline; an export ends with it so that nothing carries over.
void DiscardExportPolyline();

// The file's style code of a pen style (0 solid, also for 11 and styles outside 7 to 14), and the
// pen style of a file's code (6 solid for any code outside 1 to 7).
int32_t ExportStyleCode(int32_t lineStyle);
int16_t LineStyleOfExportCode(int32_t code);

// Tests watch the writers: the listener gets the writer's name and what it was given (the polyline
// record, while the pending points are still there; four floats of a line or a circle's box; an
// ExportTextNote) before the record is written. Null removes it; returns the one it replaces.
using ExportEntityListener = void (*)(const char* writer, const void* subject);
ExportEntityListener SetExportEntityListener(ExportEntityListener listener);

struct ExportTextNote {
    const char* text;
    float x, y, degrees;
    const LOGFONTA* font;
};
