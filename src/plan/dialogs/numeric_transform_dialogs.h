// The numeric move and rotate dialogs: Move and Rotate move or turn the selected objects by typed
// values, their Entire Plan forms every object of the visible floors. Each returns 1 after OK (the
// transform is applied; the caller redraws and stores the undo step) and 0 after Cancel.
#pragma once
#include <cstdint>

int16_t ShowNumericMoveDialog();
// `toolId` is the Rotate tool (202) that opened it from its button.
int16_t ShowNumericRotateDialog(int16_t toolId);
// Move and Rotate Entire Plan: every object of every floor by typed values; non-zero when confirmed.
int16_t ShowMoveEntirePlanDialog();
int16_t ShowRotateEntirePlanDialog();
