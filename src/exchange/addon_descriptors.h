// Add-on descriptors: one INI file "*.QEG" per add-on in the program folder's "PlugIns", and the
// lookup of an installed add-on by its id.
#pragma once
#include <cstdint>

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
};

// The descriptor of add-on `id` from the file at `descriptorPath`, built and validated; null when
// the file names another id or the descriptor is not valid (all four paths set, ID, Type and
// FileVersion above 0). The caller frees the result with FreeAddonEntry.
AddonDescriptor* ReadAddonDescriptor(int32_t id, const char* descriptorPath, int32_t fileVersion,
                                     int32_t minFileVersion);

// The first valid descriptor of add-on `id` among the program folder's "PlugIns\*.QEG" whose
// MinFileVersion is at most kExchangeFileVersion; null when none (or no program folder).
AddonDescriptor* FindAddonDescriptor(int32_t id);
AddonDescriptor* GetAddonDescriptor(int32_t id);

// Frees the descriptor with its four paths; null is ignored.
void FreeAddonEntry(AddonDescriptor* descriptor);

// Fills the current design's lists from the installed add-on descriptors when its block list is
// still empty (one empty block per add-on, one category per menu name, "View All" last).
void InitAddonLists();
