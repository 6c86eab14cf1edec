// Paint names from the installed paint catalogs. PaintCat.ini lists the catalog folders; each
// folder, or each of its sub-folders, holds one paint file whose [CategoryInfo] CatID identifies
// it and whose [PaintInfo] lists up to 499 paints as Red-k, Green-k, Blue-k and Name-k.
#include "estimator/paint_names.h"

#include <windows.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "estimator/estimate_text.h"

namespace {

// A key the catalogs do not hold reads as this, which ends a list.
const char kMissing[] = "Done";
constexpr int kPaintsPerFile = 499;
// Catalog texts are read with room for 249 characters.
constexpr DWORD kCatalogTextSize = 250;

struct Paint {
    int red, green, blue;
    std::string name;            // "Done" when the file names no paint here
};

struct PaintFile {
    std::string path;
    int categoryId;
    bool paintsRead;
    std::vector<Paint> paints;
};

// The catalogs as read for one shared data folder, in the order the lookup tries them.
struct PaintCatalogs {
    bool read = false;
    std::string folder;
    std::vector<PaintFile> files;
};

PaintCatalogs g_Catalogs;

std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) {
        return "";
    }
    const size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// A value in matching quotes reads without them.
std::string Unquoted(const std::string& text) {
    if (text.size() >= 2 && (text[0] == '"' || text[0] == '\'') && text.back() == text[0]) {
        return text.substr(1, text.size() - 2);
    }
    return text;
}

std::string ReadText(const std::string& path, const char* section, const std::string& key) {
    char value[kCatalogTextSize];
    GetPrivateProfileStringA(section, key.c_str(), kMissing, value, sizeof value, path.c_str());
    return value;
}

void AddPaintFile(const std::string& path) {
    PaintFile file;
    file.path = path;
    file.categoryId = (int)GetPrivateProfileIntA("CategoryInfo", "CatID", 0, path.c_str());
    file.paintsRead = false;
    g_Catalogs.files.push_back(file);
}

// Walks PaintCat.ini: entry n names a folder ("<n>Paint") and marks it usable ("<n>PaintDirectory");
// the folder's own section lists its sub-folders ("<m><folder>"), each with one paint file, and a
// folder without sub-folders has one paint file of its own.
void ReadCatalogIndex(const std::string& shared) {
    g_Catalogs = PaintCatalogs{};
    g_Catalogs.read = true;
    g_Catalogs.folder = shared;
    const std::string index = shared + "\\PaintCat.ini";
    for (int n = 1;; n++) {
        const std::string folder = ReadText(index, "Paint", std::to_string(n) + "Paint");
        if (folder == kMissing) {
            break;
        }
        if (ReadText(index, "Paint", std::to_string(n) + "PaintDirectory") == kMissing) {
            continue;
        }
        const std::string base = shared + "\\Paint\\" + folder + "\\";
        bool anySubFolder = false;
        for (int m = 1;; m++) {
            const std::string sub = ReadText(index, folder.c_str(), std::to_string(m) + folder);
            if (sub == kMissing) {
                break;
            }
            anySubFolder = true;
            AddPaintFile(base + sub + "\\" + sub + ".ini");
        }
        if (!anySubFolder) {
            AddPaintFile(base + folder + ".ini");
        }
    }
}

// The [PaintInfo] section of a paint file, read once: a catalog holds up to 499 paints of four
// keys each, and reading them key by key is slow. Keys compare without regard to case and the
// first of equal keys counts, as for the profile functions; a value is read as they read it.
std::map<std::string, std::string> ReadPaintSection(const char* path) {
    std::map<std::string, std::string> keys;
    std::vector<char> buffer(65536);
    for (;;) {
        const DWORD length = GetPrivateProfileSectionA("PaintInfo", buffer.data(), (DWORD)buffer.size(), path);
        if (length + 2 < buffer.size() || buffer.size() >= (1u << 24)) {
            break;
        }
        buffer.resize(buffer.size() * 2);
    }
    for (const char* line = buffer.data(); *line; line += strlen(line) + 1) {
        const char* equals = strchr(line, '=');
        if (!equals) {
            continue;
        }
        std::string key = Trimmed(std::string(line, equals));
        for (char& c : key) {
            c = (char)tolower((unsigned char)c);
        }
        keys.emplace(key, Unquoted(Trimmed(equals + 1)));
    }
    return keys;
}

int IntegerOf(const std::map<std::string, std::string>& keys, const std::string& key) {
    auto found = keys.find(key);
    return found == keys.end() ? 0 : (int)strtol(found->second.c_str(), nullptr, 10);
}

void ReadPaints(PaintFile* file) {
    file->paintsRead = true;
    file->paints.resize(kPaintsPerFile);
    const std::map<std::string, std::string> keys = ReadPaintSection(file->path.c_str());
    for (int k = 1; k <= kPaintsPerFile; k++) {
        Paint& paint = file->paints[k - 1];
        const std::string suffix = std::to_string(k);
        paint.red = IntegerOf(keys, "red-" + suffix);
        paint.green = IntegerOf(keys, "green-" + suffix);
        paint.blue = IntegerOf(keys, "blue-" + suffix);
        auto name = keys.find("name-" + suffix);
        // A name is kept as the profile functions give it, at most 249 characters.
        paint.name = name == keys.end() ? kMissing : name->second.substr(0, kCatalogTextSize - 1);
    }
}

// The name of the first paint with exactly the colour; "Done" when that paint has no name or no
// paint has the colour.
std::string FindPaintName(PaintFile* file, int red, int green, int blue) {
    if (!file->paintsRead) {
        ReadPaints(file);
    }
    for (int k = 1; k <= kPaintsPerFile; k++) {
        Paint& paint = file->paints[k - 1];
        if (paint.red == red && paint.green == green && paint.blue == blue) {
            return paint.name;
        }
    }
    return kMissing;
}

} // namespace

void ForgetPaintCatalogs() {
    g_Catalogs = PaintCatalogs{};
}

void GetPaintMaterialName(const RGB16& colour, int16_t paintRef, int16_t category, char* name) {
    const char* shared = g_App.sharedDataFolder;
    if (!name || !shared) {
        return;
    }
    CopyBounded(name, kMaterialNameSize, GetLocalizedString("Painted"));
    if (category <= 0 || paintRef != -1) {
        return;
    }
    if (!g_Catalogs.read || g_Catalogs.folder != shared) {
        ReadCatalogIndex(shared);
    }
    for (PaintFile& file : g_Catalogs.files) {
        if (file.categoryId != category) {
            continue;
        }
        const std::string paint = FindPaintName(&file, colour.Red / 257, colour.Green / 257, colour.Blue / 257);
        CopyBounded(name, kMaterialNameSize, GetLocalizedString("Paint: "));
        if (paint != kMissing) {
            AppendBounded(name, kMaterialNameSize, paint.c_str());
        }
        return;
    }
}
