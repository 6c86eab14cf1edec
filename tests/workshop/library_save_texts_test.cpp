// The names a library file may take, and the rings of recent save texts.
#include <windows.h>

#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "workshop/app/workshop_state.h"
#include "workshop/library/library_save_texts.h"

using namespace workshop;

namespace workshop_test {

// Checks which names IsLibraryNameAllowed accepts and how RememberSaveText fills the rings in
// g_Workshop. The first test runs a table of names, then probes the length limit from both sides.
// The second works on shared global state, so it clears the rings before use and puts the saved
// state back at the end.
TEST(LibrarySaveTexts, NamesThatWouldBreakTheFileOrTheCatalogAreRefused) {
    struct Case {
        const char* name;
        bool allowed;
    };
    // Device names count only as whole names and in either case: CON and lpt1 are refused, Console
    // and COM10 pass.
    const Case cases[] = {
        {"Vase", true},          {"Oak Table 2", true}, {"Done?", false},  {"Done", false},   {"done", false},
        {"", false},             {"Vase ", false},      {"Vase.", false},  {"a/b", false},    {"a\\b", false},
        {"a:b", false},          {"a*b", false},        {"a\"b", false},   {"a<b", false},    {"a|b", false},
        {"Width=3", false},      {"[Object]", false},   {"a;b", false},    {"CON", false},    {"lpt1", false},
        {"Console", true},       {"COM10", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsLibraryNameAllowed(c.name, "C:\\Library\\Objects\\Chairs"), c.allowed) << '"' << c.name << '"';
    }
    // The whole path with its extension must stay within MAX_PATH.
    const std::string folder = "C:\\" + std::string(200, 'f');
    // The folder is 203 characters long, so the name gets 260 - 203 - 6 = 51; a 52nd must be
    // refused.
    const std::string fits(MAX_PATH - folder.size() - 6, 'n');
    EXPECT_TRUE(IsLibraryNameAllowed(fits.c_str(), folder.c_str()));
    EXPECT_FALSE(IsLibraryNameAllowed((fits + "n").c_str(), folder.c_str()));
}

TEST(LibrarySaveTexts, ARingFilesEachTextOnceAndOverwritesTheOldestWhenFull) {
    const WorkshopState kept = g_Workshop;
    memset(g_Workshop.recentTexts, 0, sizeof g_Workshop.recentTexts);
    memset(g_Workshop.recentTextNext, 0, sizeof g_Workshop.recentTextNext);
    RememberSaveText(0, "");
    EXPECT_EQ(g_Workshop.recentTextNext[0], 0) << "an empty text matches an empty slot";
    for (int i = 0; i < 16; i++) {
        RememberSaveText(0, ("Name " + std::to_string(i)).c_str());
    }
    // Already held in slot 3, so it moves nothing; the lower-case spelling below is a new text and
    // replaces "Name 0".
    RememberSaveText(0, "Name 3");
    RememberSaveText(0, "name 3");
    EXPECT_EQ(g_Workshop.recentTextNext[0], 1) << "the 17th distinct text went into slot 0";
    EXPECT_STREQ(g_Workshop.recentTexts[0][0], "name 3") << "case counts";
    EXPECT_STREQ(g_Workshop.recentTexts[0][15], "Name 15");
    RememberSaveText(0, "");
    EXPECT_STREQ(g_Workshop.recentTexts[0][1], "") << "with every slot filled, an empty text is filed too";
    EXPECT_STREQ(g_Workshop.recentTexts[1][0], "") << "the other rings are untouched";
    // EXPECT failures don't leave the test early, so this restore still runs after one.
    g_Workshop = kept;
}

} // namespace workshop_test
