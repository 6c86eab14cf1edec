// What the plan drawing hands the DXF exchange export while a drawing pass runs for it: outline
// segments gathered into one pending polyline, polylines written as entities, and single lines.
#pragma once
#include <cstdint>

// The seven values of a polyline entity as the drawing gives them.
struct ExportPolylineRecord {
    int32_t entityCode;   // 200
    int32_t reserved1;
    int32_t reserved2;
    int32_t closed;
    float lineWidth;
    int32_t lineStyle;    // the object's line-style code
    int32_t reserved3;
};

// Adds a segment to the pending polyline: both ends when none is pending, else its second end.
void AddExportPolylinePoint(float x1, float y1, float x2, float y2);
// Writes the pending polyline as an entity and clears it.
void WriteExportPolyline(const ExportPolylineRecord* record);
// One line entity with default attributes, and one with the colours, width and line type of the
// object being exported.
void WriteExportLineRecord(float x1, float y1, float x2, float y2);
void WriteExportStyledSegment(float x1, float y1, float x2, float y2);

// The pending polyline's points as x, y pairs (lent; valid until the next call) and their number.
const float* PendingExportPoints();
int PendingExportPointCount();
