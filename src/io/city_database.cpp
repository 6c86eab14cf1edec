// The city database: loading GSPLocationDB.dat, writing it back, and the lookups, additions and
// removals the sun-position dialogs make.
#include "io/city_database.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

#include "core/base/memory.h"
#include "io/exchange_values.h"

namespace {

// Keeps the cities of the sun-position tool in memory as one linked list per country, and mirrors
// them in a single file. Loading remembers the folder, checks an 8-byte header and sorts the
// fixed-size records that follow into their lists; saving walks the lists and writes everything
// again. All functions share g_Cities, so a load replaces what earlier lookups returned, and
// pointers lent out before it are no longer valid. Adding and deleting change the lists first and
// then save the whole file.
constexpr char kCityFileName[] = "GSPLocationDB.dat";

// The position in this table is the country number stored in the file: 0 is Afghanistan, 1 is
// Algeria. Inserting or reordering a name would give existing cities the wrong country, even if it
// restored alphabetical order.
const char* const kCountryNames[kCountryCount] = {
    "Afghanistan", "Algeria", "Antigua and Barbuda", "Argentina", "Armenia", "Ascension Island", "Australia",
    "Austria", "Bahamas", "Bahrain", "Bangladesh", "Belgium", "Belize", "Bermuda", "Bolivia",
    "Bosnia and Herzegovina", "Brazil", "Brunei", "Bulgaria", "Cameroon", "Canada", "Cape Verde",
    "Cayman Islands", "Chad", "Chile", "China", "Colombia", "Costa Rica", "Croatia", "Cuba", "Cyprus",
    "Czech Republic", "Denmark", "Djibouti", "Dominican Republic", "Ecuador", "Egypt", "El Salvador", "Eritrea",
    "Estonia", "Ethiopia", "Falkland Islands", "Fiji", "Finland", "France", "French Guiana", "French Polynesia",
    "Gabon", "Gambia", "Germany", "Ghana", "Greece", "Greenland", "Guam", "Guatemala", "Guyana", "Haiti",
    "Honduras", "Hong Kong", "Hungary", "Iceland", "India", "Indonesia", "Iran", "Iraq", "Ireland",
    "Isle of Man", "Israel", "Italy", "Jamaica", "Japan", "Jordan", "Kazakhstan", "Kenya", "Korea", "Kuwait",
    "Latvia", "Lebanon", "Liberia", "Libya", "Lithuania", "Luxembourg",
    "Macedonia, Former Yugoslav Republic of", "Malaysia", "Maldives", "Malta", "Marshall Islands", "Mauritius",
    "Mexico", "Micronesia", "Monaco", "Morocco", "Myanmar", "Namibia", "Nepal", "Netherlands", "New Caledonia",
    "New Zealand", "Nicaragua", "Nigeria", "Norway", "Pakistan", "Palau", "Panama", "Papua New Guinea",
    "Paraguay", "Peru", "Philippines", "Pitcairn Islands", "Poland", "Portugal", "Qatar", "Romania", "Russia",
    "Samoa", "Saudi Arabia", "Senegal", "Seychelles", "Singapore", "Slovakia", "Slovenia", "Solomon Islands",
    "South Africa", "South Korea", "Spain", "Sri Lanka", "Sudan", "Sweden", "Switzerland", "Syria", "Taiwan",
    "Tanzania", "Thailand", "Trinidad and Tobago", "Tunisia", "Turkey", "Turks and Caicos Islands", "Uganda",
    "Ukraine", "United Arab Emirates", "United Kingdom", "United States of America", "Uruguay", "US Territory",
    "Uzbekistan", "Vanuatu", "Vatican", "Venezuela", "Virgin Islands", "Yemen", "Yugoslavia", "Zambia",
};

struct CityDatabase {
    CityRecord* countries[kCountryCount];  // each list owned, in file order
    int32_t formatNumber;
    int32_t recordCount;         // the file's count, plus additions, minus removals
    char* folder;                // owned; where the file was loaded from and is saved to
    int16_t status;
};

// All zeros is the state before a load: empty lists, no folder and status kCitiesNotOpened. A save
// in this state fails because there is no folder to build a path from.
CityDatabase g_Cities = {};

// Guards the indexing of the lists and the name table. The number is signed and may come straight
// from the file, hence the test for negative values.
bool IsCountry(int16_t country) {
    return country >= 0 && country < kCountryCount;
}

// The loop variable is a reference, so advancing it also empties the stored head; each list is
// null afterwards and can be filled again.
void FreeCountryLists() {
    for (CityRecord*& list : g_Cities.countries) {
        while (list) {
            CityRecord* next = list->next;
            FreeRecord(list);
            list = next;
        }
    }
}

// The caller must have checked the country. Following the address of each link makes an empty list
// the same case as a full one. Adding at the end keeps file order, on which the positions of
// GetCityAt depend.
void AppendCity(CityRecord* city) {
    CityRecord** link = &g_Cities.countries[city->country];
    while (*link) {
        link = &(*link)->next;
    }
    city->next = nullptr;
    *link = city;
}

bool CityFilePath(char* path, size_t size) {
    if (!g_Cities.folder) {
        return false;
    }
    int written = snprintf(path, size, "%s\\%s", g_Cities.folder, kCityFileName);
    // snprintf returns the length it wanted, so a result equal to the size already means a cut
    // path. With a buffer of 260, 259 characters fit and 260 are refused.
    return written > 0 && (size_t)written < size;
}

// Unpacks the 64 bytes by offset: country at 0, name at 2, longitude at 52, latitude at 56, time
// zone at 60 and the reserved value at 62. The country is not checked here, and next is left to
// AppendCity.
void DecodeCity(const uint8_t* bytes, CityRecord* city) {
    city->country = Little16At(bytes);
    memcpy(city->name, bytes + 2, kCityNameLength);
    // A name that fills its field is cut, so that it always ends inside the record.
    city->name[kCityNameLength - 1] = '\0';
    city->longitude = LittleFloatAt(bytes + 52);
    city->latitude = LittleFloatAt(bytes + 56);
    city->timeZone = Little16At(bytes + 60);
    city->reserved = Little16At(bytes + 62);
}

// The mirror image of DecodeCity; the offsets of both must change together. The pointer next has
// no place in the file.
void EncodeCity(const CityRecord* city, uint8_t* bytes) {
    memset(bytes, 0, kCityRecordSize);
    PutLittle16(bytes, city->country);
    memcpy(bytes + 2, city->name, kCityNameLength);
    PutLittleFloat(bytes + 52, city->longitude);
    PutLittleFloat(bytes + 56, city->latitude);
    PutLittle16(bytes + 60, city->timeZone);
    PutLittle16(bytes + 62, city->reserved);
}

// Reads records until the file ends; a record cut short at the end is left out.
void ReadCities(HANDLE file) {
    for (;;) {
        CityRecord* city = AllocRecordOf<CityRecord>("CityRecord");
        if (!city) {
            return;
        }
        uint8_t bytes[kCityRecordSize];
        DWORD done = 0;
        // A successful read of zero bytes is how ReadFile reports the end of a file. The record
        // allocated for this round is then not needed.
        if (!ReadFile(file, bytes, sizeof bytes, &done, nullptr) || done == 0) {
            FreeRecord(city);
            return;
        }
        if (done != sizeof bytes) {
            FreeRecord(city);
            continue;
        }
        DecodeCity(bytes, city);
        // Only this record is dropped. Since all records have the same size, the next read still
        // starts at a record boundary.
        if (!IsCountry(city->country)) {
            FreeRecord(city);
            continue;
        }
        AppendCity(city);
    }
}

} // namespace

void LoadCityDatabase(const char* sharedDataFolder) {
    // Clears lists, folder and status before anything can fail, so no old city survives a failed
    // load. The argument must not be the stored folder itself, which is freed here before it would
    // be copied.
    FreeCityDatabase();
    if (!sharedDataFolder) {
        g_Cities.status = kCitiesNotOpened;
        return;
    }
    // Stored before the file is opened, because CityFilePath builds the path from it.
    g_Cities.folder = CopyText(sharedDataFolder, "CityDatabase.Folder");
    if (!g_Cities.folder) {
        g_Cities.status = kCitiesNoMemory;
        return;
    }
    char path[MAX_PATH];
    HANDLE file = CityFilePath(path, sizeof path)
                      ? CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr)
                      : INVALID_HANDLE_VALUE;
    if (file == INVALID_HANDLE_VALUE) {
        g_Cities.status = kCitiesNotOpened;
        return;
    }
    uint8_t header[8];
    DWORD done = 0;
    if (!ReadFile(file, header, sizeof header, &done, nullptr) || done != sizeof header ||
        Little32At(header) != kCityDatabaseFormat) {
        CloseHandle(file);
        g_Cities.status = kCitiesWrongFormat;
        return;
    }
    g_Cities.formatNumber = Little32At(header);
    // The count is kept for the next header but does not limit ReadCities, which runs to the end
    // of the file.
    g_Cities.recordCount = Little32At(header + 4);
    ReadCities(file);
    CloseHandle(file);
    g_Cities.status = kCitiesComplete;
    // One empty list among all countries is enough for kCitiesIncomplete.
    for (const CityRecord* list : g_Cities.countries) {
        if (!list) {
            g_Cities.status = kCitiesIncomplete;
            break;
        }
    }
}

// The database goes to a temporary file beside the old one, which it replaces only once it is
// whole: a failed write leaves the old file as it was.
int16_t SaveCityDatabase() {
    char path[MAX_PATH];
    char temporary[MAX_PATH];
    // The suffix needs four more characters, so a path of 255 still fits in MAX_PATH with its
    // terminator, and one of 256 makes the save fail.
    if (!CityFilePath(path, sizeof path) ||
        snprintf(temporary, sizeof temporary, "%s.tmp", path) >= (int)sizeof temporary) {
        return kCitySaveFailed;
    }
    HANDLE file =
        CreateFileA(temporary, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return kCitySaveFailed;
    }
    uint8_t header[8];
    PutLittle32(header, kCityDatabaseFormat);
    PutLittle32(header + 4, g_Cities.recordCount);
    DWORD done = 0;
    bool written = WriteFile(file, header, sizeof header, &done, nullptr) && done == sizeof header;
    for (const CityRecord* list : g_Cities.countries) {
        // The first failed write ends this loop and keeps the remaining lists from being written.
        // Cities go out grouped by country, in list order, so loading them again gives the same
        // lists.
        for (const CityRecord* city = list; written && city; city = city->next) {
            uint8_t bytes[kCityRecordSize];
            EncodeCity(city, bytes);
            written = WriteFile(file, bytes, sizeof bytes, &done, nullptr) && done == sizeof bytes;
        }
    }
    // CloseHandle stands first so that it runs even after a failed write. The file was opened
    // without sharing and must be closed before it can be moved or deleted.
    written = CloseHandle(file) && written;
    if (!written || !MoveFileExA(temporary, path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        DeleteFileA(temporary);
        return kCitySaveFailed;
    }
    return kCitySaved;
}

void FreeCityDatabase() {
    FreeCountryLists();
    FreeRecord(g_Cities.folder);
    g_Cities = {};
}

int16_t GetCityDatabaseStatus() {
    return g_Cities.status;
}

int CountCities(int16_t country) {
    if (!IsCountry(country)) {
        return 0;
    }
    int count = 0;
    for (const CityRecord* city = g_Cities.countries[country]; city; city = city->next) {
        count++;
    }
    return count;
}

// Walks from the head, so the cost grows with the position. With three cities, position 2 gives
// the last one and position 3 gives null.
CityRecord* GetCityAt(int16_t country, int position) {
    if (!IsCountry(country) || position < 0) {
        return nullptr;
    }
    CityRecord* city = g_Cities.countries[country];
    for (int i = 0; city && i < position; i++) {
        city = city->next;
    }
    return city;
}

CityRecord* FindCity(const char* name, int16_t country) {
    if (!name || !IsCountry(country)) {
        return nullptr;
    }
    for (CityRecord* city = g_Cities.countries[country]; city; city = city->next) {
        if (lstrcmpiA(city->name, name) == 0) {
            return city;
        }
    }
    return nullptr;
}

CityRecord* AddCity(const CityRecord& value) {
    if (!value.name[0] || !IsCountry(value.country)) {
        return nullptr;
    }
    CityRecord* city = AllocRecordOf<CityRecord>("CityRecord");
    if (!city) {
        return nullptr;
    }
    city->country = value.country;
    memcpy(city->name, value.name, kCityNameLength);
    city->name[kCityNameLength - 1] = '\0';
    city->longitude = value.longitude;
    city->latitude = value.latitude;
    city->timeZone = value.timeZone;
    city->reserved = value.reserved;
    AppendCity(city);
    // Must come before the save, which writes this number into the header.
    g_Cities.recordCount++;
    return SaveCityDatabase() == kCitySaved ? city : nullptr;
}

// Each entry removes at most one city, matched by name and not by pointer. If a list holds Oslo
// and OSLO, two entries with that name remove both; with a single Oslo the second entry finds
// nothing.
void DeleteCity(CityRecord* const* cities, int count, int16_t country) {
    if (!cities || !IsCountry(country) || count <= 0) {
        return;
    }
    // The names are taken first: an entry may be the very city an earlier entry removed.
    char(*names)[kCityNameLength] =
        static_cast<char(*)[kCityNameLength]>(AllocRecord((size_t)count * kCityNameLength, "CityNames"));
    // Without the name buffer nothing is removed and nothing is saved.
    if (!names) {
        return;
    }
    for (int i = 0; i < count; i++) {
        if (cities[i]) {
            memcpy(names[i], cities[i]->name, kCityNameLength);
            names[i][kCityNameLength - 1] = '\0';
        }
    }
    for (int i = 0; i < count; i++) {
        if (!cities[i]) {
            continue;
        }
        for (CityRecord** link = &g_Cities.countries[country]; *link; link = &(*link)->next) {
            if (lstrcmpiA((*link)->name, names[i]) == 0) {
                // The link is moved past the city before the city is freed, so the list never
                // points to freed memory. This works for the head as well, since link may be the
                // head's own address.
                CityRecord* gone = *link;
                *link = gone->next;
                FreeRecord(gone);
                g_Cities.recordCount--;
                break;
            }
        }
    }
    FreeRecord(names);
    SaveCityDatabase();
}

const char* GetCountryName(int16_t country) {
    return IsCountry(country) ? kCountryNames[country] : "";
}
