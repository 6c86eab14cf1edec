// The entries' right-click menus and the library path rule of their deletes.
#include "content/entry_menus.h"

#include <cctype>
#include <cstring>

#include "core/app/library_bar_state.h"

namespace {

using F = EntryFile;
using R = EntryRefill;

// A menu with only an edit item: the delete text and question are null, the three file slots are
// None, and the refill is None because nothing leaves the bar.
const EntryMenu kChooseColour = {"Choose Color", nullptr, nullptr, {F::None, F::None, F::None}, R::None};
const EntryMenu kPlantDetails = {"Edit Details...", nullptr, nullptr, {F::None, F::None, F::None}, R::None};
// Each menu with a delete item lists the information file first; the order of the other two
// differs from menu to menu. The braces are the delete order, so swapping entries changes what is
// removed first.
const EntryMenu kObject = {
    nullptr, "Delete Object",
    "Deleting a 3D Object cannot be undone.  Are you sure you want to permanently delete the selected 3D Object?",
    {F::Info, F::Preview, F::Item}, R::Objects};
const EntryMenu kTemplate = {
    nullptr, "Delete Template",
    "Deleting a template cannot be undone.  Are you sure you want to permanently delete the selected template?",
    {F::Info, F::Item, F::Preview}, R::Templates};
const EntryMenu kCustomPlant = {
    "Edit Details...", "Delete Plant",
    "Deleting a custom plant cannot be undone.  Are you sure you want to permanently delete the selected custom "
    "plant?",
    {F::Info, F::Item, F::Preview}, R::CustomPlants};
// The third slot is CustomTexture, not Item, because here itemPath is only a name under the custom
// texture folder and must be joined to the library root. Accessories work the same way.
const EntryMenu kCustomMaterial = {
    "Edit Details...", "Delete Custom Material",
    "Deleting a custom material cannot be undone.  Are you sure you want to permanently delete the selected custom "
    "material?",
    {F::Info, F::Preview, F::CustomTexture}, R::CustomMaterials};
const EntryMenu kSymbol = {
    nullptr, "Delete 2D Symbol",
    "Deleting a 2D Symbol cannot be undone.  Are you sure you want to permanently delete the selected 2D Symbol?",
    {F::Info, F::Preview, F::Item}, R::Symbols};
const EntryMenu kWindow = {
    nullptr, "Delete Window",
    "Deleting a window cannot be undone.  Are you sure you want to permanently delete the selected window?",
    {F::Info, F::Item, F::Preview}, R::WindowsDoors};
const EntryMenu kDoor = {
    nullptr, "Delete Door",
    "Deleting a door cannot be undone.  Are you sure you want to permanently delete the selected door?",
    {F::Info, F::Item, F::Preview}, R::WindowsDoors};
const EntryMenu kTrim = {
    nullptr, "Delete Trim",
    "Deleting trim cannot be undone.  Are you sure you want to permanently delete the selected trim?",
    {F::Info, F::TrimProfile, F::Preview}, R::Trims};
const EntryMenu kAccessory = {
    "Edit Details...", "Delete Accessory",
    "Deleting a accessory cannot be undone.  Are you sure you want to permanently delete the selected accessory?",
    {F::Info, F::Preview, F::CustomTexture}, R::Accessories};
// One menu shared by the whole range of component bar modes, so its texts name no particular
// library.
const EntryMenu kComponent = {
    nullptr, "Delete Component",
    "Deleting a custom component cannot be undone.  Are you sure you want to permanently delete the selected "
    "component?",
    {F::Info, F::Item, F::Preview}, R::Components};

// Windows accepts both characters in a path. If only the backslash counted, "a/../b" would pass as
// one plain name.
bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

} // namespace

// The result points to a constant that lives as long as the program: callers may keep it and must
// not free it.
const EntryMenu* EntryMenuOf(int16_t barMode) {
    // The component modes are a consecutive range, so they are tested here instead of needing a
    // case each.
    if (barMode >= kBarModeFirstComponents && barMode <= kBarModeLastComponents) {
        return &kComponent;
    }
    switch (barMode) {
    case kBarModeColours:
        return &kChooseColour;
    case kBarModeObjects:
        return &kObject;
    case kBarModePlants:
        return &kPlantDetails;
    case kBarModeTemplates:
        return &kTemplate;
    case kBarModeCustomPlants:
        return &kCustomPlant;
    case kBarModeCustomMaterials:
        return &kCustomMaterial;
    case kBarModeSymbols:
        return &kSymbol;
    case kBarModeWindows:
        return &kWindow;
    case kBarModeDoors:
        return &kDoor;
    case kBarModeTrims:
        return &kTrim;
    case kBarModeAccessories:
        return &kAccessory;
    default:
        return nullptr;
    }
}

// Works on the text alone and does not touch the disk, so the file need not exist.
bool IsInsideLibraryRoot(const char* root, const char* path) {
    if (!root || !path || !root[0]) {
        return false;
    }
    const size_t rootLength = strlen(root);
    // The length test comes first so that path[rootLength] lies inside the string. With root
    // "C:\Lib" (6 characters) a path needs at least 8. "C:\Library\x" matches the first 6 but has
    // 'r' at index 6 instead of a separator, so it is refused.
    if (strlen(path) <= rootLength + 1 || _strnicmp(root, path, rootLength) != 0 || !IsSeparator(path[rootLength])) {
        return false;
    }
    // Every part after the root must be a plain name.
    const char* part = path + rootLength + 1;
    // Each pass checks one part, up to the next separator or the end of the string.
    while (true) {
        const char* end = part;
        while (*end && !IsSeparator(*end)) {
            if (*end == ':') {
                return false;
            }
            end++;
        }
        const size_t length = (size_t)(end - part);
        // An empty part comes from a doubled or trailing separator. A ".." part could climb out of
        // the root: "C:\Lib\a\..\..\x" is refused at its first "..", without working out where it
        // leads.
        if (length == 0 || (length == 1 && part[0] == '.') || (length == 2 && part[0] == '.' && part[1] == '.')) {
            return false;
        }
        // The string ended on a valid part, so all parts have passed.
        if (!*end) {
            return true;
        }
        part = end + 1;
    }
}
