// The registered window messages the main program exchanges with its companion programs, and the
// frame's reactions to their notices.
#pragma once
#include <windows.h>

#include <cstddef>

// Registers the start-up's three messages ("CLOSING SPREADSHEET", "UPDATE SPREADSHEET",
// "SCALER DONE").
void RegisterStartupMessages();

// Once per process: registers the frame's fourteen messages, in their fixed order, and takes the
// session id, whose "%ld" text ends the names of the session's own messages. Later calls do
// nothing (the first ids and session id stay).
void RegisterInterProgramMessages();

// The session id's suffix text ("%ld") into `out`.
void FormatSessionSuffix(char* out, size_t size);

// The frame's side of the companions' notices, run before any other handling of a message. True
// when the message was one of them and has been handled (the frame then returns `*result`):
// "CLOSING SPREADSHEET" always; the others only while a design is open and the program and
// per-user folders are known, and the workshop's and cabinet designer's only while this program
// has that companion running.
bool HandleInterProgramMessage(HWND frame, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
