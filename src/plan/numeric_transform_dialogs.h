// The numeric move and rotate dialogs of the selection: each moves or turns the selected objects
// by typed values. Non-zero when the user confirmed and the selection changed.
#pragma once
#include <cstdint>

int16_t ShowNumericMoveDialog();
// `toolId` is the Rotate tool (202) that opened it from its button.
int16_t ShowNumericRotateDialog(int16_t toolId);
// Move and Rotate Entire Plan: every object of every floor by typed values; non-zero when confirmed.
int16_t ShowMoveEntirePlanDialog();
int16_t ShowRotateEntirePlanDialog();
