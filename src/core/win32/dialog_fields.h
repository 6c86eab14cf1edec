// Numbers in dialog edit fields: lengths, angles, pitches and plain numbers written in the current
// design's units and formats, and read back from what the user typed.
//
// Every function works on the edit control `item` of `dialog` and does nothing (returns 0) for a
// null dialog. "select" gives the control the focus and selects all its text. The parsers also
// return 0 without a current design with settings, for an empty field and for a text outside
// their grammar; none of them reports anything, the calling dialog checks the range.
#pragma once
#include <windows.h>

#include <cstdint>

float GetDialogItemFloat(HWND dialog, int item);
long GetDialogItemLong(HWND dialog, int item);
void SetDialogItemLong(HWND dialog, int item, long value, bool select);
// Two decimals ("%0.2f", halves rounded away from zero).
void SetDialogItemFloat(HWND dialog, int item, float value, bool select);
// The text of FormatLength.
void SetDialogItemLength(HWND dialog, int item, float length, bool select);
void SetDialogItemLengthInt(HWND dialog, int item, long length, bool select);
// The text of FormatAngle with the degree sign 0xB0, or without a sign when `noSign` is set.
void SetDialogItemAngle(HWND dialog, int item, float angle, bool select, bool noSign);
// The text of FormatPitch.
void SetDialogItemPitch(HWND dialog, int item, float risePer12, bool select);
// The roof angle of a rise per 12, with the degree sign.
void SetDialogItemSlope(HWND dialog, int item, float risePer12, bool select);
void CheckDialogRadio(HWND dialog, int checkedItem, int firstItem, int lastItem);
void SetDialogCheck(HWND dialog, int item, int flag);

// A typed length in inches. Imperial designs read feet and inches with fractions ("5'-6 1/2\"",
// "5 6 1/2", "6 1/2", "66", "5'6\"") rounded to the design's precision; metric designs read a
// number with or without unit, or several that add up ("2.5", "250cm", "1m 20cm", "25 dm"); a
// number without unit is in the design's metric format unit.
float ParseLengthFromDialogItem(HWND dialog, int item);

// whole + fraction: "6" and "1/2" give 6.5; a first text holding "/" is the fraction alone.
// Denominators other than 1, 2, 4, 8 and 16 count as no fraction. `fraction` may be null.
float ParseFraction(const char* whole, const char* fraction);

// Degrees, minutes and seconds ("45 30", "45\xB0" "30'15\""); minutes and seconds outside 0..59
// count as 0 and take the sign of the degrees ("-12 30" is -12.5). With `degreesOnly` the
// minutes and seconds are ignored.
float ParseAngleFromDialogItem(HWND dialog, int item, bool degreesOnly);

// A rise per 12: imperial "7 5/16" rounded to the precision; metric a rise per 10.
float ParsePitchFromDialogItem(HWND dialog, int item);
// The rise per 12 of a roof angle typed in degrees (minutes and seconds allowed).
float ParseSlopeFromDialogItem(HWND dialog, int item);
// The typed length in whole inches, halves away from zero.
int32_t ParseWholeInchesFromDialogItem(HWND dialog, int item);

// Turns a NUL-terminated text into a length-prefixed one in place: texts of 256 characters or more
// are cut to 255; `text` must hold 256 bytes.
void CStringToPascal(char* text);
