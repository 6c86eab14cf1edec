// Library names and the rings of recent save texts.
#include "workshop/library/library_save_texts.h"

#include <windows.h>

#include <cctype>
#include <cstdio>
#include <cstring>

#include "workshop/app/workshop_state.h"
#include "workshop/output/object_previews.h"
#include "workshop/settings/settings_record.h"

namespace workshop {

const char kForbiddenNameCharacters[] = "\\/:*?\"<>.|";

namespace {

// A name of these opens a device instead of a file, whatever its extension.
const char* const kDeviceNames[] = {"CON",  "PRN",  "AUX",  "NUL",  "COM1", "COM2", "COM3", "COM4",
                                    "COM5", "COM6", "COM7", "COM8", "COM9", "LPT1", "LPT2", "LPT3",
                                    "LPT4", "LPT5", "LPT6", "LPT7", "LPT8", "LPT9"};
// The longest extension a library file set adds to its name.
constexpr size_t kExtensionLength = 4;


} // namespace

bool IsLibraryNameAllowed(const char* name, const char* folder) {
    if (!name || !name[0] || strpbrk(name, kForbiddenNameCharacters) || strpbrk(name, "=[];")) {
        return false;
    }
    const size_t length = strlen(name);
    if (name[length - 1] == ' ' || _stricmp(name, "Done") == 0) {
        return false;
    }
    for (const char* device : kDeviceNames) {
        if (_stricmp(name, device) == 0) {
            return false;
        }
    }
    const size_t folderLength = folder ? strlen(folder) : 0;
    return folderLength + 1 + length + kExtensionLength < MAX_PATH;
}

char* LibraryKeywordText() {
    // One text with the information file that writes it.
    return g_PreviewKeywords;
}

void RememberSaveText(int ring, const char* text) {
    if (ring < 0 || ring >= kRecentTextLists || !text) {
        return;
    }
    char (*slots)[kRecentTextSize] = g_Workshop.recentTexts[ring];
    for (int i = 0; i < kRecentTexts; i++) {
        if (strcmp(slots[i], text) == 0) {
            return;
        }
    }
    int32_t& next = g_Workshop.recentTextNext[ring];
    if (next < 0 || next >= kRecentTexts) {
        next = 0;
    }
    snprintf(slots[next], kRecentTextSize, "%s", text);
    next = (next + 1) % kRecentTexts;
}

void RememberSaveTexts(const DesignSettings* settings) {
    if (!settings) {
        return;
    }
    RememberSaveText(0, settings->objectName);
    RememberSaveText(1, settings->objectDescription);
    RememberSaveText(2, g_PreviewKeywords);
}

} // namespace workshop
