// The exchange file is small and read or written in many small fields; it is held in memory while
// open, so that a large design costs one system call rather than one per field, and so that the
// reader can check every count against the bytes left before it trusts it.
#include "exchange/dxf_exchange_file.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "core/app/app_state.h"

namespace {

// Keeps one exchange file in g_file, either as a growing buffer written out on closing or as the
// whole content read on opening, and runs the external converter on such files. The byte calls
// append to that buffer or move its read position, and the header and end helpers build on them.
// The path helper claims a temporary name, the line builders join file names, scale and options
// into one command, and RunDxfConverter waits for its result. Since the state is shared, a file
// must be closed before the next is opened.
constexpr int32_t kFormatVersion = 1;
constexpr int32_t kHeaderLastWord = 9;
constexpr int kUniqueNameTries = 64;
// A large drawing converts in seconds; a converter that has not ended by then never will.
constexpr DWORD kConverterTimeoutMs = 120000;

// A valid handle is what marks the file as open; `writing` then decides which transfer calls act.
// While reading, readAt stays between 0 and bytes.size(), so the subtraction of the two cannot
// wrap.
struct ExchangeFile {
    HANDLE handle = INVALID_HANDLE_VALUE;
    bool writing = false;
    std::vector<uint8_t> bytes;
    size_t readAt = 0;
};

ExchangeFile g_file;
DxfConverterHook g_converterHook = nullptr;

void WriteInt(int32_t value) {
    WriteExchangeBytes(&value, sizeof value);
}

// Refuses a second file while one is open, which protects the bytes collected so far. Writing
// truncates an existing file, so the one MakeDxfExchangePath has just created can be opened here.
bool Open(const char* path, bool writing) {
    if (!path || !path[0] || g_file.handle != INVALID_HANDLE_VALUE) {
        return false;
    }
    HANDLE handle = CreateFileA(path, writing ? GENERIC_WRITE : GENERIC_READ, 0, nullptr,
                                writing ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return false;
    }
    g_file.handle = handle;
    g_file.writing = writing;
    g_file.bytes.clear();
    g_file.readAt = 0;
    if (writing) {
        return true;
    }
    LARGE_INTEGER size = {};
    // The limit of 2147483647 bytes keeps the size within ReadFile's DWORD count. g_file already
    // holds the handle here, so closing through CloseDxfExchangeFile also resets the shared state.
    if (!GetFileSizeEx(handle, &size) || size.QuadPart > 0x7FFFFFFF) {
        CloseDxfExchangeFile();
        return false;
    }
    g_file.bytes.resize((size_t)size.QuadPart);
    DWORD got = 0;
    if (!g_file.bytes.empty() && (!ReadFile(handle, g_file.bytes.data(), (DWORD)g_file.bytes.size(), &got, nullptr))) {
        // A failed read leaves an empty buffer and the opening still succeeds;
        // CheckDxfExchangeHeader then rejects the file because its 16 bytes are missing.
        got = 0;
    }
    g_file.bytes.resize(got);
    return true;
}

// Adds text only if its terminator fits too. With size 10 and 4 characters used, 5 more fit, the
// terminator taking index 9, while 6 more are refused and leave the line unchanged.
bool Append(char* line, int size, int* used, const char* text) {
    const int length = (int)std::strlen(text);
    if (*used + length >= size) {
        return false;
    }
    std::memcpy(line + *used, text, (size_t)length + 1);
    *used += length;
    return true;
}

// The quoted program path and a space.
bool StartCommandLine(char* line, int size, int* used) {
    if (!line || size < 1 || !g_App.programFolder || !g_App.programFolder[0]) {
        return false;
    }
    line[0] = '\0';
    *used = 0;
    // The chain stops at the first piece that does not fit. The line may then hold the earlier
    // pieces, so callers must go by the result and not by the text.
    return Append(line, size, used, "\"") && Append(line, size, used, g_App.programFolder) &&
           Append(line, size, used, "\\QuarnDXF.exe\" ");
}

bool AppendFields(char* line, int size, int* used, const char* first, const char* second, double scale,
                  const char* folder) {
    char number[32];
    FormatDxfScale(scale, number, sizeof number);
    return Append(line, size, used, first) && Append(line, size, used, "*") && Append(line, size, used, second) &&
           Append(line, size, used, "*") && Append(line, size, used, number) && Append(line, size, used, "*") &&
           Append(line, size, used, folder) && Append(line, size, used, "\\*0");
}

} // namespace

bool OpenDxfExchangeForWriting(const char* path) {
    return Open(path, true);
}

bool OpenDxfExchangeForReading(const char* path) {
    return Open(path, false);
}

bool CloseDxfExchangeFile() {
    if (g_file.handle == INVALID_HANDLE_VALUE) {
        return false;
    }
    bool written = true;
    if (g_file.writing && !g_file.bytes.empty()) {
        DWORD put = 0;
        // The whole buffer goes out in one call, and a short count is a failure just as a failed
        // call is. The handle is closed and the state reset either way, so a failed write does not
        // block the next opening.
        written = WriteFile(g_file.handle, g_file.bytes.data(), (DWORD)g_file.bytes.size(), &put, nullptr) &&
                  put == g_file.bytes.size();
    }
    CloseHandle(g_file.handle);
    g_file.handle = INVALID_HANDLE_VALUE;
    g_file.bytes.clear();
    g_file.bytes.shrink_to_fit();
    g_file.readAt = 0;
    return written;
}

bool DxfExchangeFileOpen() {
    return g_file.handle != INVALID_HANDLE_VALUE;
}

void WriteExchangeBytes(const void* buffer, int32_t count) {
    if (g_file.handle == INVALID_HANDLE_VALUE || !g_file.writing || !buffer || count < 1) {
        return;
    }
    const uint8_t* bytes = static_cast<const uint8_t*>(buffer);
    g_file.bytes.insert(g_file.bytes.end(), bytes, bytes + count);
}

int32_t ReadExchangeBytes(void* buffer, int32_t count) {
    if (g_file.handle == INVALID_HANDLE_VALUE || g_file.writing || !buffer || count < 1) {
        return 0;
    }
    // Copies what there is: with 10 bytes left and 16 asked for, 10 are copied and returned, and
    // the position stands at the end. Callers detect a cut file by comparing the result with their
    // count.
    const size_t left = g_file.bytes.size() - g_file.readAt;
    const size_t taken = (size_t)count < left ? (size_t)count : left;
    std::memcpy(buffer, g_file.bytes.data() + g_file.readAt, taken);
    g_file.readAt += taken;
    return (int32_t)taken;
}

int64_t DxfExchangeBytesLeft() {
    if (g_file.handle == INVALID_HANDLE_VALUE || g_file.writing) {
        return 0;
    }
    return (int64_t)(g_file.bytes.size() - g_file.readAt);
}

void WriteDxfExchangeHeader() {
    WriteInt(0);
    WriteInt(kFormatVersion);
    WriteInt(0);
    WriteInt(kHeaderLastWord);
}

void WriteDxfExchangeEnd() {
    WriteInt(kDxfFileEndTag);
}

bool CheckDxfExchangeHeader() {
    int32_t header[4] = {};
    // The 16 bytes are consumed even if the version is refused, so the first record tag is next.
    // The other three words are not compared.
    if (ReadExchangeBytes(header, sizeof header) != (int32_t)sizeof header) {
        return false;
    }
    return header[1] >= 1 && header[1] <= 9;
}

void UseBinExtension(char* path) {
    const size_t length = path ? std::strlen(path) : 0;
    if (length >= 3) {
        std::memcpy(path + length - 3, "bin", 3);
    }
}

bool MakeDxfExchangePath(char* path, char* folder) {
    if (!path || !folder) {
        return false;
    }
    const DWORD length = GetTempPathA(MAX_PATH, folder);
    // GetTempPathA returns the needed size when the buffer is too small, so a length of MAX_PATH
    // or more means that folder was not filled.
    if (length == 0 || length >= MAX_PATH) {
        return false;
    }
    for (int attempt = 0; attempt < kUniqueNameTries; ++attempt) {
        if (!GetTempFileNameA(folder, "QND", 0, path)) {
            return false;
        }
        // With 0 as its number GetTempFileNameA creates the .tmp file itself, so it has to be
        // removed before the name is changed. If the .bin name is taken, the next attempt asks for
        // another name, up to 64 times.
        DeleteFileA(path);
        UseBinExtension(path);
        // Made new or not at all: a file someone placed under the name is left alone.
        HANDLE made = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (made != INVALID_HANDLE_VALUE) {
            CloseHandle(made);
            return true;
        }
    }
    return false;
}

void FormatDxfScale(double scale, char* text, int size) {
    // Integer digits avoid the locale's decimal separator: 25.4 becomes 254000 and then 25.4000,
    // and -0.5 becomes 5000 and then -0.5000. The sign is written apart because the quotient of
    // -0.5 would be 0 and lose it.
    const long long tenThousandths = std::llround(std::fabs(scale) * 10000.0);
    std::snprintf(text, (size_t)size, "%s%lld.%04lld", scale < 0 ? "-" : "", tenThousandths / 10000,
                  tenThousandths % 10000);
}

bool BuildDxfImportCommandLine(const char* drawing, const char* exchange, double scale, const char* folder,
                               char* line, int size) {
    int used = 0;
    return drawing && exchange && folder && StartCommandLine(line, size, &used) &&
           AppendFields(line, size, &used, drawing, exchange, scale, folder);
}

bool BuildDxfExportCommandLine(const char* exchange, const char* drawing, double scale, const char* folder,
                               int format, int version, char* line, int size) {
    int used = 0;
    char tail[32];
    std::snprintf(tail, sizeof tail, "*%d*%d", format, version);
    return drawing && exchange && folder && StartCommandLine(line, size, &used) &&
           AppendFields(line, size, &used, exchange, drawing, scale, folder) && Append(line, size, &used, tail);
}

bool RunDxfConverter(const char* commandLine) {
    if (!commandLine) {
        return false;
    }
    if (g_converterHook) {
        return g_converterHook(commandLine);
    }
    // CreateProcessA takes a non-const command line, so it gets a copy, terminator included.
    std::vector<char> line(commandLine, commandLine + std::strlen(commandLine) + 1);
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
        return false;
    }
    CloseHandle(process.hThread);
    // Starts as a failure, so a timeout or an exit code that cannot be fetched gives false. After
    // 120 seconds the converter is ended, so the caller is not held up for longer.
    DWORD exitCode = 1;
    if (WaitForSingleObject(process.hProcess, kConverterTimeoutMs) == WAIT_OBJECT_0) {
        GetExitCodeProcess(process.hProcess, &exitCode);
    } else {
        TerminateProcess(process.hProcess, 1);
    }
    CloseHandle(process.hProcess);
    return exitCode == 0;
}

DxfConverterHook SetDxfConverterHook(DxfConverterHook hook) {
    DxfConverterHook previous = g_converterHook;
    g_converterHook = hook;
    return previous;
}
