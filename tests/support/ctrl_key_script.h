// Holds the Ctrl key down or up, as the selection filter reads it, for the life of a test; every
// filter option starts and ends unchecked.
#pragma once
#include "core/edits/selection_filter.h"

class CtrlKeyScript {
public:
  CtrlKeyScript() : saved_(selectionFilterCtrlReader) {
      Held() = false;
      selectionFilterCtrlReader = Read;
      SetAllSelectionFilterFlags(0);
  }
    ~CtrlKeyScript() {
        selectionFilterCtrlReader = saved_;
        SetAllSelectionFilterFlags(0);
    }
    CtrlKeyScript(const CtrlKeyScript&) = delete;
    CtrlKeyScript& operator=(const CtrlKeyScript&) = delete;

    void Hold(bool held) { Held() = held; }

private:
    static bool& Held() {
        static bool held = false;
        return held;
    }
    static bool Read() { return Held(); }
    bool (*saved_)();
};
