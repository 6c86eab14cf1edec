// The private clipboard: Cut, Copy and Paste of plan objects between the open designs through
// one memory block in the design stream's own format (g_Stream.ClipboardBuffer), kept from one
// copy to the next. The system clipboard is not used.
#pragma once

#include <cstdint>

struct Document;
struct Layer;

// What the last copy recorded of where its objects came from, and how pastes go on.
struct ClipboardState {
    char SourceFloorName[256];   // Name of the floor that was current at the copy
    Layer* SourceFloor;          // that floor; only tested for being set, never followed
    Document* SourceDesign;      // the design copied from; cleared when its plan view goes
    float PasteOffset;           // cascade of successive pastes, display units
    bool PasteFromOtherDesign;   // the paste runs into another design than the copy's
    bool LinkPalettes;           // that paste matches palette references to the design's palette
};

extern ClipboardState g_Clipboard;

// Writes the selected objects of every floor, with the current floor's room set, into the
// clipboard in place of its content, and records the current design, its current floor and its
// palette as the source. The paste offset starts again at 0. Nothing without a design with
// settings and a current floor. When memory runs out the clipboard is left empty rather than
// holding part of the selection.
void CopySelectionToClipboard();

// Reads the clipboard into the current design as new objects with fresh serials, selected, on the
// floor they were copied from when the design has a floor of that name (saying so when it is not
// the current floor), else on the current floor. Pasting from another design asks, when the
// palette bar is shown, whether to link the objects' palette references to this design's palette.
// Placement: at the cursor while AppState::pasteAtCursor is set; where they were while
// AppState::mirrorInProgress is set (the mirror-copy commands); otherwise centred in the visible
// plan and moved on by the paste offset, which then grows by 36. Walls get their doors and windows
// fitted again, island cabinets are regenerated, and rooms, roofs, the 3D scene and the views are
// rebuilt. Nothing without a design, a plan view or clipboard content.
void PasteClipboard();

// The floors section as the clipboard holds it (ReadLayersAndObjects in clipboard mode): objects
// onto the design's current floor, the pasted room set merged into that floor's. True when tag 400
// ended it.
bool ReadClipboardObjects();

// The plan view of `doc` is going: a later paste counts as one from another design.
void ForgetClipboardSourceDesign(const Document* doc);
