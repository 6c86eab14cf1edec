// The preference file: a binary file of big-endian fields in a fixed order. The newer blocks come
// after the older ones, so a file of an earlier version is read as far as it goes and the fields
// it does not carry keep their values. Writing and reading walk the same field lists, so the two
// cannot drift apart.
#include "workshop/files/preferences.h"

#include <windows.h>

#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/win32/message_box.h"
#include "io/byte_stream.h"
#include "workshop/app/workshop_state.h"
#include "workshop/model/document.h"
#include "workshop/settings/settings_record.h"
#include "workshop/view/camera.h"

namespace workshop {

namespace {

constexpr int32_t kPrefsVersion = 10004;

// One pass over the fields: writes each value, or reads it into place when `reading`. A read that
// runs past the end leaves the field as it was (the stream's readers keep their target).
struct FieldPass {
    bool reading;

    void Byte(uint8_t& v) const { reading ? (void)StreamReadUInt8(&v) : StreamWriteUInt8(v); }
    void Flag(bool& v) const {
        uint8_t b = v ? 1 : 0;
        Byte(b);
        v = b != 0;
    }
    void Int16(int16_t& v) const { reading ? (void)StreamReadInt16(&v) : StreamWriteInt16(v); }
    void Int16s(int16_t* v, int n) const {
        for (int i = 0; i < n; i++) {
            Int16(v[i]);
        }
    }
    void Channels(RGB16& c) const {
        int16_t v[3] = {int16_t(c.Red), int16_t(c.Green), int16_t(c.Blue)};
        Int16s(v, 3);
        c = RGB16{uint16_t(v[0]), uint16_t(v[1]), uint16_t(v[2])};
    }
    void Int32(int32_t& v) const { reading ? (void)StreamReadInt32(&v) : StreamWriteInt32(v); }
    void UInt32(uint32_t& v) const { reading ? (void)StreamReadUInt32(&v) : StreamWriteUInt32(v); }
    void Float(float& v) const { reading ? (void)StreamReadFloat(&v) : StreamWriteFloat(v); }
    void Floats(float* v, int n) const {
        for (int i = 0; i < n; i++) {
            Float(v[i]);
        }
    }

    // An int32 count and the text's bytes without terminator. A text longer than its field keeps
    // what fits (size - 1 bytes) and the rest is skipped; a count of 0 leaves the field as it was.
    void Text(char* field, int size) const {
        if (!reading) {
            const int32_t n = static_cast<int32_t>(strnlen(field, size - 1));
            StreamWriteInt32(n);
            if (n > 0) {
                StreamWrite(field, n);
            }
            return;
        }
        const int32_t n = ReadInt32Value();
        if (n <= 0 || g_Stream.EndOfData) {
            return;
        }
        const int32_t kept = n < size - 1 ? n : size - 1;
        char text[kTraceImagePathSize];
        if (StreamRead(text, kept) && StreamSkip(n - kept)) {
            memcpy(field, text, kept);
            field[kept] = '\0';
        }
    }
};

// Position 0 to 97: the settings of the oldest files.
void FirstBlock(const FieldPass& f, DesignSettings* s) {
    f.Byte(s->reserved27);
    f.Byte(s->reserved28);
    f.Byte(s->gridVisible);
    f.Byte(s->snapToGrid);
    f.Float(s->gridlineSpacingH);
    f.Float(s->gridlineSpacingV);
    f.Float(s->snapSpacingH);
    f.Float(s->snapSpacingV);
    f.Int16(s->scrollStep);
    f.Float(s->nudgeDistance);
    f.Int16(s->penSetting);
    f.Int16(s->penStyle);
    f.Int16(s->reserved58);
    f.Int16(s->choiceA);
    f.Floats(s->reserved98, 2);
    f.Int16(s->choiceB);
    f.Float(s->reserved108);
    f.Int16(s->solidSetting);
    f.Int16s(s->reserved114, 3);
    f.Channels(s->fillColour);
    f.Channels(s->wireframeColour);
    f.Channels(s->backgroundColour);
    f.Int16(s->displayPrecision);
    f.Int16(s->curveSmoothness2D);
    f.Int16(s->multigonSides);
    f.Int16(s->snapPercentage);
    f.Int16(s->reserved168);
    f.Int16(s->curveTension);
    f.Byte(s->drawFromCenter);
    f.Byte(s->reserved179);
    f.UInt32(s->optionFlags);
    f.Byte(s->constrainToGrid);
    f.Int16(g_Workshop.elevationIncrement);
    f.Byte(g_Workshop.workingElevationEnabled);
    f.Int16(g_Workshop.metricDisplayUnit);
}

// Versions above 10001, up to `activeNudge`.
void ColourAndGridBlock(const FieldPass& f, DesignSettings* s) {
    f.Int16(s->selectionSensitivity);
    f.Channels(s->gridColour);
    f.Channels(s->newObjectColour);
    f.Channels(s->trensaBackground);
    f.Channels(s->trensaForeground);
    f.Channels(s->pointHandleColour);
    f.Byte(s->trensaStyle);
    f.Int32(s->finalQuality);
    f.Int32(s->exportOption);
    f.Int16(s->viewSetting3DB);
    f.Float(s->gridWidth);
    f.Float(s->gridHeight);
    f.Float(s->gridDepth);
    f.Float(s->nudgeDistance1);
    f.Float(s->nudgeDistance2);
    f.Float(s->nudgeDistance3);
    f.Int16(s->activeNudge);
}

// Versions above 10001: the trace images and the view options up to `viewInPerspective`.
void TraceAndViewBlock(const FieldPass& f, DesignSettings* s, uint8_t& perspective) {
    for (int i = 0; i < 3; i++) {
        f.Byte(s->traceImageVisible[i]);
    }
    f.Text(s->traceImagePathFloor, kTraceImagePathSize);
    f.Text(s->traceImagePathFront, kTraceImagePathSize);
    f.Text(s->traceImagePathSide, kTraceImagePathSize);
    f.Floats(s->traceImageSize, 6);
    f.Byte(s->autoResetTools);
    f.Byte(s->pointSelection);
    f.Byte(s->startInWireframe);
    f.Byte(perspective);
}

// Versions above 10001: view mode to the recent-text lists (the palette between them goes through
// the colour-table pair).
void StyleBlock(const FieldPass& f, DesignSettings* s) {
    f.Int16(s->viewMode);
    f.Int16(s->renderStyle);
    f.Int16(s->pointHandles);
    f.Float(s->rotationElevation);
    f.Int16(s->curveQuality3D);
}

void RecentTextBlock(const FieldPass& f) {
    for (int list = 0; list < kRecentTextLists; list++) {
        f.Int32(g_Workshop.recentTextNext[list]);
    }
    for (int list = 0; list < kRecentTextLists; list++) {
        for (int i = 0; i < kRecentTexts; i++) {
            f.Text(g_Workshop.recentTexts[list][i], kRecentTextSize);
        }
    }
}

// Versions above 10002.
void ProfileColourBlock(const FieldPass& f, DesignSettings* s) {
    f.Channels(s->profileObjectColour);
    uint8_t useObjectColours = g_Workshop.useObjectColours;
    uint8_t toolbar = g_Workshop.viewToolbarVisible;
    uint8_t origin = g_Workshop.rotationOriginVisible;
    f.Byte(useObjectColours);
    f.Byte(toolbar);
    f.Byte(origin);
    g_Workshop.useObjectColours = useObjectColours != 0;
    g_Workshop.viewToolbarVisible = toolbar != 0;
    g_Workshop.rotationOriginVisible = origin != 0;
}

// Versions above 10003.
void PaneBlock(const FieldPass& f) {
    f.Int16s(g_Workshop.sizeFrom, 3);
    f.Int16(g_Workshop.materialApplyMode);
    f.Int16(g_Workshop.sidePanePage);
    f.Int16(g_Workshop.materialsSubPage);
    f.Int16(g_Workshop.texturesSubPage);
}

bool IsInchPrecision(int16_t precision) {
    return precision == kPrecisionDecimalInches || precision == kPrecisionFeetInches;
}

// A metric run never keeps an inch precision or an inch or foot elevation step.
void ApplyMetricCorrections(DesignSettings* s) {
    if (IsInchPrecision(s->displayPrecision)) {
        s->displayPrecision = kPrecisionTwoDecimals;
    }
    if (g_Workshop.elevationIncrement == 1100 || g_Workshop.elevationIncrement == 1101) {
        g_Workshop.elevationIncrement = 1102;
    }
}

// The side and front grids at the edges of a workspace of the given width and depth.
void PlaceGridsFor(DesignSettings* s, float width, float depth) {
    ComputeWorkspaceBounds(s);
    s->gridPlanePosition[0] = PlanUnitsToDisplay(std::fabs(width) / 2.0f, s, false);
    s->gridPlanePosition[2] = PlanUnitsToDisplay(-std::fabs(depth) / 2.0f, s, false);
}

bool PreferencesPath(char* out, size_t size) {
    const int n = snprintf(out, size, "%s\\VextorPREFS.INI", g_Workshop.WorkshopDataFolder);
    return n > 0 && static_cast<size_t>(n) < size;
}

void ReportUnwritable() {
    ShowMessageBox(nullptr,
                   GetLocalizedString("An error was encountered while attempting to store the Vextor settings "
                                      "file.  Your hard disk may be full."),
                   g_Workshop.AppCaption, MB_OK | MB_TASKMODAL | MB_ICONWARNING);
}

} // namespace

void SavePreferences() {
    DesignSettings* s = CurrentSettings();
    char path[MAX_PATH];
    if (!s || !g_Workshop.WorkshopDataFolder || !PreferencesPath(path, sizeof path)) {
        return;
    }
    HANDLE file = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        // Only the options are lost: undo has nothing to do with this file and stays as it is.
        ReportUnwritable();
        return;
    }
    const FieldPass f{false};
    // An axis view shows without perspective whatever the switch says; the switch is what carries over.
    uint8_t perspective = g_Camera.PerspectiveView || IsTwoDView() ? 1 : 0;
    BeginWriteBuffer();
    FirstBlock(f, s);
    StreamWriteInt32(kPrefsVersion);
    f.Float(s->legacyGridWidth);
    f.Float(s->legacyGridDepth);
    ColourAndGridBlock(f, s);
    TraceAndViewBlock(f, s, perspective);
    StyleBlock(f, s);
    WriteColourTable(s);
    RecentTextBlock(f);
    ProfileColourBlock(f, s);
    PaneBlock(f);
    const bool written = FlushWriteBuffer(file);
    if (!CloseHandle(file) || !written) {
        ReportUnwritable();
    }
}

bool LoadPreferences() {
    DesignSettings* s = CurrentSettings();
    char path[MAX_PATH];
    if (!s || !g_Workshop.WorkshopDataFolder || !PreferencesPath(path, sizeof path)) {
        return false;
    }
    FileReadScope file(path);
    if (!file.Opened()) {
        if (g_Workshop.UseMetricUnits) {
            ApplyMetricCorrections(s);
            s->displayUnit = 7;
        }
        return false;
    }
    const FieldPass f{true};
    FirstBlock(f, s);
    if (g_Workshop.UseMetricUnits) {
        ApplyMetricCorrections(s);
    } else if (g_Workshop.elevationIncrement != 1100 && g_Workshop.elevationIncrement != 1101) {
        g_Workshop.elevationIncrement = s->displayPrecision == kPrecisionDecimalInches ? 1100 : 1101;
    }
    const int32_t version = ReadInt32Value();
    if (version == 1000 || (version >= 10002 && version <= kPrefsVersion)) {
        f.Float(s->legacyGridWidth);
        f.Float(s->legacyGridDepth);
        PlaceGridsFor(s, s->legacyGridWidth, s->legacyGridDepth);
    }
    if (version > 10001) {
        ColourAndGridBlock(f, s);
        s->nudgeDistance = s->activeNudge == 2   ? s->nudgeDistance2
                           : s->activeNudge == 3 ? s->nudgeDistance3
                                                 : s->nudgeDistance1;
        uint8_t perspective = g_Camera.PerspectiveView ? 1 : 0;
        TraceAndViewBlock(f, s, perspective);
        g_Camera.PerspectiveView = perspective != 0;
        PlaceGridsFor(s, s->gridWidth, s->gridDepth);
        StyleBlock(f, s);
        ReadColourTable(s);
        RecentTextBlock(f);
        for (int32_t& next : g_Workshop.recentTextNext) {
            next = next >= 0 && next < kRecentTexts ? next : 0;
        }
    }
    if (version > 10002) {
        ProfileColourBlock(f, s);
    }
    if (version > 10003) {
        PaneBlock(f);
    }
    return true;
}

} // namespace workshop
