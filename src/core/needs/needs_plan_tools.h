// What the property panels ask of the plan's drawing tools and text editors (plan module).
#pragma once
#include <cstdint>

struct PlanObject;

// How the shape tools draw a new detail shape, kept by the plan's tools for the program's run, as
// the number of the method's picture: the Rectangle tool (7700) 11300 to 11303 (from a corner or
// the centre, then the same as a square), the Oval tool (7701) 11310 to 11313 (likewise, then a
// circle), the Line tool (7702) 11320 or 11321 (from its end or its centre), the Polygon tool
// (7703) 11330 or 11331 (closed or open), the Arc tool (7704) 11340 or 11341 (elliptic or
// circular) and the Curve tool (7707) 11350 or 11351 (closed or open). 0 for any other tool.
// Setting takes a method of the tool's own range only; anything else changes nothing.
int16_t ShapeDrawMethod(int16_t tool);
void SetShapeDrawMethod(int16_t tool, int16_t method);

// The plan's text editors (plan/dialogs/text_edit_dialogs.h): a text box (kind 145) or a turned
// text (kind 144) edited in its dialog, the answer applied; the object, or null when the emptied
// text deleted it.
PlanObject* EditTextObject(PlanObject* obj);
PlanObject* EditRotatedTextObject(PlanObject* obj);
