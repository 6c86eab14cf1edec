// The DXF export's geometry sink (core/needs_exchange.h) and what the stand-in keeps of it.
#pragma once
#include "core/needs_exchange.h"

// The pending polyline's points as x, y pairs (lent; valid until the next call) and their number.
const float* PendingExportPoints();
int PendingExportPointCount();
