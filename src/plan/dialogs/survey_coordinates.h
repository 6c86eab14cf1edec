// The survey-coordinates dialog (template BORNAVA_MAIN) that enters a property line as legs.
#pragma once
#include <windows.h>

INT_PTR CALLBACK SurveyCoordinatesDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

struct PlanObject;
// True when the survey dialog can edit the outline: no point of it has a curve handle.
bool IsSurveyEditable(const PlanObject* obj);
