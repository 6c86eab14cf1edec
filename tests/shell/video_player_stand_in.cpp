// A stand-in for the video player installed with the program: it writes the command line it was
// started with beside itself ("VideoPlayer.CommandLine.txt") for the tutorial tests, and exits.
#include <windows.h>

#include <cstdio>
#include <string>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    char path[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder = path;
    folder = folder.substr(0, folder.find_last_of('\\'));
    const std::string record = folder + "\\VideoPlayer.CommandLine.txt";
    const std::string partial = record + ".part";
    if (FILE* file = fopen(partial.c_str(), "wb")) {
        fputs(GetCommandLineA(), file);
        fclose(file);
        MoveFileExA(partial.c_str(), record.c_str(), MOVEFILE_REPLACE_EXISTING);
    }
    return 0;
}
