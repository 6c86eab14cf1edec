// Unit conversions between plan, display and screen lengths, the scale ratio and the lot bounds.
#include "core/units/plan_units.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/base/number_text.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "core/units/measurement.h"
#include "core/view/plan_zoom.h"

namespace {

// Inches per unit, in double precision as the design files were written with.
double InchesPerUnit(int16_t code) {
    // The metric factors are all 39.37 inches per metre shifted by powers of ten, so they agree
    // with one another. They must also stay equal to the constants in the named conversions below,
    // or the same length would convert differently by the two routes.
    switch (code) {
    case kUnitInches:
        return 1.0;
    case kUnitFeet:
        return 12.0;
    case kUnitYards:
        return 36.0;
    case kUnitMiles:
        return 63360.0;
    case kUnitMillimetres:
        return 0.03937;
    case kUnitCentimetres:
        return 0.3937;
    case kUnitDecimetres:
        return 3.937;
    case kUnitMetres:
        return 39.37;
    default:
        // Zero marks an unknown code. UnitToInches and InchesToUnit test for it and return the
        // value as it came, which also avoids a division by zero.
        return 0.0;
    }
}

} // namespace

float InchesToPoints(float value) { return value * 72.0f; }
float MillimetresToInches(float value) { return (float)(value * 0.03937); }
float CentimetresToInches(float value) { return (float)(value * 0.3937); }
float DecimetresToInches(float value) { return (float)(value * 3.937); }
float MetresToInches(float value) { return (float)(value * 39.37); }
float FeetToInches(float value) { return (float)(value * 12.0); }
float YardsToInches(float value) { return (float)(value * 36.0); }
float MilesToInches(float value) { return (float)(value * 63360.0); }
// The way back divides by the same constant instead of multiplying by 25.4, so a round trip
// returns the starting value apart from float rounding. One inch gives about 25.40005 millimetres.
float InchesToMillimetres(float value) { return (float)(value / 0.03937); }
float InchesToCentimetres(float value) { return (float)(value / 0.3937); }
float InchesToDecimetres(float value) { return (float)(value / 3.937); }
float InchesToMetres(float value) { return (float)(value / 39.37); }
float InchesToFeet(float value) { return (float)(value / 12.0); }
float InchesToYards(float value) { return (float)(value / 36.0); }
float InchesToMiles(float value) { return (float)(value / 63360.0); }

// The product is formed in double and narrowed once at the end. For example, 2.5 with kUnitFeet
// gives 30.
float UnitToInches(float value, int16_t code) {
    double factor = InchesPerUnit(code);
    return factor > 0.0 ? (float)(value * factor) : value;
}

float InchesToUnit(float value, int16_t code) {
    double factor = InchesPerUnit(code);
    return factor > 0.0 ? (float)(value / factor) : value;
}

float ConvertDisplayUnitsToInches(float value, const DesignSettings* settings) {
    return settings ? UnitToInches(value, settings->DisplayUnit) : value;
}

float ConvertInchesToDisplayUnits(float value, const DesignSettings* settings) {
    return settings ? InchesToUnit(value, settings->DisplayUnit) : value;
}

float ConvertScaleUnitsToInches(float value, const DesignSettings* settings) {
    return settings ? UnitToInches(value, settings->ScaleUnitFrom) : value;
}

// Goes from the display unit to real inches, then to drawing inches, then to 72nds. With feet and
// a ScaleRatio of 36, a length of 10 becomes 120 inches, 3.33 drawing inches and 240 display
// units. ScaleRatio is a divisor here and must not be 0.
float PlanUnitsToDisplay(float value, const DesignSettings* settings, bool applyZoom) {
    if (!settings) {
        return value;
    }
    float inches = ConvertDisplayUnitsToInches(value, settings);
    float display = inches / settings->ScaleRatio * kDisplayUnitsPerDrawingInch;
    return applyZoom ? ScaleFloatByPrintScale(display) : display;
}

// Undoes PlanUnitsToDisplay only when applyZoom is false: 240 at ratio 36 in feet gives 10 again.
// With applyZoom at zoom 2 the result is 20.
float DisplayUnitsToPlan(float value, const DesignSettings* settings, bool applyZoom) {
    if (!settings) {
        return value;
    }
    float drawingInches = value / kDisplayUnitsPerDrawingInch;
    float inches = drawingInches * settings->ScaleRatio;
    float plan = ConvertInchesToDisplayUnits(inches, settings);
    // Multiplied by the zoom, not divided: callers rely on the screen length of a plan length.
    return applyZoom ? ScaleFloatByPrintScale(plan) : plan;
}

void UpdateScaleRatio(DesignSettings* settings) {
    if (!settings) {
        return;
    }
    // The two values use different units: the first is read in ScaleUnitFrom, the second in
    // DisplayUnit. One inch against 3 feet gives 36 / 1, a ratio of 36.
    float first = ConvertScaleUnitsToInches(settings->ScaleFirstValue, settings);
    float second = ConvertDisplayUnitsToInches(settings->ScaleSecondValue, settings);
    if (first != 0.0f) {
        settings->ScaleRatio = std::fabs(second / first);
    }
}

void SetDesignBoundsFromLotSize(DesignSettings* settings) {
    if (!settings) {
        return;
    }
    float width = settings->LotWidth;
    float depth = settings->LotDepth;
    if (settings->LotSizeUnit == 2) {
        // Metres become feet here so that the one multiplication by 12 below serves both units.
        width = (float)(width * 39.37 / 12.0);
        depth = (float)(depth * 39.37 / 12.0);
    }
    float w = std::fabs(width) * 12.0f;
    float d = std::fabs(depth) * 12.0f;
    // Each side gets the full lot size, so the area is twice the lot in each direction: a 100-foot
    // width gives -1200 to 1200, a span of 2400.
    settings->BoundsMinX = -w;
    settings->BoundsMaxX = w;
    settings->BoundsMinZ = -d;
    settings->BoundsMaxZ = d;
    // Has to follow the new bounds, since a smaller lot can leave the old origin outside them.
    settings->PlanOriginX = std::fmin(std::fmax(settings->PlanOriginX, settings->BoundsMinX), settings->BoundsMaxX);
    settings->PlanOriginZ = std::fmin(std::fmax(settings->PlanOriginZ, settings->BoundsMinZ), settings->BoundsMaxZ);
}

void FormatLengthByPrecision(float length, char* buffer, const DesignSettings* settings, bool fineCodes) {
    if (!buffer) {
        return;
    }
    const size_t size = kMeasureTextSize;
    // Null settings give code 0, which matches no precision case and ends in the default branch.
    // The branches that read settings->UnitSystem are therefore reached only with settings
    // present.
    int16_t code = settings ? settings->DisplayPrecision : 0;
    if (!fineCodes && (code == kPrecisionWholeInches || code == kPrecisionFeetInches)) {
        code = kPrecisionWithUnit;
    }
    switch (code) {
    case kPrecisionNoDecimals:
    case kPrecisionOneDecimal:
    case kPrecisionThreeDecimals:
    case kPrecisionFourDecimals:
        FormatFixed(buffer, size, length, code == kPrecisionNoDecimals ? 0 : code == kPrecisionOneDecimal ? 1
                                                                       : code == kPrecisionThreeDecimals ? 3 : 4);
        return;
    case kPrecisionWithUnit:
        if (settings->UnitSystem == kUnitSystemImperial) {
            // One byte is held back for the inch mark that strcat adds.
            FormatFixed(buffer, size - 1, length, 2);
            strcat(buffer, "\"");
        } else if (settings->UnitSystem == kUnitSystemMetric) {
            // The length is divided by 39.37 without going through DisplayUnit, so 100 prints as
            // 2.54 before the suffix. Sixteen bytes are held back because the localised suffix can
            // differ in length.
            FormatFixed(buffer, size - 16, InchesToMetres(length), 2);
            strcat(buffer, GetLocalizedString(" m"));
        } else {
            FormatFixed(buffer, size, length, 2);
        }
        return;
    case kPrecisionWholeInches: {
        double inches = RoundHalfAwayFromZero(ConvertDisplayUnitsToInches(length, settings));
        snprintf(buffer, size, "%ld\"", (long)inches);
        return;
    }
    case kPrecisionFeetInches: {
        float x = ConvertDisplayUnitsToInches(length, settings);
        // Splitting the magnitude lets the casts to long round down for negative lengths too; the
        // sign is put back at the end.
        float a = std::fabs(x);
        long feet = (long)(a / 12.0f);
        long inches = (long)((a / 12.0f - (float)feet) * 12.0f + 0.5f);
        // Rounding can fill up a foot: 71.8 inches splits into 5 feet and 11.8, which rounds to
        // 12, and the carry makes it 6'-0" instead of 5'-12".
        if (inches == 12) {
            inches = 0;
            feet++;
        }
        // The sign is dropped when everything rounds to zero, so -0.3 inches prints as 0" and not
        // -0".
        const char* sign = x < 0 && (feet || inches) ? "-" : "";
        if (feet) {
            snprintf(buffer, size, "%s%ld'-%ld\"", sign, feet, inches);
        } else {
            snprintf(buffer, size, "%s%ld\"", sign, inches);
        }
        return;
    }
    default:
        FormatFixed(buffer, size, length, 2);
        return;
    }
}

bool RoundToGrid(const DesignSettings* settings, float* x, float* height, float* y) {
    return settings && settings->SnapToGrid && RoundToGridSpacing(settings, x, height, y);
}

bool RoundToGridSpacing(const DesignSettings* settings, float* x, float* height, float* y) {
    (void)height;
    if (!settings || !x || !y) {
        return false;
    }
    const float spacingX = PlanUnitsToDisplay(settings->SnapGridX, settings, false);
    const float spacingY = PlanUnitsToDisplay(settings->SnapGridZ, settings, false);
    // Both spacings are checked before either coordinate is written, so a refusal never leaves
    // just one of them rounded.
    if (spacingX == 0.0f || spacingY == 0.0f) {
        return false;
    }
    // The nearer grid line; a value exactly half-way goes down.
    auto round = [](float value, float spacing) {
        // floor keeps the lower line below negative values too. With spacing 24, -30 has lower
        // line -48; it lies 18 above that and 6 below -24, so it goes to -24.
        const float lower = spacing * std::floor(value / spacing);
        return value - lower > lower + spacing - value ? lower + spacing : lower;
    };
    *x = round(*x, spacingX);
    *y = round(*y, spacingY);
    return true;
}
