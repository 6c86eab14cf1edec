// The sun settings of a design: the defaults of a new design, the stored blocks of design and
// exchange files, the old add-on block, the time zones and the hourly lighting values.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "io_fixture.h"
#include "core/base/memory.h"
#include "core/records/addon_lists.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "io/byte_stream.h"
#include "io/city_database.h"
#include "io/object_records.h"
#include "io/sun_position.h"
#include "support/city_file_bytes.h"
#include "support/test_bytes.h"
#include "support/test_files.h"

namespace {

// Builds sun settings, city databases and stored blocks in memory, passes them through the
// functions that read, write and calculate, and compares the results with known bytes and numbers.
// Those functions find the design through g_App.currentDocument, which is the fixture's doc_, so a
// test fills doc_.sun before a call or inspects it afterwards. Blocks go out between BeginCapture
// and TakeWritten and come back between BeginRead and EndRead. Tests that need cities write a
// small database file into a temporary folder and load it; TearDown frees those cities before it
// removes the folder.
class SunPositionTest : public IoTest {
protected:
    void SetUp() override {
        IoTest::SetUp();
        folder_ = MakeTempFolder("sun");
    }
    void TearDown() override {
        FreeCityDatabase();
        RemoveFolderTree(folder_);
        IoTest::TearDown();
    }

    // Writes a database file whose header holds `count` as given, without checking it against
    // `records`, and loads it. A failed ASSERT_TRUE leaves this helper but not the calling test,
    // which then goes on without the new database.
    void LoadCities(const std::string& records, int count) {
        ASSERT_TRUE(WriteFileBytes(folder_ + "\\GSPLocationDB.dat", Little32(kCityDatabaseFormat) + Little32(count) + records));
        LoadCityDatabase(folder_.c_str());
    }

    // Settings with a value of its own in every stored field.
    void FillSun(SunSettings* sun) {
        sun->daylightSaving = 1;
        sun->showCityMarker = 0;
        sun->lightingFollowsGraphs = 1;
        // SYSTEMTIME runs year, month, weekday, day, hour, minute, second, millisecond, so this is
        // Saturday 31 December 2011, 23:50:15.250.
        sun->sunTime = {2011, 12, 6, 31, 23, 50, 15, 250};
        sun->country = 94;
        sun->timeZone = 22;
        sun->longitude = 85.3f;
        sun->latitude = 27.7f;
        strcpy(sun->cityName, "Kathmandu");
        for (int hour = 0; hour < kSunHours; hour++) {
            // The curves differ from hour to hour and from one another: 0 up to 92, 100 down to
            // 77, and 0 down to -23. A shifted or swapped curve therefore shows, and the negative
            // values test the sign of the stored 16 bits.
            sun->hourlyBrightness[hour] = (int16_t)(hour * 4);
            sun->hourlyContrast[hour] = (int16_t)(100 - hour);
            sun->hourlyShading[hour] = (int16_t)(-hour);
        }
        sun->markerStyle = 2;
        // The bytes of each component differ and 0xABCD has its top bit set, so both a wrong byte
        // order and a wrong sign extension would change the colour.
        sun->markerColour = {0x1234, 0xABCD, 0x00FF};
    }

    std::string folder_;
};

TEST_F(SunPositionTest, NewDesignTakesTheFirstCityOnlyFromACompleteDatabase) {
    std::string records;
    for (int16_t country = 0; country < kCountryCount; country++) {
        records += CityBytes(country, country == 141 ? "Abilene" : "Capital", -99.7f, 32.4f, 6);
    }
    // A second city for country 141, placed after Abilene, makes the test tell the first city of
    // the country from the last one.
    records += CityBytes(141, "Akron", -81.5f, 41.1f, 7);

    // The second pass loads a database that does hold Abilene in country 141 but no other country.
    // The default city must still stay empty, so finding the city is not enough: the database has
    // to be complete.
    for (bool complete : {true, false}) {
        FreeCityDatabase();
        LoadCities(complete ? records : CityBytes(141, "Abilene", -99.7f, 32.4f, 6), complete ? 153 : 1);
        doc_.sun = {};
        // Starting from 1 shows who clears the flag: it becomes 0 together with a default city and
        // keeps its 1 when no city is taken.
        doc_.sun.daylightSaving = 1;
        SYSTEMTIME before;
        GetLocalTime(&before);
        InitSunSettings();
        const SunSettings& sun = doc_.sun;
        EXPECT_EQ(141, sun.country);
        // Just the year is compared, because the clock moves on between the reading above and the
        // one InitSunSettings takes.
        EXPECT_EQ(before.wYear, sun.sunTime.wYear);
        if (complete) {
            EXPECT_STREQ("Abilene", sun.cityName);
            EXPECT_FLOAT_EQ(-99.7f, sun.longitude);
            EXPECT_FLOAT_EQ(32.4f, sun.latitude);
            EXPECT_EQ(6, sun.timeZone);
            EXPECT_EQ(0, sun.daylightSaving);
        } else {
            EXPECT_STREQ("", sun.cityName) << "an incomplete database gives no default city";
            EXPECT_EQ(0.0f, sun.longitude);
            EXPECT_EQ(0, sun.timeZone);
            EXPECT_EQ(1, sun.daylightSaving);
        }
        EXPECT_EQ(1, sun.showCityMarker);
        EXPECT_EQ(1, sun.markerStyle);
        EXPECT_EQ(0xFFFF, sun.markerColour.Red);
        EXPECT_EQ(0, sun.markerColour.Blue);
        EXPECT_EQ(0, sun.lightingFollowsGraphs);
        // The index is the hour. The curve mirrors itself around half past twelve, so hours 5 and
        // 20 both hold 20, and hours 12 and 13 share the peak of 100.
        const int16_t daylight[kSunHours] = {0, 0, 0, 0, 0, 20, 40, 55, 70, 80, 90, 97,
                                             100, 100, 97, 90, 80, 70, 55, 40, 20, 0, 0, 0};
        for (int hour = 0; hour < kSunHours; hour++) {
            EXPECT_EQ(daylight[hour], sun.hourlyBrightness[hour]) << hour;
            EXPECT_EQ(daylight[hour], sun.hourlyContrast[hour]) << hour;
            EXPECT_EQ(50, sun.hourlyShading[hour]) << hour;
        }
    }
}

TEST_F(SunPositionTest, DesignBlockIsBigEndianAndRoundTrips) {
    FillSun(&doc_.sun);
    // A value other than 0 proves that the writer stores a 0 of its own here instead of copying
    // the field.
    doc_.sun.reserved = 7;
    BeginCapture();
    WriteSunSettings();
    std::string written = TakeWritten();
    ASSERT_EQ((size_t)kSunBlockSize, written.size());
    // The length 4 is needed because the text contains zero bytes, at which a plain C string would
    // end.
    EXPECT_EQ(std::string("\x01\x00\x00\x01", 4), written.substr(0, 4)) << "the reserved byte is stored 0";
    EXPECT_EQ(BigEndian16(2011) + BigEndian16(12) + BigEndian16(6) + BigEndian16(31), written.substr(4, 8));
    // The time takes eight 16-bit values from offset 4, so the milliseconds are the last of them,
    // at 4 + 7 * 2 = 18.
    EXPECT_EQ(BigEndian16(250), written.substr(18, 2));
    EXPECT_EQ(BigEndian16(94) + BigEndian16(22) + BigEndianFloat(85.3f) + BigEndianFloat(27.7f),
              written.substr(20, 12));
    EXPECT_EQ(std::string("Kathmandu") + std::string(41, '\0'), written.substr(32, 50));
    // The name field ends at 32 + 50 = 82, where the brightness curve begins; offset 84 is hour 1,
    // which holds 1 * 4. Each curve takes 48 bytes, so contrast begins at 130 and shading at 178,
    // and shading for hour 23 sits at 178 + 46 = 224.
    EXPECT_EQ(BigEndian16(4), written.substr(84, 2));
    EXPECT_EQ(BigEndian16(100), written.substr(130, 2));
    EXPECT_EQ(BigEndian16(-23), written.substr(224, 2));
    EXPECT_EQ(BigEndian16(2) + BigEndian16(0x1234) + BigEndian16(0xABCD) + BigEndian16(0x00FF), written.substr(226));

    SunSettings original = doc_.sun;
    doc_.sun = {};
    // Five bytes follow the block so that a reader taking too much or too little changes the count
    // of bytes left over.
    BeginRead(written + "after", 11500);
    EXPECT_TRUE(ReadSunSettings(kCurrentStreamVersion));
    EXPECT_EQ((int64_t)5, StreamBytesLeft()) << "the block is exactly 234 bytes";
    EXPECT_FALSE(EndRead());
    // The stored byte was 0, so the copy must be brought to 0 as well before the whole structures
    // are compared byte by byte.
    original.reserved = 0;
    EXPECT_EQ(0, memcmp(&original, &doc_.sun, sizeof original));
    BeginCapture();
    WriteSunSettings();
    EXPECT_EQ(written, TakeWritten());
}

TEST_F(SunPositionTest, ExchangeBlockHoldsTheSameFieldsLittleEndian) {
    FillSun(&doc_.sun);
    BeginCapture();
    WriteSunSettings();
    std::string design = TakeWritten();
    BeginCapture();
    WriteExchangeSunSettings();
    std::string exchange = TakeWritten();
    ASSERT_EQ((size_t)kSunBlockSize, exchange.size());
    // The leading four values are single bytes, so they look the same in either byte order.
    EXPECT_EQ(design.substr(0, 4), exchange.substr(0, 4));
    EXPECT_EQ(Little16(2011) + Little16(12), exchange.substr(4, 4));
    EXPECT_EQ(Little16(94) + Little16(22) + LittleFloat(85.3f) + LittleFloat(27.7f), exchange.substr(20, 12));
    EXPECT_EQ(design.substr(32, 50), exchange.substr(32, 50)) << "the name is bytes in both";
    EXPECT_EQ(Little16(0x1234) + Little16(0xABCD) + Little16(0x00FF), exchange.substr(228));

    SunSettings original = doc_.sun;
    doc_.sun = {};
    BeginRead(exchange, 15000);
    EXPECT_TRUE(ReadExchangeSunSettings());
    EXPECT_FALSE(EndRead());
    EXPECT_EQ(0, memcmp(&original, &doc_.sun, sizeof original));
}

TEST_F(SunPositionTest, ABlockCutShortChangesNothing) {
    FillSun(&doc_.sun);
    BeginCapture();
    WriteSunSettings();
    std::string written = TakeWritten();
    // The defaults differ from the written block, for example country 141 against 94, so even one
    // field taken from a shortened block would show in the comparison.
    InitSunSettings();
    const SunSettings defaults = doc_.sun;
    // Lengths 0 to 233 cut the block at every possible byte, inside fields as well as between
    // them. The settings must change either completely or not at all.
    for (size_t length = 0; length < written.size(); length++) {
        BeginRead(written.substr(0, length), 11500);
        EXPECT_FALSE(ReadSunSettings(kCurrentStreamVersion)) << length;
        EXPECT_TRUE(EndRead()) << length;
        EXPECT_EQ(0, memcmp(&defaults, &doc_.sun, sizeof defaults)) << length;
    }
}

TEST_F(SunPositionTest, AStoredNameWithoutTerminatorEndsInsideItsField) {
    FillSun(&doc_.sun);
    BeginCapture();
    WriteSunSettings();
    std::string written = TakeWritten();
    // Fifty letters fill the name field to its last byte and leave no zero. The reader has to keep
    // 49 of them and end the text in the fiftieth place.
    written.replace(32, 50, std::string(50, 'Z'));
    BeginRead(written, 11500);
    EXPECT_TRUE(ReadSunSettings(kCurrentStreamVersion));
    EXPECT_FALSE(EndRead());
    EXPECT_EQ(std::string(49, 'Z'), doc_.sun.cityName);
}

TEST_F(SunPositionTest, WithoutADesignNothingIsWrittenOrRead) {
    g_App.currentDocument = nullptr;
    BeginCapture();
    WriteSunSettings();
    WriteExchangeSunSettings();
    EXPECT_EQ("", TakeWritten());
    // The stream holds a block of full length, so the refusal comes from the absent design and not
    // from missing bytes. The count of bytes left shows that nothing was consumed.
    BeginRead(std::string(kSunBlockSize, '\0'), 11500);
    EXPECT_FALSE(ReadSunSettings(kCurrentStreamVersion));
    EXPECT_EQ((int64_t)kSunBlockSize, StreamBytesLeft());
    EndRead();
    // These two calls have no result to check; they pass by returning normally while there is no
    // current document.
    InitSunSettings();
    ConvertOldSunBlock();
    g_App.currentDocument = &doc_;
}

// An add-on data block of the design, appended to its list.
AddonDataBlock* AddBlock(Document* doc, int32_t id, const std::string& bytes) {
    // The record has to arrive zeroed: `next` is not set in this function, and an empty block
    // leaves `bytes` unset too.
    AddonDataBlock* block = AllocRecordOf<AddonDataBlock>("AddonDataBlock");
    block->addonId = id;
    block->size = (int32_t)bytes.size();
    if (!bytes.empty()) {
        block->bytes = AllocRecord(bytes.size(), "AddonDataBlock.Bytes");
        memcpy(block->bytes, bytes.data(), bytes.size());
    }
    // `link` points at the pointer to be filled, first the list head and later the `next` of the
    // last block, so an empty list needs no case of its own.
    AddonDataBlock** link = &doc->addOnBlocks;
    AddonDataBlock* prev = nullptr;
    while (*link) {
        prev = *link;
        link = &(*link)->next;
    }
    block->prev = prev;
    *link = block;
    return block;
}

void FreeBlocks(Document* doc) {
    while (AddonDataBlock* block = doc->addOnBlocks) {
        // The head moves on before the block is freed, since `next` cannot be read afterwards.
        doc->addOnBlocks = block->next;
        FreeRecord(block->bytes);
        FreeRecord(block);
    }
}

// The version-9000 record older designs kept in add-on block 128.
std::string OldSunRecord(int32_t version, const std::string& city) {
    std::string bytes = Little32(version) + std::string("\x01\x00", 2);
    const int16_t time[8] = {2009, 6, 0, 21, 12, 0, 0, 0};
    for (int16_t value : time) {
        bytes += Little16(value);
    }
    bytes += std::string(2, '\0') + city + std::string("\x01\x00", 2);
    for (int hour = 0; hour < kSunHours; hour++) {
        // The three values of an hour stand side by side here, while the current block stores
        // three separate curves. Hour 5 gives 5, 55 and 85, which the conversion has to sort into
        // brightness, contrast and shading.
        bytes += Little16(hour) + Little16(50 + hour) + Little16(90 - hour);
    }
    return bytes;
}

TEST_F(SunPositionTest, OldAddonBlockReplacesTheSettingsAndDisappears) {
    // The stored "PARIS" has other coordinates and another zone, so the expected 2.35 and 14 can
    // come from this database alone. Lyon is not in it, so the values of the old block itself are
    // expected there.
    LoadCities(CityBytes(44, "Paris", 2.35f, 48.86f, 14), 1);
    struct Case {
        const char* what;
        std::string city;
        const char* name;   // the city the settings hold afterwards
        float longitude;
        int citiesOfFrance;
    } cases[] = {
        {"a city of the database", CityBytes(44, "PARIS", 9.0f, 9.0f, 3), "Paris", 2.35f, 1},
        {"a city the database lacks", CityBytes(44, "Lyon", 4.83f, 45.76f, 14), "Lyon", 4.83f, 1},
    };
    for (const Case& c : cases) {
        // The defaults set country 141, so the 44 expected below must come from the old block.
        InitSunSettings();
        AddonDataBlock* before = AddBlock(&doc_, 101, "estimate");
        AddBlock(&doc_, 128, OldSunRecord(9000, c.city));
        // A second block of the same id names Nice; if it were read too, the city would be wrong
        // in both cases.
        AddonDataBlock* after = AddBlock(&doc_, 128, OldSunRecord(9000, CityBytes(44, "Nice", 7.0f, 43.0f, 14)));
        ConvertOldSunBlock();

        const SunSettings& sun = doc_.sun;
        EXPECT_STREQ(c.name, sun.cityName) << c.what;
        EXPECT_FLOAT_EQ(c.longitude, sun.longitude) << c.what;
        EXPECT_EQ(44, sun.country) << c.what;
        EXPECT_EQ(14, sun.timeZone) << c.what;
        EXPECT_EQ(1, sun.daylightSaving) << c.what;
        EXPECT_EQ(1, sun.lightingFollowsGraphs) << c.what;
        EXPECT_EQ(2009, sun.sunTime.wYear) << c.what;
        EXPECT_EQ(21, sun.sunTime.wDay) << c.what;
        EXPECT_EQ(5, sun.hourlyBrightness[5]) << c.what;
        EXPECT_EQ(55, sun.hourlyContrast[5]) << c.what;
        EXPECT_EQ(85, sun.hourlyShading[5]) << c.what;
        // A city taken from the old block must not join the loaded database either, so France
        // still counts one city after the Lyon case.
        EXPECT_EQ(c.citiesOfFrance, CountCities(44)) << c.what;
        EXPECT_EQ(Little32(kCityDatabaseFormat) + Little32(1) + CityBytes(44, "Paris", 2.35f, 48.86f, 14),
                  ReadFileBytes(folder_ + "\\GSPLocationDB.dat"))
            << c.what << ": the shared database is not written";
        // Only the first block of id 128 is taken out; the others stay linked in order.
        ASSERT_EQ(before, doc_.addOnBlocks) << c.what;
        EXPECT_EQ(after, before->next) << c.what;
        EXPECT_EQ(before, after->prev) << c.what;
        FreeBlocks(&doc_);
    }
}

TEST_F(SunPositionTest, OldAddonBlocksThatCannotBeReadAreDroppedQuietly) {
    LoadCities("", 0);
    const std::string whole = OldSunRecord(9000, CityBytes(44, "Lyon", 4.83f, 45.76f, 14));
    // The refused blocks are one of another version, one a single byte short, one too short even
    // for the four-byte version, and one without bytes.
    const std::string blocks[] = {OldSunRecord(8000, CityBytes(44, "Lyon", 4.83f, 45.76f, 14)),
                                  whole.substr(0, whole.size() - 1), whole.substr(0, 3), ""};
    for (const std::string& bytes : blocks) {
        InitSunSettings();
        const SunSettings defaults = doc_.sun;
        AddBlock(&doc_, 128, bytes);
        ConvertOldSunBlock();
        EXPECT_EQ(nullptr, doc_.addOnBlocks) << bytes.size();
        EXPECT_EQ(0, memcmp(&defaults, &doc_.sun, sizeof defaults)) << bytes.size();
    }
    EXPECT_EQ(0, CountCities(44));
}

TEST_F(SunPositionTest, TimeZonesGiveTheHoursToUniversalTime) {
    // The result is what must be added to local time, so zones east of Greenwich give negative
    // hours. Daylight saving takes off one more: -5.75 becomes -6.75.
    EXPECT_FLOAT_EQ(-5.75f, TimeZoneHoursToUniversal(22, 0));
    EXPECT_FLOAT_EQ(-6.75f, TimeZoneHoursToUniversal(22, 1));
    EXPECT_FLOAT_EQ(12.0f, TimeZoneHoursToUniversal(0, 0));
    EXPECT_FLOAT_EQ(3.5f, TimeZoneHoursToUniversal(9, 0));
    EXPECT_FLOAT_EQ(-13.0f, TimeZoneHoursToUniversal(32, 0));
    // Zones 0 to 32 exist. An index outside them gives 0, and the daylight saving hour is not
    // applied to it either.
    EXPECT_FLOAT_EQ(0.0f, TimeZoneHoursToUniversal(33, 1));
    EXPECT_FLOAT_EQ(0.0f, TimeZoneHoursToUniversal(-1, 0));
    EXPECT_STREQ("(UTC+05:45) Kathmandu", GetTimeZoneName(22));
    EXPECT_STREQ("(UTC) Casablanca, Dublin, Lisbon, London", GetTimeZoneName(13));
    EXPECT_STREQ("", GetTimeZoneName(33));
}

TEST_F(SunPositionTest, HourlyValuesMoveTowardsTheNextHour) {
    SunSettings& sun = doc_.sun;
    SetDefaultDaylightCurve(sun.hourlyBrightness);
    SetDefaultDaylightCurve(sun.hourlyContrast);
    SetDefaultShadingCurve(sun.hourlyShading);
    sun.hourlyContrast[0] = 20;  // 23:xx moves towards hour 0
    sun.hourlyShading[10] = 0;
    sun.hourlyShading[11] = 100;
    EXPECT_EQ(10, HourlyShadowContrast(23, 30));
    // Contrast rises from 0 at hour 23 to 20 at hour 0, so 20 minutes give 20 * 20 / 60 = 6.67,
    // cut to 6.
    EXPECT_EQ(6, HourlyShadowContrast(23, 20)) << "truncated";
    EXPECT_EQ(97, HourlyShadowContrast(11, 0));
    EXPECT_EQ(99, HourlyShadowContrast(11, 59));
    // The step is cut before it is added: from 97 to 90 it is -7 * 50 / 60 = -5.83, cut to -5,
    // giving 92. Cutting the finished sum of 91.17 would give 91.
    EXPECT_EQ(92, HourlyShadowContrast(14, 50)) << "falling values truncate towards zero";
    // Brightness 0 to 100 maps to 0.5 to 2.5, that is 0.5 + value / 50; hour 8 holds 70 and gives
    // 0.5 + 1.4 = 1.9.
    EXPECT_FLOAT_EQ(0.5f, HourlySceneBrightness(2, 0));
    EXPECT_FLOAT_EQ(2.5f, HourlySceneBrightness(12, 45));
    EXPECT_FLOAT_EQ(1.9f, HourlySceneBrightness(8, 0));
    // Intensity falls as the shading value rises: 0 gives the full 65535, 50 gives half of it and
    // 100 gives 0.
    EXPECT_FLOAT_EQ(65535.0f, HourlyShadingIntensity(10, 0));
    EXPECT_FLOAT_EQ(32767.5f, HourlyShadingIntensity(10, 30));
    EXPECT_FLOAT_EQ(0.0f, HourlyShadingIntensity(11, 0));
}

TEST_F(SunPositionTest, LocalTimesBecomeUniversalAcrossDateEnds) {
    struct Case {
        int16_t zone;
        uint8_t daylightSaving;
        // The weekday is left 0 although 21 June 2024 was a Friday, so the conversion must not
        // depend on it.
        SYSTEMTIME local;
        SYSTEMTIME universal;  // day of week not compared
    } cases[] = {
        {22, 0, {2024, 6, 0, 21, 12, 0, 0, 0}, {2024, 6, 0, 21, 6, 15, 0, 0}},    // UTC+05:45
        {22, 1, {2024, 6, 0, 21, 13, 0, 0, 0}, {2024, 6, 0, 21, 6, 15, 0, 0}},    // the same with daylight saving
        {7, 0, {2011, 12, 0, 31, 23, 50, 0, 0}, {2012, 1, 0, 1, 4, 50, 0, 0}},    // UTC-05:00 into the next year
        {31, 0, {2024, 3, 0, 1, 5, 0, 0, 0}, {2024, 2, 0, 29, 17, 0, 0, 0}},     // back into a leap day
        {9, 0, {2024, 1, 0, 1, 23, 0, 30, 0}, {2024, 1, 0, 2, 2, 30, 30, 0}},     // half hours and seconds kept
    };
    for (const Case& c : cases) {
        SYSTEMTIME universal = {};
        ASSERT_TRUE(SunUniversalTime(c.zone, c.daylightSaving, c.local, &universal)) << c.zone;
        EXPECT_EQ(c.universal.wYear, universal.wYear) << c.zone;
        EXPECT_EQ(c.universal.wMonth, universal.wMonth) << c.zone;
        EXPECT_EQ(c.universal.wDay, universal.wDay) << c.zone;
        EXPECT_EQ(c.universal.wHour, universal.wHour) << c.zone;
        EXPECT_EQ(c.universal.wMinute, universal.wMinute) << c.zone;
        EXPECT_EQ(c.universal.wSecond, universal.wSecond) << c.zone;
    }
    SYSTEMTIME universal = {};
    // Zone 13 is universal time itself and shifts nothing, so the refusal must come from the date.
    EXPECT_FALSE(SunUniversalTime(13, 0, {2024, 6, 0, 0, 12, 0, 0, 0}, &universal)) << "day 0";
    EXPECT_FALSE(SunUniversalTime(13, 0, {2024, 2, 0, 30, 12, 0, 0, 0}, &universal)) << "30 February";
}

TEST_F(SunPositionTest, SunPositionOfACityAtALocalTime) {
    // Reference values: the same steps worked outside the program in double precision, from the
    // single-precision coordinates the cities hold.
    struct Case {
        const char* city;
        float longitude, latitude;
        int16_t zone;
        uint8_t daylightSaving;
        SYSTEMTIME local;
        double azimuth, altitude;
    } cases[] = {
        {"Washington, D.C.", -77.04f, 38.91f, 7, 0, {2024, 6, 5, 21, 12, 0, 0, 0}, 171.3392, 74.3745},
        {"Kathmandu", 85.32f, 27.72f, 22, 0, {2024, 6, 5, 21, 12, 0, 0, 0}, 163.2786, 85.5337},
        {"Kathmandu", 85.32f, 27.72f, 22, 1, {2024, 6, 5, 21, 13, 0, 0, 0}, 163.2786, 85.5337},
        {"Sydney", 151.21f, -33.87f, 29, 0, {2024, 3, 3, 20, 13, 0, 0, 0}, 335.3379, 53.5496},
    };
    for (const Case& c : cases) {
        CityRecord city = {};
        city.longitude = c.longitude;
        city.latitude = c.latitude;
        city.timeZone = c.zone;
        float azimuth = -1, altitude = -1;
        // The design's north angle is added to the azimuth, so the expected values hold while the
        // fixture's angle is 0. The two Kathmandu rows name the same instant, 06:15 universal
        // time, and must agree.
        ComputeSunPosition(&city, c.local, c.daylightSaving, &azimuth, &altitude);
        EXPECT_NEAR(c.azimuth, azimuth, 0.01) << c.city;
        EXPECT_NEAR(c.altitude, altitude, 0.01) << c.city;
    }

    // An independent solar-position method (fractional-year series) for Paris at noon universal
    // time on the winter solstice agrees to a few hundredths of a degree.
    CityRecord paris = {};
    paris.longitude = 2.35f;
    paris.latitude = 48.86f;
    paris.timeZone = 14;
    float azimuth = -1, altitude = -1;
    ComputeSunPosition(&paris, {2024, 12, 6, 21, 13, 0, 0, 0}, 0, &azimuth, &altitude);
    EXPECT_NEAR(182.674, azimuth, 0.05);
    EXPECT_NEAR(17.671, altitude, 0.05);
}

TEST_F(SunPositionTest, NorthAngleTurnsTheAzimuthAndKeepsTheSumsSign) {
    CityRecord sydney = {};
    sydney.longitude = 151.21f;
    sydney.latitude = -33.87f;
    sydney.timeZone = 29;
    const SYSTEMTIME afternoon = {2024, 3, 3, 20, 13, 0, 0, 0};   // azimuth about 335
    const SYSTEMTIME noon = {2024, 3, 3, 20, 12, 0, 0, 0};        // azimuth about 1
    struct Case {
        float northAngle;
        SYSTEMTIME local;
        double azimuth;
    } cases[] = {
        {30, afternoon, 335.3379 + 30 - 360},
        {-30, noon, 1.1653 - 30},
        {0, noon, 1.1653},
    };
    for (const Case& c : cases) {
        doc_.settings->NorthAngle = c.northAngle;
        float azimuth = 0, altitude = 0;
        ComputeSunPosition(&sydney, c.local, 0, &azimuth, &altitude);
        EXPECT_NEAR(c.azimuth, azimuth, 0.01) << c.northAngle;
    }

    // Nothing changes without a design, a city or a valid time.
    float azimuth = 7, altitude = 8;
    ComputeSunPosition(nullptr, noon, 0, &azimuth, &altitude);
    ComputeSunPosition(&sydney, {2024, 13, 0, 1, 12, 0, 0, 0}, 0, &azimuth, &altitude);
    g_App.currentDocument = nullptr;
    ComputeSunPosition(&sydney, noon, 0, &azimuth, &altitude);
    g_App.currentDocument = &doc_;
    EXPECT_EQ(7, azimuth);
    EXPECT_EQ(8, altitude);
}

} // namespace
