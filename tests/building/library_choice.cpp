// The library entry a test chooses, handed over through the library bar's preview-file seam.
#include "library_choice.h"

#include <cstdio>

#include "content/library_bar.h"
#include "core/app/app_state.h"
#include "core/needs/needs_shell.h"

namespace {

// Kept at file scope because the preview-file source is a plain function with no owner argument,
// so two live LibraryChoice objects would share one choice.
std::string g_chosenFile;

bool ChosenFile(char* path, size_t size) {
    if (g_chosenFile.empty()) {
        return false;
    }
    snprintf(path, size, "%s", g_chosenFile.c_str());
    return true;
}

} // namespace

LibraryChoice::LibraryChoice(int16_t barMode)
    : planView_(CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr)) {
    SetPlanViewWindow(planView_);
    SetPreviewFileSource(ChosenFile);
    g_App.libraryBar.mode = barMode;
}

LibraryChoice::~LibraryChoice() {
    g_chosenFile.clear();
    SetPreviewFileSource(nullptr);
    // The plan view registration is cleared before the window goes, so no destroyed handle stays
    // registered.
    SetPlanViewWindow(nullptr);
    DestroyWindow(planView_);
}

void LibraryChoice::Choose(const std::string& path) {
    g_chosenFile = path;
}
