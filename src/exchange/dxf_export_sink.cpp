// The DXF export's entity writers: while the plan is drawn in export mode, the drawers report
// their figures here and each becomes one record of the open exchange file. Coordinates come as
// the drawers have them (plan x and depth); the file's y axis points the other way, so the depth
// is negated, except for texts, whose callers negate it.
#include "exchange/dxf_export_sink.h"

#include <cstring>
#include <vector>

#include "core/app/app_state.h"
#include "core/ids/object_kinds.h"
#include "core/records/document.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "exchange/dxf_exchange_file.h"

namespace {

// Turns the figures reported by the plan's drawers into records of the open exchange file.
// Polyline points gather in g_pending until WriteExportPolyline writes them as one record; lines,
// texts and circles are written at once. Widths, styles and colours come from the caller's record
// or from g_App.exportCurrentObject, which therefore has to be set before an object's segments are
// drawn. The listener is told of a figure before its record, even where a missing object then
// keeps the record from being written.
std::vector<float> g_pending;
ExportEntityListener g_listener = nullptr;

void Tell(const char* writer, const void* subject) {
    if (g_listener) {
        g_listener(writer, subject);
    }
}

void TellLine(const char* writer, float x1, float y1, float x2, float y2) {
    const float line[4] = {x1, y1, x2, y2};
    Tell(writer, line);
}

constexpr int32_t kFenceStyleCode = 9;
constexpr float kFenceWidth = 12.0f;

void Int(int32_t value) {
    WriteExchangeBytes(&value, sizeof value);
}

void Float(float value) {
    WriteExchangeBytes(&value, sizeof value);
}

// Twelve bytes, the third coordinate zero; ReadPoints in the import relies on this size.
void Point(float x, float y) {
    Float(x);
    Float(y);
    Float(0.0f);
}

// A channel of 16 bits as the file's byte.
uint32_t FileColour(const RGB16& c) {
    // Dividing by 257 maps 0 to 65535 exactly onto 0 to 255. Red takes the lowest byte: red 65535,
    // green 0 and blue 32896 give 0x8000FF.
    return (uint32_t)(c.Red / 257) | (uint32_t)(c.Green / 257) << 8 | (uint32_t)(c.Blue / 257) << 16;
}

// The fields from the entity code to the fill option.
void RecordStart(int32_t code, uint32_t fill, uint32_t line, int32_t closed, float width, int32_t styleCode,
                 int32_t option) {
    // Nine fields of four bytes. Their order must match ReadDxfEntity and ReadHeader in the
    // import, since the records carry no field names or lengths.
    Int(kDxfRecordOpenTag);
    Int(code);
    Int(1);
    Int((int32_t)fill);
    Int((int32_t)line);
    Int(closed);
    Float(width);
    Int(styleCode);
    Int(option);
}

void TwoPointRecord(int32_t code, uint32_t fill, uint32_t line, float width, int32_t styleCode, float x1, float y1,
                    float x2, float y2) {
    // The record takes 68 bytes: 36 for the start, 4 for the count, 24 for two points and 4 for
    // the close tag.
    RecordStart(code, fill, line, 0, width, styleCode, 0);
    Int(2);
    Point(x1, -y1);
    Point(x2, -y2);
    Int(kDxfRecordCloseTag);
}

const DesignSettings* Settings() {
    const Document* doc = g_App.currentDocument;
    return doc ? doc->settings : nullptr;
}

// Reads the object and hands on the settings without a check; callers return early when either is
// null.
float DisplayWidth(const PlanObject* obj, const DesignSettings* s) {
    return PlanUnitsToDisplay(obj->LineWidth, s, false);
}

} // namespace

int32_t ExportStyleCode(int32_t lineStyle) {
    // The inverse of LineStyleOfExportCode for codes 1 to 7: style 14 becomes 3 and comes back as
    // 14. Style 11 becomes 0 and comes back as the inside-frame style, so the two switches must be
    // changed together.
    switch (lineStyle) {
    case 9: return 1;
    case 13: return 2;
    case 14: return 3;
    case 8: return 4;
    case 10: return 5;
    case 12: return 6;
    case 7: return 7;
    default: return 0;
    }
}

int16_t LineStyleOfExportCode(int32_t code) {
    static const int16_t kStyles[8] = {6, 9, 13, 14, 8, 10, 12, 7};
    return code >= 1 && code <= 7 ? kStyles[code] : kInsideFrameLineStyle;
}

void AddExportPolylinePoint(float x1, float y1, float x2, float y2) {
    try {
        // Only the first segment gives its start point; later ones are taken to begin where the
        // last ended. Segments (0,0)-(5,0) and (5,0)-(5,3) leave 0,0,5,0,5,3, which is three
        // points.
        if (g_pending.empty()) {
            g_pending.push_back(x1);
            g_pending.push_back(y1);
        }
        g_pending.push_back(x2);
        g_pending.push_back(y2);
    } catch (...) {
        // Out of memory: the polyline stays as it was, with whole points only.
        g_pending.resize(g_pending.size() & ~(size_t)1);
    }
}

void WriteExportPolyline(const ExportPolylineRecord* record) {
    const int32_t count = PendingExportPointCount();
    Tell("WriteExportPolyline", record);
    // Fewer than two points make no record. The colours are written as the caller packed them,
    // without passing through FileColour.
    if (record && count >= 2) {
        RecordStart(record->entityCode, (uint32_t)record->fillColour, (uint32_t)record->lineColour, record->closed,
                    record->lineWidth, ExportStyleCode(record->lineStyle), record->fillOption);
        Int(count);
        for (int32_t i = 0; i < count; ++i) {
            Point(g_pending[2 * i], -g_pending[2 * i + 1]);
        }
        Int(kDxfRecordCloseTag);
    }
    // Emptied even when nothing was written, or the next polyline would start with these points.
    // The memory is kept for that next one; DiscardExportPolyline gives it back.
    g_pending.clear();
}

void DiscardExportPolyline() {
    g_pending.clear();
    g_pending.shrink_to_fit();
}

void WriteExportLineRecord(float x1, float y1, float x2, float y2) {
    TellLine("WriteExportLineRecord", x1, y1, x2, y2);
    TwoPointRecord(kDxfLineEntity, 0, 0, 0.0f, 0, x1, y1, x2, y2);
}

void WriteExportStyledSegment(float x1, float y1, float x2, float y2) {
    TellLine("WriteExportStyledSegment", x1, y1, x2, y2);
    const PlanObject* obj = g_App.exportCurrentObject;
    const DesignSettings* s = Settings();
    if (!obj || !s) {
        return;
    }
    float width;
    int32_t style = ExportStyleCode(obj->LineStyle);
    // A fence gets a fixed width and a style code of its own that lies outside 1 to 7, so the
    // import reads it back as a solid line. The roof kinds here keep their style but not their
    // width.
    if (obj->Kind == ObjectKind::Fence) {
        width = kFenceWidth;
        style = kFenceStyleCode;
    } else if (obj->Kind == ObjectKind::FreehandRoof || obj->Kind == ObjectKind::RoofSlopeArrow) {
        width = 1.0f;
    } else {
        width = DisplayWidth(obj, s);
    }
    TwoPointRecord(kDxfPolylineEntity, 0, 0, width, style, x1, y1, x2, y2);
}

void WriteExportObjectLine(float x1, float y1, float x2, float y2) {
    TellLine("WriteExportObjectLine", x1, y1, x2, y2);
    const PlanObject* obj = g_App.exportCurrentObject;
    const DesignSettings* s = Settings();
    if (!obj || !s) {
        return;
    }
    float width;
    // Widths below 1 come back from the import as -1, so the kinds given 0 here lose any set width
    // on a round trip.
    switch (obj->Kind) {
    case ObjectKind::Floor:
    case ObjectKind::Roof:
    case ObjectKind::FreehandRoof:
    case ObjectKind::RoofSlopeArrow:
        width = 0.0f;
        break;
    case ObjectKind::Fence:
        width = kFenceWidth;
        break;
    case ObjectKind::OutlinePart:
    case ObjectKind::DormerCutout:
        width = 1.0f;
        break;
    case ObjectKind::LibraryObject:
        // The test is on the stored width, before conversion: a library object at 1.0 or less is
        // written with 0.
        width = obj->LineWidth > 1.0f ? DisplayWidth(obj, s) : 0.0f;
        break;
    default:
        width = DisplayWidth(obj, s);
        break;
    }
    const int32_t style = obj->Kind == ObjectKind::Fence ? 0 : ExportStyleCode(obj->LineStyle);
    TwoPointRecord(kDxfLineEntity, FileColour(obj->FillColour), FileColour(obj->LineColour), width, style, x1, y1, x2,
                   y2);
}

void WriteExportText(const char* text, float x, float y, float degrees, const LOGFONTA* font) {
    if (!text || !text[0] || !font) {
        return;
    }
    const ExportTextNote note = {text, x, y, degrees, font};
    Tell("WriteExportText", &note);
    // A single character goes with a blank after it: one-byte texts are not read back by every
    // program.
    const int32_t length = (int32_t)std::strlen(text);
    const char* bytes = text;
    // Holds the character, the blank and a terminator; the length written is then 2. The
    // terminator itself does not go into the file, as ReadText adds its own.
    char padded[3] = {text[0], ' ', '\0'};
    if (length == 1) {
        bytes = padded;
    }
    const int32_t written = length == 1 ? 2 : length;
    RecordStart(kDxfTextEntity, 0, 0, 0, 0.0f, 0, 0);
    Int(1);
    Point(x, y);
    // Windows fonts give a character height as a negative lfHeight, so -12 is written as 12;
    // ReadText negates it again.
    Float((float)-font->lfHeight);
    Float(degrees);
    Int(written);
    WriteExchangeBytes(bytes, written);
    // ReadText takes these two words as the justification and a reserved value; both must be
    // present even though they are zero.
    Int(0);
    Int(0);
    Int(kDxfRecordCloseTag);
}

void WriteExportCircle(float x1, float y1, float x2, float y2) {
    TellLine("WriteExportCircle", x1, y1, x2, y2);
    const PlanObject* obj = g_App.exportCurrentObject;
    if (!obj) {
        return;
    }
    RecordStart(kDxfCircleEntity, FileColour(obj->FillColour), FileColour(obj->LineColour), obj->Closed,
                obj->LineWidth, ExportStyleCode(obj->LineStyle), obj->Option == 2 ? 1 : obj->Option);
    Int(2);
    Point(x1, -y1);
    Point(x2, -y2);
    Int(kDxfRecordCloseTag);
}

const float* PendingExportPoints() {
    return g_pending.data();
}

int PendingExportPointCount() {
    return static_cast<int>(g_pending.size() / 2);
}

ExportEntityListener SetExportEntityListener(ExportEntityListener listener) {
    ExportEntityListener previous = g_listener;
    g_listener = listener;
    return previous;
}
