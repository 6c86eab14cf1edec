// Building the texts of estimate lines. A line's text is the key that merges equal lines and that
// prices them from the cost list, so every text is built by bounded appends that cut it the same
// way wherever it is made: 255 characters for a line text, 511 for a description.
#pragma once
#include <cstddef>
#include <string>

#include "core/units/measurement.h"

// Copies `source` into `target` of `size` bytes (size >= 1), cut to size - 1 characters.
void CopyBounded(char* target, size_t size, const char* source);

// Appends `source` to the NUL-terminated text in `target` of `size` bytes, cut alike.
void AppendBounded(char* target, size_t size, const char* source);

// A line text under construction.
class EstimateText {
public:
    static constexpr size_t kSize = 256;

    EstimateText() { text_[0] = '\0'; }

    // Appends a text as it is (numbers, names, formatted lengths, material names).
    EstimateText& Add(const char* text);
    EstimateText& Add(const std::string& text) { return Add(text.c_str()); }
    // Appends the localised form of a fixed English text.
    EstimateText& AddLocalized(const char* english);
    // Appends a printf-style text (the C locale's point as decimal sign).
    EstimateText& AddFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // Appends one or two floating-point values printed with the localised form of a fixed English
    // format (whose conversions take doubles).
    EstimateText& AddLocalizedFormat(const char* englishFormat, double first, double second = 0.0);
    // The same for a format whose one conversion takes a long ("%ld").
    EstimateText& AddLocalizedFormat(const char* englishFormat, long value);

    const char* Get() const { return text_; }
    char* Buffer() { return text_; }

private:
    char text_[kSize];
};

struct DesignSettings;
struct OpeningRecord;

// The length (inches) in the current design's length format into `text` (kMeasureTextSize bytes)
// when both the text and the settings are given; otherwise nothing is written.
void FormatLengthIfValid(float value, char* text, const DesignSettings* settings);

// Two lengths in inches joined by " x ", each in the design's length format. Nothing when the
// text or the settings are missing.
void FormatTwoLengthsText(float a, float b, char* text, const DesignSettings* settings);

// The size of an opening: its width and height as stored (display units) into the two outputs,
// and "width x height" in inches in the design's length format into `text`. Nothing when any
// argument is missing.
void FormatSizeText(const OpeningRecord* opening, float* width, float* height, char* text,
                    const DesignSettings* settings);

// The length (inches) in the current design's length format.
std::string LengthText(float inches);

struct PlanObject;

// A wall item's size as its line shows it ("width x height" in inches in the design's length
// format) and its width and height as stored (display units).
struct OpeningSize {
    char text[kMeasureTextSize];
    float width;
    float height;
};

// The opening record of a door, window, wall symbol or accessory (lent) with its size; null, the
// size left empty, when the object has none or the settings are missing.
const OpeningRecord* MeasureOpening(const PlanObject* obj, const DesignSettings* settings, OpeningSize* size);

