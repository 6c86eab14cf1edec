// The installed texture library against the texture names: every file a texture id, a trim or the
// stand-by picture names is there and decodes, plants stand on black with no black inside, and no
// two names differ only in case.
#include <gtest/gtest.h>

#include <windows.h>

#include <shlobj.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "content/textures/texture_paths.h"
#include "core/settings/design_settings.h"
#include "core/win32/bitmap_files.h"
#include "support/test_design.h"
#include "support/test_files.h"

namespace {

// A folder of the given name does not count as a file.
bool Exists(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool IsPlantPicture(const std::string& name) {
    static const char* kFolders[] = {"SHRUBS\\", "ANNUALS\\", "TREES\\", "BULBS\\", "CACTI\\", "GROUNDCOVER\\",
                                     "HEDGES\\", "GRASSES\\", "PERENNIALS\\", "TROPICALS\\", "WILDFLOWERS\\",
                                     "EDIBLES\\"};
    for (const char* folder : kFolders) {
        // The match is a case-sensitive prefix that includes the backslash, so only the exact
        // folder counts; WIREPLANTS and TopPlants pictures are not plants here.
        if (name.compare(0, strlen(folder), folder) == 0) {
            return true;
        }
    }
    return false;
}

// Pure black pixels that the ground around the picture does not reach: holes inside the plant.
int BlackInside(const TextureImage* image) {
    const int w = image->Width, h = image->Height;
    auto black = [&](int i) {
        // Pixels are read as three bytes each with no padding between rows.
        const uint8_t* p = image->Pixels + 3 * (size_t)i;
        return p[0] == 0 && p[1] == 0 && p[2] == 0;
    };
    // A flood fill from the edges through black pixels. Steps go to the four direct neighbours, so
    // black that touches the outer ground only at a corner still counts as a hole.
    std::vector<uint8_t> reached((size_t)w * h, 0);
    std::vector<int> queue;
    queue.reserve((size_t)w * h);
    // A pixel is marked when it is queued, not when it is handled, so it enters the queue at most
    // once and the reserved space is enough.
    auto reach = [&](int x, int y) {
        const int i = y * w + x;
        if (!reached[i] && black(i)) {
            reached[i] = 1;
            queue.push_back(i);
        }
    };
    for (int x = 0; x < w; x++) {
        reach(x, 0), reach(x, h - 1);
    }
    for (int y = 0; y < h; y++) {
        reach(0, y), reach(w - 1, y);
    }
    // The queue grows inside the loop, so it is walked by index and its size is read again each
    // time.
    for (size_t head = 0; head < queue.size(); head++) {
        const int x = queue[head] % w, y = queue[head] / w;
        // The edge checks matter because the index is y * w + x: without them a step left from
        // column 0 would land at the end of the row before.
        if (x > 0) reach(x - 1, y);
        if (x + 1 < w) reach(x + 1, y);
        if (y > 0) reach(x, y - 1);
        if (y + 1 < h) reach(x, y + 1);
    }
    int inside = 0;
    for (int i = 0; i < w * h; i++) {
        // In a 3 x 3 white picture with a black centre this counts 1; with the black pixel on the
        // edge it counts 0.
        inside += black(i) && !reached[i];
    }
    return inside;
}

uint32_t Le(const std::string& b, size_t at, int bytes) {
    uint32_t v = 0;
    // Little-endian, so the highest byte is taken first: 36 04 00 00 in hex gives 0x0436 = 1078.
    // The cast keeps bytes above 127 from turning negative. The caller must know that the bytes
    // are there.
    for (int i = bytes - 1; i >= 0; i--) {
        v = (v << 8) | (uint8_t)b[at + i];
    }
    return v;
}

// Walks a bitmap file of 256 colours as a decoder would, without the decoder the programs use:
// the headers, the colour table, and every row of plain or run-length pixels, which must fill the
// picture exactly and end where the file says. Empty when the file is sound, else what is wrong.
std::string CheckBitmapFile(const std::string& b, int side) {
    // The length is tested first, so all header reads below stay inside the data. 54 is the two
    // headers, 14 + 40 bytes, and 1024 is 256 colours of 4 bytes.
    if (b.size() < 54 + 1024 || b[0] != 'B' || b[1] != 'M' || Le(b, 2, 4) != b.size()) {
        return "not a bitmap file of its size";
    }
    const uint32_t offset = Le(b, 10, 4), compression = Le(b, 30, 4);
    // The height must be positive, so a picture stored from the top down is refused as well.
    if (Le(b, 14, 4) != 40 || (int)Le(b, 18, 4) != side || (int)Le(b, 22, 4) != side || Le(b, 28, 2) != 8 ||
        offset != 54 + 1024 || Le(b, 34, 4) != b.size() - offset) {
        return "unexpected header";
    }
    if (compression == BI_RGB) {
        // Rows are padded to four bytes: a side of 256 needs 65536 bytes, a side of 64 needs 4096.
        return b.size() - offset == (size_t)side * ((side + 3) & ~3) ? "" : "wrong pixel size";
    }
    if (compression != BI_RLE8) {
        return "unknown compression";
    }
    size_t at = offset;
    int x = 0, y = 0;
    while (at + 1 < b.size()) {
        // Run-length data comes in pairs. A count above 0 repeats one colour; a count of 0 makes
        // the second byte a command or a number of literal pixels.
        const uint8_t count = (uint8_t)b[at], value = (uint8_t)b[at + 1];
        at += 2;
        if (count > 0) {
            x += count;
        } else if (value == 0) {
            // A decoder would accept a short row; here each row must be filled to its last pixel
            // before it is closed.
            if (x != side) {
                return "row " + std::to_string(y) + " holds " + std::to_string(x) + " pixels";
            }
            x = 0, y++;
        } else if (value == 1) {
            // The last row needs its own end of row before this mark, so y has reached side and x
            // is 0 again. Nothing may follow the mark.
            return y == side && x == 0 && at == b.size() ? "" : "ends early or late";
        } else if (value == 2) {
            // A delta skips pixels without giving them a colour, so the picture would not be
            // filled.
            return "no deltas expected";
        } else {
            x += value;
            // Literal pixels are padded to an even count: 3 pixels take 4 bytes, 4 take 4. If this
            // goes past the data the loop ends and the picture is reported as having no end.
            at += value + (value & 1);
        }
        // y may equal side, between the last end of row and the end of the picture.
        if (x > side || y > side) {
            return "pixels beyond the picture";
        }
    }
    return "no end of picture";
}

void CollectNames(const std::string& folder, std::vector<std::string>* names) {
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        return;
    }
    do {
        const std::string name = found.cFileName;
        // Without this skip the walk would enter the same folder again and again. Folders are
        // listed as well as files, so their names are compared too.
        if (name == "." || name == "..") {
            continue;
        }
        names->push_back(folder + "\\" + name);
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            CollectNames(folder + "\\" + name, names);
        }
    } while (FindNextFileA(search, &found));
    FindClose(search);
}

class TextureLibraryTest : public DesignTest {
protected:
    void SetUp() override {
        DesignTest::SetUp();
        shared_ = InstalledSharedFolder();
        // g_App needs a null-terminated buffer that outlives this method, so the path is copied
        // into a member.
        buffer_.assign(shared_.begin(), shared_.end());
        buffer_.push_back('\0');
        g_App.sharedDataFolder = buffer_.data();
        // One known picture stands for the whole installation: without it the test stops here with
        // a hint instead of failing for each id.
        ASSERT_TRUE(Exists(shared_ + "\\TEXTURES\\SKY\\SKY1.QTX")) << "install the suite first (cmake --install)";
    }

    std::string shared_;
    std::vector<char> buffer_;
};

TEST_F(TextureLibraryTest, EveryNamedFileIsInstalledAndDecodes) {
    int pictures = 0, plants = 0, informationFiles = 0;
    std::set<std::string> checked, foldersDecoded;
    for (int32_t id = kFirstLibraryTextureId; id <= kLastLibraryTextureId; id++) {
        char name[MAX_PATH] = "";
        GetTextureQtxPath(id, name, sizeof name);
        std::string key = name;
        std::transform(key.begin(), key.end(), key.begin(), [](char c) { return (char)std::tolower((unsigned char)c); });
        // Several ids may name one picture, as 1 and 1550 do, so each is checked and counted once,
        // whatever its case. Ids without a picture give an empty name.
        if (name[0] && checked.insert(key).second) {
            const std::string path = shared_ + kTextureFolder + name;
            ASSERT_TRUE(Exists(path)) << "id " << id << ": " << name;
            EXPECT_EQ("", CheckBitmapFile(ReadFileBytes(path), 256)) << name;
            pictures++;
            // The programs' own decoder, which is slow under the emulator, reads the first picture
            // of each folder and a sample of the plants, which are searched for holes.
            const std::string folder = key.substr(0, key.find('\\'));
            const bool plant = IsPlantPicture(name);
            // The insert comes first so that every folder is recorded. The plant count is raised
            // further down, so the sample takes plants number 0, 32, 64 and so on.
            if (foldersDecoded.insert(folder).second || (plant && plants % 32 == 0)) {
                TextureImage* image = LoadDibSectionAnsi(path.c_str());
                ASSERT_NE(nullptr, image) << name;
                EXPECT_EQ(256, image->Width) << name;
                if (plant) {
                    EXPECT_EQ(0, BlackInside(image)) << name;
                    EXPECT_EQ(0, image->Pixels[0] + image->Pixels[1] + image->Pixels[2]) << name << " stands on black";
                }
                FreeTextureImage(image);
            }
            plants += plant;
        }
        char info[MAX_PATH] = "";
        GetTextureQtiPath(id, info, sizeof info);
        const std::string infoPath = info;
        // A path ending in a backslash is the folder alone: the id has no information file.
        if (!infoPath.empty() && infoPath.back() != '\\') {
            ASSERT_TRUE(Exists(infoPath)) << "id " << id << ": " << infoPath;
            // -7 is returned only if the Width entry cannot be read. -1 would not do as the
            // marker, since it is a real value meaning fit to the object.
            EXPECT_NE(-7, (int)GetPrivateProfileIntA("Size", "Width", -7, infoPath.c_str())) << infoPath;
            informationFiles++;
        }
    }
    // These minimums keep the test from passing on nothing, because ids with empty names are
    // skipped without a failure. Information files are counted per id, not per distinct file.
    EXPECT_GT(pictures, 3200);
    EXPECT_GT(plants, 2300);
    EXPECT_GT(informationFiles, 3000);

    for (int16_t system : {kUnitSystemImperial, kUnitSystemMetric}) {
        // Metric designs use other trim files, so both sets are checked: four families of five,
        // 100 to 104 up to 400 to 404.
        doc_.settings->UnitSystem = system;
        for (int32_t family = 100; family <= 400; family += 100) {
            for (int32_t id = family; id < family + 5; id++) {
                char info[MAX_PATH], preview[MAX_PATH];
                GetTrimTextureQtiPath(id, info, sizeof info);
                GetTrimTexturePreviewPath(id, preview, sizeof preview);
                EXPECT_TRUE(Exists(info)) << info;
                EXPECT_EQ("", CheckBitmapFile(ReadFileBytes(preview), 64)) << preview;
            }
        }
    }
    TextureImage* standBy = LoadDibSectionAnsi((shared_ + kCustomTextureFolder + kStandByTextureName).c_str());
    EXPECT_NE(nullptr, standBy);
    FreeTextureImage(standBy);
}

TEST_F(TextureLibraryTest, NoTwoNamesDifferOnlyInCase) {
    std::vector<std::string> names;
    CollectNames(shared_ + "\\TEXTURES", &names);
    std::set<std::string> lower;
    // Taken by value because it is lowered in place. Whole paths are compared, so equal file names
    // in different folders do not clash.
    for (std::string name : names) {
        std::transform(name.begin(), name.end(), name.begin(), [](char c) { return (char)std::tolower((unsigned char)c); });
        EXPECT_TRUE(lower.insert(name).second) << name;
    }
    EXPECT_GT(names.size(), 6000u);
}

} // namespace
