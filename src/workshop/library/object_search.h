// Finding library objects by a word: every folder of the object catalog is walked, and the objects
// whose information file (name, description, keywords) or file name holds the word are kept, at
// most 500, for the library bar to list in place of a folder while search results are shown.
#pragma once
#include <string>
#include <vector>

namespace workshop {

constexpr int kMostSearchResults = 500;

// One object found; a path is empty when the object has no such file.
struct SearchResult {
    std::string previewPath;
    std::string objectPath;
    std::string infoPath;
};

// The results of the last search, in the order found.
const std::vector<SearchResult>& SearchResults();
// Appends a result (nothing without an open design).
void AppendSearchResult(const char* previewPath, const char* objectPath, const char* infoPath);
void FreeSearchResults();

// The number of objects in the catalog's folders, counted at the first call and then kept.
int CountLibraryObjects();
// Forgets the kept count (a new library root).
void ForgetLibraryObjectCount();

// Searches for `word` (lower-cased in place) and shows the results; without any, says so, clears
// the word and brings the bar back from a results listing.
void SearchLibraryObjects(char* word);
// The word dialog (10912) on the panel's search word, and the search after OK.
void OpenObjectSearch();

} // namespace workshop
