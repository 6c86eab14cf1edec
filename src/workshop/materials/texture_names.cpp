// The workshop's texture-number table.
#include "workshop/materials/texture_names.h"

#include <cstdio>

#include "core/app/app_state.h"

namespace workshop {

namespace {

// Turns a library texture id into file names through a constant table of id ranges, each with a
// folder, a file stem and a preview flag. The number in a file name is the id's place in its row
// counted from 1. The picture lookup gives a name relative to the texture library, while the
// information file and preview lookups share one writer that puts the shared data folder in front.
// Nothing is kept between calls, and the caller supplies the buffer.
struct TextureRow {
    int32_t first, last;
    const char* stem;            // folder and file stem, upper case as the library writes them
    bool hasPreview;
};

// Rows ascend without overlapping, and ids in the gaps (3, or 5 to 299) have no file. Numbering
// restarts in each row even where the stem repeats: ids 2 and 1150 both give GROUND\GROUND1.
// Moving a row's `first` would therefore renumber its files.
constexpr TextureRow kTextureRows[] = {
    {1, 1, "SKY\\SKY", true},
    {2, 2, "GROUND\\GROUND", true},
    {4, 4, "WOOD\\WOOD", true},
    {300, 326, "SHRUBS\\SHRUB", true},
    {400, 425, "ANNUALS\\ANNUAL", true},
    {500, 551, "TREES\\TREE", true},
    {800, 822, "BLOCK\\BLOCK", true},
    {850, 915, "BRICK\\BRICK", true},
    {950, 955, "CONCRETE\\CONCRE", true},
    {1000, 1040, "FABRICS\\FABRIC", true},
    {1100, 1129, "FILLS\\FILL", true},
    {1150, 1170, "GROUND\\GROUND", true},
    {1200, 1215, "PAVERS\\PAVER", true},
    {1250, 1285, "ROOFING\\ROOF", true},
    {1300, 1347, "SIDING\\SIDING", true},
    {1350, 1391, "STONE\\STONE", true},
    {1400, 1408, "STUCCO\\STUCCO", true},
    {1450, 1481, "TILE\\TILE", true},
    {1500, 1519, "WOOD\\WOOD", true},
    {1525, 1542, "DECK\\DECK", true},
    {1550, 1551, "SKY\\SKY", true},
    {1600, 1630, "WALLCVRS\\COVER", true},
    {1700, 1834, "FABRICS\\FABRIC", true},
    {1900, 1955, "CARPET\\CARPET", true},
    {2000, 2014, "GRAVEL\\GRAVEL", true},
    {2050, 2151, "TILE\\TILE", true},
    {2200, 2247, "WOOD\\WOOD", true},
    {2300, 2344, "DECK\\DECK", true},
    {3000, 3230, "SHRUBS\\SHRUB", true},
    {3300, 3371, "ANNUALS\\ANNUAL", true},
    {3400, 3550, "TREES\\TREE", true},
    {3600, 3609, "BULBS\\BULB", true},
    {3650, 3659, "CACTI\\CACTI", true},
    {3700, 3733, "GROUNDCOVER\\GRDCVR", true},
    {3750, 3759, "HEDGES\\HEDGE", true},
    {3800, 3809, "GRASSES\\ORNAM", true},
    {3850, 3952, "PERENNIALS\\PEREN", true},
    {4000, 4034, "TROPICALS\\TROP", true},
    {4050, 4066, "WILDFLOWERS\\WILDF", true},
    {5000, 5681, "SHRUBS\\SHRUB", true},
    {6000, 6213, "ANNUALS\\ANNUAL", true},
    {7000, 7460, "TREES\\TREE", true},
    {7461, 7474, "TREES\\QUARN", false},
    {8000, 8082, "BULBS\\BULB", true},
    {9000, 9085, "CACTI\\CACTI", true},
    {10000, 10055, "HEDGES\\HEDGE", true},
    {11000, 11098, "GRASSES\\ORNAM", true},
    {12000, 12504, "PERENNIALS\\PEREN", true},
    {13000, 13022, "EDIBLES\\EDIBLES", true},
};

// Both ends of a row belong to it; an id in a gap gives null, which the callers must test.
const TextureRow* FindRow(int32_t id) {
    for (const TextureRow& row : kTextureRows) {
        if (id >= row.first && id <= row.last) {
            return &row;
        }
    }
    return nullptr;
}

bool InLibraryRange(int32_t id) {
    return id >= kFirstLibraryTexture && id <= kLastLibraryTexture;
}

// The prefix and, for a row that has the file, the relative name with the extension. A path that
// does not fit leaves the prefix alone, as an id without a file does.
void WriteLibraryPath(int32_t id, const char* extension, bool preview, char* out, size_t size) {
    const char* shared = g_App.sharedDataFolder;
    if (!InLibraryRange(id) || !out || size == 0 || !shared) {
        return;
    }
    const int prefix = std::snprintf(out, size, "%s\\TEXTURES\\", shared);
    // snprintf returns the length it needed, so a value of `size` or more means the text was cut.
    // The buffer is then emptied instead of holding part of a folder name.
    if (prefix < 0 || (size_t)prefix >= size) {
        out[0] = '\0';
        return;
    }
    const TextureRow* row = FindRow(id);
    if (!row || (preview && !row->hasPreview)) {
        return;
    }
    // Appended at the end of the prefix within the space left. Id 1040 lies in the row starting at
    // 1000, so its number is 1040 - 1000 + 1 = 41.
    const int n = std::snprintf(out + prefix, size - prefix, "%s%d.%s", row->stem, id - row->first + 1, extension);
    if (n < 0 || (size_t)n >= size - prefix) {
        out[prefix] = '\0';
    }
}

} // namespace

void GetTextureQtxName(int32_t id, char* out, size_t size) {
    if (!InLibraryRange(id) || !out || size == 0) {
        return;
    }
    out[0] = '\0';
    const TextureRow* row = FindRow(id);
    if (!row) {
        return;
    }
    const int n = std::snprintf(out, size, "%s%d.QTX", row->stem, id - row->first + 1);
    // A cut name could still look like a valid one, FABRIC4 for FABRIC41, so it is emptied.
    if (n < 0 || (size_t)n >= size) {
        out[0] = '\0';
    }
}

void GetTextureQtiName(int32_t id, char* out, size_t size) {
    WriteLibraryPath(id, "QTI", false, out, size);
}

void GetTexturePreviewName(int32_t id, char* out, size_t size) {
    WriteLibraryPath(id, "QPV", true, out, size);
}

} // namespace workshop
