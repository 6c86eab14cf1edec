// The text editors of text boxes and turned texts, and what their answers do to the text.
#include "plan/dialogs/text_edit_dialogs.h"

#include <commdlg.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/edits/selection.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_shell.h"
#include "core/records/object_deletion.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/win32/common_choosers.h"
#include "core/win32/draw_utils.h"
#include "plan/dialogs/text_edit_dialog_ids.h"

// Runs the text editors as modal dialogs and applies their answers to plan objects. BeginEditing
// clears the previous answer and names the object in g_dialog; the dialog procedure fills
// g_TextDialog on OK, and EditTextObject or EditRotatedTextObject then uses it. An answer without
// text deletes the object, unless outOfMemory says the text was lost. The text buffer belongs to
// g_TextDialog until TakeAnswer hands it to the object. CloseEditor clears the edited object, so
// an editor started without BeginEditing begins as a new text.
TextDialogResult g_TextDialog;

namespace {

constexpr int kPresetAngles = 8;
constexpr int32_t kAngleStep = 45;
// The most characters of one line that MeasureLines reads; its buffer has one more for the
// terminator.
constexpr int kLineRoom = 2000;
// Stands in for a width or height that adds up to zero, so that the box keeps some size.
constexpr int32_t kEmptyTextSize = 100;
constexpr double kTextMargin = 1.1;
// A refitted text box starts this big from its first corner before it grows to its text.
constexpr float kSmallestBox = 20.0f;
// The slots of RunTimeValues in which the box's fitting reads the measured text size.
constexpr int kTextWidthSlot = 0;
constexpr int kTextHeightSlot = 1;
// Edit 309 shows this until a custom angle is typed.
constexpr const char* kDefaultCustomAngle = "30";
constexpr int kCentred = 1;
constexpr int kRight = 2;

// What the open dialog works on.
struct DialogState {
    PlanObject* edited;   // the text being edited, or null for a new text
    LOGFONTA font;        // the working font
    HFONT shown;          // the working font as edit 3 shows it
    int radio;            // the checked angle button
};
// Shared by the dialog procedures and the functions that start them, so it serves one open editor
// at a time.
DialogState g_dialog;

// The control gets the new font before the old one is deleted, since it goes on drawing with the
// handle it was last given. g_dialog.shown owns the current handle until the next change or
// DestroyEditorFont.
void ShowFont(HWND dialog) {
    HFONT font = CreateFontIndirectA(&g_dialog.font);
    SendDlgItemMessageA(dialog, IDC_TEXT_EDIT, WM_SETFONT, (WPARAM)font, TRUE);
    if (g_dialog.shown) {
        DeleteObject(g_dialog.shown);
    }
    g_dialog.shown = font;
}

void ChooseDialogFont(HWND dialog) {
    // The chooser works on a copy, so cancelling it leaves the working font as it was.
    LOGFONTA chosen = g_dialog.font;
    CHOOSEFONTA choose = {};
    choose.lStructSize = sizeof choose;
    choose.hwndOwner = dialog;
    choose.lpLogFont = &chosen;
    choose.Flags = CF_INITTOLOGFONTSTRUCT | CF_SCREENFONTS;
    if (!RunFontChooser(&choose)) {
        return;
    }
    g_dialog.font = chosen;
    ShowFont(dialog);
    RedrawWindow(GetDlgItem(dialog, IDC_TEXT_EDIT), nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

// The opening shared by both editors: the edited text of the kind and its font, or the last font.
void OpenEditor(HWND dialog, int16_t kind) {
    // Both fields are set before ShowFont runs: the font as the fallback for a new text or an
    // object without a font record, and the null handle so that no font of an earlier dialog is
    // deleted again.
    g_dialog.font = g_App.currentTextFont;
    g_dialog.shown = nullptr;
    PlanObject* obj = g_dialog.edited;
    // The kind is checked before KindData is read as a string, because its meaning depends on the
    // kind of object.
    if (obj && obj->Kind == kind && obj->KindData) {
        SetDlgItemTextA(dialog, IDC_TEXT_EDIT, static_cast<const char*>(obj->KindData));
        if (obj->FontRecord) {
            g_dialog.font = *obj->FontRecord;
        }
    }
    ShowFont(dialog);
}

// The text takes the focus, all of it selected; last, once the dialog is filled in.
void FocusText(HWND dialog) {
    HWND edit = GetDlgItem(dialog, IDC_TEXT_EDIT);
    SetFocus(edit);
    SendMessageA(edit, EM_SETSEL, 0, -1);
}

// OK: the typed text (none when empty) and the working font become the answer.
void TakeText(HWND dialog) {
    // Drops an answer nobody took over before making a new one. The pointer is cleared at once, so
    // an empty text ends up as null.
    FreeRecord(g_TextDialog.text);
    g_TextDialog.text = nullptr;
    g_TextDialog.outOfMemory = 0;
    const int length = GetWindowTextLengthA(GetDlgItem(dialog, IDC_TEXT_EDIT));
    if (length > 0) {
        char* text = static_cast<char*>(AllocRecord((size_t)length + 1, "TextString"));
        if (text) {
            GetDlgItemTextA(dialog, IDC_TEXT_EDIT, text, length + 1);
        } else {
            // Tells a failed allocation from an empty text. Both leave the text null, but only an
            // empty one may delete the object.
            g_TextDialog.outOfMemory = 1;
        }
        g_TextDialog.text = text;
    }
    g_TextDialog.font = g_dialog.font;
    // The font becomes the one offered for the next text, even if no text was typed.
    g_App.currentTextFont = g_dialog.font;
}

// The size of the typed lines as the plan shows them in the working font.
void MeasureLines(HWND dialog) {
    HWND view = PlanViewWindow();
    if (!view) {
        return;
    }
    HWND edit = GetDlgItem(dialog, IDC_TEXT_EDIT);
    const int lines = (int)SendMessageA(edit, EM_GETLINECOUNT, 0, 0);
    if (lines <= 0) {
        return;
    }
    // One block holds both arrays, widths first and heights behind them, so the single free of
    // widths releases both.
    int32_t* widths = static_cast<int32_t*>(std::calloc((size_t)lines * 2, sizeof(int32_t)));
    if (!widths) {
        return;
    }
    int32_t* heights = widths + lines;
    HDC dc = GetDC(view);
    static char line[kLineRoom + 1];
    for (int i = 0; i < lines; ++i) {
        *reinterpret_cast<WORD*>(line) = (WORD)kLineRoom;
        // EM_GETLINE takes the room from the first word of the buffer and adds no terminator, so
        // the returned count places it. A longer line is measured by its first 2000 characters.
        const int got = (int)SendMessageA(edit, EM_GETLINE, (WPARAM)i, (LPARAM)line);
        line[got > 0 ? got : 0] = '\0';
        if (got <= 0) {
            // A blank line is measured as one space, so that it still adds its height to the box.
            std::strcpy(line, " ");
        }
        int height = 0;
        widths[i] = MeasureTextWidth(dc, line, &g_dialog.font, &height);
        heights[i] = height;
    }
    ReleaseDC(view, dc);
    TextBoxSize(widths, heights, lines, &g_TextDialog.measuredWidth, &g_TextDialog.measuredHeight);
    std::free(widths);
}

// Forgets the object on OK and Cancel alike; the callers of RunEditor keep their own pointer to
// it.
void CloseEditor(HWND dialog, INT_PTR result) {
    g_dialog.edited = nullptr;
    EndDialog(dialog, result);
}

void DestroyEditorFont() {
    if (g_dialog.shown) {
        DeleteObject(g_dialog.shown);
        g_dialog.shown = nullptr;
    }
}

INT_PTR CALLBACK TextEditDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        // Cleared at the start so sizes from an earlier text cannot be taken for this one.
        g_TextDialog.measuredWidth = g_TextDialog.measuredHeight = 0;
        OpenEditor(dialog, ObjectKind::MultiLineText);
        FocusText(dialog);
        // FALSE tells Windows that the focus has been set already; TRUE would move it to the
        // default control and undo FocusText.
        return FALSE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDC_TEXT_FONT:
            ChooseDialogFont(dialog);
            return TRUE;
        case IDOK:
            TakeText(dialog);
            // The lines are read from the control, so measuring has to come before the dialog
            // closes.
            MeasureLines(dialog);
            CloseEditor(dialog, 1);
            return TRUE;
        case IDCANCEL:
            CloseEditor(dialog, 0);
            return TRUE;
        default:
            return FALSE;
        }
    case WM_DESTROY:
        DestroyEditorFont();
        return FALSE;
    default:
        return FALSE;
    }
}

// A compass picture: a ring with an arrow from its middle out at the picture's angle.
void DrawAnglePicture(const DRAWITEMSTRUCT* item) {
    const int k = (int)item->CtlID - IDC_ANGLE_PICTURE_0;
    const RECT r = item->rcItem;
    HDC dc = item->hDC;
    FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
    // The shorter side decides, which keeps the ring round in an oblong control. Ellipse leaves
    // out its right and bottom edges, hence the 1 taken off here and added back below: a 32 by 32
    // control gives size 31, radius 15, and a ring from 1 through 31.
    const int size = (r.right - r.left < r.bottom - r.top ? r.right - r.left : r.bottom - r.top) - 1;
    const int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
    const int radius = size / 2;
    HPEN ring = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
    HGDIOBJ oldPen = SelectObject(dc, ring);
    HGDIOBJ oldBrush = SelectObject(dc, GetSysColorBrush(COLOR_WINDOW));
    Ellipse(dc, cx - radius, cy - radius, cx + radius + 1, cy + radius + 1);
    const COLORREF ink = GetSysColor(COLOR_WINDOWTEXT);
    HPEN arrow = CreatePen(PS_SOLID, 1, ink);
    SelectObject(dc, arrow);
    // Angles run counterclockwise from the right. Screen y grows downwards, so the sine is
    // subtracted: picture 2 is 90 degrees and its tip lies straight above the middle.
    const double a = k * kAngleStep * 3.141592653589793 / 180.0;
    const double tipLength = radius - 2;
    const int tx = cx + (int)std::lround(tipLength * std::cos(a));
    const int ty = cy - (int)std::lround(tipLength * std::sin(a));
    // The shaft starts on the far side of the middle, at 0.6 of the tip's distance, so the arrow
    // passes through the centre.
    MoveToEx(dc, cx - (int)std::lround(tipLength * 0.6 * std::cos(a)), cy + (int)std::lround(tipLength * 0.6 * std::sin(a)),
             nullptr);
    LineTo(dc, tx, ty);
    const double head = radius * 0.55;
    // The two back corners lie 0.45 radians, about 26 degrees, to either side of the shaft,
    // measured back from the tip.
    POINT tri[3] = {{tx, ty},
                    {tx - (int)std::lround(head * std::cos(a - 0.45)), ty + (int)std::lround(head * std::sin(a - 0.45))},
                    {tx - (int)std::lround(head * std::cos(a + 0.45)), ty + (int)std::lround(head * std::sin(a + 0.45))}};
    HBRUSH fill = CreateSolidBrush(ink);
    SelectObject(dc, fill);
    Polygon(dc, tri, 3);
    // The old pen and brush go back first, because GDI objects should not be deleted while
    // selected. The system colour brushes are not deleted, since Windows owns them.
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(ring);
    DeleteObject(arrow);
    DeleteObject(fill);
}

// Records the choice as well as showing it, because IDOK reads g_dialog.radio and not the buttons.
void CheckAngle(HWND dialog, int radio) {
    g_dialog.radio = radio;
    CheckRadioButton(dialog, IDC_ANGLE_0, IDC_ANGLE_CUSTOM, radio);
}

INT_PTR CALLBACK RotatedTextEditDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG: {
        OpenEditor(dialog, ObjectKind::RotatedText);
        const PlanObject* obj = g_dialog.edited;
        // Adding a half before the cast rounds to a whole degree, so a stored 44.6 becomes 45 and
        // matches a preset button. A new text starts at 0.
        g_TextDialog.angle = obj && obj->Kind == ObjectKind::RotatedText ? (int32_t)(obj->Params[0] + 0.5f) : 0;
        SetDlgItemTextA(dialog, IDC_ANGLE_DEGREES, kDefaultCustomAngle);
        const int radio = RadioForTextAngle(g_TextDialog.angle);
        // Only an angle without a button of its own replaces the default in the degrees field.
        if (radio == IDC_ANGLE_CUSTOM) {
            SetDlgItemInt(dialog, IDC_ANGLE_DEGREES, (UINT)g_TextDialog.angle, TRUE);
        }
        CheckAngle(dialog, radio);
        FocusText(dialog);
        return FALSE;
    }
    case WM_DRAWITEM: {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        if (item->CtlID >= IDC_ANGLE_PICTURE_0 && item->CtlID < IDC_ANGLE_PICTURE_0 + kPresetAngles) {
            DrawAnglePicture(item);
            return TRUE;
        }
        return FALSE;
    }
    case WM_COMMAND: {
        const int id = LOWORD(wParam);
        if (id >= IDC_ANGLE_0 && id <= IDC_ANGLE_CUSTOM) {
            CheckAngle(dialog, id);
            return TRUE;
        }
        switch (id) {
        case IDC_TEXT_FONT:
            ChooseDialogFont(dialog);
            return TRUE;
        case IDOK: {
            TakeText(dialog);
            int32_t degrees = 0;
            // A preset button gives its own angle and the degrees field is ignored. For Custom the
            // field is read as a signed number, and text that is not a number gives 0.
            if (!AngleForTextRadio(g_dialog.radio, &degrees)) {
                BOOL read = FALSE;
                degrees = (int32_t)GetDlgItemInt(dialog, IDC_ANGLE_DEGREES, &read, TRUE);
            }
            g_TextDialog.angle = degrees;
            CloseEditor(dialog, 1);
            return TRUE;
        }
        case IDCANCEL:
            CloseEditor(dialog, 0);
            return TRUE;
        default:
            return FALSE;
        }
    }
    // The font is released here rather than at OK or Cancel, so it goes whichever way the window
    // is destroyed.
    case WM_DESTROY:
        DestroyEditorFont();
        return FALSE;
    default:
        return FALSE;
    }
}

// Falls back to the program's own module when no resource module is set. The callers treat only a
// result of 1 as an answer, so a dialog that fails to open counts as cancelled.
INT_PTR RunEditor(int templateId, DLGPROC procedure) {
    HINSTANCE module = g_App.resourceModule ? g_App.resourceModule : GetModuleHandleA(nullptr);
    return DialogBoxParamA(module, MAKEINTRESOURCEA(templateId), FrameWindow(), procedure, 0);
}

// The editor's answer was neither cancelled nor kept: true when the object went with its text.
bool DeleteWhenEmptied(PlanObject* obj) {
    if (g_TextDialog.text) {
        return false;
    }
    SetObjectSelected(obj, kSelectObjects, 0);
    DeletePlanObject(obj);
    RedrawDesignViews();
    return true;
}

// The object takes the returned text and a copy of the returned font.
void TakeAnswer(PlanObject* obj) {
    FreeRecord(obj->KindData);
    FreeRecord(obj->FontRecord);
    obj->KindData = g_TextDialog.text;
    // Ownership passes to the object. Without clearing this pointer, the next BeginEditing would
    // free a text still in use.
    g_TextDialog.text = nullptr;
    obj->FontRecord = AllocRecordOf<LOGFONTA>("FontRecord");
    // When no record can be allocated the object is left without one, and OpenEditor then offers
    // the last used font.
    if (obj->FontRecord) {
        *obj->FontRecord = g_TextDialog.font;
    }
}

// Starts an editor on the object: no answer yet, the last font offered.
void BeginEditing(PlanObject* obj) {
    g_dialog.edited = obj;
    FreeRecord(g_TextDialog.text);
    g_TextDialog.text = nullptr;
    g_TextDialog.outOfMemory = 0;
    g_TextDialog.font = g_App.currentTextFont;
}

} // namespace

void TextBoxSize(const int32_t* widths, const int32_t* heights, int32_t lines, int32_t* width, int32_t* height) {
    int32_t widest = 0, total = 0;
    for (int32_t i = 0; i < lines; ++i) {
        widest = widths[i] > widest ? widths[i] : widest;
        total += heights[i];
    }
    widest = widest == 0 ? kEmptyTextSize : widest;
    total = total == 0 ? kEmptyTextSize : total;
    *width = (int32_t)(widest * kTextMargin);
    *height = (int32_t)(total * kTextMargin);
}

// Multiples of 45 from 0 through 315 have a button: 90 gives 302. Others, such as 30 or 360, go to
// Custom; 360 is not wrapped to 0.
int RadioForTextAngle(int32_t degrees) {
    if (degrees >= 0 && degrees < kPresetAngles * kAngleStep && degrees % kAngleStep == 0) {
        return IDC_ANGLE_0 + degrees / kAngleStep;
    }
    return IDC_ANGLE_CUSTOM;
}

// The reverse of RadioForTextAngle: 303 gives 135. For Custom it returns false and leaves degrees
// unchanged, so the caller must get the angle elsewhere.
bool AngleForTextRadio(int radio, int32_t* degrees) {
    if (radio < IDC_ANGLE_0 || radio >= IDC_ANGLE_0 + kPresetAngles) {
        return false;
    }
    *degrees = (radio - IDC_ANGLE_0) * kAngleStep;
    return true;
}

INT_PTR ShowTextEditDialog() {
    const PlanObject* obj = g_dialog.edited;
    // The template follows the alignment of the edited text; a new text, or a value other than 1
    // or 2, uses the left-aligned one.
    const int32_t alignment = obj ? obj->IntParams[0] : 0;
    const int templateId =
        alignment == kCentred ? IDD_EDIT_TEXT_CENTRED : alignment == kRight ? IDD_EDIT_TEXT_RIGHT : IDD_EDIT_TEXT_LEFT;
    return RunEditor(templateId, TextEditDlgProc);
}

INT_PTR ShowRotatedTextEditDialog() {
    return RunEditor(IDD_EDIT_ROTATED_TEXT, RotatedTextEditDlgProc);
}

// Returns the object, or null when emptying the text deleted it, so the caller must go on with the
// returned pointer. An object of another kind comes back untouched.
PlanObject* EditTextObject(PlanObject* obj) {
    if (!obj || obj->Kind != ObjectKind::MultiLineText) {
        return obj;
    }
    BeginEditing(obj);
    // A text that could not be kept leaves the old one as it was, rather than deleting the object.
    if (ShowTextEditDialog() != 1 || g_TextDialog.outOfMemory) {
        RedrawDesignViews();
        return obj;
    }
    if (DeleteWhenEmptied(obj)) {
        return nullptr;
    }
    TakeAnswer(obj);
    obj->Params[1] = (float)g_TextDialog.measuredWidth;
    obj->Params[2] = (float)g_TextDialog.measuredHeight;
    // The measured size has to be in these slots before ResizeRectObject is called below.
    obj->RunTimeValues[kTextWidthSlot] = obj->Params[1];
    obj->RunTimeValues[kTextHeightSlot] = obj->Params[2];
    PathPoint* p[4] = {obj->FirstPoint, nullptr, nullptr, nullptr};
    for (int i = 1; i < 4 && p[i - 1]; ++i) {
        p[i] = p[i - 1]->Next;
    }
    // The refitting needs four linked points; with fewer, the new text and size are kept but the
    // corners stay put.
    if (!p[3]) {
        return obj;
    }
    // Points 0 and 2 are opposite corners, so the smaller x and y give the box's low corner
    // whichever way it was drawn. Corners (50, 80) and (10, 20) give (10, 20), and the box
    // restarts as (10, 20), (30, 20), (30, 40), (10, 40).
    const float x0 = p[0]->X < p[2]->X ? p[0]->X : p[2]->X;
    const float y0 = p[0]->Y < p[2]->Y ? p[0]->Y : p[2]->Y;
    const float xs[4] = {x0, x0 + kSmallestBox, x0 + kSmallestBox, x0};
    const float ys[4] = {y0, y0, y0 + kSmallestBox, y0 + kSmallestBox};
    for (int i = 0; i < 4; ++i) {
        p[i]->X = xs[i];
        p[i]->Y = ys[i];
    }
    ResizeRectObject(obj);
    SetObjectSelected(obj, kDeselectObjects, 1);
    RedrawDesignViews();
    return obj;
}

// Follows the same path as EditTextObject, including null for a deleted object, but sets an angle
// and moves no points.
PlanObject* EditRotatedTextObject(PlanObject* obj) {
    if (!obj || obj->Kind != ObjectKind::RotatedText) {
        return obj;
    }
    BeginEditing(obj);
    g_TextDialog.angle = 0;
    if (ShowRotatedTextEditDialog() != 1 || g_TextDialog.outOfMemory) {
        RedrawDesignViews();
        return obj;
    }
    if (DeleteWhenEmptied(obj)) {
        return nullptr;
    }
    obj->Params[0] = (float)g_TextDialog.angle;
    TakeAnswer(obj);
    // EditTextObject stores a measured size in these two parameters; this editor measures nothing
    // and sets them to zero.
    obj->Params[1] = obj->Params[2] = 0.0f;
    SetObjectSelected(obj, kDeselectObjects, 1);
    RedrawDesignViews();
    return obj;
}
