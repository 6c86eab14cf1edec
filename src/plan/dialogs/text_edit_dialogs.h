// The text editors: "Edit Text" of a text box (multi-line text, kind 145; one dialog per alignment
// of the box) and of a turned text (kind 144, with its angle), both with a font chooser. They edit
// an existing text, or, with no text being edited, ask for the text of a new one.
#pragma once
#include <windows.h>

#include <cstdint>

struct PlanObject;

// What the last accepted dialog gave back. The returned text is owned here until a caller takes
// it (sets it to null); a dialog that returns no text leaves it null.
struct TextDialogResult {
    char* text;
    LOGFONTA font;
    int32_t measuredWidth, measuredHeight;   // a text box's text, plan pixels, on OK
    int32_t angle;                           // a turned text's angle, whole degrees
    uint8_t outOfMemory;                     // OK was pressed but the text could not be kept
};
extern TextDialogResult g_TextDialog;

// The dialogs, modal over the frame, for the text being edited (none: a new text). 1 after OK, 0
// after Cancel. The text box's template follows the edited text's alignment (IntParams[0]: 1
// centred, 2 right, else left). Every accepted dialog makes its font the next text's font
// (g_App.currentTextFont).
INT_PTR ShowTextEditDialog();
INT_PTR ShowRotatedTextEditDialog();

// Opens the text box's editor on the object and applies the answer: the new text and font, the
// measured size (Params[1], Params[2]) and a box refitted from its first corner to at least that
// size; an emptied text deletes the object. Any other kind is returned untouched. Returns the
// object, or null when it was deleted.
PlanObject* EditTextObject(PlanObject* obj);
// The same for a turned text (kind 144): its angle (Params[0]), text and font; its size is
// measured again when it is drawn. Null or any other kind returns at once.
PlanObject* EditRotatedTextObject(PlanObject* obj);

// The size of a text box's text from the measures of its lines (pixels): the widest line by the
// sum of the heights; 0 counts as 100; both grown by a tenth and cut to whole numbers.
void TextBoxSize(const int32_t* widths, const int32_t* heights, int32_t lines, int32_t* width, int32_t* height);

// The angle button of an angle (300 to 307 for 0, 45, ... 315; 308 Custom for any other) and the
// angle of a preset button (false for Custom and anything else).
int RadioForTextAngle(int32_t degrees);
bool AngleForTextRadio(int radio, int32_t* degrees);
