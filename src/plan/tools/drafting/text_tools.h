// The Text (206, 8242) and Rotated Text (207, 8243) tools: a click on a text of the tool's kind
// opens its editor; a click elsewhere asks for a new text and places it at the click.
#pragma once
#include <cstdint>

// The handler (phase 3 only; the other phases do nothing). (x, height, y) is the release point;
// the release's window point comes from the press record. Makes at most one text box (kind 145)
// or turned text (kind 144) on the current floor; the drag loop stores the undo step.
void TextTool(float x, float height, float y, int16_t phase);
