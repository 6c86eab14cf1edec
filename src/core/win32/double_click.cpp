// The system's double-click time.
#include "core/win32/double_click.h"

#include <windows.h>

int GetDoubleClickSpeed() {
    return static_cast<int>(GetProfileIntA("windows", "DoubleClickSpeed", 550));
}
