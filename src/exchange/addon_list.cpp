// The count of the product providers offered in the Help menu.
#include "exchange/addon_list.h"

#include "exchange/addon_descriptors.h"

int HasProviderFiles() {
    int count = 0;
    ForEachProgramFolderFile("Providers", "*.QPI", [&](const char*) {
        ++count;
        return true;
    });
    return count;
}
