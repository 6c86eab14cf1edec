// The names of texture library files by texture id.
#include "content/textures/texture_paths.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "core/app/app_state.h"
#include "core/needs/needs_scene.h"
#include "core/records/document.h"
#include "core/records/texture_names.h"
#include "core/settings/design_settings.h"
#include "io/content_paths.h"
#include "io/kind_extras.h"

uint8_t captureTextureName = 0;
char capturedTextureName[260] = "";

namespace {

// A run of ids naming the files stem1, stem2, ... of one library folder.
struct TextureRun {
    int32_t first;
    int32_t last;
    const char* stem;
};

// Several runs reuse one stem and start again at 1, so different ids may name one file.
constexpr TextureRun kTextureRuns[] = {
    {1, 1, "SKY\\SKY"},
    {2, 2, "GROUND\\GROUND"},
    {4, 4, "WOOD\\WOOD"},
    {10, 209, "TEMPLATE\\T"},
    {300, 326, "SHRUBS\\SHRUB"},
    {400, 425, "ANNUALS\\ANNUAL"},
    {500, 551, "TREES\\TREE"},
    {800, 822, "BLOCK\\BLOCK"},
    {850, 915, "BRICK\\BRICK"},
    {950, 955, "CONCRETE\\CONCRE"},
    {1000, 1040, "FABRICS\\FABRIC"},
    {1100, 1129, "FILLS\\FILL"},
    {1150, 1170, "GROUND\\GROUND"},
    {1200, 1215, "PAVERS\\PAVER"},
    {1250, 1286, "ROOFING\\ROOF"},
    {1300, 1347, "SIDING\\SIDING"},
    {1350, 1391, "STONE\\STONE"},
    {1400, 1411, "STUCCO\\STUCCO"},
    {1450, 1481, "TILE\\TILE"},
    {1500, 1519, "WOOD\\WOOD"},
    {1525, 1542, "DECK\\DECK"},
    {1550, 1551, "SKY\\SKY"},
    {1600, 1631, "WALLCVRS\\COVER"},
    {1700, 1834, "FABRICS\\FABRIC"},
    {1900, 1955, "CARPET\\CARPET"},
    {2000, 2014, "GRAVEL\\GRAVEL"},
    {2050, 2153, "TILE\\TILE"},
    {2200, 2247, "WOOD\\WOOD"},
    {2300, 2344, "DECK\\DECK"},
    {3000, 3230, "SHRUBS\\SHRUB"},
    {3300, 3371, "ANNUALS\\ANNUAL"},
    {3400, 3550, "TREES\\TREE"},
    {3600, 3609, "BULBS\\BULB"},
    {3650, 3659, "CACTI\\CACTI"},
    {3700, 3733, "GROUNDCOVER\\GRDCVR"},
    {3750, 3759, "HEDGES\\HEDGE"},
    {3800, 3809, "GRASSES\\ORNAM"},
    {3850, 3952, "PERENNIALS\\PEREN"},
    {4000, 4034, "TROPICALS\\TROP"},
    {4050, 4066, "WILDFLOWERS\\WILDF"},
    {5000, 5681, "SHRUBS\\SHRUB"},
    {6000, 6213, "ANNUALS\\ANNUAL"},
    {7000, 7460, "TREES\\TREE"},
    {7461, 7474, "TREES\\QUARN"},
    {8000, 8082, "BULBS\\BULB"},
    {9000, 9085, "CACTI\\CACTI"},
    {10000, 10055, "HEDGES\\HEDGE"},
    {11000, 11098, "GRASSES\\ORNAM"},
    {12000, 12504, "PERENNIALS\\PEREN"},
    {13000, 13022, "EDIBLES\\EDIBLES"},
    {14000, 14005, "LIGHT\\LIGHT"},
};

// The plant categories in the order of their substitute pictures (14060 + c, 14100 + c).
constexpr const char* kPlantCategoryNames[] = {"Tree",      "Shrub",      "Annual",  "Bulb",
                                               "Cacti",     "GroundCover", "Hedge",   "Grasses",
                                               "Perennial", "Tropical",    "WildFlower", "Edible"};
constexpr int32_t kWirePlantFirst = 14060;
constexpr int32_t kTopDownPlantFirst = 14100;
constexpr int32_t kPlantCategories = 12;

// The texture ids of each plant category but trees (category 0, every other id).
struct PlantRange {
    int32_t first;
    int32_t last;
    int32_t category;
};
constexpr PlantRange kPlantRanges[] = {
    {300, 326, 1},     {3000, 3230, 1},   {5000, 5681, 1},   {400, 425, 2},     {3300, 3371, 2},
    {6000, 6213, 2},   {3600, 3609, 3},   {8000, 8082, 3},   {3650, 3659, 4},   {9000, 9085, 4},
    {3700, 3733, 5},   {3750, 3759, 6},   {10000, 10055, 6}, {3800, 3809, 7},   {11000, 11098, 7},
    {3850, 3952, 8},   {12000, 12504, 8}, {4000, 4034, 9},   {4050, 4066, 10},  {13000, 13022, 11},
};

// Trim textures: ids 100 to 104, 200 to 204, 300 to 304 and 400 to 404.
constexpr const char* kTrimStems[] = {"BASETRIM\\BASETRIM", "LIBPANEL\\LIBPANEL", "WC\\WC", "CROWNTRIM\\CROWNTRIM"};

// Cabinet and door relief pictures.
constexpr int32_t kCabinetStyleFirst = 14300;   // 14300 to 14305: styles 1 to 6
constexpr int32_t kCabinetVariantFirst = 14306; // 14306 to 14341: six per style
constexpr int32_t kCabinetVariantLast = 14341;
constexpr int32_t kDoorStyleFirst = 14400;      // 14400 to 14404: styles 1 to 5
constexpr int32_t kDoorVariantFirst = 14405;    // 14405 to 14415: two per style
constexpr int32_t kDoorVariantLast = 14415;

// Writes the formatted text when it fits whole; otherwise leaves `out` empty. False when cut.
bool FormatWhole(char* out, size_t size, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int n = vsnprintf(out, size, format, args);
    va_end(args);
    if (n < 0 || (size_t)n >= size) {
        out[0] = '\0';
        return false;
    }
    return true;
}

// The picture name of an id relative to the texture folder, without the extension, into `out`;
// false for an id without a picture. `v` of a cabinet variant 0 (never asked for by the cabinet
// code) names the style's own picture.
bool LibraryStem(int32_t id, char* out, size_t size) {
    for (const TextureRun& run : kTextureRuns) {
        if (id >= run.first && id <= run.last) {
            return FormatWhole(out, size, "%s%d", run.stem, id - run.first + 1);
        }
    }
    if (id >= kWirePlantFirst && id < kWirePlantFirst + kPlantCategories) {
        return FormatWhole(out, size, "WIREPLANTS\\Wire%s", kPlantCategoryNames[id - kWirePlantFirst]);
    }
    if (id >= kTopDownPlantFirst && id < kTopDownPlantFirst + kPlantCategories) {
        return FormatWhole(out, size, "TopPlants\\TopDown%s", kPlantCategoryNames[id - kTopDownPlantFirst]);
    }
    if (id >= kCabinetStyleFirst && id < kCabinetVariantFirst) {
        return FormatWhole(out, size, "CabinetStyles\\BUMPS%d", id - kCabinetStyleFirst + 1);
    }
    if (id >= kCabinetVariantFirst && id <= kCabinetVariantLast) {
        const int32_t k = id - kCabinetVariantFirst;
        const int32_t style = k / 6 + 1, variant = k % 6;
        if (variant == 0) {
            return FormatWhole(out, size, "CabinetStyles\\BUMPS%d", style);
        }
        return FormatWhole(out, size, "CabinetStyles\\Bumps%d%c", style, 'a' + variant - 1);
    }
    if (id >= kDoorStyleFirst && id < kDoorVariantFirst) {
        return FormatWhole(out, size, "DoorStyles\\BUMPS%d", id - kDoorStyleFirst + 1);
    }
    if (id >= kDoorVariantFirst && id <= kDoorVariantLast) {
        const int32_t k = id - kDoorVariantFirst;
        return FormatWhole(out, size, "DoorStyles\\Bumps%d%s", k / 2 + 1, (k % 2) ? "a" : "");
    }
    return false;
}

// The plant substitute pictures carry their extension in lower case.
bool IsPlantSubstitute(int32_t id) {
    return (id >= kWirePlantFirst && id < kWirePlantFirst + kPlantCategories) ||
           (id >= kTopDownPlantFirst && id < kTopDownPlantFirst + kPlantCategories);
}

// The information file's name of an id relative to the texture folder, without the extension;
// false for an id without one. It follows the picture names but for the template textures (one
// file for all), the plant substitutes (none), and the relief pictures, whose information files
// cover fewer ids and one odd name.
bool InformationStem(int32_t id, char* out, size_t size) {
    if (id >= 10 && id <= 209) {
        return FormatWhole(out, size, "TEMPLATE\\Template");
    }
    if (IsPlantSubstitute(id)) {
        return false;
    }
    if (id >= kCabinetStyleFirst && id < kCabinetVariantFirst) {
        return FormatWhole(out, size, "CabinetStyles\\Bumps%d", id - kCabinetStyleFirst + 1);
    }
    if (id > 14335 && id <= 14342) {
        return false;
    }
    if (id >= kDoorStyleFirst && id < kDoorVariantFirst) {
        return FormatWhole(out, size, "DoorStyles\\Bumps%d", id - kDoorStyleFirst + 1);
    }
    if (id == 14410) {
        return FormatWhole(out, size, "DoorStyles\\Bumps11");
    }
    if (id >= 14411 && id <= kDoorVariantLast) {
        return false;
    }
    return LibraryStem(id, out, size);
}

bool IsLibraryId(int32_t id) {
    return id >= kFirstLibraryTextureId && id <= kLastLibraryTextureId;
}

int32_t PlantCategory(int32_t plantTextureId) {
    for (const PlantRange& range : kPlantRanges) {
        if (plantTextureId >= range.first && plantTextureId <= range.last) {
            return range.category;
        }
    }
    return 0;
}

bool IsMetricDesign() {
    const Document* doc = g_App.currentDocument;
    return doc && doc->settings && doc->settings->UnitSystem == kUnitSystemMetric;
}

void TrimPath(int32_t trimId, const char* extension, char* out, size_t size) {
    const char* shared = LibraryRootFolder();
    if (!out || size == 0 || !shared) {
        return;
    }
    const int32_t row = trimId / 100 - 1, n = trimId % 100 + 1;
    if (row < 0 || row > 3 || n > 5 || trimId < 0) {
        FormatWhole(out, size, "%s%s", shared, kTextureFolder);
        return;
    }
    FormatWhole(out, size, "%s%s%s%d%s%s", shared, kTextureFolder, kTrimStems[row], n, IsMetricDesign() ? "M" : "",
                extension);
}

} // namespace

void GetTextureQtxPath(int32_t id, char* out, size_t size) {
    if (!IsLibraryId(id) || !out || size == 0) {
        return;
    }
    out[0] = '\0';
    char stem[64];
    if (LibraryStem(id, stem, sizeof stem)) {
        FormatWhole(out, size, "%s%s", stem, IsPlantSubstitute(id) ? ".qtx" : ".QTX");
    }
}

void GetTextureQtiPath(int32_t id, char* out, size_t size) {
    const char* shared = LibraryRootFolder();
    if (!IsLibraryId(id) || !out || size == 0 || !shared) {
        return;
    }
    char stem[64] = "";
    const bool named = InformationStem(id, stem, sizeof stem);
    if (captureTextureName) {
        snprintf(capturedTextureName, sizeof capturedTextureName, "%s", stem);
    }
    if (named) {
        FormatWhole(out, size, "%s%s%s.QTI", shared, kTextureFolder, stem);
    } else {
        FormatWhole(out, size, "%s%s", shared, kTextureFolder);
    }
}

bool GetTextureQtiName(int32_t id, char* out, size_t size) {
    char stem[64];
    if (!IsLibraryId(id) || !out || size == 0 || !InformationStem(id, stem, sizeof stem)) {
        return false;
    }
    char name[80];
    if (!FormatWhole(name, sizeof name, "%s.QTI", stem) || strlen(name) >= size) {
        return false;
    }
    memcpy(out, name, strlen(name) + 1);
    return true;
}

void GetTrimTextureQtiPath(int32_t trimId, char* out, size_t size) {
    TrimPath(trimId, ".QTI", out, size);
}

void GetTrimTexturePreviewPath(int32_t trimId, char* out, size_t size) {
    TrimPath(trimId, ".QPV", out, size);
}

char* GetCustomTexturePicturePath(const char* fileName, char* out, size_t size) {
    const char* shared = LibraryRootFolder();
    if (!out || size == 0 || !shared) {
        return nullptr;
    }
    if (!FormatWhole(out, size, "%s%s", shared, kCustomTextureFolder)) {
        return nullptr;
    }
    if (!fileName || !fileName[0] || !IsNameInsideFolder(fileName)) {
        return nullptr;
    }
    const size_t folderLength = strlen(out);
    const size_t nameLength = strlen(fileName);
    if (folderLength + nameLength >= size) {
        return nullptr;
    }
    memcpy(out + folderLength, fileName, nameLength + 1);
    return out;
}

char* GetCustomTexturePath(int32_t id, char* out, size_t size) {
    if (id < kFirstCustomTexture || !out || size == 0 || !LibraryRootFolder()) {
        return nullptr;
    }
    const char* name = GetTextureNameById(id);
    if (!GetCustomTexturePicturePath(name ? name : "", out, size)) {
        return nullptr;
    }
    // The information file sits beside the picture: the last three characters become "QTI".
    char* end = out + strlen(out);
    for (int i = 1; i <= 3 && end - i >= out; i++) {
        end[-i] = "QTI"[3 - i];
    }
    return out;
}

int32_t GetTopDownPlantTextureId(int32_t plantTextureId) {
    return plantTextureId <= 0 ? 0 : kTopDownPlantFirst + PlantCategory(plantTextureId);
}

int32_t GetWirePlantTextureId(int32_t plantTextureId) {
    return plantTextureId <= 0 ? 0 : kWirePlantFirst + PlantCategory(plantTextureId);
}

void GetTextureInformationPath(int32_t textureId, char* out, size_t size) {
    if (!out || size == 0) {
        return;
    }
    out[0] = '\0';
    char name[MAX_PATH] = "";
    if (textureId < kFirstLibraryTextureId || textureId > kLastLibraryTextureId ||
        !GetTextureQtiName(textureId, name, sizeof name)) {
        return;
    }
    GetTextureQtiPath(textureId, out, size);
}

void GetTrimTextureInformationPath(int32_t trimId, char* out, size_t size) {
    if (!out || size == 0) {
        return;
    }
    out[0] = '\0';
    GetTrimTextureQtiPath(trimId, out, size);
    // An id without a row gives the folder part alone, which names no file.
    const size_t length = strlen(out);
    if (length < 4 || _stricmp(out + length - 4, ".QTI") != 0) {
        out[0] = '\0';
    }
}
