// One run of the converter program: its command line, the job it names, and the job done.
#pragma once
#include <string>

namespace dxf_converter {

// The two command lines the design program gives, after the program's name (quoted or not):
//   import: drawing*exchange file*scale*temporary folder*0
//   export: exchange file*drawing*scale*temporary folder*0*format*version
// Fields are split at "*"; the scale is read with a point as decimal mark, whatever the locale.
struct ConverterJob {
    bool exporting;
    std::string source;
    std::string target;
    double scale;
    int format;   // export: 0 DXF, 1 DWG
    int version;  // export: 0 R12, 1 R14, 2 2000, 3 2004
};

bool ParseConverterCommandLine(const std::string& commandLine, ConverterJob* job);

// What a run ends with; the design program treats every code but success as a failed conversion.
enum ConverterResult {
    kConverted = 0,
    kBadCommandLine = 1,
    kSourceUnreadable = 2,
    kNotADrawing = 3,
    kTargetUnwritable = 4,
    kDwgNotSupported = 5,
    kExchangeRefused = 6,
};

ConverterResult RunConverterJob(const ConverterJob& job);

// The whole run from the process's command line.
int RunConverter(const std::string& commandLine);

} // namespace dxf_converter
