// Room labels: each room of a floor's room set owns a centred multi-line text that shows its name,
// its width and depth, and its area, placed inside the room. The label is measured in the plan
// window's context, its pixel sizes taken as plan units.
#pragma once
#include <cstdint>

struct Layer;
struct Room;
struct RoomSet;

// The label's lines as the room's show flags ask for them: the name, "W x D" (width first, each
// rounded to whole inches and formatted in the design's units) and the area in whole square feet
// ("%ld sq.ft.") or, in a metric design, square metres ("%ld sq.m."); present lines joined by line
// breaks, with none at the end. An empty text when no line is shown or every shown line is empty,
// or without a current design with settings. `text` holds `size` bytes.
void ComposeRoomLabelText(const Room* room, char* text, int32_t size);

// Frees the room's label and builds a new one: a closed four-point box on the set's floor, taken
// out of the floor's objects and deselected, turned into a centred multi-line text (plan bits 2,
// the application's label font) whose box is 1.2 times the widest line by 1.2 times the lines'
// height. It sits at the centre of the room's bounds when the box fits inside there, else at the
// fitting cell of a 13 by 13 grid over the bounds nearest that centre, else at the nearest cell
// centre inside the room, else at the centre. Without the plan window the box has no size. The
// room owns the label; nothing (and no label) when the set has no floor, there is no design with
// settings, no line is shown or memory runs out.
void FormatRoomLabel(RoomSet* set, Room* room);

// FormatRoomLabel for every room of the floor's room set.
void RebuildRoomLabels(Layer* floor);

// While one of these lives, every label built measures its lines in one context of the plan
// window with one font made for the label font, instead of making them per label: room rebuilds
// and file reads hold one around their loops over rooms. Nested batches share the outermost one's.
class RoomLabelBatch {
  public:
    RoomLabelBatch();
    ~RoomLabelBatch();
    RoomLabelBatch(const RoomLabelBatch&) = delete;
    RoomLabelBatch& operator=(const RoomLabelBatch&) = delete;

  private:
    bool opened_;
};
