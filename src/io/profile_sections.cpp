// INI sections read whole and looked up key by key.
#include "io/profile_sections.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

namespace {

// The most a section of an item information file holds; a longer section is read cut.
constexpr DWORD kSectionSize = 16384;

} // namespace

ProfileSection::ProfileSection(const char* file, const char* section) {
    text_.assign(1, '\0');
    if (!file || !section) {
        return;
    }
    text_.assign(kSectionSize, '\0');
    const DWORD length = GetPrivateProfileSectionA(section, text_.data(), kSectionSize, file);
    text_.resize(length + 2, '\0');
}

const char* ProfileSection::Find(const char* key) const {
    if (!key) {
        return nullptr;
    }
    const size_t keyLength = strlen(key);
    for (const char* line = text_.data(); *line; line += strlen(line) + 1) {
        const char* equals = strchr(line, '=');
        if (!equals) {
            continue;
        }
        // The key as the file has it, without the blanks around it.
        const char* end = equals;
        while (end > line && (end[-1] == ' ' || end[-1] == '\t')) {
            end--;
        }
        const char* start = line;
        while (start < end && (*start == ' ' || *start == '\t')) {
            start++;
        }
        if ((size_t)(end - start) == keyLength && _strnicmp(start, key, keyLength) == 0) {
            const char* value = equals + 1;
            while (*value == ' ' || *value == '\t') {
                value++;
            }
            return value;
        }
    }
    return nullptr;
}

bool ProfileSection::Has(const char* key) const {
    return Find(key) != nullptr;
}

bool ProfileSection::Text(const char* key, const char* fallback, char* out, size_t size) const {
    if (!out || size == 0) {
        return false;
    }
    const char* value = Find(key);
    if (!value) {
        snprintf(out, size, "%s", fallback ? fallback : "");
        return false;
    }
    size_t length = strlen(value);
    while (length > 0 && (value[length - 1] == ' ' || value[length - 1] == '\t')) {
        length--;
    }
    if (length >= 2 && (value[0] == '"' || value[0] == '\'') && value[length - 1] == value[0]) {
        value++;
        length -= 2;
    }
    const size_t kept = length < size - 1 ? length : size - 1;
    memcpy(out, value, kept);
    out[kept] = '\0';
    return true;
}

int32_t ProfileSection::Int(const char* key, int32_t fallback) const {
    const char* value = Find(key);
    if (!value || !*value) {
        return fallback;
    }
    const bool negative = *value == '-';
    if (*value == '-' || *value == '+') {
        value++;
    }
    int64_t number = 0;
    for (; *value >= '0' && *value <= '9'; value++) {
        number = number * 10 + (*value - '0');
        if (number > 0x7FFFFFFF) {
            break;
        }
    }
    return (int32_t)(negative ? -number : number);
}
