// Frame keyboard handling; the editing keys come with the edit commands.
#include "shell/frame_keys.h"

void HandleKeyDown(WPARAM, LPARAM) {}

void HandleKeyUp(WPARAM, LPARAM) {}
