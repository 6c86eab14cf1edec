// Plant descriptions read from plant information files, for the model's plant records: a library
// plant's file is the information file of its texture id, a custom plant's lies beside its picture.
#include <windows.h>
#include <shlwapi.h>

#include <cstdio>
#include <cstring>

#include "content/textures/texture_paths.h"
#include "core/app/app_state.h"
#include "core/needs/needs_materials.h"
#include "core/records/document.h"
#include "core/records/plant_info.h"
#include "io/content_files.h"
#include "io/profile_sections.h"

namespace {

// Texts are read with room for 59 characters; a key that is missing reads as this mark.
constexpr DWORD kNameRoom = 60;
const char kMissingText[] = "Done";

// What differs between a plant read by id and one read by its picture's path.
struct PlantFileDefaults {
    int32_t growthRate;
    int16_t maximumHeight;
};
constexpr PlantFileDefaults kByPath = {20, 72};
constexpr PlantFileDefaults kById = {0, 24};

// The plant's keys come from one read of its section: a listing of a plant group reads hundreds.
void ReadName(const ProfileSection& keys, const char* key, char* field) {
    char text[kNameRoom];
    keys.Text(key, kMissingText, text, sizeof text);
    if (strcmp(text, kMissingText) != 0) {
        snprintf(field, kNameRoom, "%s", text);
    }
}

int16_t ReadCode(const ProfileSection& keys, const char* key, int32_t fallback) {
    return (int16_t)keys.Int(key, fallback);
}

// Only a full path is looked at: the profile functions look for a name without a folder in the
// Windows folder. A file that is there but cannot be looked at is left to them.
bool FileIsMissing(const char* path) {
    if (PathIsRelativeA(path) || GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES) {
        return false;
    }
    const DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

// A file that does not exist reads as an empty section: every key of it is missing.
void ReadKeys(PlantInfo* info, const char* path, const PlantFileDefaults& defaults) {
    const ProfileSection keys(FileIsMissing(path) ? nullptr : path, "Description");
    ReadName(keys, "CommonName", info->commonName);
    ReadName(keys, "BotanicalName", info->botanicalName);
    info->type = ReadCode(keys, "Type", 0);
    info->propagation = ReadCode(keys, "Propagation", 0);
    info->water = ReadCode(keys, "Water", 0);
    info->sunLight = ReadCode(keys, "SunLight", 0);
    info->maximumGrowthHeight = ReadCode(keys, "MaximumGrowthHeight", 0);
    if (info->maximumGrowthHeight < 1) {
        info->maximumGrowthHeight = defaults.maximumHeight;
    }
    info->soilType = ReadCode(keys, "SoilType", 0);
    for (int zone = 0; zone < 10; zone++) {
        char key[8];
        snprintf(key, sizeof key, "Zone%d", zone + 1);
        info->zones[zone] = (uint8_t)keys.Int(key, 0);
    }
    info->annualGrowthRate = (float)ReadCode(keys, "AnnualGrowthRate", defaults.growthRate);
}

bool DesignOpen() {
    return g_App.currentDocument && g_App.currentDocument->settings;
}

} // namespace

void ReadPlantInfoFile(PlantInfo* info, const char* path) {
    if (!info || !path || !DesignOpen()) {
        return;
    }
    char file[MAX_PATH];
    snprintf(file, sizeof file, "%s", path);
    const size_t length = strlen(file);
    if (length > 3) {
        memcpy(file + length - 3, "qti", 3);
    }
    ResolveContentFile(file, sizeof file);
    ReadKeys(info, file, kByPath);
}

void ReadPlantInfoById(PlantInfo* info, int32_t plantId) {
    if (!info || plantId <= 0 || plantId >= 15000 || !DesignOpen()) {
        return;
    }
    char file[MAX_PATH] = "";
    GetTextureQtiPath(plantId, file, sizeof file);
    if (!file[0]) {
        return;
    }
    ReadKeys(info, file, kById);
}
