// The texture library's information files by texture id. The ids are stored in designs, palettes
// and catalogs, so every id keeps naming the same file; several runs of ids share one stem and
// restart its numbering.
#include "view3d/texture_qti_path.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

#include "core/app_state.h"
#include "view3d/texture_names.h"

namespace {

// Turns a texture id into the name or path of its information file. Library ids go through
// GetTextureQtiName, which tries the shared template range, then the table of runs, then the
// cabinet and door styles; GetTextureQtiPath puts the folder before that name. Custom ids take
// their file name from the design's table instead. Output buffers must hold MAX_PATH bytes, since
// no size is passed.
struct TextureRun {
    int32_t first;
    int32_t last;
    const char* stem;
};

// Both ends of a run are inclusive and the runs do not overlap, so at most one matches an id.
// Changing a run's first id renumbers every file in it. Ids in the gaps, such as 3, match nothing
// here.
const TextureRun kLibraryRuns[] = {
    {1, 1, "SKY\\SKY"},
    {2, 2, "GROUND\\GROUND"},
    {4, 4, "WOOD\\WOOD"},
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

// Template textures 10..209 share one information file.
constexpr int32_t kFirstTemplateTexture = 10;
constexpr int32_t kLastTemplateTexture = 209;

// The cast makes the number match the %ld that every caller's format uses.
void Format(char* out, const char* format, const char* stem, int32_t number, const char* tail) {
    snprintf(out, MAX_PATH, format, stem, (long)number, tail);
}

} // namespace

bool GetTextureQtiName(int32_t id, char* out) {
    if (!out || id < kFirstLibraryTextureId || id > kLastLibraryTextureId) {
        return false;
    }
    // Cleared first, so an id that no branch below names leaves an empty string while the result
    // is still true.
    out[0] = '\0';
    if (id >= kFirstTemplateTexture && id <= kLastTemplateTexture) {
        strcpy(out, "TEMPLATE\\Template.QTI");
        return true;
    }
    for (const TextureRun& run : kLibraryRuns) {
        if (id >= run.first && id <= run.last) {
            // Numbering starts at 1 in each run: 305 lies in 300..326 and gives SHRUBS\SHRUB6.QTI,
            // while 7461 opens its own run as TREES\QUARN1.QTI.
            Format(out, "%s%ld%s", run.stem, id - run.first + 1, ".QTI");
            return true;
        }
    }
    // Relief textures of cabinet and door styles. The cabinet variants are lettered a to e within
    // each style (the first id of each six names none); the door variants alternate a plain and
    // an "a" file per style.
    if (id >= 14300 && id <= 14305) {
        Format(out, "%s%ld%s", "CabinetStyles\\Bumps", id - 14299, ".QTI");
    } else if (id >= 14306 && id <= 14335) {
        // Six ids per style: 14307 has k = 1, variant 1 and gives Bumps1a.QTI; 14335 has k = 29,
        // variant 5 and gives Bumps5e.QTI. 14312 has k = 6, variant 0 and stays empty.
        const int32_t k = id - 14306;
        const int32_t variant = k % 6;
        if (variant >= 1) {
            char tail[8];
            snprintf(tail, sizeof tail, "%c.QTI", (char)('a' + variant - 1));
            Format(out, "%s%ld%s", "CabinetStyles\\Bumps", k / 6 + 1, tail);
        }
    } else if (id >= 14400 && id <= 14404) {
        Format(out, "%s%ld%s", "DoorStyles\\Bumps", id - 14399, ".QTI");
    } else if (id >= 14405 && id <= 14409) {
        // Two ids per style: 14405 gives Bumps1.QTI, the same file as 14400, then 14406 gives
        // Bumps1a.QTI and 14409 gives Bumps3.QTI.
        const int32_t k = id - 14405;
        Format(out, "%s%ld%s", "DoorStyles\\Bumps", k / 2 + 1, k % 2 ? "a.QTI" : ".QTI");
    } else if (id == 14410) {
        strcpy(out, "DoorStyles\\Bumps11.QTI");
    }
    return true;
}

void GetTextureQtiPath(int32_t id, char* out) {
    const char* shared = g_App.sharedDataFolder;
    char name[MAX_PATH];
    // The name is built in a local buffer, so a rejected id leaves the caller's buffer untouched.
    if (!out || !shared || !GetTextureQtiName(id, name)) {
        return;
    }
    snprintf(out, MAX_PATH, "%s\\TEXTURES\\%s", shared, name);
}

char* GetCustomTexturePath(int32_t id, char* out) {
    const char* shared = g_App.sharedDataFolder;
    if (!out || !shared || id < kFirstCustomTextureId) {
        return nullptr;
    }
    snprintf(out, MAX_PATH, "%s\\Textures\\CustomTextures\\", shared);
    // The lookup comes after the folder is written, which is why an unknown id still leaves the
    // folder part in the buffer.
    const char* name = GetTextureNameById(id);
    if (!name) {
        return nullptr;
    }
    size_t used = strlen(out);
    snprintf(out + used, MAX_PATH - used, "%s", name);
    size_t length = strlen(out);
    if (length >= 3) {
        // Overwrites in place without touching the terminator: a name ending in "Oak.bmp" becomes
        // "Oak.QTI".
        memcpy(out + length - 3, "QTI", 3);
    }
    return out;
}
