// Reading add-on descriptors and finding the one of an add-on id.
#include "exchange/addon_descriptors.h"

#include <windows.h>

#include <cstdio>

#include <cstring>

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

void ReadAddonFileVersions(const char* descriptorPath, int32_t* fileVersion, int32_t* minFileVersion) {
    *fileVersion = static_cast<int32_t>(GetPrivateProfileIntA(kSection, "FileVersion", 5000, descriptorPath));
    *minFileVersion = static_cast<int32_t>(GetPrivateProfileIntA(kSection, "MinFileVersion", *fileVersion,
                                                                 descriptorPath));
}

AddonDescriptor* ReadAddonDescriptor(int32_t id, const char* descriptorPath, int32_t fileVersion,
                                     int32_t minFileVersion) {
    if (!descriptorPath || static_cast<int32_t>(GetPrivateProfileIntA(kSection, "ID", 0, descriptorPath)) != id) {
        return nullptr;
    }
    return ReadAddonDescriptorFile(descriptorPath, fileVersion, minFileVersion);
}

AddonDescriptor* ReadAddonDescriptorFile(const char* descriptorPath, int32_t fileVersion, int32_t minFileVersion) {
    if (!descriptorPath) {
        return nullptr;
    }
    auto* descriptor = AllocRecordOf<AddonDescriptor>("AddonDescriptor");
    if (!descriptor) {
        return nullptr;
    }
    descriptor->ID = static_cast<int32_t>(GetPrivateProfileIntA(kSection, "ID", 0, descriptorPath));
    descriptor->FileVersion = fileVersion;
    descriptor->MinFileVersion = minFileVersion;
    descriptor->descriptorPath = CopyText(descriptorPath, "AddonDescriptor.Path");
    descriptor->DeveloperID = static_cast<int32_t>(GetPrivateProfileIntA(kSection, "DeveloperID", 0, descriptorPath));
    descriptor->Type = static_cast<int16_t>(GetPrivateProfileIntA(kSection, "Type", 0, descriptorPath));
    descriptor->RefID = static_cast<int32_t>(GetPrivateProfileIntA(kSection, "RefID", 0, descriptorPath));

    char directory[126] = "";
    char image[126] = "";
    char program[126] = "";
    GetPrivateProfileStringA(kSection, "Directory", "", directory, sizeof directory, descriptorPath);
    GetPrivateProfileStringA(kSection, "Image", "", image, sizeof image, descriptorPath);
    GetPrivateProfileStringA(kSection, "PlugIn", "", program, sizeof program, descriptorPath);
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
                 descriptor->folderPath && descriptor->ID > 0 && descriptor->Type > 0 && descriptor->FileVersion > 0;
    if (!valid) {
        FreeAddonEntry(descriptor);
        return nullptr;
    }
    return descriptor;
}

AddonDescriptor* FindAddonDescriptor(int32_t id) {
    AddonDescriptor* result = nullptr;
    ForEachAddonDescriptorFile([&](const char* path) {
        int32_t fileVersion = 0;
        int32_t minVersion = 0;
        ReadAddonFileVersions(path, &fileVersion, &minVersion);
        if (minVersion <= kExchangeFileVersion) {
            result = ReadAddonDescriptor(id, path, fileVersion, minVersion);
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
