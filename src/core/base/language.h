// Localised texts and the language resource library. Every English text the user sees passes
// GetLocalizedString; LoadLanguage picks the module all resources are loaded from.
#pragma once
#include <windows.h>

#include <cstdint>

enum LanguageCode : int32_t {
    kLanguageNone = 0,
    kLanguageEnglish = 1,
    kLanguageGerman = 2,
    kLanguageFrench = 3,
    kLanguageDutch = 4,
    kLanguageItalian = 5,
    kLanguageSpanish = 6,
    kLanguagePolish = 7,
};

// Reads the installed language from "<programFolder>\local\lang.id" (a little-endian int32).
// 0 when the folder is null, the file is missing or shorter than four bytes.
int32_t ReadLanguageId(const char* programFolder);

// Loads the string file and resource library of the installed language. Returns the module to
// load every resource from: the language library, or `programModule` when there is no language
// or any part of it fails. Null (and nothing changes) when any argument is null.
HMODULE LoadLanguage(HMODULE programModule, const char* programFolder, const char* resourceBaseName,
                     const char* stringBaseName);

// Fills the string table from an open string file. False for an invalid handle, a damaged file
// (counts or lengths that run past the end) or exhausted memory; the table is then left empty.
bool LoadStringFile(HANDLE file);

// The translation of an English text, or the text itself. Never null; the result is lent and
// stays valid until UnloadLanguage.
const char* GetLocalizedString(const char* text);

// The dialog's caption and the texts of its controls (combo boxes excepted, their lists are
// filled in code) through GetLocalizedString. Dialog templates hold the English texts.
void LocaliseDialog(HWND dialog);

// Frees every text of the table and releases the language library.
void UnloadLanguage();

// The language in force: 0 when translations are off.
int32_t GetLanguageCode();
