// The modifier keys the tools read: the modifier word of the current press and the test of a
// change of Shift or Ctrl while a drag rests.
#pragma once
#include <windows.h>

#include <cstdint>

constexpr uint16_t kShiftModifier = 4;
constexpr uint16_t kCtrlModifier = 8;

// The modifier word of the current press: Shift and Ctrl as last read.
extern uint16_t g_ToolModifiers;

// Reads Shift and Ctrl into g_ToolModifiers; true when Ctrl is down.
bool ReadModifierKeys();

// True when Shift is down now but not recorded in g_ToolModifiers, or up now but recorded; failing
// that, the same for Ctrl. Drag loops ask it so a change of a key redraws although the mouse rests.
bool GetConstraintKeyState();

// The keys are read through the system's asynchronous key state (high bit: down). Tests install a
// reader of their own; null puts the system's back. Returns the reader it replaces.
using AsyncKeyReader = SHORT(WINAPI*)(int key);
AsyncKeyReader SetAsyncKeyReader(AsyncKeyReader reader);
// The state of a key through the installed reader.
bool IsKeyDownNow(int key);
