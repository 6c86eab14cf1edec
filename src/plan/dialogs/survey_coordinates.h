// The survey-coordinates dialog (template BORNAVA_MAIN) that enters a property line as legs, and
// its two leg editors (BORNAVA_ADD_EDIT for azimuths and bearings, BORNAVA_RELATIVE_ADD_EDIT for
// relative lengths).
#pragma once
#include <windows.h>

// The list of legs; its creation parameter is the property line to edit, or null for a new one.
// OK with legs builds the line and stores one undo step "Property Line Tool"; without legs it
// changes nothing.
INT_PTR CALLBACK SurveyCoordinatesDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// The leg editors; their creation parameter is the coordinate mode (0 azimuth, 1 bearing, 2
// relative). They work on the list of the open survey dialog.
INT_PTR CALLBACK AddSurveyLegDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK EditSurveyLegDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK AddRelativeSurveyLegDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK EditRelativeSurveyLegDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

struct PlanObject;
// True when the survey dialog can edit the outline: no point of it has a curve handle.
bool IsSurveyEditable(const PlanObject* obj);
