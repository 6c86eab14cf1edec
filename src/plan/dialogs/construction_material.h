// The paper model's construction material: the thickness of the sheet the model is cut from.
#pragma once
#include <cstdint>

// The sheet's thickness in points (1/72 inch), for the program's run; a quarter inch at start.
extern float g_MaterialThickness;

// The modal "Construction Material" dialog over the frame, on a whole-number copy of the
// thickness; 1 after OK (the thickness takes the dialog's value), 0 after Cancel or without an
// open design.
int16_t ShowConstructionMaterialDialog();

// The dialog's value after a scroll code (SB_LINELEFT ... of a horizontal bar, `thumb` the thumb's
// position for SB_THUMBPOSITION) from `value`: 2 points a line or page, at least 2 and at most the
// preview's width less 2; other codes leave it.
int32_t ScrolledMaterialValue(int32_t value, int code, int thumb, int previewWidth);
// The value of a preset button (200 to 209: 1/8" ... 5/8", 3 mm ... 16 mm); -1 for any other id.
int32_t MaterialPresetValue(int button);
