// Rows of the DXF exchange end to end, the converter program included: the 5,000-object design
// drawn into the exchange file and written as a 2004 DXF, and a DXF of 20,000 lines converted and
// read into the current floor.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "bench_harness.h"
#include "core/app/app_state.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "design_generator.h"
#include "exchange/dxf_exchange.h"
#include "exchange/dxf_exchange_file.h"
#include "exchange/dxf_import.h"

namespace {

// Serves both as the number of objects built and as the lowest number of entities the export row
// accepts.
constexpr int kDesignObjects = 5000;
constexpr int kDrawingLines = 20000;

// The converter's folder as the program folder for the time of a row.
class ConverterFolderScope {
public:
    // The path is kept in a static buffer because g_App.programFolder holds a bare pointer that is
    // read after this constructor returns. All instances share that buffer, and kept_ saves the
    // earlier pointer, not a copy of its text.
    ConverterFolderScope() : kept_(g_App.programFolder) {
        static char folder[MAX_PATH];
        std::snprintf(folder, sizeof folder, "%s", QUARNDXF_FOLDER);
        for (char* c = folder; *c; ++c) {
            // Backslashes replace the forward slashes a build-time path may carry, so "C:/a/b"
            // becomes "C:\a\b".
            if (*c == '/') {
                *c = '\\';
            }
        }
        g_App.programFolder = folder;
    }
    ~ConverterFolderScope() { g_App.programFolder = kept_; }
    ConverterFolderScope(const ConverterFolderScope&) = delete;
    ConverterFolderScope& operator=(const ConverterFolderScope&) = delete;

private:
    char* kept_;
};

void ExportLargeDesignRow(BenchRun& run) {
    GeneratedDesign design(kDesignObjects);
    // The generated objects belong to no plan; the export draws the objects of the plans shown.
    constexpr uint32_t kFloorPlanBit = 0x2;
    design.Design().settings->VisiblePlans |= kFloorPlanBit;
    for (Layer* floor = design.Design().firstLayer; floor; floor = floor->Next) {
        for (PlanObject* obj = floor->FirstObject; obj; obj = obj->Next) {
            obj->PlanBits = kFloorPlanBit;
        }
    }
    ConverterFolderScope folder;
    const std::string exchange = design.Folder() + "\\QND1.bin";
    const std::string target = design.Folder() + "\\large.dxf";
    char temporary[MAX_PATH];
    GetTempPathA(MAX_PATH, temporary);
    run.Note("5,000 objects drawn into the exchange file, converted to a 2004 DXF by QuarnDXF.exe");
    bool written = true;
    // The export stands before && so that every timed run does the full work even after an earlier
    // one failed; a single failure still leaves written false to the end.
    run.Time([&] { written = ExportDxfDwg(temporary, exchange.c_str(), target.c_str(), 0, 3, 2.0) && written; });
    // Every object gives at least one entity of the drawing.
    int entities = 0;
    // Binary mode keeps the carriage return that the group code test below compares. A file that
    // cannot be opened leaves the count at 0, which fails the row.
    if (FILE* file = std::fopen(target.c_str(), "rb")) {
        char line[256];
        bool code = false;
        while (std::fgets(line, sizeof line, file)) {
            // An entity name counts only when the line before it was group code 0. "  0" followed
            // by "LINE" adds 1, while a LINE standing as the value of another code adds nothing.
            entities += code && (!std::strncmp(line, "LINE", 4) || !std::strncmp(line, "LWPOLYLINE", 10) ||
                                 !std::strncmp(line, "TEXT", 4) || !std::strncmp(line, "CIRCLE", 6) ||
                                 !std::strncmp(line, "HATCH", 5));
            // Set after the count, so on the next pass it describes the previous line.
            code = !std::strncmp(line, "  0\r", 4);
        }
        std::fclose(file);
    }
    if (!written || entities < kDesignObjects) {
        run.Fail("the export failed or left objects out");
    }
}
BENCH_ROW("dxf: large design exported to a 2004 DXF", ExportLargeDesignRow);

void ImportLinesRow(BenchRun& run) {
    GeneratedDesign design(1);
    ConverterFolderScope folder;
    std::string dxf = "0\r\nSECTION\r\n2\r\nENTITIES\r\n";
    char line[160];
    for (int i = 0; i < kDrawingLines; ++i) {
        // Lays the lines out as 200 columns by 100 rows of short diagonals. For i = 437 the column
        // is 37 and the row 2, giving a line from (37.5, 2) to (38.5, 3). Codes 10 and 20 hold the
        // start, 11 and 21 the end, and 8 the layer.
        std::snprintf(line, sizeof line, "0\r\nLINE\r\n8\r\n0\r\n10\r\n%d.5\r\n20\r\n%d\r\n11\r\n%d.5\r\n21\r\n%d\r\n", i % 200,
                      i / 200, i % 200 + 1, i / 200 + 1);
        dxf += line;
    }
    dxf += "0\r\nENDSEC\r\n0\r\nEOF\r\n";
    const std::string drawing = design.Folder() + "\\lines.dxf";
    // Binary mode writes the \r\n pairs as they are; text mode would put a second \r in each.
    FILE* file = std::fopen(drawing.c_str(), "wb");
    if (!file) {
        run.Fail("the drawing could not be written");
        return;
    }
    std::fwrite(dxf.data(), 1, dxf.size(), file);
    std::fclose(file);
    run.Note("20,000 lines converted by QuarnDXF.exe and read into the floor, centred and deselected");
    int made = 0;
    run.Time([&] {
        Layer* floor = design.Design().activeLayer;
        // Each run starts from an empty floor, so lines do not pile up from run to run. The loop
        // always takes the head and ends only because FreePlanObject unlinks it. This clearing is
        // part of the measured time.
        while (floor->FirstObject) {
            FreePlanObject(floor->FirstObject);
        }
        char exchange[MAX_PATH], temporary[MAX_PATH], command[4 * MAX_PATH];
        // The steps short-circuit: the converter starts only once both paths and the command line
        // exist, and the import reads the exchange file only after the converter succeeded.
        if (MakeDxfExchangePath(exchange, temporary) &&
            BuildDxfImportCommandLine(drawing.c_str(), exchange, 2.0, temporary, command, sizeof command) &&
            RunDxfConverter(command)) {
            made = ImportExchangeFile(exchange);
        }
        DeleteFileA(exchange);
    });
    // The count is assigned by a run, not summed over runs, so it is compared with the lines of a
    // single drawing.
    if (made != kDrawingLines) {
        run.Fail("not every line came in");
    }
}
BENCH_ROW("dxf: 20,000 lines imported", ImportLinesRow);

} // namespace
