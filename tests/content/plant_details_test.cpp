// "Plant Details" run on a plant information file with the dialog scripted: what it shows of the
// file's keys and what OK writes back; the picture fitting; and the design's plants reading an
// edited file again.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "content/plant_details.h"
#include "core/app/app_state.h"
#include "core/records/layers.h"
#include "core/records/plan_object.h"
#include "core/records/plant_info.h"
#include "core/records/plant_objects.h"
#include "core/settings/design_settings.h"
#include "support/dialog_script.h"
#include "support/test_design.h"
#include "support/test_files.h"

namespace {

// Each test owns a temporary folder holding one information file. Write and Read go straight to
// that file through the Windows profile calls, so the expectations check what is on disk and not
// what the dialog holds in memory.
class PlantDetailsTest : public DesignTest {
protected:
    void SetUp() override {
        DesignTest::SetUp();
        AddDefaultFloors();
        folder_ = MakeTempFolder("plant_details");
        // These are bare pointers into folder_'s own buffer, so folder_ must not be reassigned or
        // grown while a test runs.
        g_App.sharedDataFolder = &folder_[0];
        g_App.programFolder = &folder_[0];
        g_App.resourceModule = GetModuleHandleA(nullptr);
        file_ = folder_ + "\\Rose.QTI";
    }
    void TearDown() override {
        RemoveFolderTree(folder_);
        DesignTest::TearDown();
    }
    void Write(const char* key, const char* value) {
        // The first write creates the file, so a test that never calls Write starts without one.
        // The full path matters: the profile calls look up a bare name in the Windows folder.
        WritePrivateProfileStringA("Description", key, value, file_.c_str());
    }
    std::string Read(const char* key) {
        char text[256] = "";
        // The default tells an absent key from an empty one: a key stored with no value reads as
        // "", an absent one as "(missing)".
        GetPrivateProfileStringA("Description", key, "(missing)", text, sizeof text, file_.c_str());
        return text;
    }
    // Runs the dialog with the script's typing and buttons; the field texts it showed first.
    std::vector<std::pair<int, std::string>> Run(std::vector<std::pair<int, std::string>> fields,
                                                 std::vector<int> checked = {}, int press = IDOK,
                                                 bool* saved = nullptr) {
        DialogScript script;
        script.Fill(std::move(fields), std::move(checked), press);
        const bool result = ShowPlantDetails(GetDesktopWindow(), doc_.settings, file_.c_str(), -1);
        if (saved) {
            *saved = result;
        }
        // When no dialog was shown the list is empty and must not be indexed; ShownIn then answers
        // "(not typed)" for any item.
        return script.Shown().empty() ? std::vector<std::pair<int, std::string>>() : script.Shown()[0];
    }
    std::string folder_;
    std::string file_;
};

std::string ShownIn(const std::vector<std::pair<int, std::string>>& shown, int item) {
    for (const auto& field : shown) {
        if (field.first == item) {
            return field.second;
        }
    }
    return "(not typed)";
}

TEST_F(PlantDetailsTest, TheFileIsShownAndWrittenBackKeyByKey) {
    Write("CommonName", "Tea Rose");
    Write("BotanicalName", "Done");
    Write("FlowerColor", "Red");
    Write("AnnualGrowthRate", "12");
    Write("SoilType", "10");
    Write("Zone2", "1");
    Write("Zone3", "yes");
    Write("Type", "2");
    Write("MaximumGrowthHeight", "60");
    bool saved = false;
    // The custom rate emptied, zone 5 ticked besides zone 2, a new usage typed.
    const auto shown =
        Run({{9, "Tea Rose"}, {10, ""}, {107, "Red"}, {7010, ""}, {111, "Hedges"}}, {6002, 6005}, IDOK, &saved);
    EXPECT_TRUE(saved);
    EXPECT_EQ("Tea Rose", ShownIn(shown, 9));
    EXPECT_EQ("", ShownIn(shown, 10));  // "Done" reads as nothing
    EXPECT_EQ("12", ShownIn(shown, 7010));
    EXPECT_EQ("10", Read("AnnualGrowthRate"));  // Custom stayed checked; empty writes 10
    // The stored 10 does not survive OK. It becomes 9, which is also what a file without the key
    // gets in the next test.
    EXPECT_EQ("9", Read("SoilType"));
    EXPECT_EQ("2", Read("Type"));
    EXPECT_EQ("Hedges", Read("Usage"));
    EXPECT_EQ("", Read("BotanicalName"));
    EXPECT_EQ("60", Read("MaximumGrowthHeight"));
    // Entry 0 stands for Zone1, hence the zone - 1 below. Zone3 held "yes" and comes back as 0,
    // and zones that had no key are written as 0 too.
    const char* const kZones[] = {"0", "1", "0", "0", "1", "0", "0", "0", "0", "0"};
    for (int zone = 1; zone <= 10; zone++) {
        EXPECT_EQ(kZones[zone - 1], Read(("Zone" + std::to_string(zone)).c_str())) << zone;
    }
}

TEST_F(PlantDetailsTest, AMissingFileShowsTheDefaultsAndOkWritesEveryKey) {
    bool saved = false;
    // Only the height is typed: -2 feet times 12 gives the -24 inches expected below. The other
    // values are the dialog's defaults.
    const auto shown = Run({{7100, "-2'"}}, {}, IDOK, &saved);
    EXPECT_TRUE(saved);
    EXPECT_EQ("3", Read("Type"));
    EXPECT_EQ("4", Read("Propagation"));
    EXPECT_EQ("4", Read("SunLight"));
    EXPECT_EQ("4", Read("Water"));
    EXPECT_EQ("9", Read("SoilType"));
    EXPECT_EQ("20", Read("AnnualGrowthRate"));
    EXPECT_EQ("-24", Read("MaximumGrowthHeight"));  // a negative height keeps its sign
    // An empty result here proves the key was written, since an absent one would read "(missing)".
    EXPECT_EQ("", Read("Region"));
    EXPECT_EQ("0", Read("Zone10"));
}

TEST_F(PlantDetailsTest, CancelWritesNothing) {
    Write("CommonName", "Tea Rose");
    // Starts as true so that the false expected below can only come from the dialog's result.
    bool saved = true;
    Run({{9, "Changed"}}, {}, IDCANCEL, &saved);
    EXPECT_FALSE(saved);
    EXPECT_EQ("Tea Rose", Read("CommonName"));
    // OK would have added this key, so its absence shows that Cancel left the file alone.
    EXPECT_EQ("(missing)", Read("Type"));
}

TEST(PlantPictureFit, ALongSideShrinksToTheControlWithTheOtherScaledAlike) {
    // 400 x 200 in a 120 square scales by 120 / 400 = 0.3, giving 120 x 60. 50 x 40 already fits
    // and is not enlarged.
    const struct {
        SIZE image, control, fitted;
    } kCases[] = {{{256, 256}, {120, 120}, {120, 120}}, {{400, 200}, {120, 120}, {120, 60}},
                  {{100, 300}, {120, 120}, {40, 120}},  {{50, 40}, {120, 120}, {50, 40}}};
    for (const auto& c : kCases) {
        const SIZE fitted = FitPictureSize(c.image, c.control);
        EXPECT_EQ(c.fitted.cx, fitted.cx) << c.image.cx << "x" << c.image.cy;
        EXPECT_EQ(c.fitted.cy, fitted.cy) << c.image.cx << "x" << c.image.cy;
    }
}

TEST_F(PlantDetailsTest, PlantsOfTheEditedSpeciesReadTheirFileAgain) {
    const std::string picture = folder_ + "\\Rose.qtx";
    Layer* floor = doc_.firstLayer;
    // Both plants are made before the information file exists, so the name and height expected
    // later can only come from the reload.
    PlanObject* rose = CreatePlantObjectFromFile(floor, 1, picture.c_str());
    PlanObject* fern = CreatePlantObjectFromFile(floor, 1, (folder_ + "\\Fern.qtx").c_str());
    ASSERT_TRUE(rose && fern && rose->PlantInfo && fern->PlantInfo);
    Write("CommonName", "Tea Rose");
    Write("MaximumGrowthHeight", "30");
    // The path is passed in capitals to show that plants are matched to it regardless of case.
    std::string upper = picture;
    for (char& c : upper) {
        // The unsigned char cast keeps toupper defined for path characters above 127, which are
        // negative as plain char.
        c = (char)toupper((unsigned char)c);
    }
    ReloadPlantInfoOfPlants(-1, upper.c_str());
    EXPECT_STREQ("Tea Rose", rose->PlantInfo->commonName);
    EXPECT_EQ(30, rose->PlantInfo->maximumGrowthHeight);
    EXPECT_STREQ("", fern->PlantInfo->commonName);
}

}  // namespace
