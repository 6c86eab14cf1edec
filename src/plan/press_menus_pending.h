// The Mezura's press in its least form until the Mezura is built (PENDING.md): its hit test and
// its drag.
#pragma once
#include <windows.h>

#include <cstdint>

// True when the logical point lies on the Mezura; *part is then 1 the bar, 2 the start handle,
// 3 the end handle (0 outside).
bool HitTestMezura(POINT point, int16_t* part);
// The modal drag of a press on the Mezura (it starts from the cursor's position).
void DragMezura(HDC dc, HWND window, POINT point, int16_t part);
