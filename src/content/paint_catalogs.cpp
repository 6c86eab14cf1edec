// The paint catalogs: reading PaintCat.ini and the paint files.
#include "content/paint_catalogs.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

#include "core/app/app_state.h"
#include "io/content_paths.h"

namespace {

// A key the catalog does not hold reads as this, which ends a list.
const char kMissing[] = "Done";

// Spaces and tabs go from both ends, inner ones stay. Text of blanks alone gives an empty string,
// which also keeps substr from being called with npos.
std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) {
        return "";
    }
    const size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// A value in matching quotes reads without them, as the profile functions give it.
std::string Unquoted(const std::string& text) {
    // The size test keeps a lone quote character as it is: it would otherwise match itself as both
    // the opening and the closing quote.
    if (text.size() >= 2 && (text[0] == '"' || text[0] == '\'') && text.back() == text[0]) {
        return text.substr(1, text.size() - 2);
    }
    return text;
}

// The keys of a section (lower case, the first of equal keys kept) with their values.
std::map<std::string, std::string> ReadSection(const char* path, const char* section) {
    std::map<std::string, std::string> keys;
    std::vector<char> buffer(65536);
    for (;;) {
        const DWORD length = GetPrivateProfileSectionA(section, buffer.data(), (DWORD)buffer.size(), path);
        // GetPrivateProfileSectionA returns the buffer size less 2 when the section was cut, so a
        // smaller length means it fitted. Otherwise the buffer doubles from 64 KB and the section
        // is read again. At 16 MB the growth ends and what was read is used.
        if (length + 2 < buffer.size() || buffer.size() >= (1u << 24)) {
            break;
        }
        buffer.resize(buffer.size() * 2);
    }
    // The buffer holds "key=value" strings, each with its own null, and an empty string after the
    // last. A missing section gives that empty string at once, so the map stays empty.
    for (const char* line = buffer.data(); *line; line += strlen(line) + 1) {
        const char* equals = strchr(line, '=');
        if (!equals) {
            continue;
        }
        // The split is at the first '=', so a value may itself contain one: "Name-3=A=B" gives the
        // key "name-3" and the value "A=B".
        std::string key = Trimmed(std::string(line, equals));
        for (char& c : key) {
            // Profile keys ignore case but the map does not, so lookups in it must use lower case,
            // as ReadPaintFile does with "red-". The cast to unsigned char keeps tolower defined
            // for characters above 127.
            c = (char)tolower((unsigned char)c);
        }
        // emplace leaves an existing key alone, which is what makes the first of equal keys win.
        keys.emplace(key, Unquoted(Trimmed(equals + 1)));
    }
    return keys;
}

// A missing key and a value without a leading number both read 0. Text after the number is
// ignored, so "12 x" reads 12.
int16_t Channel(const std::map<std::string, std::string>& keys, const std::string& key) {
    auto found = keys.find(key);
    return found == keys.end() ? 0 : (int16_t)strtol(found->second.c_str(), nullptr, 10);
}

// Returns kMissing for an absent key, and equally for a key whose value is that word, so either
// one ends a list. Longer values are cut to kPaintTextSize - 1 characters.
std::string ReadCatalogText(const std::string& path, const std::string& section, const std::string& key) {
    char value[kPaintTextSize];
    GetPrivateProfileStringA(section.c_str(), key.c_str(), kMissing, value, sizeof value, path.c_str());
    return value;
}

}  // namespace

// Without a path the result keeps CatID 0 and no paints, which callers treat as no catalog. The
// paints are collected whatever the CatID is, so the caller has to test it.
PaintFileContents ReadPaintFile(const char* path, int lastNumber) {
    PaintFileContents contents;
    if (!path || !path[0]) {
        return contents;
    }
    contents.categoryId = (int)GetPrivateProfileIntA("CategoryInfo", "CatID", 0, path);
    const std::map<std::string, std::string> keys = ReadSection(path, "PaintInfo");
    for (int k = 1; k <= lastNumber; k++) {
        const std::string suffix = std::to_string(k);
        // A gap in the numbers is passed over and does not end the loop: with Red-1 and Red-3
        // present, paint 3 becomes the second element and keeps number 3.
        if (!keys.count("red-" + suffix)) {
            continue;
        }
        CatalogPaint paint;
        paint.number = k;
        paint.red = Channel(keys, "red-" + suffix);
        paint.green = Channel(keys, "green-" + suffix);
        paint.blue = Channel(keys, "blue-" + suffix);
        auto name = keys.find("name-" + suffix);
        // A Name key with an empty value still counts as named. One that is absent leaves `name`
        // empty and `named` false.
        paint.named = name != keys.end();
        if (paint.named) {
            paint.name = name->second.substr(0, kPaintTextSize - 1);
        }
        contents.paints.push_back(paint);
    }
    return contents;
}

// Either output may be null, and neither is written when the result is false.
bool FirstPaintFile(const char* folder, std::string* path, std::string* fileName) {
    const char* root = LibraryRootFolder();
    if (!root || !folder) {
        return false;
    }
    char paints[MAX_PATH], category[MAX_PATH], pattern[MAX_PATH];
    snprintf(paints, sizeof paints, "%s\\Paint", root);
    if (!JoinLibraryPath(paints, folder, category, sizeof category) ||
        !JoinLibraryPath(category, "*.INI", pattern, sizeof pattern)) {
        return false;
    }
    WIN32_FIND_DATAA found;
    HANDLE find = FindFirstFileA(pattern, &found);
    if (find == INVALID_HANDLE_VALUE) {
        return false;
    }
    // The first match is already copied into `found`, so the handle can be closed before the name
    // is used.
    FindClose(find);
    if (fileName) {
        *fileName = found.cFileName;
    }
    if (path) {
        *path = std::string(category) + "\\" + found.cFileName;
    }
    return true;
}

// Builds paths from the index alone and does not look whether the files exist. With 1Paint=Walls
// and 1PaintDirectory=W in [Paint], and 1Walls=Matt and 1WallsDirectory=M in [Walls], the entry
// has the path Paint\W\M\Matt.ini under the root and the category W\M.
std::vector<PaintCatalogFile> ListPaintCatalogFiles(const char* root) {
    std::vector<PaintCatalogFile> files;
    if (!root || !root[0]) {
        return files;
    }
    const std::string index = std::string(root) + "\\PaintCat.ini";
    const std::string paints = std::string(root) + "\\Paint";
    for (int n = 1;; n++) {
        const std::string name = ReadCatalogText(index, "Paint", std::to_string(n) + "Paint");
        // A missing name ends the list, so categories behind a gap in the numbering are not
        // reached. A bad folder below skips just its own category.
        if (name == kMissing) {
            break;
        }
        const std::string folder = ReadCatalogText(index, "Paint", std::to_string(n) + "PaintDirectory");
        if (folder == kMissing || !IsNameInsideFolder(folder.c_str())) {
            continue;
        }
        bool anySubCategory = false;
        for (int m = 1;; m++) {
            const std::string sub = ReadCatalogText(index, name, std::to_string(m) + name);
            if (sub == kMissing) {
                break;
            }
            // Set before the sub-category's folder is checked: a category whose sub-categories are
            // all skipped still does not fall back to the file named after its folder.
            anySubCategory = true;
            const std::string subFolder = ReadCatalogText(index, name, std::to_string(m) + name + "Directory");
            // The sub-category's name is checked as well as its folder, because it becomes the
            // file name in the path.
            if (subFolder == kMissing || !IsNameInsideFolder(subFolder.c_str()) || !IsNameInsideFolder(sub.c_str())) {
                continue;
            }
            const std::string category = folder + "\\" + subFolder;
            files.push_back({paints + "\\" + category + "\\" + sub + ".ini", category});
        }
        if (!anySubCategory) {
            files.push_back({paints + "\\" + folder + "\\" + folder + ".ini", folder});
        }
    }
    return files;
}

int CountPaints(const char* folder) {
    std::string path;
    if (!FirstPaintFile(folder, &path, nullptr)) {
        return 0;
    }
    const PaintFileContents contents = ReadPaintFile(path.c_str(), kMostPaintNumber);
    return contents.categoryId > 0 ? (int)contents.paints.size() : 0;
}

// `match` is left untouched when the arguments are refused or no file has the id. If several files
// have it without a hit, `match` describes the last of them.
bool FindCatalogPaint(int red, int green, int blue, int marker, int categoryId, PaintMatch* match) {
    const char* root = LibraryRootFolder();
    if (!match || !root || categoryId <= 0 || marker != -1) {
        return false;
    }
    for (const PaintCatalogFile& file : ListPaintCatalogFiles(root)) {
        // The id is read on its own first, so that the paints are loaded just for files of the
        // wanted catalog.
        if ((int)GetPrivateProfileIntA("CategoryInfo", "CatID", 0, file.path.c_str()) != categoryId) {
            continue;
        }
        *match = PaintMatch{};
        match->path = file.path;
        match->category = file.category;
        const PaintFileContents contents = ReadPaintFile(file.path.c_str(), kMostPaintNumber);
        for (size_t i = 0; i < contents.paints.size(); i++) {
            const CatalogPaint& paint = contents.paints[i];
            if (paint.red == red && paint.green == green && paint.blue == blue && paint.named) {
                match->name = paint.name;
                match->number = paint.number;
                // Position counts the paints present, unnamed ones included: in a file with Red-1
                // and Red-4, a hit on paint 4 has number 4 and position 2.
                match->position = (int)i + 1;
                return true;
            }
        }
    }
    return false;
}

bool PaintFileOfName(const char* relative, char* path, size_t size) {
    const char* root = LibraryRootFolder();
    if (!root || !relative || !path || size == 0) {
        return false;
    }
    char paints[MAX_PATH];
    snprintf(paints, sizeof paints, "%s\\Paint", root);
    return JoinLibraryPath(paints, relative, path, size);
}
