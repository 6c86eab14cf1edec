// The hover texts of library entries on the status bar. They say what the entry's tool tip says,
// from the same information files, so they are composed by the same caption readers.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "content/library_entries.h"
#include "content/paint_catalogs.h"
#include "content/library_placement.h"
#include "content/library_drag_state.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/needs/needs_shell.h"

namespace {

// The status bar's help line id that shows g_App.entryHoverText.
constexpr int kEntryHoverHelpId = -4;
constexpr int kIdleHelpId = -1;
const char kDone[] = "Done";
const char kNoDescription[] = "no description";
const char kDash[] = "   -   ";
// A key's default that no file holds: tells a missing key from an empty one.
const char kMissing[] = "\x01";

const char* InfoPathOf(const LibraryEntry* record) {
    return record && record->infoPath && record->infoPath[0] ? record->infoPath : nullptr;
}

// A paint's name: [PaintInfo] "Name-<number>" of its paint file under the library's Paint folder.
void PaintName(const LibraryEntry* record, char* out, size_t size) {
    char file[MAX_PATH], key[64];
    // A name that leaves the paint folder names no paint.
    if (!InfoPathOf(record) || !record->previewPath || !record->previewPath[0] ||
        !PaintFileOfName(record->infoPath, file, sizeof file)) {
        return;
    }
    snprintf(key, sizeof key, "Name-%s", record->previewPath);
    GetPrivateProfileStringA("PaintInfo", key, "Done", out, (DWORD)size, file);
    if (strcmp(out, "Done") == 0) {
        out[0] = '\0';
    }
}

// A description key: a missing one adds nothing, an empty one the localised "no description".
std::string Description(const char* file, const char* key) {
    char value[256];
    GetPrivateProfileStringA("Description", key, kMissing, value, sizeof value, file);
    if (strcmp(value, kMissing) == 0) {
        return "";
    }
    return value[0] ? value : GetLocalizedString(kNoDescription);
}

// The name, its description after a dash, and the width and height only when both are given.
std::string NamedWithBothSizes(const char* file, const char* nameKey, const char* descriptionKey,
                               const char* widthKey, const char* heightKey) {
    char name[256], width[64], height[64];
    GetPrivateProfileStringA("Description", nameKey, kDone, name, sizeof name, file);
    std::string text = std::string(strcmp(name, kDone) == 0 ? "" : name) + kDash + Description(file, descriptionKey);
    GetPrivateProfileStringA("Description", widthKey, kMissing, width, sizeof width, file);
    GetPrivateProfileStringA("Description", heightKey, kMissing, height, sizeof height, file);
    if (strcmp(width, kMissing) != 0 && strcmp(height, kMissing) != 0) {
        char shown[64];
        FormatInfoLength(width, shown, sizeof shown);
        text += std::string(kDash) + shown + " x ";
        FormatInfoLength(height, shown, sizeof shown);
        text += shown;
    }
    return text;
}

// An object's, template's or symbol's name with its description in brackets.
std::string NameWithDescription(const char* file) {
    char name[256], description[256];
    GetPrivateProfileStringA("Description", "ObjectName", kDone, name, sizeof name, file);
    GetPrivateProfileStringA("Description", "ObjectDescription", kNoDescription, description, sizeof description,
                             file);
    std::string text = strcmp(name, kDone) == 0 ? "" : name;
    text += " (";
    if (!description[0]) {
        text += GetLocalizedString(kNoDescription);
    } else if (strcmp(description, kNoDescription) != 0) {
        text += description;
    }
    return text + ")";
}

// The entry the hover text belongs to: what a change of entry is told by.
int32_t HoverKey(int16_t mode, const LibraryEntry* record, intptr_t item) {
    switch (mode) {
    case kBarModeColours:
    case kBarModeColourRamp:
    case kBarModeLibraryMaterials:
    case kBarModeTrimTextures:
        return static_cast<int32_t>(item);
    case kBarModePlants:
        return record ? record->libraryId : -1;
    default:
        return record ? record->number : -1;
    }
}

}  // namespace

void ComposeEntryHoverText(int16_t mode, const LibraryEntry* record, intptr_t item, char* out, size_t size) {
    if (!out || size == 0) {
        return;
    }
    out[0] = '\0';
    const char* info = InfoPathOf(record);
    switch (mode) {
    case kBarModeColours:
        snprintf(out, size, "%s", GetLocalizedString("Double-click to edit color, click and drag to apply color"));
        break;
    case kBarModeColourRamp:
        break;
    case kBarModeLibraryMaterials:
        IdEntryCaption(kEntryLibraryTexture, static_cast<int32_t>(item), out, size);
        break;
    case kBarModeTrimTextures:
        IdEntryCaption(kEntryTrimTexture, static_cast<int32_t>(item), out, size);
        break;
    case kBarModePlants:
        if (record) {
            IdEntryCaption(kEntryPlant, record->libraryId, out, size);
        }
        break;
    case kBarModeCustomPlants:
        if (info) {
            LibraryEntryCaption(kEntryPlant, info, out, size);
        }
        break;
    case kBarModeUserMaterials:
    case kBarModeLightingEffects:
        if (info) {
            LibraryEntryCaption(kEntryLightingEffect, info, out, size);
        }
        break;
    case kBarModeCustomMaterials:
    case kBarModeAccessories:
        if (info) {
            LibraryEntryCaption(kEntryMaterialFile, info, out, size);
        }
        break;
    case kBarModeTrims:
        if (info) {
            snprintf(out, size, "%s",
                     NamedWithBothSizes(info, "TrimName", "TrimDescription", "TrimWidth", "TrimHeight").c_str());
        }
        break;
    case kBarModeWindows:
    case kBarModeDoors:
        if (info) {
            snprintf(out, size, "%s",
                     NamedWithBothSizes(info, "AttachmentName", "AttachmentDescription", "AttachmentWidth",
                                        "AttachmentHeight")
                         .c_str());
        }
        break;
    case kBarModePaints:
        PaintName(record, out, size);
        break;
    default:
        if (info) {
            snprintf(out, size, "%s", NameWithDescription(info).c_str());
        }
        break;
    }
}

void ShowEntryHoverText(int16_t mode, const LibraryEntry* record, intptr_t item) {
    const bool hasText = mode != kBarModeColourRamp &&
                         (mode == kBarModeColours || mode == kBarModeLibraryMaterials ||
                          mode == kBarModeTrimTextures || mode == kBarModePlants || InfoPathOf(record));
    if (!hasText) {
        ShowMenuHelp(kIdleHelpId);
        return;
    }
    int32_t* last = mode == kBarModeCustomPlants ? &g_LibraryDrag.lastHoveredCustomPlant : &g_LibraryDrag.lastHoveredItem;
    const int32_t key = HoverKey(mode, record, item);
    if (key == *last) {
        return;
    }
    *last = key;
    ComposeEntryHoverText(mode, record, item, g_App.entryHoverText, sizeof g_App.entryHoverText);
    // The help line shows the text again although it showed this id before.
    g_App.lastMenuHelpId = 0;
    ShowMenuHelp(kEntryHoverHelpId);
}
