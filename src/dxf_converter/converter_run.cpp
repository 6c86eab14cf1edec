// The converter reads its source whole, converts in memory and writes its target whole. DWG, a
// large binary format of its own, is neither read nor written: such a source or target ends the
// run with a failure the design program reports.
#include "dxf_converter/converter_run.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <vector>

#include "dxf_converter/dxf_reading.h"
#include "dxf_converter/dxf_writing.h"
#include "dxf_converter/exchange_entities.h"

namespace dxf_converter {

namespace {

// Takes a command line with fields separated by '*' and converts one file: five fields import a
// DXF drawing into the exchange format, seven export the exchange format to DXF. RunConverter
// hands the parsed job to RunConverterJob and returns its result code. The target is opened only
// after the conversion has succeeded, so a source that cannot be read or decoded leaves an
// existing target as it was.
constexpr int kImportFields = 5;
constexpr int kExportFields = 7;
constexpr int kDwgFormat = 1;

// Removes blanks first and then one pair of quotes, so blanks inside the quotes stay. A single
// quote character is kept, since it cannot be a pair.
std::string Trimmed(const std::string& text) {
    size_t first = 0, last = text.size();
    while (first < last && std::isspace((unsigned char)text[first])) {
        ++first;
    }
    while (last > first && std::isspace((unsigned char)text[last - 1])) {
        --last;
    }
    std::string out = text.substr(first, last - first);
    if (out.size() >= 2 && out.front() == '"' && out.back() == '"') {
        out = out.substr(1, out.size() - 2);
    }
    return out;
}

// Past the program's name: up to its closing quote, else past ".exe", else past the first blank.
size_t ArgumentsStart(const std::string& line) {
    size_t at = 0;
    while (at < line.size() && std::isspace((unsigned char)line[at])) {
        ++at;
    }
    if (at < line.size() && line[at] == '"') {
        const size_t close = line.find('"', at + 1);
        // An unclosed quote leaves no arguments, which the field count then refuses.
        return close == std::string::npos ? line.size() : close + 1;
    }
    std::string lower = line;
    for (char& c : lower) {
        c = (char)std::tolower((unsigned char)c);
    }
    // Only a ".exe" followed by a blank or the end counts, which allows unquoted paths with
    // blanks: in C:\Plan Tools\conv.exe a*b the arguments start after conv.exe, not after C:\Plan.
    for (size_t exe = lower.find(".exe", at); exe != std::string::npos; exe = lower.find(".exe", exe + 1)) {
        const size_t after = exe + 4;
        if (after == line.size() || std::isspace((unsigned char)line[after])) {
            return after;
        }
    }
    const size_t blank = line.find(' ', at);
    return blank == std::string::npos ? line.size() : blank;
}

// Reads the digits itself, so the locale's decimal separator plays no part. "12.5" becomes 12 and
// then adds 5 * 0.1; "5." and ".5" pass, while signs, exponents, blanks and a lone "." fail.
bool ParseNumber(const std::string& text, double* value) {
    double result = 0.0, place = 1.0;
    size_t i = 0;
    bool digits = false;
    for (; i < text.size() && std::isdigit((unsigned char)text[i]); ++i, digits = true) {
        result = result * 10.0 + (text[i] - '0');
    }
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && std::isdigit((unsigned char)text[i]); ++i, digits = true) {
            place /= 10.0;
            result += (text[i] - '0') * place;
        }
    }
    *value = result;
    return digits && i == text.size();
}

// Accepts exactly one digit from 0 to `last`, so "03" is refused.
bool ParseIndex(const std::string& text, int last, int* value) {
    if (text.size() != 1 || text[0] < '0' || text[0] - '0' > last) {
        return false;
    }
    *value = text[0] - '0';
    return true;
}

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>* bytes) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        return false;
    }
    uint8_t block[65536];
    size_t got;
    while ((got = std::fread(block, 1, sizeof block, file)) > 0) {
        bytes->insert(bytes->end(), block, block + got);
    }
    // fread gives 0 both at the end of the file and on an error; only ferror tells them apart.
    // After an error `bytes` may hold part of the file.
    const bool ok = !std::ferror(file);
    std::fclose(file);
    return ok;
}

bool WriteWholeFile(const std::string& path, const void* bytes, size_t size) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        return false;
    }
    const bool ok = std::fwrite(bytes, 1, size, file) == size;
    // fclose writes out what is still buffered, so its failure counts as a failed write. It stands
    // first in the test so that the file is closed even after a short write.
    return std::fclose(file) == 0 && ok;
}

bool HasDwgName(const std::string& path) {
    if (path.size() < 4) {
        return false;
    }
    std::string ending = path.substr(path.size() - 4);
    for (char& c : ending) {
        c = (char)std::tolower((unsigned char)c);
    }
    return ending == ".dwg";
}

} // namespace

bool ParseConverterCommandLine(const std::string& commandLine, ConverterJob* job) {
    const std::string arguments = commandLine.substr(ArgumentsStart(commandLine));
    std::vector<std::string> fields;
    size_t start = 0;
    // Empty fields are kept, so four stars always give five fields. A Windows file name cannot
    // contain '*', so paths are not split.
    for (;;) {
        const size_t star = arguments.find('*', start);
        fields.push_back(Trimmed(arguments.substr(start, star == std::string::npos ? std::string::npos : star - start)));
        if (star == std::string::npos) {
            break;
        }
        start = star + 1;
    }
    if (fields.size() != kImportFields && fields.size() != kExportFields) {
        return false;
    }
    *job = ConverterJob{};
    job->exporting = fields.size() == kExportFields;
    job->source = fields[0];
    job->target = fields[1];
    // Zero is refused as a scale. ParseNumber accepts no sign, so negative values have already
    // failed there.
    if (job->source.empty() || job->target.empty() || !ParseNumber(fields[2], &job->scale) || !(job->scale > 0.0)) {
        return false;
    }
    if (job->exporting) {
        // Keeps the format to 0 or 1 and the version to 0 to 3; RunConverterJob casts the version
        // without checking it again.
        return ParseIndex(fields[5], 1, &job->format) && ParseIndex(fields[6], 3, &job->version);
    }
    return true;
}

ConverterResult RunConverterJob(const ConverterJob& job) {
    std::vector<uint8_t> bytes;
    if (job.exporting) {
        // Refused before the source is read; a target name ending in .dwg is enough, whatever the
        // format field says.
        if (job.format == kDwgFormat || HasDwgName(job.target)) {
            return kDwgNotSupported;
        }
        if (!ReadWholeFile(job.source, &bytes)) {
            return kSourceUnreadable;
        }
        std::vector<ExchangeEntity> entities;
        if (!DecodeExchangeFile(bytes.data(), bytes.size(), &entities)) {
            return kExchangeRefused;
        }
        const std::string text = WriteDxfText(entities, job.scale, (DxfVersion)job.version);
        return WriteWholeFile(job.target, text.data(), text.size()) ? kConverted : kTargetUnwritable;
    }
    // Read before the DWG test, which also looks at the content. A .dwg source that cannot be
    // opened therefore gives kSourceUnreadable.
    if (!ReadWholeFile(job.source, &bytes)) {
        return kSourceUnreadable;
    }
    // A DWG file starts with its version, "AC10" and two digits.
    if (HasDwgName(job.source) || (bytes.size() >= 6 && std::string(bytes.begin(), bytes.begin() + 4) == "AC10" &&
                                   std::isdigit(bytes[4]) && std::isdigit(bytes[5]))) {
        return kDwgNotSupported;
    }
    std::vector<ExchangeEntity> entities;
    if (!ReadDxfText(std::string(bytes.begin(), bytes.end()), job.scale, &entities)) {
        return kNotADrawing;
    }
    const std::vector<uint8_t> file = EncodeExchangeFile(entities);
    return WriteWholeFile(job.target, file.data(), file.size()) ? kConverted : kTargetUnwritable;
}

int RunConverter(const std::string& commandLine) {
    ConverterJob job;
    if (!ParseConverterCommandLine(commandLine, &job)) {
        // The job may be partly filled at this point, so it is dropped unused.
        return kBadCommandLine;
    }
    return RunConverterJob(job);
}

} // namespace dxf_converter
