// The text tools: edit the text clicked, or place a new one typed in its editor.
#include "plan/tools/drafting/text_tools.h"

#include <windows.h>

#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/edits/selection.h"
#include "core/geometry/shape_constructors.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/needs/needs_plan_view.h"
#include "core/records/document.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "plan/dialogs/text_edit_dialogs.h"
#include "plan/selection/hit_testing.h"
#include "plan/tools/tool_dispatch.h"
#include "plan/tools/tool_track.h"
#include "plan/view/plan_press.h"
#include "plan/view/plan_view_state.h"

namespace {

// On release, looks for a text of the current tool's kind under the pointer and opens its editor,
// or else asks for a new text and builds an object for it at the release point. The typed text,
// its font, size and angle travel through the shared g_TextDialog record. PlaceText takes the text
// pointer out of that record when it succeeds, and TextTool frees whatever is still there.
constexpr int32_t kTextCorners = 4;

void EndCapture() {
    g_App.toolDragging = 0;
    if (g_PlanView.mouseCaptured) {
        // The flag is cleared first because ReleaseCapture sends WM_CAPTURECHANGED before it
        // returns.
        g_PlanView.mouseCaptured = 0;
        ReleaseCapture();
    }
}

// The text under the release of the kind sought, or null.
PlanObject* TextAtRelease(int16_t kind) {
    HitRecord hit = {};
    hit.cursorX = g_ToolTrack.releaseWindowPoint[0];
    hit.cursorY = g_ToolTrack.releaseWindowPoint[1];
    const int16_t kinds[1] = {kind};
    Document* doc = g_App.currentDocument;
    if (!PressHitTest(doc->firstLayer, &hit, 0, kinds, 1) || !hit.object || hit.object->Kind != kind) {
        return nullptr;
    }
    return hit.object;
}

// Asks for a new text; true with a text in g_TextDialog.text.
bool AskForText(bool rotated, const DesignSettings* s) {
    FreeRecord(g_TextDialog.text);
    g_TextDialog.text = nullptr;
    g_TextDialog.font = s->TextFont;
    const INT_PTR answer = rotated ? ShowRotatedTextEditDialog() : ShowTextEditDialog();
    // An empty text counts as no answer even when the dialog returns 1; its buffer stays in
    // g_TextDialog for TextTool to free.
    return answer == 1 && g_TextDialog.text && g_TextDialog.text[0] != '\0';
}

// The new text's box from the release point, its fields by kind; null when it cannot be made.
PlanObject* PlaceText(bool rotated, const float* at, DesignSettings* s) {
    // The font record is allocated before the object, so a failure here leaves nothing on the
    // floor to undo.
    LOGFONTA* font = AllocRecordOf<LOGFONTA>("FontRecord");
    if (!font) {
        return nullptr;
    }
    *font = g_TextDialog.font;
    // A rotated text gets no measured box: all four corners fall on the release point, and the
    // angle goes into Params[0].
    const float width = rotated ? 0.0f : (float)g_TextDialog.measuredWidth;
    const float height = rotated ? 0.0f : (float)g_TextDialog.measuredHeight;
    const float x = at[0], h = at[1], y = at[2];
    // Corners run around the box from the release point: at x 10, y 20 with a measured 30 by 8
    // they are (10, 20), (40, 20), (40, 28) and (10, 28).
    const float positions[3 * kTextCorners] = {x, h, y, x + width, h, y, x + width, h, y + height, x, h, y + height};
    const float none[3 * kTextCorners] = {};
    PlanObject* obj = CreatePolygonObject(positions, nullptr, none, none, nullptr, nullptr, kTextCorners,
                                          g_App.currentDocument->activeLayer, 1);
    if (!obj) {
        FreeRecord(font);
        return nullptr;
    }
    obj->Kind = rotated ? ObjectKind::RotatedText : ObjectKind::MultiLineText;
    obj->KindData = g_TextDialog.text;
    // The object now holds this pointer; without clearing it here, the FreeRecord at the end of
    // TextTool would free the text under the object.
    g_TextDialog.text = nullptr;
    obj->FontRecord = font;
    obj->Params[0] = rotated ? (float)g_TextDialog.angle : 0.0f;
    obj->Params[1] = width;
    obj->Params[2] = height;
    obj->IntParams[0] = rotated ? (int32_t)width : s->TextOption;
    obj->ViewLink = (int32_t)s->ElevationView[0];
    obj->PlanBits = (int32_t)s->CurrentPlanBits;
    return obj;
}

} // namespace

void TextTool(float x, float height, float y, int16_t phase) {
    Document* doc = g_App.currentDocument;
    if (phase != kToolRelease || !doc || !doc->settings || !doc->activeLayer) {
        return;
    }
    const int16_t tool = g_App.currentToolId;
    const bool rotated = tool == kRotatedTextTool || tool == kElevationRotatedTextTool;
    const int16_t kind = rotated ? ObjectKind::RotatedText : ObjectKind::MultiLineText;
    if (PlanObject* text = TextAtRelease(kind)) {
        // The text is selected before its editor opens, and this path leaves g_TextDialog's
        // cleanup aside.
        SetObjectSelected(text, kSelectObjects, 1);
        if (rotated) {
            EditRotatedTextObject(text);
        } else {
            EditTextObject(text);
        }
        EndCapture();
        return;
    }
    const float at[3] = {x, height, y};
    if (AskForText(rotated, doc->settings)) {
        PlaceText(rotated, at, doc->settings);
        RedrawDesignViews();
    } else {
        g_ToolPress.nothingMade = 1;
    }
    // Covers a cancelled or empty answer and a PlaceText that returned null; after a successful
    // placement the pointer is already null.
    FreeRecord(g_TextDialog.text);
    g_TextDialog.text = nullptr;
    EndCapture();
}
