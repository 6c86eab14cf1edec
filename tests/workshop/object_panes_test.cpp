// The side bar's object pane and the dialogs it and the menus open, in the running frame: the pane's
// merge of a mixed selection and what its controls write, the typed moves, Object Size, Object
// Reflectivity, the layer dialogs and pane, and copy and paste through the workshop's own buffer.
#include <windows.h>
#include <commctrl.h>

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/app/app_state.h"
#include "support/dialog_script.h"
#include "support/message_box_script.h"
#include "support/test_windows.h"
#include "workshop/app/workshop_ids.h"
#include "workshop/app/workshop_state.h"
#include "workshop/commands/dispatcher.h"
#include "workshop/files/object_files.h"
#include "workshop/files/undo_ring.h"
#include "workshop/model/bounds.h"
#include "workshop/model/document.h"
#include "workshop/model/editing_pending.h"
#include "workshop/model/records.h"
#include "workshop/model/selection.h"
#include "workshop/model/texture_mapping.h"
#include "workshop/panes/layer_dialogs.h"
#include "workshop/panes/layers_pane.h"
#include "workshop/panes/numeric_fields.h"
#include "workshop/panes/object_pane.h"
#include "workshop/panes/object_size.h"
#include "workshop/panes/pane_ids.h"
#include "workshop/panes/reflectivity.h"
#include "workshop/settings/lengths.h"
#include "workshop/settings/settings_record.h"
#include "workshop_run_fixture.h"

using namespace workshop;

namespace workshop_test {

using workshop::DesignSettings;
using workshop::Layer;
using workshop::PathPoint;
using workshop::PlanObject;

namespace {

// Returns the undo menu item's text as UndoMenuText builds it, so the expected strings include the
// "&" of the mnemonic and the tab before the shortcut. The buffer starts empty, so it is a valid
// string even if nothing is written to it.
std::string Caption() {
    char caption[80] = "";
    UndoMenuText(caption, sizeof caption);
    return caption;
}

// Distance from the oldest to the newest slot of the undo ring. Adding kUndoLabels before the
// modulo keeps the result from going negative once the newest index has wrapped below the oldest:
// with N labels, oldest N-1 and newest 1 give (1 - (N-1) + N) % N = 2. An empty ring and one whose
// two indexes are equal both give 0, so the tests compare a count taken before an action with one
// taken after it.
int UndoSteps() {
    return g_Undo.undoNewest < 0 ? 0 : (g_Undo.undoNewest - g_Undo.undoOldest + kUndoLabels) % kUndoLabels;
}

// The extent of one shape: minY, minX, minZ, maxY, maxX, maxZ.
std::vector<float> Extent(const PlanObject* shape) {
    // The box starts inside out, minimums at the far positive end and maximums at the far negative
    // one, so the first point met sets all six sides. Starting from zeros would pull the origin
    // into every extent.
    float box[6] = {kUnsetCoordinate, kUnsetCoordinate, kUnsetCoordinate, -kUnsetCoordinate, -kUnsetCoordinate,
                    -kUnsetCoordinate};
    ExtendBoundsByShape(shape, false, box, true);
    return {box, box + 6};
}

// Types the characters into a control as the keyboard would, one message at a time.
void Type(HWND control, const std::string& keys) {
    for (char key : keys) {
        // The cast through unsigned char keeps characters above 127 from being sign-extended into
        // a wrong character code. Only WM_CHAR is sent, with no key-down before it, so Tab and
        // Enter also reach the control as characters.
        SendMessageA(control, WM_CHAR, static_cast<unsigned char>(key), 1);
    }
    // Lets whatever the typing posted run to its end, so a caller can check the shape and the
    // refilled text straight after this returns.
    PumpMessagesUntilIdle(20, 2000);
}

// Reads a control's text, cut to 79 characters by the buffer. A control that does not exist reads
// as an empty string, so a wrong id shows up as a text mismatch.
std::string Text(HWND dialog, int id) {
    char text[80] = "";
    GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
}

// Fixture for the pane and dialog tests. It puts back the globals that one test could leave
// changed for the next, such as the side bar page that the layers pane test sets to 1 or the tool
// that the merge test switches.
class ObjectPaneTest : public WorkshopRunTest {
  protected:
    void SetUp() override {
        // The base set-up goes first, so that nothing it initialises can overwrite the values set
        // below.
        WorkshopRunTest::SetUp();
        ResetObjectSizeState();
        g_Workshop.sidePanePage = 0;
        CurrentToolId = kPointerTool;
    }

    // A box of two rows (y = top and y = top - height, the height upwards), its corner at (x, z).
    PlanObject* AddBox(float x, float z, float width, float height, float depth, bool selected = true) {
        // The square supplies a shape already linked into the current layer. Only its width is
        // right at this point; the loop below gives it its depth.
        PlanObject* shape = AddSquare(x, z, width, selected);
        // The square becomes the bottom row; the top row repeats it `height` higher (y grows down).
        const float corners[4][2] = {{x, z}, {x + width, z}, {x + width, z + depth}, {x, z + depth}};
        int i = 0;
        // Moves the existing points to the corners and leaves their y as it is. The index into
        // corners is not checked, so this relies on AddSquare making at most four points.
        for (PathPoint* p = shape->firstPoint; p; p = p->next, i++) {
            p->x = corners[i][0];
            p->z = corners[i][1];
        }
        for (const auto& c : corners) {
            // The top row is appended in the same corner order as the bottom one, so the n-th
            // point of one row lies straight above the n-th of the other. Its points take the same
            // selected flag as the square's; otherwise the box would be only partly selected.
            AppendPathPoint(CreateShapePoint(kOrdinaryPoint, selected ? 1 : 0, 0, nullptr, c[0], -height, c[1],
                                             nullptr, nullptr, shape),
                            shape);
        }
        // Tells the model that the eight points are two rows of four and not one outline of eight.
        shape->pointRows = 2;
        // The points were written directly, so the stored bounds are still those of the flat
        // square until this call. It has to come after both rows are in place.
        UpdateObjectBoundsAll(shape);
        return shape;
    }

    // Asks for the current pane window on each call. The result can be null, so the tests assert
    // on it before using it.
    HWND Pane() const { return PropertyPaneWindow(); }
};

} // namespace

TEST_F(ObjectPaneTest, SelectAllMergesTheShapesIntoOnePaneWhosePairsShowMixedValuesClear) {
    PlanObject* a = AddSquare(0, 0, 10, false);
    PlanObject* b = AddSquare(20, 0, 10, false);
    PlanObject* c = AddSquare(40, 0, 10, false);
    a->kind = b->kind = c->kind = kShapeClosedCurve;
    // Only one of the three differs in capping, while all are closed. The first pair of buttons
    // must therefore show neither choice, and the closed/open pair must still show the shared one.
    c->capped = 0;
    Command(IDM_WS_SELECT_ALL);
    HWND pane = Pane();
    ASSERT_NE(pane, nullptr);
    EXPECT_TRUE(IsWindowVisible(pane));
    EXPECT_EQ(MergedShapeCount(), 3);
    EXPECT_EQ(IsDlgButtonChecked(pane, IDC_WS_PANE_CAPPED), BST_UNCHECKED);
    EXPECT_EQ(IsDlgButtonChecked(pane, IDC_WS_PANE_UNCAPPED), BST_UNCHECKED);
    EXPECT_EQ(IsDlgButtonChecked(pane, IDC_WS_PANE_CLOSED), BST_CHECKED);
    EXPECT_EQ(IsDlgButtonChecked(pane, IDC_WS_PANE_OPEN), BST_UNCHECKED);
    EXPECT_EQ(Text(pane, IDC_WS_PANE_LAYER_NAME), CurrentDocument->CurrentLayer->name);
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(pane, IDC_WS_PANE_CUTOUT))) << "the newest host shows the cutout box";

    // A selected shape of a kind without a pane mixed in: the pane goes.
    PlanObject* picture = AddSquare(60, 0, 10, true);
    picture->kind = kShapeRectangle;
    // The shape was added and changed directly, without a command, so the test asks for the pane
    // update itself.
    UpdateObjectPanes(1);
    // The pane is hidden here but its handle is still used, unlike the last step of this test,
    // where no pane window is left at all.
    EXPECT_FALSE(IsWindowVisible(pane));
    EXPECT_EQ(MergedShapeCount(), 0);

    // Nothing selected while a shape tool is current: no pane window remains.
    SelectAllShapes(CurrentDocument->FirstLayer, kDeselect, false);
    CurrentToolId = 300;
    UpdateObjectPanes(1);
    EXPECT_EQ(Pane(), nullptr);
}

TEST_F(ObjectPaneTest, CabinetCutoutWritesEverySelectedShapeInOneStepAndTheSavedFileKeepsIt) {
    PlanObject* a = AddSquare(0, 0, 10, false);
    // One shape is a cutout and the other is not, which puts the check box in its third,
    // indeterminate state. The translucency of 100 on the first shape gives the later opaque check
    // something to detect.
    AddSquare(20, 0, 10, false)->cutout = 1;
    a->translucency = 100;
    Command(IDM_WS_SELECT_ALL);
    HWND pane = Pane();
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(IsDlgButtonChecked(pane, IDC_WS_PANE_CUTOUT), BST_INDETERMINATE);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(pane, IDC_WS_PANE_CAPPED))) << "a cutout in the selection";
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(pane, IDC_WS_PANE_REFLECTIVITY)));
    const int steps = UndoSteps();
    // Sends the notification a real click would produce, without clicking the button, so the box
    // is still indeterminate when the pane handles it. A mixed selection is expected to resolve to
    // cutout on for both shapes.
    SendMessageA(pane, WM_COMMAND, MAKEWPARAM(IDC_WS_PANE_CUTOUT, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(pane, IDC_WS_PANE_CUTOUT)));
    PumpMessagesUntilIdle(20, 2000);
    EXPECT_EQ(UndoSteps(), steps + 1);
    EXPECT_EQ(Caption(), "&Undo Cabinet Cutout\tCtrl+Z");
    for (PlanObject* shape : {CurrentDocument->CurrentLayer->firstShape, CurrentDocument->CurrentLayer->firstShape->next}) {
        EXPECT_EQ(shape->cutout, 1);
        // Becoming a cutout changes more than the flag: the first shape's translucency of 100 is
        // replaced by the opaque value, and both shapes end up uncapped and closed.
        EXPECT_EQ(shape->translucency, kOpaqueTranslucency);
        EXPECT_EQ(shape->capped, 0);
        EXPECT_EQ(shape->closed, 1);
    }
    ASSERT_TRUE(SaveAndReopen(folder_ + "\\cutout.qob"));
    int shapes = 0;
    // Walks the reopened document's own list and does not use the pointer taken before the save.
    // The count afterwards guards against an empty list, for which the loop would pass without
    // checking anything.
    for (PlanObject* shape = CurrentDocument->CurrentLayer->firstShape; shape; shape = shape->next, shapes++) {
        EXPECT_EQ(shape->cutout, 1);
    }
    EXPECT_EQ(shapes, 2);
}

TEST_F(ObjectPaneTest, TypedMovesCommitOnTabOrEnterAndARefusedValueBeepsBackToTheOldText) {
    // Set before the pane is opened, because the texts compared below are formatted with this
    // precision.
    CurrentSettings()->displayPrecision = kPrecisionTwoDecimals;
    PlanObject* shape = AddSquare(0, 0, 10, false);
    Command(IDM_WS_SELECT_ALL);
    HWND pane = Pane();
    ASSERT_NE(pane, nullptr);
    HWND x = GetDlgItem(pane, IDC_WS_PANE_MOVE_X);
    // The pane's own rendering of zero is kept for comparison, so the test does not depend on how
    // the current units are written.
    const std::string zero = Text(pane, IDC_WS_PANE_MOVE_X);
    // Expected distance in the shape's coordinates for a typed 12. It goes through the settings'
    // conversion, as the checks below do for the other typed values.
    const float step = PlanUnitsToDisplay(12.0f, CurrentSettings(), false);

    SetFocus(x);
    Type(x, "12\t");
    EXPECT_FLOAT_EQ(Extent(shape)[1], step) << "moved 12 along x";
    EXPECT_EQ(Text(pane, IDC_WS_PANE_MOVE_X), zero) << "the refilled pane shows 0 again";
    EXPECT_FALSE(WarningBeepSuppressed());

    SetFocus(x);
    Type(x, "300\t");
    // The left edge stays exactly one step from the origin, which shows both that 300 was refused
    // and that the earlier 12 was not applied a second time.
    EXPECT_FLOAT_EQ(Extent(shape)[1], step) << "300 is beyond the pane's moves";
    EXPECT_EQ(Text(pane, IDC_WS_PANE_MOVE_X), zero) << "the text at the focus comes back";

    // Enter in the one-line field has no room for a second line: the edit reports a full field.
    HWND y = GetDlgItem(pane, IDC_WS_PANE_MOVE_Y);
    SetFocus(y);
    Type(y, "5\r");
    // Extent's first value is the smallest y. A move up by 5 lowers it from 0 to minus 5 units,
    // since stored y grows downwards.
    EXPECT_FLOAT_EQ(Extent(shape)[0], -PlanUnitsToDisplay(5.0f, CurrentSettings(), false)) << "y grows upwards";

    // A lone Tab brings the committed text back and moves nothing.
    HWND z = GetDlgItem(pane, IDC_WS_PANE_MOVE_Z);
    SetFocus(z);
    const std::vector<float> before = Extent(shape);
    Type(z, "\t");
    // Compared for exact equality, because an untouched shape must keep the very same floats.
    EXPECT_EQ(Extent(shape), before);
    EXPECT_EQ(Text(pane, IDC_WS_PANE_MOVE_Z), zero);
    SetFocus(Surface());
    EXPECT_FALSE(WarningBeepSuppressed()) << "leaving the field gives the beep back";
}

TEST_F(ObjectPaneTest, ObjectSizeScalesAboutTheAnchorsInOneStepAndRefusesValuesOutOfRange) {
    // Worked from the first case: x 0..10 has its centre at 5, so 50 percent gives 2.5..7.5; 100
    // percent leaves y alone; z 0..30 has its centre at 15, so 200 percent gives a depth of 60,
    // from -15 to 45. In the second case the width grows to 20 with the left edge held, giving x
    // 0..20.
    struct Case {
        const char* name;
        // 1 reads the typed values as percentages of the present size, 0 as lengths.
        int16_t percentMode;
        // One anchor per axis in the order x, y, z: 0 holds the low side on x, 1 holds the centre.
        // Note that the expected extent lists y first.
        int16_t anchors[3];
        const char* typed[3];
        std::vector<float> expected; // minY, minX, minZ, maxY, maxX, maxZ
        // Whether an undo step is due. In the third case 0 and -5 are ignored and 100 percent
        // alters nothing, so none may be recorded.
        bool changed;
    };
    // The box spans x 0..10, y -20..0 and z 0..30.
    const Case cases[] = {
        {"percents about the centre", 1, {1, 1, 1}, {"50", "100", "200"}, {-20, 2.5f, -15, 0, 7.5f, 45}, true},
        {"a width from the left", 0, {0, 1, 1}, {"20", "20", "30"}, {-20, 0, 0, 0, 20, 30}, true},
        {"0 and negatives are ignored", 1, {1, 1, 1}, {"0", "-5", "100"}, {-20, 0, 0, 0, 10, 30}, false},
        {"beyond the design's range", 1, {1, 1, 1}, {"1000000", "100", "100"}, {-20, 0, 0, 0, 10, 30}, false},
    };
    CurrentSettings()->displayPrecision = kPrecisionTwoDecimals;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Selects and clears the previous case's box, leaving the new one as the only shape the
        // dialog can scale.
        Command(IDM_WS_SELECT_ALL);
        Command(IDM_WS_CLEAR);
        PlanObject* box = AddBox(0, 0, PlanUnitsToDisplay(10, CurrentSettings(), false),
                                 PlanUnitsToDisplay(20, CurrentSettings(), false),
                                 PlanUnitsToDisplay(30, CurrentSettings(), false));
        // Mode and anchors are set in the state the dialog works from, so the script has only the
        // three edit fields to fill.
        g_ObjectSize.percentMode = c.percentMode;
        for (int axis = 0; axis < 3; axis++) {
            g_Workshop.sizeFrom[axis] = c.anchors[axis];
        }
        // Read after the clearing and the box creation, so that only the dialog's own step can
        // make a difference.
        const int steps = UndoSteps();
        // The script has to exist and be filled before the command is posted, because the dialog
        // opens and closes within that call.
        DialogScript dialogs;
        dialogs.Fill({{IDC_WS_SIZE_WIDTH, c.typed[0]}, {IDC_WS_SIZE_HEIGHT, c.typed[1]}, {IDC_WS_SIZE_DEPTH, c.typed[2]}});
        Post({IDM_WS_OBJECT_SIZE});
        ASSERT_EQ(dialogs.Opened().size(), 1u);
        EXPECT_EQ(dialogs.Opened()[0], "Object Size");
        const std::vector<float> got = Extent(box);
        for (int i = 0; i < 6; i++) {
            // A tolerance is used because the typed text, the unit conversion and the scaling can
            // each round.
            EXPECT_NEAR(got[i], PlanUnitsToDisplay(c.expected[i], CurrentSettings(), false), 0.01f) << i;
        }
        EXPECT_EQ(UndoSteps(), steps + (c.changed ? 1 : 0));
        if (c.changed) {
            EXPECT_EQ(Caption(), "&Undo Scale Objects\tCtrl+Z");
        }
    }
}

TEST_F(ObjectPaneTest, ObjectSizeShowsTheSelectionsSizesAndTheResizeButtonOpensItBesideThePane) {
    CurrentSettings()->displayPrecision = kPrecisionTwoDecimals;
    const DesignSettings* s = CurrentSettings();
    AddBox(0, 0, PlanUnitsToDisplay(10, s, false), PlanUnitsToDisplay(20, s, false), PlanUnitsToDisplay(30, s, false));
    Command(IDM_WS_SELECT_ALL);
    HWND pane = Pane();
    ASSERT_NE(pane, nullptr);
    DialogScript dialogs;
    dialogs.Fill({{IDC_WS_SIZE_WIDTH, "10"}, {IDC_WS_SIZE_HEIGHT, "20"}, {IDC_WS_SIZE_DEPTH, "30"}}, {}, IDCANCEL);
    // Posted, not sent: the call returns at once and the dialog then opens and is cancelled while
    // the messages are pumped.
    PostMessageA(pane, WM_COMMAND, MAKEWPARAM(IDC_WS_PANE_RESIZE, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(pane, IDC_WS_PANE_RESIZE)));
    PumpMessagesUntilIdle(20, 5000);
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    const auto& shown = dialogs.Shown()[0];
    ASSERT_EQ(shown.size(), 3u);
    for (int axis = 0; axis < 3; axis++) {
        // The text is parsed back into a number, so the check holds whatever way the units are
        // written. The expected sizes are 10, 20 and 30 for width, height and depth.
        EXPECT_FLOAT_EQ(ParseLengthText(shown[axis].second.c_str(), s), 10.0f * (axis + 1)) << shown[axis].second;
    }
    EXPECT_EQ(g_ObjectSize.anchorButton, GetDlgItem(pane, IDC_WS_PANE_RESIZE));
    dialogs.Fill({}, {}, IDCANCEL);
    Post({IDM_WS_OBJECT_SIZE});
    EXPECT_EQ(g_ObjectSize.anchorButton, nullptr) << "the menu's opening forgets the pane's button";
}

TEST_F(ObjectPaneTest, ARightDoubleClickOnAShapeSizesItInObjectSelectionOnly) {
    Command(IDM_WS_VIEW_TOP);
    CurrentSettings()->renderStyle = 1;
    PlanObject* square = AddSquare(0, 0, 100, false);
    // Starts out as the selection, so the test can tell replacing the selection from adding to it.
    PlanObject* other = AddSquare(300, 300, 100, true);
    // The middle of the edge that runs from x 0 to 100 at z 0.
    const POINT onSquare = ClientOf(50, 0, 0);
    const POINT empty = ClientOf(-400, 0, -400);
    struct Case {
        const char* name;
        uint8_t pointSelection;
        POINT at;
        bool opens;
    };
    const Case cases[] = {
        {"object selection on the square", 0, onSquare, true},
        {"point selection on the square", 1, onSquare, false},
        {"object selection on empty grid", 0, empty, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CurrentSettings()->pointSelection = c.pointSelection;
        DialogScript dialogs;
        // An answer is prepared only where a dialog is due. In the other cases the script just
        // reports that none opened.
        if (c.opens) {
            dialogs.Fill({}, {}, IDCANCEL);
        }
        PostMessageA(Surface(), WM_RBUTTONDBLCLK, MK_RBUTTON, MAKELPARAM(c.at.x, c.at.y));
        PumpMessagesUntilIdle(20, 5000);
        if (c.opens) {
            ASSERT_EQ(dialogs.Opened().size(), 1u);
            EXPECT_EQ(dialogs.Opened()[0], "Object Size");
            EXPECT_TRUE(HasSelectedPointDeep(square)) << "the double click sizes the shape it hit";
            EXPECT_FALSE(HasSelectedPointDeep(other)) << "which became the selection by itself";
        } else {
            EXPECT_TRUE(dialogs.Opened().empty());
        }
    }
}

TEST_F(ObjectPaneTest, ReflectivityStartsFromTheSelectionAndOkWritesOnlyUsableShapesOnEveryLayer) {
    PlanObject* shiny = AddSquare(0, 0, 10, true);
    // The fraction tells truncation from rounding: the bar and the text must show 37, where
    // rounding would give 38.
    shiny->reflectivity = 37.8f;
    PlanObject* open = AddSquare(20, 0, 10, true);
    open->closed = 0;
    open->kind = kShapeOpenPath;
    Layer* hidden = CreateLayer("Hidden", 0, 1, nullptr);
    AppendFloor(hidden);
    // AddSquare puts its shape on the current layer, so the first layer is made current and the
    // shape is then moved by hand.
    CurrentDocument->CurrentLayer = CurrentDocument->FirstLayer;
    PlanObject* away = AddSquare(40, 0, 10, true);
    // The shape is taken out of its old layer's list before it joins the other, so that it is
    // never linked into two lists.
    UnlinkPlanObject(away);
    AddObjectToLayer(away, hidden);

    // Created modeless so the test can drive the procedure with plain messages. The window
    // therefore has to be destroyed explicitly after OK.
    HWND dialog = CreateDialogParamA(g_App.resourceModule, IDD_WS_REFLECTIVITY, frame_, ReflectivityDialogProc, 0);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(SendDlgItemMessageA(dialog, IDC_WS_REFLECTIVITY_BAR, TBM_GETPOS, 0, 0), 37);
    EXPECT_EQ(Text(dialog, IDC_WS_REFLECTIVITY_VALUE), "37");
    // Setting the position this way does not notify the parent, so OK has to take the value from
    // the bar itself.
    SendDlgItemMessageA(dialog, IDC_WS_REFLECTIVITY_BAR, TBM_SETPOS, TRUE, 60);
    SendMessageA(dialog, WM_COMMAND, IDOK, 0);
    DestroyWindow(dialog);
    EXPECT_FLOAT_EQ(shiny->reflectivity, 60.0f);
    EXPECT_FLOAT_EQ(open->reflectivity, 0.0f) << "an open shape is not usable";
    EXPECT_FLOAT_EQ(away->reflectivity, 60.0f) << "a hidden layer's selected shape takes it too";
}

TEST_F(ObjectPaneTest, LayerPropertiesAppliesItsWorkingCopyOnOkOnlyAndTheFileKeepsIt) {
    MessageBoxScript boxes;
    HWND dialog = CreateDialogParamA(g_App.resourceModule, MAKEINTRESOURCEA(IDD_WS_LAYER_PROPERTIES), frame_,
                                     LayerPropertiesDialogProc, 0);
    ASSERT_NE(dialog, nullptr);
    {
        DialogScript names;
        // The answer for the nested name dialog is ready before New is sent, since that message
        // returns only after the nested dialog has closed.
        names.Fill({{IDC_WS_LAYER_NAME_EDIT, "B"}});
        SendMessageA(dialog, WM_COMMAND, IDC_WS_LAYERS_NEW, 0);
        ASSERT_EQ(names.Opened().size(), 1u);
        EXPECT_EQ(names.Opened()[0], "New Layer Name");
    }
    HWND list = GetDlgItem(dialog, IDC_WS_LAYERS_LIST);
    ASSERT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), 2);
    // The new entry becomes the selected one, which is why Hide can follow without selecting
    // anything.
    EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), 1);
    SendMessageA(dialog, WM_COMMAND, IDC_WS_LAYERS_HIDE, 0);
    char entry[80] = "";
    SendMessageA(list, LB_GETTEXT, 1, reinterpret_cast<LPARAM>(entry));
    EXPECT_STREQ(entry, "  B");
    EXPECT_EQ(CurrentDocument->FirstLayer->next, nullptr) << "nothing reaches the design before OK";
    SendMessageA(dialog, WM_COMMAND, IDOK, 0);
    DestroyWindow(dialog);
    EXPECT_EQ(Caption(), "&Undo Layer Info\tCtrl+Z");
    ASSERT_TRUE(SaveAndReopen(folder_ + "\\layers.qob"));
    // Looked up again in the reopened document; the visibility checked next shows that the hiding
    // was applied and saved along with the name.
    Layer* b = CurrentDocument->FirstLayer->next;
    ASSERT_NE(b, nullptr);
    EXPECT_STREQ(b->name, "B");
    EXPECT_EQ(b->visible, 0);

    // Remove B, then Cancel: B stays with its shapes.
    CurrentDocument->CurrentLayer = CurrentDocument->FirstLayer;
    PlanObject* shape = AddSquare(0, 0, 10, false);
    UnlinkPlanObject(shape);
    AddObjectToLayer(shape, b);
    dialog = CreateDialogParamA(g_App.resourceModule, MAKEINTRESOURCEA(IDD_WS_LAYER_PROPERTIES), frame_,
                                LayerPropertiesDialogProc, 0);
    list = GetDlgItem(dialog, IDC_WS_LAYERS_LIST);
    // LB_SETCURSEL sends no selection-change notification, so Remove must act on what the list
    // itself reports as selected.
    SendMessageA(list, LB_SETCURSEL, 1, 0);
    boxes.Answer(IDYES);
    SendMessageA(dialog, WM_COMMAND, IDC_WS_LAYERS_REMOVE, 0);
    EXPECT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), 1);
    SendMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    DestroyWindow(dialog);
    // Compares the layer's address, so a removed and recreated layer with the same name would not
    // pass.
    ASSERT_EQ(CurrentDocument->FirstLayer->next, b);
    EXPECT_EQ(b->firstShape, shape);

    // The active layer and the last one left cannot go; the messages say why.
    dialog = CreateDialogParamA(g_App.resourceModule, MAKEINTRESOURCEA(IDD_WS_LAYER_PROPERTIES), frame_,
                                LayerPropertiesDialogProc, 0);
    boxes.AnswerAllWith(IDOK);
    SendMessageA(GetDlgItem(dialog, IDC_WS_LAYERS_LIST), LB_SETCURSEL, 0, 0);
    SendMessageA(dialog, WM_COMMAND, IDC_WS_LAYERS_REMOVE, 0);
    SendMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    DestroyWindow(dialog);
    ASSERT_FALSE(boxes.Shown().empty());
    // The script also holds the earlier confirmation for B, so the last message is the one to look
    // at. B is still in the list, so the refusal concerns the active layer and not the last one
    // left.
    EXPECT_EQ(boxes.Shown().back().text, "This layer is the current drawing layer and cannot be removed.");
}

TEST_F(ObjectPaneTest, TheNameDialogsRefuseNamesInUseAndTheProfileLayersName) {
    // The same typed text can be accepted by one dialog and refused by the other: with a layer
    // called "Front", typing "front" is a duplicate for the prompt, which ignores case, but a new
    // name for the dialog, which compares exactly.
    struct Case {
        bool prompt;       // the pane's prompt (any layer, any case) or the dialog's (listed entries, exact)
        const char* typed;
        bool accepted;
    };
    const Case cases[] = {
        {true, "front", false},   {true, "Back", true},  {false, "front", true},
        {false, "Front", false},  {true, kProfileLayerName, false}, {false, kProfileLayerName, false},
    };
    lstrcpynA(CurrentDocument->FirstLayer->name, "Front", kLayerNameSize);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Set again on each pass, so that no case depends on what the previous dialog left there.
        g_LayerName.newLayer = true;
        // The dialog checks the Layer Properties' working copy, so it runs inside that dialog.
        HWND owner = c.prompt ? nullptr
                              : CreateDialogParamA(g_App.resourceModule, MAKEINTRESOURCEA(IDD_WS_LAYER_PROPERTIES),
                                                   frame_, LayerPropertiesDialogProc, 0);
        INT_PTR result = 0;
        {
            DialogScript dialogs;
            dialogs.Fill({{IDC_WS_LAYER_NAME_EDIT, c.typed}});
            result = c.prompt ? ShowLayerNamePrompt(frame_) : ShowLayerNameDialog(owner);
            // A refused name keeps the dialog open once, and the result is then not 1; an accepted
            // one closes it at the first OK.
            EXPECT_EQ(dialogs.StayedOpen(), c.accepted ? 0 : 1);
        }
        EXPECT_EQ(result == 1, c.accepted);
        if (owner) {
            SendMessageA(owner, WM_COMMAND, IDCANCEL, 0);
            DestroyWindow(owner);
        }
    }
}

TEST_F(ObjectPaneTest, TheLayersPaneActsOnTheSelectedEntryEvenWhenNamesRepeat) {
    Layer* first = CurrentDocument->FirstLayer;
    // The two names differ only in case, so a lookup by name that ignores case could pick the
    // wrong layer. The list shows the layers in order: entry 0 is the first layer, 1 is twinA and
    // 2 is twinB.
    Layer* twinA = CreateLayer("Twin", 1, 1, nullptr);
    Layer* twinB = CreateLayer("twin", 1, 1, nullptr);
    AppendFloor(twinA);
    AppendFloor(twinB);
    g_Workshop.sidePanePage = 1;
    UpdateObjectPanes(1);
    HWND pane = Pane();
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(PropertyPaneKind(), kLayersPaneKind);
    HWND list = GetDlgItem(pane, IDC_WS_LPANE_LIST);
    ASSERT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), 3);
    SendMessageA(list, LB_SETCURSEL, 2, 0);
    SendMessageA(pane, WM_COMMAND, MAKEWPARAM(IDC_WS_LPANE_HIDE, BN_CLICKED), 0);
    EXPECT_EQ(twinA->visible, 1);
    EXPECT_EQ(twinB->visible, 0) << "the third entry is the second twin";
    EXPECT_EQ(Caption(), "&Undo Show/Hide Layer\tCtrl+Z");

    // Hiding the active layer does nothing.
    SendMessageA(GetDlgItem(pane, IDC_WS_LPANE_LIST), LB_SETCURSEL, 0, 0);
    SendMessageA(pane, WM_COMMAND, MAKEWPARAM(IDC_WS_LPANE_HIDE, BN_CLICKED), 0);
    EXPECT_EQ(first->visible, 1);

    MessageBoxScript boxes;
    // Queued before Remove is sent, as the confirmation appears while that message is being
    // handled.
    boxes.Answer(IDYES);
    SendMessageA(GetDlgItem(pane, IDC_WS_LPANE_LIST), LB_SETCURSEL, 1, 0);
    SendMessageA(pane, WM_COMMAND, MAKEWPARAM(IDC_WS_LPANE_REMOVE, BN_CLICKED), 0);
    ASSERT_EQ(first->next, twinB) << "the second entry's layer went, not the last of that name";
    EXPECT_EQ(Caption(), "&Undo Delete Layer\tCtrl+Z");
}

TEST_F(ObjectPaneTest, PastesStepTwelveAlongTheFloorFromTheCentredCopyAndCutThenPasteGivesTheShapeBack) {
    PlanObject* original = AddSquare(100, 50, 10, true);
    Command(IDM_WS_COPY);
    Command(IDM_WS_PASTE);
    Command(IDM_WS_PASTE);
    Command(IDM_WS_PASTE);
    std::vector<PlanObject*> pasted;
    for (PlanObject* shape = CurrentDocument->CurrentLayer->firstShape; shape; shape = shape->next) {
        // Whatever is not the original is a paste. The list order is taken as the order of
        // pasting, which the growing offsets below confirm.
        if (shape != original) {
            pasted.push_back(shape);
        }
    }
    ASSERT_EQ(pasted.size(), 3u);
    const std::vector<float> first = Extent(pasted[0]);
    for (int i = 1; i < 3; i++) {
        const std::vector<float> e = Extent(pasted[i]);
        // The second paste lies 12 from the first on both floor axes and the third 24. Differences
        // are used, so the place of the first paste does not matter here.
        EXPECT_FLOAT_EQ(e[1] - first[1], 12.0f * i) << "x of paste " << i;
        EXPECT_FLOAT_EQ(e[2] - first[2], 12.0f * i) << "z of paste " << i;
        EXPECT_FLOAT_EQ(e[0], first[0]) << "the floor view's pastes keep their height";
    }
    EXPECT_TRUE(HasSelectedPoint(pasted[2]) && !HasSelectedPoint(pasted[1])) << "the last paste is the selection";

    SelectAllShapes(CurrentDocument->FirstLayer, kDeselect, false);
    // Only the original is selected, so Cut must leave exactly the three pastes.
    SelectShapePoints(original, kSelect, false);
    Command(IDM_WS_CUT);
    int count = 0;
    for (PlanObject* shape = CurrentDocument->CurrentLayer->firstShape; shape; shape = shape->next) {
        count++;
    }
    EXPECT_EQ(count, 3);
    Command(IDM_WS_PASTE);
    PlanObject* back = CurrentDocument->CurrentLayer->firstShape;
    // A pasted shape is appended, so the newest one is the last in the list.
    while (back && back->next) {
        back = back->next;
    }
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->pointCount, 4);
    // Cutting refills the buffer and starts the stepping over; without that, this paste would land
    // a further 12 along instead of exactly on the first one's extent.
    EXPECT_EQ(Extent(back), first) << "the cut shape comes back where the first paste went";
}

TEST_F(ObjectPaneTest, CopyAndPasteKeepWhatOnlyTheNewestRecordsHoldWhateverVersionTheHostWants) {
    // Set to the oldest version on purpose: if Copy wrote its buffer in the host's version, the
    // name, translucency and point colour set below would be lost.
    g_ObjectFiles.writeVersion = kFirstObjectVersion; // a host of the oldest files
    PlanObject* shape = AddSquare(0, 0, 10, true);
    SetShapeText(&shape->nameText, "Leg");
    shape->translucency = 90;
    shape->firstPoint->colourA = RGB16{0x1234, 0x5678, 0x9ABC};
    Command(IDM_WS_COPY);
    Command(IDM_WS_PASTE);
    // The shape was the only one on its layer, so the paste is its next neighbour.
    PlanObject* pasted = shape->next;
    ASSERT_NE(pasted, nullptr);
    ASSERT_NE(pasted->nameText, nullptr);
    EXPECT_STREQ(pasted->nameText, "Leg");
    EXPECT_EQ(pasted->translucency, 90);
    EXPECT_EQ(pasted->firstPoint->colourA.Green, 0x5678);
    EXPECT_EQ(g_ObjectFiles.writeVersion, kFirstObjectVersion) << "the host's version stays for its files";
}

} // namespace workshop_test
