// The component libraries' listing in the library bar.
#include "content/custom_components.h"

#include "content/library_bar.h"
#include "core/app/app_state.h"
#include "core/app/library_bar_state.h"

namespace {

// The bar mode of each component library (its library category).
struct ComponentList {
    int16_t category;
    int16_t barMode;
};

const ComponentList kComponentLists[] = {
    {5457, 18}, {5462, 19}, {5463, 20}, {5464, 21}, {5458, 22},
    {5459, 23}, {5460, 24}, {5461, 25}, {5465, 26}, {5543, 27},
};

} // namespace

void FillComponentContentList() {
    for (const ComponentList& list : kComponentLists) {
        if (list.category != g_App.libraryCategory) {
            continue;
        }
        const int32_t count = ListComponentFolder(list.barMode, list.category);
        LibraryBarState& bar = g_App.libraryBar;
        int32_t& remembered = bar.rememberedEntry[list.barMode];
        if (count >= 0 && remembered > count) {
            remembered = count;
        }
        bar.selectedEntry = remembered;
        return;
    }
}
