// Descriptors and pictures of the add-on lists, read again only when their file changed.
#include "exchange/addon_descriptor_cache.h"

#include <map>
#include <memory>
#include <string>

namespace {

struct FileStamp {
    uint64_t written = 0;
    uint64_t size = 0;
    bool present = false;
    bool operator==(const FileStamp& other) const {
        return written == other.written && size == other.size && present == other.present;
    }
};

uint64_t Join(DWORD high, DWORD low) {
    return (static_cast<uint64_t>(high) << 32) | low;
}

FileStamp StampOfFile(const char* path) {
    FileStamp stamp;
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (path && GetFileAttributesExA(path, GetFileExInfoStandard, &data)) {
        stamp.written = Join(data.ftLastWriteTime.dwHighDateTime, data.ftLastWriteTime.dwLowDateTime);
        stamp.size = Join(data.nFileSizeHigh, data.nFileSizeLow);
        stamp.present = true;
    }
    return stamp;
}

struct CachedPicture {
    FileStamp stamp;
    bool iconTried = false;
    bool bitmapTried = false;
    HICON icon = nullptr;
    HBITMAP bitmap = nullptr;

    void Forget() {
        if (icon) {
            DestroyIcon(icon);
        }
        if (bitmap) {
            DeleteObject(bitmap);
        }
        *this = CachedPicture();
    }
};

// Keyed by full path; add-ons are few, so nothing is ever evicted but what changed.
std::map<std::string, std::unique_ptr<CachedAddonDescriptor>>& Descriptors() {
    static std::map<std::string, std::unique_ptr<CachedAddonDescriptor>> descriptors;
    return descriptors;
}

std::map<std::string, CachedPicture>& Pictures() {
    static std::map<std::string, CachedPicture> pictures;
    return pictures;
}

// The picture's entry, emptied when its file changed since it was loaded.
CachedPicture& PictureOf(const char* path) {
    CachedPicture& picture = Pictures()[path];
    const FileStamp now = StampOfFile(path);
    if (!(picture.stamp == now)) {
        picture.Forget();
        picture.stamp = now;
    }
    return picture;
}

} // namespace

uint64_t ListedWriteTime(const WIN32_FIND_DATAA& found) {
    return Join(found.ftLastWriteTime.dwHighDateTime, found.ftLastWriteTime.dwLowDateTime);
}

uint64_t ListedSize(const WIN32_FIND_DATAA& found) {
    return Join(found.nFileSizeHigh, found.nFileSizeLow);
}

const CachedAddonDescriptor& CachedAddonDescriptorOf(const char* path, const WIN32_FIND_DATAA& found) {
    std::unique_ptr<CachedAddonDescriptor>& slot = Descriptors()[path];
    const uint64_t written = ListedWriteTime(found);
    const uint64_t size = ListedSize(found);
    if (slot && slot->written == written && slot->size == size) {
        return *slot;
    }
    slot = std::make_unique<CachedAddonDescriptor>();
    slot->path = path;
    slot->written = written;
    slot->size = size;
    slot->keys = AddonDescriptorKeys(path);
    slot->keys.Versions(&slot->fileVersion, &slot->minFileVersion);
    AddonDescriptor* descriptor = MakeCachedAddonDescriptor(*slot);
    slot->valid = descriptor != nullptr;
    FreeAddonEntry(descriptor);
    return *slot;
}

AddonDescriptor* MakeCachedAddonDescriptor(const CachedAddonDescriptor& cached) {
    AddonDescriptor* descriptor =
        ReadAddonDescriptorFile(cached.path.c_str(), cached.keys, cached.fileVersion, cached.minFileVersion);
    if (descriptor) {
        descriptor->fileWritten = cached.written;
        descriptor->fileSize = cached.size;
    }
    return descriptor;
}

HICON CachedAddonIcon(const char* path) {
    if (!path) {
        return nullptr;
    }
    CachedPicture& picture = PictureOf(path);
    if (!picture.iconTried && picture.stamp.present) {
        picture.iconTried = true;
        picture.icon = static_cast<HICON>(
            LoadImageA(nullptr, path, IMAGE_ICON, 32, 32, LR_LOADFROMFILE | LR_LOADMAP3DCOLORS));
    }
    return picture.icon;
}

HBITMAP CachedAddonBitmap(const char* path) {
    if (!path) {
        return nullptr;
    }
    CachedPicture& picture = PictureOf(path);
    if (!picture.bitmapTried && picture.stamp.present) {
        picture.bitmapTried = true;
        picture.bitmap = static_cast<HBITMAP>(LoadImageA(nullptr, path, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
    }
    return picture.bitmap;
}
