// The library searches' hits, kept until the next search of their kind.
#include "content/search_hits.h"

namespace {

// Separate lists per kind, so clearing one kind's hits leaves the others as they were.
std::vector<PlantSearchHit> g_plantHits;
std::vector<FileSearchHit> g_customPlantHits;
std::vector<FileSearchHit> g_objectHits;

} // namespace

const std::vector<PlantSearchHit>& PlantSearchHits() {
    return g_plantHits;
}

// The caller gets the live list, not a copy: a later add may reallocate it and invalidate
// iterators and element references.
const std::vector<FileSearchHit>& FileSearchHits(bool customPlants) {
    return customPlants ? g_customPlantHits : g_objectHits;
}

// Appends without looking for duplicates; hits of an earlier search stay in front until
// FreePlantSearchResults empties the list.
void AddPlantSearchResult(int32_t groupBase, int32_t index) {
    g_plantHits.push_back({groupBase, index});
}

void AddFileSearchResult(const std::string& preview, const std::string& file, const std::string& information,
                         bool customPlants) {
    (customPlants ? g_customPlantHits : g_objectHits).push_back({preview, file, information});
}

void FreePlantSearchResults() {
    g_plantHits.clear();
}

void FreeFileSearchResults(bool customPlants) {
    (customPlants ? g_customPlantHits : g_objectHits).clear();
}
