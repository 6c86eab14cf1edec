// The registered window messages the main program exchanges with its companion programs.
#pragma once
#include <windows.h>

// Registers the start-up's three messages ("CLOSING SPREADSHEET", "UPDATE SPREADSHEET",
// "SCALER DONE").
void RegisterStartupMessages();

// Once per process: registers the frame's fourteen messages and takes the session id, whose
// "%ld" text ends the names of the session's own messages. Later calls do nothing.
void RegisterInterProgramMessages();

// The frame's side of the companions' notices: true when the message was one of them and has
// been handled (the frame then returns `*result`).
bool HandleInterProgramMessage(HWND frame, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
