// The line export: the object as the current 2D view draws it, one LINE entity of a DXF file for
// every segment the view draws (curves already split), between a fixed header and trailer text.
#pragma once
#include <cstdint>
#include <cstdio>

namespace workshop {

// The one format the workshop writes.
constexpr int16_t kLineFormatDxf = 2;

// What runs while an export draws: the format (0 when none runs), the open file, and whether
// segments carry their depth (the 3D export).
struct LineExportState {
    int16_t exportType;
    FILE* exportFile;
    bool dxf2dMode;
    bool dxf3dMode;
    bool writeFailed;
};
extern LineExportState g_LineExport;

// Writes the export of the current design to `path`: the header, every segment of the visible
// layers as the current view projects them, the trailer. A design without layers gives an empty
// file. False (with a beep) when the file cannot be made, or a write failed: no file is left then.
bool ExportLineFile(int16_t format, const char* path);

// One LINE entity; y is negated so that it grows upward. The 2D entity writes z as 0.
void WriteLineSegment(float x1, float y1, float x2, float y2, int16_t format, FILE* file);
void WriteLineSegment3D(float x1, float y1, float z1, float x2, float y2, float z2, int16_t format, FILE* file);

// The header and trailer texts, at their resources' own size; a missing resource writes nothing.
void WriteLineFileHeader(int16_t format, FILE* file, const char* path);
void WriteLineFileTrailer(int16_t format, FILE* file);

// The commands 5255 (2D) and 5256 (3D): the save dialog, then the export.
void ExportDxfCommand(bool threeD);

} // namespace workshop
