// Lengths as the workshop's dialogs show and read them: in the design's display unit with its
// precision (decimals, decimal inches, or feet and inches), metric lengths in the unit the
// "Display CM/DM/M" choice names, and plain numbers.
#pragma once
#include <windows.h>

#include <cstddef>

namespace workshop {

struct DesignSettings;

// Writes a display-unit length as text into `text` (`size` bytes, at least 280 expected), by the
// settings' displayPrecision: 5058..5062 the unit with 0..4 decimals (metric lengths converted to
// the metric display unit), 5063 decimal inches, 5064 feet and inches (5'-6"). Without
// allowInchForms 5063 and 5064 format as 5060. While showUnitSuffix is set the unit's suffix is
// appended. Null settings print "%0.2f".
void FormatLength(float value, char* text, size_t size, const DesignSettings* settings, bool allowInchForms);

// The length a text gives, in the display unit: digits, points and minus signs count; a hyphen
// after the first number starts an inch part (feet-hyphen-inches read as inches); inch precisions
// take the value as inches, metric precisions in the metric display unit.
float ParseLengthText(const char* text, const DesignSettings* settings);

// The first number of a text (its leading sign kept, anything after an inner hyphen dropped).
float ParseNumberText(const char* text);

// The same on a dialog's edit control, with the current design's settings; 0 without a dialog or
// a current design.
float ReadDialogLength(HWND dialog, int controlId);
float ReadDialogNumber(HWND dialog, int controlId);

// Writes a number with the design's decimals / a length as FormatLength gives it into an edit
// control; with selectAll the control takes the focus and its text is selected.
void SetDialogNumber(HWND dialog, int controlId, float value, const DesignSettings* settings, bool selectAll);
void SetDialogLength(HWND dialog, int controlId, float value, const DesignSettings* settings, bool selectAll,
                     bool allowInchForms);

// The suffix of the current design's display unit ("\"", "'", "yd", "mi", "mm", "cm", for
// decimetres the metric display unit's "cm", "dm" or "m", "m" for metres); empty without a design.
void GetUnitSuffix(char* text, size_t size);

// Lengths carry their unit's suffix for the life of the scope (fields being filled, readouts).
class UnitSuffixScope {
public:
    UnitSuffixScope();
    ~UnitSuffixScope();
    UnitSuffixScope(const UnitSuffixScope&) = delete;
    UnitSuffixScope& operator=(const UnitSuffixScope&) = delete;

private:
    unsigned char kept_;
};

// Turns a length-prefixed string (first byte the count) into a terminated one in place.
int LengthPrefixedToCString(unsigned char* buffer);

} // namespace workshop
