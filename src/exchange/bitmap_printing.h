// Printing a bitmap file on one page.
#pragma once

#include "core/needs_exchange.h"

// PrintBitmapFile (core/needs_exchange.h) stands in with no printing yet and always fails (see
// PENDING.md).
