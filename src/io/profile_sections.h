// A section of an INI file (a library's item information file, say) read through the system's
// profile functions in one call, its keys then looked up as the single-key reads would find them:
// without regard to case, the first of equal keys. Reading a whole section once costs what one
// key costs, where a library listing would read a dozen keys of every item.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

class ProfileSection {
  public:
    // Reads `section` of `file`; an absent file or section leaves the section empty.
    ProfileSection(const char* file, const char* section);

    // The value of `key` into `out` (cut to `size` - 1 characters), or `fallback` when the key is
    // missing. Surrounding quotes are taken off as the single-key read does. False for a missing key.
    bool Text(const char* key, const char* fallback, char* out, size_t size) const;
    // The value as an integer read as the single-key read reads it (leading decimal digits after
    // an optional sign), or `fallback` when the key is missing or empty.
    int32_t Int(const char* key, int32_t fallback) const;
    // Whether the key is there (with any value, empty included).
    bool Has(const char* key) const;

  private:
    const char* Find(const char* key) const;
    std::vector<char> text_;
};
