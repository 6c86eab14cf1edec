// The cursor set of the main program (AppState::cursors and busyCursors).
#pragma once
#include <windows.h>

// Loads every cursor from `module` into AppState in the fixed order; a cursor that does not load
// leaves its slot null (its users fall back to a system cursor).
void LoadCursorSet(HMODULE module);

// Destroys every loaded cursor and clears the slots.
void DestroyCursorSet();

// The resource names in loading order, for the resource generator's check and for tests.
int CursorResourceLoadCount();
const char* CursorResourceName(int index);
