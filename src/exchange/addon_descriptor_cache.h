// The descriptors and pictures the add-on lists show, kept from one rebuild to the next. The pane
// is rebuilt whenever the frame lays out its panes or the pane is resized, and each rebuild used to
// read every descriptor file again and each paint to load its picture again. A file is read again
// only when its time or size changed.
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>

#include "exchange/addon_descriptors.h"

// One descriptor file as it was last read: its keys, its versions and whether it describes a valid
// add-on. (No descriptor is kept: the entries own theirs, made from the keys.)
struct CachedAddonDescriptor {
    std::string path;
    uint64_t written = 0;              // the file's last write time and size when it was read
    uint64_t size = 0;
    AddonDescriptorKeys keys{nullptr};
    int32_t fileVersion = 0;
    int32_t minFileVersion = 0;
    bool valid = false;
};

// The descriptor of the cached file, made from its keys and marked with the file's time and size;
// null when not valid. The caller owns it (FreeAddonEntry).
AddonDescriptor* MakeCachedAddonDescriptor(const CachedAddonDescriptor& cached);

// The file's last write time and size from its folder listing.
uint64_t ListedWriteTime(const WIN32_FIND_DATAA& found);
uint64_t ListedSize(const WIN32_FIND_DATAA& found);

// The descriptor file at `path` listed with `found`, read when it was not read before or its time
// or size changed since. The answer stays valid until the file is looked up again.
const CachedAddonDescriptor& CachedAddonDescriptorOf(const char* path, const WIN32_FIND_DATAA& found);

// Calls `visit(path, cached)` for every add-on descriptor ("PlugIns\*.QEG") in folder order until
// it returns false.
template <typename Visit> void ForEachCachedAddonDescriptor(Visit visit) {
    ForEachProgramFolderEntry("PlugIns", "*.QEG", [&](const char* path, const WIN32_FIND_DATAA& found) {
        return visit(path, CachedAddonDescriptorOf(path, found));
    });
}

// The picture file at `path` as a 32 x 32 icon and as a bitmap, loaded once and kept while the
// file keeps its time and size; null when the file is not one (or is missing). The lists draw
// them and must not delete them.
HICON CachedAddonIcon(const char* path);
HBITMAP CachedAddonBitmap(const char* path);
