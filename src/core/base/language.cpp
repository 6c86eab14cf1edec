// String table, language files and the language resource library.
#include "core/base/language.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Lengths 0 to 128 take 129 buckets and the longer texts share one more; the three constants must
// change together.
constexpr int kBucketCount = 130;        // texts of 0..128 bytes by length, then all longer ones
constexpr int kLongTextBucket = 129;
constexpr int kLongestBucketedText = 128;
// A string file far larger than any real one is refused rather than read into memory.
constexpr DWORD kMaxStringFileSize = 64u << 20;

// An entry owns its key and value; all three blocks come from the C heap and are freed by
// ClearStringTable.
struct StringEntry {
    char* key;
    char* value;
    StringEntry* next;
};

// The tail pointer lets entries be appended in file order, which matters because a lookup stops at
// the first match.
struct StringBucket {
    StringEntry* first;
    StringEntry* last;
};

struct StringTable {
    StringBucket buckets[kBucketCount];
    // Set before the entries are read, so it is only reliable once LoadStringFile has succeeded; a
    // failed load sets it back to 0.
    int32_t entryCount;                  // the count the file announced
};

// While no language library is loaded, resourceModule equals programModule. UnloadLanguage relies
// on that comparison to decide whether there is a library to free.
struct LanguageState {
    int32_t code;
    HMODULE programModule;
    HMODULE resourceModule;
};

StringTable g_table;
LanguageState g_language;

// A text of 128 bytes goes to bucket 128, while texts of 129 or 5000 bytes both go to bucket 129.
int BucketOf(size_t length) {
    return length <= kLongestBucketedText ? (int)length : kLongTextBucket;
}

void ClearStringTable() {
    for (StringBucket& bucket : g_table.buckets) {
        StringEntry* entry = bucket.first;
        while (entry) {
            // The link is read before the entry that holds it is freed.
            StringEntry* next = entry->next;
            free(entry->key);
            free(entry->value);
            free(entry);
            entry = next;
        }
        // Both ends must be reset: a stale last pointer would make AppendEntry write into a freed
        // entry.
        bucket = {};
    }
    g_table.entryCount = 0;
}

// A reader over the string file held in memory: every read is checked against the end.
struct FileCursor {
    // Borrowed from LoadStringFile, which frees the buffer after parsing. The position never
    // passes size, so the unsigned size - at cannot wrap.
    const uint8_t* data;
    size_t size;
    size_t at;

    bool ReadInt32(int32_t* value) {
        if (size - at < 4) {
            return false;
        }
        // Texts of any length shift the position, so the number may be unaligned and is copied
        // bytewise.
        memcpy(value, data + at, 4);
        at += 4;
        return true;
    }

    // A text of a stored length, copied into a zeroed block of that length plus 10.
    char* ReadText() {
        int32_t length = 0;
        if (!ReadInt32(&length) || length < 0 || (size_t)length > size - at) {
            return nullptr;
        }
        // The zeroed extra bytes terminate the text, which the file stores by length alone. A
        // length of 0 gives an empty text, not null; null means a bad length or exhausted memory.
        char* text = static_cast<char*>(calloc((size_t)length + 10, 1));
        if (text) {
            memcpy(text, data + at, (size_t)length);
            at += (size_t)length;
        }
        return text;
    }
};

// Takes ownership of both texts only when it returns true; on false the caller still has to free
// them.
bool AppendEntry(char* key, char* value) {
    StringEntry* entry = static_cast<StringEntry*>(calloc(1, sizeof(StringEntry)));
    if (!entry) {
        return false;
    }
    entry->key = key;
    entry->value = value;
    // The bucket follows strlen, as in GetLocalizedString, and not the length stored in the file,
    // so filling and lookup agree even if a key contains a zero byte.
    StringBucket& bucket = g_table.buckets[BucketOf(strlen(key))];
    if (bucket.last) {
        bucket.last->next = entry;
    } else {
        bucket.first = entry;
    }
    bucket.last = entry;
    return true;
}

bool ParseStringFile(FileCursor& cursor) {
    int32_t count = 0;
    if (!cursor.ReadInt32(&count) || count < 0) {
        return false;
    }
    // Each entry takes at least its two lengths: a count beyond that cannot be real.
    if ((size_t)count > (cursor.size - cursor.at) / 8) {
        // With 16 bytes left after the count, at most 2 entries are possible, and a count of 3 is
        // refused before anything is allocated.
        return false;
    }
    g_table.entryCount = count;
    for (int32_t i = 0; i < count; i++) {
        char* key = cursor.ReadText();
        char* value = key ? cursor.ReadText() : nullptr;
        if (!key || !value || !AppendEntry(key, value)) {
            // Frees just the pair that failed, either of which may be null. Entries appended
            // earlier stay in the table until LoadStringFile clears it.
            free(key);
            free(value);
            return false;
        }
    }
    return true;
}

const char* FileSuffix(int32_t code, bool stringFile) {
    switch (code) {
    case kLanguageEnglish: return stringFile ? "en.lsf" : "en.dll";
    case kLanguageGerman: return stringFile ? "de.lsf" : "de.dll";
    case kLanguageFrench: return stringFile ? "fr.lsf" : "fr.dll";
    case kLanguageDutch: return stringFile ? "nl.lsf" : "nl.dll";
    case kLanguageItalian: return stringFile ? "it.lsf" : "it.dll";
    // The Spanish and Polish string files carry the library extension; their base name keeps
    // them apart from the resource library.
    case kLanguageSpanish: return "es.dll";
    case kLanguagePolish: return "pl.dll";
    // An unlisted code gives null, which sends LoadLanguage back to the program's own resources.
    default: return nullptr;
    }
}

bool BuildLanguagePath(char* out, size_t size, const char* folder, const char* baseName, const char* suffix) {
    // snprintf returns the length the full path needs, so a result of size or more means the path
    // was cut, and it is refused.
    int n = snprintf(out, size, "%s\\local\\%s_%s", folder, baseName, suffix);
    return n > 0 && (size_t)n < size;
}

} // namespace

int32_t ReadLanguageId(const char* programFolder) {
    if (!programFolder) {
        return 0;
    }
    char path[MAX_PATH];
    int n = snprintf(path, sizeof path, "%s\\local\\lang.id", programFolder);
    if (n <= 0 || (size_t)n >= sizeof path) {
        return 0;
    }
    HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return 0;
    }
    int32_t code = 0;
    DWORD read = 0;
    // A file shorter than 4 bytes reads successfully but incompletely, so the byte count is tested
    // as well.
    if (!ReadFile(file, &code, 4, &read, nullptr) || read != 4) {
        code = 0;
    }
    CloseHandle(file);
    return code;
}

HMODULE LoadLanguage(HMODULE programModule, const char* programFolder, const char* resourceBaseName,
                     const char* stringBaseName) {
    if (!programModule || !programFolder || !resourceBaseName || !stringBaseName) {
        return nullptr;
    }
    g_language.programModule = programModule;
    g_language.code = ReadLanguageId(programFolder);
    // The program's own module is the fallback until a library has really been loaded.
    g_language.resourceModule = programModule;

    const char* librarySuffix = FileSuffix(g_language.code, false);
    const char* stringSuffix = FileSuffix(g_language.code, true);
    char libraryPath[MAX_PATH];
    char stringPath[MAX_PATH];
    // Both suffixes come from the same switch and are null for the same codes, so testing the
    // library's covers the string file's too.
    if (!librarySuffix ||
        !BuildLanguagePath(libraryPath, sizeof libraryPath, programFolder, resourceBaseName, librarySuffix) ||
        !BuildLanguagePath(stringPath, sizeof stringPath, programFolder, stringBaseName, stringSuffix)) {
        g_language.code = kLanguageNone;
        return programModule;
    }

    HANDLE file = CreateFileA(stringPath, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    bool loaded = LoadStringFile(file);
    if (loaded) {
        // The library is loaded only after the strings, so a bad string file leaves no module to
        // release.
        HMODULE library = LoadLibraryA(libraryPath);
        if (library) {
            g_language.resourceModule = library;
        } else {
            // The strings stay in the table in this case, but the code set to kLanguageNone below
            // makes GetLocalizedString return the original texts.
            loaded = false;
        }
    }
    if (!loaded) {
        g_language.code = kLanguageNone;
        g_language.resourceModule = programModule;
    }
    if (file != INVALID_HANDLE_VALUE) {
        CloseHandle(file);
    }
    return g_language.resourceModule;
}

bool LoadStringFile(HANDLE file) {
    if (file == INVALID_HANDLE_VALUE || file == nullptr) {
        return false;
    }
    // Comes after the handle test, so an invalid handle keeps the earlier table, while any later
    // failure leaves it empty.
    ClearStringTable();
    LARGE_INTEGER size = {};
    if (!GetFileSizeEx(file, &size) || size.QuadPart > kMaxStringFileSize) {
        return false;
    }
    // The size limit above makes this narrowing lossless.
    DWORD length = (DWORD)size.QuadPart;
    // malloc(0) may return null, so an empty file asks for one byte and then fails in the parser,
    // where the count is missing.
    uint8_t* data = static_cast<uint8_t*>(malloc(length ? length : 1));
    if (!data) {
        return false;
    }
    DWORD read = 0;
    // The file is read from its current position, so the handle must stand at the start for the
    // full length to arrive.
    bool ok = ReadFile(file, data, length, &read, nullptr) && read == length;
    if (ok) {
        FileCursor cursor = {data, length, 0};
        ok = ParseStringFile(cursor);
    }
    free(data);
    if (!ok) {
        ClearStringTable();
    }
    return ok;
}

// Returns either the caller's own pointer or one into the table. The latter is valid only until
// the table is cleared by another load or by UnloadLanguage, so it should not be kept or freed.
const char* GetLocalizedString(const char* text) {
    if (!text) {
        return "";
    }
    if (g_table.entryCount < 1 || g_language.code == kLanguageNone) {
        return text;
    }
    size_t length = strlen(text);
    for (StringEntry* entry = g_table.buckets[BucketOf(length)].first; entry; entry = entry->next) {
        if (entry->key && strcmp(entry->key, text) == 0) {
            // The first entry of a text decides, even when its translation is empty.
            return entry->value && entry->value[0] ? entry->value : text;
        }
    }
    return text;
}

void UnloadLanguage() {
    // Invalidates every translation handed out earlier by GetLocalizedString.
    ClearStringTable();
    if (g_language.resourceModule && g_language.resourceModule != g_language.programModule) {
        FreeLibrary(g_language.resourceModule);
    }
    g_language.resourceModule = nullptr;
    g_language.code = kLanguageNone;
}

int32_t GetLanguageCode() {
    return g_language.code;
}

namespace {

// Returning TRUE keeps the enumeration going, so a skipped control does not end it.
BOOL CALLBACK LocaliseChildText(HWND child, LPARAM) {
    char className[16] = "";
    GetClassNameA(child, className, sizeof className);
    if (lstrcmpiA(className, "ComboBox") == 0) {
        return TRUE;
    }
    char text[256] = "";
    // Controls without text return 0 and are left untouched.
    if (GetWindowTextA(child, text, sizeof text) > 0) {
        SetWindowTextA(child, GetLocalizedString(text));
    }
    return TRUE;
}

} // namespace

void LocaliseDialog(HWND dialog) {
    char caption[256] = "";
    GetWindowTextA(dialog, caption, sizeof caption);
    SetWindowTextA(dialog, GetLocalizedString(caption));
    // The enumeration covers nested child windows but not the dialog itself, hence the separate
    // caption step above.
    EnumChildWindows(dialog, LocaliseChildText, 0);
}
