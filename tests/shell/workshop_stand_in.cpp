// A stand-in for the object workshop, for the tests of the design program's side of the hand-over.
// Started as the workshop is, it writes down its command line and keeps a copy of the exchange file
// it was handed (beside itself, for the test to read), replaces that file with a closed square as
// the workshop would once the user had made it, and announces that it closed with an update.
#include <windows.h>

#include <cstdio>
#include <string>

#include "support/object_file_bytes.h"

namespace {

// The workshop reads its line from the end: " C", the four-digit host code, a blank and the unit
// letter follow the exchange file's name.
constexpr size_t kLineTail = 8;
constexpr float kSquareSide = 48.0f;

std::string ProgramFolder() {
    char path[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder = path;
    return folder.substr(0, folder.find_last_of('\\'));
}

bool WriteBytes(const std::string& path, const std::string& bytes) {
    FILE* file = fopen(path.c_str(), "wb");
    if (!file) {
        return false;
    }
    const bool written = fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return fclose(file) == 0 && written;
}

std::string ReadBytes(const std::string& path) {
    std::string bytes;
    if (FILE* file = fopen(path.c_str(), "rb")) {
        char buffer[4096];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, file)) > 0) {
            bytes.append(buffer, n);
        }
        fclose(file);
    }
    return bytes;
}

// What follows the program's own (quoted) path.
std::string Arguments(const std::string& line) {
    size_t end = line[0] == '"' ? line.find('"', 1) : line.find(' ');
    if (end == std::string::npos) {
        return "";
    }
    end = line.find_first_not_of(' ', end + 1);
    return end == std::string::npos ? "" : line.substr(end);
}

} // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    const std::string line = GetCommandLineA();
    const std::string folder = ProgramFolder();
    WriteBytes(folder + "\\Vextor.CommandLine.txt", line);
    const std::string arguments = Arguments(line);
    if (arguments.size() <= kLineTail) {
        return 2;
    }
    const std::string exchange = arguments.substr(0, arguments.size() - kLineTail);
    WriteBytes(folder + "\\Vextor.Received.TMP", ReadBytes(exchange));
    if (!WriteBytes(exchange, SquareObjectFile(10004, kSquareSide))) {
        return 3;
    }
    PostMessageA(HWND_BROADCAST, RegisterWindowMessageA("WORKBENCH CLOSING"), 0, 0);
    return 0;
}
