// Designs saved by older versions opened from the File menu: the deck steps that version 10350
// kept as edge flags, and a topography file that is read-only, come into the design and are
// saved with it.
#include <gtest/gtest.h>

#include <windows.h>

#include <array>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "core/design_settings.h"
#include "core/document.h"
#include "core/layers.h"
#include "core/opening_record.h"
#include "core/path_points.h"
#include "core/plan_object.h"
#include "core/plan_units.h"
#include "design_run_test.h"
#include "support/message_box_script.h"
#include "support/older_design_files.h"
#include "support/test_files.h"

namespace {

constexpr WORD kOpen = 3, kClose = 4, kSaveAs = 6;

class OldDesignFilesTest : public DesignRunTest {
protected:
    // An object of `kind` through the given points (x, y), appended to `layer`.
    static PlanObject* AddOutline(Layer* layer, int16_t kind, uint8_t closed,
                                  const std::vector<std::array<float, 2>>& at) {
        PlanObject* obj = CreatePlanObject(kind, closed, 1, nullptr, nullptr, 1.0f, kInsideFrameLineStyle, 0, nullptr,
                                           nullptr, nullptr, nullptr, layer, nullptr);
        for (const auto& p : at) {
            AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, p[0], 0.0f, p[1], nullptr, nullptr, obj), obj);
        }
        AddObjectToLayer(obj, layer);
        return obj;
    }

    std::string Write(const char* name, const std::string& bytes) {
        std::string path = folder_ + "\\" + name;
        EXPECT_TRUE(WriteFileBytes(path, bytes));
        return path;
    }

    // Opens `path` from the File menu, saves it as `savedName` and closes it, then opens what was
    // saved: the design as the program now keeps it.
    void OpenSaveAndReopen(FileDialogScript& dialogs, const std::string& path, const char* savedName) {
        dialogs.Choose(path);
        Command(kOpen);
        const std::string saved = folder_ + "\\" + savedName;
        dialogs.Choose(saved);
        Command(kSaveAs);
        Command(kClose);
        dialogs.Choose(saved);
        Command(kOpen);
        ASSERT_NE(nullptr, g_App.currentDocument->path);
        ASSERT_EQ(saved, g_App.currentDocument->path);
    }

    static PlanObject* LastObjectOf(const Layer* layer) {
        PlanObject* last = layer->FirstObject;
        while (last && last->Next) {
            last = last->Next;
        }
        return last;
    }
};

TEST_F(OldDesignFilesTest, DeckStepsAndAReadOnlyTopographyFileAreSavedWithTheDesign) {
    FileDialogScript dialogs;
    MessageBoxScript script;
    script.AnswerAllWith(IDNO);
    LeaveQuickStart();
    Layer* first = FindLayerByName(kFirstFloorName);
    ASSERT_NE(nullptr, first);

    // A deck whose first and third edges have steps of their own widths; the second edge only
    // carries step options.
    PlanObject* deck = AddOutline(first, ObjectKind::Deck, 1, {{0, 0}, {400, 0}, {400, 300}, {0, 300}});
    const float widths[4] = {48.0f, 99.0f, 30.0f, 0.0f};
    const int32_t flags[4] = {2 | 8, 8 | 16, 2 | 16, 0};
    int i = 0;
    for (PathPoint* p = deck->FirstPoint; p; p = p->Next, i++) {
        p->SegmentFlags = flags[i];
        p->SegmentParams[1] = widths[i];
        p->SegmentParams[2] = 20.0f;
    }
    const std::string deck10350 = Write("Deck10350.QRO", OlderDesignFileBytes(10350));
    const std::string deck10351 = Write("Deck10351.QRO", OlderDesignFileBytes(10351));
    FreePlanObject(deck);

    // A design of 11200 naming a topography file of 9000 with one contour line.
    Layer* contours = CreateLayer("Topo", 1, 1, nullptr);
    AddOutline(contours, ObjectKind::Topography, 0, {{0, 0}, {200, 100}});
    const std::string lot = Write("Lot.QTO", TopographyFileBytes(9000, contours));
    FreeLayer(contours);
    DesignSettings* s = g_App.currentDocument->settings;
    lstrcpynA(s->TopographyPath, lot.c_str(), sizeof s->TopographyPath);
    const std::string terrain = Write("Terrain11200.QRO", OlderDesignFileBytes(11200));
    s->TopographyPath[0] = '\0';

    OpenSaveAndReopen(dialogs, deck10350, "Deck.QRO");
    PlanObject* read = LastObjectOf(FindLayerByName(kFirstFloorName));
    ASSERT_NE(nullptr, read);
    ASSERT_EQ(ObjectKind::Deck, read->Kind);
    std::vector<const OpeningRecord*> steps;
    for (PlanObject* step = read->FirstChild; step; step = step->Next) {
        EXPECT_EQ(ObjectKind::DeckStep, step->Kind);
        steps.push_back(OpeningRecordOf(step));
    }
    ASSERT_EQ(2u, steps.size());
    const DesignSettings* settings = g_App.currentDocument->settings;
    ASSERT_TRUE(steps[0] && steps[1]);
    EXPECT_EQ(PlanUnitsToDisplay(48.0f, settings, false), steps[0]->width);
    EXPECT_EQ(PlanUnitsToDisplay(30.0f, settings, false), steps[1]->width);
    EXPECT_EQ(1, steps[0]->optionB);
    EXPECT_EQ(1, steps[1]->optionC);
    Command(kClose);

    OpenSaveAndReopen(dialogs, deck10351, "Deck2.QRO");
    read = LastObjectOf(FindLayerByName(kFirstFloorName));
    ASSERT_NE(nullptr, read);
    ASSERT_EQ(ObjectKind::Deck, read->Kind);
    EXPECT_EQ(nullptr, read->FirstChild) << "10351 keeps its steps as members of their own";
    Command(kClose);

    // The topography program left its file read-only and still holds it open for reading.
    SetFileAttributesA(lot.c_str(), FILE_ATTRIBUTE_READONLY);
    HANDLE reader = CreateFileA(lot.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    OpenSaveAndReopen(dialogs, terrain, "Terrain.QRO");
    CloseHandle(reader);
    SetFileAttributesA(lot.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_STREQ("", g_App.currentDocument->settings->TopographyPath);
    EXPECT_NE(nullptr, g_App.currentDocument->terrainGrid);
    PlanObject* line = LastObjectOf(FindLayerByName(kFirstFloorName));
    ASSERT_NE(nullptr, line);
    EXPECT_EQ(ObjectKind::Topography, line->Kind);
    EXPECT_EQ(128, line->PlanBits);
    EXPECT_EQ(0, g_App.topographyFileMissing);
}

} // namespace
