// A row of Photrel scaling a 4000 x 3000 photograph-sized BMP into a 512 x 512 target with
// black replacement, timed from the start of its process to its exit (the figure to stay under is
// two seconds under Wine).
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bench_harness.h"

namespace {

void PutU16(std::vector<uint8_t>& out, uint16_t value) {
    out.push_back((uint8_t)value);
    out.push_back((uint8_t)(value >> 8));
}

void PutU32(std::vector<uint8_t>& out, uint32_t value) {
    for (int i = 0; i < 4; i++) {
        out.push_back((uint8_t)(value >> (8 * i)));
    }
}

// A 24-bit BMP of four coloured quadrants around a pure-black square, with a soft gradient laid
// over the colours so that the picture is not flat.
bool WriteSourcePicture(const std::string& path, int width, int height) {
    const uint32_t row = ((uint32_t)width * 3 + 3) / 4 * 4;
    std::vector<uint8_t> file;
    file.reserve(54 + (size_t)row * height);
    file.push_back('B');
    file.push_back('M');
    PutU32(file, 54 + row * (uint32_t)height);
    PutU32(file, 0);
    PutU32(file, 54);
    PutU32(file, 40);
    PutU32(file, (uint32_t)width);
    PutU32(file, (uint32_t)height);
    PutU16(file, 1);
    PutU16(file, 24);
    for (int i = 0; i < 6; i++) {
        PutU32(file, i == 1 ? row * (uint32_t)height : 0);
    }
    for (int y = height - 1; y >= 0; y--) {
        for (int x = 0; x < width; x++) {
            uint8_t r = 0, g = 0, b = 0;
            const bool square = x >= width / 4 && x < width * 3 / 4 && y >= height / 4 && y < height * 3 / 4;
            if (!square) {
                const bool left = x < width / 2, top = y < height / 2;
                const uint8_t shade = (uint8_t)(x * 40 / width);
                r = (uint8_t)((top ? (left ? 220 : 40) : (left ? 40 : 240)) - shade / 2);
                g = (uint8_t)((top ? (left ? 40 : 200) : (left ? 80 : 220)) - shade / 2);
                b = (uint8_t)(top ? (left ? 40 : 60) : (left ? 220 : 40)) + shade / 4;
            }
            file.push_back(b);
            file.push_back(g);
            file.push_back(r);
        }
        file.insert(file.end(), row - (uint32_t)width * 3, 0);
    }
    HANDLE out = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (out == INVALID_HANDLE_VALUE) {
        return false;
    }
    DWORD written = 0;
    const bool ok = WriteFile(out, file.data(), (DWORD)file.size(), &written, nullptr) && written == file.size();
    CloseHandle(out);
    return ok;
}

// Milliseconds from starting `photrelExe` in `workFolder` on a 4000 x 3000 source ("*4 1") to
// its exit; negative when the source cannot be written, the program cannot be started, it takes
// more than a minute or it writes no 786486-byte target. The source is written once per folder.
double TimePhotrelScaling(const char* photrelExe, const char* workFolder) {
    const std::string folder = workFolder;
    const std::string source = folder + "\\photo4000x3000.bmp";
    const std::string target = folder + "\\photo512.bmp";
    if (GetFileAttributesA(source.c_str()) == INVALID_FILE_ATTRIBUTES && !WriteSourcePicture(source, 4000, 3000)) {
        return -1.0;
    }
    DeleteFileA(target.c_str());
    std::string line = "\"" + std::string(photrelExe) + "\" " + source + "*" + target + "*4 1";
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    LARGE_INTEGER frequency, start, end;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&start);
    if (!CreateProcessA(photrelExe, &line[0], nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &startup,
                        &process)) {
        return -1.0;
    }
    const DWORD waited = WaitForSingleObject(process.hProcess, 60000);
    QueryPerformanceCounter(&end);
    if (waited != WAIT_OBJECT_0) {
        TerminateProcess(process.hProcess, 9);
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    WIN32_FILE_ATTRIBUTE_DATA written = {};
    if (waited != WAIT_OBJECT_0 || !GetFileAttributesExA(target.c_str(), GetFileExInfoStandard, &written) ||
        written.nFileSizeLow != 786486) {
        return -1.0;
    }
    return (double)(end.QuadPart - start.QuadPart) * 1000.0 / (double)frequency.QuadPart;
}

// Photrel as the build installs it, else where the build makes it (both beside the benchmark's
// own folder).
std::string PhotrelPath() {
    char path[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder = path;
    folder = folder.substr(0, folder.find_last_of('\\'));
    for (const char* relative : {"\\..\\install\\Photrel.exe", "\\..\\programs\\Photrel\\Photrel.exe"}) {
        const std::string candidate = folder + relative;
        if (GetFileAttributesA(candidate.c_str()) != INVALID_FILE_ATTRIBUTES) {
            return candidate;
        }
    }
    return "";
}

void PhotrelScalingRow(BenchRun& run) {
    const std::string photrel = PhotrelPath();
    if (photrel.empty()) {
        run.Fail("Photrel.exe is not built");
        return;
    }
    char temp[MAX_PATH] = "";
    GetTempPathA(MAX_PATH, temp);
    const std::string folder = std::string(temp) + "photrel_bench";
    CreateDirectoryA(folder.c_str(), nullptr);
    run.Note("4000 x 3000 BMP to 512 x 512, process start to exit");
    bool failed = false;
    run.Time([&] { failed |= TimePhotrelScaling(photrel.c_str(), folder.c_str()) < 0; });
    if (failed) {
        run.Fail("Photrel did not write its 512 x 512 target");
    }
}

} // namespace

BENCH_ROW("Photrel: a photograph scaled to a square bitmap", PhotrelScalingRow);
