// The readout bar along the bottom of the frame: the size, elevation and angle of the selection
// or of the shape being drawn, each in a field of its own beside the labels of its picture.
#pragma once
#include <windows.h>

namespace workshop {

enum ReadoutField { kReadoutWidth, kReadoutHeight, kReadoutDepth, kReadoutElevation, kReadoutAngle, kReadoutFields };

// The value that clears the elevation and angle fields.
constexpr float kNoReadoutValue = 32000.0f;

struct Readouts {
    HWND window;                 // the readout pane, once made
    HFONT keptFont;              // the font its DC had before the readout font
    HFONT font;
    float sizes[3];              // the selection's size in display units
    float planeWidth, planeHeight; // the selection's extent in the drawing plane, times the zoom
    bool toolDragRunning;        // set by the tools' drag protocol while a drag runs
    char text[kReadoutFields][48]; // what each field shows; empty when cleared
};
extern Readouts g_Readouts;
void ResetReadouts();

// The size fields: the absolute values, doubled while a tool drag draws from the centre; a value
// of 0 leaves its field empty. The single-field forms serve the drawing tools' previews.
void UpdateSizeReadouts(float width, float height, float depth);
void UpdateWidthReadout(float width);
void UpdateHeightReadout(float height);
void UpdateDepthReadout(float depth);

// The elevation of the lowest point y (points, y downwards); kNoReadoutValue clears the field.
void UpdateElevationReadout(float y);

// The angle in degrees ("%0.1f" and the degree sign); kNoReadoutValue clears the field.
void UpdateAngleReadout(float angle);

// Every readout from the selection's bounds; cleared when nothing is selected.
void UpdateReadoutsFromSelection();

// The left edge of the fields in the pane: centred on the readout strip, never left of 0.
int ReadoutOrigin(HWND window);

LRESULT CALLBACK ReadoutPaneClassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace workshop
