// The Framing Properties dialogs the plan's context menu opens for decks, roofs, roof panels,
// floors, stairways, walls and cutouts: the framing inputs of every selected object of the kind on
// the current floor (for walls, of every selected segment), written back to all of them and to the
// design's defaults by OK, with one undo step. Cancel changes nothing.
#pragma once
#include <windows.h>

// Each runs its dialog modally over the frame window; IDOK when it ended with OK, else 0.
int ShowDeckFramingDialog();
int ShowRoofFramingDialog();
int ShowRoofPanelFramingDialog();
int ShowFloorFramingDialog();
int ShowStairFramingDialog();
int ShowWallFramingDialog();
int ShowCutoutFramingDialog();

// The procedure every framing dialog runs: at WM_INITDIALOG `lParam` names the dialog's kind (the
// object kind, 12 for walls). A value or box the objects disagree on shows empty or undecided, a
// material they disagree on shows no button checked, and OK leaves each of those as each object
// has it.
INT_PTR CALLBACK FramingDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
