// A system cursor shown for as long as a scope lasts; the previous one comes back after it.
#pragma once
#include <windows.h>

namespace scaler {

class CursorScope {
public:
    explicit CursorScope(LPCSTR cursor) : previous_(SetCursor(LoadCursorA(nullptr, cursor))) {}
    ~CursorScope() {
        if (previous_) {
            SetCursor(previous_);
        }
    }
    CursorScope(const CursorScope&) = delete;
    CursorScope& operator=(const CursorScope&) = delete;

private:
    HCURSOR previous_;
};

} // namespace scaler
