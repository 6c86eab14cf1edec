// The workshop's frame running in the test program: its state at the start values, its window
// classes, a frame of a 1024 by 768 screen with one design window, message boxes answered by a
// script, and the per-user and workshop data folders in a temporary folder of the test's own.
#pragma once
#include <windows.h>

#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

#include "workshop/model/document.h"
#include "workshop/model/records.h"

namespace workshop_test {

class WorkshopRunTest : public testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Sends a command to the frame as a menu would, and lets the frame's messages run.
    void Command(int id, LPARAM lParam = 0);

    // Posts the commands to the frame in order, as menus and keys would, and lets them all run.
    void Post(std::initializer_list<int> ids);

    // A closed square of the floor on the current design's current layer, selected or not.
    workshop::PlanObject* AddSquare(float x, float z, float side, bool selected);

    // The design window's surface.
    HWND Surface() const;

    // The surface's client point (device units) where a design point shows.
    POINT ClientOf(float x, float y, float z);

    // File > Save of the current design as `path` (the save dialog answered with it, the question
    // about the 2D profile with No), the shapes in memory dropped, then the file opened again into
    // the design window that takes the design's place. False when the file was not written or did
    // not open.
    bool SaveAndReopen(const std::string& path);

    HWND frame_ = nullptr;
    std::string folder_; // the per-user data folder of the run
};

// The surface's picture as it shows on screen, written as a 24-bit BMP at `path`; its count of
// pixels of `colour`.
int CaptureSurface(HWND surface, const std::string& path, COLORREF colour);
// Writes a 24-bit bitmap file of the rows (blue, green, red; each padded to four bytes; bottom
// row first).
bool WriteBitmapFile(const std::string& path, int width, int height, const std::string& rows);
// The same for a rectangle of the screen (a window of another process among them).
int CaptureScreenRect(const RECT& area, const std::string& path, COLORREF colour);

} // namespace workshop_test
