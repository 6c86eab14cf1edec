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

// A null file is one that does not exist: every key of it reads as missing, as the profile
// functions would find by trying to open the file once for each of the nineteen keys.
void ReadName(const char* key, char* field, const char* file) {
    if (!file) {
        return;
    }
    char text[kNameRoom];
    GetPrivateProfileStringA("Description", key, kMissingText, text, sizeof text, file);
    if (strcmp(text, kMissingText) != 0) {
        snprintf(field, kNameRoom, "%s", text);
    }
}

int16_t ReadCode(const char* key, int32_t fallback, const char* file) {
    return file ? (int16_t)GetPrivateProfileIntA("Description", key, fallback, file) : (int16_t)fallback;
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

void ReadKeys(PlantInfo* info, const char* path, const PlantFileDefaults& defaults) {
    const char* file = FileIsMissing(path) ? nullptr : path;
    ReadName("CommonName", info->commonName, file);
    ReadName("BotanicalName", info->botanicalName, file);
    info->type = ReadCode("Type", 0, file);
    info->propagation = ReadCode("Propagation", 0, file);
    info->water = ReadCode("Water", 0, file);
    info->sunLight = ReadCode("SunLight", 0, file);
    info->maximumGrowthHeight = ReadCode("MaximumGrowthHeight", 0, file);
    if (info->maximumGrowthHeight < 1) {
        info->maximumGrowthHeight = defaults.maximumHeight;
    }
    info->soilType = ReadCode("SoilType", 0, file);
    for (int zone = 0; zone < 10; zone++) {
        char key[8];
        snprintf(key, sizeof key, "Zone%d", zone + 1);
        info->zones[zone] = (uint8_t)ReadCode(key, 0, file);
    }
    info->annualGrowthRate = (float)ReadCode("AnnualGrowthRate", defaults.growthRate, file);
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
