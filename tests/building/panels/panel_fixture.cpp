/*
 * Gives panel tests a window to stand in for the content list, then drives the panels through the
 * messages real controls send. SetUp puts the global state into a known condition, and TearDown
 * clears the shared panel state and the content pane handle, so tests run one after another
 * without seeing each other's panel. The helpers look the panel up afresh through PanelState on
 * each call, because an update may reuse, hide or destroy it. An edit runs from Commit through
 * Type to ClickInto, and that order matters: the field must take the focus before its text
 * changes.
 */
#include "panel_fixture.h"

#include "building/panels/property_panel.h"
#include "core/app/app_state.h"
#include "core/ids/tool_ids.h"
#include "core/needs/needs_panels.h"
#include "core/records/document.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/units/measurement.h"
#include "io/undo_ring.h"
#include "shell/shell_windows.h"

void PanelTest::SetUp() {
    WallTest::SetUp();
    list_ = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 114, 600, nullptr, nullptr, nullptr, nullptr);
    g_Windows.contentPaneWindow = list_;
    g_App.toolCategory = 0;
    g_App.currentToolId = kSelectObjectsTool;
    g_App.undoSuspended = 1;
    g_App.paneBackgroundColour = RGB(245, 245, 245);
}

void PanelTest::TearDown() {
    // The stored handle can outlive its window, so it is tested before the panel is destroyed.
    if (PanelState().panelWindow && IsWindow(PanelState().panelWindow)) {
        DestroyWindow(PanelState().panelWindow);
    }
    PanelState() = {};
    DestroyWindow(list_);
    g_Windows.contentPaneWindow = nullptr;
    WallTest::TearDown();
}

HWND PanelTest::Panel() {
    HWND panel = PanelState().panelWindow;
    return panel && IsWindow(panel) ? panel : nullptr;
}

int PanelTest::PanelKindShown() {
    return Panel() ? (int)GetWindowLongPtrA(Panel(), DWLP_USER) : 0;
}

std::string PanelTest::Text(HWND panel, int id) {
    char text[64] = "";
    GetDlgItemTextA(panel, id, text, sizeof text);
    return text;
}

std::string PanelTest::Length(float inches) {
    char text[64] = "";
    FormatLength(inches, text);
    return text;
}

void PanelTest::SelectAll(PlanObject* obj, bool on) {
    for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        p->Selected = on ? 1 : 0;
    }
}

void PanelTest::Type(int id, const char* text) {
    HWND field = ClickInto(id);
    SetWindowTextA(field, text);
    SendMessageA(Panel(), WM_COMMAND, MAKEWPARAM(id, EN_UPDATE), (LPARAM)field);
}

HWND PanelTest::ClickInto(int id) {
    ShowWindow(list_, SW_SHOWNOACTIVATE);
    ShowWindow(Panel(), SW_SHOWNA);
    HWND field = GetDlgItem(Panel(), id);
    // After an edit the plan view has the focus, so a click gives it to the field afresh.
    SetFocus(list_);
    // Where the window cannot take the focus, the notification is sent by hand, so the text at the
    // focus is recorded either way.
    SetFocus(field);
    if (GetFocus() != field) {
        SendMessageA(Panel(), WM_COMMAND, MAKEWPARAM(id, EN_SETFOCUS), (LPARAM)field);
    }
    return field;
}

void PanelTest::RecordUndoSteps() {
    Document* doc = g_App.currentDocument;
    // The ring starts empty at -1, and the state stored below is the baseline that edits are
    // counted from.
    doc->undoOldest = doc->undoNewest = doc->undoCurrent = -1;
    g_App.userDataFolder = nullptr;
    g_App.undoDisabled = 0;
    g_App.undoSuspended = 0;
    g_App.undoLevels = 25;
    StoreUndoState(" ");
}

int PanelTest::UndoSteps() {
    const Document* doc = g_App.currentDocument;
    return doc->undoCurrent < 1 ? 0 : doc->undoCurrent - 1;
}

std::string PanelTest::LastUndoCaption() {
    const Document* doc = g_App.currentDocument;
    // With undoCurrent at 3 there are two steps, and the last caption is at index 1.
    return UndoSteps() < 1 ? std::string() : std::string(doc->undoLabels[doc->undoCurrent - 2]);
}

void PanelTest::ShowSelection() {
    g_App.currentToolId = kSelectObjectsTool;
    UpdatePropertyPanel(1);
}

void PanelTest::ChooseTool(int16_t tool) {
    g_App.currentToolId = tool;
    UpdatePropertyPanel(0);
}

bool PanelTest::Visible(int id) {
    // Reads the control's own style bit, since IsWindowVisible would also depend on the hidden
    // parent.
    HWND item = GetDlgItem(Panel(), id);
    return item && (GetWindowLongA(item, GWL_STYLE) & WS_VISIBLE) != 0;
}

bool PanelTest::Enabled(int id) {
    return IsWindowEnabled(GetDlgItem(Panel(), id)) != FALSE;
}

bool PanelTest::Checked(int id) {
    return IsDlgButtonChecked(Panel(), id) == BST_CHECKED;
}

void PanelTest::Click(int id) {
    SendDlgItemMessageA(Panel(), id, BM_CLICK, 0, 0);
}

void PanelTest::Commit(int id, const char* text) {
    Type(id, (std::string(text) + "\t").c_str());
}
