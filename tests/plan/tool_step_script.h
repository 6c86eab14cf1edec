// The cursor a tool's after-release step reads, scripted: each reading moves it to the next
// position of the script and posts that position's message (a click, a key) to the plan view, so
// the step meets the message once it has seen the cursor there. Should the step outlive the
// script, a left press ends it after a while and RanOut reports it.
#pragma once
#include <windows.h>

#include <vector>

#include "plan/tools/point_entry.h"

struct StepInput {
    int x, y;
    UINT message;   // 0: none
    WPARAM key;     // the key of WM_KEYDOWN
};

class ToolStepScript {
  public:
    void Install(HWND window);
    void Remove();
    // The positions of the next use; the count of readings starts again.
    void Script(const std::vector<StepInput>& inputs);
    // Readings since Script; readings after the message of input `index` was posted.
    int Reads() const;
    int ReadsAfter(size_t index) const;
    bool RanOut() const;

  private:
    PointEntryCursorReader previous_ = nullptr;
};
