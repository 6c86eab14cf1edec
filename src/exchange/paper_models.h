// The printable paper-model view as the view commands reach it.
#pragma once

// Leaves the paper-model view: for now only its flag in the current design is cleared (see
// PENDING.md).
void HideFoldariModel();
