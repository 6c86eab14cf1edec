// The example designs: each shows the lines of its worked example, and the house's estimate is the
// one checked in, before and after a round trip through an estimation file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app/app_state.h"
#include "estimator/design_store.h"
#include "estimator/estimate_records.h"
#include "estimator/estimation_file.h"
#include "example_designs/estimate_dump.h"
#include "example_designs/example_designs.h"
#include "support/test_files.h"

namespace {

// Turns named example designs into estimate text and compares that text with expected lines,
// schedule names and checked-in files. Setup writes the content the examples need to a temporary
// folder and points the shared g_App at it, so it must finish before a design is built. The tests
// then get their text from one helper, which builds a design in a fresh document, describes it,
// optionally saves it and frees the document. Teardown puts g_App back, so later tests see none of
// these changes.
class ExampleDesignsTest : public testing::Test {
protected:
    void SetUp() override {
        saved_ = g_App;
        content_ = MakeTempFolder("examplecontent");
        // A fatal failure here skips the test body, but TearDown still runs. That is why saved_
        // and content_ are filled first.
        ASSERT_TRUE(WriteExampleContent(content_));
        snprintf(folder_, sizeof folder_, "%s", content_.c_str());
        g_App.sharedDataFolder = folder_;
    }
    void TearDown() override {
        // Restored before the folder is deleted, so g_App never names a folder that is gone.
        g_App = saved_;
        RemoveFolderTree(content_);
    }
    // The estimate of the example, built into a new estimator document.
    std::string Estimate(const char* name, const char* savedAs = nullptr) {
        Document* doc = CreateEstimatorDocument();
        // The ASSERT macros need a function returning void, so this helper uses EXPECT and tests
        // the pointers itself before using them.
        EXPECT_NE(nullptr, doc);
        const ExampleDesign* example = FindExampleDesign(name);
        EXPECT_NE(nullptr, example) << name;
        if (!doc || !example) {
            return "";
        }
        // Neither build() nor the description takes doc as an argument, so the document has to
        // exist before both and be freed only after them.
        example->build();
        const std::string estimate = DescribeDesignEstimate();
        if (savedAs) {
            EXPECT_TRUE(SaveEstimationFile(savedAs));
        }
        FreeEstimatorDocument(doc);
        return estimate;
    }
    static std::string CheckedIn(const char* file) {
        return ReadFileBytes(TestProgramFolder() + "\\estimator_data\\" + file);
    }

    AppState saved_ = {};
    std::string content_;
    // A member rather than a local of SetUp, so the text lasts as long as the test that runs with
    // it.
    char folder_[MAX_PATH] = "";
};

TEST_F(ExampleDesignsTest, EachExampleShowsTheLinesOfItsWorkedExample) {
    struct Case {
        const char* example;
        const char* line;
    };
    // Each row pairs an example with text in the form "name | quantity", the quantity having three
    // decimals. The plus-minus sign is written as the single byte \xB1, and the closing bracket
    // after it ends the hex escape.
    const Case cases[] = {
        {"square-footage", "First Floor Square Footage (\xB1) | 1200.000"},
        {"square-footage", "Second Floor Square Footage (\xB1) | 800.000"},
        {"ducts-and-strands", "1'-0\" x 6\" Duct | 16.000"},
        {"ducts-and-strands", "Post-Tension Strand (20'-0\") | 3.000"},
        {"framing-supports", "Support Column (Dia:6.00\", Height:96.00\") (Steel) | 2.000"},
        {"gable-roof", "Gable Roof Section, Square Count (Asphalt Shingles) | 14.000"},
        {"freehand-roofs", "Roof Panel Section, Square Count (Asphalt Shingles) | 2.000"},
        {"block-and-concrete-walls", "Concrete Block Wall - Thickness:8.00\" | 160.000"},
        {"block-and-concrete-walls", "Concrete Wall - Thickness:8.00\" | 2.000"},
        {"drywall", "Dry Wall | 320.000"},
        {"wall-faces", "Wall Area (Stucco Beige) | 370.000"},
        {"perimeter-slab", "4\" Thick Concrete Slab | 3.000"},
        {"perimeter-slab-metric", "Thick Concrete Slab | 2.000"},
        {"base-trim", "4\" Base Wall Trim (Oak Trim) | 18.000"},
        {"wainscot", "Wall Area (Stucco Beige) | 50.000"},
        {"wainscot", "Wall Area (Paint: Linen White) | 80.000"},
        {"windows-and-doors", "3 1/2\" Window Trim (Pine Casing) | 29.800"},
        {"retaining-wall", "8.00\" Thick, 36.00\" Tall | 20.000"},
        {"cabinets", "Base Cabinet w/Dishwasher - W:2'-0\", H:3'-0\", D:2'-0\" | 2.000"},
        {"cabinets", "Top Cabinet - W:3'-0\", H:2'-6\", D:1'-0\" | 1.000"},
        {"cabinets", "Outdoor Kitchen Cabinet w/Sink - W:3'-0\", H:3'-0\", D:2'-0\" | 1.000"},
        {"receptacles", "Receptacle (110v) | 3.000"},
        {"pool", "187 Gallon Swimming Pool - (Surface Area: 25 sq.ft.) | 1.000"},
        {"pool-metric", "709 Liter Swimming Pool - (Surface Area: 2 sq.m.) | 1.000"},
        {"piers", "Foundation Pier(s) (Concrete) | 2.000"},
        {"piers", "Deck Foundation Pier(s) (Concrete) | 3.000"},
        {"deck-with-steps", "Deck Steps 1 Count (Width: 4'-0\" , Tread Depth: 10\" , Tread Height: 8\") | 3.000"},
        {"deck-with-steps", "3'-0\" Tall, Deck Baluster Count (Pine Casing) | 32.000"},
        {"deck-with-steps", "3'-0\" Tall, Deck Railing (Pine Casing) | 16.000"},
        {"concrete-floor", "4\" Thick Concrete Floor Slab | 5.000"},
        {"staircase", "Straight Staircase 1 Step Count (width:3'-0\", height:7 3/4\", depth:10\") | 14.000"},
        {"staircase", "Straight Staircase 1 Railing (length in Ft.) (Pine Casing) | 23.333"},
        {"staircase", "Straight Staircase 1 Baluster Count (Pine Casing) | 56.000"},
        {"staircase", "Straight Staircase 1 Post Count (Pine Casing) | 4.000"},
        {"railings", "3'-0\" Tall Straight Railing ft.(\xB1) (Pine Casing) | 11.000"},
        {"railings", "3'-0\" Tall Baluster Count (Pine Casing) | 31.000"},
        {"custom-fence", "4\" Wide, 6'-0\" Tall Custom Fence Post (Painted) | 4.000"},
        {"custom-fence", "6'-0\" Tall (8'-0\" Span Length) Custom Fence (Painted) | 19.000"},
        {"custom-fence", "Lot Square Footage (\xB1) | 40000.000"},
    };
    for (const Case& c : cases) {
        // Built again for every row, so the four staircase rows build four separate documents and
        // nothing carries over between rows.
        const std::string estimate = Estimate(c.example);
        // A substring search, so a row may leave out the start of a line, as "Thick Concrete Slab
        // | 2.000" gives no thickness. EXPECT lets the remaining rows run after a mismatch.
        EXPECT_NE(std::string::npos, estimate.find(c.line)) << c.example << ":\n" << estimate;
    }
}

TEST_F(ExampleDesignsTest, TheHouseFillsEveryScheduleItsObjectsCanReach) {
    const std::string estimate = Estimate("house");
    // No calculator writes the fireplace and misc landscape schedules.
    const std::vector<std::string> empty = {"Fireplace Schedule", "Misc Landscape"};
    // Estimate() has already freed the house's document. This one receives no design and serves
    // only to list the schedule names.
    Document* doc = CreateEstimatorDocument();
    ASSERT_NE(nullptr, doc);
    BuildEstimateSchedules();
    std::vector<std::string> missing;
    for (const EstimateGroup* group = EstimateGroupList; group; group = group->next) {
        // The separator is part of the search, so a name that merely begins a longer one does not
        // count: "Misc | " is not found in "Misc Landscape | ".
        if (estimate.find(std::string(group->name) + " | ") == std::string::npos) {
            // Stored as a std::string copy, which stays valid after the groups are freed below.
            missing.push_back(group->name);
        }
    }
    FreeEstimateGroups();
    FreeEstimatorDocument(doc);
    // Compares order as well as content: the test fails if another schedule turns up empty, and
    // also if one of the two expected here gains a line.
    EXPECT_EQ(empty, missing);
}

TEST_F(ExampleDesignsTest, TheHousesEstimateIsTheOneCheckedInAlsoFromItsEstimationFile) {
    const std::string folder = MakeTempFolder("house");
    const std::string path = folder + "\\house.QEF";
    // Besides returning the text, this call writes the file that the rest of the test reads, so it
    // has to come first.
    EXPECT_EQ(CheckedIn("house_estimate.txt"), Estimate("house", path.c_str()));
    const std::string bytes = ReadFileBytes(path);
    // The explicit length of 10 is needed because the literal starts with a zero byte, where a
    // plain conversion would stop. A file shorter than that yields a shorter substring and fails
    // the comparison.
    EXPECT_EQ(std::string("\x00\x00\x28\xD2\x00\x02\x00\x00\x0F\xCE", 10), bytes.substr(0, 10));

    // The file keeps no rooms, framing options or texts of objects: the estimate read back from
    // it lacks what depends on them.
    Document* doc = CreateEstimatorDocument();
    // Loaded into a new document, so the text compared next comes from the file and not from the
    // design built earlier.
    ASSERT_TRUE(LoadEstimationFile(path.c_str()));
    EXPECT_EQ(CheckedIn("house_estimate_reopened.txt"), DescribeDesignEstimate());
    FreeEstimatorDocument(doc);
    RemoveFolderTree(folder);
}

} // namespace
