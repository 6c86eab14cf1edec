// The tool catalogue as data: ids per slot, flyouts, behaviours, hover help, tips, cursors, and
// the installed pictures and strings every id needs.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "shell/frame_window.h"
#include "shell/tool_catalogue.h"
#include "support/test_files.h"

namespace {

// The ids of every pane the frame makes, with the size of its buttons.
struct PaneButtons {
    int16_t kind;
    // Kept in slot order. An entry of 0 is a slot without a tool, which the picture and help tests
    // below skip.
    std::vector<int16_t> ids;
};

// Takes the frame's own panes from its row table first, asking the catalogue for the id in each
// slot, then adds the 3D kinds straight from their id lists. The tests that check every button
// loop over this result, so a pane left out here goes unchecked there.
std::vector<PaneButtons> FramePanes() {
    std::vector<PaneButtons> panes;
    int count = 0;
    const ToolWindowRow* rows = FrameToolWindowRows(&count);
    for (int i = 0; i < count; ++i) {
        PaneButtons pane = {rows[i].paneKind, {}};
        for (int slot = 0; slot < rows[i].buttonCount; ++slot) {
            // The row's base id matters only for kinds the catalogue does not list; listed kinds
            // ignore it.
            pane.ids.push_back(GetPaneToolId(rows[i].paneKind, slot, rows[i].baseId));
        }
        panes.push_back(pane);
    }
    // The 3D pane's panes, made by the 3D pane from the same catalogue.
    for (int16_t kind : {3, 6, 31, 32, 92, 93, 54}) {
        int n = 0;
        const int16_t* ids = PaneToolIds(kind, &n);
        panes.push_back({kind, std::vector<int16_t>(ids, ids + n)});
    }
    return panes;
}

bool IsFlyoutPane(int16_t kind) {
    return IsFlyoutKind(kind);
}

// Width and height from a PNG file's header; 0 by 0 when it is not a PNG.
void PngSize(const std::string& path, int* width, int* height) {
    std::string bytes = ReadFileBytes(path);
    *width = *height = 0;
    // The signature's first byte is not a letter, so the name is compared from offset 1. The
    // height ends at byte 23, so 24 bytes are the least that can be read.
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) {
        return;
    }
    // PNG stores its numbers with the high byte first: 00 00 00 2C reads as 44. The casts to
    // unsigned char keep a byte of 0x80 or more from being sign-extended and spoiling the higher
    // bits.
    auto be32 = [&](size_t at) {
        return (static_cast<unsigned char>(bytes[at]) << 24) | (static_cast<unsigned char>(bytes[at + 1]) << 16) |
               (static_cast<unsigned char>(bytes[at + 2]) << 8) | static_cast<unsigned char>(bytes[at + 3]);
    };
    *width = be32(16);
    *height = be32(20);
}

// The expected picture size in pixels for a pane kind. A kind without a case is expected to use 44
// by 43, so a new pane with buttons of another size needs a case here.
SIZE ButtonSize(int16_t kind) {
    switch (kind) {
    case 18: return {36, 43};
    case 19: return {82, 66};
    case 30: case 4: return {21, 23};
    case 46: return {17, 23};
    case 51: return {125, 95};
    case 7: return {27, 43};
    default: return {44, 43};
    }
}

// Kind 1 shows that listed ids need not be consecutive: slot 1 gives 206, not 201, and slot 3,
// past its last tool, gives 0. Kind 84 gives 7508 from a base of 0, so the base plays no part
// there. For the unlisted kind 2, slot 3 with base 100 gives 103.
TEST(ToolCatalogue, PanesListTheirToolsInOrderAndOtherKindsCountFromTheirBase) {
    struct Case {
        int16_t kind;
        int slot;
        int16_t base;
        int16_t id;
    } cases[] = {
        {1, 0, 200, 200}, {1, 1, 200, 206}, {1, 2, 200, 220}, {1, 3, 200, 0},
        {11, 9, 7050, 7068}, {13, 3, 7200, 7207}, {16, 2, 7500, 7516}, {17, 1, 7600, 7607},
        {84, 0, 0, 7508}, {79, 3, 0, 210}, {68, 1, 0, 0},
        // Kinds the catalogue does not list count from the pane's base id.
        {2, 3, 100, 103}, {58, 0, 640, 640},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetPaneToolId(c.kind, c.slot, c.base), c.id) << "kind " << c.kind << " slot " << c.slot;
    }
}

TEST(ToolCatalogue, EveryButtonWithAFlyoutOpensOneThatHoldsItsTool) {
    std::set<int16_t> opened;
    for (const PaneButtons& pane : FramePanes()) {
        // Buttons inside a flyout are left out, or a flyout could count as reached through its own
        // tools.
        if (IsFlyoutPane(pane.kind)) {
            continue;
        }
        for (int16_t id : pane.ids) {
            // False asks for the flyout outside elevation view; 0 means the button has none.
            int16_t flyout = FlyoutKindForTool(id, false);
            if (flyout == 0) {
                continue;
            }
            opened.insert(flyout);
            int n = 0;
            const int16_t* subTools = PaneToolIds(flyout, &n);
            // The search returns the end of the list when the tool is missing, so being unequal to
            // the end means the flyout holds it.
            EXPECT_NE(std::find(subTools, subTools + n, id), subTools + n) << "tool " << id;
        }
    }
    // Every flyout the frame makes is reached from some button, except the spa tub's and the
    // elevation view's dimension flyout (reached from the elevation pane's text button).
    for (int16_t kind = kFirstFlyoutKind; kind <= kLastFlyoutKind; ++kind) {
        int n = 0;
        // A null list marks a kind in the range that has no tools, and it is passed over.
        if (PaneToolIds(kind, &n) && kind != 68 && kind != 79) {
            // A set holds a value once at most, so a count of 1 means at least one button opens
            // the flyout, not exactly one.
            EXPECT_EQ(opened.count(kind), 1u) << "flyout " << kind;
        }
    }
    // The dimension tools open the elevation flyout only in elevation view; 8241 always does.
    for (int16_t id : {210, 211, 212, 213}) {
        EXPECT_EQ(FlyoutKindForTool(id, false), 57) << id;
        EXPECT_EQ(FlyoutKindForTool(id, true), 79) << id;
    }
    EXPECT_EQ(FlyoutKindForTool(8241, false), 79);
    EXPECT_EQ(FlyoutKindForTool(7148, false), 64);
    EXPECT_EQ(FlyoutKindForTool(7209, false), 0);
    for (int16_t id : {220, 400, 405, 7001, 7056, 7065, 7108, 7202, 7306, 7400, 7500, 7606, 7700, 8300, 3300}) {
        EXPECT_EQ(FlyoutKindForTool(id, false), 0) << id;
    }
}

TEST(ToolCatalogue, PressBehavioursFollowTheTables) {
    for (int16_t id : {201, 206, 7065, 8200, 8230}) {
        EXPECT_EQ(ToolBehaviourOf(id), kImmediateTool) << id;
    }
    EXPECT_EQ(ToolBehaviourOf(3400), kPopupTool);
    EXPECT_EQ(ToolBehaviourOf(5547), kPopupTool);
    for (int16_t id : {3300, 401, 402, 406, 3401, 3402, 3430, 5546, 5548, 5549, 7940, 8050, 8053, 8055, 8201, 8204,
                       8210, 8213, 8220, 8223}) {
        EXPECT_EQ(ToolBehaviourOf(id), kMomentaryTool) << id;
    }
    // 8205, 8214 and 8224 come right after the momentary ids 8204, 8213 and 8223, so a momentary
    // range reaching one id too far fails here.
    for (int16_t id : {200, 202, 7050, 8054, 8200 + 5, 8214, 8224}) {
        EXPECT_EQ(ToolBehaviourOf(id), kDrawingTool) << id;
    }
    // Both ids are momentary above, so staying current is a separate property that the behaviour
    // alone does not decide.
    EXPECT_TRUE(MomentaryToolStaysCurrent(401));
    EXPECT_FALSE(MomentaryToolStaysCurrent(3401));
}

TEST(ToolCatalogue, PlanCursorsFollowTheToolOrFallBackToTheCrosshair) {
    struct Case {
        int16_t id;
        bool slotted;
        CursorSlot slot;
    } cases[] = {
        {200, false, kCursorCount},
        {400, false, kCursorCount},
        {201, true, kCursorKeyEntry},
        {405, true, kCursorEyedropper},
        {kWallToolNoSnap, true, kCursorWallExtKey},
        {kBayWallTool, true, kCursorBaywall},
        {kConduitTool, true, kCursorCADLine},
        {kIrrigationWaterLineTool, true, kCursorCADLine},
        {kSinkTool, true, kCursorPlumbSink4},
        {kSlopeLotSectionTool, true, kCursorLandLotSlopeSec},
        {kRemovePointTool, true, kCursorRemovepoint},
        {kElevationRotatedTextTool, true, kCursorTextRotated},
        {kSingleSinkTool, true, kCursorCrosshair},
        {kFlatScreenTelevisionTool, true, kCursorCrosshair},
        {kFramingBeamTool, true, kCursorCrosshair},
    };
    for (const Case& c : cases) {
        // Starts at a value no slotted row expects, so a call that returns true without filling in
        // the slot fails. For rows without a slot only the return value is checked.
        CursorSlot slot = kCursorCount;
        EXPECT_EQ(PlanCursorSlotOfTool(c.id, &slot), c.slotted) << c.id;
        if (c.slotted) {
            EXPECT_EQ(slot, c.slot) << c.id;
        }
    }
}

TEST(ToolCatalogue, TipsAndStatusHelpCoverTheirIds) {
    const std::set<int16_t> withoutTip = {3300, 8050, 8051, 8052, 8053, 8055, 8200, 8201, 8202, 8203, 8204,
                                          8210, 8211, 8212, 8213, 8220, 8221, 8222, 8223, 8230, 8240};
    // The help strings are loaded from the test program itself, so its resources must include the
    // string table.
    HMODULE resources = GetModuleHandleA(nullptr);
    for (const PaneButtons& pane : FramePanes()) {
        for (int16_t id : pane.ids) {
            if (id == 0 || id == kSpaTubTool || (id >= 900 && id <= 910)) {
                continue;
            }
            // Compares two truths, so it fails both ways: when a tip is missing and when an id in
            // the exception set has gained one.
            EXPECT_EQ(ToolTipText(id) != nullptr, withoutTip.count(id) == 0) << "tip of " << id;
            // Every button id has its status-line help in the string table.
            char text[512] = "";
            // LoadStringA returns the number of characters copied, and 0 when the string does not
            // exist.
            EXPECT_GT(LoadStringA(resources, static_cast<UINT>(id), text, sizeof text), 0) << "help of " << id;
        }
    }
    EXPECT_STREQ(ToolTipText(7800), ToolTipText(7810));
    // The intersection snap says what it snaps to, not the corner snap's words.
    char corner[512] = "", intersection[512] = "";
    LoadStringA(resources, 504, corner, sizeof corner);
    LoadStringA(resources, 505, intersection, sizeof intersection);
    // Together with the search for "intersection" below, this keeps an empty string from passing:
    // a missing text would satisfy only the check that "nearest corner" is absent.
    EXPECT_NE(std::string(corner).find("nearest corner"), std::string::npos);
    EXPECT_EQ(std::string(intersection).find("nearest corner"), std::string::npos);
    EXPECT_NE(std::string(intersection).find("intersection"), std::string::npos);
    for (int16_t id : {200, 213, 220, 3402, 7051, 7065, 7310, 7516, 7608, 7912}) {
        EXPECT_TRUE(ToolShowsStatusHelp(id)) << id;
    }
    // 214 and 7066 directly follow 213 and 7065, which do show help, and so pin where those runs
    // end.
    for (int16_t id : {214, 403, 3300, 7066, 7100, 7507, 7940, 8200}) {
        EXPECT_FALSE(ToolShowsStatusHelp(id)) << id;
    }
}

TEST(ToolCatalogue, EveryButtonHasItsInstalledPictureAtItsSize) {
    const std::string folder = TestProgramFolder() + "\\QuarnSys\\";
    for (const PaneButtons& pane : FramePanes()) {
        // Flyouts share one button size whatever their kind. Kind 56 has no case in ButtonSize, so
        // it stands for the default 44 by 43.
        SIZE size = ButtonSize(IsFlyoutPane(pane.kind) ? int16_t(56) : pane.kind);
        for (int16_t id : pane.ids) {
            if (id == 0) {
                continue;
            }
            int width = 0, height = 0;
            PngSize(folder + std::to_string(id) + ".PNG", &width, &height);
            EXPECT_EQ(width, size.cx) << "picture of " << id << " in pane " << pane.kind;
            EXPECT_EQ(height, size.cy) << "picture of " << id << " in pane " << pane.kind;
        }
    }
    int width = 0, height = 0;
    for (int16_t id : std::initializer_list<int16_t>{kLibraryTabTool, kFirstWebTabTool, kFirstWebTabTool + 1,
                                                    kLastWebTabTool, kContractorsTabTool}) {
        // A tab's highlighted picture is numbered by adding a fixed offset to its tool id. It must
        // be 125 wide, like the plain pictures of kind 51.
        PngSize(folder + std::to_string(id + kTabHighlightPicture) + ".PNG", &width, &height);
        EXPECT_EQ(width, 125) << id;
    }
    PngSize(folder + "11060.PNG", &width, &height);
    // The strip is 971 wide: ten steps of 97, each one pixel more than the 96 of a single plan's
    // picture checked below, and one closing pixel.
    EXPECT_EQ(width, 10 * 97 + 1);
    EXPECT_EQ(height, 23);
    for (int plan = 0; plan < 10; ++plan) {
        PngSize(folder + std::to_string(11061 + plan) + ".PNG", &width, &height);
        EXPECT_EQ(width, 96) << plan;
    }
    PngSize(folder + "11103.PNG", &width, &height);
    EXPECT_EQ(height, 95);
    // The size is read by signature, not by extension, so this file must hold PNG data despite its
    // name.
    PngSize(folder + "DDA.dat", &width, &height);
    EXPECT_EQ(width, 9);
    // The content list's headers, closed and open, one per row.
    for (int row = 0; row < 8; ++row) {
        for (int first : {8000, 8100}) {
            width = height = 0;
            PngSize(folder + std::to_string(first + row) + ".PNG", &width, &height);
            EXPECT_EQ(width, 114) << first + row;
            EXPECT_EQ(height, 17) << first + row;
        }
    }
}

} // namespace
