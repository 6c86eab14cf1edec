// Add-on descriptors: one INI file "*.QEG" per add-on in the program folder's "PlugIns", and the
// lookup of an installed add-on by its id.
#pragma once
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "core/app/app_state.h"

// Exchange-file version this program writes; a descriptor whose MinFileVersion is above it is
// not offered.
constexpr int32_t kExchangeFileVersion = 15000;

struct AddonDescriptor {
    int32_t DeveloperID;
    int16_t Type;
    int32_t RefID;
    int32_t ID;
    int32_t FileVersion;
    int32_t MinFileVersion;
    char* descriptorPath;        // owned: the .QEG file, read again for its texts
    char* imagePath;             // owned: folder + "\" + Image
    char* programPath;           // owned: folder + "\" + PlugIn
    char* folderPath;            // owned: programFolder + "\PlugIns\" + Directory
    char* displayName;           // owned: DisplayName ("" when absent), which the lists paint
    char* displayDescription;    // owned: DisplayDescription ("" when absent), the lists' tooltip and row text
    uint64_t fileWritten;        // the descriptor file's last write time and size when it was read
    uint64_t fileSize;           // (0 when read without them), which tell whether it changed since
};

// The descriptor of add-on `id` from the file at `descriptorPath`, built and validated; null when
// the file names another id or the descriptor is not valid (all four paths set, ID, Type and
// FileVersion above 0). The caller frees the result with FreeAddonEntry.
AddonDescriptor* ReadAddonDescriptor(int32_t id, const char* descriptorPath, int32_t fileVersion,
                                     int32_t minFileVersion);

// A descriptor's "Description" keys, read from its file in one go: every profile read opens and
// parses the file again, and a list of add-ons asks each file a dozen keys. Keys are found without
// regard to case; values are trimmed and lose a pair of enclosing double quotes, as the profile
// functions give them.
class AddonDescriptorKeys {
public:
    explicit AddonDescriptorKeys(const char* descriptorPath);
    // The key's leading integer, or `fallback` when the key is absent or empty.
    int32_t Int(const char* key, int32_t fallback) const;
    // The key's text cut to `size` with its terminator, or `fallback` when the key is absent.
    void Text(const char* key, const char* fallback, char* out, size_t size) const;
    // FileVersion (5000 when absent) and MinFileVersion (the FileVersion when absent).
    void Versions(int32_t* fileVersion, int32_t* minFileVersion) const;

private:
    const std::string* Find(const char* key) const;
    std::vector<std::pair<std::string, std::string>> keys_;
};

// The descriptor in the file at `descriptorPath`, whatever its id, built and validated as above
// (from its keys when they were read already).
AddonDescriptor* ReadAddonDescriptorFile(const char* descriptorPath, int32_t fileVersion, int32_t minFileVersion);
AddonDescriptor* ReadAddonDescriptorFile(const char* descriptorPath, const AddonDescriptorKeys& keys,
                                         int32_t fileVersion, int32_t minFileVersion);

// The file's FileVersion (5000 when absent) and MinFileVersion (the FileVersion when absent).
void ReadAddonFileVersions(const char* descriptorPath, int32_t* fileVersion, int32_t* minFileVersion);

// Calls `visit` with the full path and the listing data (time, size) of every file matching
// `pattern` in the program folder's `folder`, in the order the folder lists them (never sorted),
// until it returns false.
template <typename Visit> void ForEachProgramFolderEntry(const char* folder, const char* pattern, Visit visit) {
    if (!g_App.programFolder) {
        return;
    }
    char search[MAX_PATH];
    snprintf(search, sizeof search, "%s\\%s\\%s", g_App.programFolder, folder, pattern);
    WIN32_FIND_DATAA found;
    HANDLE listing = FindFirstFileA(search, &found);
    if (listing == INVALID_HANDLE_VALUE) {
        return;
    }
    do {
        char path[MAX_PATH];
        int n = snprintf(path, sizeof path, "%s\\%s\\%s", g_App.programFolder, folder, found.cFileName);
        if (n > 0 && n < static_cast<int>(sizeof path) && !visit(path, found)) {
            break;
        }
    } while (FindNextFileA(listing, &found));
    FindClose(listing);
}

// As above with the path alone.
template <typename Visit> void ForEachProgramFolderFile(const char* folder, const char* pattern, Visit visit) {
    ForEachProgramFolderEntry(folder, pattern, [&](const char* path, const WIN32_FIND_DATAA&) { return visit(path); });
}

// Every add-on descriptor: "*.QEG" in the program folder's "PlugIns".
template <typename Visit> void ForEachAddonDescriptorFile(Visit visit) {
    ForEachProgramFolderFile("PlugIns", "*.QEG", visit);
}

// The first valid descriptor of add-on `id` among the program folder's "PlugIns\*.QEG" whose
// MinFileVersion is at most kExchangeFileVersion; null when none (or no program folder).
AddonDescriptor* FindAddonDescriptor(int32_t id);
AddonDescriptor* GetAddonDescriptor(int32_t id);

// Frees the descriptor with its paths and texts; null is ignored.
void FreeAddonEntry(AddonDescriptor* descriptor);

// Fills the current design's lists from the installed add-on descriptors when its block list is
// still empty (one empty block per add-on, one category per menu name, "View All" last).
void InitAddonLists();
