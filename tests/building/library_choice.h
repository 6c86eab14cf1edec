// The library entry a test chooses for the custom-type commands: while a LibraryChoice lives, the
// library bar shows `barMode`, its selected entry is the file chosen here (none until one is), and
// a plan view of its own takes the commands' redraws.
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>

class LibraryChoice {
public:
    explicit LibraryChoice(int16_t barMode);
    ~LibraryChoice();
    LibraryChoice(const LibraryChoice&) = delete;
    LibraryChoice& operator=(const LibraryChoice&) = delete;

    // The file the library's entry names from now on; empty: no entry is selected.
    void Choose(const std::string& path);

private:
    HWND planView_;
};
