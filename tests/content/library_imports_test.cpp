// Adding to the libraries, below the dialogs: the template file of a selection, the seamless blend
// and the tile file of the material importer, the names the importers accept, and the plant
// wizard's information file.
#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "content/library_imports.h"
#include "content/library_templates.h"
#include "building/rooms/room_sets.h"
#include "content/plant_import.h"
#include "core/app/app_state.h"
#include "core/edits/selection.h"
#include "core/needs/needs_rooms.h"
#include "core/needs/needs_shell.h"
#include "core/ids/object_kinds.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "io/template_files.h"
#include "support/message_box_script.h"
#include "support/test_design.h"
#include "support/test_files.h"

namespace {

// Checks what the importers and the template writer produce, mostly by reading the written files
// back as bytes or text. The template tests build objects on the floors of a design, write the
// selection, compare bytes at fixed offsets and load the file into emptied floors. The tile tests
// run the blend on a computed picture, repeat its arithmetic for single pixels and examine the
// bitmap file. The plant tests carry a record through its information file and back in a temporary
// shared data folder. Hex turns bytes into spaced pairs, so a header mismatch can be read in the
// failure message.
std::string Hex(const std::string& bytes) {
    std::string text;
    char part[4];
    for (unsigned char c : bytes) {
        snprintf(part, sizeof part, "%02X ", c);
        text += part;
    }
    return text;
}

// Follows only the layer's own list, so a group counts as one object whatever its members. A null
// layer counts as zero.
int CountObjects(const Layer* layer) {
    int n = 0;
    for (const PlanObject* obj = layer ? layer->FirstObject : nullptr; obj; obj = obj->Next) {
        n++;
    }
    return n;
}

class TemplateFileTest : public DesignTest {
  protected:
    void SetUp() override {
        DesignTest::SetUp();
        AddDefaultFloors();
        doc_.activeLayer = doc_.firstLayer;
        folder_ = MakeTempFolder("templates");
        // Templates are read into a design shown in a plan view.
        view_ = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 400, 300, nullptr, nullptr, nullptr, nullptr);
        SetPlanViewWindow(view_);
    }
    void TearDown() override {
        // The view is withdrawn from the application before its window is destroyed, so no code is
        // left holding a dead handle.
        SetPlanViewWindow(nullptr);
        DestroyWindow(view_);
        RemoveFolderTree(folder_);
        DesignTest::TearDown();
    }
    PlanObject* Selected(Layer* layer, int16_t kind, int points) {
        PlanObject* obj = AddObject(layer, kind, points);
        SetObjectSelected(obj, kSelectObjects, 0);
        return obj;
    }
    std::string folder_;
    HWND view_ = nullptr;
};

TEST_F(TemplateFileTest, ItHoldsTheSelectionOfEveryFloorWithAFloorRecordEachAndNoSymbols) {
    Layer* first = doc_.firstLayer;
    Layer* second = first->Next;
    PlanObject* line = Selected(first, ObjectKind::Line, 2);
    AddObject(first, ObjectKind::Line, 3);                 // not selected: left out
    Selected(second, ObjectKind::Polygon, 4);
    // The group is selected as a whole; its member line is never selected on its own.
    PlanObject* group = AddObject(second, ObjectKind::Group, 0);
    AddMember(group, ObjectKind::Line, 2);
    SetObjectSelected(group, kSelectObjects, 0);
    line->FirstPoint->Material = -1010;                     // a palette entry, which the file cannot carry
    // The symbol is added but not selected, so the first file is written without it and can be
    // compared with a second one made after it is selected.
    PlanObject* symbol = AddObject(second, ObjectKind::Group, 0);   // a heat pump's symbol, not selected yet
    AddMember(symbol, ObjectKind::Line, 2);
    symbol->GroupCode = 123;
    const std::string path = folder_ + "\\Porch.qtf";
    ASSERT_TRUE(WriteTemplateFile(path.c_str()));
    const std::string bytes = ReadFileBytes(path);
    // Makes sure the fixed offsets read below lie within the file.
    ASSERT_GT(bytes.size(), 4060u);
    // Numbers are stored high byte first: 00 00 2C EC is 11500 and 00 00 0F CE is 4046. The header
    // takes 4 + 2 + 4 = 10 bytes and the settings 4046, so the next tag stands at offset 4056.
    EXPECT_EQ("00 00 2C EC 00 02 00 00 0F CE ", Hex(bytes.substr(0, 10))) << "version 11500, tag 2, settings 4046";
    EXPECT_EQ("01 90 ", Hex(bytes.substr(bytes.size() - 2))) << "nothing after the end tag";
    for (const Layer* floor = doc_.firstLayer; floor; floor = floor->Next) {
        // The length 2 is given because the tag 00 64 begins with a zero byte; taken as a C string
        // it would be empty, and the search would find the bare name.
        const std::string record = std::string("\x00\x64", 2) + floor->Name;
        EXPECT_NE(std::string::npos, bytes.find(record)) << floor->Name << ": every floor has its record";
    }
    EXPECT_EQ(std::string("\x00\x64", 2), bytes.substr(4056, 2)) << "no rooms: the first floor record follows";

    // A free-standing symbol is left out: the file is the same with it selected.
    SetObjectSelected(symbol, kSelectObjects, 0);
    const std::string withSymbol = folder_ + "\\Symbol.qtf";
    ASSERT_TRUE(WriteTemplateFile(withSymbol.c_str()));
    EXPECT_EQ(bytes, ReadFileBytes(withSymbol));

    // The active floor's rooms come once, before the floors.
    doc_.activeLayer->Rooms = CreateRoomSet(doc_.activeLayer);
    const std::string withRooms = folder_ + "\\Rooms.qtf";
    ASSERT_TRUE(WriteTemplateFile(withRooms.c_str()));
    // The tag 02 BC (700) now stands at offset 4056, where the first floor's 00 64 (100) stood in
    // the file without rooms.
    EXPECT_EQ(std::string("\x02\xBC", 2), ReadFileBytes(withRooms).substr(4056, 2));
    // The room set is released and the pointer cleared before the floors are emptied and the
    // template is loaded, so neither step meets freed rooms.
    FreeRoomSet(doc_.activeLayer->Rooms);
    doc_.activeLayer->Rooms = nullptr;

    // Read back into an empty floor: the two selected top-level objects and the group.
    for (Layer* floor = doc_.firstLayer; floor; floor = floor->Next) {
        // This frees every object built above, so line, group and symbol must not be used from
        // here on.
        FreeLayerObjects(floor);
    }
    ASSERT_TRUE(LoadTemplateFile(path.c_str()));
    // The line was saved from the first floor and the polygon and the group from the second, yet
    // all three arrive on the active floor.
    EXPECT_EQ(3, CountObjects(doc_.activeLayer));
    bool paletteLeft = false;
    for (const PlanObject* obj = doc_.activeLayer->FirstObject; obj; obj = obj->Next) {
        for (const PathPoint* p = obj->FirstPoint; p; p = p->Next) {
            paletteLeft = paletteLeft || p->Material == -1010;
        }
    }
    EXPECT_FALSE(paletteLeft) << "palette references are written as what they stand for";
}

TEST_F(TemplateFileTest, AFileThatCannotBeWrittenSaysSoAndLeavesNothing) {
    Selected(doc_.firstLayer, ObjectKind::Line, 2);
    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    // The folder "Missing" is never created, so the file cannot be opened for writing.
    const std::string path = folder_ + "\\Missing\\Porch.qtf";
    EXPECT_FALSE(WriteTemplateFile(path.c_str()));
    ASSERT_EQ(1u, boxes.Shown().size());
    EXPECT_EQ("File Save Error", boxes.Shown()[0].caption);
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(path.c_str()));
}

// A 512 x 512 picture whose channels differ by row, column and channel, with values that make
// the truncation of the blend show.
std::vector<int32_t> Gradient() {
    // Three values per pixel, row after row. Channel 0 depends only on the row and channel 1 only
    // on the column, so a change in one of them tells which pass made it. Channel 0 is 3 in row 0
    // and (511 * 7 + 3) % 256 = 252 in row 511, far enough apart for a blend to show.
    std::vector<int32_t> pixels((size_t)kTileSide * kTileSide * 3);
    for (int y = 0; y < kTileSide; y++) {
        for (int x = 0; x < kTileSide; x++) {
            int32_t* p = &pixels[((size_t)y * kTileSide + x) * 3];
            p[0] = (y * 7 + 3) % 256;
            p[1] = (x * 5 + 1) % 256;
            p[2] = (x + y) % 256;
        }
    }
    return pixels;
}

int32_t At(const std::vector<int32_t>& pixels, int x, int y, int c) {
    return pixels[((size_t)y * kTileSide + x) * 3 + c];
}

TEST(SeamlessTile, EachLevelBlendsItsBandsWithTheMirrorAndLeavesTheMiddle) {
    struct Case {
        BlendLevel level;
        int32_t distance;
        int n, d;
    };
    // In each case n and d add up to the side of 512, so the first band covers rows 0 to n - 1 and
    // the second rows d to 511, both equally deep. Only the Custom case gives a distance, and 100
    // leads to 100 and 412.
    const Case cases[] = {{BlendLevel::VeryLow, 0, 28, 484}, {BlendLevel::Low, 0, 64, 448},
                          {BlendLevel::Medium, 0, 128, 384}, {BlendLevel::High, 0, 256, 256},
                          {BlendLevel::Custom, 100, 100, 412}};
    const std::vector<int32_t> source = Gradient();
    std::vector<int32_t> result(source.size());
    const float f = 0.75f;
    for (const Case& c : cases) {
        int n = 0, d = 0;
        BlendBands(c.level, c.distance, &n, &d);
        EXPECT_EQ(c.n, n);
        EXPECT_EQ(c.d, d);
        // The flags turn on the vertical pass alone, so only rows are mixed here.
        BlendSeamlessPixels(source.data(), result.data(), true, false, n, d, f);
        const int x = 17;
        // The first row takes the weight f of its mirror partner, row 511.
        const float first = (float)At(source, x, 0, 0) * (1.0f - f) + (float)At(source, x, 511, 0) * f;
        EXPECT_EQ((int32_t)first, At(result, x, 0, 0)) << n;
        // The last row of the second band: a = f * (511 - D) / D.
        const float a = f * ((float)(511 - d) / (float)d);
        const float last = (float)At(source, x, 511, 0) * (1.0f - a) + (float)At(source, x, 0, 0) * a;
        EXPECT_EQ((int32_t)last, At(result, x, 511, 0)) << n;
        // At the High level n and d are both 256, so the bands touch and there is no row between
        // them to check.
        if (n < d) {
            EXPECT_EQ(At(source, x, n, 0), At(result, x, n, 0)) << n << ": the rows between the bands stay";
            EXPECT_EQ(At(source, x, d - 1, 2), At(result, x, d - 1, 2)) << n;
        }
        EXPECT_EQ(At(source, x, d, 1), At(result, x, d, 1)) << n << ": the second band starts at weight 0";
        // Columns are untouched by the vertical pass.
        EXPECT_EQ(At(source, 3, 200, 1), At(result, 3, 200, 1)) << n;
    }

    // "Both" blends the rows first, then the columns of that result.
    std::vector<int32_t> rows(source.size()), both(source.size()), expected(source.size());
    BlendSeamlessPixels(source.data(), rows.data(), true, false, 128, 384, f);
    // The second pass takes the already truncated integers of the first, so the expected picture
    // carries the same rounding loss as a single call with both flags.
    BlendSeamlessPixels(rows.data(), expected.data(), false, true, 128, 384, f);
    BlendSeamlessPixels(source.data(), both.data(), true, true, 128, 384, f);
    EXPECT_TRUE(expected == both);
    // Row 200 lies between the bands, so the vertical pass leaves it alone. Channel 1 is 1 in
    // column 0 and 252 in column 511, and the horizontal pass makes it 1 * 0.25 + 252 * 0.75 =
    // 189.25, stored as 189.
    EXPECT_NE(At(rows, 0, 200, 1), At(both, 0, 200, 1)) << "the horizontal pass changed the first column";
}

TEST(SeamlessTile, TheTileFileIsA512PixelBitmapOfTheLowBytesBottomRowFirst) {
    std::vector<int32_t> pixels = Gradient();
    pixels[0] = 0x1FF;       // top-left red: only its low byte is written
    const std::string folder = MakeTempFolder("tile");
    const std::string path = folder + "\\tile.bmp";
    ASSERT_TRUE(WriteTileBitmap(path.c_str(), pixels.data()));
    const std::string bytes = ReadFileBytes(path);
    // The folder is removed as soon as the bytes are in memory, so a failing assertion below does
    // not leave it behind.
    RemoveFolderTree(folder);
    ASSERT_EQ((size_t)kTileFileSize, bytes.size());
    // Bitmap headers are little-endian: 36 00 0C 00 is 786486, the 54 header bytes plus 512 * 512
    // * 3 = 786432 bytes of pixels. The rest gives a pixel offset of 54, a 40-byte information
    // header, 512 by 512 pixels, one plane and 24 bits.
    EXPECT_EQ("42 4D 36 00 0C 00 00 00 00 00 36 00 00 00 28 00 00 00 00 02 00 00 00 02 00 00 01 00 18 00 "
              "00 00 00 00 00 00 0C 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 ",
              Hex(bytes.substr(0, 54)));
    // The top row is the file's last: blue, green, red of the first pixel.
    const size_t top = 54 + (size_t)511 * 1536;
    // Both sides are compared as char, because a value above 127 turns negative where char is
    // signed and would not equal the int.
    EXPECT_EQ((char)At(pixels, 0, 0, 2), bytes[top]);
    EXPECT_EQ((char)At(pixels, 0, 0, 1), bytes[top + 1]);
    EXPECT_EQ((char)0xFF, bytes[top + 2]);
    // Skips the 54 header bytes, the first pixel's three bytes and the second pixel's blue and
    // green, which leaves its red.
    EXPECT_EQ((char)At(pixels, 1, 511, 0), bytes[54 + 3 + 2]) << "the bottom row comes first";
}

TEST(LibraryNames, TheImportersRefuseEmptyNamesAndTheTenCharacters) {
    for (const char* good : {"Slate", "Oak 2", "A-b_c"}) {
        EXPECT_TRUE(IsValidLibraryFileName(good)) << good;
    }
    // One name for each of the ten characters, and the empty name. The dot is refused anywhere, so
    // a name must be given without its extension.
    for (const char* bad : {"", "a\\b", "a/b", "a:b", "a*", "a?", "a\"", "a<", "a>", "photo.", "a|b"}) {
        EXPECT_FALSE(IsValidLibraryFileName(bad)) << bad;
    }
    EXPECT_EQ("photo.", DefaultImportName("photo.jpeg")) << "four characters cut: the dot stays, and is refused";
    EXPECT_EQ("Slate", DefaultImportName("Slate.jpg"));
    // Names of up to four characters come back whole; cutting four from "abcd" would leave an
    // empty name, which the importers refuse.
    EXPECT_EQ("abc", DefaultImportName("abc"));
    EXPECT_EQ("abcd", DefaultImportName("abcd"));
    const std::string message = InvalidFileNameMessage();
    EXPECT_EQ("File name is invalid.\n\n A file name cannot contain any of the following characters:    "
              "\\ / : * ? \" < > . |",
              message);
}

class PlantImportTest : public DesignTest {
  protected:
    void SetUp() override {
        DesignTest::SetUp();
        root_ = MakeTempFolder("plants");
        // The application state points into root_'s own buffer, so root_ must not be changed or
        // reassigned while a test runs.
        g_App.sharedDataFolder = &root_[0];
        // CreateDirectoryA makes one level at a time, so the parents have to come first.
        CreateDirectoryA((root_ + "\\Textures").c_str(), nullptr);
        CreateDirectoryA((root_ + "\\Textures\\CustomPlants").c_str(), nullptr);
        CreateDirectoryA((root_ + "\\Textures\\CustomPlants\\Shrubs").c_str(), nullptr);
    }
    void TearDown() override {
        RemoveFolderTree(root_);
        DesignTest::TearDown();
    }
    std::string root_;
};

TEST_F(PlantImportTest, TheInformationFileKeepsItsKeyOrderAndReadsBack) {
    PlantImportRecord record;
    InitPlantImportRecord(&record, doc_.settings, "Lilac.jpg");
    EXPECT_STREQ("Lilac", record.fileName);
    EXPECT_STREQ("Untitled", record.commonName);
    snprintf(record.commonName, kPlantTextSize, "%s", "Lilac");
    snprintf(record.region, kPlantTextSize, "%s", "Balkans");
    // The height is written as whole inches, so 96.75 becomes 96 in the file and comes back as
    // 96.0.
    record.maximumHeight = 96.75f;
    record.growthPreset = 1;
    // These choices count from 0 in the record and from 1 in the file: water 2 is written as
    // Water=3 and soil type 8 as SoilType=9. Zones keep their flag value, but zones[3] becomes the
    // key Zone4.
    record.water = 2;
    record.sunlight = 3;
    record.soilType = 8;
    record.propagation = 1;
    record.zones[3] = 0;
    const std::string path = root_ + "\\Lilac.qti";
    WritePlantInfoFile(record, path.c_str());
    const std::string text = ReadFileBytes(path);
    const char* keys[] = {"CommonName=Lilac", "BotanicalName=", "MaximumGrowthHeight=96", "AnnualGrowthRate=10",
                          "Type=1", "Water=3", "Sunlight=4", "SoilType=9", "Propagation=2", "Usage=",
                          "FlowerColor=", "FoliageType=", "FoliageChange=", "FruitType=", "PlantTexture=",
                          "PlantShape=", "Temperature=", "Region=Balkans", "Zone1=1", "Zone4=0", "Zone10=1"};
    // Each search starts where the previous key was found, so a key that is present but written
    // too early fails as well.
    size_t at = 0;
    for (const char* key : keys) {
        const size_t found = text.find(key, at);
        ASSERT_NE(std::string::npos, found) << key << " in order in\n" << text;
        at = found;
    }

    PlantImportRecord back;
    // The second record starts from another picture name, so a name taken from the information
    // file would show up as "Lilac" instead of "Other".
    InitPlantImportRecord(&back, doc_.settings, "Other.bmp");
    ReadPlantInfoFile(&back, path.c_str());
    EXPECT_STREQ("Other", back.fileName) << "the file name is not read";
    EXPECT_STREQ("Lilac", back.commonName);
    EXPECT_STREQ("Balkans", back.region);
    EXPECT_EQ(96.0f, back.maximumHeight) << "the fraction of an inch is lost";
    EXPECT_EQ(1, back.growthPreset);
    EXPECT_EQ(0, back.customGrowthChosen);
    EXPECT_EQ(2, back.water);
    EXPECT_EQ(3, back.sunlight);
    EXPECT_EQ(8, back.soilType);
    EXPECT_EQ(1, back.propagation);
    EXPECT_EQ(0, back.zones[3]);
    EXPECT_EQ(1, back.zones[9]);
}

TEST_F(PlantImportTest, GrowthRatesMapToPresetsOrTheCustomRate) {
    struct Case {
        const char* line;   // the rate line of the file, or none
        int16_t preset;
        uint8_t custom;
        int16_t customRate;
    };
    // The rates 5, 10 and 20 become presets 0, 1 and 3. Another rate such as 12 is kept as a
    // custom rate with the preset at 0. A file without the line also selects the custom rate, with
    // the value 0.
    const Case cases[] = {{"AnnualGrowthRate=5", 0, 0, 0},  {"AnnualGrowthRate=10", 1, 0, 0},
                          {"AnnualGrowthRate=20", 3, 0, 0}, {"AnnualGrowthRate=12", 0, 1, 12},
                          {"", 0, 1, 0}};
    for (const Case& c : cases) {
        const std::string path = root_ + "\\Rate.qti";
        WriteFileBytes(path, std::string("[Description]\r\n") + c.line + "\r\n");
        PlantImportRecord record;
        InitPlantImportRecord(&record, doc_.settings, "x.bmp");
        ReadPlantInfoFile(&record, path.c_str());
        EXPECT_EQ(c.preset, record.growthPreset) << c.line;
        EXPECT_EQ(c.custom, record.customGrowthChosen) << c.line;
        EXPECT_EQ(c.customRate, record.customGrowth) << c.line;
        // Clearing the custom choice lets the preset decide what is written, even in the case that
        // has just read a custom rate of 12. Preset 2 is written as 15, and the default of 0 in
        // the read below would reveal a missing key.
        record.customGrowthChosen = 0;
        record.growthPreset = 2;
        WritePlantInfoFile(record, path.c_str());
        EXPECT_EQ(15u, GetPrivateProfileIntA("Description", "AnnualGrowthRate", 0, path.c_str()));
    }
    for (int position = 0; position < 4; position++) {
        EXPECT_NE(nullptr, PlantSliderLabel(26, position));
    }
    // Position 2 carries the same 15 percent that growth preset 2 has just written to the file.
    EXPECT_STREQ("15% (Fast)", PlantSliderLabel(26, 2));
    EXPECT_STREQ("Autumn", PlantSliderLabel(17, 3));
    EXPECT_STREQ("Moderate", PlantSliderLabel(15, 2));
    // The positions run from 0 to 3, so 4 is the first without a label and gives null.
    EXPECT_EQ(nullptr, PlantSliderLabel(13, 4));
}

TEST_F(PlantImportTest, AMetricDesignStartsAtOneAndAHalfMetres) {
    PlantImportRecord record;
    doc_.settings->UnitSystem = kUnitSystemMetric;
    InitPlantImportRecord(&record, doc_.settings, "Fern.png");
    // The height is kept in inches in both systems: 150 cm / 2.54 is about 59.055118. That value
    // is not exact in a float, hence the tolerant comparison, while the imperial 60 can be
    // compared exactly.
    EXPECT_FLOAT_EQ(59.055118f, record.maximumHeight);
    doc_.settings->UnitSystem = kUnitSystemImperial;
    InitPlantImportRecord(&record, doc_.settings, "Fern.png");
    EXPECT_EQ(60.0f, record.maximumHeight);
    // Zones start as suited throughout, which is why the round trip above needs to clear only one
    // of them.
    for (uint8_t zone : record.zones) {
        EXPECT_EQ(1, zone);
    }
}

TEST_F(PlantImportTest, ANameMustBeWritableAndNewInItsCategory) {
    // This file makes "Lilac" taken, but only within Shrubs.
    WriteFileBytes(root_ + "\\Textures\\CustomPlants\\Shrubs\\Lilac.qti", "[Description]\r\n");
    struct Case {
        const char* name;
        const char* location;
        bool valid;
    };
    // "Lilac" is refused in Shrubs and accepted in Trees, although no Trees folder was created. A
    // null location names no category, and "Rose" is accepted there on the name alone.
    const Case cases[] = {{"Rose", "Shrubs", true},     {"", "Shrubs", false},       {"a/b", "Shrubs", false},
                          {"a\\b", "Shrubs", false},    {"a:b", "Shrubs", false},    {"Rose.", "Shrubs", false},
                          {"Lilac", "Shrubs", false},   {"Lilac", "Trees", true},    {"Rose", nullptr, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.valid, IsValidPlantFileName(c.name, c.location)) << c.name;
    }
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA((root_ + "\\Textures\\CustomPlants\\Rose.xxx").c_str()))
        << "the scratch file is removed";
}

}  // namespace
