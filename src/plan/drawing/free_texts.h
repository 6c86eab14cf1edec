// Free text objects: a single-line text turned by its angle, and a text wrapped in a box. Each
// owns its string (KindData) and its font (FontRecord).
#pragma once
#include <windows.h>

struct PlanObject;

// Draws a turned text (its angle in degrees in Params[0]) at the middle of its first and third
// points, in its own font. The outline is refitted first to the text's box, 20 units high and as
// long as the measured text, and the half width is written to IntParams[0] with the bounds and
// extent recomputed, so that selection and hit tests follow the text. A text narrower than 2
// pixels (an empty one, a font that cannot be made) is neither drawn nor refitted. While a DXF
// export runs the text is also written at the refitted first point (y negated).
void DrawRotatedText(HDC dc, PlanObject* obj);

// Draws a text wrapped inside the box of its first and third points (in either order), unturned,
// in its own font and alignment (IntParams[0]: 1 centred, 2 right-aligned, else left); while a
// DXF export runs it is written at the box's lower left corner (y negated).
void DrawMultiLineText(HDC dc, PlanObject* obj);
