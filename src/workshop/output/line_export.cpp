// The DXF line export.
#include "workshop/output/line_export.h"

#include <windows.h>
#include <commdlg.h>

#include <cmath>
#include <cstring>
#include <string>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/win32/message_box.h"
#include "io/file_dialogs.h"
#include "workshop/app/workshop_state.h"
#include "workshop/draw2d/wire_frame.h"
#include "workshop/model/document.h"
#include "workshop/model/editing_pending.h"
#include "workshop/model/records.h"

namespace workshop {

// Writes the current 2D view as a DXF file by letting the normal drawing code run with a segment
// sink attached. ExportLineFile opens a working file, writes the header, installs ExportSegment as
// the sink, calls DrawLayers and writes the trailer, then moves the file over the target. This
// shared state tells the sink which file and format to use and whether depth is kept. It also
// collects write failures, so the writers return nothing and the result is judged once at the end.
LineExportState g_LineExport = {};

namespace {

// The resource of `type` #1 in the module every resource comes from, or null.
const char* LineFileText(const char* type, DWORD* size) {
    // Falls back to the running executable when no resource module is set. The returned text
    // belongs to the module: it must not be freed, and its length is known only from `size`, which
    // is 0 when the resource is missing.
    HMODULE module = g_App.resourceModule ? g_App.resourceModule : GetModuleHandleA(nullptr);
    HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(1), type);
    HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
    *size = found ? SizeofResource(module, found) : 0;
    return loaded ? static_cast<const char*>(LockResource(loaded)) : nullptr;
}

// A short write sets a flag that stays set until the next ExportLineFile clears it, so no caller
// has to test each segment. A null file or an empty text is passed over and does not count as a
// failure.
void WriteText(const char* text, size_t size, FILE* file) {
    if (file && size && fwrite(text, 1, size, file) != size) {
        g_LineExport.writeFailed = true;
    }
}

void WriteResourceText(const char* type, FILE* file) {
    DWORD size = 0;
    const char* text = LineFileText(type, &size);
    if (text) {
        WriteText(text, size, file);
    }
}

// Takes six pairs of group code and value, each put on its own line. The line ends are spelled out
// as CR LF because the file is opened in binary mode.
void WriteEntity(const char* values[][2], FILE* file) {
    std::string entity = "0\r\nLINE\r\n";
    for (int i = 0; i < 6; i++) {
        entity += values[i][0];
        entity += "\r\n";
        entity += values[i][1];
        entity += "\r\n";
    }
    WriteText(entity.data(), entity.size(), file);
}

// The view's segments, handed over by the 2D drawing while an export runs.
void ExportSegment(const float* a, const float* b) {
    // The sink writes only while a format and a file are set, so a segment arriving outside an
    // export is dropped.
    if (!g_LineExport.exportType || !g_LineExport.exportFile) {
        return;
    }
    // The flat entity is used unless the 3D flag alone is set; a[2] and b[2] are read only for the
    // 3D one.
    if (g_LineExport.dxf2dMode || !g_LineExport.dxf3dMode) {
        WriteLineSegment(a[0], a[1], b[0], b[1], g_LineExport.exportType, g_LineExport.exportFile);
    } else {
        WriteLineSegment3D(a[0], a[1], a[2], b[0], b[1], b[2], g_LineExport.exportType, g_LineExport.exportFile);
    }
}

// "%0.4f" of a value, a value that rounds to zero written as 0.0000 whatever its sign.
void FormatNumber(char* out, size_t size, float value) {
    // The limit is half of the last printed decimal. Without it -0.00003 would come out as
    // "-0.0000".
    snprintf(out, size, "%0.4f", std::fabs(value) < 0.00005f ? 0.0f : value);
}

} // namespace

void WriteLineSegment(float x1, float y1, float x2, float y2, int16_t format, FILE* file) {
    if (format != kLineFormatDxf || !file) {
        return;
    }
    char n[4][32];
    // A segment from (1, 2) to (3, -4) gives 10 = 1.0000, 20 = -2.0000, 11 = 3.0000 and 21 =
    // 4.0000. Codes 10, 20 and 30 are the start point, 11, 21 and 31 the end point.
    FormatNumber(n[0], sizeof n[0], x1);
    FormatNumber(n[1], sizeof n[1], -y1);
    FormatNumber(n[2], sizeof n[2], x2);
    FormatNumber(n[3], sizeof n[3], -y2);
    const char* values[6][2] = {{"10", n[0]}, {"20", n[1]}, {"30", "0.0000"},
                                {"11", n[2]}, {"21", n[3]}, {"31", "0.0000"}};
    WriteEntity(values, file);
}

void WriteLineSegment3D(float x1, float y1, float z1, float x2, float y2, float z2, int16_t format, FILE* file) {
    if (format != kLineFormatDxf || !file) {
        return;
    }
    char n[6][32];
    // The order has to match the code pairs below: x, y, z of the start, then of the end.
    const float v[6] = {x1, -y1, z1, x2, -y2, z2};
    for (int i = 0; i < 6; i++) {
        FormatNumber(n[i], sizeof n[i], v[i]);
    }
    const char* values[6][2] = {{"10", n[0]}, {"20", n[1]}, {"30", n[2]}, {"11", n[3]}, {"21", n[4]}, {"31", n[5]}};
    WriteEntity(values, file);
}

void WriteLineFileHeader(int16_t format, FILE* file, const char*) {
    if (format == kLineFormatDxf) {
        WriteResourceText("hdrs", file);
    }
}

void WriteLineFileTrailer(int16_t format, FILE* file) {
    if (format == kLineFormatDxf) {
        WriteResourceText("tlrs", file);
    }
}

bool ExportLineFile(int16_t format, const char* path) {
    Document* doc = CurrentDocument;
    if (!doc || !path || !path[0]) {
        return false;
    }
    // Written beside the target first, so that a failed export leaves no partial file and an
    // existing one as it was.
    const std::string working = std::string(path) + ".tmp";
    FILE* file = fopen(working.c_str(), "wb");
    if (!file) {
        MessageBeep(MB_OK);
        return false;
    }
    // Cleared before the header is written, so that a failure in the header counts as well.
    g_LineExport.writeFailed = false;
    // Without layers neither header nor trailer is written, but the empty file still goes on to
    // replace the target.
    if (doc->FirstLayer) {
        WriteLineFileHeader(format, file, path);
        HWND surface = CurrentSurface;
        HDC dc = surface ? GetDC(surface) : nullptr;
        if (dc) {
            g_LineExport.exportType = format;
            g_LineExport.exportFile = file;
            // The sink that was there before is put back after the drawing; left installed,
            // ExportSegment would be called for every later repaint.
            auto previous = g_WireFrame.segmentSink;
            g_WireFrame.segmentSink = ExportSegment;
            const RECT view = {0, 0, 100, 100};
            DrawLayers(dc, doc->FirstLayer, &view, kDrawAllShapes, nullptr);
            g_WireFrame.segmentSink = previous;
            g_LineExport.exportType = 0;
            g_LineExport.exportFile = nullptr;
            ReleaseDC(surface, dc);
        }
        WriteLineFileTrailer(format, file);
    }
    // Closing flushes the buffered text, so a full disk may show up only here. It also has to come
    // before the move, as Windows will not rename a file that is still open this way.
    const bool closed = fclose(file) == 0;
    // The tests run in this order so that the target is replaced only after every write and the
    // close succeeded; on failure the working file is removed.
    if (!closed || g_LineExport.writeFailed ||
        !MoveFileExA(working.c_str(), path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_COPY_ALLOWED)) {
        DeleteFileA(working.c_str());
        return false;
    }
    return true;
}

void ExportDxfCommand(bool threeD) {
    if (ProfileEditing()) {
        ShowProfileModeMessage();
        return;
    }
    HWND frame = g_Workshop.frameWindow;
    char path[kFileDialogBufferSize] = "";
    char title[kFileDialogBufferSize] = "";
    lstrcpynA(path, GetLocalizedString("Untitled.DXF"), sizeof path);
    PrepareDxfFileDialog(frame);
    const bool chosen = threeD ? ChooseDxf3DExportFile(frame, path, title) : ChooseDxf2DExportFile(frame, path, title);
    if (!chosen) {
        return;
    }
    SetCursor(LoadCursor(nullptr, IDC_WAIT));
    (threeD ? g_LineExport.dxf3dMode : g_LineExport.dxf2dMode) = true;
    const bool written = ExportLineFile(kLineFormatDxf, path);
    // Cleared after success and failure alike: a 2D flag left set would make the next 3D export
    // flat, since ExportSegment tests it first.
    g_LineExport.dxf2dMode = false;
    g_LineExport.dxf3dMode = false;
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
    if (!written && g_LineExport.writeFailed) {
        ShowMessageBox(frame, GetLocalizedString("The DXF file could not be written whole.  Please check the disk and try again."),
                       g_Workshop.AppCaption, MB_OK | MB_ICONWARNING | MB_TASKMODAL);
    }
    InvalidateDesignView();
}

} // namespace workshop
