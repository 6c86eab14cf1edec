// The hits of the library searches (content/library_search.h), which the library bar lists in
// place of a folder or group while a search is active. Each search replaces its kind's hits.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// One plant of the plant library found by name: the plant's id is groupBase + index.
struct PlantSearchHit {
    int32_t groupBase;
    int32_t index;
};

// One file found by the custom-plant or object search; `preview` is empty when the file has none.
struct FileSearchHit {
    std::string preview;
    std::string file;
    std::string information;
};

// The hits of the last search of each kind, in the order they were found.
const std::vector<PlantSearchHit>& PlantSearchHits();
const std::vector<FileSearchHit>& FileSearchHits(bool customPlants);
void AddPlantSearchResult(int32_t groupBase, int32_t index);
void AddFileSearchResult(const std::string& preview, const std::string& file, const std::string& information,
                         bool customPlants);
void FreePlantSearchResults();
void FreeFileSearchResults(bool customPlants);
