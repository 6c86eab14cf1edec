// The undo ring: which slot each push writes, what Undo and Redo load, and the menu texts.
#include <gtest/gtest.h>

#include <string>

#include "core/app/app_state.h"
#include "support/test_files.h"
#include "workshop/files/undo_ring.h"
#include "workshop_fixture.h"

using namespace workshop;

namespace workshop_test {
namespace {

// Drives the undo ring through real pushes, undos and redos on a small design, and checks its
// three slot indexes, the shape count and the menu texts. The fixture shrinks the global ring to
// three levels, so a handful of edits is enough to wrap it. Each test calls ResetUndoRing before
// its first push, which makes the present design the base state in slot 1. Since a step adds one
// square, the shape count tells which state is loaded.
class UndoRingTest : public WorkshopTest {
  protected:
    void SetUp() override {
        WorkshopTest::SetUp();
        folder_ = UseDataFolder();
        // Both settings are globals that outlive the test, so they are saved before being
        // overwritten and put back in TearDown.
        kept_ = {g_App.undoLevels, g_App.undoDisabled};
        g_App.undoLevels = 3;
        g_App.undoDisabled = 0;
        g_Undo = UndoRing{-1, -1, -1, {}};
    }
    void TearDown() override {
        g_App.undoLevels = kept_.first;
        g_App.undoDisabled = kept_.second;
        g_Undo = UndoRing{-1, -1, -1, {}};
        WorkshopTest::TearDown();
    }

    // The ring as (oldest, current, newest).
    static std::string Ring() {
        return std::to_string(g_Undo.undoOldest) + "," + std::to_string(g_Undo.undoCurrent) + "," +
               std::to_string(g_Undo.undoNewest);
    }
    size_t ShapeCount() const { return Shapes(layer()).size(); }
    // A design of `n` squares, one more than the last, stored as one step.
    void Edit(const char* caption) {
        // The shape has to exist before the push, or the stored state would lack it. The count is
        // read before the add, so squares start at x 0, 10, 20 and so on.
        AddSquare(10.0f * ShapeCount(), 0, 5);
        ASSERT_TRUE(PushUndoState(caption));
    }
    std::string UndoText() {
        char text[128];
        // The buffer is filled by the call in the condition, and its characters are read only when
        // the strings are joined afterwards.
        return std::string(UndoMenuText(text, sizeof text) ? "on " : "off ") + text;
    }
    std::string RedoText() {
        char text[128];
        return std::string(RedoMenuText(text, sizeof text) ? "on " : "off ") + text;
    }

  private:
    std::string folder_;
    std::pair<int32_t, uint8_t> kept_;
};

TEST_F(UndoRingTest, ThreeLevelsKeepTheLastThreeStates) {
    ResetUndoRing();
    EXPECT_EQ(Ring(), "1,1,1");
    Edit("First");
    Edit("Second");
    EXPECT_EQ(Ring(), "1,3,3");
    Edit("Third");   // slot 1 again, the base state is gone
    EXPECT_EQ(Ring(), "2,1,1");
    Edit("Fourth");  // slot 2, oldest 3
    EXPECT_EQ(Ring(), "3,2,2");
    EXPECT_EQ(ShapeCount(), 4u);
    EXPECT_EQ(UndoText(), "on &Undo Fourth\tCtrl+Z");
    UndoLastChange();
    EXPECT_EQ(Ring(), "3,1,2");
    EXPECT_EQ(ShapeCount(), 3u);
    UndoLastChange();
    // Going back from slot 1 wraps to slot 3, which is also the oldest, so the next undo has
    // nowhere to go.
    EXPECT_EQ(Ring(), "3,3,2");
    EXPECT_EQ(ShapeCount(), 2u);
    // The oldest kept state: nothing further back.
    UndoLastChange();
    EXPECT_EQ(Ring(), "3,3,2");
    EXPECT_EQ(ShapeCount(), 2u);
    EXPECT_EQ(UndoText(), "off &Undo\tCtrl+Z");
    // Redo names the step it would bring back: slot 1, after current slot 3, holds "Third".
    EXPECT_EQ(RedoText(), "on &Redo Third\tCtrl+Y");
    RedoChange();
    RedoChange();
    EXPECT_EQ(Ring(), "3,2,2");
    EXPECT_EQ(ShapeCount(), 4u);
    EXPECT_EQ(RedoText(), "off &Redo\tCtrl+Y");
    for (int slot = 1; slot <= 3; slot++) {
        char path[MAX_PATH];
        ASSERT_TRUE(UndoSlotPath(slot, path, sizeof path));
        EXPECT_FALSE(ReadFileBytes(path).empty()) << path;
    }
}

TEST_F(UndoRingTest, UndoOnTheBaseDoesNothingAndAPushDropsTheRedoStates) {
    // Added before the reset so that the base state itself holds one square.
    AddSquare(0, 0, 5);
    ResetUndoRing();
    UndoLastChange();
    EXPECT_EQ(Ring(), "1,1,1");
    EXPECT_EQ(ShapeCount(), 1u);
    EXPECT_EQ(UndoText(), "off &Undo\tCtrl+Z");

    Edit("Nudge");
    UndoLastChange();
    EXPECT_EQ(ShapeCount(), 1u);
    RedoChange();
    EXPECT_EQ(Ring(), "1,2,2");
    EXPECT_EQ(ShapeCount(), 2u);

    Edit("Nudge Up");
    UndoLastChange();
    UndoLastChange();
    EXPECT_EQ(RedoText(), "on &Redo Nudge\tCtrl+Y");
    Edit("Duplicate");
    // The push from slot 1 overwrites "Nudge" in slot 2 and pulls newest back from 3 to 2, so
    // "Nudge Up" can't be reached any more.
    EXPECT_EQ(Ring(), "1,2,2");
    EXPECT_EQ(RedoText(), "off &Redo\tCtrl+Y");
    EXPECT_EQ(UndoText(), "on &Undo Duplicate\tCtrl+Z");
}

TEST_F(UndoRingTest, CaptionsKeepTheirFirst63Characters) {
    ResetUndoRing();
    const std::string longCaption(100, 'c');
    Edit(longCaption.c_str());
    // Labels count from 0 and slots from 1: the first push after a reset goes to slot 2, label 1.
    // The next label must stay empty, which shows that the long caption didn't spill over.
    EXPECT_EQ(std::string(g_Undo.undoLabels[1]), longCaption.substr(0, 63));
    EXPECT_EQ(g_Undo.undoLabels[2][0], '\0');
}

} // namespace
} // namespace workshop_test
