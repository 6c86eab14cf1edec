// The entries' right-click menus: which files each delete removes and in what order, and the rule
// that keeps a delete inside the library root.
#include <gtest/gtest.h>

#include <cstring>

#include "content/entry_menus.h"
#include "core/app/library_bar_state.h"

namespace {

using F = EntryFile;

// Checks the lookup behind the entries' menus and the path rule for deletes. EntryMenuOf turns a
// bar mode into an entry holding the item texts, the question to confirm, three kinds of file in
// order of removal and the list to refill afterwards, or gives null when the mode has no menu.
// IsInsideLibraryRoot takes a root and a path and says whether a delete may go ahead there. The
// tests look only at these answers and delete no files.
TEST(EntryMenus, DeleteOrderAndRefillByMode) {
    // The info file goes first in each case, but the item and the preview change places from mode
    // to mode, so one fixed order would not do. Custom materials and accessories end with the
    // custom texture and name no item, and trims remove a profile where others remove the item.
    struct Case {
        int16_t mode;
        const char* deleteItem;
        F first, second, third;
        EntryRefill refill;
    } cases[] = {
        {kBarModeObjects, "Delete Object", F::Info, F::Preview, F::Item, EntryRefill::Objects},
        {kBarModeTemplates, "Delete Template", F::Info, F::Item, F::Preview, EntryRefill::Templates},
        {kBarModeCustomPlants, "Delete Plant", F::Info, F::Item, F::Preview, EntryRefill::CustomPlants},
        {kBarModeCustomMaterials, "Delete Custom Material", F::Info, F::Preview, F::CustomTexture,
         EntryRefill::CustomMaterials},
        {kBarModeSymbols, "Delete 2D Symbol", F::Info, F::Preview, F::Item, EntryRefill::Symbols},
        {kBarModeWindows, "Delete Window", F::Info, F::Item, F::Preview, EntryRefill::WindowsDoors},
        {kBarModeDoors, "Delete Door", F::Info, F::Item, F::Preview, EntryRefill::WindowsDoors},
        {kBarModeTrims, "Delete Trim", F::Info, F::TrimProfile, F::Preview, EntryRefill::Trims},
        {kBarModeAccessories, "Delete Accessory", F::Info, F::Preview, F::CustomTexture, EntryRefill::Accessories},
        {18, "Delete Component", F::Info, F::Item, F::Preview, EntryRefill::Components},
        {27, "Delete Component", F::Info, F::Item, F::Preview, EntryRefill::Components},
    };
    for (const Case& c : cases) {
        const EntryMenu* menu = EntryMenuOf(c.mode);
        ASSERT_NE(menu, nullptr) << c.mode;
        ASSERT_NE(menu->deleteItem, nullptr) << c.mode;
        EXPECT_STREQ(menu->deleteItem, c.deleteItem);
        // A missing question has to end the test here, because strstr must not be given a null
        // pointer.
        ASSERT_NE(menu->question, nullptr) << c.mode;
        EXPECT_NE(strstr(menu->question, "cannot be undone."), nullptr) << c.mode;
        EXPECT_EQ(menu->files[0], c.first) << c.mode;
        EXPECT_EQ(menu->files[1], c.second) << c.mode;
        EXPECT_EQ(menu->files[2], c.third) << c.mode;
        EXPECT_EQ(menu->refill, c.refill) << c.mode;
    }
}

TEST(EntryMenus, ModesWithoutDelete) {
    ASSERT_NE(EntryMenuOf(kBarModeColours), nullptr);
    EXPECT_STREQ(EntryMenuOf(kBarModeColours)->editItem, "Choose Color");
    // A menu can exist without a delete: the entry is there with its edit text, but the delete
    // text is null. The modes further down have no entry at all, so a caller has to test both
    // pointers.
    EXPECT_EQ(EntryMenuOf(kBarModeColours)->deleteItem, nullptr);
    ASSERT_NE(EntryMenuOf(kBarModePlants), nullptr);
    EXPECT_STREQ(EntryMenuOf(kBarModePlants)->editItem, "Edit Details...");
    EXPECT_EQ(EntryMenuOf(kBarModePlants)->deleteItem, nullptr);
    // Modes 17 and 28 lie just outside the component modes 18 to 27, so a range that is off by one
    // would show here.
    for (int16_t mode : {0, 2, 7, 8, 9, 17, 28, 29}) {
        EXPECT_EQ(EntryMenuOf(mode), nullptr) << mode;
    }
}

TEST(EntryMenus, DeletesStayInsideTheLibraryRoot) {
    const char* root = "C:\\Data\\Domivo";
    // Letter case and slash direction do not matter, but a separator and a further name must
    // follow the root: the root itself fails, and so does a sibling folder whose name merely
    // begins with the root's. Dot and empty components are refused rather than resolved, so a
    // single dot fails even though the path would stay inside. A colon after the file name fails
    // too, as on Windows it names a stream of that file.
    struct Case {
        const char* path;
        bool inside;
    } cases[] = {
        {"C:\\Data\\Domivo\\Objects\\Chairs\\Chair.QOB", true},
        {"c:\\data\\DOMIVO\\Objects\\Chair.QOD", true},
        {"C:\\Data\\Domivo/Objects/Chair.QPV", true},
        {"C:\\Data\\Domivo", false},
        {"C:\\Data\\Domivo\\", false},
        {"C:\\Data\\DomivoOther\\Chair.QOB", false},
        {"C:\\Data\\Domivo\\..\\Chair.QOB", false},
        {"C:\\Data\\Domivo\\Objects\\..\\..\\Chair.QOB", false},
        {"C:\\Data\\Domivo\\.\\Chair.QOB", false},
        {"C:\\Data\\Domivo\\Objects\\\\Chair.QOB", false},
        {"C:\\Data\\Domivo\\Objects\\Chair.QOB:stream", false},
        {"D:\\Other\\Chair.QOB", false},
        {"Objects\\Chair.QOB", false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsInsideLibraryRoot(root, c.path), c.inside) << c.path;
    }
    // A null path or a null root is answered with false, so a caller needs no check of its own
    // before asking.
    EXPECT_FALSE(IsInsideLibraryRoot(root, nullptr));
    EXPECT_FALSE(IsInsideLibraryRoot(nullptr, "C:\\Data\\Domivo\\Objects\\Chair.QOB"));
    EXPECT_FALSE(IsInsideLibraryRoot("", "C:\\Chair.QOB"));
}

} // namespace
