// The document window (an MDI child of class DocumentClass) that holds the design, its view
// window (class MainClass), two scroll bars, a size box and a status strip.
#pragma once
#include <windows.h>

#include <cstdint>

namespace scaler {

struct Document;

LRESULT CALLBACK DocumentWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK MainWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Makes the selection tool (200) current again, with its button. Only with `force`, and only
// while a tool button is current and the first tool pane exists.
void ReturnToSelectionTool(uint8_t force);

// Frees the document with its floors, their objects and scene nodes, and its settings.
void FreeDocument(Document* document);

// Fills the settings' shared-elevation record (first, same, the camera base elevation), folds the
// elevations of the selection of every floor into it and hands it to the elevation marker.
void GatherSelectionElevation(Document* document);

// The document window's answer to being closed: reports a failed run with "SCALER ERROR" (or
// plays the question sound), ends any pending placement and ends the program's message loop.
void CloseDocumentWindow();

} // namespace scaler
