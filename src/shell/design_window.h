// Design windows: one MDI child of class DocumentClass per open design. Creating one creates the
// design's Document with its three floors, settings, palette and sun defaults, and the window's
// plan view, two hidden scroll bars and status strip; activating it makes its design current;
// closing it asks "Save changes before closing?" when the design has unsaved changes.
#pragma once
#include "core/needs/needs_shell.h"
#include <windows.h>

#include <cstdint>

struct Document;
struct PathPoint;
struct PlanObject;

// Which segment of the selected object is selected: one record for the whole program, cleared
// before each search.
struct SelectedSegmentRecord {
    uint8_t hit;
    uint8_t marker;              // 1 with the hit
    PathPoint* first;
    PathPoint* second;
    PlanObject* object;
};

extern SelectedSegmentRecord SelectedSegment;

// Child ids inside a design window.
constexpr int kPlanViewChildId = 1;
constexpr int kHorizontalBarChildId = 3;
constexpr int kVerticalBarChildId = 4;
constexpr int kStatusStripChildId = 6;

LRESULT CALLBACK DesignWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The design window's plan view (its window long 0), and the plan view's Document; null when
// missing.
HWND PlanViewOfDesignWindow(HWND window);
Document* DocumentOfDesignWindow(HWND window);

// The design window (an MDI child) whose plan view holds `doc`; null when none does.
HWND FindDesignWindowOf(const Document* doc);

// UpdateSelectedSegmentInfo: core/needs/needs_shell.h.

// Clears SelectedSegment and finds the first selected segment of the active floor's objects: two
// consecutive selected points, or for a closed outline its last and first point.
void FindSelectedSegment();

// Hand a device context of the plan view's parent to NoOpDesignFrameHook, which draws nothing.
void ActivateDesignWindowHelper();
void NoOpDesignFrameHook(HWND window, HDC dc);

// Destroys the current design's status strip and both scroll bars and clears their fields.
void DestroyDesignChildWindows();
