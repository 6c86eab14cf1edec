// Property panels on real windows: a hidden stand-in for the content list as their parent, the
// Select tool current and the content list showing the properties row, undo steps not stored.
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>

#include "../../plan/wall_fixture.h"

class PanelTest : public WallTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The panel the last update left (null when there is none) and its kind.
    static HWND Panel();
    static int PanelKindShown();
    static std::string Text(HWND panel, int id);
    // The text a length shows in the design's units.
    static std::string Length(float inches);
    // Every point of the object selected or not.
    static void SelectAll(PlanObject* obj, bool on = true);

    // The user clicks into the field of the shown panel and types the text: the field takes the
    // focus, its text changes (a multi-line edit does not notify WM_SETTEXT) and it reports the
    // update.
    void Type(int id, const char* text);
    // The field takes the keyboard focus, as a click into it gives it.
    HWND ClickInto(int id);

    // The panel of the selection with the Select tool current, or of the tool with nothing selected.
    static void ShowSelection();
    static void ChooseTool(int16_t tool);
    // A control of the shown panel: visible, enabled, checked; a click on a button.
    static bool Visible(int id);
    static bool Enabled(int id);
    static bool Checked(int id);
    static void Click(int id);
    // The text typed into a field and committed with a Tab.
    void Commit(int id, const char* text);

    // Edits store their undo steps from here on, in the design's ring (without files).
    static void RecordUndoSteps();
    static int UndoSteps();
    // The caption of the last step stored, empty before the first.
    static std::string LastUndoCaption();

    HWND list_ = nullptr;
};
