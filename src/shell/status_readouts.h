// Status readouts: what a tool is changing while it drags, written into the status bar. Each
// clears the bar first and does nothing without a current design with its strip and settings;
// lengths are inches.
#pragma once
#include "core/needs/needs_shell.h"

// ShowLengthReadout and ShowSizeReadout: core/needs/needs_shell.h.
// ShowDiameterReadout and ShowViewDistanceReadout: core/needs/needs_shell.h.
// ShowAngleReadout, ShowAreaReadout and kNoReadoutAngle: core/needs/needs_shell.h.
