// The scripted cursor of the tools' after-release steps.
#include "tool_step_script.h"

namespace {

// Feeds a scripted list of positions to code that polls the cursor through a replaceable reader.
// Install swaps the reader in, Script loads a list and restarts the counts, and Remove puts the
// former reader back. The file's globals serve every ToolStepScript, so one script runs at a time.
constexpr int kReadLimit = 5000;
HWND g_window = nullptr;
std::vector<StepInput> g_inputs;
std::vector<int> g_postedAt;
size_t g_next = 0;
int g_reads = 0;
POINT g_last = {0, 0};

void ScriptedCursor(POINT* point) {
    ++g_reads;
    // Equality posts the ending press once, however long the step reads on.
    if (g_reads == kReadLimit) {
        PostMessageA(g_window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(g_last.x, g_last.y));
    }
    if (g_next < g_inputs.size()) {
        const StepInput& s = g_inputs[g_next++];
        g_last = {s.x, s.y};
        if (s.message == WM_KEYDOWN) {
            PostMessageA(g_window, WM_KEYDOWN, s.key, 0);
        } else if (s.message != 0) {
            PostMessageA(g_window, s.message, MK_LBUTTON, MAKELPARAM(s.x, s.y));
        }
        // Recorded for message 0 too, so indexes match g_inputs.
        g_postedAt.push_back(g_reads);
    }
    *point = g_last;
}

} // namespace

void ToolStepScript::Install(HWND window) {
    g_window = window;
    previous_ = SetPointEntryCursorReader(ScriptedCursor);
    Script({});
}

void ToolStepScript::Remove() {
    SetPointEntryCursorReader(previous_);
    g_inputs.clear();
    g_window = nullptr;
}

void ToolStepScript::Script(const std::vector<StepInput>& inputs) {
    g_inputs = inputs;
    g_postedAt.clear();
    g_next = 0;
    g_reads = 0;
    MSG msg;
    // Unread keys and left presses of an earlier script must not reach the next step.
    while (PeekMessageA(&msg, g_window, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE) ||
           PeekMessageA(&msg, g_window, WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_REMOVE)) {
    }
}

int ToolStepScript::Reads() const {
    return g_reads;
}

int ToolStepScript::ReadsAfter(size_t index) const {
    return index < g_postedAt.size() ? g_reads - g_postedAt[index] : 0;
}

bool ToolStepScript::RanOut() const {
    return g_reads >= kReadLimit;
}
