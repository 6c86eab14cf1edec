// A standalone run on an object file of one shape, driven by posted commands as menus post them:
// the wire frame seen from above, edits that are undone leave the saved records as they were, the
// undo slots on disk, and the options that carry over to the next run.
#include <windows.h>

#include <string>

#include <gtest/gtest.h>

#include "support/message_box_script.h"
#include "support/test_files.h"
#include "workshop/app/workshop_ids.h"
#include "workshop/app/workshop_state.h"
#include "workshop/commands/dispatcher.h"
#include "workshop/document/document_window.h"
#include "workshop/files/undo_ring.h"
#include "workshop/model/document.h"
#include "workshop/settings/settings_record.h"
#include "object_file_builder.h"
#include "workshop_run_fixture.h"

using namespace workshop;

namespace workshop_test {
namespace {

TEST_F(WorkshopRunTest, OneShapeSeenFromAboveEditedUndoneSavedAndItsOptionsKept) {
    Document* doc = CurrentDocument;
    DesignSettings* s = CurrentSettings();
    ASSERT_NE(s, nullptr);
    AddSquare(-40.0f, -40.0f, 80.0f, false);
    ResetUndoRing();
    const std::string path = folder_ + "\\one shape.qob";
    SetDocumentPath(doc, path.c_str());
    MessageBoxScript boxes;
    boxes.AnswerAllWith(IDNO);  // no 2D profile made on saving, nothing saved on closing
    Post({IDM_WS_SAVE});
    const std::string original = ReadFileBytes(path);
    ASSERT_FALSE(original.empty());

    // Wire frame, from above: the floor grid and the square in the wire-frame colour.
    Post({IDM_WS_WIREFRAME, IDM_WS_VIEW_TOP});
    RedrawWindow(Surface(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    const COLORREF wire = RGB(s->wireframeColour.Red / 257, s->wireframeColour.Green / 257,
                              s->wireframeColour.Blue / 257);
    const COLORREF grid = RGB(s->gridColour.Red / 257, s->gridColour.Green / 257, s->gridColour.Blue / 257);
    const std::string picture = std::string(getenv("TEMP") ? getenv("TEMP") : ".") + "\\workshop_top_view.bmp";
    EXPECT_GT(CaptureSurface(Surface(), picture, grid), 1000) << picture;
    EXPECT_GT(CaptureSurface(Surface(), picture, wire), 100) << picture;

    // Select All, a nudge, Undo, Save: the records are the original's; two slots were written.
    Post({IDM_WS_SELECT_ALL, IDM_WS_NUDGE_RIGHT, IDM_WS_UNDO, IDM_WS_SAVE});
    const std::string saved = ReadFileBytes(path);
    // The header (version, sub-version, block length) and the settings block lead; the view
    // commands changed the settings, so the records after them are compared.
    constexpr size_t kRecords = 4 + 2 + 4 + kSettingsSize;
    ASSERT_EQ(saved.size(), original.size());
    ASSERT_GT(saved.size(), kRecords);
    size_t differs = kRecords;
    while (differs < saved.size() && saved[differs] == original[differs]) {
        differs++;
    }
    EXPECT_EQ(differs, saved.size()) << "the saved records differ from the original's at byte " << differs;
    const std::string undo = std::string(g_Workshop.WorkshopDataFolder) + "\\Undo\\VextorData";
    EXPECT_FALSE(ReadFileBytes(undo + "1.dat").empty());
    EXPECT_FALSE(ReadFileBytes(undo + "2.dat").empty());

    // Grid Visible flipped, the design closed: the preference file keeps the flag. (Undo read a
    // new settings record in place of the one `s` pointed at.)
    s = CurrentSettings();
    ASSERT_NE(s, nullptr);
    const uint8_t flipped = s->gridVisible ? 0 : 1;
    Post({IDM_WS_GRID_VISIBLE, IDM_WS_CLOSE});
    EXPECT_EQ(ActiveDesignWindow(), nullptr);
    const std::string prefs = ReadFileBytes(std::string(g_Workshop.WorkshopDataFolder) + "\\VextorPREFS.INI");
    ASSERT_GT(prefs.size(), 102u);
    EXPECT_EQ(prefs.substr(98, 4), Big32(10004));
    EXPECT_EQ(static_cast<uint8_t>(prefs[2]), flipped);
}

} // namespace
} // namespace workshop_test
