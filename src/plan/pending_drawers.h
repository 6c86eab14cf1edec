// Plan drawing services of this module whose own work is not in yet. Each stands in with the least
// behaviour its callers need (PENDING.md) and notes its calls (core/stand_in_calls.h); the work
// that builds one moves it to the file of its topic and removes it here.
#pragma once
#include <windows.h>

// The measuring ruler on screen, when the design shows it.
void DrawMezuraIfShown(HDC dc);

