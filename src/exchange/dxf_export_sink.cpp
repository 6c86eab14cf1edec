// The DXF export's geometry sink. The exchange file writer is not built yet: the pending polyline
// is gathered, and each entity is noted and let go (PENDING.md).
#include "exchange/dxf_export_sink.h"

#include <vector>

#include "core/needs/stand_in_calls.h"

namespace {

std::vector<float> g_pending;

} // namespace

void AddExportPolylinePoint(float x1, float y1, float x2, float y2) {
    if (g_pending.empty()) {
        g_pending.push_back(x1);
        g_pending.push_back(y1);
    }
    g_pending.push_back(x2);
    g_pending.push_back(y2);
}

void WriteExportPolyline(const ExportPolylineRecord* record) {
    NoteStandInCall("WriteExportPolyline", record);
    g_pending.clear();
}

void WriteExportLineRecord(float x1, float y1, float x2, float y2) {
    const float line[4] = {x1, y1, x2, y2};
    NoteStandInCall("WriteExportLineRecord", line);
}

void WriteExportStyledSegment(float x1, float y1, float x2, float y2) {
    const float line[4] = {x1, y1, x2, y2};
    NoteStandInCall("WriteExportStyledSegment", line);
}

void WriteExportText(const char* text, float x, float y, float degrees, const LOGFONTA* font) {
    if (!text || !text[0] || !font) {
        return;
    }
    const ExportTextNote note = {text, x, y, degrees, font};
    NoteStandInCall("WriteExportText", &note);
}

void WriteExportCircle(float x1, float y1, float x2, float y2) {
    const float box[4] = {x1, y1, x2, y2};
    NoteStandInCall("WriteExportCircle", box);
}

const float* PendingExportPoints() {
    return g_pending.data();
}

int PendingExportPointCount() {
    return static_cast<int>(g_pending.size() / 2);
}
