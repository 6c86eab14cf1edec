// The system colour and font choosers, through one function each, so that tests can answer them
// as they answer message boxes.
#pragma once
#include <windows.h>
#include <commdlg.h>

// Run ChooseColorA / ChooseFontA on the request, or the installed hook in their place; the
// result is what the chooser returns (non-zero when the user confirmed a choice).
BOOL RunColourChooser(CHOOSECOLORA* request);
BOOL RunFontChooser(CHOOSEFONTA* request);

// The colour chooser as the program opens it: owned by `owner`, fully open on `*colour`, with
// the program's custom colours. True after OK, with the choice in `*colour`; a cancel changes
// nothing.
bool ChooseColourFullOpen(HWND owner, COLORREF* colour);

// A hook gets the prepared request and returns what the chooser would, having set the choice
// (rgbResult, or the LOGFONTA that lpLogFont points to). Null restores the real chooser; each
// setter returns the previous hook.
using ColourChooserHook = BOOL (*)(CHOOSECOLORA* request);
using FontChooserHook = BOOL (*)(CHOOSEFONTA* request);
ColourChooserHook SetColourChooserHook(ColourChooserHook hook);
FontChooserHook SetFontChooserHook(FontChooserHook hook);
