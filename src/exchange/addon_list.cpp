// Add-on list: filled with the add-on work; and the count of the content providers offered in the
// Help menu.
#include "exchange/addon_list.h"

#include <cstdio>

#include "core/app/app_state.h"

void FillAddonList(HWND) {}

int HasProviderFiles() {
    if (!g_App.programFolder) {
        return 0;
    }
    char pattern[MAX_PATH];
    snprintf(pattern, sizeof pattern, "%s\\Providers\\*.QPI", g_App.programFolder);
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA(pattern, &found);
    if (search == INVALID_HANDLE_VALUE) {
        return 0;
    }
    int count = 0;
    do {
        ++count;
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return count;
}
