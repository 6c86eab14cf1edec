// The search progress window stands in until the searches are built (see PENDING.md): it shows
// nothing and is never cancelled.
#include "content/search_progress.h"

void ShowSearchProgress(bool) {}

void SetSearchProgressText(const char*, bool) {}

bool StepSearchProgress(bool, int32_t) {
    return false;
}

bool SearchProgressCancelled() {
    return false;
}
