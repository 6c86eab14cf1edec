// The text tools and the text editors: a click places the text typed in "Edit Text" or opens the
// text under it; the editors' angle buttons, measures, and what an answer does to a text. The
// dialogs run modally; a hook types into them and presses their buttons as a user would.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "../../press_fixture.h"
#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/edits/selection.h"
#include "core/ids/object_kinds.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "plan/dialogs/text_edit_dialog_ids.h"
#include "plan/dialogs/text_edit_dialogs.h"
#include "plan/tools/tool_drag.h"

namespace {

// What the hook types and presses, and what it saw when the dialog opened.
struct EditorScript {
    const char* typed;     // null: leave the text as shown
    int angleButton;       // 0: leave the angle as shown
    const char* degrees;   // typed into the custom angle, or null
    int button;            // IDOK or IDCANCEL
    std::string shownText;
    int checkedAngle;      // the angle button checked at the opening (0 for the text box editor)
    std::string shownDegrees;
    bool edgesAligned;     // the text box editor's edit control carries the template's alignment
    LONG editStyle;
    int opened;
};
EditorScript g_editor;

LRESULT CALLBACK AnswerEditorHook(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE) {
        HWND dialog = (HWND)wParam;
        if (GetDlgItem(dialog, IDC_TEXT_EDIT) && GetDlgItem(dialog, IDC_TEXT_FONT)) {
            ++g_editor.opened;
            char text[256] = "";
            GetDlgItemTextA(dialog, IDC_TEXT_EDIT, text, sizeof text);
            g_editor.shownText = text;
            g_editor.editStyle = GetWindowLongA(GetDlgItem(dialog, IDC_TEXT_EDIT), GWL_STYLE);
            for (int id = IDC_ANGLE_0; id <= IDC_ANGLE_CUSTOM; ++id) {
                if (GetDlgItem(dialog, id) && IsDlgButtonChecked(dialog, id)) {
                    g_editor.checkedAngle = id;
                }
            }
            if (GetDlgItem(dialog, IDC_ANGLE_DEGREES)) {
                GetDlgItemTextA(dialog, IDC_ANGLE_DEGREES, text, sizeof text);
                g_editor.shownDegrees = text;
            }
            if (g_editor.typed) {
                SetDlgItemTextA(dialog, IDC_TEXT_EDIT, g_editor.typed);
            }
            if (g_editor.degrees) {
                SetDlgItemTextA(dialog, IDC_ANGLE_DEGREES, g_editor.degrees);
            }
            if (g_editor.angleButton) {
                PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(g_editor.angleButton, BN_CLICKED),
                             (LPARAM)GetDlgItem(dialog, g_editor.angleButton));
            }
            PostMessageA(dialog, WM_COMMAND, g_editor.button, (LPARAM)GetDlgItem(dialog, g_editor.button));
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

TEST(TextEditorRulesTest, AngleButtonsAndTheTextBoxMeasure) {
    const struct {
        int32_t degrees;
        int radio;
    } angles[] = {{0, 300}, {45, 301}, {90, 302}, {135, 303}, {180, 304}, {225, 305}, {270, 306}, {315, 307},
                  {30, 308}, {360, 308}, {-45, 308}, {44, 308}};
    for (const auto& a : angles) {
        EXPECT_EQ(a.radio, RadioForTextAngle(a.degrees)) << a.degrees;
        int32_t back = -1;
        EXPECT_EQ(a.radio != 308, AngleForTextRadio(a.radio, &back));
        if (a.radio != 308) {
            EXPECT_EQ(a.degrees, back);
        }
    }

    const int32_t widths[3] = {50, 80, 30}, heights[3] = {16, 16, 16};
    int32_t w = 0, h = 0;
    TextBoxSize(widths, heights, 3, &w, &h);
    EXPECT_EQ(88, w);
    EXPECT_EQ(52, h);
    const int32_t none[1] = {0};
    TextBoxSize(none, none, 1, &w, &h);
    EXPECT_EQ(110, w) << "nothing measured counts as 100";
    EXPECT_EQ(110, h);
}

class TextToolsTest : public PressTest {
  public:
    void SetUp() override {
        PressTest::SetUp();
        hook_ = SetWindowsHookExA(WH_CBT, AnswerEditorHook, nullptr, GetCurrentThreadId());
        g_editor = EditorScript{};
    }
    void TearDown() override {
        UnhookWindowsHookEx(hook_);
        PressTest::TearDown();
    }
    void Answer(const char* typed, int button, int angleButton = 0, const char* degrees = nullptr) {
        g_editor = EditorScript{};
        g_editor.typed = typed;
        g_editor.button = button;
        g_editor.angleButton = angleButton;
        g_editor.degrees = degrees;
    }
    void Click(int16_t tool, POINT at) {
        g_App.currentToolId = tool;
        ScriptReadings({}, at);
        HDC dc = GetDC(view_);
        RunToolDrag(dc, view_, at.x, at.y);
        ReleaseDC(view_, dc);
    }
    std::vector<PlanObject*> Objects() const {
        std::vector<PlanObject*> found;
        for (PlanObject* obj = doc_.activeLayer->FirstObject; obj; obj = obj->Next) {
            found.push_back(obj);
        }
        return found;
    }
    // A text of the kind with its box from (x, y), 100 by 40, its text and font owned.
    PlanObject* Text(int16_t kind, const char* text, float x, float y) {
        PlanObject* t = DetailRectangle(x, y, x + 100, y + 40);
        t->Kind = kind;
        t->KindData = CopyText(text, "TextString");
        t->FontRecord = AllocRecordOf<LOGFONTA>("FontRecord");
        std::strcpy(t->FontRecord->lfFaceName, "Arial");
        t->FontRecord->lfHeight = -13;
        return t;
    }

    HHOOK hook_ = nullptr;
};

TEST_F(TextToolsTest, AClickPlacesTheTypedTextAsAClosedBoxFromTheClick) {
    doc_.settings->TextOption = 2;
    doc_.settings->ElevationView[0] = 0.0f;
    Answer("Kitchen", IDOK);
    Click(206, {120, 80});
    ASSERT_EQ(1, g_editor.opened);
    EXPECT_EQ("", g_editor.shownText) << "a new text starts empty";
    const auto objects = Objects();
    ASSERT_EQ(1u, objects.size());
    const PlanObject* t = objects[0];
    EXPECT_EQ(ObjectKind::MultiLineText, t->Kind);
    EXPECT_TRUE(t->Closed);
    EXPECT_STREQ("Kitchen", static_cast<const char*>(t->KindData));
    ASSERT_NE(nullptr, t->FontRecord);
    EXPECT_EQ(2, t->IntParams[0]) << "the design's text option";
    EXPECT_GT(t->Params[1], 0.0f);
    EXPECT_GT(t->Params[2], 0.0f);
    std::vector<std::array<float, 2>> corners;
    for (const PathPoint* p = t->FirstPoint; p; p = p->Next) {
        corners.push_back({p->X, p->Y});
    }
    const float w = t->Params[1], h = t->Params[2];
    const std::vector<std::array<float, 2>> expected = {{120, 80}, {120 + w, 80}, {120 + w, 80 + h}, {120, 80 + h}};
    EXPECT_EQ(expected, corners);
    EXPECT_EQ("Multi-Line Text Tool", LastUndoCaption());
}

TEST_F(TextToolsTest, CancelOrAnEmptyTextPlacesNothing) {
    for (const char* typed : {"Kitchen", ""}) {
        Answer(typed, *typed ? IDCANCEL : IDOK);
        const int steps = UndoSteps();
        Click(206, {120, 80});
        EXPECT_TRUE(Objects().empty());
        EXPECT_EQ(steps, UndoSteps());
    }
}

TEST_F(TextToolsTest, ARotatedTextTakesItsAngleFromTheButtonsOrTheCustomDegrees) {
    const struct {
        int button;
        const char* degrees;
        float angle;
    } cases[] = {{302, nullptr, 90.0f}, {308, "-20", -20.0f}, {0, nullptr, 0.0f}};
    for (const auto& c : cases) {
        Answer("Porch", IDOK, c.button, c.degrees);
        Click(207, {200, 200});
        EXPECT_EQ(300, g_editor.checkedAngle) << "a new text starts at 0 degrees";
        EXPECT_EQ("30", g_editor.shownDegrees);
        const PlanObject* t = Objects().back();
        EXPECT_EQ(ObjectKind::RotatedText, t->Kind);
        EXPECT_FLOAT_EQ(c.angle, t->Params[0]);
    }
    EXPECT_EQ("Rotated Text Tool", LastUndoCaption());
}

TEST_F(TextToolsTest, AClickOnATextOfTheToolsKindEditsItAndOnlyThatKind) {
    PlanObject* turned = Text(ObjectKind::RotatedText, "Deck", 100, 100);
    turned->Params[0] = 135.4f;
    HitBody(turned);
    // The Text tool seeks kind 145 only: the turned text under the click is not its own.
    Answer("Hall", IDOK);
    Click(206, {110, 110});
    EXPECT_EQ(2u, Objects().size());
    EXPECT_STREQ("Deck", static_cast<const char*>(turned->KindData));

    // The Rotated Text tool edits it: text, angle button at its angle.
    Answer("Patio", IDOK, 306);
    Click(207, {110, 110});
    EXPECT_EQ(303, g_editor.checkedAngle);
    EXPECT_EQ("Deck", g_editor.shownText);
    EXPECT_EQ(2u, Objects().size());
    EXPECT_STREQ("Patio", static_cast<const char*>(turned->KindData));
    EXPECT_FLOAT_EQ(270.0f, turned->Params[0]);
    EXPECT_FALSE(IsObjectSelected(turned));

    // A custom angle shows in its own box.
    turned->Params[0] = 12.0f;
    Answer(nullptr, IDCANCEL);
    EditRotatedTextObject(turned);
    EXPECT_EQ(308, g_editor.checkedAngle);
    EXPECT_EQ("12", g_editor.shownDegrees);
    EXPECT_FLOAT_EQ(12.0f, turned->Params[0]);
}

TEST_F(TextToolsTest, EditingATextBoxRefitsItAndEmptyingItDeletesIt) {
    PlanObject* box = Text(ObjectKind::MultiLineText, "Bath", 300, 200);
    box->IntParams[0] = 1;
    // Its first corner is the lower right one: the box starts again from the smaller x and y.
    for (PathPoint* p = box->FirstPoint; p; p = p->Next) {
        p->X = 700 - p->X;
    }
    Answer("Bath\r\nLaundry", IDOK);
    EXPECT_EQ(box, EditTextObject(box));
    EXPECT_NE(0, g_editor.editStyle & ES_CENTER) << "the centred template";
    EXPECT_STREQ("Bath\r\nLaundry", static_cast<const char*>(box->KindData));
    EXPECT_GT(box->Params[2], 20.0f) << "two lines";
    EXPECT_FLOAT_EQ(300.0f, box->FirstPoint->X);
    EXPECT_FLOAT_EQ(200.0f, box->FirstPoint->Y);
    EXPECT_FLOAT_EQ(box->Params[1], box->RunTimeValues[0]);

    // Another kind is left alone, without a dialog.
    PlanObject* turned = Text(ObjectKind::RotatedText, "Deck", 100, 100);
    g_editor.opened = 0;
    EXPECT_EQ(turned, EditTextObject(turned));
    EXPECT_EQ(0, g_editor.opened);

    // A text that cannot be kept leaves the old one in place: the object is not deleted.
    Answer("Bath and Laundry", IDOK);
    FailAllocationAfter(1);
    EXPECT_EQ(box, EditTextObject(box));
    FailAllocationAfter(0);
    EXPECT_STREQ("Bath\r\nLaundry", static_cast<const char*>(box->KindData));

    Answer("", IDOK);
    EXPECT_EQ(nullptr, EditTextObject(box));
    ASSERT_EQ(1u, Objects().size());
    EXPECT_EQ(turned, Objects()[0]);
}

} // namespace
