// The city database: loading GSPLocationDB.dat with its damaged and incomplete forms, saving it
// back, and the lookups, additions and removals.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>

#include "io/city_database.h"
#include "support/city_file_bytes.h"
#include "support/test_bytes.h"
#include "support/test_files.h"

namespace {

// The eight bytes before the records: the format, then the count, both little-endian.
std::string Header(int32_t count, int32_t format = kCityDatabaseFormat) {
    return Little32(format) + Little32(count);
}

// Gives each test a folder of its own. The loaded cities are shared by the whole program, so
// TearDown frees them or the next test would start with them.
class CityDatabaseTest : public testing::Test {
protected:
    void SetUp() override { folder_ = MakeTempFolder("cities"); }
    void TearDown() override {
        FreeCityDatabase();
        RemoveFolderTree(folder_);
    }

    std::string FilePath() const { return folder_ + "\\GSPLocationDB.dat"; }

    void Load(const std::string& bytes) {
        // A failed assertion leaves only this helper, not the test that called it.
        ASSERT_TRUE(WriteFileBytes(FilePath(), bytes));
        LoadCityDatabase(folder_.c_str());
    }

    // A file in which every country has one city, named after its index.
    std::string CompleteFile() {
        // The smallest file that counts as complete, since a single country without a city makes
        // the status incomplete.
        std::string bytes = Header(kCountryCount);
        for (int16_t country = 0; country < kCountryCount; country++) {
            bytes += CityBytes(country, "City " + std::to_string(country), country * 0.5f, 10.0f, 7);
        }
        return bytes;
    }

    std::string folder_;
};

TEST_F(CityDatabaseTest, LoadStatusTellsWhatWasRead) {
    struct Case {
        const char* what;
        std::string bytes;  // empty: no file at all
        int16_t status;
    } cases[] = {
        {"no file", "", kCitiesNotOpened},
        {"another format", Header(1, 8000) + CityBytes(3, "Rosario", -60.6f, -32.9f, 10), kCitiesWrongFormat},
        {"header cut short", Little32(kCityDatabaseFormat), kCitiesWrongFormat},
        {"a country without a city", Header(1) + CityBytes(3, "Rosario", -60.6f, -32.9f, 10), kCitiesIncomplete},
        {"every country", CompleteFile(), kCitiesComplete},
    };
    for (const Case& c : cases) {
        // Without this the file of the case before would still be there for a case that wants
        // none.
        DeleteFileA(FilePath().c_str());
        if (!c.bytes.empty()) {
            ASSERT_TRUE(WriteFileBytes(FilePath(), c.bytes));
        }
        // Called directly and not through Load, which would write an empty file where the case
        // needs no file at all.
        LoadCityDatabase(folder_.c_str());
        EXPECT_EQ(c.status, GetCityDatabaseStatus()) << c.what;
    }
    LoadCityDatabase(nullptr);
    EXPECT_EQ(kCitiesNotOpened, GetCityDatabaseStatus());
    // The case before filled every country, so a 0 here shows that even a load without a folder
    // drops the old lists.
    EXPECT_EQ(0, CountCities(3)) << "a reload starts from empty lists";
}

TEST_F(CityDatabaseTest, DamagedRecordsAreLeftOutAndNotWrittenBack) {
    std::string bytes = Header(6) + CityBytes(44, "Paris", 2.35f, 48.86f, 14) +
                        CityBytes(152, "Nowhere", 0, 0, 0) + CityBytes(-1, "Negative", 0, 0, 0) +
                        CityBytes(44, "Lyon", 4.83f, 45.76f, 14, 9) + CityBytes(0, std::string(60, 'K'), 69.2f, 34.5f, 20) +
                        CityBytes(44, "Cut", 0, 0, 0).substr(0, 30);
    // Of the six records, two name countries outside the range and one stops after 30 of its 64
    // bytes, which leaves Paris, Lyon and the long name.
    Load(bytes);
    EXPECT_EQ(kCitiesIncomplete, GetCityDatabaseStatus());
    ASSERT_EQ(2, CountCities(44));
    EXPECT_STREQ("Paris", GetCityAt(44, 0)->name);
    EXPECT_STREQ("Lyon", GetCityAt(44, 1)->name);
    EXPECT_EQ(9, GetCityAt(44, 1)->reserved);
    // An index at the count or below zero gives null, so a caller can step through a country's
    // cities until null.
    EXPECT_EQ(nullptr, GetCityAt(44, 2));
    EXPECT_EQ(nullptr, GetCityAt(44, -1));
    ASSERT_EQ(1, CountCities(0));
    EXPECT_EQ(std::string(kCityNameLength - 1, 'K'), GetCityAt(0, 0)->name) << "a name ends inside its field";
    EXPECT_EQ(0, CountCities(152));
    EXPECT_EQ(0, CountCities(-1));

    // The next save writes the whole cities only, with the count as the file had it.
    ASSERT_EQ(kCitySaved, SaveCityDatabase());
    std::string saved = ReadFileBytes(FilePath());
    // 8 bytes of header and three records of 64, so the records start at 8, 72 and 136.
    ASSERT_EQ(8u + 3 * kCityRecordSize, saved.size());
    EXPECT_EQ(Header(6), saved.substr(0, 8));
    // The save goes by country index and not by the order read: country 0 comes first although it
    // was the fifth record. Within country 44 the order stays.
    EXPECT_EQ(CityBytes(0, std::string(kCityNameLength - 1, 'K'), 69.2f, 34.5f, 20), saved.substr(8, 64));
    EXPECT_EQ(CityBytes(44, "Paris", 2.35f, 48.86f, 14), saved.substr(72, 64));
    // The reserved value 9 is written back as it was read.
    EXPECT_EQ(CityBytes(44, "Lyon", 4.83f, 45.76f, 14, 9), saved.substr(136, 64));
}

TEST_F(CityDatabaseTest, FindIgnoresCaseAndComparesWholeNames) {
    // Paris and Parisot share a beginning and a country, so a comparison that stopped at the
    // shorter name would find the wrong one.
    Load(Header(3) + CityBytes(0, "Kabul", 69.2f, 34.5f, 19) + CityBytes(44, "Paris", 2.35f, 48.86f, 14) +
         CityBytes(44, "Parisot", 1.8f, 44.3f, 14));
    EXPECT_EQ(GetCityAt(44, 0), FindCity("paris", 44));
    EXPECT_EQ(GetCityAt(44, 1), FindCity("PARISOT", 44));
    EXPECT_EQ(nullptr, FindCity("Pari", 44));
    EXPECT_EQ(GetCityAt(0, 0), FindCity("kabul", 0));
    // The name exists, but only in country 44; the search does not go on to other countries.
    EXPECT_EQ(nullptr, FindCity("Paris", 45));
    EXPECT_EQ(nullptr, FindCity("Paris", 152));
    EXPECT_EQ(nullptr, FindCity(nullptr, 44));
}

TEST_F(CityDatabaseTest, AddingSavesTheWholeFile) {
    Load(Header(1) + CityBytes(44, "Paris", 2.35f, 48.86f, 14));
    // Zeroed so that the unused end of the name and the reserved field have known values, which
    // the comparison with the file's bytes relies on.
    CityRecord city = {};
    city.country = 44;
    strcpy(city.name, "Nice");
    city.longitude = 7.27f;
    city.latitude = 43.7f;
    city.timeZone = 14;
    CityRecord* added = AddCity(city);
    ASSERT_NE(nullptr, added);
    EXPECT_EQ(added, GetCityAt(44, 1));
    std::string saved = ReadFileBytes(FilePath());
    // The count in the header goes up with the new city, from 1 to 2, and the city is written
    // after the ones its country already had.
    EXPECT_EQ(Header(2) + CityBytes(44, "Paris", 2.35f, 48.86f, 14) + CityBytes(44, "Nice", 7.27f, 43.7f, 14), saved);

    // A name that exists already is not refused here; an empty name and an unknown country are.
    EXPECT_NE(nullptr, AddCity(city));
    city.name[0] = '\0';
    EXPECT_EQ(nullptr, AddCity(city));
    strcpy(city.name, "Atlantis");
    city.country = 152;
    EXPECT_EQ(nullptr, AddCity(city));
    // Paris and Nice twice; the two refused calls added nothing.
    EXPECT_EQ(3, CountCities(44));
}

TEST_F(CityDatabaseTest, AFailedSaveKeepsTheCityForTheNextSave) {
    Load(Header(0));
    // With its folder gone the file cannot be written, so the save inside AddCity fails.
    RemoveFolderTree(folder_);
    CityRecord city = {};
    city.country = 7;
    strcpy(city.name, "Graz");
    // Null here does not mean that the city was turned down: it is in the list and only the file
    // lacks it. Adding it again would make a duplicate.
    EXPECT_EQ(nullptr, AddCity(city));
    EXPECT_EQ(1, CountCities(7));
    // Brings the folder back empty, so the file saved next is written from the lists in memory
    // alone.
    CreateDirectoryA(folder_.c_str(), nullptr);
    ASSERT_EQ(kCitySaved, SaveCityDatabase());
    EXPECT_EQ(Header(1) + CityBytes(7, "Graz", 0, 0, 0), ReadFileBytes(FilePath()));
}

TEST_F(CityDatabaseTest, ASaveThatCannotBeFinishedLeavesTheOldFile) {
    const std::string old = Header(1) + CityBytes(44, "Paris", 2.35f, 48.86f, 14);
    Load(old);
    // The new file is written beside the old one first; here it cannot be made.
    const std::string temporary = FilePath() + ".tmp";
    // A folder that already has the temporary file's name keeps the file from being created, which
    // makes the save fail before the old file is touched.
    ASSERT_TRUE(CreateDirectoryA(temporary.c_str(), nullptr));
    CityRecord city = {};
    city.country = 44;
    strcpy(city.name, "Nice");
    EXPECT_EQ(nullptr, AddCity(city));
    EXPECT_EQ(old, ReadFileBytes(FilePath()));
    // Once the name is free again, a plain save writes both cities, including the one whose own
    // save failed.
    RemoveDirectoryA(temporary.c_str());

    ASSERT_EQ(kCitySaved, SaveCityDatabase());
    EXPECT_EQ(Header(2) + CityBytes(44, "Paris", 2.35f, 48.86f, 14) + CityBytes(44, "Nice", 0, 0, 0),
              ReadFileBytes(FilePath()));
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(temporary.c_str())) << "nothing is left beside it";
}

TEST_F(CityDatabaseTest, DeletingRemovesTheFirstCityOfEachName) {
    Load(Header(4) + CityBytes(44, "Paris", 2.35f, 48.86f, 14) + CityBytes(44, "Lyon", 4.83f, 45.76f, 14) +
         CityBytes(44, "paris", 9.0f, 9.0f, 14) + CityBytes(44, "Nice", 7.27f, 43.7f, 14));
    // The second "paris" is listed first and the first twice: each entry removes the first city of
    // its name that is left, also when an earlier entry removed the entry's own city.
    CityRecord* paris = GetCityAt(44, 0);
    CityRecord* lowerParis = GetCityAt(44, 2);
    // Traced: the first entry removes "Paris" at index 0, as case is ignored, the null is skipped,
    // and the last entry removes the "paris" still left. Four cities become two.
    CityRecord* const chosen[] = {lowerParis, nullptr, paris};
    DeleteCity(chosen, 3, 44);
    ASSERT_EQ(2, CountCities(44));
    EXPECT_STREQ("Lyon", GetCityAt(44, 0)->name);
    EXPECT_STREQ("Nice", GetCityAt(44, 1)->name);
    EXPECT_EQ(Header(2) + CityBytes(44, "Lyon", 4.83f, 45.76f, 14) + CityBytes(44, "Nice", 7.27f, 43.7f, 14),
              ReadFileBytes(FilePath()));

    // An unknown country and a null list both remove nothing, even with a count of 3.
    DeleteCity(chosen, 3, 152);
    DeleteCity(nullptr, 3, 44);
    EXPECT_EQ(2, CountCities(44));
}

TEST_F(CityDatabaseTest, CountryNamesByIndex) {
    EXPECT_STREQ("Afghanistan", GetCountryName(0));
    EXPECT_STREQ("France", GetCountryName(44));
    EXPECT_STREQ("United States of America", GetCountryName(141));
    EXPECT_STREQ("US Territory", GetCountryName(143));
    EXPECT_STREQ("Zambia", GetCountryName(151));
    // 151 is the last index with a name. Beyond either end the result is an empty string and not
    // null, so it can be shown without a check.
    EXPECT_STREQ("", GetCountryName(152));
    EXPECT_STREQ("", GetCountryName(-1));
}

} // namespace
