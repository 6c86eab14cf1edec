// The city database of the sun-position tool: 152 country lists of cities with their place and
// time zone, loaded once from GSPLocationDB.dat in the shared data folder and written back whole
// after every change. Designs copy a city's values into their own sun settings.
#pragma once
#include <cstdint>

constexpr int kCountryCount = 152;
constexpr int kCityRecordSize = 64;      // bytes of one city in the file
constexpr int32_t kCityDatabaseFormat = 9000;
constexpr int kCityNameLength = 50;

// Load status of the database.
constexpr int16_t kCitiesNotOpened = 0;  // no folder given, or the file cannot be opened
constexpr int16_t kCitiesWrongFormat = 1;
constexpr int16_t kCitiesIncomplete = 2; // loaded, but some country has no city
constexpr int16_t kCitiesNoMemory = 3;
constexpr int16_t kCitiesComplete = 4;   // loaded, and every country has a city

// What SaveCityDatabase returns.
constexpr int16_t kCitySaveFailed = 0;
constexpr int16_t kCitySaveNoTable = 3;
constexpr int16_t kCitySaved = 5;

// One city; the file holds the same fields, little-endian, in 64 bytes.
struct CityRecord {
    int16_t country;             // 0..151
    char name[kCityNameLength];  // NUL-terminated
    float longitude;             // degrees, east positive
    float latitude;              // degrees, north positive
    int16_t timeZone;            // 0..32
    int16_t reserved;            // carried from the file; 0 for cities made in the program
    CityRecord* next;            // next city of the same country
};

// Reads "<folder>\GSPLocationDB.dat" into the country lists, replacing what they held, and sets
// the load status. A null folder only sets status 0. Shows no message.
void LoadCityDatabase(const char* sharedDataFolder);

// Writes the whole database back to the folder it was loaded from: kCitySaved, or
// kCitySaveFailed when the file cannot be created (or no folder is known).
int16_t SaveCityDatabase();

// Frees every city and the remembered folder; the status goes back to 0 (program end, tests).
void FreeCityDatabase();

int16_t GetCityDatabaseStatus();

// Number of cities of a country; 0 for an index outside 0..151.
int CountCities(int16_t country);

// The city at `position` of the country's list (lent), or null outside the list.
CityRecord* GetCityAt(int16_t country, int position);

// The first city of the country named `name`, ignoring letter case (lent); null for a null name
// or an index outside 0..151.
CityRecord* FindCity(const char* name, int16_t country);

// Appends a copy of `city` to its country's list, counts it and saves the database. Null when
// the name is empty, the country is outside 0..151 or memory is short; also null when the save
// fails, though the city then stays in the list and goes to the file with the next save.
CityRecord* AddCity(const CityRecord& city);

// Removes, for each non-null entry of `cities`, the first city of the country with that entry's
// name (ignoring case), then saves once. Nothing for a country outside 0..151 or a null array.
// The entries may be cities of the list itself; they are not used after their removal.
void DeleteCity(CityRecord* const* cities, int count, int16_t country);

// The English name of a country (not localised); empty for an index outside 0..151.
const char* GetCountryName(int16_t country);
