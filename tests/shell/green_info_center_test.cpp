// The Green Information Center's choice of a tip: the tool id an object calls for (groups by
// their first member, only the rows a group may use), the first of two entries of one id, a
// workshop object's description (escaped into a page of its own) or the general tips; and the
// window's smallest size.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "core/app/app_state.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_shell.h"
#include "core/records/plan_object.h"
#include "shell/green_info_center.h"
#include "support/test_files.h"

namespace {

// Everything not passed in starts zeroed, so Parent, FirstChild and Text2 are null until a test
// links them by hand.
PlanObject Object(int16_t kind, int32_t subkind = 0) {
    PlanObject obj = {};
    obj.Kind = kind;
    obj.Subkind = subkind;
    return obj;
}

// Each test gets a program folder of its own holding a list of four tool entries, so no result
// depends on an installed copy. The global folder pointer is swapped for the length of the test.
class GreenInfoCenterTest : public testing::Test {
protected:
    void SetUp() override {
        program_ = MakeTempFolder("green");
        // g_App.programFolder is a plain char pointer, so the path needs a writable buffer that
        // lives as long as the fixture. lstrcpynA cuts a long path to the buffer and still ends it
        // with a null.
        lstrcpynA(programFolder_, program_.c_str(), sizeof programFolder_);
        // Kept for TearDown; without it the global would point into the fixture after its
        // destruction.
        kept_ = g_App.programFolder;
        g_App.programFolder = programFolder_;
        // Two entries for walls: only the first is ever shown.
        WriteFileBytes(program_ + "\\GreenTools.ini",
                       "[GreenTools]\r\nCount=4\r\n0ToolID=7050\r\n0ToolFile=Walls.htm\r\n"
                       "1ToolID=7050\r\n1ToolFile=OtherWalls.htm\r\n2ToolID=7066\r\n2ToolFile=\r\n"
                       "3ToolID=7057\r\n3ToolFile=Doors.htm\r\n");
        // The entries get the indexes 0 to 3 in file order, which the tests compare with. If this
        // fails, the test body is skipped but TearDown still runs.
        ASSERT_EQ(4, LoadGreenTools());
    }
    void TearDown() override {
        // The window and its state go first, while programFolder still names the test's folder;
        // the folder itself is deleted last.
        DestroyGreenInfoCenter();
        g_App.programFolder = kept_;
        RemoveFolderTree(program_);
    }
    // This is more than a query: when a description is shown, each call writes another page and
    // drops the one before. It uses EXPECT because gtest's ASSERT macros need a function that
    // returns void.
    std::string Page() {
        char path[MAX_PATH] = "";
        EXPECT_TRUE(CurrentGreenTipPage(path, sizeof path));
        return path;
    }
    // Clears the marks an earlier MarkGreenTipForObject left, so that the next page is chosen by
    // the next object alone.
    static void Unmark() {
        for (int i = 0; i < GreenToolCount(); ++i) {
            GreenToolAt(i)->marked = 0;
        }
    }

    std::string program_;
    char programFolder_[MAX_PATH] = "";
    char* kept_ = nullptr;
};

TEST_F(GreenInfoCenterTest, EachObjectCallsForItsToolsTipAndGroupsForTheirFirstMembers) {
    // For wall symbols the subkind picks the id, for the other kinds listed the kind is enough.
    // The last two rows expect 0: an object can have no tool id at all.
    const struct {
        int16_t kind;
        int32_t subkind;
        int32_t toolId;
    } objects[] = {{ObjectKind::Wall, 0, 7050},        {ObjectKind::Roof, 0, 7306},
                   {ObjectKind::FreehandRoof, 0, 7306}, {ObjectKind::Door, 0, 7057},
                   {ObjectKind::Window, 0, 7058},      {ObjectKind::Accessory, 0, 7065},
                   {ObjectKind::Skylight, 0, 7310},    {ObjectKind::WallSymbol, 73, 7105},
                   {ObjectKind::WallSymbol, 75, 7106}, {ObjectKind::WallSymbol, 78, 7107},
                   {ObjectKind::WallSymbol, 83, 7110}, {ObjectKind::WallSymbol, 90, 7203},
                   {ObjectKind::WallSymbol, 97, 7210}, {ObjectKind::WallSymbol, 124, 7407},
                   {ObjectKind::WallSymbol, 79, 0},    {ObjectKind::Polygon, 0, 0}};
    for (const auto& o : objects) {
        PlanObject obj = Object(o.kind, o.subkind);
        EXPECT_EQ(o.toolId, GreenToolIdForObject(&obj)) << o.kind << "/" << o.subkind;
    }

    // A group is judged by its first member alone, and only by the rows a group may use.
    const struct {
        // The same kind can answer differently inside a group: a wall alone gives 7050, but a
        // group whose first member is a wall gives 0. The bare numbers are member kinds, and 80
        // and 150 share one id.
        int16_t member;
        int32_t toolId;
    } groups[] = {{80, 7109}, {150, 7109}, {98, 7211}, {121, 7404}, {122, 7405}, {123, 7406},
                  {ObjectKind::LibraryObject, 7066}, {ObjectKind::Wall, 0}, {ObjectKind::Door, 0}};
    for (const auto& g : groups) {
        PlanObject group = Object(ObjectKind::Group);
        PlanObject member = Object(g.member);
        // The link is made in both directions, since the lookup may start at the group or at the
        // member.
        member.Parent = &group;
        group.FirstChild = &member;
        EXPECT_EQ(g.toolId, GreenToolIdForObject(&group)) << g.member;
    }
    PlanObject empty = Object(ObjectKind::Group);
    EXPECT_EQ(7066, GreenToolIdForObject(&empty)) << "a group without members";
    // The first member is a wall, which would give 0 in an ordinary group. Getting 7066 shows that
    // the subkind settles the matter before the member does.
    PlanObject mesh = Object(ObjectKind::Group, kSubkindImportedMesh);
    PlanObject part = Object(ObjectKind::Wall);
    mesh.FirstChild = &part;
    EXPECT_EQ(7066, GreenToolIdForObject(&mesh)) << "an imported mesh";

    // A library object of a group stands for its group.
    PlanObject group = Object(ObjectKind::Group);
    PlanObject library = Object(ObjectKind::LibraryObject);
    library.Parent = &group;
    group.FirstChild = &library;
    EXPECT_EQ(7066, GreenToolIdForObject(&library));
}

TEST_F(GreenInfoCenterTest, TheFirstEntryOfAToolIsShownAndAnObjectWithoutOneGetsTheGeneralTips) {
    PlanObject wall = Object(ObjectKind::Wall);
    // Entries 0 and 1 both carry 7050; the search has to stop at 0, or OtherWalls.htm would be
    // shown.
    EXPECT_EQ(0, FindGreenTipForObject(&wall));
    MarkGreenTipForObject(&wall);
    EXPECT_EQ(program_ + "\\GreenToolTips\\Walls.htm", Page());

    Unmark();
    PlanObject window = Object(ObjectKind::Window);
    // A window calls for 7058, an id the list does not hold, so the search ends with -1.
    EXPECT_EQ(-1, FindGreenTipForObject(&window)) << "no entry for windows";
    // Marking an object without an entry is allowed; no entry gets chosen and the page falls back
    // to the general one.
    MarkGreenTipForObject(&window);
    EXPECT_EQ(program_ + "\\GreenToolTips\\GeneralTips.htm", Page());

    // A workshop object without a description has no tip of its own: the general tips show.
    PlanObject group = Object(ObjectKind::Group);
    PlanObject library = Object(ObjectKind::LibraryObject);
    library.Parent = &group;
    group.FirstChild = &library;
    // The group calls for 7066 and entry 2 has that id, but its ToolFile is empty and the group
    // has no Text2, so there is nothing to show.
    EXPECT_EQ(-1, FindGreenTipForObject(&group));
    MarkGreenTipForObject(&group);
    EXPECT_EQ(program_ + "\\GreenToolTips\\GeneralTips.htm", Page());
}

TEST_F(GreenInfoCenterTest, AWorkshopObjectsDescriptionIsEscapedIntoANewPage) {
    PlanObject group = Object(ObjectKind::Group);
    PlanObject library = Object(ObjectKind::LibraryObject);
    library.Parent = &group;
    group.FirstChild = &library;
    char description[] = "Low <script>alert('x')</script> & \"efficient\"";
    group.Text2 = description;
    // The library object is asked, but the text hangs on its group. Entry 2, passed over without a
    // description, now counts.
    EXPECT_EQ(2, FindGreenTipForObject(&library));
    MarkGreenTipForObject(&library);
    const std::string first = Page();
    // The ampersands of the new entities must not be escaped again: "<" becomes "&lt;", never
    // "&amp;lt;", while the text's own "&" becomes "&amp;".
    EXPECT_EQ("<HTML><BODY><p>Low &lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt; &amp; &quot;efficient&quot;</p>"
              "</BODY></HTML>",
              ReadFileBytes(first));
    EXPECT_NE(std::string::npos, first.find("QGI"));

    // Each showing writes a page made new, and the one before is gone.
    const std::string second = Page();
    EXPECT_NE(first, second);
    // GetFileAttributesA answers INVALID_FILE_ATTRIBUTES for a path that does not exist, so this
    // proves the first page was deleted.
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(first.c_str()));
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(second.c_str()));
    // The text is a local array the group merely points to, so the pointer is taken out again.
    group.Text2 = nullptr;
}

TEST_F(GreenInfoCenterTest, TheWindowCannotBeDraggedBelowItsSmallestSize) {
    // The smallest size is 150 each way, and the dragged edge gives way while the opposite one
    // stays. Dragging the left edge with right at 200 gives left = 200 - 150 = 50; the top left
    // corner against 140 gives -10 for both. The last case is 200 by 200 and stays as it is.
    const struct {
        WPARAM edge;
        RECT dragged, kept;
    } cases[] = {{WMSZ_RIGHT, {100, 100, 200, 400}, {100, 100, 250, 400}},
                 {WMSZ_LEFT, {100, 100, 200, 400}, {50, 100, 200, 400}},
                 {WMSZ_TOP, {100, 300, 400, 400}, {100, 250, 400, 400}},
                 {WMSZ_BOTTOM, {100, 300, 400, 400}, {100, 300, 400, 450}},
                 {WMSZ_TOPLEFT, {100, 100, 140, 140}, {-10, -10, 140, 140}},
                 {WMSZ_BOTTOMRIGHT, {100, 100, 300, 300}, {100, 100, 300, 300}}};
    for (const auto& c : cases) {
        // The window procedure corrects the rectangle in place through lParam, so it works on a
        // copy and the table keeps its input.
        RECT r = c.dragged;
        GreenInfoCenterWndProc(nullptr, WM_SIZING, c.edge, reinterpret_cast<LPARAM>(&r));
        EXPECT_TRUE(EqualRect(&c.kept, &r)) << c.edge << ": " << r.left << ", " << r.top << ", " << r.right << ", "
                                            << r.bottom;
    }
}

} // namespace
