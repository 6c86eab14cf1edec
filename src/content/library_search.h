// Finding library items by name, and the library entry of a plant that stands in the design. The
// plant library is searched by the plants' common and botanical names, the custom plants and the
// 3D objects by their information files (and the objects by their file names). A search runs
// under the search progress window, which ESC interrupts, keeps at most 500 hits, and has the
// library bar list them while it is active; without a hit it says so and the bar comes back from
// its search listing.
#pragma once
#include <cstdint>
#include <vector>

#include "content/search_hits.h"

struct PlanObject;

constexpr int kMostSearchHits = 500;

// The search texts in g_App.librarySearchTexts, each kept until the next search of its kind.
constexpr int kPlantNameSearch = 0;     // the plant name searched in the plant library
constexpr int kCustomPlantSearch = 1;   // the custom-plant search text
constexpr int kObjectSearch = 2;        // the 3D object search word
// The plant types word of the plant search (bit 0 Trees ... bit 11 Edibles): all at start, kept
// until the program ends.
constexpr int32_t kAllPlantTypes = 0xFFF;
int32_t PlantSearchTypes();

// The plant library's groups as the search reads them: base id, plant count and the bit of the
// plant types word (0 Trees ... 11 Edibles) that chooses them, in search order.
struct PlantSearchGroup {
    int32_t base;
    int32_t count;
    int typeBit;
};
const std::vector<PlantSearchGroup>& PlantSearchGroups();

// Searches the plants base .. base + count - 1 for `text` (lower-cased in place) in their common
// name, else their botanical name, without regard to case; returns the hits added. Stops when
// ESC interrupts the search or the hits reach 500.
int SearchPlantGroup(int32_t base, int32_t count, char* text);
// The plant search: the groups whose bits `types` holds (Trees when none), in order, until 500
// hits or ESC; with hits the bar lists them (plant group 14050), without them the message, the
// searched name is cleared and a bar that listed hits comes back to Shrubs A.
void SearchPlantLibrary(char* text, int32_t types);
// The custom-plant and object searches over the folders of their catalogs (an empty text does
// nothing).
void SearchCustomPlants(char* text);
void SearchObjectLibrary(char* text);
// Whether an object matches the lower-cased `text`: the name, description or key words of its
// information file, else its file name.
bool ObjectFileMatches(const char* information, const char* fileName, const char* text);
// The object search's word dialog (10912) on `word` (`size` bytes with the end): true after OK.
bool AskObjectSearchWord(char* word, int size);

// The number of custom-plant and object files, counted once a run (-1 until then).
int32_t CountCustomPlantFiles();
int32_t CountObjectLibraryFiles();

// The search dialogs of the navigation menus: each shows the stored text, stores what was typed
// and runs its search when confirmed.
void ShowFindPlantDialog();
void ShowFindCustomPlantDialog();
void ShowFindObjectsDialog();

// The group and index of a plant library id, older ids (300 to 3952) mapped to their group of
// today; false for an id no group holds.
bool FindPlantGroupOfId(int32_t id, int32_t* base, int32_t* count, int32_t* index);

// Shows a plant of the design in its library: a library plant (its id on its first point) in the
// plant library, scrolled to and selected; a custom plant (its picture file) in the custom-plant
// folder that holds it, or "Plant could not be found." and the first folder. Both switch the
// Florisk selection off.
void SearchPlantsForObject(PlanObject* plant, int16_t mode);
void FindPlantInLibrary(const char* fileName);
