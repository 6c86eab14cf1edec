// The commit protocol of the panels' edit fields as a state machine on a real edit control, the
// multi-selection setters and the parking place of a new panel.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "building/panels/panel_fields.h"
#include "core/app/app_state.h"
#include "core/units/measurement.h"
#include "support/test_design.h"

namespace {

constexpr int kField = 50;

class PanelFieldTest : public DesignTest {
protected:
    void SetUp() override {
        DesignTest::SetUp();
        // A plain parent takes the field's notifications and does nothing with them, so each
        // step of the protocol is driven by hand.
        parent_ = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr, nullptr, nullptr);
        field_ = CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE | WS_BORDER | ES_MULTILINE | ES_AUTOHSCROLL, 10,
                                 10, 100, 21, parent_, (HMENU)(INT_PTR)kField, nullptr, nullptr);
        SystemParametersInfoA(SPI_GETBEEP, 0, &beepBefore_, 0);
    }
    void TearDown() override {
        SystemParametersInfoA(SPI_SETBEEP, beepBefore_, nullptr, 0);
        DestroyWindow(parent_);
        DesignTest::TearDown();
    }
    std::string FieldText() const {
        char text[64] = "";
        GetWindowTextA(field_, text, sizeof text);
        return text;
    }
    // The field takes the focus holding `text`.
    void Focus(const char* text) {
        SetWindowTextA(field_, text);
        HandlePanelEditNotify(parent_, kField, EN_SETFOCUS, doc_.settings, kPanelLengthField);
    }
    bool Notify(int code, const char* typed) {
        SetWindowTextA(field_, typed);
        return HandlePanelEditNotify(parent_, kField, (int16_t)code, doc_.settings, kPanelLengthField);
    }
    static std::string Length(float inches) {
        char text[64] = "";
        FormatLength(inches, text);
        return text;
    }
    static bool BeepOn() {
        BOOL on = FALSE;
        SystemParametersInfoA(SPI_GETBEEP, 0, &on, 0);
        return on != FALSE;
    }

    HWND parent_ = nullptr;
    HWND field_ = nullptr;
    BOOL beepBefore_ = TRUE;
};

TEST_F(PanelFieldTest, TabAndEnterCommitWhatTheUserTyped) {
    const std::string shown = Length(96.0f);
    const std::string typed = Length(120.0f);
    struct Case {
        const char* what;
        const char* atFocus;     // null: the length 96 in the design's units
        std::string typed;
        int code;
        bool commits;
        std::string fieldAfter;  // the committed text afterwards too when it commits
    };
    const Case cases[] = {
        {"Tab at the end commits", nullptr, "120\t", EN_UPDATE, true, typed},
        {"a lone Tab puts the text back", nullptr, "\t", EN_UPDATE, false, shown},
        {"a Tab inside commits nothing", nullptr, "12\t0", EN_UPDATE, false, "12\t0"},
        {"typing commits nothing", nullptr, "12", EN_UPDATE, false, "12"},
        {"Enter commits", nullptr, "120", EN_MAXTEXT, true, typed},
        {"Enter on an emptied field applies the old value", nullptr, "", EN_MAXTEXT, true, shown},
        {"Enter on a field empty since the focus commits nothing", "", "", EN_MAXTEXT, false, ""},
        {"a lone Tab in a field empty since the focus keeps it empty", "", "\t", EN_UPDATE, false, ""},
    };
    for (const Case& c : cases) {
        Focus(c.atFocus ? c.atFocus : shown.c_str());
        EXPECT_EQ(c.commits, Notify(c.code, c.typed.c_str())) << c.what;
        EXPECT_EQ(c.fieldAfter, FieldText()) << c.what;
        // What a commit leaves is what a later lone Tab or empty Enter puts back; a refusal
        // always goes back to the text at the focus.
        EXPECT_EQ(c.commits ? c.fieldAfter : std::string(c.atFocus ? c.atFocus : shown.c_str()),
                  std::string(PanelTexts().committed)) << c.what;
        EXPECT_EQ(std::string(c.atFocus ? c.atFocus : shown.c_str()), std::string(PanelTexts().atFocus)) << c.what;
    }
}

TEST_F(PanelFieldTest, RefusalPutsBackTheTextAtTheFocus) {
    Focus(Length(96.0f).c_str());
    ASSERT_TRUE(Notify(EN_UPDATE, "20000\t"));
    RejectPanelEntry(parent_, kField);
    EXPECT_EQ(Length(96.0f), FieldText());
}

TEST_F(PanelFieldTest, TheBeepIsOffWhileTypingAndBackWhenTheFieldIsLeft) {
    g_App.systemBeepEnabled = 1;
    SystemParametersInfoA(SPI_SETBEEP, TRUE, nullptr, 0);
    Focus(Length(96.0f).c_str());
    Notify(EN_UPDATE, "12");
    EXPECT_FALSE(BeepOn()) << "keys the field refuses must not beep while typing";
    Notify(EN_UPDATE, "120\t");
    EXPECT_TRUE(BeepOn()) << "a commit switches it back on";
    Notify(EN_UPDATE, "13");
    HandlePanelEditNotify(parent_, kField, EN_KILLFOCUS, doc_.settings, kPanelLengthField);
    EXPECT_TRUE(BeepOn()) << "a field left in the middle of an edit";
    Notify(EN_UPDATE, "14");
    RestorePanelBeep();
    EXPECT_TRUE(BeepOn()) << "at exit";

    // A beep the user had off is never switched on.
    g_App.systemBeepEnabled = 0;
    SystemParametersInfoA(SPI_SETBEEP, FALSE, nullptr, 0);
    Notify(EN_UPDATE, "120\t");
    RestorePanelBeep();
    EXPECT_FALSE(BeepOn());
}

TEST_F(PanelFieldTest, FurtherObjectsKeepAValueOnlyWhileTheyAgree) {
    SetLengthFieldIfChanged(kField, 96.0f, doc_.settings, parent_, true);
    SetLengthFieldIfChanged(kField, 96.004f, doc_.settings, parent_, false);
    EXPECT_EQ(Length(96.0f), FieldText()) << "within 0.005 inch";
    SetLengthFieldIfChanged(kField, 96.01f, doc_.settings, parent_, false);
    EXPECT_EQ("", FieldText()) << "more than 0.005 inch apart";
    SetLengthFieldIfChanged(kField, 0.0f, doc_.settings, parent_, false);
    EXPECT_EQ("", FieldText()) << "an emptied field is not read back as 0";

    SetIntegerFieldIfChanged(kField, 7, parent_, true);
    SetIntegerFieldIfChanged(kField, 7, parent_, false);
    EXPECT_EQ("7", FieldText());
    SetIntegerFieldIfChanged(kField, 8, parent_, false);
    EXPECT_EQ("", FieldText());
    SetIntegerFieldIfChanged(kField, 0, parent_, false);
    EXPECT_EQ("", FieldText());
}

TEST(PanelPlacement, ParksTheNewPanelFarOutsideTheFrame) {
    const RECT frame = {0, 0, 800, 600};
    struct Case {
        int scrollBar, border;
        int width;
    };
    // Width: the scroll-bar width (15 when the system reports less than 1) + 1 + 2 borders + 1 + 88.
    for (const Case& c : {Case{0, 1, 15 + 1 + 2 + 1 + 88}, Case{17, 1, 17 + 1 + 2 + 1 + 88}, Case{-3, 2, 15 + 1 + 4 + 1 + 88}}) {
        const RECT place = PanelParkingRect(frame, c.scrollBar, c.border);
        EXPECT_EQ(c.width, place.right - place.left) << c.scrollBar;
        EXPECT_EQ(800 - (c.width - 88 + 94) + 10003, place.left) << c.scrollBar;
        EXPECT_EQ(10041, place.top);
        EXPECT_EQ(600 - 61, place.bottom - place.top);
    }
}

} // namespace
