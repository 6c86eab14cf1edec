// Status readouts of the dragging tools: length, diameter, angle, size, view distance and area.
#include "shell/status_readouts.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "core/units/measurement.h"
#include "core/units/plan_units.h"
#include "core/view/plan_zoom.h"
#include "shell/status_bar.h"

namespace {

// Gate for the readouts below: a null result covers a missing design, a missing strip window and
// missing settings alike, and the callers return on it before they touch the bar.
const DesignSettings* ReadoutSettings() {
    const Document* doc = g_App.currentDocument;
    return doc && doc->statusWindow ? doc->settings : nullptr;
}

void ShowLine(const char* text) {
    // The clear has to come first, because SetStatusText writes over what is there and a shorter
    // text would leave the tail of a longer one standing.
    ClearStatusBar();
    SetStatusText(text);
}

void ShowIdleLine() {
    ShowLine(GetLocalizedString("Press F1 for Help"));
}

std::string Length(float value) {
    char text[256] = "";
    FormatLength(value, text);
    return text;
}

void ShowLabelledLength(const char* label, float value) {
    if (!ReadoutSettings()) {
        return;
    }
    // Only an exact zero brings back the idle line; a length of 0.01 is still shown as a length.
    if (value == 0.0f) {
        ShowIdleLine();
        return;
    }
    ShowLine((std::string(GetLocalizedString(label)) + Length(value)).c_str());
}

// Adds a half and drops the fraction, so 0.4 gives 0 and 0.5 gives 1. It only decides which
// dimensions ShowSizeReadout lists; the values shown are not rounded by it.
int16_t RoundToWhole(float value) {
    return (int16_t)(value + 0.5f);
}

} // namespace

void ShowLengthReadout(float length) {
    ShowLabelledLength("Length:  ", length);
}

void ShowViewDistanceReadout(float distance) {
    ShowLabelledLength("View Distance:  ", distance);
}

void ShowDiameterReadout(float diameter) {
    const DesignSettings* settings = ReadoutSettings();
    if (!settings) {
        return;
    }
    if (diameter == 0.0f) {
        ShowIdleLine();
        return;
    }
    char value[256] = "";
    if (settings->UnitSystem == kUnitSystemMetric) {
        // Metric designs get metres with two decimals, so 100 inches reads 2.54 m.
        snprintf(value, sizeof value, "%0.2f m.", InchesToMetres(diameter));
    } else {
        FormatLengthByPrecision(diameter, value, settings, true);
    }
    ShowLine((std::string(GetLocalizedString("Diameter:  ")) + value).c_str());
}

void ShowAngleReadout(float angle) {
    if (!ReadoutSettings()) {
        return;
    }
    // Zero is an angle worth showing, so a reserved value, not 0, asks for the idle line here.
    if (angle == kNoReadoutAngle) {
        ShowIdleLine();
        return;
    }
    char value[256] = "";
    FormatAngle(angle, value);
    char line[512];
    snprintf(line, sizeof line, "%s%s", GetLocalizedString("Angle:  "), value);
    ShowLine(line);
}

void ShowSizeReadout(float width, float depth, float height) {
    if (!ReadoutSettings()) {
        return;
    }
    if (RoundToWhole(width) == 0 && RoundToWhole(depth) == 0 && RoundToWhole(height) == 0) {
        ShowIdleLine();
        return;
    }
    std::string line;
    auto add = [&line](const std::string& part) {
        if (!line.empty()) {
            line += ", ";
        }
        line += part;
    };
    if (RoundToWhole(width) != 0) {
        char part[300];
        // The translated text serves as the format and must keep its single %s; the depth and
        // height labels are plain prefixes.
        snprintf(part, sizeof part, GetLocalizedString("Width: %s"),
                 Length(UnscaleFloatByPrintScale(std::fabs(width))).c_str());
        add(part);
    }
    if (RoundToWhole(depth) != 0) {
        add(GetLocalizedString("Depth: ") + Length(UnscaleFloatByPrintScale(std::fabs(depth))));
    }
    if (RoundToWhole(height) != 0) {
        add(GetLocalizedString("Height: ") + Length(UnscaleFloatByPrintScale(std::fabs(height))));
    }
    ShowLine(line.c_str());
}

void ShowAreaReadout(float width, float depth) {
    const DesignSettings* settings = ReadoutSettings();
    if (!settings) {
        return;
    }
    if (width == 0.0f && depth == 0.0f) {
        ShowIdleLine();
        return;
    }
    const float planWidth = DisplayUnitsToPlan(width, settings, false);
    const float planDepth = DisplayUnitsToPlan(depth, settings, false);
    // Dividing square inches by 12 gives a number that, read as inches, is the area in feet: 120
    // by 144 inches is 17280, divided by 12 is 1440 inches or 120 feet, and 10 by 12 feet is 120
    // square feet. That lets Length format the area too.
    const float area = planWidth * planDepth / 12.0f;
    char line[1024];
    snprintf(line, sizeof line, GetLocalizedString("Width: %s, Depth: %s, Area: %s"), Length(planWidth).c_str(),
             Length(planDepth).c_str(), Length(area).c_str());
    ShowLine(line);
}
