// The modifier keys the tools read.
#pragma once
#include <cstdint>

constexpr uint16_t kShiftModifier = 4;
constexpr uint16_t kCtrlModifier = 8;

// The modifier word of the current press: Shift and Ctrl as last read.
extern uint16_t toolModifiers;

// Tells whether Shift or Ctrl (by virtual key) is down: the keyboard, or what a test holds.
extern bool (*modifierKeyReader)(int virtualKey);

// Reads Shift and Ctrl into toolModifiers; true when Ctrl is down.
bool ReadModifierKeys();
