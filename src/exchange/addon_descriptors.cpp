// Reading add-on descriptors and finding the one of an add-on id.
#include "exchange/addon_descriptors.h"

#include <windows.h>

#include <cstdio>

#include <cstdlib>
#include <cstring>
#include <string>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/base/memory.h"
#include "core/records/addon_lists.h"
#include "core/records/document.h"

namespace {

constexpr char kSection[] = "Description";

// Joins "<folder>\<name>" into a new text; null when the name is empty.
char* JoinPath(const char* folder, const char* name) {
    if (!folder || !name || !name[0]) {
        return nullptr;
    }
    char joined[MAX_PATH * 2];
    int n = snprintf(joined, sizeof joined, "%s\\%s", folder, name);
    if (n < 0 || n >= static_cast<int>(sizeof joined)) {
        return nullptr;
    }
    return CopyText(joined, "AddonDescriptor.Path");
}

void AppendEmptyBlock(Document* doc, int32_t addonId) {
    auto* block = AllocRecordOf<AddonDataBlock>("AddonDataBlock");
    if (!block) {
        return;
    }
    block->addonId = addonId;
    AddonDataBlock** end = &doc->addOnBlocks;
    AddonDataBlock* last = nullptr;
    while (*end) {
        last = *end;
        end = &(*end)->next;
    }
    block->prev = last;
    *end = block;
}

// A category named once, in the order the add-ons name them; the first one becomes current.
void AddCategory(Document* doc, const char* name) {
    AddonCategory** end = &doc->categories;
    AddonCategory* last = nullptr;
    while (*end) {
        if (strcmp((*end)->name, name) == 0) {
            return;
        }
        last = *end;
        end = &(*end)->next;
    }
    AddonCategory* category = CreateAddonCategory(name);
    if (!category) {
        return;
    }
    category->prev = last;
    *end = category;
    if (!g_App.currentAddonCategory[0]) {
        lstrcpynA(g_App.currentAddonCategory, category->name, sizeof g_App.currentAddonCategory);
    }
}

} // namespace

AddonDescriptorKeys::AddonDescriptorKeys(const char* descriptorPath) {
    if (!descriptorPath) {
        return;
    }
    // One read of the whole section ("key=value" lines, each ended by a zero, the last by two).
    char section[8192];
    const DWORD length = GetPrivateProfileSectionA(kSection, section, sizeof section, descriptorPath);
    for (const char* line = section; line < section + length && *line; line += strlen(line) + 1) {
        const char* equals = strchr(line, '=');
        if (!equals) {
            continue;
        }
        std::string key(line, equals);
        std::string value(equals + 1);
        const auto trim = [](std::string& text) {
            const size_t first = text.find_first_not_of(" \t");
            const size_t last = text.find_last_not_of(" \t");
            text = first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
        };
        trim(key);
        trim(value);
        // A value between double quotes is read without them, as the profile functions do.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
            value = value.substr(1, value.size() - 2);
        }
        keys_.emplace_back(std::move(key), std::move(value));
    }
}

const std::string* AddonDescriptorKeys::Find(const char* key) const {
    for (const auto& entry : keys_) {
        if (_stricmp(entry.first.c_str(), key) == 0) {
            return &entry.second;
        }
    }
    return nullptr;
}

int32_t AddonDescriptorKeys::Int(const char* key, int32_t fallback) const {
    // An empty value counts as absent, as the profile functions count it.
    const std::string* value = Find(key);
    return value && !value->empty() ? static_cast<int32_t>(strtol(value->c_str(), nullptr, 10)) : fallback;
}

void AddonDescriptorKeys::Text(const char* key, const char* fallback, char* out, size_t size) const {
    const std::string* value = Find(key);
    lstrcpynA(out, value ? value->c_str() : fallback, static_cast<int>(size));
}

void AddonDescriptorKeys::Versions(int32_t* fileVersion, int32_t* minFileVersion) const {
    *fileVersion = Int("FileVersion", 5000);
    *minFileVersion = Int("MinFileVersion", *fileVersion);
}

void ReadAddonFileVersions(const char* descriptorPath, int32_t* fileVersion, int32_t* minFileVersion) {
    AddonDescriptorKeys(descriptorPath).Versions(fileVersion, minFileVersion);
}

AddonDescriptor* ReadAddonDescriptor(int32_t id, const char* descriptorPath, int32_t fileVersion,
                                     int32_t minFileVersion) {
    const AddonDescriptorKeys keys(descriptorPath);
    if (!descriptorPath || keys.Int("ID", 0) != id) {
        return nullptr;
    }
    return ReadAddonDescriptorFile(descriptorPath, keys, fileVersion, minFileVersion);
}

AddonDescriptor* ReadAddonDescriptorFile(const char* descriptorPath, int32_t fileVersion, int32_t minFileVersion) {
    return ReadAddonDescriptorFile(descriptorPath, AddonDescriptorKeys(descriptorPath), fileVersion, minFileVersion);
}

AddonDescriptor* ReadAddonDescriptorFile(const char* descriptorPath, const AddonDescriptorKeys& keys,
                                         int32_t fileVersion, int32_t minFileVersion) {
    if (!descriptorPath) {
        return nullptr;
    }
    auto* descriptor = AllocRecordOf<AddonDescriptor>("AddonDescriptor");
    if (!descriptor) {
        return nullptr;
    }
    descriptor->ID = keys.Int("ID", 0);
    descriptor->FileVersion = fileVersion;
    descriptor->MinFileVersion = minFileVersion;
    descriptor->descriptorPath = CopyText(descriptorPath, "AddonDescriptor.Path");
    descriptor->DeveloperID = keys.Int("DeveloperID", 0);
    descriptor->Type = static_cast<int16_t>(keys.Int("Type", 0));
    descriptor->RefID = keys.Int("RefID", 0);

    char name[126] = "";
    char description[510] = "";
    keys.Text("DisplayName", "", name, sizeof name);
    keys.Text("DisplayDescription", "", description, sizeof description);
    descriptor->displayName = CopyText(name, "AddonDescriptor.Text");
    descriptor->displayDescription = CopyText(description, "AddonDescriptor.Text");

    char directory[126] = "";
    char image[126] = "";
    char program[126] = "";
    keys.Text("Directory", "", directory, sizeof directory);
    keys.Text("Image", "", image, sizeof image);
    keys.Text("PlugIn", "", program, sizeof program);
    if (g_App.programFolder && directory[0]) {
        char plugIns[MAX_PATH];
        snprintf(plugIns, sizeof plugIns, "%s\\PlugIns", g_App.programFolder);
        descriptor->folderPath = JoinPath(plugIns, directory);
    }
    if (descriptor->folderPath) {
        descriptor->imagePath = JoinPath(descriptor->folderPath, image);
        descriptor->programPath = JoinPath(descriptor->folderPath, program);
    }
    bool valid = descriptor->descriptorPath && descriptor->imagePath && descriptor->programPath &&
                 descriptor->folderPath && descriptor->displayName && descriptor->displayDescription &&
                 descriptor->ID > 0 && descriptor->Type > 0 && descriptor->FileVersion > 0;
    if (!valid) {
        FreeAddonEntry(descriptor);
        return nullptr;
    }
    return descriptor;
}

AddonDescriptor* FindAddonDescriptor(int32_t id) {
    AddonDescriptor* result = nullptr;
    ForEachAddonDescriptorFile([&](const char* path) {
        const AddonDescriptorKeys keys(path);
        int32_t fileVersion = 0;
        int32_t minVersion = 0;
        keys.Versions(&fileVersion, &minVersion);
        if (minVersion <= kExchangeFileVersion && keys.Int("ID", 0) == id) {
            result = ReadAddonDescriptorFile(path, keys, fileVersion, minVersion);
        }
        return result == nullptr;
    });
    return result;
}

AddonDescriptor* GetAddonDescriptor(int32_t id) {
    return FindAddonDescriptor(id);
}

void FreeAddonEntry(AddonDescriptor* descriptor) {
    if (!descriptor) {
        return;
    }
    FreeRecord(descriptor->folderPath);
    FreeRecord(descriptor->programPath);
    FreeRecord(descriptor->descriptorPath);
    FreeRecord(descriptor->imagePath);
    FreeRecord(descriptor->displayName);
    FreeRecord(descriptor->displayDescription);
    FreeRecord(descriptor);
}

void InitAddonLists() {
    Document* doc = g_App.currentDocument;
    if (!doc || doc->addOnBlocks) {
        return;
    }
    g_App.currentAddonCategory[0] = '\0';
    ForEachAddonDescriptorFile([&](const char* path) {
        // No version rule and no validation here: every installed add-on gets its block.
        AppendEmptyBlock(doc, (int32_t)GetPrivateProfileIntA(kSection, "ID", 0, path));
        char menu[250] = "";
        GetPrivateProfileStringA(kSection, "Menu", GetLocalizedString("General"), menu, sizeof menu, path);
        AddCategory(doc, menu);
        return true;
    });
    AddCategory(doc, GetLocalizedString("View All"));
}
